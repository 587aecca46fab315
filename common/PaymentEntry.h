#pragma once
#include "common/AppState.h"
#include "common/PaymentWindow.h"

#include "library/documents/CertificateRecord.h"
#include "library/documents/PaymentRecord.h"

#include <memory>
#include <utility>

// A payment-entry window over a record class whose life-cycle steps (AddNew,
// OpenRecord, CancelNew) take the long key of its form and the window's period,
// then the taxpayer's name, address and setting day. The new draft's opening,
// the stored payment's, the draft's drop and the NTPP's users are written here
// once; a window states how its record is made, what its AddNew and
// OpenRecord take after the taxpayer, and its list's check of the save.
template <class Record> class PaymentEntry : public PaymentWindow
{
protected:
    using PaymentWindow::PaymentWindow;

    // A record of the window's form, not yet opened.
    virtual std::unique_ptr<Record> makeRecord() const = 0;
    // The record's AddNew of the draft "-" of the grouping.
    virtual void addNew(Record &r, const QString &group) const = 0;
    // The record's OpenRecord of the payment `noBukti`: its sequence number
    // and grouping.
    virtual void openRecord(Record &r, const QString &noBukti, double seq, const QString &group) const = 0;

    // The form code the steps name: the record's own.
    virtual QString keyForm(const Record &r) const { return r.form().kdForm; }

    // Calls the record's step `op` with the key of its form and the period
    // under `noBukti`, the taxpayer's name, address and setting day, and then
    // `values`.
    template <class... Rest, class... Values>
    void keyed(Record &r, void (Record::*op)(ZZ_CERT_KEY, const QString &, const QString &, const QDate &, Rest...),
               const QString &noBukti, Values &&...values) const
    {
        const AppState &s = App();
        const PaymentForm &f = r.form();
        (r.*op)(s.strNPWP, keyForm(r), f.jenisDokumen, month(), year(), revision(), noBukti, f.kdJenisPajak,
                s.strNamaWP, s.strAlamatWP, s.dtTglSetting, std::forward<Values>(values)...);
    }

    std::unique_ptr<PaymentRecord> startDraft(const QString &group) override
    {
        auto r = makeRecord();
        addNew(*r, group);
        openRecord(*r, PaymentRecord::Draft, 0, group);
        r->SetMode(-1, 0, 0);
        return refreshed(std::move(r));
    }

    std::unique_ptr<PaymentRecord> openStored() override
    {
        auto r = makeRecord();
        openRecord(*r, App().strNoBukti, dSeqNumber, strPenjualan);
        r->SetMode(0, -1, 0);
        return refreshed(std::move(r));
    }

    void dropDraft(PaymentRecord &record) override
    {
        keyed(static_cast<Record &>(record), &Record::CancelNew, PaymentRecord::Draft);
    }

    // The stored payments carrying this NTPP, as the record's CekNTPP finds them.
    Recordset ntppUsers(const QString &ntpp) override
    {
        return makeRecord()->CekNTPP(App().strNPWP, year(), ntpp, month(), revision());
    }

private:
    static std::unique_ptr<PaymentRecord> refreshed(std::unique_ptr<Record> r)
    {
        r->RefreshData();
        r->Recalc(1);
        return r;
    }
};

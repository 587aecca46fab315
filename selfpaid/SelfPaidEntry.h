#pragma once
#include "common/PaymentEntry.h"

#include "library/selfpaid/SelfPaidPayment.h"

// The entry window of a payment the taxpayer paid itself: frmFSewaTanahBangunan
// (rent, with the rented unit's location), frmFJasaKonstruksi (construction),
// frmFImbalanPelPenLN (foreign shipping and airline), and frmFWklDagang (a
// foreign trade office's payment with its Indonesian importer, dated within
// the period's month, its NTPP never another payment's).
class SelfPaidEntry : public PaymentEntry<SelfPaidPayment>
{
    Q_OBJECT
public:
    using Kind = SelfPaidPayment::Kind;
    explicit SelfPaidEntry(Kind kind, QWidget *parent = nullptr);

protected:
    std::unique_ptr<SelfPaidPayment> makeRecord() const override;
    // The form its list handed over (strKdForm): the window starts from its
    // list only.
    QString keyForm(const SelfPaidPayment &) const override;
    void addNew(SelfPaidPayment &r, const QString &group) const override;
    void openRecord(SelfPaidPayment &r, const QString &noBukti, double seq, const QString &group) const override;
    void checkList(PaymentRecord &record) override;

private:
    Kind m_kind;
};

#pragma once
#include "common/PaymentListWindow.h"

#include "library/selfpaid/SelfPaidPayment.h"

class SelfPaidList;

// A list of payments the taxpayer paid itself, one form in one section under
// a "Wajib Pajak :" header with the period and the list's two totals:
// frmDSewaTanahBangunan (rent), frmDJasaKonstruksi (construction),
// frmDImbalanPelPenLN (foreign shipping and airline) and frmDWklDagang (the
// trade office, whose return side is its own class). Sorted by NTPP or by
// the payment date only; Baru, Ubah (Lihat), Hapus on the checked rows, and
// Cetak of the whole list.
class SelfPaidListWindow : public PaymentListWindow
{
    Q_OBJECT
public:
    using Kind = SelfPaidPayment::Kind;
    explicit SelfPaidListWindow(Kind kind, QWidget *parent = nullptr);
    static Design makeDesign(Kind kind);
    // The list class of the kind.
    static std::unique_ptr<SelfPaidList> listOf(Kind kind);
    // The payment class of the kind.
    static std::unique_ptr<SelfPaidPayment> recordOf(Kind kind);
    // The entry window of the kind.
    static QString entryWindow(Kind kind);

    Kind kind() const { return m_kind; }
    void Form_Activate() override;

protected:
    ListData openList() override;
    int deleteRows(int section, const QList<CertificateListRow> &rows) override;
    // The stored payment behind a row: its period, NTPP, date, sequence and
    // (rent) location, exactly one.
    bool findRow(int section, const CertificateListRow &row) override;
    const PaymentForm &form() const { return SelfPaidPayment::formOf(m_kind); }

private:
    Kind m_kind;
};

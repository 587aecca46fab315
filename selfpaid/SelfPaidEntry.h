#pragma once
#include "common/PaymentWindow.h"

#include "library/selfpaid/SelfPaidPayment.h"

// The entry window of a payment the taxpayer paid itself: frmFSewaTanahBangunan
// (rent, with the rented unit's location), frmFJasaKonstruksi (construction),
// frmFImbalanPelPenLN (foreign shipping and airline), and frmFWklDagang (a
// foreign trade office's payment with its Indonesian importer, dated within
// the period's month, its NTPP never another payment's).
class SelfPaidEntry : public PaymentWindow
{
    Q_OBJECT
public:
    using Kind = SelfPaidPayment::Kind;
    explicit SelfPaidEntry(Kind kind, QWidget *parent = nullptr);
    static Design makeDesign(Kind kind);

protected:
    std::unique_ptr<PaymentRecord> startDraft(const QString &group) override;
    std::unique_ptr<PaymentRecord> openStored() override;
    void dropDraft(PaymentRecord &record) override;
    Recordset ntppUsers(const QString &ntpp) override;
    void postList(PaymentRecord &record) override;

private:
    std::unique_ptr<SelfPaidPayment> makeRecord() const;
    const PaymentForm &form() const { return SelfPaidPayment::formOf(m_kind); }
    Kind m_kind;
};

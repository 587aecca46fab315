#pragma once
#include "common/PaymentEntry.h"

#include "library/pph22/MigasPayment.h"

// The entry window of an oil-and-gas payment form (SSP): frmPPh22MigasFinal
// (section 0, sales whose collection is final) and frmPPh22MigasTdkFinal
// (section 1, not final), for the commodity handed over by the list.
class frmPPh22Migas : public PaymentEntry<MigasPayment>
{
    Q_OBJECT
public:
    explicit frmPPh22Migas(int section, QWidget *parent = nullptr);

protected:
    std::unique_ptr<MigasPayment> makeRecord() const override;
    void addNew(MigasPayment &r, const QString &group) const override;
    void openRecord(MigasPayment &r, const QString &noBukti, double seq, const QString &group) const override;
    void checkList(PaymentRecord &record) override;
    QStringList groups() override;

private:
    int m_section;
};

#pragma once
#include "common/PaymentWindow.h"

// The entry window of an oil-and-gas payment form (SSP): frmPPh22MigasFinal
// (section 0, sales whose collection is final) and frmPPh22MigasTdkFinal
// (section 1, not final), for the commodity handed over by the list.
class frmPPh22Migas : public PaymentWindow
{
    Q_OBJECT
public:
    explicit frmPPh22Migas(int section, QWidget *parent = nullptr);

protected:
    std::unique_ptr<PaymentRecord> startDraft(const QString &group) override;
    std::unique_ptr<PaymentRecord> openStored() override;
    void dropDraft(PaymentRecord &record) override;
    Recordset ntppUsers(const QString &ntpp) override;
    void postList(PaymentRecord &record) override;
    QStringList groups() override;

private:
    int m_section;
};

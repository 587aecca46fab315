#pragma once
#include "common/PaymentWindow.h"

class ImportPayment;
struct PaymentForm;

// The entry windows of the import payment forms (SSP):
//  - frmPPh22Impor: collected by a foreign-exchange bank or an appointed
//    treasurer, with its two parties (the taxpayer is the collector or the
//    importer by its kind), posted into the list D113203;
//  - frmPPh22DbyrSdr: paid by the importer itself, without parties, with the
//    import declaration's number (PIB) in the remark's place, posted into the
//    list DImporDbyrSdr.
class ImportEntry : public PaymentWindow
{
    Q_OBJECT
protected:
    ImportEntry(const Design &design, bool selfPaid, QWidget *parent);

    std::unique_ptr<PaymentRecord> startDraft(const QString &group) override;
    std::unique_ptr<PaymentRecord> openStored() override;
    void dropDraft(PaymentRecord &record) override;
    Recordset ntppUsers(const QString &ntpp) override;
    void postList(PaymentRecord &record) override;

private:
    const PaymentForm &form() const;
    std::unique_ptr<ImportPayment> makeRecord() const;
    bool m_selfPaid;
};

class frmPPh22Impor : public ImportEntry
{
    Q_OBJECT
public:
    explicit frmPPh22Impor(QWidget *parent = nullptr);
};

class frmPPh22DbyrSdr : public ImportEntry
{
    Q_OBJECT
public:
    explicit frmPPh22DbyrSdr(QWidget *parent = nullptr);
};

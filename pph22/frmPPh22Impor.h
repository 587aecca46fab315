#pragma once
#include "common/PaymentEntry.h"

#include "library/pph22/ImportPayment.h"

// The entry windows of the import payment forms (SSP):
//  - frmPPh22Impor: collected by a foreign-exchange bank or an appointed
//    treasurer, with its two parties (the taxpayer is the collector or the
//    importer by its kind), posted into the list D113203;
//  - frmPPh22DbyrSdr: paid by the importer itself, without parties, with the
//    import declaration's number (PIB) in the remark's place, posted into the
//    list DImporDbyrSdr.
class ImportEntry : public PaymentEntry<ImportPayment>
{
    Q_OBJECT
protected:
    ImportEntry(const Design &design, bool selfPaid, QWidget *parent);

    std::unique_ptr<ImportPayment> makeRecord() const override;
    void addNew(ImportPayment &r, const QString &group) const override;
    void openRecord(ImportPayment &r, const QString &noBukti, double seq, const QString &group) const override;
    void checkList(PaymentRecord &record) override;

private:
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

#pragma once
#include "library/pph22/ImportPayment.h"

// An import payment the importer paid itself: the taxpayer stands in the
// collector block; the remark holds the import declaration's number (PIB).
class cPPh22ImporDbyrSdr : public ImportPayment
{
public:
    cPPh22ImporDbyrSdr() : ImportPayment(selfPaid()) {}

    void LetNoPIB(const QVariant &v) { set(QStringLiteral("NoPIB"), v); }

protected:
    bool taxpayerIsCollector(const QString &) const override { return true; }
    void checkSave() const override;
    void postSaved() override;
};

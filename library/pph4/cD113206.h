#pragma once
#include <QString>

// The certificate list of a period: section 0 the certificates the taxpayer withheld, section 1
// those another party withheld from it.
class cD113206
{
public:
    // Posts a certificate into the list of the period (see Pph4Lists).
    void UpdList(const QString &listCode, int month, int year, int revision, const QString &noBukti, int section);
};

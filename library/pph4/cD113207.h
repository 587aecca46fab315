#pragma once
#include <QString>

// The daily gross value of share and bond sales per exchange.
class cD113207
{
public:
    // Posts a certificate into the list of the period (see Pph4Lists).
    void UpdList(const QString &listCode, int month, int year, int revision, const QString &noBukti, int section);
};

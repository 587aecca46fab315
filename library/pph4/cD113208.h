#pragma once
#include <QString>

// The list of securities brokers.
class cD113208
{
public:
    // Posts a certificate into the list of the period (see Pph4Lists).
    void UpdList(const QString &listCode, int month, int year, int revision, const QString &noBukti, int section);
};

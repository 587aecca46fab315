#pragma once
#include "Recordset.h"

#include <QString>

// Record class of the share-sale certificate. For now the stock-exchange list the
// certificate cites (REF_BURSA): read, test and add a name.
class cF113311
{
public:
    // Field BURSA, one row per exchange, in the order they were added.
    Recordset GetDaftarBursa();
    // True when no exchange of that name (letter case aside) is stored.
    bool IsBursaBaru(const QString &strBursa);
    // Adds the exchange, trimmed; the database refuses a name already stored.
    void SimpanBursa(const QString &strBursa);
};

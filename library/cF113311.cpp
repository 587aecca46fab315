/*
 * Reads, tests and extends the stock-exchange list in REF_BURSA, with a new gateway for each call.
 */
#include "cF113311.h"

#include "LibraryError.h"
#include "cDataGateway.h"

Recordset cF113311::GetDaftarBursa()
{
    cDataGateway gw;
    return gw.OpenRecordset(QStringLiteral("SELECT ID, BURSA FROM REF_BURSA ORDER BY ID"));
}

bool cF113311::IsBursaBaru(const QString &strBursa)
{
    cDataGateway gw;
    // Scalar gives an invalid QVariant when no row came, which here means the name is new.
    // Trimming matches SimpanBursa, which stores names trimmed.
    return !gw.Scalar(QStringLiteral("SELECT 1 FROM REF_BURSA WHERE BURSA = ?"), {strBursa.trimmed()}).isValid();
}

void cF113311::SimpanBursa(const QString &strBursa)
{
    const QString name = strBursa.trimmed();
    if (name.isEmpty())
        throw LibraryError(QStringLiteral("Nama Bursa Harus Diisi"));
    cDataGateway gw;
    gw.ExecSQL(QStringLiteral("INSERT INTO REF_BURSA (BURSA) VALUES (?)"), {name});
}

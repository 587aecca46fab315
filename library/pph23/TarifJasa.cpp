#include "TarifJasa.h"

#include "library/LibraryError.h"
#include "library/cDataGateway.h"

TarifJasa::Regulation TarifJasa::at(const QDate &date)
{
    if (date < QDate(2007, 1, 1))
        return Regulation::Kep170;
    if (date < QDate(2007, 4, 9))
        return Regulation::Per178;
    return Regulation::Per70;
}

QString TarifJasa::tableOf(Regulation r)
{
    switch (r) {
    case Regulation::Kep170:
        return QStringLiteral("JENIS_KOMODITI");
    case Regulation::Per178:
        return QStringLiteral("REF_JASA_PER178_2006");
    case Regulation::Per70:
        break;
    }
    return QStringLiteral("REF_JASA_PER70_2007");
}

Recordset TarifJasa::list(int day, int month, int year)
{
    const QDate date(year, month, day);
    if (!date.isValid())
        throw LibraryError(QStringLiteral("Tanggal %1/%2/%3 tidak valid").arg(day).arg(month).arg(year));
    cDataGateway gw;
    return gw.OpenRecordset(QStringLiteral("SELECT KODE_KOMODITI, NAMA_KOMODITI, TARIF_NETTO FROM %1 WHERE PASAL = 23"
                                           " ORDER BY KODE_KOMODITI")
                                .arg(tableOf(at(date))));
}

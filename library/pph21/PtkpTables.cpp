#include "library/pph21/PtkpTables.h"

#include "library/core/Recordset.h"
#include "library/core/Scaled.h"
#include "library/core/cDataGateway.h"

namespace {
QVariant day(const QDate &date)
{
    return date.isValid() ? QVariant(date.toString(Qt::ISODate)) : QVariant(QString());
}
} // namespace

Recordset PtkpTables::ptkpRows(const QDate &date)
{
    cDataGateway gw;
    return gw.OpenRecordset(QStringLiteral("SELECT KodePTKP, PTKP, PTKPTanggungan, TglAwal, TglAkhir FROM SETTING_PTKP_PPH_MASA"
                                           " WHERE date(TglAwal) <= date(?) AND date(?) <= date(TglAkhir)"
                                           " ORDER BY date(TglAwal) DESC, KodePTKP DESC LIMIT 1"),
                            {day(date), day(date)});
}

Recordset PtkpTables::umpRows(const QDate &date)
{
    cDataGateway gw;
    return gw.OpenRecordset(QStringLiteral("SELECT KODE_UMP, UMP_PER_BULAN, TANGGAL_AWAL, TANGGAL_AKHIR FROM SETTING_UMP_PPH_MASA"
                                           " WHERE date(TANGGAL_AWAL) <= date(?) AND date(?) <= date(TANGGAL_AKHIR)"
                                           " ORDER BY date(TANGGAL_AWAL) DESC, KODE_UMP DESC LIMIT 1"),
                            {day(date), day(date)});
}

PtkpTables::Ptkp PtkpTables::ptkpAt(const QDate &date)
{
    Ptkp p;
    Recordset rs = ptkpRows(date);
    if (rs.IsEOF())
        return p;
    p.found = true;
    p.ptkp = Scaled::readOr0(rs.value(QStringLiteral("PTKP")), 0);
    p.tanggungan = Scaled::readOr0(rs.value(QStringLiteral("PTKPTanggungan")), 0);
    return p;
}

qint64 PtkpTables::umpAt(const QDate &date)
{
    Recordset rs = umpRows(date);
    return rs.IsEOF() ? 0 : Scaled::readOr0(rs.value(QStringLiteral("UMP_PER_BULAN")), 2);
}

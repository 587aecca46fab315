/*
 * Looks up the allowance and the minimum wage in force on a date. Both lookups go through one
 * query that picks a single period, and the readers turn its decimal text into scaled integers.
 */
#include "library/pph21/PtkpTables.h"

#include "library/core/Recordset.h"
#include "library/core/Scaled.h"
#include "library/core/cDataGateway.h"

namespace {
QVariant day(const QDate &date)
{
    return date.isValid() ? QVariant(date.toString(Qt::ISODate)) : QVariant(QString());
}

// The row of a table of periods (`from` and `to` its period's first and last
// day) whose period holds the date, as ptkpRows and umpRows choose it.
Recordset rowAt(const QDate &date, const char *table, const char *columns, const char *from, const char *to,
                const char *code)
{
    cDataGateway gw;
    // Names cannot be bound, so they are pasted in and must come from constants; the date is bound
    // twice, once per bound. With the shipped rows 2008-03-15 finds the PTKP period 2006-01-01 to
    // 2008-12-31.
    return gw.OpenRecordset(QStringLiteral("SELECT %1 FROM %2 WHERE date(%3) <= date(?) AND date(?) <= date(%4)"
                                           " ORDER BY date(%3) DESC, %5 DESC LIMIT 1")
                                .arg(QLatin1String(columns), QLatin1String(table), QLatin1String(from),
                                     QLatin1String(to), QLatin1String(code)),
                            {day(date), day(date)});
}
} // namespace

Recordset PtkpTables::ptkpRows(const QDate &date)
{
    return rowAt(date, "SETTING_PTKP_PPH_MASA", "KodePTKP, PTKP, PTKPTanggungan, TglAwal, TglAkhir", "TglAwal",
                 "TglAkhir", "KodePTKP");
}

Recordset PtkpTables::umpRows(const QDate &date)
{
    return rowAt(date, "SETTING_UMP_PPH_MASA", "KODE_UMP, UMP_PER_BULAN, TANGGAL_AWAL, TANGGAL_AKHIR", "TANGGAL_AWAL",
                 "TANGGAL_AKHIR", "KODE_UMP");
}

PtkpTables::Ptkp PtkpTables::ptkpAt(const QDate &date)
{
    Ptkp p;
    Recordset rs = ptkpRows(date);
    if (rs.IsEOF())
        return p;
    // Tells a missing period from one whose allowance is 0.
    p.found = true;
    p.ptkp = Scaled::readOr0(rs.value(QStringLiteral("PTKP")), 0);
    p.tanggungan = Scaled::readOr0(rs.value(QStringLiteral("PTKPTanggungan")), 0);
    return p;
}

qint64 PtkpTables::umpAt(const QDate &date)
{
    Recordset rs = umpRows(date);
    // Two places are kept here, unlike the allowances: "972604.80" gives 97260480.
    return rs.IsEOF() ? 0 : Scaled::readOr0(rs.value(QStringLiteral("UMP_PER_BULAN")), 2);
}

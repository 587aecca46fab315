/*
 * Stores the dated minimum-wage amounts and keeps no copy of them. The three queries go through
 * read(), which adds the caller's tail to one common SELECT and turns the rows into periods, so
 * each call sees the table as it stands. Save() is the one method that writes.
 */
#include "library/tariffs/cUMP.h"

#include "library/core/LibraryError.h"
#include "library/core/Scaled.h"
#include "library/core/cDataGateway.h"

namespace {
const char *const Columns = "SELECT KODE_UMP, UMP_PER_BULAN, TANGGAL_AWAL, TANGGAL_AKHIR FROM SETTING_UMP_PPH_MASA";

QList<cUMP::Period> read(const QString &tail, const QVariantList &params = {})
{
    cDataGateway gw;
    // The tail is joined on directly, so it has to begin with a blank.
    Recordset rs = gw.OpenRecordset(QString::fromLatin1(Columns) + tail, params);
    QList<cUMP::Period> rows;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        cUMP::Period p;
        p.code = qint16(rs.value(QStringLiteral("KODE_UMP")).toInt());
        p.amount = Scaled::readOr0(rs.value(QStringLiteral("UMP_PER_BULAN")), 2);
        p.start = QDate::fromString(rs.text(QStringLiteral("TANGGAL_AWAL")), Qt::ISODate);
        p.end = QDate::fromString(rs.text(QStringLiteral("TANGGAL_AKHIR")), Qt::ISODate);
        rows << p;
    }
    return rows;
}
} // namespace

QList<cUMP::Period> cUMP::rsData() const
{
    return read(QStringLiteral(" ORDER BY KODE_UMP"));
}

std::optional<cUMP::Period> cUMP::GetUMPAkhir() const
{
    // The code alone decides: a period with later dates but a lower code is not picked.
    const QList<Period> rows = read(QStringLiteral(" ORDER BY KODE_UMP DESC LIMIT 1"));
    if (rows.isEmpty())
        return std::nullopt;
    return rows.first();
}

std::optional<cUMP::Period> cUMP::find(qint16 code) const
{
    const QList<Period> rows = read(QStringLiteral(" WHERE KODE_UMP = ?"), {code});
    if (rows.isEmpty())
        return std::nullopt;
    return rows.first();
}

void cUMP::Save(qint16 code, qint64 amount, const QDate &start, const QDate &end)
{
    // Checked here because an invalid date would be written as empty text.
    if (!start.isValid() || !end.isValid())
        throw LibraryError(QStringLiteral("Tanggal Berlaku Tidak Valid"));
    cDataGateway gw;
    // A stored code has its row updated in place, so saving code 3 twice leaves one row. SQLite
    // accepts this clause only if KODE_UMP has a unique or primary key constraint.
    gw.ExecSQL(QStringLiteral("INSERT INTO SETTING_UMP_PPH_MASA (KODE_UMP, UMP_PER_BULAN, TANGGAL_AWAL, TANGGAL_AKHIR)"
                              " VALUES (?, ?, ?, ?) ON CONFLICT (KODE_UMP) DO UPDATE SET"
                              " UMP_PER_BULAN = excluded.UMP_PER_BULAN, TANGGAL_AWAL = excluded.TANGGAL_AWAL,"
                              " TANGGAL_AKHIR = excluded.TANGGAL_AKHIR"),
               {code, Scaled::text2(amount), start.toString(Qt::ISODate), end.toString(Qt::ISODate)});
}

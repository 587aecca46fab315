/*
 * Tells whether a table holds a row with the given key, and checks the answer against the table's
 * indexes. The same search runs once as SQLite chooses and then once through each suitable index;
 * each run is reduced to a short text of row count and lowest rowid. If the texts differ, the
 * database file is noted as damaged and an error is thrown instead of an answer.
 */
#include "library/documents/IndexedRow.h"

#include "library/core/DataSource.h"
#include "library/core/EngineFailure.h"
#include "library/core/LibraryError.h"
#include "library/core/StoredValue.h"
#include "library/core/cDataGateway.h"

namespace {
QString quoted(const QString &name)
{
    // A quote inside the name is doubled, so a"b becomes "a""b" and stays one identifier in the
    // SQL.
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

// The table's whole (not partial) indexes whose first column is one of
// `columns`: each can be sought by the key.
QStringList indexesLedBy(cDataGateway &gw, const QString &table, const QStringList &columns)
{
    QStringList out;
    // SQLite rejects a statement whose INDEXED BY index it cannot use, so partial indexes and
    // those led by a column outside the key are left out.
    Recordset rs = gw.OpenRecordset(
        QStringLiteral("SELECT l.name AS N, i.name AS C FROM pragma_index_list(?) l, pragma_index_info(l.name) i"
                       " WHERE l.partial = 0 AND i.seqno = 0"),
        {table});
    for (; !rs.IsEOF(); rs.MoveNext())
        if (columns.contains(rs.text(QStringLiteral("C")), Qt::CaseInsensitive))
            out << rs.text(QStringLiteral("N"));
    return out;
}

// How many rows one way finds, and the first of them; never a row's cells.
QString foundBy(cDataGateway &gw, const QString &table, const QString &way, const QString &where,
                const QVariantList &values)
{
    // An aggregate without GROUP BY returns one row even when nothing matches, so there is no test
    // for an empty result. One match at rowid 7 gives "1/7".
    const Recordset rs = gw.OpenRecordset(
        QStringLiteral("SELECT COUNT(*) AS N, MIN(rowid) AS R FROM %1 %2 WHERE %3").arg(quoted(table), way, where),
        values);
    return rs.text(QStringLiteral("N")) + QLatin1Char('/') + rs.text(QStringLiteral("R"));
}
} // namespace

// `values` must hold one value per column in the same order, and `columns` must not be empty, or
// the WHERE clause would have no condition.
bool IndexedRow::exists(cDataGateway &gw, const QString &table, const QStringList &columns, const QVariantList &values,
                        const QString &what)
{
    QStringList terms;
    for (const QString &c : columns)
        terms << quoted(c) + QStringLiteral(" = ?");
    const QString where = terms.join(QStringLiteral(" AND "));
    const QString found = foundBy(gw, table, QString(), where, values);
    bool same = true;
    // Once one index disagrees, the && keeps the remaining ones from being queried. A table
    // without a suitable index leaves `same` true, and the first search alone answers.
    for (const QString &index : indexesLedBy(gw, table, columns))
        same = same && foundBy(gw, table, QStringLiteral("INDEXED BY ") + quoted(index), where, values) == found;
    // The slash belongs to the test: "10/3" does not start with "0/", so only a count of zero
    // means no row.
    if (same)
        return !found.startsWith(QLatin1String("0/"));
    const QString file = DataSource::databaseFile();
    // Noted before the throw, so the mark is set even if a caller catches the error.
    EngineFailure::noteDamaged(file);
    // The arguments fill %1, %2 and %3 by number, not by their order in the sentence, so `what`
    // lands in the brackets after the table name.
    throw LibraryError(QStringLiteral("Database %1 Rusak: Indeks Tabel %3 Tidak Sesuai Dengan Isi Tabel Tersebut "
                                      "(%2)\nSelama Program Ini Berjalan Tidak Ada Data Yang Disimpan Ke "
                                      "Database Tersebut.\nBuat Backup Database Tersebut (Menu Utiliti, Maintain "
                                      "DataBase) Untuk Diserahkan Kepada Admin Anda, Atau Restore Backup Sebelumnya")
                           .arg(file, what, table),
                       StoredValue::Damaged::Number);
}

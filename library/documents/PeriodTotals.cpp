/*
 * Builds and reads a table of running totals beside a document table. install() turns the struct's
 * description into SQL: a totals table keyed by period and grouping columns, triggers that add or
 * subtract a document as it is inserted, deleted or changed, and a first fill from the rows
 * already stored. Triggers and fill must agree on which rows count, on the key values and on the
 * sum expressions, so a change to one needs the same change in the other.
 */
#include "library/documents/PeriodTotals.h"

#include "library/core/EngineFailure.h"
#include "library/core/LibraryError.h"
#include "library/core/Schema.h"
#include "library/core/SqlWords.h"
#include "library/core/StoredValue.h"
#include "library/core/cDataGateway.h"

#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <limits>

namespace {
// `expr` with every column of the certificate prefixed by the trigger's row,
// a column matched with its exact spelling.
QString onRow(const QString &expr, const QString &row, const QSet<QString> &columns)
{
    // With the row NEW, the word JmlByr becomes NEW.JmlByr; a word that is no column, such as a
    // function name, passes unchanged.
    return SqlWords::map(expr, [&](QStringView word) {
        const QString w = word.toString();
        return columns.contains(w) ? row + QLatin1Char('.') + w : w;
    });
}
} // namespace

QStringList PeriodTotals::periodKey()
{
    // NOBUKTI is not among them, which is what lets one totals row gather the many documents of a
    // period.
    return {QStringLiteral("NPWP"),          QStringLiteral("KD_FORM"),  QStringLiteral("JENIS_DOKUMEN"),
            QStringLiteral("MS_PAJAK"),      QStringLiteral("TH_PAJAK"), QStringLiteral("KD_PEMBETULAN_KE"),
            QStringLiteral("KD_JENIS_PAJAK")};
}

void PeriodTotals::install(QSqlDatabase db) const
{
    // Period columns first, then the grouping ones. This order becomes the primary key, so a
    // look-up by period alone can use the key's leading part.
    const QStringList keys = periodColumns + groupBy;
    QStringList keyDefs, totalDefs, totalNames, exprs, inRange;
    for (const QString &k : keys)
        keyDefs << k + QStringLiteral(" NOT NULL");
    for (const auto &[name, expr] : sums) {
        totalDefs << name + QStringLiteral(" INTEGER NOT NULL DEFAULT 0");
        totalNames << name;
        exprs << expr;
        inRange << QStringLiteral("%1 BETWEEN -%2 AND %2").arg(name).arg(GuardLimit);
    }
    // A total never leaves the integers: past the guard a write is refused
    // before an addition could overflow (the engine would carry it on as a
    // real). The saves keep the totals to fifteen digits themselves, with
    // their own words; the guard holds for every writer.
    if (!inRange.isEmpty())
        totalDefs << QStringLiteral("CONSTRAINT %1 CHECK (%2)")
                         .arg(QLatin1String(GuardName), inRange.join(QStringLiteral(" AND ")));
    // Made anew: a table or triggers left from before are replaced.
    for (const char *t : {"_INS", "_DEL", "_UPD_OLD", "_UPD_NEW"})
        Schema::exec(db, QStringLiteral("DROP TRIGGER IF EXISTS %1%2").arg(table(), QString::fromLatin1(t)));
    // Dropping a table takes along only the triggers attached to it. These hang on the document
    // table, so they had to be dropped by name first.
    Schema::exec(db, QStringLiteral("DROP TABLE IF EXISTS %1").arg(table()));
    Schema::exec(db, QStringLiteral("CREATE TABLE %1 (%2, N INTEGER NOT NULL DEFAULT 0, %3, PRIMARY KEY (%4))")
                         .arg(table(), keyDefs.join(QStringLiteral(", ")), totalDefs.join(QStringLiteral(", ")),
                              keys.join(QStringLiteral(", "))));

    // The columns a trigger reads of the certificate: keys and those in the sums.
    QStringList used = keys;
    {
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("SELECT name FROM pragma_table_info('%1')").arg(source)))
            throwSqlError(q);
        while (q.next())
            if (!used.contains(q.value(0).toString()))
                used << q.value(0).toString();
    }
    // A grouping column left Null in a document counts under '' (the totals'
    // key columns are never Null).
    auto keyValue = [&](const QString &row, const QString &k) {
        return groupBy.contains(k) ? QStringLiteral("IFNULL(%1.%2, '')").arg(row, k) : row + QLatin1Char('.') + k;
    };
    auto rowValues = [&](const QString &row) {
        QStringList v;
        for (const QString &k : keys)
            v << keyValue(row, k);
        return v;
    };
    const QSet<QString> usedSet(used.cbegin(), used.cend());
    auto rowExprs = [&](const QString &row) {
        QStringList v;
        for (const QString &e : exprs)
            v << onRow(e, row, usedSet);
        return v;
    };
    // The first document of a key creates the row with N = 1; a later one meets the primary key
    // and is added to it. From N = 2 and a sum of 1000, a document of 500 gives N = 3 and 1500.
    auto addRow = [&](const QString &row) {
        QStringList upd;
        for (const QString &n : totalNames)
            upd << QStringLiteral("%1 = %1 + excluded.%1").arg(n);
        return QStringLiteral(
                   "INSERT INTO %1 (%2, N, %3) VALUES (%4, 1, %5) ON CONFLICT (%2) DO UPDATE SET N = N + 1, %6;")
            .arg(table(), keys.join(QStringLiteral(", ")), totalNames.join(QStringLiteral(", ")),
                 rowValues(row).join(QStringLiteral(", ")), rowExprs(row).join(QStringLiteral(", ")),
                 upd.join(QStringLiteral(", ")));
    };
    // The reverse of addRow: from N = 3 and 1500, taking out a document of 500 leaves N = 2 and
    // 1000. Removing the last one brings N to 0, and the second statement then deletes the row, so
    // that readers find no row for a key without documents.
    auto removeRow = [&](const QString &row) {
        QStringList upd, where;
        // The expressions go into the subtraction in parentheses: without them, A + B would have B
        // added instead of taken away.
        const QStringList e = rowExprs(row);
        for (int i = 0; i < totalNames.size(); ++i)
            upd << QStringLiteral("%1 = %1 - (%2)").arg(totalNames.at(i), e.at(i));
        for (const QString &k : keys)
            where << QStringLiteral("%1 = %2").arg(k, keyValue(row, k));
        const QString w = where.join(QStringLiteral(" AND "));
        return QStringLiteral("UPDATE %1 SET N = N - 1, %2 WHERE %3; DELETE FROM %1 WHERE %3 AND N <= 0;")
            .arg(table(), upd.join(QStringLiteral(", ")), w);
    };
    auto counted = [&](const QString &row) {
        return notCounted.isEmpty() ? QStringLiteral("1")
                                    : QStringLiteral("NOT (%1)").arg(onRow(notCounted, row, usedSet));
    };
    Schema::exec(db, QStringLiteral("CREATE TRIGGER %1_INS AFTER INSERT ON %2 WHEN %3 BEGIN %4 END")
                         .arg(table(), source, counted(QStringLiteral("NEW")), addRow(QStringLiteral("NEW"))));
    Schema::exec(db, QStringLiteral("CREATE TRIGGER %1_DEL AFTER DELETE ON %2 WHEN %3 BEGIN %4 END")
                         .arg(table(), source, counted(QStringLiteral("OLD")), removeRow(QStringLiteral("OLD"))));
    // A change is the old row out and the new one in; either may be a draft.
    Schema::exec(db, QStringLiteral("CREATE TRIGGER %1_UPD_OLD AFTER UPDATE ON %2 WHEN %3 BEGIN %4 END")
                         .arg(table(), source, counted(QStringLiteral("OLD")), removeRow(QStringLiteral("OLD"))));
    // The two update triggers give the same totals whichever runs first. A draft made final fires
    // only this one; a document moved to another period leaves one totals row and enters another.
    Schema::exec(db, QStringLiteral("CREATE TRIGGER %1_UPD_NEW AFTER UPDATE ON %2 WHEN %3 BEGIN %4 END")
                         .arg(table(), source, counted(QStringLiteral("NEW")), addRow(QStringLiteral("NEW"))));

    const QString where = notCounted.isEmpty() ? QString() : QStringLiteral(" WHERE NOT (%1)").arg(notCounted);
    QStringList keyExprs;
    for (const QString &k : keys)
        keyExprs << (groupBy.contains(k) ? QStringLiteral("IFNULL(%1, '')").arg(k) : k);
    // The fill writes to the totals table alone, so the triggers just made count nothing twice.
    // Grouping by the IFNULL form joins Null and '' into one row; kept apart, both would claim the
    // same primary key.
    Schema::exec(db, QStringLiteral("INSERT INTO %1 (%2, N, %3) SELECT %7, COUNT(*), %4 FROM %5%6 GROUP BY %7")
                         .arg(
                             table(), keys.join(QStringLiteral(", ")), totalNames.join(QStringLiteral(", ")),
                             [&] {
                                 QStringList s;
                                 for (const QString &e : exprs)
                                     s << QStringLiteral("SUM(%1)").arg(e);
                                 return s.join(QStringLiteral(", "));
                             }(),
                             source, where, keyExprs.join(QStringLiteral(", "))));
}

// Works on a copy. A name matching no sum changes nothing.
PeriodTotals PeriodTotals::without(std::initializer_list<const char *> names) const
{
    PeriodTotals t = *this;
    for (const char *n : names)
        std::erase_if(t.sums, [&](const auto &s) { return s.first == QLatin1String(n); });
    return t;
}

// Adds N over the rows of all grouping values; COALESCE turns the Null of an empty selection into
// 0. The document table's name doubles as the KD_FORM value, and the column names are written out,
// so totals with other periodColumns cannot be asked this way.
int PeriodTotals::count(const QString &npwp, const QString &jenisDokumen, int masa, int tahun, int pembetulan,
                        const QString &kdJenisPajak) const
{
    cDataGateway gw;
    const QVariant n = gw.Scalar(
        QStringLiteral("SELECT COALESCE(SUM(N), 0) FROM %1 WHERE NPWP = ? AND KD_FORM = ? AND JENIS_DOKUMEN = ?"
                       " AND MS_PAJAK = ? AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ? AND KD_JENIS_PAJAK = ?")
            .arg(table()),
        {npwp, source, jenisDokumen, masa, tahun, pembetulan, kdJenisPajak});
    return int(StoredValue::whole(n, 0, std::numeric_limits<int>::max(), table(), QStringLiteral("N")));
}

std::vector<std::pair<QString, QString>> PeriodTotals::same(std::initializer_list<const char *> columns)
{
    std::vector<std::pair<QString, QString>> v;
    for (const char *c : columns)
        v.emplace_back(QString::fromLatin1(c), QString::fromLatin1(c));
    return v;
}

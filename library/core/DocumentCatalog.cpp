/*
 * Builds and runs the SQL that copies, deletes, counts and indexes the rows of one revision across
 * the catalogued tables. Each DocumentTable describes its key columns, and revisionFilter turns
 * that description into a WHERE text with its bound values in matching order. Copy, delete and
 * count share this filter, so they agree on which rows belong to a revision. Names are quoted into
 * the SQL text, while values are bound. Copy and delete walk the whole catalogue inside one
 * TransactionGuard and commit only after the last table.
 */
#include "library/core/DocumentCatalog.h"

#include "library/core/BoundQuery.h"
#include "library/core/DataSource.h"
#include "library/core/DuplicateRowError.h"
#include "library/core/LibraryError.h"
#include "library/core/TransactionGuard.h"

#include <QSqlError>
#include <QSqlField>
#include <QSqlIndex>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

DocumentTable &DocumentTable::ofFamily(const QString &kdJenisPajak)
{
    // An empty familyColumn is what makes revisionFilter compare fixedFamily instead of binding a
    // family value.
    familyColumn.clear();
    fixedFamily = kdJenisPajak;
    return *this;
}

DocumentTable &DocumentTable::columns(const QString &npwp, const QString &month, const QString &year,
                                      const QString &revision)
{
    setPeriodColumns(npwp, month, year, revision);
    return *this;
}

DocumentTable &DocumentTable::numbered(const QString &column, const QString &inUseText)
{
    // storedOnly compares this same column with the draft number, so a table that registers
    // drafts() needs its number column set as well.
    numberColumn = column;
    inUse = inUseText;
    return *this;
}

DocumentTable &DocumentTable::drafts(const QString &number, const QStringList &forms)
{
    draftNumber = number;
    draftForms = forms;
    return *this;
}

namespace {
// Quotes an identifier for SQLite, doubling inner quotes: A"B becomes "A""B". Identifiers cannot
// be bound as parameters, so they go through here.
QString q(const QString &name)
{
    QString n = name;
    n.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + n + QLatin1Char('"');
}

// "NPWP = ? AND KD_JENIS_PAJAK = ? AND …" for the revision's rows, with its
// values; false when the table holds another family only.
bool revisionFilter(const DocumentTable &t, const QString &npwp, const QString &family, int month, int year,
                    int revision, QString *where, QVariantList *values)
{
    // Each placeholder added to parts must have its value appended in the same order, because
    // binding is by position.
    QStringList parts{q(t.npwpColumn) + QStringLiteral(" = ?")};
    *values = {npwp};
    if (!t.familyColumn.isEmpty()) {
        parts << q(t.familyColumn) + QStringLiteral(" = ?");
        *values << family;
    } else if (t.fixedFamily != family) {
        // Here values already holds the NPWP and where is untouched, so a caller must skip the
        // table on false and use neither.
        return false;
    }
    parts << q(t.monthColumn) + QStringLiteral(" = ?") << q(t.yearColumn) + QStringLiteral(" = ?")
          << q(t.revisionColumn) + QStringLiteral(" = ?");
    *values << month << year << revision;
    *where = parts.join(QStringLiteral(" AND "));
    return true;
}

// " AND NOT (…)": the table's drafts left out, with the values it binds.
QString storedOnly(const DocumentTable &t, QVariantList *values)
{
    // Without a draft number nothing is appended, and the revision filter stands alone.
    if (t.draftNumber.isEmpty())
        return QString();
    QString draft = q(t.numberColumn) + QStringLiteral(" = ?");
    *values << t.draftNumber;
    if (!t.draftForms.isEmpty()) {
        // One placeholder is made per form code: two codes give "KD_FORM IN (?, ?)". The draft
        // number is bound before them, as it comes first in the text.
        draft += QStringLiteral(" AND KD_FORM IN (%1)")
                     .arg(QStringList(t.draftForms.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
        for (const QString &f : t.draftForms)
            *values << f;
    }
    return QStringLiteral(" AND NOT (") + draft + QLatin1Char(')');
}

int exec(QSqlDatabase db, const QString &sql, const QVariantList &values)
{
    QSqlQuery query(db);
    BoundQuery::run(query, sql, values);
    return query.numRowsAffected();
}

QSqlRecord columnsOf(QSqlDatabase db, const DocumentTable &t)
{
    // An empty record is taken as a missing table and thrown, so a copy stops rather than passing
    // over a catalogued table.
    const QSqlRecord r = db.record(t.name);
    if (r.isEmpty())
        throw LibraryError(QStringLiteral("Tabel %1 tidak ditemukan").arg(t.name));
    return r;
}

void checkFamily(const QString &kdJenisPajak)
{
    // A null, empty or all-blank family is refused before a transaction is opened.
    if (kdJenisPajak.trimmed().isEmpty())
        throw LibraryError(QStringLiteral("Jenis pajak belum ditentukan"));
}
} // namespace

const DocumentTable *DocumentCatalog::table(const QString &name)
{
    // The returned pointer leads into the list that tables() holds, so it is valid only as long as
    // that entry stays in place. An unknown name gives null.
    for (const DocumentTable &t : tables())
        if (t.name.compare(name, Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

void DocumentCatalog::revisionIndexes(QSqlDatabase db)
{
    auto column = [&](const QString &sql, const QString &name) {
        QStringList out;
        QSqlQuery query(db);
        query.prepare(sql);
        query.addBindValue(name);
        if (!query.exec())
            throwSqlError(query);
        while (query.next())
            out << query.value(0).toString().toUpper();
        return out;
    };
    for (const DocumentTable &t : tables()) {
        // No columns means the table is not in this database; it is passed over here, whereas
        // copyRevision throws for it.
        if (column(QStringLiteral("SELECT name FROM pragma_table_info(?)"), t.name).isEmpty())
            continue;
        QStringList key{t.npwpColumn};
        if (!t.familyColumn.isEmpty())
            key << t.familyColumn;
        // Year stands before month in the index, unlike in revisionFilter; the filter tests all of
        // them for equality, so its own order does not matter.
        key << t.yearColumn << t.monthColumn << t.revisionColumn;
        QStringList upper;
        for (const QString &c : key)
            upper << c.toUpper();
        bool indexed = false;
        // An index counts when its leading columns equal the key in exactly this order; further
        // columns after them do no harm. One holding the same columns in another order does not
        // count.
        for (const QString &index : column(QStringLiteral("SELECT name FROM pragma_index_list(?)"), t.name))
            indexed = indexed || column(QStringLiteral("SELECT name FROM pragma_index_info(?) ORDER BY seqno"), index)
                                         .mid(0, key.size()) == upper;
        if (indexed)
            continue;
        QStringList cols;
        for (const QString &c : key)
            cols << q(c);
        exec(db,
             QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2 (%3)")
                 .arg(q(QStringLiteral("IX_%1_REVISI").arg(t.name)), q(t.name), cols.join(QStringLiteral(", "))),
             {});
    }
}

void DocumentCatalog::copyRevision(const QString &fromNpwp, const QString &toNpwp, const QString &kdJenisPajak,
                                   int month, int year, int revision)
{
    checkFamily(kdJenisPajak);
    QSqlDatabase db = DataSource::connection();
    TransactionGuard tx(db);
    for (const DocumentTable &t : tables()) {
        // Every table is checked before the first insert. Drafts are not left out of this count,
        // so a draft row under revision + 1 also refuses the copy.
        if (countRows(t, toNpwp, kdJenisPajak, month, year, revision + 1) > 0)
            throw LibraryError(QStringLiteral("Data pembetulan ke-%1 sudah ada (%2)").arg(revision + 1).arg(t.name));
    }
    for (const DocumentTable &t : tables()) {
        QString where;
        QVariantList values;
        if (!revisionFilter(t, fromNpwp, kdJenisPajak, month, year, revision, &where, &values))
            continue;
        where += storedOnly(t, &values);
        const QSqlRecord rec = columnsOf(db, t);
        // A table numbered by the database (one integer key column) numbers the
        // copies itself; a key column of a composite key is copied.
        const bool numbered = db.primaryIndex(t.name).count() == 1;
        // Both lists grow in step, one source for each target, since INSERT … SELECT pairs them by
        // position.
        QStringList targets, sources;
        QVariantList params;
        for (int i = 0; i < rec.count(); ++i) {
            const QSqlField f = rec.field(i);
            if (numbered && f.isAutoValue())
                continue;
            targets << q(f.name());
            // Only the NPWP and the revision are replaced. Copying revision 0 from A to B binds B
            // and 1 here, while the WHERE still binds A and 0.
            if (f.name().compare(t.npwpColumn, Qt::CaseInsensitive) == 0) {
                sources << QStringLiteral("?");
                params << toNpwp;
            } else if (f.name().compare(t.revisionColumn, Qt::CaseInsensitive) == 0) {
                sources << QStringLiteral("?");
                params << revision + 1;
            } else {
                sources << q(f.name());
            }
        }
        // The SELECT's placeholders precede those of the WHERE in the text, so params must come
        // before values.
        exec(db,
             QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %1 WHERE %4")
                 .arg(q(t.name), targets.join(QStringLiteral(", ")), sources.join(QStringLiteral(", ")), where),
             params + values);
    }
    tx.commit();
}

void DocumentCatalog::deleteRevision(const QString &npwp, const QString &kdJenisPajak, int month, int year,
                                     int revision)
{
    checkFamily(kdJenisPajak);
    QSqlDatabase db = DataSource::connection();
    TransactionGuard tx(db);
    for (const DocumentTable &t : tables()) {
        QString where;
        QVariantList values;
        if (!revisionFilter(t, npwp, kdJenisPajak, month, year, revision, &where, &values))
            continue;
        // storedOnly is not applied, so the revision's drafts in the table are deleted along with
        // its stored documents.
        exec(db, QStringLiteral("DELETE FROM %1 WHERE %2").arg(q(t.name), where), values);
    }
    tx.commit();
}

int DocumentCatalog::countRows(const DocumentTable &t, const QString &npwp, const QString &kdJenisPajak, int month,
                               int year, int revision)
{
    QString where;
    QVariantList values;
    // A table fixed to another family can hold no row of this revision, so it counts as zero
    // without a query.
    if (!revisionFilter(t, npwp, kdJenisPajak, month, year, revision, &where, &values))
        return 0;
    QSqlQuery query(DataSource::connection());
    BoundQuery::run(query, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(q(t.name), where), values);
    if (!BoundQuery::next(query))
        throwSqlError(query);
    return query.value(0).toInt();
}

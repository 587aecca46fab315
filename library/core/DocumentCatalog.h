#pragma once
#include "library/core/PeriodColumns.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// One table that holds documents of a return's revision, with the columns that
// place a row in a taxpayer's family, period and revision. A table with the
// usual key columns registers with its name alone; a table that belongs to one
// family only and has no KD_JENIS_PAJAK column names that family instead.
struct DocumentTable : PeriodColumns
{
    QString name;
    QString familyColumn = QStringLiteral("KD_JENIS_PAJAK"); // empty: the table holds fixedFamily only
    QString fixedFamily;

    // The column that holds a document's number (certificate number, NTPP, PBK
    // number), and what a row repeating another's key says ("%1" the number, or
    // "Tersebut" when it is not known); empty: the table's rows have no number.
    QString numberColumn;
    QString inUse;
    // The drafts its windows open lie under this number, of the form codes in
    // draftForms when the table keeps other rows under it too (empty: any row).
    // No draft number: the table keeps no drafts.
    QString draftNumber;
    QStringList draftForms;

    explicit DocumentTable(const QString &table) : name(table) {}
    // For a table of one family without a family column.
    DocumentTable &ofFamily(const QString &kdJenisPajak);
    DocumentTable &columns(const QString &npwp, const QString &month, const QString &year, const QString &revision);
    DocumentTable &numbered(const QString &column, const QString &inUseText);
    DocumentTable &drafts(const QString &number, const QStringList &forms = {});
};

// The catalogue of every document table. Copying a revision into the next one,
// deleting a revision and rewriting a revision under another NPWP work table by
// table from it, each as one transaction, so a table is covered from the day it
// is registered (DocumentTables.cpp).
namespace DocumentCatalog {
const QList<DocumentTable> &tables();
const DocumentTable *table(const QString &name);

// Revision `revision` of the family and period, stored under fromNpwp, is copied
// as revision + 1 under toNpwp (the same NPWP for an ordinary copy): its stored
// documents, never a draft. Refused when any table already holds a row of
// revision + 1 under toNpwp.
void copyRevision(const QString &fromNpwp, const QString &toNpwp, const QString &kdJenisPajak, int month, int year,
                  int revision);
// Every row of the revision, in every catalogued table.
void deleteRevision(const QString &npwp, const QString &kdJenisPajak, int month, int year, int revision);
// The schema upkeep step that gives every catalogued table an index on its
// NPWP, family, year, month and revision (where it has none that leads so),
// so that a revision is found by its key, not by the taxpayer's every row.
void revisionIndexes(QSqlDatabase db);
// Rows of the revision in one table (for checks and tests).
int countRows(const DocumentTable &t, const QString &npwp, const QString &kdJenisPajak, int month, int year,
              int revision);
} // namespace DocumentCatalog

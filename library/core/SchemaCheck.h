#pragma once
#include <QList>
#include <QSqlDatabase>
#include <QString>

// Whether a database holds what the program's steps recorded in it made, and
// nothing else: a database file from elsewhere is held to the program's own
// schema, object by object, before anything else runs on it.
namespace SchemaCheck {

// Why db is no database of this program as far as its tables go: the first
// step missing from its SCHEMA_VERSION ("langkah skema 1 tidak tercatat"), or
// the first table or column that a step recorded there makes and db lacks
// ("tabel X tidak ada", "kolom X.Y tidak ada"); empty when nothing is missing.
// The tables of madeWhenMissing (and their columns) are not asked for. Reads
// db only.
QString missing(QSqlDatabase db, const QStringList &madeWhenMissing = {});

// A database file opened as the program's database: a file that holds any
// table but misses one that the steps it recorded make (missing()) throws
// LibraryError (NotOwnSchema, "File [<shownAs>] bukan database program ini
// (tabel DATSSP tidak ada)"). A file without tables is a new database, which
// the upkeep fills; KPP_HISTORY, which the start-up makes when a database
// lacks it, is not asked for. Reads db only.
void requireComplete(QSqlDatabase db, const QString &shownAs);

// One of the program's own triggers, indexes or views to be made again: the
// statement that removes what db holds under its name (empty when db holds
// nothing of that name) and the program's statement for it (empty when the
// steps db recorded give it none). The engine's statistics tables (ANALYZE's
// sqlite_stat1 to sqlite_stat4, as the engine makes them) are dropped.
struct Repair
{
    QString type;
    QString name;
    QString drop;
    QString create;
};

// What db holds beside the program's own schema. `foreign` names the first
// object that is not the program's own ("trigger ZZ tidak dikenal", "definisi
// tabel PROFILE tidak dikenal"): a table, index, trigger or view of another
// name, or a table of the program's name whose definition holds anything the
// program's steps never write (a CHECK, a DEFAULT or a generated column of
// another program's, a column of its own). `repairs` are the program's own
// triggers, indexes and views whose definition is not the one the steps db
// recorded give it, or that db lacks, and the engine's statistics tables to
// be dropped (see Repair). A table's definition is the program's
// when its every column and constraint is one that a step gives that table
// (an earlier program's database holds fewer, or in another order); an
// index's, a trigger's and a view's when it is the statement of the last step
// db recorded that made it. Reads db only.
struct Findings
{
    QString foreign;
    QList<Repair> repairs;
};
Findings inspect(QSqlDatabase db);

// Error numbers of hold().
enum Error { NotOwnSchema = 4230, NotRepaired = 4231 };

// Holds db to the program's own schema: an object that is not the program's
// own throws LibraryError (NotOwnSchema: "File [<shownAs>] bukan database
// program ini (<foreign>)") and db stays as it is; the program's own
// triggers, indexes and views that differ or are missing are made again from
// the program's statements, and the engine's statistics dropped, in one
// transaction (NotRepaired, naming shownAs, when db refuses that). The one entry for every database file the program
// opens from elsewhere.
void hold(QSqlDatabase db, const QString &shownAs);

} // namespace SchemaCheck

/*
 * Creates and upgrades the program's tables through numbered steps, and tells whether a file is
 * one of its databases. migrations() joins the fixed steps with those of the certificate tables
 * and sorts them by number. upkeep() runs the ones SCHEMA_VERSION does not record, in that order,
 * and then calls ReferenceSync; buildSteps() runs the whole list without recording it.
 * isProgramDatabase() changes nothing: it opens the file read-only on a connection of its own and
 * leaves the table comparison to SchemaCheck.
 */
#include "library/core/Schema.h"

#include "library/core/BoundQuery.h"
#include "library/core/DataSource.h"
#include "library/core/DocumentCatalog.h"
#include "library/core/EngineFailure.h"
#include "library/core/LibraryError.h"
#include "library/core/ReferenceSync.h"
#include "library/core/SchemaCheck.h"
#include "library/core/SqliteEngine.h"
#include "library/core/TransactionGuard.h"
#include "library/core/ValueCheck.h"
#include "library/counterparties/CounterpartySchema.h"
#include "library/documents/CertificateTables.h"
#include "library/documents/PaymentTotals.h"
#include "library/documents/StoredPayments.h"
#include "library/payments/PBKList.h"
#include "library/payments/SSPList.h"
#include "library/pph15/SchemaPph15.h"
#include "library/pph21/Pph21Totals.h"
#include "library/pph21/SchemaPph21.h"
#include "library/pph21/SchemaReturn21.h"
#include "library/pph22/MigasTotals.h"
#include "library/pph22/SchemaPph22.h"
#include "library/pph22/SspPph22Totals.h"
#include "library/pph23/Pph23Totals.h"
#include "library/pph23/SchemaPph23.h"
#include "library/pph23/SchemaReturn23.h"
#include "library/pph4/Pph4Totals.h"
#include "library/pph4/SchemaPph4.h"
#include "library/pph4/SchemaReturn4.h"
#include "library/printing/SchemaPrinting.h"
#include "library/profile/ProfileColumns.h"
#include "library/selfpaid/SchemaSelfPaid.h"

#include <QFileInfo>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QUuid>
#include <algorithm>
#include <functional>
#include <vector>

// The version steps below are Schema's own: their exec is Schema::exec.
namespace Schema {
namespace {
// Builds the statement from profileColumns(), so a column added there appears wherever step 1 has
// yet to run. A database that has recorded step 1 does not run it again and must get the column
// another way.
QString profileTable()
{
    QStringList cols;
    for (const ProfileColumn &c : profileColumns())
        cols << QStringLiteral("\"%1\" %2").arg(c.name, c.isDate ? QStringLiteral("DATE") : QStringLiteral("TEXT"));
    return QStringLiteral("CREATE TABLE PROFILE (%1)").arg(cols.join(QStringLiteral(", ")));
}

// Version 1: the taxpayer, numbering, tax offices, return index, users and
// rights, and the references loaded at start-up.
void v1(QSqlDatabase db)
{
    exec(db, profileTable());
    exec(db, QStringLiteral("CREATE TABLE SETTING_NOBUKTI_PPH (PASAL INTEGER, NO_URUT TEXT, FORMAT_STRING TEXT)"));
    exec(db, QStringLiteral("CREATE TABLE KPP (KD_KPP TEXT NOT NULL PRIMARY KEY, NM_KPP TEXT)"));
    // NOBUKTI is part of the key and may not be NULL, so a row without a document number carries
    // '-'. Two such rows for the same form, period and revision then clash instead of standing
    // side by side.
    exec(db, QStringLiteral(
                 "CREATE TABLE DS_FORM_INDUK (NPWP TEXT NOT NULL, KD_FORM TEXT NOT NULL, JENIS_DOKUMEN TEXT NOT NULL,"
                 " MS_PAJAK INTEGER NOT NULL, TH_PAJAK INTEGER NOT NULL, KD_PEMBETULAN_KE INTEGER NOT NULL,"
                 " NOBUKTI TEXT NOT NULL DEFAULT '-', KD_JENIS_PAJAK TEXT NOT NULL, TGL_SETTING DATE,"
                 " PRIMARY KEY (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, NOBUKTI, "
                 "KD_JENIS_PAJAK))"));
    exec(db, QStringLiteral("CREATE TABLE tGroupsRArIvad (KDGROUPS TEXT NOT NULL PRIMARY KEY,"
                            " URAIAN TEXT NOT NULL COLLATE NOCASE UNIQUE)"));
    exec(db, QStringLiteral(
                 "CREATE TABLE tUserRArIvad (UNAME TEXT NOT NULL COLLATE NOCASE UNIQUE, UPWD TEXT, NIP_USER TEXT,"
                 " NM_USER TEXT, Alamat TEXT, Kota TEXT, KDGROUP TEXT, TGL_INPUT TEXT, UAKTIF TEXT)"));
    exec(db, QStringLiteral("CREATE TABLE tMenuRArIvad (ID_MENU INTEGER NOT NULL PRIMARY KEY, MENU_PARENT TEXT,"
                            " MENU_CHILD TEXT NOT NULL UNIQUE, MENU_DESC TEXT NOT NULL COLLATE NOCASE UNIQUE)"));
    exec(db,
         QStringLiteral("CREATE TABLE tHakMenuRArIvad (UNAME TEXT NOT NULL COLLATE NOCASE, ID_MENU INTEGER NOT NULL,"
                        " UNIQUE (UNAME, ID_MENU))"));
    exec(db,
         QStringLiteral("CREATE TABLE REF_SSP (KD_MAP TEXT NOT NULL, KD_JNS_SETOR TEXT NOT NULL, KD_JENIS_PAJAK TEXT,"
                        " URAIAN TEXT, PRIMARY KEY (KD_MAP, KD_JNS_SETOR))"));
    // PASAL leads the key, so the same code may occur once under each pasal; a row inserted
    // without one counts as pasal 23.
    for (const char *t : {"REF_JASA_PER178_2006", "REF_JASA_PER70_2007"})
        exec(db,
             QStringLiteral("CREATE TABLE %1 (KODE_KOMODITI TEXT NOT NULL, NAMA_KOMODITI TEXT,"
                            " TARIF_NETTO TEXT, PASAL INTEGER NOT NULL DEFAULT 23, PRIMARY KEY (PASAL, KODE_KOMODITI))")
                 .arg(QString::fromLatin1(t)));
}

// Version 3: the returns' own rows, the tax-office history, and the index by
// which a revision's documents are found.
void v3(QSqlDatabase db)
{
    // Five tables of one shape. Their key has the same columns as DS_FORM_INDUK, so a return's row
    // and its index row can be matched on the full key.
    for (const char *t : {"F113201", "F113202", "F113203", "F113204", "F113205"})
        exec(db, QStringLiteral(
                     "CREATE TABLE %1 (NPWP TEXT NOT NULL, KD_FORM TEXT NOT NULL, JENIS_DOKUMEN TEXT NOT NULL,"
                     " MS_PAJAK INTEGER NOT NULL, TH_PAJAK INTEGER NOT NULL, KD_PEMBETULAN_KE INTEGER NOT NULL,"
                     " NOBUKTI TEXT NOT NULL DEFAULT '-', KD_JENIS_PAJAK TEXT NOT NULL, NAMA_WP TEXT, ALAMAT_WP TEXT,"
                     " JENIS_WP TEXT, TGL_AWAL_MASA_BERIKUT DATE, TGL_SETTING DATE,"
                     " PRIMARY KEY (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, NOBUKTI, "
                     "KD_JENIS_PAJAK))")
                     .arg(QString::fromLatin1(t)));
    exec(db,
         QStringLiteral("CREATE TABLE IF NOT EXISTS KPP_HISTORY (ID_HSTRY INTEGER NOT NULL, NPWP VARCHAR(15) NOT NULL,"
                        " CONSTRAINT PkTable PRIMARY KEY (ID_HSTRY AUTOINCREMENT))"));
    // The revision stands last, so with the four columns before it fixed, SQLite can read one
    // period's revisions in order from the index.
    exec(db, QStringLiteral("CREATE INDEX IF NOT EXISTS DS_FORM_INDUK_REVISI ON DS_FORM_INDUK"
                            " (NPWP, KD_JENIS_PAJAK, TH_PAJAK, MS_PAJAK, KD_PEMBETULAN_KE)"));
}

// The certificate lists' sums in the running totals beside the returns',
// and the index by which a list reads its rows' sections without the rows.
void listTotals(QSqlDatabase db)
{
    Pph21Totals::listSums(db);
    Pph23Totals::listSums(db);
    Pph4Totals::listSums(db);
    SchemaPph4::listIndex(db);
}

// One step of the schema. The version is what SCHEMA_VERSION stores, so it must not change once a
// database has recorded it: under a new number the step would run again on tables that already
// exist.
struct Migration
{
    int version;
    std::function<void(QSqlDatabase)> apply;
};

const std::vector<Migration> &migrations()
{
    // Built and checked once, on the first call. If the lambda throws, the static stays unset and
    // the next call builds it again.
    static const std::vector<Migration> list = [] {
        std::vector<Migration> steps = {
            {1, v1},
            {3, v3},
            {4, CounterpartySchema::create},
            {5, SchemaPph21::migrate},
            {6, SchemaReturn21::migrate},
            {7, Pph21Totals::migrate},
            {13, SchemaPayments::migrate},
            {14, SchemaPrinting::migrate},
            {15, SchemaPph23::migrate},
            {16, SchemaReturn23::migrate},
            {17, SchemaPph22::migrate},
            {18, SchemaSspPph22::migrate},
            {19, SchemaImportPph22::migrate},
            {20, SchemaPph4::migrate},
            {21, SchemaReturn4::migrate},
            {22, SchemaPph15::migrate},
            {23, SchemaSelfPaid::migrate},
            {115, SchemaPph23::numberIndex},
            {119, StoredPayments::fieldIndex},
            {122, SchemaPph15::listIndex},
            {123, SchemaSelfPaid::printableLists},
            {127, DocumentCatalog::revisionIndexes},
            {137, SSPList::orderIndex},
            {140, listTotals},
            {141, PBKList::orderIndex},
            {155, ValueCheck::recomputeTotals}, // every total with its guard (PeriodTotals::GuardName)
        };
        // The steps that bring the form tables a database lacks (see
        // CertificateTables::tableSteps), in number order among the others.
        // A step's number is its own: a form's step never takes one in use.
        for (int step : CertificateTables::tableSteps()) {
            // A shared number would hide a step. Were 140 to come from tableSteps(), a database
            // that had already recorded listTotals would count the form's step as applied too, and
            // its table would never be created. The clash therefore throws before any step runs.
            if (std::any_of(steps.begin(), steps.end(), [step](const Migration &m) { return m.version == step; }))
                throw LibraryError(QStringLiteral("Langkah skema %1 dipakai dua kali").arg(step));
            // The number is captured by value because the function runs long after this loop has
            // ended.
            steps.push_back({step, [step](QSqlDatabase db) { CertificateTables::createMissingTables(db, step); }});
        }
        // The form steps were appended at the end, so a step 130 has to move between 127 and 137
        // here. upkeep() and buildSteps() run in list order, and latestVersion() reads the last
        // element.
        std::stable_sort(steps.begin(), steps.end(),
                         [](const Migration &a, const Migration &b) { return a.version < b.version; });
        return steps;
    }();
    return list;
}
} // namespace
} // namespace Schema

int Schema::latestVersion()
{
    // Right only because the list is sorted. The result is at least 155, and higher when a
    // certificate step has a greater number.
    return migrations().back().version;
}

// Gives the highest recorded step, or 0 for a database that has none. It does not prove that the
// lower steps ran, which is why upkeep() compares the whole set of numbers.
int Schema::currentVersion(QSqlDatabase db)
{
    QSqlQuery q(db);
    // The table is looked up first because selecting from a missing one is an error, while a new
    // database without it is an ordinary case.
    if (!q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name = 'SCHEMA_VERSION'")))
        throwSqlError(q);
    if (!q.next())
        return 0;
    if (!q.exec(QStringLiteral("SELECT MAX(VERSION) FROM SCHEMA_VERSION")) || !q.next())
        return 0;
    // MAX over an empty table still yields one row, holding NULL, which toInt() turns into 0. A
    // table without rows thus looks the same as no table.
    return q.value(0).toInt();
}

QString Schema::versionTable()
{
    // IF NOT EXISTS is needed because upkeep() also runs this when the table is there but empty,
    // as currentVersion() is 0 in both cases.
    return QStringLiteral("CREATE TABLE IF NOT EXISTS SCHEMA_VERSION (VERSION INTEGER NOT NULL)");
}

// Brings a database up to date and can be run again at will, since recorded steps are skipped. If
// a step throws, those before it stay committed and recorded, so the next run resumes at the one
// that failed.
void Schema::upkeep(QSqlDatabase db)
{
    if (currentVersion(db) == 0) {
        TransactionGuard tx(db);
        exec(db, versionTable());
        tx.commit();
    }
    // Every step not yet recorded runs, also one numbered below a step already
    // applied: steps are written side by side and may land out of order.
    QSet<int> applied;
    {
        // The block ends the query before the steps start, so no read stays open on the connection
        // while they change tables.
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("SELECT VERSION FROM SCHEMA_VERSION")))
            throwSqlError(q);
        while (BoundQuery::next(q))
            applied.insert(q.value(0).toInt());
    }
    // A database that has recorded 155 but not 141 gets 141 alone, although currentVersion()
    // already says 155. A step must therefore also work on tables that higher-numbered steps have
    // changed.
    for (const Migration &m : migrations()) {
        if (applied.contains(m.version))
            continue;
        // The step and its version row share one transaction. Committed apart, a stop between them
        // could leave a step applied but unrecorded, and v1 would then fail on its plain CREATE
        // TABLE at the next run.
        TransactionGuard tx(db);
        m.apply(db);
        QSqlQuery q(db);
        q.prepare(QStringLiteral("INSERT INTO SCHEMA_VERSION (VERSION) VALUES (?)"));
        q.addBindValue(m.version);
        if (!q.exec())
            throwSqlError(q);
        tx.commit();
    }
    // Runs on each upkeep, also when no step was pending, and outside the steps' transactions.
    ReferenceSync::run(db);
}

// Applies the full list and calls after with each number once that step is done. It neither reads
// nor writes SCHEMA_VERSION and opens no transaction, so it needs a database in which these tables
// do not exist yet.
void Schema::buildSteps(QSqlDatabase db, const std::function<void(int)> &after)
{
    for (const Migration &m : migrations()) {
        m.apply(db);
        after(m.version);
    }
}

// Has three outcomes: true for a database of this program, false with the reason in why (which may
// be null), and a LibraryError with Unreadable when the engine could not read the file and nothing
// can be said about its contents. On true, why is left as it was.
bool Schema::isProgramDatabase(const QString &path, QString *why)
{
    auto fail = [&](const QString &text) {
        if (why)
            *why = text;
        return false;
    };
    if (!QFileInfo(path).isFile())
        return fail(QStringLiteral("File tidak ditemukan"));
    // Qt replaces a connection when another is added under its name, so a fresh UUID keeps this
    // check apart from the program's other connections.
    const QString name = QStringLiteral("zz_check_") + QUuid::createUuid().toString(QUuid::Id128);
    // reason speaks against the file and leads to false; unreadable means no verdict was reached
    // and leads to the exception. Both empty means the file is accepted.
    QString reason, unreadable;
    {
        // The block destroys db and its queries before removeDatabase(), which Qt requires; a
        // handle still alive there would leave the connection in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        // Read-only keeps the check from altering the file or creating one, and the timeout makes
        // it wait for a lock instead of failing at once.
        db.setConnectOptions(
            QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=%1").arg(DataSource::statementWait()));
        // What keeps the engine from reading the file is said as it is; only
        // damage tells that the file may be no database of this program.
        auto engineFailed = [&](const QSqlError &error) {
            if (EngineFailure::kindOf(error) == EngineFailure::Kind::Damaged)
                reason = EngineFailure::cause(error);
            else
                unreadable = EngineFailure::unreadableCause(db, error, path);
        };
        try {
            if (!db.open()) {
                engineFailed(db.lastError());
            } else if (!SqliteEngine::harden(db)) {
                reason = QStringLiteral("pemeriksaan skema tidak dapat dilakukan");
            } else {
                QSqlQuery q(db);
                if (!q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"))) {
                    engineFailed(q.lastError());
                } else {
                    QStringList tables;
                    // Upper case, because SQLite treats table names as equal whatever their case
                    // while contains() does not.
                    while (q.next())
                        tables << q.value(0).toString().toUpper();
                    // These two names are tested before SchemaCheck, so a database of another
                    // program gets this short reason instead of a list of what it lacks.
                    if (!tables.contains(QStringLiteral("SCHEMA_VERSION")) ||
                        !tables.contains(QStringLiteral("PROFILE"))) {
                        reason = QStringLiteral("tabel PROFILE dan SCHEMA_VERSION tidak ada");
                    } else {
                        // Foreign content is looked for only when nothing is missing, so the first
                        // kind of difference gives the reason.
                        reason = SchemaCheck::missing(db);
                        if (reason.isEmpty())
                            reason = SchemaCheck::inspect(db).foreign;
                    }
                }
            }
        } catch (const LibraryError &e) {
            // A later read failed: damage as above, anything else as the
            // engine's failure in the program's words.
            if (EngineFailure::isDamaged(path))
                reason = EngineFailure::cause(EngineFailure::Kind::Damaged);
            else
                unreadable = e.description();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    // Tested before reason, so a failed read reaches the caller as an exception and is not
    // mistaken for a file of another program.
    if (!unreadable.isEmpty())
        throw LibraryError(QStringLiteral("File [%1] %2").arg(path, unreadable), Unreadable);
    return reason.isEmpty() ? true : fail(reason);
}

#include "library/core/DataSource.h"

#include "library/core/EngineFailure.h"
#include "library/core/LibraryError.h"
#include "library/core/SchemaCheck.h"
#include "library/core/SqliteEngine.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace {
const char *ConnectionName = "dbRArIvad";
const char *Organization = "SPTZuzoPPh";
const char *Application = "datasources";

QSettings settingsFor(QSettings::Scope scope)
{
    return QSettings(QSettings::IniFormat, scope, QString::fromLatin1(Organization), QString::fromLatin1(Application));
}

DataSourceEntry readScope(QSettings::Scope scope)
{
    DataSourceEntry e;
    QSettings s(QSettings::IniFormat, scope, QString::fromLatin1(Organization), QString::fromLatin1(Application));
    // QSettings falls back from user to system scope by itself; read each file alone.
    s.setFallbacksEnabled(false);
    if (!s.childGroups().contains(QString::fromLatin1(DataSource::Name)))
        return e;
    s.beginGroup(QString::fromLatin1(DataSource::Name));
    e.found = true;
    e.userScope = scope == QSettings::UserScope;
    e.settingsFile = s.fileName();
    e.driver = s.value(QStringLiteral("Driver"), QStringLiteral("QSQLITE")).toString().trimmed();
    if (e.driver.isEmpty())
        e.driver = QStringLiteral("QSQLITE");
    e.dbq = s.value(QStringLiteral("DBQ")).toString();
    e.pwd = s.value(QStringLiteral("PWD")).toString();
    return e;
}

void requireWritable(const QString &dbq)
{
    // SQLite opens a file it may not write read-only without a word, and needs
    // to create its journal beside the file: either fails only at the first
    // change. Both are tried here, before the connection opens, so that the
    // cause is named at once.
    QFile file(dbq);
    if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
        throw LibraryError(QStringLiteral("File database tidak dapat ditulis: %1 (%2)").arg(dbq, file.errorString()),
                           9);
    file.close();
    const QString folder = QFileInfo(dbq).absolutePath();
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".zz-write-check-XXXXXX")));
    if (!probe.open())
        throw LibraryError(QStringLiteral("Folder database tidak dapat ditulis: %1 (%2); file jurnal database dibuat "
                                          "di folder tersebut")
                               .arg(folder, probe.errorString()),
                           10);
}
} // namespace

DataSourceEntry DataSource::lookup()
{
    DataSourceEntry user = readScope(QSettings::UserScope);
    if (user.found)
        return user;
    return readScope(QSettings::SystemScope);
}

QString DataSource::defaultDatabasePath()
{
    QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (dir.isEmpty())
        dir = QDir::homePath() + QStringLiteral("/.spt-zuzo-pph");
    return QDir(dir).filePath(QStringLiteral("RArIvad.db"));
}

DataSourceEntry DataSource::ensureEntry()
{
    DataSourceEntry e = lookup();
    if (e.found)
        return e;
    const QString path = defaultDatabasePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!QFileInfo::exists(path)) {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            throw LibraryError(QStringLiteral("Database tidak dapat dibuat: %1").arg(path), 1);
        f.close();
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    writeUserEntry(path);
    return lookup();
}

void DataSource::writeUserEntry(const QString &dbq, const QString &driver)
{
    QSettings s = settingsFor(QSettings::UserScope);
    s.beginGroup(QString::fromLatin1(Name));
    s.setValue(QStringLiteral("Driver"), driver);
    s.setValue(QStringLiteral("DBQ"), dbq);
    s.endGroup();
    s.sync();
    close();
}

QString DataSource::databaseFile()
{
    return lookup().dbq;
}

bool DataSource::isOpen()
{
    return QSqlDatabase::contains(QString::fromLatin1(ConnectionName)) &&
           QSqlDatabase::database(QString::fromLatin1(ConnectionName), false).isOpen();
}

namespace {
quint64 g_openings = 0;
int g_openingWait = 1000;
int g_statementWait = 5000;
} // namespace

void DataSource::setBusyWaits(int openingMs, int statementMs)
{
    g_openingWait = openingMs;
    g_statementWait = statementMs;
}

int DataSource::statementWait()
{
    return g_statementWait;
}

quint64 DataSource::openings()
{
    return g_openings;
}

QSqlDatabase DataSource::connection()
{
    const QString name = QString::fromLatin1(ConnectionName);
    if (QSqlDatabase::contains(name)) {
        QSqlDatabase db = QSqlDatabase::database(name, false);
        if (db.isOpen())
            return db;
    }
    const DataSourceEntry e = lookup();
    if (!e.found)
        throw LibraryError(QStringLiteral("Data source dbRArIvad tidak ditemukan"), 2);
    if (e.dbq.trimmed().isEmpty())
        throw LibraryError(QStringLiteral("Data source dbRArIvad tidak menyebut file database (DBQ)"), 3);
    if (!QSqlDatabase::isDriverAvailable(e.driver))
        throw LibraryError(QStringLiteral("Driver database %1 tidak tersedia").arg(e.driver), 4);

    const bool sqlite = e.driver == QStringLiteral("QSQLITE");
    if (sqlite) {
        QFileInfo fi(e.dbq);
        if (fi.isDir())
            throw LibraryError(QStringLiteral("DBQ menunjuk sebuah folder, bukan file database: %1").arg(e.dbq), 8);
        if (!fi.exists() || !fi.isFile())
            throw LibraryError(QStringLiteral("File database tidak ditemukan: %1").arg(e.dbq), 5);
        if (!fi.isReadable())
            throw LibraryError(QStringLiteral("File database tidak dapat dibaca: %1").arg(e.dbq), 6);
    }

    QSqlDatabase db =
        QSqlDatabase::contains(name) ? QSqlDatabase::database(name, false) : QSqlDatabase::addDatabase(e.driver, name);
    db.setDatabaseName(e.dbq);
    if (sqlite)
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(g_openingWait));
    else
        db.setPassword(e.pwd);
    if (!db.open()) {
        const QSqlError err = db.lastError();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
        throw LibraryError(sqlite ? EngineFailure::openingText(EngineFailure::kindOf(err), e.dbq)
                                  : QStringLiteral("Koneksi Ke Database Gagal"),
                           7);
    }
    if (sqlite) {
        auto giveUp = [&](const QString &description, int number) {
            db.close();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(name);
            throw LibraryError(description, number);
        };
        if (!SqliteEngine::harden(db))
            giveUp(QStringLiteral("Database %1 tidak dapat dibuka dengan aman oleh mesin database ini").arg(e.dbq), 11);
        // A file that is not an SQLite database opens lazily; the first read
        // tells, as it tells of a file another program holds.
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("PRAGMA schema_version"))) {
            const QSqlError error = q.lastError();
            q = QSqlQuery();
            if (EngineFailure::kindOf(error) == EngineFailure::Kind::Damaged)
                EngineFailure::noteDamaged(e.dbq);
            giveUp(EngineFailure::openingText(db, error, e.dbq), 26);
        }
        q.exec(QStringLiteral("PRAGMA foreign_keys = ON"));
        q.exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(g_statementWait));
        // A file found damaged earlier in this run takes no change, also
        // through a connection opened on it again.
        if (EngineFailure::isDamaged(e.dbq))
            q.exec(QStringLiteral("PRAGMA query_only = 1"));
        // Statement journals of large changes (the running-totals triggers make
        // every insert one) stay in memory instead of temporary files.
        q.exec(QStringLiteral("PRAGMA temp_store = MEMORY"));
        // The file may come from elsewhere (the entry pointed at another
        // file, a copy put in its place): nothing of it runs before it is held
        // to the program's own schema, every table and column its steps make
        // there (but a new, empty file the upkeep fills) and nothing else.
        try {
            SchemaCheck::requireComplete(db, e.dbq);
            SchemaCheck::hold(db, e.dbq);
        } catch (const LibraryError &refused) {
            q = QSqlQuery();
            giveUp(refused.description(), 27);
        }
    }
    ++g_openings;
    return db;
}

void DataSource::close()
{
    const QString name = QString::fromLatin1(ConnectionName);
    if (!QSqlDatabase::contains(name))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(name, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

void DataSource::check()
{
    const DataSourceEntry e = lookup();
    if (e.found && e.driver == QStringLiteral("QSQLITE")) {
        const QFileInfo fi(e.dbq);
        // A missing, unreadable or misnamed file is the connection's to report.
        if (fi.isFile() && fi.isReadable())
            requireWritable(e.dbq);
    }
    connection();
}

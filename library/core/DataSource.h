#pragma once
#include <QSqlDatabase>
#include <QString>

// The data source "dbRArIvad": a settings entry (INI format) read from the
// user's scope first and the system's scope next. Keys: Driver (Qt SQL driver,
// default QSQLITE), DBQ (the database file), PWD (password for drivers that
// take one; never shown or logged).
struct DataSourceEntry
{
    bool found = false;
    bool userScope = false;
    QString settingsFile;
    QString driver;
    QString dbq;
    QString pwd;
};

class DataSource
{
public:
    static constexpr const char *Name = "dbRArIvad";

    // Where the entry is looked up. Tests point both scopes at temporary folders.
    static DataSourceEntry lookup();
    // The first start: no scope has the entry, so the user entry is written with
    // the database in the user's data folder. Returns the entry now in force.
    static DataSourceEntry ensureEntry();
    static QString defaultDatabasePath();
    // Writes the user's entry naming the database file (and forgets the shared
    // connection, so the next use opens the file named).
    static void writeUserEntry(const QString &dbq, const QString &driver = QStringLiteral("QSQLITE"));

    // The shared connection, opened on first use. Throws LibraryError when the
    // entry is missing, its file cannot be opened, or the file is no database.
    static QSqlDatabase connection();
    static bool isOpen();
    // How many times the shared connection was opened: a new number is a new
    // connection, perhaps on another file.
    static quint64 openings();
    // Closes and forgets the shared connection (after a restore, in tests).
    static void close();
    // The start-up's check: opens the connection, and for an SQLite file checks
    // that the file and its folder can be written (the journal lives there).
    static void check();

    // The database file of the entry in force (empty when the entry has no DBQ).
    static QString databaseFile();

    // How long the connection waits for another user's lock: while it opens
    // (the first read; default 1 s) and for every statement after (default
    // 5 s). Tests shorten them.
    static void setBusyWaits(int openingMs, int statementMs);
    static int statementWait();
};

#pragma once
#include "tests/support/FakeHost.h"
#include "tests/support/TestDb.h"

#include "app/Startup.h"
#include "common/Formats.h"
#include "common/MsgBox.h"
#include "library/core/DataSource.h"
#include "library/core/DbMaintenance.h"
#include "library/core/LibraryError.h"
#include "library/core/cDataGateway.h"

#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QStringList>
#include <QTest>

#include <sqlite3.h>

// A database file from elsewhere, taken in each of the three ways a file
// comes in: restored over the live database, put in the live database's place
// and opened by the start-up, or named by the data source "dbRArIvad".
namespace IncomingFile {

enum class Way { Restore, StartUp, Pointed };
inline constexpr std::pair<Way, const char *> Ways[] = {
    {Way::Restore, "restore"}, {Way::StartUp, "start-up"}, {Way::Pointed, "data source pointed at it"}};

// Statements run on a file straight through the engine, as another program
// would: nothing of the program's own connection takes part.
inline void runRaw(const QString &file, const QStringList &statements)
{
    sqlite3 *db = nullptr;
    QCOMPARE(sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    for (const QString &s : statements) {
        char *error = nullptr;
        const int rc = sqlite3_exec(db, s.toUtf8().constData(), nullptr, nullptr, &error);
        const QString why = error ? QString::fromUtf8(error) : QString();
        sqlite3_free(error);
        QVERIFY2(rc == SQLITE_OK, qPrintable(s + QStringLiteral(": ") + why));
    }
    sqlite3_close(db);
}

// The file that comes in, made from the live database of `db` as a backup
// of it: for the start-up the live database itself (its shared connection
// closed), else a copy beside it.
inline QString make(const TestDb &db, Way way)
{
    const QString other = QDir(db.dir()).filePath(QStringLiteral("dari-kantor-lain.mdb"));
    DbMaintenance::backup(db.dbFile(), other, false);
    DataSource::close();
    return way == Way::StartUp ? db.dbFile() : other;
}

// The file taken in that way; the refusal it met (the message the start-up
// showed, or the error thrown), empty when it was taken. A start-up that
// ends the program is to show the one message `boxes` is told to expect.
inline QString takeIn(Way way, TestDb &db, const QString &file, MsgBoxScript &boxes)
{
    try {
        if (way == Way::Restore) {
            DbMaintenance::restore(file, db.dbFile());
        } else if (way == Way::StartUp) {
            FakeHost host;
            RegionalSettings::setShortDateFormat(QStringLiteral("dd/MM/yyyy"));
            const StartupResult r = runStartup(qobject_cast<QMainWindow *>(host.mainWidget()), host);
            if (r == StartupResult::EndProgram)
                return boxes.shown().isEmpty() ? QStringLiteral("(ended without a word)") : boxes.shown().first().text;
        } else {
            db.writeEntry(file);
            cDataGateway gw;
            gw.Scalar(QStringLiteral("SELECT COUNT(*) FROM PROFILE"));
        }
    } catch (const LibraryError &e) {
        return e.description();
    }
    return QString();
}

// The engine's own words, which no refusal may carry.
inline void inOurWords(const QString &text)
{
    for (const char *engine : {"CREATE", "no such", "unsafe", "not authorized", "malformed", "constraint",
                               "Menolak Perintah Program", "integer overflow"})
        QVERIFY2(!text.contains(QLatin1String(engine)), qPrintable(text));
}

} // namespace IncomingFile

#include "tests/support/TestDb.h"

#include "common/AppState.h"
#include "library/core/DataSource.h"
#include "library/core/ProgramFolder.h"
#include "library/core/cDataGateway.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>

namespace {
// Building the schema step by step takes most of a second; every test of a
// process starts from one copy of a database upkept once, and the upkeep then
// runs on the copy as it would on any up-to-date database.
struct UpkeptTemplate
{
    QTemporaryDir dir;
    QString file;
    QString folder; // the program folder its reference files came from
};

UpkeptTemplate &upkeptTemplate()
{
    static UpkeptTemplate t;
    return t;
}

bool copyUpkeptTemplate(const QString &target)
{
    UpkeptTemplate &t = upkeptTemplate();
    if (t.file.isEmpty() || t.folder != programFolder())
        return false;
    QFile::remove(target);
    return QFile::copy(t.file, target);
}

// The database is in its rollback-journal mode and no transaction is open
// after the upkeep: the file itself is complete, byte for byte.
void makeUpkeptTemplate(const QString &from)
{
    UpkeptTemplate &t = upkeptTemplate();
    if (!t.file.isEmpty() || !t.dir.isValid())
        return;
    const QString file = QDir(t.dir.path()).filePath(QStringLiteral("upkept.db"));
    if (QFile::copy(from, file)) {
        t.file = file;
        t.folder = programFolder();
    }
}
} // namespace

TestDb::TestDb(Mode mode)
{
    DataSource::close();
    App().reset();
    QStandardPaths::setTestModeEnabled(true);
    QDir(m_dir.path()).mkpath(QStringLiteral("user"));
    QDir(m_dir.path()).mkpath(QStringLiteral("system"));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, userSettingsDir());
    QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, systemSettingsDir());
    m_dbFile = QDir(m_dir.path()).filePath(QStringLiteral("test.db"));
    if (mode == NoEntry)
        return;
    QFile f(m_dbFile);
    f.open(QIODevice::WriteOnly);
    f.close();
    writeEntry(m_dbFile);
    if (mode == Upkept) {
        const bool copied = copyUpkeptTemplate(m_dbFile);
        cDataGateway gw;
        gw.DbUpkeep();
        if (!copied)
            makeUpkeptTemplate(m_dbFile);
    }
}

TestDb::~TestDb()
{
    DataSource::close();
}

QString TestDb::userSettingsDir() const
{
    return QDir(m_dir.path()).filePath(QStringLiteral("user"));
}

QString TestDb::systemSettingsDir() const
{
    return QDir(m_dir.path()).filePath(QStringLiteral("system"));
}

void TestDb::writeEntry(const QString &dbq, const QString &driver)
{
    DataSource::writeUserEntry(dbq, driver);
}

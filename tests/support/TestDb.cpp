#include "TestDb.h"

#include "common/AppState.h"
#include "library/DataSource.h"
#include "library/cDataGateway.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>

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
        cDataGateway gw;
        gw.DbUpkeep();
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

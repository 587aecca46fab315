#pragma once
#include <QString>
#include <QTemporaryDir>
#include <memory>

// A fresh database in a temporary folder for one test: both settings scopes
// point into the folder, the dbRArIvad entry names the new database, and the
// program folder is the build's own (reference files beside the tests).
class TestDb
{
public:
    enum Mode { Upkept, NoEntry, EmptyFile };
    explicit TestDb(Mode mode = Upkept);
    ~TestDb();
    QString dir() const { return m_dir.path(); }
    QString dbFile() const { return m_dbFile; }
    QString userSettingsDir() const;
    QString systemSettingsDir() const;
    // Writes the dbRArIvad entry into the user scope.
    void writeEntry(const QString &dbq, const QString &driver = QStringLiteral("QSQLITE"));

private:
    QTemporaryDir m_dir;
    QString m_dbFile;
};

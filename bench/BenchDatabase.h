#pragma once
// A fresh database for a benchmark: both settings scopes in the temporary
// folder, an empty database file named by the data-source entry, upkept.
#include "library/DataSource.h"
#include "library/cDataGateway.h"

#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

inline QString prepareBenchDatabase(const QTemporaryDir &dir)
{
    QStandardPaths::setTestModeEnabled(true);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.filePath(QStringLiteral("user")));
    QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, dir.filePath(QStringLiteral("system")));
    const QString file = dir.filePath(QStringLiteral("bench.db"));
    QFile f(file);
    f.open(QIODevice::WriteOnly);
    f.close();
    DataSource::writeUserEntry(file);
    cDataGateway().DbUpkeep();
    return file;
}

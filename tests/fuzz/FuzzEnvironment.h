#pragma once
#include <QByteArrayView>
#include <QString>

// What the targets run in, made once per process: an application on the
// offscreen platform, and on first use a fresh upkept database in a temporary
// folder holding the taxpayer's profile, the returns of 05/2007 of every
// family, one exchange and one counterparty (as the import tests have them).
namespace Fuzz {
void startApplication();
void ensureDatabase();
void closeDatabase();
// A scratch folder of the process for files a reader reads by name.
QString scratchFolder();
// Writes the bytes to `name` in the scratch folder; returns its path.
QString writeScratch(const QString &name, QByteArrayView bytes);
} // namespace Fuzz

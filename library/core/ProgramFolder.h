#pragma once
#include <QString>

// The folder the program runs from: reference files and help topics live here.
// Tests and tools may point it elsewhere.
QString programFolder();
void setProgramFolder(const QString &folder);
QString programFile(const QString &name);

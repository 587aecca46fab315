#pragma once
#include <QString>
#include <QStringList>
#include <functional>

// The system-information tool the about box starts: the first known tool
// found on the PATH, started as a program of its own (no shell, not waited for).
namespace SysInfo {
QStringList candidates(); // the known tools, in the order they are looked for
QString findTool();       // full path of the first one on the PATH; empty when none
// Starts a program detached; true when it started. Tests put their own in place.
using Launcher = std::function<bool(const QString &program)>;
void setLauncher(Launcher launcher); // an empty launcher restores the real one
bool start(const QString &program);
} // namespace SysInfo

#pragma once
#include <QString>
#include <QStringList>
#include <functional>

class ChildWindow;

// Windows by their names (frmF113301, frmTabelWP, …). The main menu
// opens what is registered; a name nobody has registered yet opens a plain
// placeholder child window naming the window it stands for.
namespace WindowRegistry {
using Factory = std::function<ChildWindow *()>;
void add(const QString &name, Factory factory); // a later add replaces; an empty factory removes
bool has(const QString &name);
QStringList names(); // every registered name, sorted
// A new window (the caller shows it); never null: a PlaceholderWindow
// (PlaceholderWindow.h) when nothing is registered under the name.
ChildWindow *create(const QString &name);
} // namespace WindowRegistry

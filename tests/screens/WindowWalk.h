#pragma once
#include "tests/support/TestDb.h"

#include <QRect>
#include <QStringList>
#include <functional>
#include <memory>

class ChildWindow;
class frmMenu;
class QWidget;

// Every registered window opened in turn as a clerk sees it: inside the
// program's own main window (its menu bar, client area and status bar) on the
// 1366x768 screen, with the May 2007 period of every family open and its
// return set up, so that the returns open with their rows.
class WindowWalk
{
public:
    WindowWalk();
    ~WindowWalk();
    WindowWalk(const WindowWalk &) = delete;
    WindowWalk &operator=(const WindowWalk &) = delete;

    frmMenu *main() const { return m_main.get(); }
    // The part of the screen the working windows get: the client area, between
    // the menu bar and the status bar, in global coordinates.
    QRect clientArea() const;
    static QRect screen(); // 1366x768, in global coordinates

    // Opens every registered window in turn (the periods set afresh for each):
    // every window of the main menu as each of its items opens it, then every
    // window no item opens. Runs look on it and closes it. A window that does
    // not stay open (it needs data of its own) is left out. Returns the
    // windows looked at; a window that fails to open is a fault.
    QStringList each(const std::function<void(ChildWindow *)> &look);
    // The same for the named windows only, each opened as the first menu item
    // that opens it does (as it stands where no item opens it).
    QStringList some(const QStringList &names, const std::function<void(ChildWindow *)> &look);
    // The window's name in a fault: with the menu item that opened it.
    static QString nameOf(ChildWindow *w);
    // Closes a window looked at, whatever it holds: without its closing
    // questions when its handlers were taken away.
    static void drop(ChildWindow *w);

    QStringList faults;
    // Fails the test when a fault was found, naming each on a line of its own.
    void verifyNoFault() const;

    static void openPeriods();
    // Runs look with every tab of the window's tab bars in front in turn (the
    // controls of each page count with the window's own), then the first tabs
    // again.
    static void eachTab(ChildWindow *w, const std::function<void()> &look);

private:
    bool open(const QString &name, const QString &as, const std::function<void(ChildWindow *)> &look);

    TestDb m_db;
    std::unique_ptr<frmMenu> m_main;
};

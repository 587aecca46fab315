#pragma once
#include <QString>

class QWidget;
class QMdiArea;

// What the windows need of the main window frmMenu: its menus by item name, its
// status bar panels (1..9) and its client area for child windows.
class MainWindowHost
{
public:
    virtual ~MainWindowHost() = default;
    virtual QWidget *mainWidget() = 0;
    virtual QMdiArea *mdiArea() = 0;
    virtual bool hasMenu(const QString &name) const = 0;
    virtual void setMenuEnabled(const QString &name, bool enabled) = 0;
    virtual bool isMenuEnabled(const QString &name) const = 0;
    virtual void setMenuVisible(const QString &name, bool visible) = 0;
    virtual bool isMenuVisible(const QString &name) const = 0;
    virtual void setMenuCaption(const QString &name, const QString &caption) = 0;
    virtual QString menuCaption(const QString &name) const = 0;
    virtual void setStatusText(int panel, const QString &text) = 0;
    virtual QString statusText(int panel) const = 0;
};

MainWindowHost *mainWindowHost(); // null while no main window exists
void setMainWindowHost(MainWindowHost *host);

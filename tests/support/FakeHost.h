#pragma once
#include "common/MainWindowHost.h"

#include <QHash>
#include <QStringList>
#include <memory>

class QMainWindow;

// A stand-in main window for tests: a plain recorder of menu states (enabled,
// visible, caption) and status panels, with a real client area (QMdiArea) in a
// shown, active window. It installs itself as the main window while it lives.
// Menus never touched read as enabled and visible with an empty caption.
class FakeHost : public MainWindowHost
{
public:
    FakeHost();
    ~FakeHost() override;
    FakeHost(const FakeHost &) = delete;
    FakeHost &operator=(const FakeHost &) = delete;

    QWidget *mainWidget() override;
    QMdiArea *mdiArea() override { return m_area; }
    bool hasMenu(const QString &name) const override;
    void setMenuEnabled(const QString &name, bool enabled) override;
    bool isMenuEnabled(const QString &name) const override;
    void setMenuVisible(const QString &name, bool visible) override;
    bool isMenuVisible(const QString &name) const override;
    void setMenuCaption(const QString &name, const QString &caption) override;
    QString menuCaption(const QString &name) const override;
    void setStatusText(int panel, const QString &text) override;
    QString statusText(int panel) const override;

    // Every change in order, e.g. "enabled mnuPPh 0", "visible mnuX 1", "caption mnuLogin Logout".
    QStringList log() const { return m_log; }
    void clearLog() { m_log.clear(); }
    // The locked state a working window leaves: the three top menus and mnuFile disabled.
    bool menusLocked() const;
    bool menusUnlocked() const;

    // Closes the main window as its exit does: every child window first; false
    // when one refused (the main window then stays).
    bool closeMain();

    // Shows a top-level window and waits until it is the active window.
    static void activate(QWidget *window);

private:
    std::unique_ptr<QMainWindow> m_main;
    QMdiArea *m_area = nullptr;
    QHash<QString, bool> m_enabled, m_visible;
    QHash<QString, QString> m_caption;
    QHash<int, QString> m_status;
    QStringList m_log;
    MainWindowHost *m_previous = nullptr;
};

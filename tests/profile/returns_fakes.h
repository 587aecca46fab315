/*
 * Lets SetSPT run without a real window. ReturnsFakeHost registers itself as the main window host
 * for as long as it lives and remembers menu states and status texts; FakeWizard hands out the
 * choices a test has put in its fields and records what was done to it. Menus start disabled and
 * visible.
 */
#pragma once
// Stand-ins for the main window and the Setting SPT wizard in the return
// setting tests.
#include "common/MainWindowHost.h"
#include "profile/ReturnSetting.h"

#include <QHash>
#include <QString>

class ReturnsFakeHost : public MainWindowHost
{
public:
    ReturnsFakeHost() { setMainWindowHost(this); }
    // Clears the registration instead of restoring an earlier host, so two hosts must not overlap
    // in time.
    ~ReturnsFakeHost() override { setMainWindowHost(nullptr); }
    QWidget *mainWidget() override { return nullptr; }
    QMdiArea *mdiArea() override { return nullptr; }
    bool hasMenu(const QString &) const override { return true; }
    void setMenuEnabled(const QString &name, bool enabled) override { m_enabled[name] = enabled; }
    bool isMenuEnabled(const QString &name) const override { return m_enabled.value(name, false); }
    void setMenuVisible(const QString &name, bool visible) override { m_visible[name] = visible; }
    bool isMenuVisible(const QString &name) const override { return m_visible.value(name, true); }
    void setMenuCaption(const QString &, const QString &) override {}
    QString menuCaption(const QString &) const override { return QString(); }
    void setStatusText(int panel, const QString &text) override { m_status[panel] = text; }
    QString statusText(int panel) const override { return m_status.value(panel); }

private:
    QHash<QString, bool> m_enabled, m_visible;
    QHash<int, QString> m_status;
};

class FakeWizard : public SettingWizard
{
public:
    // The defaults choose May 2007, revision 0 and Pasal 21; a test changes them before calling
    // SetSPT.
    QDate date{2007, 5, 1};
    QString revision = QStringLiteral("0");
    int pasal = 21;
    int firstTabShown = 0;
    bool closed = false;
    int waits = 0;
    bool waiting = false;

    QDate periodDate() const override { return date; }
    QString revisionText() const override { return revision; }
    int selectedPasal() const override { return pasal; }
    void showFirstTab() override { ++firstTabShown; }
    void closeWizard() override { closed = true; }
    void runWithWaitCursor(const std::function<void()> &work) override
    {
        ++waits;
        waiting = true;
        // Resets the flag in a destructor, so waiting also becomes false when work throws.
        struct Restore
        {
            bool &flag;
            ~Restore() { flag = false; }
        } restore{waiting};
        work();
    }
};

/*
 * Puts a real main window with a client area behind the host interface and answers the menu and
 * status calls from hash tables instead of real menus. Each setter stores the latest value and
 * adds a line to the log; the getters read the tables and supply defaults for names not set. Hosts
 * nest like a stack: the constructor remembers the host it replaces and the destructor puts it
 * back, so the last one built has to go first.
 */
#include "tests/support/FakeHost.h"

#include "common/ChildWindow.h"

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QTest>

FakeHost::FakeHost() : m_main(std::make_unique<QMainWindow>()), m_previous(mainWindowHost())
{
    m_main->setObjectName(QStringLiteral("frmMenu"));
    m_main->setWindowTitle(QStringLiteral("SPT Zuzo PPh"));
    // Owned by the main window as its Qt parent; m_area is only a borrowed pointer.
    m_area = new QMdiArea(m_main.get());
    m_area->setObjectName(QStringLiteral("mdiArea"));
    m_main->setCentralWidget(m_area);
    m_main->resize(1024, 768);
    // Registered before the window is shown, so code run by the activation's events already finds
    // this host.
    setMainWindowHost(this);
    activate(m_main.get());
}

FakeHost::~FakeHost()
{
    // The former host returns before the window is destroyed, so code run by the teardown does not
    // get this one.
    setMainWindowHost(m_previous);
    m_main.reset();
}

QWidget *FakeHost::mainWidget()
{
    return m_main.get();
}

bool FakeHost::hasMenu(const QString &) const
{
    return true;
}

void FakeHost::setMenuEnabled(const QString &name, bool enabled)
{
    m_enabled.insert(name, enabled);
    m_log << QStringLiteral("enabled %1 %2").arg(name).arg(int(enabled));
}

bool FakeHost::isMenuEnabled(const QString &name) const
{
    return m_enabled.value(name, true);
}

void FakeHost::setMenuVisible(const QString &name, bool visible)
{
    m_visible.insert(name, visible);
    m_log << QStringLiteral("visible %1 %2").arg(name).arg(int(visible));
}

bool FakeHost::isMenuVisible(const QString &name) const
{
    return m_visible.value(name, true);
}

void FakeHost::setMenuCaption(const QString &name, const QString &caption)
{
    m_caption.insert(name, caption);
    // Both values go in with one arg() call, so a "%1" inside a caption stays as it is.
    m_log << QStringLiteral("caption %1 %2").arg(name, caption);
}

QString FakeHost::menuCaption(const QString &name) const
{
    return m_caption.value(name);
}

void FakeHost::setStatusText(int panel, const QString &text)
{
    m_status.insert(panel, text);
    m_log << QStringLiteral("status %1 %2").arg(panel).arg(text);
}

QString FakeHost::statusText(int panel) const
{
    return m_status.value(panel);
}

// Not the opposite of menusUnlocked(): with only mnuPPh disabled both give false. A fresh host
// counts as unlocked.
bool FakeHost::menusLocked() const
{
    for (const char *m : {"mnuSetting", "mnuPPh", "mnuTools", "mnuFile"})
        if (isMenuEnabled(QString::fromLatin1(m)))
            return false;
    return true;
}

bool FakeHost::menusUnlocked() const
{
    for (const char *m : {"mnuSetting", "mnuPPh", "mnuTools", "mnuFile"})
        if (!isMenuEnabled(QString::fromLatin1(m)))
            return false;
    return true;
}

bool FakeHost::closeMain()
{
    if (!ChildWindow::closeAll(m_area))
        return false;
    // Hidden, not destroyed: mainWidget() stays valid until the host itself goes.
    m_main->hide();
    return true;
}

void FakeHost::activate(QWidget *window)
{
    window->show();
    window->activateWindow();
    QApplication::processEvents();
    if (!window->isActiveWindow())
        (void)QTest::qWaitForWindowActive(window);
}

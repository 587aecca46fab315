/*
 * Sets up a database, a recording host and one profile window for a test. The constructor installs
 * the host before open() creates the window, and the lookups then find controls inside that window
 * by object name. What reaches the host's setters stays in hashes, which a test reads back through
 * the matching getters.
 */
#pragma once
// A profile window on a fresh database, driven step by step, with a main
// window stand-in that records menus and status panels.
#include "tests/support/TestDb.h"

#include "common/MainWindowHost.h"
#include "common/MsgBox.h"
#include "profile/FrmProfile.h"

#include <QApplication>
#include <QHash>
#include <QLineEdit>
#include <QMdiArea>
#include <QPointer>
#include <QTest>
#include <memory>

class ProfileHost : public MainWindowHost
{
public:
    QWidget *mainWidget() override { return &m_main; }
    QMdiArea *mdiArea() override { return nullptr; }
    bool hasMenu(const QString &) const override { return true; }
    void setMenuEnabled(const QString &name, bool enabled) override { m_enabled[name] = enabled; }
    // A menu that was never set reads as disabled here but as visible below, so true means that
    // setMenuEnabled was called for it.
    bool isMenuEnabled(const QString &name) const override { return m_enabled.value(name, false); }
    void setMenuVisible(const QString &name, bool visible) override { m_visible[name] = visible; }
    bool isMenuVisible(const QString &name) const override { return m_visible.value(name, true); }
    void setMenuCaption(const QString &name, const QString &caption) override { m_caption[name] = caption; }
    QString menuCaption(const QString &name) const override { return m_caption.value(name); }
    void setStatusText(int panel, const QString &text) override { m_status[panel] = text; }
    QString statusText(int panel) const override { return m_status.value(panel); }
    // A panel set to an empty text counts too, since its key stays in the hash.
    bool anyStatus() const { return !m_status.isEmpty(); }

private:
    QWidget m_main;
    QHash<QString, bool> m_enabled, m_visible;
    QHash<QString, QString> m_caption;
    QHash<int, QString> m_status;
};

struct ProfileFixture
{
    TestDb db;
    ProfileHost host;
    QPointer<FrmProfile> w;

    ProfileFixture() { setMainWindowHost(&host); }
    ~ProfileFixture()
    {
        // The window goes first, while the host and the database still stand. If it was already
        // deleted, the QPointer is null and the delete does nothing.
        delete w.data();
        setMainWindowHost(nullptr);
    }

    // Loads and activates the window as showing it does, and makes it the
    // active window so that focus moves are real.
    FrmProfile *open(const QString &tag = QString())
    {
        w = new FrmProfile;
        w->setTag(tag);
        w->Form_Load();
        w->show();
        QApplication::setActiveWindow(w);
        w->Form_Activate();
        return w;
    }

    template <class T = QWidget> T *get(const QString &name) const
    {
        // A control of another type than T is missed just like an unknown name: both give null
        // after the warning.
        T *c = w->findChild<T *>(name);
        if (!c)
            qWarning("no control %s", qPrintable(name));
        return c;
    }
    QLineEdit *box(int index) const { return get<QLineEdit>(QStringLiteral("Txt_Aktivasi(%1)").arg(index)); }
    QWidget *focus() const { return QApplication::focusWidget(); }
};

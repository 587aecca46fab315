#pragma once
#include "common/MainWindowHost.h"

#include <QHash>
#include <QMdiArea>
#include <QStringList>
#include <QWidget>

// A main window reduced to its menus by name, for the rights tests. Every item
// starts enabled and visible, as the real menu tree is built; the host installs
// itself and uninstalls when it goes.
class LoginTestHost : public MainWindowHost
{
public:
    LoginTestHost() : m_previous(mainWindowHost()) { setMainWindowHost(this); }
    ~LoginTestHost() override { setMainWindowHost(m_previous); }

    QWidget *mainWidget() override { return &m_widget; }
    QMdiArea *mdiArea() override { return nullptr; }
    bool hasMenu(const QString &) const override { return true; }
    void setMenuEnabled(const QString &name, bool enabled) override { m_items[name].enabled = enabled; }
    bool isMenuEnabled(const QString &name) const override { return m_items.value(name).enabled; }
    void setMenuVisible(const QString &name, bool visible) override { m_items[name].visible = visible; }
    bool isMenuVisible(const QString &name) const override { return m_items.value(name).visible; }
    void setMenuCaption(const QString &name, const QString &caption) override { m_items[name].caption = caption; }
    QString menuCaption(const QString &name) const override { return m_items.value(name).caption; }
    void setStatusText(int panel, const QString &text) override { m_status[panel] = text; }
    QString statusText(int panel) const override { return m_status.value(panel); }

private:
    struct Item
    {
        bool enabled = true;
        bool visible = true;
        QString caption;
    };
    QHash<QString, Item> m_items;
    QHash<int, QString> m_status;
    QWidget m_widget;
    MainWindowHost *m_previous;
};

#pragma once
#include "app/frmLogo.h"
#include "common/MainWindowHost.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>

class QAction;
class QMdiArea;
class StatusPanels;

struct MenuItemDef;

// The main window: the menu bar built from the menu table, the client area
// holding the working windows with the logo behind them, and the status bar.
class frmMenu : public QMainWindow, public MainWindowHost
{
    Q_OBJECT
public:
    explicit frmMenu(QWidget *parent = nullptr);
    ~frmMenu() override;

    // The item's action (a sub-menu's menuAction()), null for an unknown name.
    QAction *menuAction(const QString &name) const;
    // What choosing the item does.
    void dispatch(const QString &itemName);
    // Centres the logo in the client area, loading it the first time.
    void placeLogo();
    frmLogo *logo() const { return m_logo; }
    StatusPanels *statusPanels() const { return m_status; }
    // Whether the item can be chosen now: it and every item above it enabled
    // and visible.
    bool isEffectivelyEnabled(const QString &name) const;

    // MainWindowHost
    QWidget *mainWidget() override { return this; }
    QMdiArea *mdiArea() override { return m_mdi; }
    bool hasMenu(const QString &name) const override;
    void setMenuEnabled(const QString &name, bool enabled) override;
    bool isMenuEnabled(const QString &name) const override;
    void setMenuVisible(const QString &name, bool visible) override;
    bool isMenuVisible(const QString &name) const override;
    void setMenuCaption(const QString &name, const QString &caption) override;
    QString menuCaption(const QString &name) const override;
    void setStatusText(int panel, const QString &text) override;
    QString statusText(int panel) const override;

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildMenus();
    void chosen(const QString &name);
    void openWindow(const MenuItemDef &item, QWidget *modalOwner);

    QMdiArea *m_mdi = nullptr;
    StatusPanels *m_status = nullptr;
    QPointer<frmLogo> m_logo;
    QHash<QString, QAction *> m_actions;
    QHash<QString, QString> m_parent; // item → the item whose menu holds it
    QHash<QString, int> m_index;      // item → its row in the menu table
};

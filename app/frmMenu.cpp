#include "app/frmMenu.h"

#include "app/StatusPanels.h"
#include "app/frmLogo.h"

#include "common/Services.h"
#include "library/core/MenuCatalog.h"

#include <QAction>
#include <QEvent>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>

namespace {
const char *const kOwnEnabled = "zzOwnEnabled";
}

frmMenu::frmMenu(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmMenu"));
    setWindowTitle(QStringLiteral("SPT Zuzo PPh"));
    m_mdi = new QMdiArea(this);
    m_mdi->setObjectName(QStringLiteral("mdiArea"));
    setCentralWidget(m_mdi);
    m_mdi->viewport()->installEventFilter(this);

    m_status = new StatusPanels(this);
    setStatusBar(m_status);

    // A menu file the catalogue refuses leaves the bar empty: the start-up
    // names the file and its line, and ends the program.
    try {
        buildMenus();
    } catch (const std::exception &) {
    }
    setMainWindowHost(this);
}

frmMenu::~frmMenu()
{
    if (mainWindowHost() == this)
        setMainWindowHost(nullptr);
}

// The tree comes from the menu table: an item belongs to the nearest item above
// it with a smaller level; an item followed by a deeper one opens a sub-menu.
void frmMenu::buildMenus()
{
    const QList<MenuItemDef> &items = MenuCatalog::items();
    QList<QMenu *> menus; // the open menu of each level
    QList<QString> names;
    for (int i = 0; i < items.size(); ++i) {
        const MenuItemDef &d = items.at(i);
        while (menus.size() > d.level) {
            menus.removeLast();
            names.removeLast();
        }
        const bool hasChildren = i + 1 < items.size() && items.at(i + 1).level > d.level;
        QAction *action = nullptr;
        QMenu *holder = menus.isEmpty() ? nullptr : menus.last();
        if (hasChildren) {
            QMenu *menu = holder ? holder->addMenu(d.caption) : menuBar()->addMenu(d.caption);
            menu->setObjectName(d.name);
            action = menu->menuAction();
            menus << menu;
            names << d.name;
        } else if (!holder) {
            action = menuBar()->addAction(d.caption);
        } else if (d.isSeparator()) {
            action = holder->addSeparator();
        } else {
            action = holder->addAction(d.caption);
        }
        action->setObjectName(d.name);
        if (!d.shortcut.isEmpty())
            action->setShortcut(QKeySequence::fromString(d.shortcut, QKeySequence::PortableText));
        if (!hasChildren && !d.isSeparator()) {
            const QString name = d.name;
            connect(action, &QAction::triggered, this, [this, name] { chosen(name); });
        }
        m_actions.insert(d.name, action);
        m_index.insert(d.name, i);
        const int parentLevel = hasChildren ? int(names.size()) - 2 : int(names.size()) - 1;
        if (parentLevel >= 0)
            m_parent.insert(d.name, names.at(parentLevel));
    }
}

// A shortcut reaches its action even while a menu above the action is
// disabled or hidden; the choice only counts when the whole way to the item
// is open.
void frmMenu::chosen(const QString &name)
{
    if (isEffectivelyEnabled(name))
        dispatch(name);
}

bool frmMenu::isEffectivelyEnabled(const QString &name) const
{
    if (!hasMenu(name))
        return false;
    for (QString n = name; !n.isEmpty(); n = m_parent.value(n))
        if (!isMenuEnabled(n) || !isMenuVisible(n))
            return false;
    return true;
}

QAction *frmMenu::menuAction(const QString &name) const
{
    return m_actions.value(name);
}

bool frmMenu::hasMenu(const QString &name) const
{
    return m_actions.contains(name);
}

// Qt reports a hidden action as disabled; the item's own enabled state is kept
// beside it so that it reads back as set while the item is hidden.
void frmMenu::setMenuEnabled(const QString &name, bool enabled)
{
    if (QAction *a = menuAction(name)) {
        a->setProperty(kOwnEnabled, enabled);
        a->setEnabled(enabled);
    }
}

bool frmMenu::isMenuEnabled(const QString &name) const
{
    const QAction *a = menuAction(name);
    if (!a)
        return false;
    if (a->isVisible())
        return a->isEnabled();
    const QVariant own = a->property(kOwnEnabled);
    return own.isValid() ? own.toBool() : true;
}

void frmMenu::setMenuVisible(const QString &name, bool visible)
{
    if (QAction *a = menuAction(name)) {
        if (!a->property(kOwnEnabled).isValid())
            a->setProperty(kOwnEnabled, a->isEnabled());
        a->setVisible(visible);
    }
}

bool frmMenu::isMenuVisible(const QString &name) const
{
    const QAction *a = menuAction(name);
    return a && a->isVisible();
}

void frmMenu::setMenuCaption(const QString &name, const QString &caption)
{
    if (QAction *a = menuAction(name))
        a->setText(caption);
}

QString frmMenu::menuCaption(const QString &name) const
{
    const QAction *a = menuAction(name);
    return a ? a->text() : QString();
}

void frmMenu::setStatusText(int panel, const QString &text)
{
    m_status->setText(panel, text);
}

QString frmMenu::statusText(int panel) const
{
    return m_status->text(panel);
}

void frmMenu::placeLogo()
{
    QWidget *client = m_mdi->viewport();
    if (!m_logo) {
        m_logo = new frmLogo(client);
        m_logo->show();
    }
    const QSize s = m_logo->size();
    m_logo->move((client->width() - s.width()) / 2, (client->height() - s.height()) / 2);
    m_logo->lower(); // the working windows stay in front
}

void frmMenu::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    placeLogo();
}

bool frmMenu::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_mdi->viewport() && event->type() == QEvent::Resize && isVisible())
        placeLogo();
    return QMainWindow::eventFilter(watched, event);
}

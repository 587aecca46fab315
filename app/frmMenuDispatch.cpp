// What the main menu's items do, and leaving the program.
#include "app/frmMenu.h"

#include "app/DispatchRights.h"
#include "app/LoginMenu.h"

#include "common/AppState.h"
#include "common/ChildWindow.h"
#include "common/HelpViewer.h"
#include "common/Services.h"
#include "common/WindowRegistry.h"
#include "library/core/MenuCatalog.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMdiArea>
#include <QPointer>

namespace {
bool is(const QString &name, const char *item)
{
    return name == QLatin1String(item);
}
} // namespace

void frmMenu::dispatch(const QString &itemName)
{
    Trap([&] {
        const int i = m_index.value(itemName, -1);
        if (i < 0)
            return;
        const MenuItemDef &item = MenuCatalog::items().at(i);
        if (item.isSeparator())
            return;
        if (is(itemName, "mnuLogin")) {
            mnuLogin_Click();
            return;
        }
        if (is(itemName, "mnuExit")) {
            close();
            return;
        }
        // The Help menu stays open under a working window: its items leave the
        // entry mode and the document in hand alone, for the window that reads
        // them when it saves.
        if (is(itemName, "mnuHelpAbout")) {
            openWindow(item, this);
            return;
        }
        if (is(itemName, "mnuHelpContents")) {
            HelpViewer::showContents();
            return;
        }
        if (is(itemName, "mnuHelpSearchForHelpOn")) {
            HelpViewer::showSearch();
            return;
        }

        ResetModeInput();
        App().strNoBukti = QStringLiteral("-");
        if (!item.code.isEmpty())
            App().strKdForm = item.code;
        if (item.subKindVar == QLatin1String("intJenisBukti"))
            App().intJenisBukti = qint16(item.subKindValue);
        else if (item.subKindVar == QLatin1String("intJenisBukti2"))
            App().intJenisBukti2 = qint16(item.subKindValue);
        else if (!item.subKindVar.isEmpty())
            throw LibraryError(QStringLiteral("Jenis bukti %1 tidak dikenal").arg(item.subKindVar));
        // The profile dialog stands on its own, without an owner.
        openWindow(item, nullptr);
    });
}

void frmMenu::openWindow(const MenuItemDef &item, QWidget *modalOwner)
{
    if (item.opens.isEmpty() || !dispatchAllowed(item.name))
        return;
    ChildWindow *w = WindowRegistry::create(item.opens);
    if (!item.modal) {
        w->showChild(); // the client area owns it from here
        return;
    }
    // A modal window stays with whoever showed it; it is done with once closed.
    QPointer<ChildWindow> modal(w);
    struct Drop
    {
        QPointer<ChildWindow> &w;
        ~Drop() { delete w.data(); }
    } drop{modal};
    w->showModal(modalOwner);
}

void frmMenu::closeEvent(QCloseEvent *event)
{
    bool closed = false;
    // Every working window first, through its own closing steps, the front
    // one first; the first that refuses keeps the program open.
    Trap([&] { closed = ChildWindow::closeAll(m_mdi); });
    if (!closed) {
        event->ignore();
        return;
    }
    event->accept();
    // The program ends with its main window, even while a window of its own
    // (the help window) is still open on its own.
    QCoreApplication::quit();
}

// What every child window does alike for the keyboard: the focus it opens
// with, and the button that Escape presses.
#include "common/ChildWindow.h"

#include <QAbstractButton>
#include <QApplication>

namespace {
// Of this window itself, not of a window inside it.
bool ownControl(const QWidget *window, const QWidget *w)
{
    for (const QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (qobject_cast<const ChildWindow *>(p) || p->isWindow())
            return false;
    return true;
}

bool takesTab(const QWidget *w)
{
    return (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && w->isEnabled() && w->isVisible();
}

// The button that closes the window ("Tutup", "Keluar"), else the one that
// cancels it ("Cancel", "Batal"), as the window shows it now.
QAbstractButton *closing(const QWidget *window)
{
    const QList<QAbstractButton *> buttons = window->findChildren<QAbstractButton *>();
    for (const char *caption : {"Tutup", "Keluar", "Cancel", "Batal"})
        for (QAbstractButton *b : buttons)
            if (b->text().remove(QLatin1Char('&')).trimmed().compare(QLatin1String(caption), Qt::CaseInsensitive) ==
                    0 &&
                b->isVisible() && b->isEnabled() && ownControl(window, b))
                return b;
    return nullptr;
}
} // namespace

void ChildWindow::focusFirstControl()
{
    if (m_closing || m_closed || !isVisible())
        return;
    const QWidget *focus = QApplication::focusWidget();
    // A window not active yet keeps the control its steps chose as its own
    // focus child; the application's focus is still elsewhere.
    if (!focus || !isAncestorOf(focus))
        focus = focusWidget();
    if (focus && focus != this && isAncestorOf(focus) && focus->isEnabled())
        return;
    for (QWidget *w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain())
        if (isAncestorOf(w) && ownControl(this, w) && takesTab(w)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
}

bool ChildWindow::pressClosing()
{
    QAbstractButton *b = closing(this);
    if (b)
        b->click();
    return b != nullptr;
}

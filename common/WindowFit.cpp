#include "common/WindowFit.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QBoxLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>

namespace {
const char *const CellsName = "zzCells";
constexpr int TitleBar = 40; // what a window manager's frame takes at most

// A row of buttons: buttons (option buttons too), labels and stretches only,
// with one button at least; a group box of option buttons counts as well.
bool buttonsOnly(QWidget *w, bool &sawButton)
{
    if (qobject_cast<QAbstractButton *>(w)) {
        sawButton = true;
        return true;
    }
    if (qobject_cast<QLabel *>(w))
        return true;
    if (qobject_cast<QGroupBox *>(w) || w->metaObject() == &QWidget::staticMetaObject) {
        for (QWidget *child : w->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (!buttonsOnly(child, sawButton))
                return false;
        return true;
    }
    return false;
}

bool buttonsOnly(QLayoutItem *item, bool &sawButton)
{
    if (QWidget *w = item->widget())
        return buttonsOnly(w, sawButton);
    if (QLayout *l = item->layout()) {
        for (int i = 0; i < l->count(); ++i)
            if (!buttonsOnly(l->itemAt(i), sawButton))
                return false;
        return true;
    }
    return true; // a stretch or a spacing
}

bool isButtonRow(QLayoutItem *item)
{
    bool sawButton = false;
    return buttonsOnly(item, sawButton) && sawButton;
}
} // namespace

QWidget *WindowFit::cellsArea(QWidget *window)
{
    return window->findChild<QScrollArea *>(QString::fromLatin1(CellsName), Qt::FindDirectChildrenOnly);
}

void WindowFit::narrowLists(QWidget *window, int excess)
{
    // Each list gives the whole excess: lists stand one above the other or on
    // tabs of their own more often than side by side.
    for (QAbstractScrollArea *list : window->findChildren<QAbstractScrollArea *>())
        if (excess > 0 && list->property(ListWidth).isValid())
            list->setMinimumWidth(qMax(list->minimumSizeHint().width(), list->minimumWidth() - excess));
}

void WindowFit::followFocus(QScrollArea *scroll)
{
    QObject::connect(qApp, &QApplication::focusChanged, scroll, [scroll](QWidget *, QWidget *now) {
        if (now && scroll->widget() && scroll->widget()->isAncestorOf(now))
            scroll->ensureWidgetVisible(now);
    });
}

QSize WindowFit::screenRoom(const QWidget *window)
{
    QScreen *screen = window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    const QSize area = screen->availableGeometry().size();
    return QSize(area.width(), area.height() - TitleBar);
}

bool WindowFit::scrollCells(QWidget *window, const QSize &room)
{
    if (cellsArea(window))
        return true;
    if (window->findChild<QScrollArea *>())
        return true; // the window scrolls its fields itself
    auto *top = qobject_cast<QBoxLayout *>(window->layout());
    if (!top || (top->direction() != QBoxLayout::TopToBottom))
        return false;
    top->activate();
    const QSize want = window->sizeHint().expandedTo(window->minimumSizeHint());
    if (want.height() <= room.height() && want.width() <= room.width())
        return false;
    int keep = top->count(); // the items from `keep` on are the bottom rows of buttons
    while (keep > 0 && isButtonRow(top->itemAt(keep - 1)))
        --keep;
    if (keep == 0)
        return false;

    auto *cells = new QWidget;
    auto *inner = new QVBoxLayout(cells);
    inner->setContentsMargins(0, 0, 0, 0);
    inner->setSpacing(top->spacing());
    for (int i = 0; i < keep; ++i) {
        const int stretch = top->stretch(0);
        QLayoutItem *item = top->takeAt(0);
        if (QWidget *w = item->widget()) {
            // The old item goes first: only then is the new one the item the
            // widget tells of its changes (a caption that needs another line).
            const Qt::Alignment alignment = item->alignment();
            delete item;
            inner->addWidget(w, stretch, alignment);
        } else if (QLayout *l = item->layout()) {
            inner->addLayout(l, stretch);
        } else {
            inner->addItem(item);
        }
    }
    auto *scroll = new QScrollArea(window);
    scroll->setObjectName(QString::fromLatin1(CellsName));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(cells);
    followFocus(scroll);
    top->insertWidget(0, scroll, 1);

    // The window as large as the room allows; the cells scroll inside it.
    const QSize cellsWant = cells->sizeHint();
    const int bar = scroll->verticalScrollBar()->sizeHint().width();
    int rest = 0; // the buttons, the margins and the spacing around the cells
    for (int i = 1; i < top->count(); ++i)
        rest += top->itemAt(i)->sizeHint().height() + top->spacing();
    const QMargins m = top->contentsMargins();
    rest += m.top() + m.bottom();
    const int width = qMin(room.width(), qMax(want.width(), cellsWant.width() + bar + m.left() + m.right()));
    const int height = qMin(room.height(), cellsWant.height() + rest);
    scroll->setMinimumHeight(qMin(cellsWant.height(), qMax(120, room.height() / 3)));
    window->setMinimumSize(0, 0);
    window->resize(width, height);
    return true;
}

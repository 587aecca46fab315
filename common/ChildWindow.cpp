#include "common/ChildWindow.h"

#include "common/AppState.h"
#include "common/DateBoxes.h"
#include "common/HelpKeys.h"
#include "common/KeyRules.h"
#include "common/MainWindowHost.h"
#include "common/NumberLength.h"
#include "common/ReadOnlyBoxes.h"
#include "common/ScreenFrames.h"
#include "common/Services.h"
#include "common/StandardTexts.h"
#include "common/TypedChanges.h"
#include "common/Validation.h"
#include "common/WindowFit.h"
#include "common/WindowKeys.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QWindow>

#include <utility>

// Watches one client area: decides when a child window really becomes the
// active one, and tells a child window when its frame is the one closing it.
class ChildWindowActivation : public QObject
{
public:
    explicit ChildWindowActivation(QMdiArea *area) : QObject(area)
    {
        setObjectName(QStringLiteral("zzChildWindowActivation"));
        connect(area, &QMdiArea::subWindowActivated, this, &ChildWindowActivation::activated);
    }

    static ChildWindowActivation *of(QMdiArea *area)
    {
        auto *t = area->findChild<ChildWindowActivation *>(QStringLiteral("zzChildWindowActivation"),
                                                           Qt::FindDirectChildrenOnly);
        return t ? t : new ChildWindowActivation(area);
    }

    void watch(QMdiSubWindow *sub) { sub->installEventFilter(this); }

    // The client area reports the active child again when the main window gets
    // the focus back from a message box or a modal dialog, and reports none
    // while it has lost it: only a change to another child is an activation.
    void activated(QMdiSubWindow *sub)
    {
        if (!sub || sub == m_last)
            return;
        auto *w = qobject_cast<ChildWindow *>(sub->widget());
        if (w && (!w->m_loaded || w->m_closing || w->m_closed))
            return; // not shown yet, or on its way out
        m_last = sub;
        if (w)
            w->runActivate();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Close) {
            if (auto *sub = qobject_cast<QMdiSubWindow *>(watched))
                if (auto *w = qobject_cast<ChildWindow *>(sub->widget()))
                    w->m_subClosing = true;
        }
        return false;
    }

private:
    QPointer<QMdiSubWindow> m_last;
};

namespace {
constexpr double TwipsPerPixel = 15.0;
constexpr double LiftTwips = 600.0;

// left = (outer width of the main window − own width) / 2, top likewise less
// 600 twips, worked in twips as single-precision numbers.
QPoint centred(const QSize &main, const QSize &own)
{
    const float left = (float(main.width() * TwipsPerPixel) - float(own.width() * TwipsPerPixel)) / 2.0f;
    const float top =
        (float(main.height() * TwipsPerPixel) - float(own.height() * TwipsPerPixel)) / 2.0f - float(LiftTwips);
    return {qRound(left / TwipsPerPixel), qRound(top / TwipsPerPixel)};
}

// With the frame a window manager put around it: the frame as the window
// system tells it now (the widget's own note of it can lag behind).
QSize outerSize(const QWidget *w)
{
    if (!w->isVisible())
        return w->size();
    if (w->isWindow() && w->windowHandle())
        return w->windowHandle()->frameGeometry().size();
    return w->frameGeometry().size();
}

QPoint framePosition(const QWidget *w)
{
    return w->windowHandle() && w->isVisible() ? w->windowHandle()->framePosition() : w->pos();
}

// A window never starts with its title bar out of reach.
QPoint keptInside(QPoint p, const QRect &area, const QSize &own)
{
    p.setX(qMax(area.left(), qMin(p.x(), area.right() + 1 - own.width())));
    p.setY(qMax(area.top(), qMin(p.y(), area.bottom() + 1 - own.height())));
    return p;
}
} // namespace

ChildWindow::ChildWindow(const QString &name, const QString &caption, qint32 helpContext, QWidget *parent)
    : QWidget(parent), m_helpContext(helpContext), m_typed(new TypedChanges(this))
{
    setObjectName(name);
    setWindowTitle(caption);
    // Month and day names in the window's date pickers and their calendars are
    // Indonesian, whatever the machine's language; the boxes below inherit it.
    setLocale(QLocale(QLocale::Indonesian, QLocale::Indonesia));
    WindowKeys::install();
    StandardTexts::install();
    DateBoxes::install();
    KeyRules::install();
    NumberLength::install();
    HelpKeys::install();
    ReadOnlyBoxes::install();
    ScreenFrames::install();
}

ChildWindow::~ChildWindow()
{
    if (m_loop)
        m_loop->quit();
}

namespace {
// The working windows open now that keep the menus locked.
QList<QPointer<ChildWindow>> &lockingWindows()
{
    static QList<QPointer<ChildWindow>> list;
    return list;
}
} // namespace

void ChildWindow::lockMenus()
{
    if (!m_locksMenus)
        return;
    if (!lockingWindows().contains(this))
        lockingWindows().append(this);
    EnableMainMenu(false);
    if (MainWindowHost *h = mainWindowHost())
        h->setMenuEnabled(QStringLiteral("mnuFile"), false);
}

void ChildWindow::unlockMenus()
{
    if (!m_locksMenus)
        return;
    // A dialog closing over a window that is still open (a certificate's PTKP
    // dialog, a picker) leaves the menus locked for that window.
    QList<QPointer<ChildWindow>> &open = lockingWindows();
    open.removeAll(this);
    open.removeAll(nullptr);
    for (const QPointer<ChildWindow> &w : open)
        if (w && !w->m_closed && !w->m_closing && w != this)
            return;
    EnableMainMenu(true);
    if (MainWindowHost *h = mainWindowHost())
        h->setMenuEnabled(QStringLiteral("mnuFile"), true);
}

void ChildWindow::centre()
{
    MainWindowHost *h = mainWindowHost();
    QWidget *main = h ? h->mainWidget() : nullptr;
    if (m_sub) {
        QMdiArea *area = m_sub->mdiArea();
        const QSize own = m_sub->size();
        const QPoint p = centred(main ? outerSize(main) : area->viewport()->size(), own);
        m_sub->move(keptInside(p, QRect(QPoint(0, 0), area->viewport()->size()), own));
        return;
    }
    QScreen *screen = main ? main->screen() : this->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QSize own = outerSize(this);
    const QSize reference = main ? outerSize(main) : screen->geometry().size();
    const QPoint p = screen->geometry().topLeft() + centred(reference, own);
    m_placedAt = keptInside(p, screen->availableGeometry(), own);
    // Shown, the frame is placed where it is asked to stand (before, the
    // position asked for is the frame's anyway).
    if (isVisible() && windowHandle())
        windowHandle()->setFramePosition(m_placedAt);
    else
        move(m_placedAt);
}

void ChildWindow::showPlaced()
{
    // Larger than the screen: the cells scroll, the buttons stay in sight.
    const QSize room = WindowFit::screenRoom(this);
    const QSize want = testAttribute(Qt::WA_Resized) ? size() : sizeHint().expandedTo(minimumSizeHint());
    if (want.height() > room.height() || want.width() > room.width()) {
        const QSize fitted = WindowFit::scrollCells(this, room) ? size() : want;
        resize(fitted.boundedTo(room));
    }
    show();
    // Only once the frame is on the screen is the outer size (with a window
    // manager's title bar) known: place it again then, unless onLoad put it
    // somewhere of its own. Moved earlier, before the window manager framed
    // it, the window itself would stand there and its title bar above.
    ScreenFrames::whenFramed(this, [this] {
        if (framePosition(this) == m_placedAt)
            centre();
    });
    activateWindow();
}

void ChildWindow::fitFrame(const QSize &own)
{
    m_sub->resize(own + frameAround());
}

QSize ChildWindow::frameAround()
{
    // Read once, while the frame and the window inside it agree: after a
    // resize of the hidden frame the window keeps its old size until shown.
    if (!m_frame.isValid()) {
        if (QLayout *l = m_sub->layout())
            l->activate();
        m_frame = (m_sub->size() - size()).expandedTo(QSize(0, 0));
    }
    return m_frame;
}

int ChildWindow::titleWidth() const
{
    // The frame's title bar less its label, and the title in the frame's font
    // with the room the style leaves beside it.
    constexpr int StyleRoom = 16;
    QStyleOptionTitleBar o;
    o.initFrom(m_sub);
    o.subControls = QStyle::SC_All;
    o.titleBarFlags = m_sub->windowFlags();
    o.titleBarState = m_sub->windowState() | Qt::WindowActive;
    o.state |= QStyle::State_Active;
    o.text = windowTitle();
    o.rect = QRect(0, 0, m_sub->width(), m_sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, &o, m_sub));
    const QRect label = m_sub->style()->subControlRect(QStyle::CC_TitleBar, &o, QStyle::SC_TitleBarLabel, m_sub);
    const QFontMetrics font(QApplication::font("QMdiSubWindowTitleBar"));
    return m_sub->width() - label.width() + font.horizontalAdvance(windowTitle()) + StyleRoom;
}

void ChildWindow::runLoad()
{
    m_loaded = true;
    lockMenus();
    centre();
    Trap([this] { onLoad(); });
}

void ChildWindow::runActivate()
{
    if (m_closing || m_closed)
        return;
    lockMenus();
    if (Trap([this] { onActivate(); }) && !std::exchange(m_started, true))
        Trap([this] { onFirstActivate(); });
    if (!std::exchange(m_activated, true))
        focusFirstControl();
}

void ChildWindow::showChild()
{
    if (m_closed)
        return;
    if (m_loaded && !m_modal) { // already shown: bring it forward
        if (m_sub) {
            m_sub->show();
            m_sub->mdiArea()->setActiveSubWindow(m_sub);
        } else {
            show();
            raise();
            activateWindow();
        }
        return;
    }
    MainWindowHost *h = mainWindowHost();
    QMdiArea *area = h ? h->mdiArea() : nullptr;
    ChildWindowActivation *tracker = nullptr;
    if (area) {
        // The window's own size (set by the window, or what its layout asks
        // for) is what the frame wraps.
        const bool ownSize = testAttribute(Qt::WA_Resized);
        QSize want = ownSize ? size() : sizeHint().expandedTo(minimumSizeHint()).expandedTo(QSize(1, 1));
        m_sub = area->addSubWindow(this); // the frame deletes itself, and us, once closed
        tracker = ChildWindowActivation::of(area);
        tracker->watch(m_sub);
        fitFrame(want);
        // Wider than the client area: its lists scroll their columns first.
        const QSize room = area->viewport()->size() - frameAround();
        if (area->isVisible() && !ownSize) {
            // (with the scroll bar of its cells when it is taller than the room)
            const int bar = want.height() > room.height() ? style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0;
            const int wide = qMax(want.width(), minimumSizeHint().width()) + bar;
            if (wide > room.width()) {
                WindowFit::narrowLists(this, wide - room.width());
                want.setWidth(sizeHint().expandedTo(minimumSizeHint()).width());
            }
        }
        // As wide as its title, where the client area has the room.
        want.setWidth(qMax(want.width(), titleWidth() - frameAround().width()));
        // Larger than the client area: the cells scroll, the buttons stay in sight.
        if (area->isVisible() && (want.height() > room.height() || want.width() > room.width())) {
            const QSize fitted = WindowFit::scrollCells(this, room) ? size().expandedTo(QSize(want.width(), 0)) : want;
            fitFrame(fitted.boundedTo(room));
        } else {
            fitFrame(want);
        }
    } else {
        setWindowFlag(Qt::Window, true);
        setAttribute(Qt::WA_DeleteOnClose);
    }
    runLoad();
    if (m_closed) // onLoad decided not to show it
        return;
    if (m_sub) {
        m_sub->show();
        area->setActiveSubWindow(m_sub);
        tracker->activated(m_sub); // when the area did not report it (main window inactive)
    } else {
        showPlaced();
        runActivate();
    }
}

void ChildWindow::showModal(QWidget *owner)
{
    if (m_closed || m_loop)
        return;
    m_modal = true;
    setParent(owner, Qt::Dialog);
    setWindowModality(Qt::ApplicationModal);
    if (!m_loaded)
        runLoad();
    if (m_closed)
        return;
    showPlaced();
    QPointer<ChildWindow> self(this);
    runActivate();
    if (!self || m_closed || !isVisible())
        return;
    QEventLoop loop;
    m_loop = &loop;
    loop.exec(QEventLoop::DialogExec);
    if (self)
        m_loop = nullptr;
}

bool ChildWindow::closeWindow()
{
    if (m_closed)
        return true;
    if (m_sub && !m_subClosing)
        return m_sub->close();
    close();
    return m_closed;
}

void ChildWindow::showHelp()
{
    ShowHelpContext(1, m_helpContext);
}

void ChildWindow::setHelpContext(QWidget *control, qint32 context)
{
    HelpKeys::setContext(control, context);
}

void ChildWindow::closeEvent(QCloseEvent *event)
{
    if (m_closed || m_closing) {
        event->accept();
        return;
    }
    m_closing = true;
    bool mayClose = false;
    // A failure while asking keeps the window (and what it holds) open.
    Trap([&] {
        const TypedWork typed = askToSaveTypedWork();
        if (typed == TypedWork::Kept)
            return;
        m_withoutSaving = typed == TypedWork::Dropped;
        mayClose = onQueryUnload();
    });
    if (!mayClose) {
        m_closing = false;
        m_subClosing = false;
        m_withoutSaving = false;
        event->ignore();
        return;
    }
    unlockMenus();
    Trap([this] { onUnload(); });
    m_closed = true;
    m_closing = false;
    event->accept();
    if (m_loop)
        m_loop->quit();
    // Closed from inside (a Close button calling close()): the frame goes too.
    if (m_sub && !m_subClosing)
        m_sub->close();
}

void ChildWindow::keyPressEvent(QKeyEvent *event)
{
    // Escape that no control of the window took is its Tutup (or its cancel),
    // where it has one, so that it closes the way the button does; a window
    // that closes on Escape without such a button closes directly.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        if (pressClosing()) {
            event->accept();
            return;
        }
        if (m_escapeCloses) {
            event->accept();
            closeWindow();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

bool ChildWindow::hasTypedChanges() const
{
    return m_typed->any();
}

void ChildWindow::clearTypedChanges()
{
    m_typed->clear();
}

void ChildWindow::handTypedWorkToOwner()
{
    if (!hasTypedChanges())
        return;
    for (QWidget *p = parentWidget(); p; p = p->parentWidget())
        if (auto *owner = qobject_cast<ChildWindow *>(p)) {
            owner->m_typed->note();
            return;
        }
}

namespace {
// The focus back where the person was working (a message box took it, or a
// click on Tutup): as when the window gets it back, not as a new entry.
void focusBack(const QPointer<QWidget> &where)
{
    if (where && where->isVisible() && where->isEnabled())
        where->setFocus(Qt::ActiveWindowFocusReason);
}
} // namespace

ChildWindow::TypedWork ChildWindow::askToSaveTypedWork()
{
    if (!canSaveTypedWork() || !hasTypedChanges())
        return TypedWork::None;
    const QPointer<QWidget> where = m_typed->workingFocus();
    const MsgResult answer = MsgBox(QStringLiteral("Data Telah Diubah. Simpan Perubahan?"), MsgButtons::YesNoCancel,
                                    MsgIcon::Question, QStringLiteral("KONFIRMASI"));
    if (answer == MsgResult::No)
        return TypedWork::Dropped;
    focusBack(where);
    if (answer != MsgResult::Yes)
        return TypedWork::Kept;
    // The box being left is checked first, as for Simpan.
    bool saved = false;
    Trap([&] { saved = Validation::validateField(where) && saveTypedWork(); });
    if (!saved)
        return TypedWork::Kept;
    clearTypedChanges();
    return TypedWork::Saved;
}

bool ChildWindow::closeWithoutSaving(const QString &problem, QWidget *focus)
{
    const QString text = problem + QStringLiteral(". Tutup Tanpa Menyimpan?");
    if (MsgBox(text, MsgButtons::YesNo, MsgIcon::Question, QStringLiteral("KONFIRMASI")) == MsgResult::Yes)
        return true;
    if (focus)
        focus->setFocus();
    return false;
}

void ChildWindow::setFocusSteps(QWidget *control, std::function<void(Qt::FocusReason)> entered,
                                std::function<void()> left)
{
    m_focusSteps.insert(control, {control, std::move(entered), std::move(left)});
    control->installEventFilter(this);
}

bool ChildWindow::eventFilter(QObject *watched, QEvent *event)
{
    const bool in = event->type() == QEvent::FocusIn;
    if (in || event->type() == QEvent::FocusOut) {
        // A copy: a step may change the window's controls.
        const FocusSteps steps = m_focusSteps.value(watched);
        if (steps.control == watched) {
            if (in && steps.entered)
                steps.entered(static_cast<QFocusEvent *>(event)->reason());
            else if (!in && steps.left)
                steps.left();
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool ChildWindow::closeAll(QMdiArea *area)
{
    if (!area) {
        MainWindowHost *h = mainWindowHost();
        area = h ? h->mdiArea() : nullptr;
    }
    if (!area)
        return true;
    // A window may open another as it closes (a list window gives the tariff
    // window back): the pass repeats until none is left, a few times at most.
    for (int pass = 0; pass < 4; ++pass) {
        const QList<QMdiSubWindow *> stack = area->subWindowList(QMdiArea::StackingOrder);
        QList<QPointer<QMdiSubWindow>> subs;
        for (auto it = stack.crbegin(); it != stack.crend(); ++it)
            subs << *it;
        bool closedOne = false;
        for (const QPointer<QMdiSubWindow> &sub : subs) {
            if (!sub || !sub->isVisible())
                continue;
            if (auto *w = qobject_cast<ChildWindow *>(sub->widget()); w && w->m_closed)
                continue;
            if (!sub->close())
                return false;
            closedOne = true;
        }
        if (!closedOne)
            break;
    }
    return true;
}

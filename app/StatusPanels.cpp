/*
 * Builds the status bar's labels, keeps the clock running and works out the lock states from key
 * events seen across the application. Written texts are kept apart from what the labels show:
 * setText stores the text of every valid panel but draws only the first four, while updateClock
 * and setKeyState write to the other labels directly. Key events flow from the application-wide
 * filter into setKeyState, which changes a state and its label together.
 */
#include "app/StatusPanels.h"

#include "common/Formats.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTime>
#include <QTimer>
#include <QWindow>

namespace {
constexpr int kPanels = 9;
constexpr int kTwipsPerPixel = 15;
const char *const kKeyTexts[4] = {"CAPS", "NUM", "INS", "SCRL"};

// The codes the number pad sends while Num Lock is off; Key_Clear is its middle key.
bool isPadMovementKey(int key)
{
    switch (key) {
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Insert:
    case Qt::Key_Delete:
    case Qt::Key_Clear:
        return true;
    default:
        return false;
    }
}
} // namespace

StatusPanels::StatusPanels(QWidget *parent) : QStatusBar(parent), m_texts(kPanels)
{
    setObjectName(QStringLiteral("sbStatusProses"));
    setSizeGripEnabled(false);
    for (int n = 1; n <= kPanels; ++n) {
        auto *l = new QLabel(this);
        l->setObjectName(QStringLiteral("sbStatusProses(%1)").arg(n));
        l->setFrameShape(QFrame::StyledPanel);
        l->setFrameShadow(QFrame::Sunken);
        l->setMinimumWidth(designWidthTwips(n) / kTwipsPerPixel);
        if (n >= Caps)
            l->setAlignment(Qt::AlignCenter);
        addWidget(l, n == 2 ? 1 : 0);
        m_panels << l;
    }
    setText(1, QStringLiteral("Update 240107"));

    m_clock = new QTimer(this);
    m_clock->setInterval(1000);
    connect(m_clock, &QTimer::timeout, this, &StatusPanels::updateClock);
    m_clock->start();
    updateClock();

    // Filtering on the application rather than on the bar makes keys typed in its other windows
    // count too.
    qApp->installEventFilter(this);
}

StatusPanels::~StatusPanels()
{
    qApp->removeEventFilter(this);
}

int StatusPanels::designWidthTwips(int panel)
{
    static const int widths[kPanels] = {1800, 5000, 2000, 1440, 1440, 1000, 1000, 1000, 1000};
    return panel >= 1 && panel <= kPanels ? widths[panel - 1] : 0;
}

QLabel *StatusPanels::panel(int n) const
{
    return n >= 1 && n <= kPanels ? m_panels.at(n - 1) : nullptr;
}

void StatusPanels::setText(int n, const QString &text)
{
    if (n < 1 || n > kPanels)
        return;
    m_texts[n - 1] = text;
    if (n < 5) {
        QLabel *l = panel(n);
        l->setText(text);
        // The design width is the least: a full NPWP or name is never cut off.
        const int needed = l->fontMetrics().horizontalAdvance(text) + 2 * l->frameWidth() + 8;
        // Worked out anew on each write, so a short text lets the panel fall back to its design
        // width: panel 3 starts from 2000 / 15 = 133 pixels and is wider only while its text needs
        // more.
        l->setMinimumWidth(qMax(designWidthTwips(n) / kTwipsPerPixel, needed));
    }
}

QString StatusPanels::text(int n) const
{
    return n >= 1 && n <= kPanels ? m_texts.at(n - 1) : QString();
}

QString StatusPanels::shownText(int n) const
{
    const QLabel *l = panel(n);
    return l ? l->text() : QString();
}

bool StatusPanels::keyState(KeyState k) const
{
    // Panel numbers 6 to 9 map to slots 0 to 3, so k has to be one of the enum's values.
    return m_keys[k - Caps];
}

void StatusPanels::setKeyState(KeyState k, bool on)
{
    m_keys[k - Caps] = on;
    panel(k)->setText(on ? QString::fromLatin1(kKeyTexts[k - Caps]) : QString());
}

void StatusPanels::updateClock()
{
    panel(5)->setText(Fmt::time(QTime::currentTime()));
}

bool StatusPanels::eventFilter(QObject *watched, QEvent *event)
{
    // Key presses reach the top-level window first and are then handed on to
    // the widgets: looking at the window's copy sees each key once.
    if (event->type() != QEvent::KeyPress || !watched->isWindowType())
        return false;
    const auto *k = static_cast<QKeyEvent *>(event);
    const int key = k->key();
    if (!k->isAutoRepeat()) {
        if (key == Qt::Key_CapsLock)
            setKeyState(Caps, !keyState(Caps));
        else if (key == Qt::Key_NumLock)
            setKeyState(Num, !keyState(Num));
        else if (key == Qt::Key_ScrollLock)
            setKeyState(Scroll, !keyState(Scroll));
        else if (key == Qt::Key_Insert && !(k->modifiers() & Qt::KeypadModifier))
            setKeyState(Ins, !keyState(Ins));
    }
    if (key >= Qt::Key_A && key <= Qt::Key_Z && k->text().size() == 1 && k->text().at(0).isLetter() &&
        !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        // Shift inverts what Caps Lock does to a letter, so the lock is on exactly when case and
        // Shift disagree: "A" without Shift and "a" with Shift both give true, "A" with Shift
        // gives false.
        const bool upper = k->text().at(0).isUpper();
        const bool shift = k->modifiers().testFlag(Qt::ShiftModifier);
        if (keyState(Caps) != (upper != shift))
            setKeyState(Caps, upper != shift);
    } else if (k->modifiers() & Qt::KeypadModifier) {
        if (key >= Qt::Key_0 && key <= Qt::Key_9)
            setKeyState(Num, true);
        else if (isPadMovementKey(key)) {
            setKeyState(Num, false);
            // The toggle further up leaves out keys with the keypad modifier; otherwise one press
            // of the pad's Insert would flip the mode twice.
            if (key == Qt::Key_Insert && !k->isAutoRepeat())
                setKeyState(Ins, !keyState(Ins));
        }
    }
    // The key is only watched, not consumed, so the widgets still get it.
    return false;
}

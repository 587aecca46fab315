#include "common/ReadOnlyBoxes.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>

namespace {
const char *const WatchedProperty = "zzFromStart";

// The editor inside a date, number or combo box is its box's own.
bool ownEditor(const QLineEdit *box)
{
    return qobject_cast<QAbstractSpinBox *>(box->parentWidget()) || qobject_cast<QComboBox *>(box->parentWidget());
}

void toStart(QLineEdit *box)
{
    if ((box->isReadOnly() || !box->isEnabled()) && !box->hasFocus() && box->cursorPosition() != 0)
        box->setCursorPosition(0);
}

// Setting a text puts the cursor at its end, and the box shows the part
// around its cursor; the same text set again moves the cursor there without
// a change of the text, so the cursor's moves are watched too.
void watch(QLineEdit *box)
{
    if (box->property(WatchedProperty).toBool() || ownEditor(box))
        return;
    box->setProperty(WatchedProperty, true);
    QObject::connect(box, &QLineEdit::textChanged, box, [box] { toStart(box); });
    QObject::connect(box, &QLineEdit::cursorPositionChanged, box, [box] { toStart(box); });
    toStart(box);
}

// Every box is taken in when it is first polished, before it is first shown;
// a box that is locked or disabled goes back to its start then.
class Watch : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type t = event->type();
        if (t != QEvent::Polish && t != QEvent::ReadOnlyChange && t != QEvent::EnabledChange)
            return false;
        auto *box = qobject_cast<QLineEdit *>(watched);
        if (!box)
            return false;
        if (t == QEvent::Polish)
            watch(box);
        else if (box->property(WatchedProperty).toBool())
            toStart(box);
        return false;
    }
};
} // namespace

void ReadOnlyBoxes::install()
{
    static Watch *filter = nullptr;
    if (filter || !qApp)
        return;
    filter = new Watch(qApp);
    qApp->installEventFilter(filter);
}

#include "common/DateBoxes.h"

#include <QApplication>
#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

namespace {
// The date box a widget is, or whose editor it is.
QDateTimeEdit *dateBoxOf(QObject *o)
{
    if (auto *d = qobject_cast<QDateTimeEdit *>(o))
        return d;
    if (qobject_cast<QLineEdit *>(o))
        return qobject_cast<QDateTimeEdit *>(o->parent());
    return nullptr;
}

bool isDigit(const QKeyEvent *e)
{
    const QString t = e->text();
    return t.size() == 1 && t.at(0).isDigit() && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

class Watch : public QObject
{
public:
    explicit Watch(QObject *parent) : QObject(parent) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonRelease) {
            if (qobject_cast<QLineEdit *>(watched))
                if (QDateTimeEdit *box = dateBoxOf(watched); box && box->isEnabled() && !box->isReadOnly())
                    selectClickedPart(box);
        } else if (event->type() == QEvent::KeyPress) {
            if (QDateTimeEdit *box = dateBoxOf(watched); box && isDigit(static_cast<QKeyEvent *>(event)))
                startInFirstPart(box);
        }
        return false;
    }

private:
    // After the click has put the cursor in a part (a drag that selected text
    // keeps its selection).
    static void selectClickedPart(QDateTimeEdit *box)
    {
        QPointer<QDateTimeEdit> b = box;
        QMetaObject::invokeMethod(
            box,
            [b] {
                QLineEdit *line = b ? b->findChild<QLineEdit *>() : nullptr;
                if (line && line->hasFocus() && !line->hasSelectedText() &&
                    b->currentSection() != QDateTimeEdit::NoSection)
                    b->setSelectedSection(b->currentSection());
            },
            Qt::QueuedConnection);
    }

    static void startInFirstPart(QDateTimeEdit *box)
    {
        QLineEdit *line = box->findChild<QLineEdit *>();
        if (!line || box->sectionCount() < 2 || line->selectedText() != line->text() || line->text().isEmpty())
            return;
        box->setCurrentSectionIndex(0);
        box->setSelectedSection(box->sectionAt(0));
    }
};
} // namespace

void DateBoxes::install()
{
    static Watch *watch = new Watch(qApp);
    Q_UNUSED(watch);
}

#include "common/NumberLength.h"

#include "common/KeyRules.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QValidator>

// How it works: a digit typed into a full number box is stopped before the
// box sees it. A paste, wherever it comes from, is let through with the box's
// length lifted, so that the box's own key rules take what they keep of the
// whole figure; the box's length comes back as soon as the box has taken it
// (or the paste took nothing), and a text longer than the length goes back to
// what the box held.
namespace {
constexpr int Unlimited = 32767; // a line box's length when none is set

bool isDigit(const QKeyEvent *e)
{
    const QString t = e->text();
    return !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) && t.size() == 1 &&
           t.at(0) >= QLatin1Char('0') && t.at(0) <= QLatin1Char('9');
}

// The notice under a box: one at a time, gone once the box takes something
// typed, loses the focus or goes.
class Notice : public QObject
{
public:
    // False when the box says so already.
    bool say(QLineEdit *box, const QString &text)
    {
        if (m_box == box && m_label && m_label->isVisible() && m_label->text() == text)
            return false;
        hide();
        QWidget *top = box->window();
        if (!m_label || m_label->parentWidget() != top) {
            delete m_label;
            m_label = new QLabel(top);
            m_label->setObjectName(QStringLiteral("zzNumberNotice"));
            m_label->setAttribute(Qt::WA_TransparentForMouseEvents);
            m_label->setForegroundRole(QPalette::ToolTipText);
            m_label->setBackgroundRole(QPalette::ToolTipBase);
            m_label->setAutoFillBackground(true);
            m_label->setFrameShape(QFrame::Box);
            m_label->setMargin(2);
        }
        m_label->setText(text);
        m_label->adjustSize();
        QPoint at = box->mapTo(top, QPoint(0, box->height()));
        if (at.y() + m_label->height() > top->height()) // no room below: above the box
            at.setY(box->mapTo(top, QPoint(0, 0)).y() - m_label->height());
        at.setX(qMax(0, qMin(at.x(), top->width() - m_label->width())));
        m_label->move(at);
        m_label->raise();
        m_label->show();
        m_box = box;
        box->installEventFilter(this);
        m_changed = connect(box, &QLineEdit::textEdited, this, [this] { hide(); });
        return true;
    }

    void hide()
    {
        if (m_box) {
            m_box->removeEventFilter(this);
            disconnect(m_changed);
        }
        m_box = nullptr;
        if (m_label)
            m_label->hide();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_box && (event->type() == QEvent::FocusOut || event->type() == QEvent::Hide))
            hide();
        return false;
    }

private:
    QPointer<QLabel> m_label;
    QPointer<QLineEdit> m_box;
    QMetaObject::Connection m_changed;
};

class Watch : public QObject
{
public:
    explicit Watch(QObject *parent) : QObject(parent) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *box = qobject_cast<QLineEdit *>(watched);
        if (!box)
            return false;
        switch (event->type()) {
        case QEvent::KeyPress: {
            if (m_lifted == box)
                release(); // a paste that took nothing
            if (!NumberLength::isNumberBox(box))
                return false;
            auto *k = static_cast<QKeyEvent *>(event);
            if (k->matches(QKeySequence::Paste)) {
                lift(box);
                return false;
            }
            if (isDigit(k) && box->text().size() - box->selectedText().size() >= box->maxLength()) {
                QApplication::beep();
                m_notice.say(box, NumberLength::typedRefusal(box->maxLength()));
                return true;
            }
            return false;
        }
        case QEvent::ContextMenu:
        case QEvent::Drop:
            if (NumberLength::isNumberBox(box))
                lift(box);
            return false;
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent *>(event)->button() == Qt::MiddleButton && NumberLength::isNumberBox(box))
                lift(box);
            return false;
        default:
            return false;
        }
    }

private:
    void lift(QLineEdit *box)
    {
        release();
        m_lifted = box;
        m_length = box->maxLength();
        m_before = box->text();
        m_cursor = box->cursorPosition();
        m_selection = box->hasSelectedText() ? box->selectionStart() : -1;
        m_selected = int(box->selectedText().size());
        // Connected after the box's own key rules: it sees what they kept.
        m_taken = connect(box, &QLineEdit::textEdited, this, [this] { release(); });
        box->setMaxLength(Unlimited); // writes the text anew: its selection is lost
        reselect(box);
        releaseLater();
    }

    // A context menu is open while the person chooses Paste in it.
    void releaseLater()
    {
        QTimer::singleShot(QApplication::activePopupWidget() ? 100 : 0, this, [this, box = m_lifted] {
            if (m_lifted != box || !box)
                return;
            if (QApplication::activePopupWidget())
                releaseLater();
            else
                release();
        });
    }

    void reselect(QLineEdit *box) const
    {
        if (m_selection >= 0)
            box->setSelection(m_selection, m_selected);
        else
            box->setCursorPosition(m_cursor);
    }

    void release()
    {
        QPointer<QLineEdit> box = m_lifted;
        m_lifted = nullptr;
        disconnect(m_taken);
        if (!box)
            return;
        if (box->text().size() > m_length) {
            box->setText(m_before);
            box->setMaxLength(m_length);
            reselect(box);
            QApplication::beep();
            m_notice.say(box, NumberLength::pastedRefusal(m_length));
            return;
        }
        const int cursor = box->cursorPosition();
        box->setMaxLength(m_length);
        box->setCursorPosition(cursor);
    }

    Notice m_notice;
    QPointer<QLineEdit> m_lifted;
    QMetaObject::Connection m_taken;
    int m_length = 0;
    QString m_before;
    int m_cursor = 0, m_selection = -1, m_selected = 0;
};
} // namespace

void NumberLength::install()
{
    static Watch *watch = new Watch(qApp);
    Q_UNUSED(watch);
}

bool NumberLength::isNumberBox(const QLineEdit *box)
{
    if (!box || box->isReadOnly() || !box->isEnabled() || box->maxLength() >= Unlimited ||
        !box->inputMask().isEmpty() || box->echoMode() != QLineEdit::Normal)
        return false;
    if (qobject_cast<QAbstractSpinBox *>(box->parent()) || qobject_cast<QComboBox *>(box->parent()))
        return false;
    if (KeyRules::rulesOf(box) & (KeyRules::DigitsOnly | KeyRules::DigitsAndComma))
        return true;
    const QValidator *keys = box->validator();
    if (!keys)
        return false;
    QString letter = QStringLiteral("A"), digit = QStringLiteral("1");
    int at = 1;
    return keys->validate(letter, at) == QValidator::Invalid && keys->validate(digit, at) != QValidator::Invalid;
}

QString NumberLength::typedRefusal(int length)
{
    return QStringLiteral("Angka Tidak Muat: Kotak Ini Hanya Menerima %1 Karakter").arg(length);
}

QString NumberLength::pastedRefusal(int length)
{
    return QStringLiteral("Angka Yang Ditempel Tidak Muat: Kotak Ini Hanya Menerima %1 Karakter").arg(length);
}

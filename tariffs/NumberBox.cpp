/*
 * Turns line edits into number boxes and converts between their text and whole numbers, where a
 * rate counts hundredths and a bound or amount counts rupiah. attach() sets the look and the
 * typing rules and hangs an event filter on the box, which asks the window's callback whether it
 * is editing. Entering a box swaps the display form for the plain one under a shorter length
 * limit; showDisplay(), called by the window once it accepts the text, reverses both.
 */
#include "tariffs/NumberBox.h"

#include "common/BoxWidth.h"
#include "common/Formats.h"
#include "library/core/Scaled.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QTimer>

namespace {
int places(NumberBox::Kind kind)
{
    return kind == NumberBox::Rate ? 2 : 0;
}

int entryLimit(NumberBox::Kind kind)
{
    return kind == NumberBox::Rate ? 5 : 15;
}

// A 15-digit amount gains four separators: 999.999.999.999.999 has 19 characters.
int displayLimit(NumberBox::Kind kind)
{
    return kind == NumberBox::Rate ? 6 : 19; // a rate of 100 shows as "100,00"
}

class BoxRules : public QObject
{
public:
    BoxRules(QLineEdit *box, NumberBox::Kind kind, std::function<bool()> editing)
        : QObject(box), m_box(box), m_kind(kind), m_editing(std::move(editing))
    {
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::FocusOut) {
            // A refused check sends the focus straight back: that return is no
            // entering, and the text stays as it was typed.
            m_justLeft = true;
            QTimer::singleShot(0, this, [this] { m_justLeft = false; });
            return false;
        }
        if (event->type() == QEvent::FocusIn) {
            if (m_editing() && !m_justLeft)
                entered();
            return false;
        }
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *k = static_cast<QKeyEvent *>(event);
        const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        if (!m_editing())
            return enter; // Enter moves nothing while viewing
        if (!enter)
            return false; // the validator keeps out every other character
        if (m_box->text().isEmpty())
            m_box->setText(QStringLiteral("0"));
        // The Tab passes through this same filter, is not Enter, and so reaches the box, which
        // moves the focus. Returning true then keeps the Enter itself from going further.
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
        QCoreApplication::sendEvent(m_box, &tab);
        return true;
    }

private:
    void entered()
    {
        bool ok = false;
        const qint64 v = NumberBox::value(m_box, m_kind, &ok);
        // The plain form has no thousands dots. The validator allows only digits and commas, so a
        // dot left in the text would make it refuse further typing.
        if (ok)
            m_box->setText(NumberBox::plain(v, m_kind));
        // Lowering the limit cuts longer text, so it comes after the reading: 1.000.000.000.000
        // has 17 characters against a limit of 15, its plain form 13.
        m_box->setMaxLength(entryLimit(m_kind));
        m_box->selectAll();
        // A click that brought the focus places the caret after this: select again.
        QTimer::singleShot(0, m_box, [box = m_box] {
            if (box->hasFocus())
                box->selectAll();
        });
    }

    QLineEdit *m_box;
    NumberBox::Kind m_kind;
    std::function<bool()> m_editing;
    bool m_justLeft = false;
};
} // namespace

void NumberBox::attach(QLineEdit *box, Kind kind, std::function<bool()> editing)
{
    static const QRegularExpression keys(QStringLiteral("[0-9,]*"));
    box->setValidator(new QRegularExpressionValidator(keys, box));
    box->setMaxLength(displayLimit(kind));
    if (kind == Rate)
        box->setAlignment(Qt::AlignCenter);
    else
        BoxWidth::amountBox(box);
    QPalette pal = box->palette();
    pal.setColor(QPalette::Text, Qt::blue);
    box->setPalette(pal);
    // The box is the filter's parent and deletes it.
    new BoxRules(box, kind, std::move(editing));
}

qint64 NumberBox::read(const QString &text, Kind kind, bool *ok)
{
    return readPlaces(text, places(kind), ok);
}

qint64 NumberBox::readPlaces(const QString &text, int decimals, bool *ok)
{
    const Scaled::Reading r = Scaled::readIndonesian(QStringView(text).trimmed(), decimals);
    *ok = r.ok();
    return r.ok() ? r.value : 0;
}

qint64 NumberBox::value(const QLineEdit *box, Kind kind, bool *ok)
{
    return read(box->text(), kind, ok);
}

QString NumberBox::display(qint64 value, Kind kind)
{
    return kind == Rate ? Fmt::rate(value) : Fmt::amount(value);
}

QString NumberBox::plain(qint64 value, Kind kind)
{
    return Fmt::plain(value, places(kind));
}

void NumberBox::showDisplay(QLineEdit *box, Kind kind)
{
    bool ok = false;
    const qint64 v = value(box, kind, &ok);
    // The limit is raised before the text is set, or a 15-digit amount would lose its end when the
    // dots are added.
    box->setMaxLength(displayLimit(kind));
    if (ok)
        box->setText(display(v, kind));
}

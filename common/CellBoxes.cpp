/*
 * Carries a cell's value between storage and a line edit, by the kind of the cell. setKeys limits
 * what can be typed, showValue puts a stored value in its display form, enter turns that display
 * into plain digits for editing, check judges the typed text and value turns it into what is
 * stored. value reports no error and gives 0 for a number it cannot read, so check has to come
 * first. No state is kept here between calls; the text and its length limit live in the box.
 */
#include "common/CellBoxes.h"

#include "common/BoxWidth.h"
#include "common/Formats.h"
#include "common/MsgBox.h"

#include "library/core/NumberRefusals.h"
#include "library/core/Scaled.h"

#include <QLineEdit>
#include <QValidator>

namespace {
// Judges characters only and never answers Intermediate: a half-typed number is accepted here and
// left to check. The box is its parent and deletes it.
class Keys : public QValidator
{
public:
    Keys(bool numeric, QLineEdit *box) : QValidator(box), m_numeric(numeric), m_box(box) {}
    State validate(QString &input, int &) const override
    {
        // A box that shows a value below zero keeps its sign while it is edited;
        // a minus is never typed.
        const bool signedNow = m_numeric && m_box->text().startsWith(QLatin1Char('-'));
        for (qsizetype i = 0; i < input.size(); ++i) {
            const QChar ch = input.at(i);
            const ushort c = ch.unicode();
            if (c == ';' || c == '\'' || c == '*' || c == '+')
                return Invalid;
            if (m_numeric) {
                // The group dot is refused too, which is why enter has to show 1234 in place of
                // 1.234.
                if (!ch.isDigit() && c != ',' && !(c == '-' && i == 0 && signedNow))
                    return Invalid;
            } else if ((c >= 33 && c <= 37) || (c >= 58 && c <= 64) || (c >= 91 && c <= 96) || c == 126 || c == 127) {
                return Invalid;
            }
        }
        // The line edit takes over the changed input, so "abc" appears as "ABC" while it is typed.
        if (!m_numeric)
            input = input.toUpper();
        return Acceptable;
    }

private:
    bool m_numeric;
    QLineEdit *m_box;
};

// "5,125": the display of a scaled decimal, Indonesian notation.
QString showScaled(qint64 v, int places)
{
    return Scaled::text(v, places).replace(QLatin1Char('.'), QLatin1Char(','));
}

// A rate without its decimals when they are zero: "20,00" → "20", "5,125" stays.
QString plainRate(qint64 v, int places)
{
    qint64 unit = 1;
    for (int i = 0; i < places; ++i)
        unit *= 10;
    // With 2 places the unit is 100: 2000 leaves no remainder and shows as 20, while 2050 shows as
    // 20,50.
    return v % unit == 0 ? QString::number(v / unit) : showScaled(v, places);
}

// "(1.234)": an amount below zero in brackets.
QString bracketed(qint64 v)
{
    return v < 0 ? QLatin1Char('(') + Fmt::amount(-v) + QLatin1Char(')') : Fmt::amount(v);
}
} // namespace

namespace CellBoxes {

bool isNumber(Kind k)
{
    return isAmount(k) || isRate(k);
}

bool isAmount(Kind k)
{
    return k == Kind::Amount || k == Kind::SignedAmount;
}

bool isRate(Kind k)
{
    return k == Kind::Rate || k == Kind::Rate3 || k == Kind::Percent;
}

int places(Kind k)
{
    // Amounts do not ask here; they are read with 0 places.
    return k == Kind::Rate3 ? 3 : 2;
}

void setKeys(QLineEdit *box, bool numeric)
{
    box->setValidator(new Keys(numeric, box));
}

qint64 read(const QString &text, int places, bool *ok)
{
    const Scaled::Reading r = Scaled::readIndonesian(text, places);
    // A number that is too large still counts as a number, so that the range checks can refuse it
    // with their own reason. Too many decimals clear ok, yet the value is returned all the same.
    const bool number = r.ok() || r.fault == Scaled::Fault::TooLarge;
    if (ok)
        *ok = number && r.decimals <= places;
    return number ? r.value : 0;
}

QString shown(Kind k, const QVariant &v)
{
    // A null value shows as an empty box, not as 0.
    if (v.isNull())
        return QString();
    switch (k) {
    case Kind::Amount:
        return Fmt::amount(v.toLongLong());
    case Kind::SignedAmount:
        return bracketed(v.toLongLong());
    case Kind::Rate:
    case Kind::Rate3:
    case Kind::Percent:
        return showScaled(Scaled::readOr0(v, places(k)), places(k));
    default:
        return v.toString();
    }
}

QString widest(Kind k, int focusedLength)
{
    switch (k) {
    case Kind::Amount:
    case Kind::SignedAmount:
        return BoxWidth::amount(focusedLength > 0 ? focusedLength : 15, k == Kind::SignedAmount);
    case Kind::Rate:
        return QStringLiteral("99,99");
    case Kind::Rate3:
        return QStringLiteral("99,999");
    case Kind::Percent:
        // A Percent may be exactly 100, so it needs one digit more than a Rate, which check keeps
        // below 100.
        return QStringLiteral("100,00");
    default:
        return QString();
    }
}

void enter(QLineEdit *box, Kind k, int focusedLength)
{
    bool ok = true;
    const QString t = box->text().trimmed();
    if (isAmount(k)) {
        // "(1.234)" is -1234 being edited.
        const bool negative = t.startsWith(QLatin1Char('(')) && t.endsWith(QLatin1Char(')'));
        const qint64 v = Fmt::parseAmount(negative ? t.mid(1, t.size() - 2) : t, &ok);
        // setMaxLength cuts the text already in the box, so the value is read before it:
        // "999.999.999.999.999" has 19 characters, and its 15 digits are written back from v.
        box->setMaxLength(focusedLength > 0 ? focusedLength : 15);
        if (ok && !t.isEmpty())
            box->setText(QString::number(negative ? -v : v));
    } else if (isRate(k)) {
        const int p = places(k);
        const qint64 v = read(t, p, &ok);
        // Six characters hold 99,999 and five hold 99,99; a Percent of 100 fits as well, since
        // plainRate drops its zero decimals.
        box->setMaxLength(focusedLength > 0 ? focusedLength : (p == 3 ? 6 : 5));
        if (ok && !t.isEmpty())
            box->setText(plainRate(v, p));
    }
    box->selectAll();
}

Check check(Kind k, const QString &text)
{
    const QString t = text.trimmed();
    bool ok = !t.isEmpty();
    if (ok && isAmount(k)) {
        // At most two decimals, rounded to the rupiah; a number too large passes
        // on to the range checks, which name the reason.
        const Scaled::Reading r = Scaled::readIndonesian(t, 0);
        ok = (r.ok() || r.fault == Scaled::Fault::TooLarge) && r.decimals <= 2;
        if (ok && k == Kind::Amount && t.startsWith(QLatin1Char('-')))
            ok = false;
    } else if (ok) {
        read(t, places(k), &ok);
    }
    if (!ok)
        return Check::NotNumber;
    // A rate is compared as it shows with two decimals.
    if ((k == Kind::Rate || k == Kind::Rate3) && read(t, 2) >= 10000)
        return Check::Rate100;
    // With 2 places 100,00 reads as 10000: a Rate is refused from there on, a Percent only from
    // 100,01.
    if (k == Kind::Percent && read(t, 2) > 10000)
        return Check::Over100;
    return Check::Ok;
}

void refuse(Check c)
{
    switch (c) {
    case Check::NotNumber:
        MsgBox(NumberRefusals::notNumber(), MsgButtons::Ok, MsgIcon::Critical, QStringLiteral("WARNING"));
        break;
    case Check::Rate100:
        ShowInfo(NumberRefusals::rate100());
        break;
    case Check::Over100:
        ShowInfo(NumberRefusals::netPercent100());
        break;
    case Check::Ok:
        // Nothing is shown, so the result of check can be passed on as it is.
        break;
    }
}

QVariant value(Kind k, const QString &text)
{
    if (isAmount(k))
        return read(text, 0); // a typed fraction ("100,4") is rounded to the whole rupiah
    // Rates are stored as text with a decimal point and fixed places: a Rate3 of "5,125" reads as
    // 5125 and becomes "5.125".
    if (isRate(k))
        return Scaled::text(read(text, places(k)), places(k));
    return text;
}

void showValue(QLineEdit *box, Kind k, const QVariant &stored, int maxLength)
{
    const QString text = shown(k, stored);
    // The limit is raised before the text is set, because setText cuts at the limit and enter may
    // have left one too short for the group dots. A text longer than the limit raises it further.
    box->setMaxLength(qMax(maxLength > 0 ? maxLength : BoxWidth::amountLength(), int(text.size())));
    box->setText(text);
}

} // namespace CellBoxes

/*
 * Fills a masked line box from bare digits and reads them back without the punctuation.
 */
#include "common/NpwpEdit.h"

#include "common/BoxWidth.h"
#include "common/Formats.h"

namespace {
const QString Mask = QStringLiteral("99.999.999.9-999.999;_");
const QString Layout = QStringLiteral("##.###.###.#-###.###");
} // namespace

NpwpEdit::NpwpEdit(QWidget *parent) : QLineEdit(parent)
{
    setInputMask(Mask);
    BoxWidth::fit(this, BoxWidth::npwp());
}

QString NpwpEdit::digits() const
{
    return Fmt::digitsOnly(text());
}

void NpwpEdit::setDigits(const QString &digits)
{
    // The digits fill the mask from the left; what is missing stays blank.
    const QString d = Fmt::digitsOnly(digits);
    QString shown;
    qsizetype next = 0;
    for (const QChar c : Layout) {
        // Separators are kept when the digits run out, so "0123" starts as "01.23 ." and goes on
        // blank; digits past the fifteenth are dropped.
        if (c == QLatin1Char('#'))
            shown += next < d.size() ? d.at(next++) : QLatin1Char(' ');
        else
            shown += c;
    }
    setText(shown);
}

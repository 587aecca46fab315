/*
 * Builds the widest text a box can show by running a row of nines through the program's own
 * formats, then measures it in the box's font and style to set the minimum width.
 */
#include "common/BoxWidth.h"

#include "common/Formats.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace {
// What a line edit keeps around its text: its own margin on either side and
// the cursor.
constexpr int TextMargin = 2 * 2 + 1;
} // namespace

QString BoxWidth::amount(int digits, bool bracketed)
{
    // 3 digits give 999. At most 18 nines fit a qint64; with 19 toLongLong() fails and returns 0.
    const qint64 widest = QString(qMax(1, digits), QLatin1Char('9')).toLongLong();
    return bracketed ? QStringLiteral("(%1)").arg(Fmt::amount(widest)) : Fmt::amount(-widest);
}

int BoxWidth::amountLength(int digits)
{
    return int(qMax(amount(digits, true).size(), amount(digits, false).size()));
}

QString BoxWidth::npwp()
{
    return Fmt::npwp(QStringLiteral("999999999999999"));
}

void BoxWidth::fit(QLineEdit *box, const QString &widest)
{
    QStyleOptionFrame o;
    o.initFrom(box);
    o.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, box) : 0;
    const QMargins m = box->textMargins();
    const int text = box->fontMetrics().horizontalAdvance(widest) + TextMargin + m.left() + m.right();
    // The style adds its own frame and padding around the text size, so the width holds under any
    // style.
    const QSize need =
        box->style()->sizeFromContents(QStyle::CT_LineEdit, &o, QSize(text, box->fontMetrics().height()), box);
    if (box->minimumWidth() < need.width())
        box->setMinimumWidth(need.width());
}

void BoxWidth::amountBox(QLineEdit *box, int digits, bool bracketed)
{
    box->setAlignment(Qt::AlignRight);
    fit(box, amount(digits, bracketed));
}

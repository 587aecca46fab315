#include "library/printing/PageNumber.h"

#include <QPainter>
#include <QTextLayout>

PageNumber::PageNumber(const QFont &font, QPaintDevice &device) : m_font(font, &device) {}

void PageNumber::draw(QPainter &painter, const QPointF &rightOfBaseline, int page) const
{
    // A text layout keeps the font of the layout's device; the painter's own
    // font would follow the device it paints on.
    QTextLayout layout(QString::number(page), m_font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    painter.save();
    painter.setPen(Qt::black);
    layout.draw(&painter, QPointF(rightOfBaseline.x() - line.naturalTextWidth(), rightOfBaseline.y() - line.ascent()));
    painter.restore();
}

#pragma once
#include <QFont>
#include <QPointF>

class QPaintDevice;
class QPainter;

// The number at the foot of a printed page, in the font of the device the
// pages are laid out on, whatever device the painter draws on (the preview
// draws printer pages on the screen).
class PageNumber
{
public:
    PageNumber(const QFont &font, QPaintDevice &device);
    // The number, its text ending at the right end of the baseline.
    void draw(QPainter &painter, const QPointF &rightOfBaseline, int page) const;

private:
    QFont m_font;
};

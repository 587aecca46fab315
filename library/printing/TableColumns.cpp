#include "library/printing/TableColumns.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>

namespace {
constexpr qsizetype KeptTexts = 1024; // per column
}

TableColumns::TableColumns(const TableReport::Table &t, const QRectF &body, const QFont &font, QPaintDevice &device)
    : m_table(t), m_font(font, &device), m_bold(m_font)
{
    // The cells hold names, numbers and amounts in Latin letters: laid out
    // without the font's optional shaping (kerning, ligatures), which is most
    // of the time a long list takes to lay out.
    m_font.setStyleStrategy(QFont::StyleStrategy(m_font.styleStrategy() | QFont::PreferNoShaping));
    m_bold = m_font;
    m_bold.setBold(true);
    m_pad = 2 * device.logicalDpiX() / 96.0;
    int sum = 0;
    for (int w : t.widths)
        sum += w;
    qreal x = body.left();
    m_edges << x;
    for (int w : t.widths) {
        x += body.width() * w / std::max(sum, 1);
        m_edges << x;
    }
    m_columns = int(m_edges.size()) - 1;
    m_laidOut.resize(std::size_t(m_columns));
    fitHeadingFont(device);
    qreal h = 0;
    for (int c = 0; c < std::min(int(t.headings.size()), m_columns); ++c) {
        m_headings.push_back(layOut(c, t.headings.at(c), true));
        h = std::max(h, m_headings.back()->height);
    }
    m_headingHeight = h + 2 * m_pad;
}

TableRow TableColumns::headings(qreal y) const
{
    return TableRow{this, y, m_headingHeight, {}};
}

TableRow TableColumns::row(const QStringList &cells, qreal y) const
{
    TableRow r{this, y, 0, {}};
    const int used = std::min(int(cells.size()), m_columns);
    r.cells.reserve(std::size_t(used));
    qreal h = 0;
    for (int c = 0; c < used; ++c) {
        r.cells.push_back(cell(c, cells.at(c)));
        h = std::max(h, r.cells.back()->height);
    }
    r.height = h + 2 * m_pad;
    return r;
}

std::shared_ptr<const CellLayout> TableColumns::cell(int column, const QString &text) const
{
    auto &kept = m_laidOut[std::size_t(column)];
    const auto found = kept.constFind(text);
    if (found != kept.constEnd())
        return *found;
    if (kept.size() >= KeptTexts)
        kept.clear();
    return *kept.insert(text, layOut(column, text, false));
}

void TableColumns::fitHeadingFont(QPaintDevice &device)
{
    // A heading breaks between its words, never inside one: its font is made
    // smaller until the longest word of every heading fits its column.
    const qreal smallest = m_bold.pointSizeF() * 0.6;
    const auto fits = [this, &device] {
        const QFontMetricsF metrics(m_bold, &device);
        for (int c = 0; c < std::min(int(m_table.headings.size()), m_columns); ++c) {
            const qreal width = m_edges.at(c + 1) - m_edges.at(c) - 2 * m_pad;
            for (const QString &word : m_table.headings.at(c).split(QLatin1Char(' '), Qt::SkipEmptyParts))
                if (metrics.horizontalAdvance(word) > width)
                    return false;
        }
        return true;
    };
    while (!fits() && m_bold.pointSizeF() - 0.5 >= smallest)
        m_bold.setPointSizeF(m_bold.pointSizeF() - 0.5);
}

std::shared_ptr<const CellLayout> TableColumns::layOut(int column, const QString &text, bool bold) const
{
    auto cell = std::make_shared<CellLayout>();
    QTextLayout &layout = cell->layout;
    layout.setCacheEnabled(true); // drawn from the glyphs of the layout
    layout.setFont(bold ? m_bold : m_font);
    layout.setText(text);
    QTextOption option(bold ? Qt::AlignHCenter : m_table.rightAlign.value(column) ? Qt::AlignRight : Qt::AlignLeft);
    option.setWrapMode(bold ? QTextOption::WordWrap : QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    const qreal width = m_edges.at(column + 1) - m_edges.at(column) - 2 * m_pad;
    qreal y = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
    cell->height = y;
    return cell;
}

void TableColumns::draw(QPainter &painter, const TableRow &row) const
{
    const auto &cells = row.cells.empty() ? m_headings : row.cells;
    for (std::size_t c = 0; c < cells.size(); ++c)
        cells[c]->layout.draw(&painter, QPointF(m_edges.at(qsizetype(c)) + m_pad, row.y + m_pad));
    painter.drawLine(QPointF(m_edges.first(), row.y + row.height), QPointF(m_edges.last(), row.y + row.height));
}

void TableColumns::drawFrame(QPainter &painter, qreal top, qreal bottom) const
{
    painter.drawLine(QPointF(m_edges.first(), top), QPointF(m_edges.last(), top));
    for (qreal x : m_edges)
        painter.drawLine(QPointF(x, top), QPointF(x, bottom));
}

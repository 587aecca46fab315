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
    qreal x = body.left();
    m_edges << x;
    for (qreal w : widths(t, body.width(), device)) {
        x += w;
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

std::vector<qreal> TableColumns::widths(const TableReport::Table &t, qreal total, QPaintDevice &device) const
{
    const std::size_t n = std::size_t(t.widths.size());
    QStringList fits = t.fits;
    if (t.numbered && n > 0) {
        while (fits.size() < qsizetype(n))
            fits << QString();
        if (fits.first().isEmpty())
            fits.first() = QString::number(t.rowCount);
    }
    // The columns that hold a text on one line take its width when their
    // share is narrower; the rest share what is left, as often as that makes
    // another one too narrow.
    const QFontMetricsF metrics(m_font, &device);
    std::vector<qreal> out(n, 0);
    std::vector<bool> held(n, false);
    for (bool again = true; again;) {
        again = false;
        qreal left = total;
        int shares = 0;
        for (std::size_t c = 0; c < n; ++c) {
            if (held[c])
                left -= out[c];
            else
                shares += t.widths.at(qsizetype(c));
        }
        for (std::size_t c = 0; c < n; ++c)
            if (!held[c])
                out[c] = shares > 0 ? std::max<qreal>(left, 0) * t.widths.at(qsizetype(c)) / shares : 0;
        for (std::size_t c = 0; c < n; ++c) {
            const QString fit = fits.value(qsizetype(c));
            if (held[c] || fit.isEmpty())
                continue;
            const qreal need = metrics.horizontalAdvance(fit) + 2 * m_pad + 1;
            if (out[c] < need) {
                out[c] = need;
                held[c] = true;
                again = true;
            }
        }
    }
    return out;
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
    Kept &kept = m_laidOut[std::size_t(column)];
    if (kept.unique)
        return layOut(column, text, false);
    const auto found = kept.texts.constFind(text);
    if (found != kept.texts.constEnd()) {
        ++kept.found;
        return *found;
    }
    if (kept.texts.size() >= KeptTexts) {
        // A column whose texts hardly come again (numbers, names) is laid
        // out row by row from then on.
        kept.unique = kept.found < KeptTexts / 8;
        kept.texts.clear();
        kept.found = 0;
        if (kept.unique)
            return layOut(column, text, false);
    }
    return *kept.texts.insert(text, layOut(column, text, false));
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

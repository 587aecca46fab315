#include "library/printing/TableColumns.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <cmath>

namespace {
constexpr qsizetype KeptTexts = 1024; // per column
// The smallest share of its size a heading's or a text's font is made, so
// that a word fits its column.
constexpr qreal SmallestFont = 0.6;
} // namespace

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
    const qreal smallest = m_bold.pointSizeF() * SmallestFont;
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

bool TableColumns::whole(int column) const
{
    if (m_table.rightAlign.value(column) || (column == 0 && m_table.numbered))
        return true;
    const QString fit = m_table.fits.value(column);
    return fit == TableReport::Dates || fit == TableReport::Npwps || fit == TableReport::Ntpps;
}

namespace {
struct Lines
{
    qreal height = 0, widest = 0;
};

// The text in lines of `width`, broken between words; with `insideWords` a
// word wider than the width is broken inside, where the width ends.
Lines wrap(QTextLayout &layout, const QTextOption &option, qreal width, bool insideWords)
{
    QTextOption words = option, anywhere = option;
    words.setWrapMode(QTextOption::WordWrap);
    anywhere.setWrapMode(QTextOption::WrapAnywhere);
    layout.setTextOption(words);
    Lines out;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        if (insideWords && line.naturalTextWidth() > width) {
            layout.setTextOption(anywhere);
            line.setLineWidth(width);
            layout.setTextOption(words);
        }
        line.setPosition(QPointF(0, out.height));
        out.height += line.height();
        out.widest = std::max(out.widest, line.naturalTextWidth());
    }
    layout.endLayout();
    return out;
}

// The font a step smaller, towards the size at which a line `widest` wide
// takes `width`, never below `smallest`; false when it is that small already.
bool smaller(QFont &font, qreal widest, qreal width, qreal smallest)
{
    const qreal size = font.pointSizeF();
    if (size <= smallest)
        return false;
    font.setPointSizeF(std::max(smallest, std::min(size - 0.25, std::floor(size * width / widest * 4) / 4)));
    return true;
}
} // namespace

std::shared_ptr<const CellLayout> TableColumns::layOut(int column, const QString &text, bool bold) const
{
    auto cell = std::make_shared<CellLayout>();
    QTextLayout &layout = cell->layout;
    layout.setCacheEnabled(true); // drawn from the glyphs of the layout
    QFont font = bold ? m_bold : m_font;
    layout.setFont(font);
    layout.setText(text);
    const qreal width = m_edges.at(column + 1) - m_edges.at(column) - 2 * m_pad;
    QTextOption option(bold ? Qt::AlignHCenter : m_table.rightAlign.value(column) ? Qt::AlignRight : Qt::AlignLeft);
    if (!bold && whole(column)) {
        // A figure stands on one line: one wider than its column is drawn
        // smaller, as far as it must be.
        option.setWrapMode(QTextOption::NoWrap);
        layout.setTextOption(option);
        for (;;) {
            layout.beginLayout();
            QTextLine line = layout.createLine();
            if (line.isValid())
                line.setLineWidth(width);
            layout.endLayout();
            if (!line.isValid() || line.naturalTextWidth() <= width ||
                !smaller(font, line.naturalTextWidth(), width, 1)) {
                cell->height = line.isValid() ? line.height() : 0;
                return cell;
            }
            layout.setFont(font);
        }
    }
    // A text breaks between its words. A word wider than its column is drawn
    // smaller, as far as a heading may be; only one wider still is broken
    // inside, where the column ends.
    Lines lines = wrap(layout, option, width, false);
    const qreal smallest = m_font.pointSizeF() * SmallestFont;
    while (lines.widest > width && !bold && smaller(font, lines.widest, width, smallest)) {
        layout.setFont(font);
        lines = wrap(layout, option, width, false);
    }
    if (lines.widest > width)
        lines = wrap(layout, option, width, true);
    cell->height = lines.height;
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

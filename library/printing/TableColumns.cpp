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

// A place or a width as a text layout keeps it: in 64ths of the device's
// unit, the rest dropped.
int fixed(qreal value)
{
    return int(value * 64);
}
} // namespace

TableColumns::TableColumns(const TableReport::Table &t, const QRectF &body, const QFont &font, QPaintDevice &device)
    : m_table(t), m_font(font, &device), m_bold(m_font)
{
    // The cells hold names, numbers and amounts in Latin letters: laid out
    // without the font's optional shaping (kerning, ligatures), which is most
    // of the time a long list takes to lay out.
    m_font.setStyleStrategy(QFont::StyleStrategy(m_font.styleStrategy() | QFont::PreferNoShaping));
    // Without kerning either, a line's width is the sum of its letters'
    // advances (see plain).
    m_font.setKerning(false);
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
    m_letters.resize(256);
    m_dpi = device.logicalDpiY();
    const QFontMetricsF metrics(m_font, &device);
    m_ascent = metrics.ascent();
    m_descent = metrics.descent();
    QTextLayout empty(QString(), m_font);
    empty.beginLayout();
    m_emptyHeight = empty.createLine().height();
    empty.endLayout();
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
        qreal height = 0;
        r.cells.push_back(cell(c, cells.at(c), height));
        h = std::max(h, height);
    }
    r.height = h + 2 * m_pad;
    return r;
}

TableCell TableColumns::cell(int column, const QString &text, qreal &height) const
{
    TableCell out;
    const auto laidOut = [&](std::shared_ptr<const CellLayout> layout) {
        height = layout->height;
        out.layout = std::move(layout);
        return out;
    };
    Kept &kept = m_laidOut[std::size_t(column)];
    if (kept.unique)
        return plain(column, text, out, height) ? out : laidOut(layOut(column, text, false));
    const auto found = kept.texts.constFind(text);
    if (found != kept.texts.constEnd()) {
        ++kept.found;
        return laidOut(*found);
    }
    if (kept.texts.size() >= KeptTexts) {
        // A column whose texts hardly come again (numbers, names) is laid
        // out row by row from then on.
        kept.unique = kept.found < KeptTexts / 8;
        kept.texts.clear();
        kept.found = 0;
        if (kept.unique)
            return plain(column, text, out, height) ? out : laidOut(layOut(column, text, false));
    }
    return laidOut(*kept.texts.insert(text, layOut(column, text, false)));
}

const TableColumns::Letter &TableColumns::letter(char16_t code) const
{
    Letter &l = m_letters[code];
    if (l.state != Letter::Unknown)
        return l;
    l.state = Letter::Other;
    // Controls and the soft hyphen are no letters a line shows as they are.
    if (code < 0x20 || (code >= 0x7f && code < 0xa0) || code == 0xad)
        return l;
    QTextLayout layout(QString(QChar(code)), m_font);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    if (line.isValid() && line.ascent() == m_ascent && line.descent() == m_descent) {
        l.advance = fixed(line.cursorToX(1));
        l.overhang = std::max(0, fixed(line.naturalTextWidth()) - l.advance);
        l.state = Letter::Measured;
        m_lineHeight = line.height();
    }
    return l;
}

bool TableColumns::plain(int column, const QString &text, TableCell &cell, qreal &height) const
{
    if (text.isEmpty()) {
        height = m_emptyHeight;
        return true; // nothing drawn
    }
    qint64 width = 0;
    int overhang = 0;
    for (const QChar ch : text) {
        if (ch.unicode() > 0xff)
            return false;
        const Letter &l = letter(ch.unicode());
        if (l.state != Letter::Measured)
            return false;
        width += l.advance;
        overhang = std::max(overhang, l.overhang);
    }
    // With a unit to spare beside the glyphs' reach: the layout would keep
    // it on one line in its font, breaking nothing.
    const qint64 room = fixed(textWidth(column));
    if (width + overhang + 64 > room)
        return false;
    cell.text = text;
    cell.x = m_table.rightAlign.value(column) ? int(room - width) : 0;
    height = m_lineHeight;
    return true;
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
    const qreal width = textWidth(column);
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
    const auto at = [&](std::size_t c) { return QPointF(m_edges.at(qsizetype(c)) + m_pad, row.y + m_pad); };
    for (std::size_t c = 0; c < m_headings.size() && row.cells.empty(); ++c)
        m_headings[c]->layout.draw(&painter, at(c));
    // A text drawn as it is takes the painter's font, made for the painter's
    // device: on one of another resolution (the preview's image) the text
    // is laid out, in the font made for the pages' device.
    const bool asItIs = painter.device() && painter.device()->logicalDpiY() == m_dpi;
    bool fontSet = false;
    for (std::size_t c = 0; c < row.cells.size(); ++c) {
        const TableCell &cell = row.cells[c];
        if (cell.layout) {
            cell.layout->layout.draw(&painter, at(c));
        } else if (cell.text.isEmpty()) {
            continue;
        } else if (!asItIs) {
            layOut(int(c), cell.text, false)->layout.draw(&painter, at(c));
        } else {
            if (!fontSet && painter.font() != m_font)
                painter.setFont(m_font);
            fontSet = true;
            // Where the layout puts its line: the cell's place as it keeps
            // it, the line's offset, its ascent down to the baseline.
            const QPointF from = at(c);
            painter.drawText(QPointF((fixed(from.x()) + cell.x) / 64.0, (fixed(from.y()) + fixed(m_ascent)) / 64.0),
                             cell.text);
        }
    }
    painter.drawLine(QPointF(m_edges.first(), row.y + row.height), QPointF(m_edges.last(), row.y + row.height));
}

void TableColumns::drawFrame(QPainter &painter, qreal top, qreal bottom) const
{
    painter.drawLine(QPointF(m_edges.first(), top), QPointF(m_edges.last(), top));
    for (qreal x : m_edges)
        painter.drawLine(QPointF(x, top), QPointF(x, bottom));
}

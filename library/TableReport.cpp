#include "TableReport.h"

#include "LongRun.h"
#include "ReportHtml.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageRanges>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <memory>

QString TableReport::html() const
{
    QString body = head;
    for (const Table &t : tables) {
        body += t.before;
        QList<QStringList> chunk;
        auto flush = [&] {
            body += ReportHtml::table(t.headings, chunk);
            chunk.clear();
        };
        for (int i = 0; i < t.rowCount; ++i) {
            const QStringList cells = t.row(i);
            QStringList out;
            for (int c = 0; c < cells.size(); ++c)
                out << (t.rightAlign.value(c) ? ReportHtml::right(cells.at(c)) : ReportHtml::cell(cells.at(c)));
            chunk << out;
            if (chunk.size() == RowsPerTable)
                flush();
        }
        if (!chunk.isEmpty() || t.rowCount == 0)
            flush();
        body += t.after;
    }
    return ReportHtml::page(body + tail);
}

std::unique_ptr<QTextDocument> TableReport::document() const
{
    auto doc = std::make_unique<QTextDocument>();
    doc->setHtml(html());
    return doc;
}

namespace {
// Pages of the device with 2 cm margins, filled from the top; a part that does
// not fit below what is on the page starts the next one. Pages outside the
// range chosen in the printer's dialog are laid out (so the others break where
// they always do) but neither drawn nor sent to the device.
class Pages
{
public:
    Pages(QPagedPaintDevice &device, QPainter &painter)
        : m_device(device), m_painter(painter), m_ranges(device.pageRanges())
    {
        const qreal mx = 2 / 2.54 * device.logicalDpiX(), my = 2 / 2.54 * device.logicalDpiY();
        m_body = QRectF(mx, my, device.width() - 2 * mx, device.height() - 2 * my);
        m_y = m_body.top();
        m_emitted = shown();
    }
    bool shown() const { return m_ranges.isEmpty() || m_ranges.contains(m_page); }
    const QRectF &body() const { return m_body; }
    qreal left() const { return m_y > m_body.top() ? m_body.bottom() - m_y : m_body.height(); }
    bool atTop() const { return m_y <= m_body.top(); }
    qreal y() const { return m_y; }
    void advance(qreal h) { m_y += h; }
    void next()
    {
        finish();
        ++m_page;
        if (shown()) {
            // The device already holds one empty page for the first shown one.
            if (m_emitted)
                m_device.newPage();
            m_emitted = true;
        }
        m_y = m_body.top();
    }
    // The page number at the foot, on the right.
    void finish()
    {
        if (!shown())
            return;
        const QString number = QString::number(m_page);
        m_painter.setFont(QGuiApplication::font());
        const QFontMetricsF fm(m_painter.font(), &m_device);
        m_painter.drawText(QPointF(m_body.right() - fm.horizontalAdvance(number),
                                   m_body.bottom() + fm.ascent() + 5 * m_device.logicalDpiY() / 72.0),
                           number);
    }
    // An HTML part at the place, split over pages when it is taller than one.
    void html(const QString &part)
    {
        if (part.isEmpty())
            return;
        QTextDocument doc;
        doc.documentLayout()->setPaintDevice(&m_device);
        doc.setDocumentMargin(0);
        doc.setHtml(part);
        doc.setTextWidth(m_body.width());
        qreal height = doc.size().height(), from = 0;
        if (height > left() && !atTop())
            next();
        while (height > 0) {
            const qreal slice = std::min(height, left());
            if (shown())
                drawSlice(doc, from, slice);
            m_y += slice;
            from += slice;
            height -= slice;
            if (height > 0)
                next();
        }
    }

private:
    void drawSlice(QTextDocument &doc, qreal from, qreal slice)
    {
        m_painter.save();
        m_painter.translate(m_body.left(), m_y - from);
        QAbstractTextDocumentLayout::PaintContext ctx;
        ctx.clip = QRectF(0, from, m_body.width(), slice);
        ctx.palette.setColor(QPalette::Text, Qt::black);
        m_painter.setClipRect(ctx.clip);
        doc.documentLayout()->draw(&m_painter, ctx);
        m_painter.restore();
    }

    QPagedPaintDevice &m_device;
    QPainter &m_painter;
    const QPageRanges m_ranges;
    QRectF m_body;
    qreal m_y = 0;
    int m_page = 1;
    bool m_emitted = false; // a shown page has been drawn on the device
};

// One painted table: column edges from the relative widths, a row as tall as
// its tallest cell. Each cell's text is laid out once (measured and drawn from
// the same layout).
class TablePainter
{
public:
    TablePainter(QPainter &painter, const TableReport::Table &t, const QRectF &body, const QFont &font)
        : m_painter(painter), m_table(t), m_font(font, painter.device()), m_bold(m_font)
    {
        m_bold.setBold(true);
        m_pad = 2 * painter.device()->logicalDpiX() / 96.0;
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
        for (auto &cells : m_cells) {
            cells = std::make_unique<QTextLayout[]>(m_columns);
            for (int c = 0; c < m_columns; ++c)
                cells[c].setCacheEnabled(true); // drawn from the glyphs of the layout
        }
    }
    // Lays a row (or the headings, in bold) out; its height.
    qreal height(const QStringList &cells, bool bold)
    {
        qreal h = 0;
        auto &layouts = m_cells[bold];
        m_used[bold] = std::min(int(cells.size()), m_columns);
        for (int c = 0; c < m_used[bold]; ++c) {
            QTextLayout &layout = layouts[c];
            layout.setFont(bold ? m_bold : m_font);
            layout.setText(cells.at(c));
            QTextOption option(bold ? Qt::AlignHCenter : m_table.rightAlign.value(c) ? Qt::AlignRight : Qt::AlignLeft);
            option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
            layout.setTextOption(option);
            const qreal width = m_edges.at(c + 1) - m_edges.at(c) - 2 * m_pad;
            qreal y = 0;
            layout.beginLayout();
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setLineWidth(width);
                line.setPosition(QPointF(0, y));
                y += line.height();
            }
            layout.endLayout();
            h = std::max(h, y);
        }
        return h + 2 * m_pad;
    }
    // The row (or headings) laid out last and the line under it; the lines
    // above and beside the rows of a page are drawn once, by close().
    void draw(qreal y, qreal h, bool bold, bool shown)
    {
        if (m_top < 0)
            m_top = y;
        m_bottom = y + h;
        if (!shown)
            return;
        for (int c = 0; c < m_used[bold]; ++c)
            m_cells[bold][c].draw(&m_painter, QPointF(m_edges.at(c) + m_pad, y + m_pad));
        m_painter.drawLine(QPointF(m_edges.first(), y + h), QPointF(m_edges.last(), y + h));
    }
    // The frame and the column lines of the rows drawn since the last close.
    void close(bool shown)
    {
        if (m_top < 0)
            return;
        if (!shown) {
            m_top = -1;
            return;
        }
        m_painter.drawLine(QPointF(m_edges.first(), m_top), QPointF(m_edges.last(), m_top));
        for (qreal x : m_edges)
            m_painter.drawLine(QPointF(x, m_top), QPointF(x, m_bottom));
        m_top = -1;
    }

private:
    QPainter &m_painter;
    const TableReport::Table &m_table;
    QFont m_font, m_bold;
    qreal m_pad = 2;
    QList<qreal> m_edges;
    int m_columns = 0;
    std::unique_ptr<QTextLayout[]> m_cells[2]; // a row's, the headings'
    int m_used[2] = {0, 0};
    qreal m_top = -1, m_bottom = 0;
};
} // namespace

bool TableReport::paint(QPagedPaintDevice &device, LongRun &run) const
{
    int total = 0;
    for (const Table &t : tables)
        total += t.rowCount;
    run.setTotal(total);
    QPainter painter(&device);
    painter.setPen(QPen(Qt::black, 0));
    Pages pages(device, painter);
    QFont font = QGuiApplication::font();
    int done = 0;
    if (!run.step(done))
        return false;
    pages.html(head);
    for (const Table &t : tables) {
        pages.html(t.before);
        TablePainter table(painter, t, pages.body(), font);
        const qreal headingHeight = table.height(t.headings, true);
        auto headings = [&] {
            table.draw(pages.y(), headingHeight, true, pages.shown());
            pages.advance(headingHeight);
        };
        if (headingHeight * 2 > pages.left() && !pages.atTop())
            pages.next();
        headings();
        for (int i = 0; i < t.rowCount; ++i) {
            const QStringList cells = t.row(i);
            const qreal h = table.height(cells, false);
            if (h > pages.left()) {
                if (!run.step(done + i))
                    return false;
                table.close(pages.shown());
                pages.next();
                headings();
            }
            table.draw(pages.y(), h, false, pages.shown());
            pages.advance(h);
        }
        table.close(pages.shown());
        done += t.rowCount;
        pages.html(t.after);
    }
    pages.html(tail);
    pages.finish();
    return run.step(done);
}

#include "library/printing/TablePages.h"

#include "library/printing/PageNumber.h"
#include "library/printing/TableColumns.h"
#include "library/printing/TableReport.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPaintDevice>
#include <QPainter>
#include <QTextDocument>
#include <QTextOption>
#include <cstdlib>
#include <map>
#include <variant>
#include <vector>

namespace {
// Where a page starts: the part (an HTML part or a table), how much of an
// HTML part earlier pages hold, the first row of a table on the page.
struct Cursor
{
    int part = 0;
    qreal from = 0;
    int row = 0;
    bool inTable = false; // the table began on an earlier page
    int rowsDone = 0;     // rows of the tables finished on earlier pages
};

// What a page holds, in the order it is drawn.
struct Slice // a horizontal band of an HTML part
{
    const QTextDocument *doc;
    qreal from, height, y;
};
struct Frame // the top line and the column lines of a table's rows on a page
{
    const TableColumns *columns;
    qreal top, bottom;
};
using Item = std::variant<Slice, TableRow, Frame>;
struct Page
{
    std::vector<Item> items;
};

// An HTML part (head, text above or below a table, tail) or a table.
struct Part
{
    const QString *html;
    const TableReport::Table *table;
    const TableColumns *columns;
};

class Pages : public PageSequence
{
public:
    Pages(const TableReport &report, QPaintDevice &device) : m_device(device), m_number(QGuiApplication::font(), device)
    {
        const qreal mx = 2 / 2.54 * device.logicalDpiX(), my = 2 / 2.54 * device.logicalDpiY();
        m_body = QRectF(mx, my, device.width() - 2 * mx, device.height() - 2 * my);
        m_numberDrop = QFontMetricsF(QGuiApplication::font(), &device).ascent() + 5 * device.logicalDpiY() / 72.0;
        const auto html = [&](const QString &h) {
            if (!h.isEmpty())
                m_parts.push_back({&h, nullptr, nullptr});
        };
        html(report.head);
        for (const TableReport::Table &t : report.tables) {
            html(t.before);
            m_columns.push_back(std::make_unique<TableColumns>(t, m_body, QGuiApplication::font(), device));
            m_parts.push_back({nullptr, &t, m_columns.back().get()});
            html(t.after);
            m_total += t.rowCount;
        }
        html(report.tail);
        m_docs.resize(m_parts.size());
        m_starts.push_back(Cursor());
    }

    int layOut(int page) override
    {
        while (m_count < page && !m_complete) {
            Cursor c = m_starts.back();
            keep(m_count + 1, layPage(c));
            ++m_count;
            // A page too small to hold anything would never end the list.
            const Cursor &before = m_starts.back();
            const bool stuck =
                c.part == before.part && c.from == before.from && c.row == before.row && c.inTable == before.inTable;
            if (stuck)
                m_overflowed = true;
            if (c.part >= int(m_parts.size()) || stuck)
                m_complete = true;
            else
                m_starts.push_back(c);
        }
        return m_count;
    }

    int total() const override { return m_total; }
    int progress(int page) const override
    {
        const Cursor &c = m_starts.at(page - 1);
        return c.rowsDone + (c.inTable ? c.row : 0);
    }

    void draw(int page, QPainter &painter) override
    {
        auto it = m_kept.find(page);
        if (it == m_kept.end()) {
            Cursor c = m_starts.at(page - 1);
            it = keep(page, layPage(c));
        }
        painter.save();
        painter.setPen(QPen(Qt::black, 0));
        for (const Item &item : it->second.items)
            std::visit([&](const auto &i) { drawItem(painter, i); }, item);
        painter.restore();
        m_number.draw(painter, QPointF(m_body.right(), m_body.bottom() + m_numberDrop), page);
    }

private:
    // The pages drawn last stay laid out (a print draws each page just after
    // laying it out; the preview draws the few pages in view again and again).
    std::map<int, Page>::iterator keep(int page, Page &&laid)
    {
        if (m_kept.size() >= KeptPages) {
            // the page farthest from this one goes
            auto far = m_kept.begin();
            if (std::abs(std::prev(m_kept.end())->first - page) > std::abs(far->first - page))
                far = std::prev(m_kept.end());
            m_kept.erase(far);
        }
        return m_kept.insert_or_assign(page, std::move(laid)).first;
    }

    const QTextDocument &doc(int part)
    {
        auto &d = m_docs.at(std::size_t(part));
        if (!d) {
            d = std::make_unique<QTextDocument>();
            d->documentLayout()->setPaintDevice(&m_device);
            d->setDocumentMargin(0);
            // A narrow column of a total breaks between words, never inside one.
            QTextOption wrap = d->defaultTextOption();
            wrap.setWrapMode(QTextOption::WordWrap);
            d->setDefaultTextOption(wrap);
            d->setHtml(*m_parts.at(std::size_t(part)).html);
            d->setTextWidth(m_body.width());
        }
        return *d;
    }

    // Lays out the page that starts at the cursor; the cursor moves to where
    // the next page starts (past the last part when this page is the last).
    Page layPage(Cursor &c)
    {
        Page page;
        qreal y = m_body.top();
        const auto atTop = [&] { return y <= m_body.top(); };
        const auto left = [&] { return atTop() ? m_body.height() : m_body.bottom() - y; };
        while (c.part < int(m_parts.size())) {
            const Part &part = m_parts.at(std::size_t(c.part));
            if (part.html) {
                const QTextDocument &d = doc(c.part);
                const qreal height = d.size().height();
                // The text above a table (its title) goes with the table's
                // headings and a row.
                const std::size_t after = std::size_t(c.part) + 1;
                const TableColumns *table = after < m_parts.size() ? m_parts[after].columns : nullptr;
                const qreal keep = table ? table->headingHeight() * 2 : 0;
                if (c.from == 0 && height + keep > left() && !atTop())
                    return page; // it starts on the next page
                const qreal slice = std::min(height - c.from, left());
                if (slice > 0) {
                    page.items.emplace_back(Slice{&d, c.from, slice, y});
                    y += slice;
                    c.from += slice;
                }
                if (c.from < height)
                    return page; // the rest on the next page
                ++c.part;
                c.from = 0;
                continue;
            }
            const TableColumns &columns = *part.columns;
            const TableReport::Table &t = *part.table;
            // A table whose headings and a row would not fit starts on the next
            // page; one that goes on from the page before starts with its
            // headings and the row that did not fit there.
            bool checkFit = !c.inTable;
            if (!c.inTable) {
                if (columns.headingHeight() * 2 > left() && !atTop())
                    return page;
                c.inTable = true;
                c.row = 0;
            }
            const qreal top = y;
            page.items.emplace_back(columns.headings(y));
            y += columns.headingHeight();
            overflowsAt(y);
            for (int i = c.row; i < t.rowCount; ++i) {
                TableRow row = takeCarried(c.part, i, y);
                if (!row.columns)
                    row = columns.row(t.row(i), y);
                // The last row of the last table takes what closes the list
                // (its totals, the signature) along: neither stands alone on
                // a page of its own.
                const qreal closing = i + 1 == t.rowCount && i > c.row ? closingHeight(c.part, row.height) : 0;
                if ((checkFit || i > c.row) && row.height + closing > left()) {
                    page.items.emplace_back(Frame{&columns, top, y});
                    c.row = i;
                    m_carried = {c.part, i, std::move(row)};
                    return page;
                }
                y += row.height;
                overflowsAt(y);
                page.items.emplace_back(std::move(row));
            }
            page.items.emplace_back(Frame{&columns, top, y});
            c.rowsDone += t.rowCount;
            c.inTable = false;
            c.row = 0;
            ++c.part;
        }
        return page;
    }

    // The height of the HTML parts after a table when no other table follows
    // it and they fit with its headings and its last row (of `rowHeight`) on
    // one page; else 0: nothing is kept with the row.
    qreal closingHeight(int table, qreal rowHeight)
    {
        qreal height = 0;
        for (std::size_t p = std::size_t(table) + 1; p < m_parts.size(); ++p) {
            if (!m_parts[p].html)
                return 0;
            height += doc(int(p)).size().height();
        }
        const qreal page = m_body.height() - m_parts.at(std::size_t(table)).columns->headingHeight() - rowHeight;
        return height <= page ? height : 0;
    }

    // A row or the headings placed at the top of a page that end below its
    // foot: the page cannot hold them whole.
    void overflowsAt(qreal bottom)
    {
        if (bottom > m_body.bottom() + 0.01)
            m_overflowed = true;
    }

    // The row that did not fit at the foot of the page laid out last starts
    // the next one: laid out once.
    TableRow takeCarried(int part, int row, qreal y)
    {
        if (m_carried.part != part || m_carried.row != row || !m_carried.laid.columns)
            return TableRow();
        TableRow laid = std::move(m_carried.laid);
        m_carried.laid = TableRow();
        laid.y = y;
        return laid;
    }

    void drawItem(QPainter &painter, const Slice &s) const
    {
        painter.save();
        painter.translate(m_body.left(), s.y - s.from);
        QAbstractTextDocumentLayout::PaintContext ctx;
        ctx.clip = QRectF(0, s.from, m_body.width(), s.height);
        ctx.palette.setColor(QPalette::Text, Qt::black);
        painter.setClipRect(ctx.clip, Qt::IntersectClip);
        s.doc->documentLayout()->draw(&painter, ctx);
        painter.restore();
    }
    void drawItem(QPainter &painter, const TableRow &row) const { row.columns->draw(painter, row); }
    void drawItem(QPainter &painter, const Frame &f) const { f.columns->drawFrame(painter, f.top, f.bottom); }

    static constexpr std::size_t KeptPages = 6;
    QPaintDevice &m_device;
    PageNumber m_number;
    QRectF m_body;
    qreal m_numberDrop = 0;
    std::vector<Part> m_parts;
    std::vector<std::unique_ptr<TableColumns>> m_columns;
    std::vector<std::unique_ptr<QTextDocument>> m_docs;
    std::vector<Cursor> m_starts; // of every page laid out, and of the next
    std::map<int, Page> m_kept;
    struct
    {
        int part = -1, row = -1;
        TableRow laid;
    } m_carried;
    int m_total = 0;
};
} // namespace

std::unique_ptr<PageSequence> tablePages(const TableReport &report, QPaintDevice &device)
{
    return std::make_unique<Pages>(report, device);
}

#include "library/printing/TextPages.h"

#include "library/printing/PageNumber.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <algorithm>
#include <limits>
#include <vector>

namespace {
// A part of the laid-out document that a page break never cuts (a line, a
// table row), from its top to its bottom; a break right after it is not
// taken while another place is left on the page; one that must start a page
// (a paragraph or table set to begin a page) ends the page before it.
struct Unit
{
    qreal top = 0, bottom = 0;
    bool keepWithNext = false;
    bool startsPage = false;
    // Kept with the next where the page leaves room: a part of the lines that
    // end a document, which go with its signature as far as they fit.
    bool keepInSection = false;
};

// A page: the band of the long page it shows.
struct Band
{
    qreal from = 0, to = 0;
};

constexpr qreal SmallestScale = 0.5;

// The marks of a block's text (PageKeep), as flags.
enum Keep { KeepNone = 0, KeepNext = 1, KeepPrevious = 2, KeepSection = 4 };

int keepOf(const QTextBlock &block)
{
    int keep = KeepNone;
    for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
        const QString name = it.fragment().charFormat().toolTip();
        keep |= name == PageKeep::WithNext       ? KeepNext
                : name == PageKeep::WithPrevious ? KeepPrevious
                : name == PageKeep::WithSection  ? KeepSection
                                                 : KeepNone;
    }
    return keep;
}

class TextPages : public PageSequence
{
public:
    TextPages(const QTextDocument &source, QPaintDevice &device, bool oneSheet)
        : m_doc(source.clone()), m_number(m_doc->defaultFont(), device)
    {
        const qreal mx = 2 / 2.54 * device.logicalDpiX(), my = 2 / 2.54 * device.logicalDpiY();
        m_body = QRectF(mx, my, device.width() - 2 * mx, device.height() - 2 * my);
        m_numberAt = QPointF(m_body.right(), m_body.bottom() + QFontMetricsF(m_doc->defaultFont(), &device).ascent() +
                                                 5 * device.logicalDpiY() / 72.0);
        m_dpi = device.logicalDpiY();
        m_doc->documentLayout()->setPaintDevice(&device);
        m_doc->setDocumentMargin(0);
        layOutAt(1);
        if (oneSheet && m_doc->size().height() > m_body.height())
            shrinkToOnePage();
        collect();
        paginate();
        m_count = int(m_bands.size());
        m_complete = true;
    }

    int layOut(int) override { return m_count; }
    int total() const override { return m_count; }
    int progress(int page) const override { return page - 1; }

    void draw(int page, QPainter &painter) override
    {
        const Band &band = m_bands.at(std::size_t(page - 1));
        painter.save();
        painter.translate(m_body.topLeft());
        painter.scale(m_scale, m_scale);
        painter.translate(0, -band.from);
        // Wide enough for a table wider than the text, no higher than the band.
        const qreal margin = m_body.left() / m_scale;
        // The layout draws a line that only touches its clip: the line that
        // starts where the band ends belongs to the next page alone.
        const QRectF view(-margin, band.from + 0.5, m_body.width() / m_scale + 2 * margin, band.to - band.from - 1);
        painter.setClipRect(view, Qt::IntersectClip);
        QAbstractTextDocumentLayout::PaintContext ctx;
        ctx.clip = view;
        ctx.palette.setColor(QPalette::Text, Qt::black);
        m_doc->documentLayout()->draw(&painter, ctx);
        painter.restore();
        m_number.draw(painter, m_numberAt, page);
    }

private:
    // The document laid out as one long page, `scale` times its size on paper.
    void layOutAt(qreal scale)
    {
        m_scale = scale;
        m_doc->setTextWidth(m_body.width() / scale);
        // The layout goes only as far as it is asked about: all of it, now.
        m_doc->documentLayout()->blockBoundingRect(m_doc->lastBlock());
    }
    qreal pageHeight() const { return m_body.height() / m_scale; }
    bool fits() const { return m_doc->size().height() <= pageHeight(); }

    // The largest scale at which the document fits one page, to within a
    // hundredth; the smallest scale when it fits at none.
    void shrinkToOnePage()
    {
        qreal low = SmallestScale, high = 1;
        layOutAt(low);
        if (!fits())
            return;
        while (high - low > 0.01) {
            const qreal mid = (low + high) / 2;
            layOutAt(mid);
            (fits() ? low : high) = mid;
        }
        layOutAt(low);
    }

    // A part marked to stay with what is before it: the part before it goes
    // with it, and those back to the last heading too where they fit.
    void joinAbove(int keep)
    {
        if (m_units.empty() || !(keep & (KeepPrevious | KeepSection)))
            return;
        m_units.back().keepWithNext = true;
        if (!(keep & KeepSection) || m_section < 0)
            return;
        for (std::size_t i = std::size_t(m_section); i + 1 < m_units.size(); ++i)
            m_units[i].keepInSection = true;
    }

    void add(Unit u)
    {
        // A part laid out over the one before it goes with it, uncut.
        if (!m_units.empty() && u.top < m_units.back().bottom - 0.5) {
            Unit &before = m_units.back();
            before.bottom = std::max(before.bottom, u.bottom);
            before.keepWithNext = u.keepWithNext;
            return;
        }
        if (m_breakAfter)
            u.startsPage = true;
        m_breakAfter = false;
        m_units.push_back(u);
    }
    // The next unit starts a page when the format asks it of the part before
    // it or of the part it begins.
    void mark(const QTextFormat &format, bool begins)
    {
        const auto policy = QTextFormat::PageBreakFlags(format.intProperty(QTextFormat::PageBreakPolicy));
        if (begins && (policy & QTextFormat::PageBreak_AlwaysBefore))
            m_breakAfter = true;
        if (!begins && (policy & QTextFormat::PageBreak_AlwaysAfter))
            m_breakAfter = true;
    }

    void collect()
    {
        const QAbstractTextDocumentLayout *layout = m_doc->documentLayout();
        bool afterFrame = false;
        for (QTextFrame::iterator it = m_doc->rootFrame()->begin(); !it.atEnd(); ++it) {
            if (QTextFrame *frame = it.currentFrame()) {
                afterFrame = true;
                mark(frame->frameFormat(), true);
                if (auto *table = qobject_cast<QTextTable *>(frame)) {
                    collect(*table);
                } else {
                    const QRectF r = layout->frameBoundingRect(frame);
                    add({r.top(), r.bottom()});
                }
                mark(frame->frameFormat(), false);
                continue;
            }
            const QTextBlock block = it.currentBlock();
            const QTextLayout *lines = block.layout();
            // The empty block a table (any frame) ends with is laid out within
            // it, or over what follows it, and draws nothing.
            const bool frameEnd = afterFrame && block.length() <= 1;
            afterFrame = false;
            if (!lines || lines->lineCount() == 0 || frameEnd)
                continue;
            mark(block.blockFormat(), true);
            const qreal top = layout->blockBoundingRect(block).top() - lines->boundingRect().top();
            const bool heading = block.blockFormat().headingLevel() > 0;
            const int keep = keepOf(block);
            joinAbove(keep);
            for (int i = 0; i < lines->lineCount(); ++i) {
                const QTextLine line = lines->lineAt(i);
                const bool last = i + 1 == lines->lineCount();
                add({top + line.y(), top + line.y() + line.height(), !last || heading || (keep & KeepNext)});
                if (heading && i == 0)
                    m_section = int(m_units.size()) - 1; // a section starts with its heading
            }
            mark(block.blockFormat(), false);
        }
    }

    // A table's rows, each from the middle of the borders above it to the
    // middle of those below (the table's outer border for the first and the
    // last); rows that a cell spans go together.
    void collect(const QTextTable &table)
    {
        const QAbstractTextDocumentLayout *layout = m_doc->documentLayout();
        const int rows = table.rows(), columns = table.columns();
        if (rows == 0)
            return;
        std::vector<qreal> tops(std::size_t(rows), std::numeric_limits<qreal>::max());
        std::vector<qreal> bottoms(std::size_t(rows), std::numeric_limits<qreal>::lowest());
        std::vector<bool> spannedInto(std::size_t(rows), false); // a cell from a row above reaches into it
        std::vector<int> keeps(std::size_t(rows), KeepNone);     // the marks of a row's cells
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < columns; ++c) {
                const QTextTableCell cell = table.cellAt(r, c);
                if (!cell.isValid())
                    continue;
                if (cell.row() != r) {
                    spannedInto[std::size_t(r)] = true;
                    continue;
                }
                if (cell.column() != c)
                    continue;
                keeps[std::size_t(r)] |= keepOf(cell.firstCursorPosition().block());
                tops[std::size_t(r)] =
                    std::min(tops[std::size_t(r)], layout->blockBoundingRect(cell.firstCursorPosition().block()).top());
                bottoms[std::size_t(r)] = std::max(
                    bottoms[std::size_t(r)], layout->blockBoundingRect(cell.lastCursorPosition().block()).bottom());
            }
        }
        const QTextTableFormat format = table.format();
        const qreal toDevice = m_dpi / 96.0; // the layout's measures are in pixels of 96 dpi
        const qreal edge = (format.cellPadding() + 2 * format.border()) * toDevice;
        qreal top = tops.front() - edge;
        for (int first = 0; first < rows;) {
            int last = first;
            qreal bottom = bottoms[std::size_t(first)];
            while (last + 1 < rows && spannedInto[std::size_t(last + 1)])
                bottom = std::max(bottom, bottoms[std::size_t(++last)]);
            const qreal end = last + 1 == rows ? bottom + edge : (bottom + tops[std::size_t(last + 1)]) / 2;
            int keep = KeepNone;
            for (int r = first; r <= last; ++r)
                keep |= keeps[std::size_t(r)];
            joinAbove(keep);
            add({top, std::max(top, end), (first == 0 && last + 1 < rows) || (keep & KeepNext)});
            top = end;
            first = last + 1;
        }
    }

    // Each page ends before the first unit that does not fit on it, or before
    // the units that must go with that one; a unit taller than a page is cut
    // where the page ends.
    void paginate()
    {
        const qreal height = pageHeight();
        const qreal end = std::max(m_doc->size().height(), m_units.empty() ? 0 : m_units.back().bottom);
        qreal from = 0;
        std::size_t first = 0; // the first unit on the page (it may have begun on the page before)
        while (first < m_units.size()) {
            std::size_t next = first;
            while (next < m_units.size() && m_units[next].bottom - from <= height + 0.5 &&
                   !(next > first && m_units[next].startsPage))
                ++next;
            if (next == m_units.size()) {
                m_bands.push_back({from, std::min(end, from + height)});
                return;
            }
            const auto cutBefore = [&](bool inSection) {
                std::size_t cut = next;
                while (cut > first && !m_units[next].startsPage &&
                       (m_units[cut - 1].keepWithNext || (inSection && m_units[cut - 1].keepInSection)))
                    --cut;
                return cut;
            };
            std::size_t cut = cutBefore(true);
            if (cut == first) // the lines that end the document do not fit together
                cut = cutBefore(false);
            if (cut == first)
                cut = next; // all that fits goes together: it ends where it must
            if (cut == first) {
                // the unit is taller than a page
                m_bands.push_back({from, from + height});
                from += height;
                continue;
            }
            const qreal to = std::min(m_units[cut].top, from + height);
            m_bands.push_back({from, to});
            from = m_units[cut].top;
            first = cut;
        }
        if (m_bands.empty())
            m_bands.push_back({0, std::min(end, height)});
    }

    std::unique_ptr<QTextDocument> m_doc;
    PageNumber m_number;
    QRectF m_body;
    QPointF m_numberAt; // right end of the page number's baseline
    qreal m_dpi = 96;
    qreal m_scale = 1;
    std::vector<Unit> m_units;
    int m_section = -1; // the unit of the last heading
    bool m_breakAfter = false;
    std::vector<Band> m_bands;
};
} // namespace

std::unique_ptr<PageSequence> textPages(const QTextDocument &document, QPaintDevice &device, bool oneSheet)
{
    return std::make_unique<TextPages>(document, device, oneSheet);
}

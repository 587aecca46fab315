/*
 * Shows a document's pages stacked in one column and has them laid out and painted as scrolling
 * brings them into view. Page numbers start at 1, and every position follows from the zoom and the
 * paper size. A change of zoom therefore keeps an order: read the current page, set the zoom, drop
 * the cached images, reset the scroll ranges, scroll back to that page. The page sequence is held
 * by reference and must outlive the view.
 */
#include "common/PageView.h"

#include "library/core/LongRun.h"
#include "library/printing/PrintJob.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

namespace {
constexpr int Gap = 12; // screen pixels around and between the pages
}

PageView::PageView(PageSequence &pages, const QRectF &paper, const QRectF &printable, qreal dpi, QWidget *parent)
    : QAbstractScrollArea(parent), m_pages(pages), m_paper(paper), m_printable(printable), m_dpi(dpi)
{
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn); // fitting the width does not hide or show it
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setBackgroundRole(QPalette::Dark);
    viewport()->setAutoFillBackground(true);
    // An image's cost is its size in bytes, so the cache holds up to 64 MiB and drops the least
    // recently used pages beyond that.
    m_images.setMaxCost(64 * 1024 * 1024);
    m_pages.layOut(1);
}

int PageView::places() const
{
    // With 3 pages laid out and more to come this gives 4: the empty place lets the view scroll
    // past page 3, which makes layOutInView fetch the next one.
    return std::max(1, m_pages.count() + (m_pages.complete() ? 0 : 1));
}

qreal PageView::pageTop(int page) const
{
    return Gap + (page - 1) * (pageHeight() + Gap);
}

int PageView::currentPage() const
{
    const qreal middle = verticalScrollBar()->value() + viewport()->height() / 2.0;
    // Half a gap is taken off so that the border between two pages lies mid-gap. With pages 100
    // high, page 1 ends at 112 and page 2 starts at 124: a middle of 117 gives page 1, 118 gives
    // page 2.
    const int page = int((middle - Gap / 2.0) / (pageHeight() + Gap)) + 1;
    return std::clamp(page, 1, std::max(1, m_pages.count()));
}

void PageView::showPage(int page)
{
    if (m_busy)
        return;
    if (page == m_pages.count() + 1) {
        m_pages.layOut(page);
    } else if (page > m_pages.count() && !m_pages.complete()) {
        // Far pages take a while: the run shows its progress and can be
        // stopped, at the last page laid out by then.
        m_busy = true;
        LongRun run(QStringLiteral("Menyusun halaman ..."), m_pages.total());
        while (m_pages.count() < page && !m_pages.complete() && run.step(m_pages.progress(m_pages.count())))
            m_pages.layOut(m_pages.count() + 1);
        m_busy = false;
    }
    // A request past the end, such as the one Ctrl+End makes, becomes the last page laid out.
    page = std::clamp(page, 1, std::max(1, m_pages.count()));
    updateRanges();
    verticalScrollBar()->setValue(int(pageTop(page) - Gap));
    layOutInView();
    viewport()->update();
    emit changed();
}

void PageView::fitToWidth()
{
    setZoom(m_zoom, Fit::Width);
}

void PageView::fitToPage()
{
    setZoom(m_zoom, Fit::Page);
}

// On a 96 dpi screen with a 600 dpi device, actual size is a zoom of 0.16, and the limits are
// 0.016 and 1.28.
void PageView::zoomBy(qreal factor)
{
    // From a tenth of the paper's size on the screen to eight times it.
    const qreal actual = logicalDpiY() / m_dpi;
    setZoom(std::clamp(m_zoom * factor, actual / 10, actual * 8), Fit::None);
}

void PageView::setZoom(qreal zoom, Fit fit)
{
    // Read before the zoom changes, because currentPage divides the scroll position by the page
    // height at the old zoom.
    const int page = currentPage();
    m_fit = fit;
    m_zoom = zoom;
    applyFit();
    // Images are kept by page number alone, so those drawn at the old zoom have to go.
    m_images.clear();
    // The ranges come before setValue, which would otherwise clamp the new position to the old
    // range.
    updateRanges();
    verticalScrollBar()->setValue(int(pageTop(page) - Gap));
    layOutInView();
    viewport()->update();
    emit changed();
}

// A view 824 wide leaves 800 between the gaps; paper 4000 wide then gets zoom 0.2. The floor of 50
// pixels keeps the zoom positive in a tiny view, and Fit::None leaves it alone.
void PageView::applyFit()
{
    const qreal w = viewport()->width() - 2 * Gap, h = viewport()->height() - 2 * Gap;
    if (m_fit == Fit::Width)
        m_zoom = std::max(w, 50.0) / m_paper.width();
    else if (m_fit == Fit::Page)
        m_zoom = std::max(std::min(w / m_paper.width(), h / m_paper.height()), 50.0 / m_paper.width());
}

void PageView::updateRanges()
{
    const int height = int(Gap + places() * (pageHeight() + Gap));
    const int width = int(pageWidth() + 2 * Gap);
    verticalScrollBar()->setRange(0, std::max(0, height - viewport()->height()));
    verticalScrollBar()->setPageStep(viewport()->height());
    verticalScrollBar()->setSingleStep(std::max(1, viewport()->height() / 20));
    horizontalScrollBar()->setRange(0, std::max(0, width - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    horizontalScrollBar()->setSingleStep(std::max(1, viewport()->width() / 20));
}

void PageView::layOutInView()
{
    // The page at the foot of the view, when it is the one still to come,
    // is laid out; the view then has room for the one after it.
    if (m_busy)
        return;
    const qreal bottom = verticalScrollBar()->value() + viewport()->height();
    // With pages 100 high, a foot at 124 gives (124 - 12) / 112 + 1 = 2: a page is wanted as soon
    // as its top edge reaches the foot.
    const int last = int((bottom - Gap) / (pageHeight() + Gap)) + 1;
    if (last > m_pages.count() && !m_pages.complete()) {
        m_pages.layOut(last);
        updateRanges();
        emit changed();
    }
}

void PageView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    if (m_fit != Fit::None) {
        const int page = currentPage();
        const qreal before = m_zoom;
        applyFit();
        // A resize that leaves the zoom as it was, such as a new height when fitting the width,
        // keeps the images and the scroll position.
        if (before != m_zoom) {
            m_images.clear();
            updateRanges();
            verticalScrollBar()->setValue(int(pageTop(page) - Gap));
        }
    }
    updateRanges();
    layOutInView();
}

void PageView::scrollContentsBy(int, int)
{
    layOutInView();
    viewport()->update();
    emit changed();
}

void PageView::keyPressEvent(QKeyEvent *event)
{
    if (event->modifiers() & Qt::ControlModifier) {
        if (event->key() == Qt::Key_Home) {
            showPage(1);
            return;
        }
        if (event->key() == Qt::Key_End) {
            showPage(std::numeric_limits<int>::max());
            return;
        }
    }
    QAbstractScrollArea::keyPressEvent(event);
}

const QImage &PageView::image(int page)
{
    if (const QImage *kept = m_images.object(page))
        return *kept;
    auto *img = new QImage(QSize(int(pageWidth()), int(pageHeight())), QImage::Format_ARGB32_Premultiplied);
    img->fill(Qt::white);
    {
        QPainter painter(img);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        painter.scale(m_zoom, m_zoom);
        // Set after the scale, so the offset counts in device pixels: it moves the origin from the
        // sheet's corner to that of the printable area.
        painter.translate(m_printable.topLeft() - m_paper.topLeft());
        m_pages.draw(page, painter);
    }
    m_images.insert(page, img, int(img->sizeInBytes()));
    return *m_images.object(page);
}

void PageView::paintEvent(QPaintEvent *)
{
    QPainter painter(viewport());
    // Centres a page narrower than the view; a wider one starts one gap in and follows the
    // horizontal bar.
    const int x0 = -horizontalScrollBar()->value() + std::max(Gap, int((viewport()->width() - pageWidth()) / 2));
    const int y0 = -verticalScrollBar()->value();
    const int first = std::max(1, int((verticalScrollBar()->value() - Gap) / (pageHeight() + Gap)) + 1);
    for (int page = first; page <= m_pages.count(); ++page) {
        const int top = y0 + int(pageTop(page));
        if (top > viewport()->height())
            break;
        const QImage &img = image(page);
        painter.fillRect(QRect(x0 + 3, top + 3, img.width(), img.height()), QColor(0, 0, 0, 90)); // its shadow
        painter.drawImage(QPoint(x0, top), img);
        painter.setPen(Qt::black);
        painter.drawRect(QRect(x0, top, img.width() - 1, img.height() - 1));
    }
}

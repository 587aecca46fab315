#pragma once
#include <QAbstractScrollArea>
#include <QCache>
#include <QImage>
#include <QRectF>

class PageSequence;

// The pages of a document one below the other, as the preview shows them.
// Only the pages in view are laid out and drawn: scrolling past the last page
// laid out lays out the next one.
class PageView : public QAbstractScrollArea
{
    Q_OBJECT
public:
    // `paper`: the sheet in the pixels of the device the pages are laid out
    // on, with the printable area the pages draw in; `dpi`: that device's.
    PageView(PageSequence &pages, const QRectF &paper, const QRectF &printable, qreal dpi, QWidget *parent = nullptr);

    // The page in the middle of the view (1 when there is none yet).
    int currentPage() const;
    // Lays the pages out as far as `page` (or to the end of the document)
    // and brings it to the top of the view.
    void showPage(int page);

    enum class Fit { Width, Page, None };
    void fitToWidth();
    void fitToPage();
    void zoomBy(qreal factor);
    Fit fit() const { return m_fit; }
    qreal zoom() const { return m_zoom; } // screen pixels per device pixel

signals:
    // The pages laid out or the current page changed.
    void changed();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void setZoom(qreal zoom, Fit fit);
    void applyFit();
    // Pages known, with room for the next one while the document goes on.
    int places() const;
    qreal pageHeight() const { return m_paper.height() * m_zoom; }
    qreal pageWidth() const { return m_paper.width() * m_zoom; }
    qreal pageTop(int page) const;
    void updateRanges();
    // Lays out the pages coming into view.
    void layOutInView();
    const QImage &image(int page);

    PageSequence &m_pages;
    QRectF m_paper, m_printable;
    qreal m_dpi;
    qreal m_zoom = 0.1;
    Fit m_fit = Fit::Width;
    QCache<int, QImage> m_images;
    bool m_busy = false; // laying far pages out
};

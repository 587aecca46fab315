#include "PrintJob.h"

#include "LibraryError.h"
#include "LongRun.h"
#include "SafeWrite.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QPageRanges>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QScreen>
#include <QTextDocument>
#include <QTextFrame>

#include <exception>

namespace {
// The PDF writer's device: every byte straight into the safe write. The
// writer does not look at a write's result, so the first failure is kept and
// thrown once the pages are painted.
class SafeWriteDevice : public QIODevice
{
public:
    explicit SafeWriteDevice(SafeWrite &out) : m_out(out) { open(QIODevice::WriteOnly); }
    void rethrow() const
    {
        if (m_failure)
            std::rethrow_exception(m_failure);
    }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override
    {
        if (m_failure)
            return -1;
        try {
            m_out.write(QByteArrayView(data, size));
        } catch (...) {
            m_failure = std::current_exception();
            return -1;
        }
        return size;
    }

private:
    SafeWrite &m_out;
    std::exception_ptr m_failure;
};

qreal sourceDpi(bool vertical)
{
    // The resolution a text document lays itself out in when it has no device.
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 96;
    return vertical ? screen->logicalDotsPerInchY() : screen->logicalDotsPerInchX();
}
} // namespace

DocumentJob::DocumentJob(std::unique_ptr<QTextDocument> document)
    : m_owned(std::move(document)), m_document(*m_owned)
{
}

DocumentJob::DocumentJob(const QTextDocument &document) : m_document(document) {}

DocumentJob::~DocumentJob() = default;

std::unique_ptr<QTextDocument> DocumentJob::document() const
{
    return std::unique_ptr<QTextDocument>(m_document.clone());
}

bool DocumentJob::paint(QPagedPaintDevice &device, LongRun &run) const
{
    // A copy laid out on the device, with margins of 2 cm and room for the
    // page number, as the text document prints itself.
    std::unique_ptr<QTextDocument> doc(m_document.clone());
    QPainter painter(&device);
    doc->documentLayout()->setPaintDevice(painter.device());
    const qreal dpiX = sourceDpi(false), dpiY = sourceDpi(true);
    QTextFrameFormat fmt = doc->rootFrame()->frameFormat();
    fmt.setLeftMargin(int((2 / 2.54) * dpiX));
    fmt.setRightMargin(int((2 / 2.54) * dpiX));
    fmt.setTopMargin(int((2 / 2.54) * dpiY));
    fmt.setBottomMargin(int((2 / 2.54) * dpiY));
    doc->rootFrame()->setFrameFormat(fmt);
    const QRectF body(0, 0, device.width(), device.height());
    const qreal scaleX = painter.device()->logicalDpiX() / dpiX, scaleY = painter.device()->logicalDpiY() / dpiY;
    const QPointF pageNumberPos(body.width() - fmt.rightMargin() * scaleX,
                                body.height() - fmt.bottomMargin() * scaleY
                                    + QFontMetrics(doc->defaultFont(), painter.device()).ascent()
                                    + 5 * painter.device()->logicalDpiY() / 72.0);
    doc->setPageSize(body.size());
    const int pages = doc->pageCount();
    // The pages asked for in the printer's dialog, all when none were.
    const QPageRanges ranges = device.pageRanges();
    run.setTotal(pages);
    bool first = true;
    for (int page = 1; page <= pages; ++page) {
        if (!run.step(page - 1))
            return false;
        if (!ranges.isEmpty() && !ranges.contains(page))
            continue;
        if (!first)
            device.newPage();
        first = false;
        painter.save();
        painter.translate(body.left(), body.top() - (page - 1) * body.height());
        const QRectF view(0, (page - 1) * body.height(), body.width(), body.height());
        QAbstractTextDocumentLayout::PaintContext ctx;
        painter.setClipRect(view);
        ctx.clip = view;
        ctx.palette.setColor(QPalette::Text, Qt::black);
        doc->documentLayout()->draw(&painter, ctx);
        painter.setClipping(false);
        painter.setFont(doc->defaultFont());
        const QString number = QString::number(page);
        painter.drawText(qRound(pageNumberPos.x() - painter.fontMetrics().horizontalAdvance(number)),
                         qRound(pageNumberPos.y() + view.top()), number);
        painter.restore();
    }
    return run.step(pages);
}

bool PrintJobs::writePdf(const PrintJob &job, const QString &fileName, const QString &title, const QPageLayout *layout)
{
    SafeWrite file(fileName);
    SafeWriteDevice device(file);
    {
        LongRun run(QStringLiteral("Mencetak %1 ...").arg(title));
        QPdfWriter writer(&device);
        if (layout)
            writer.setPageLayout(*layout);
        else
            writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setTitle(title);
        if (!job.paint(writer, run))
            return false; // the safe write goes without its commit: the file stays as it was
    }
    device.rethrow();
    file.commit();
    return true;
}

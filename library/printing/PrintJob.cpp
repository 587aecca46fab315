#include "library/printing/PrintJob.h"

#include "library/core/LibraryError.h"
#include "library/core/LongRun.h"
#include "library/core/SafeWrite.h"
#include "library/printing/PageBuffers.h"
#include "library/printing/TextPages.h"

#include <QPageRanges>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextDocument>
#include <exception>

namespace {
// What a print that cannot be done whole says.
const QString Refused = QStringLiteral("Printer Menolak Mencetak Dokumen Ini");
const QString TooSmall =
    QStringLiteral("Halaman Terlalu Kecil Untuk Isi Dokumen Ini: Ada Baris Yang Tidak Muat Pada Satu Halaman");
} // namespace

bool PrintJob::paint(QPagedPaintDevice &device, LongRun &run) const
{
    const ReusedPageBuffers buffers;
    QPainter painter;
    if (!painter.begin(&device))
        throw LibraryError(Refused);
    const std::unique_ptr<PageSequence> sequence = pages(device);
    // The pages asked for in the printer's dialog, all when none were.
    const QPageRanges ranges = device.pageRanges();
    run.setTotal(sequence->total());
    bool first = true; // the device already holds the first page drawn
    for (int page = 1; sequence->layOut(page) >= page; ++page) {
        if (sequence->overflowed())
            throw LibraryError(TooSmall);
        if (!run.step(sequence->progress(page)))
            return false;
        if (!ranges.isEmpty() && !ranges.contains(page))
            continue;
        if (!first && !device.newPage())
            throw LibraryError(Refused);
        first = false;
        sequence->draw(page, painter);
    }
    if (sequence->overflowed())
        throw LibraryError(TooSmall);
    if (!painter.end())
        throw LibraryError(Refused);
    return run.step(sequence->total());
}

QString PrintJobs::firstHeading(const QTextDocument &doc)
{
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        if (b.blockFormat().headingLevel() > 0)
            return b.text().simplified();
    return QString();
}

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

} // namespace

DocumentJob::DocumentJob(std::unique_ptr<QTextDocument> document, Sheets sheets)
    : m_owned(std::move(document)), m_document(*m_owned), m_sheets(sheets)
{
}

DocumentJob::DocumentJob(const QTextDocument &document) : m_document(document) {}

DocumentJob::~DocumentJob() = default;

std::unique_ptr<QTextDocument> DocumentJob::document() const
{
    return std::unique_ptr<QTextDocument>(m_document.clone());
}

QString DocumentJob::caption() const
{
    return PrintJobs::firstHeading(m_document);
}

std::unique_ptr<PageSequence> DocumentJob::pages(QPaintDevice &device) const
{
    return textPages(m_document, device, m_sheets == Sheets::One);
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

/*
 * Paints documents page by page on a paged device and writes them to PDF files. A job supplies a
 * page sequence; the shared paint loop lays out a page, reports progress, then draws it. For a PDF
 * the bytes run from painter to writer to a device that passes them to the safe write. Write
 * failures are held there and rethrown outside the painting code. PdfFile keeps this chain open
 * across several jobs, and its file is committed only if every added job was painted whole.
 */
#include "library/printing/PrintJob.h"

#include "library/core/LibraryError.h"
#include "library/core/LongRun.h"
#include "library/core/SafeWrite.h"
#include "library/printing/PageBuffers.h"
#include "library/printing/TextPages.h"

#include <QDir>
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
    // Declared before the painter, so it is destroyed after it and the allocator limits still hold
    // while painting ends.
    const ReusedPageBuffers buffers;
    QPainter painter;
    if (!painter.begin(&device))
        throw LibraryError(Refused);
    bool first = true;
    if (!paint(painter, device, run, first))
        return false;
    if (!painter.end())
        throw LibraryError(Refused);
    return true;
}

bool PrintJob::paint(QPainter &painter, QPagedPaintDevice &device, LongRun &run, bool &first) const
{
    const std::unique_ptr<PageSequence> sequence = pages(device);
    // The pages asked for in the printer's dialog, all when none were.
    const QPageRanges ranges = device.pageRanges();
    run.setTotal(sequence->total());
    // The count falls short of the page asked for once the document has ended: with three pages,
    // layOut(4) returns 3 and the loop stops.
    for (int page = 1; sequence->layOut(page) >= page; ++page) {
        if (sequence->overflowed())
            throw LibraryError(TooSmall);
        // Stands before the range check, so pages that are skipped still move the progress and the
        // user can stop during them.
        if (!run.step(sequence->progress(page)))
            return false;
        if (!ranges.isEmpty() && !ranges.contains(page))
            continue;
        // The device starts with a page open, so a new one is needed only between drawn pages.
        // With the range 3-4, page 3 goes on the open page and page 4 starts the next.
        if (!first && !device.newPage())
            throw LibraryError(Refused);
        first = false;
        sequence->draw(page, painter);
    }
    // The layOut call that ends the loop may itself set the flag, which the check inside the loop
    // would then not see.
    if (sequence->overflowed())
        throw LibraryError(TooSmall);
    return run.step(sequence->total());
}

QString PrintJobs::firstHeading(const QTextDocument &doc)
{
    // Body text has heading level 0. The text returned has its line breaks and runs of spaces
    // reduced to single spaces.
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
        // Later writes are refused, so the first failure is not overwritten and no bytes follow a
        // gap.
        if (m_failure)
            return -1;
        try {
            m_out.write(QByteArrayView(data, size));
        } catch (...) {
            // Kept instead of thrown, because Qt's writer calls this function and is not built to
            // have exceptions pass through it.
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

// m_owned is declared before m_document, so it already holds the document when the reference binds
// to it. Swapping the members would bind through an empty pointer.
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

// Member order matters: each of file, device, writer and painter uses the one before it.
// Destruction runs in reverse, so the painter goes first and the buffers' allocator setting
// outlasts them all.
struct PrintJobs::PdfFile::Parts
{
    Parts(const QString &fileName, const QString &title, const QPageLayout *layout)
        : name(fileName), file(fileName), device(file), writer(&device)
    {
        if (layout)
            writer.setPageLayout(*layout);
        else
            writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setTitle(title);
    }
    QString name;
    ReusedPageBuffers buffers;
    SafeWrite file;
    SafeWriteDevice device;
    QPdfWriter writer;
    QPainter painter;
    bool first = true; // no page drawn yet
    bool whole = true; // no job stopped halfway
};

PrintJobs::PdfFile::PdfFile(const QString &fileName, const QString &title, const QPageLayout *layout)
    : m_parts(std::make_unique<Parts>(fileName, title, layout))
{
    if (!m_parts->painter.begin(&m_parts->writer))
        throw LibraryError(Refused);
}

PrintJobs::PdfFile::~PdfFile()
{
    if (m_parts->painter.isActive())
        m_parts->painter.end(); // the safe write goes without its commit: the file stays as it was
}

bool PrintJobs::PdfFile::add(const PrintJob &job, const QString &title)
{
    if (!m_parts->whole)
        return false;
    // Set beforehand so that an exception out of paint also leaves the file marked as not whole.
    m_parts->whole = false; // until every page of the job is there
    LongRun run(QStringLiteral("Mencetak %1 ...").arg(title));
    m_parts->whole = job.paint(m_parts->painter, m_parts->writer, run, m_parts->first);
    // The failure stays stored after this throw, so a later commit throws it again even if paint
    // returned true.
    m_parts->device.rethrow();
    return m_parts->whole;
}

void PrintJobs::PdfFile::commit()
{
    if (!m_parts->whole)
        throw LibraryError(QStringLiteral("Pencetakan Tidak Selesai, File %1 Tidak Ditulis")
                               .arg(QDir::toNativeSeparators(fileName())));
    // Ending the painter makes the writer put out the rest of the PDF, so failures are checked
    // again after it and before the commit.
    if (!m_parts->painter.end())
        throw LibraryError(Refused);
    m_parts->device.rethrow();
    m_parts->file.commit();
}

QString PrintJobs::PdfFile::fileName() const
{
    return m_parts->name;
}

bool PrintJobs::writePdf(const PrintJob &job, const QString &fileName, const QString &title, const QPageLayout *layout)
{
    PdfFile file(fileName, title, layout);
    if (!file.add(job, title))
        return false; // the file stays as it was
    file.commit();
    return true;
}

#pragma once
#include <QString>
#include <memory>

class LongRun;
class QPagedPaintDevice;
class QPageLayout;
class QTextDocument;

// A document ready to go to a printer or a PDF file, page by page, with its
// progress shown (LongRun) and the user able to stop it.
class PrintJob
{
public:
    virtual ~PrintJob() = default;
    // Paints every page on the device (its first page is open); false when the
    // run was stopped before the last page.
    virtual bool paint(QPagedPaintDevice &device, LongRun &run) const = 0;
    // The same document as a text document, for a sink that takes one.
    virtual std::unique_ptr<QTextDocument> document() const = 0;
};

// A text document printed as QTextDocument::print lays it out (2 cm margins,
// the page number at the foot), one page at a time.
class DocumentJob : public PrintJob
{
public:
    explicit DocumentJob(std::unique_ptr<QTextDocument> document);
    explicit DocumentJob(const QTextDocument &document); // not owned: it outlives the job
    ~DocumentJob() override;
    bool paint(QPagedPaintDevice &device, LongRun &run) const override;
    std::unique_ptr<QTextDocument> document() const override;

private:
    std::unique_ptr<QTextDocument> m_owned;
    const QTextDocument &m_document;
};

namespace PrintJobs {
// Writes the job to an A4 PDF file through a temporary file: a stopped or
// failed run leaves the file as it was (or no file). False when stopped; a
// failure throws LibraryError.
// The pages are A4 unless a layout is given.
bool writePdf(const PrintJob &job, const QString &fileName, const QString &title,
              const QPageLayout *layout = nullptr);
} // namespace PrintJobs

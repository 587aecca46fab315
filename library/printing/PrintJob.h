#pragma once
#include <QString>
#include <memory>

class LongRun;
class QPagedPaintDevice;
class QPageLayout;
class QPaintDevice;
class QPainter;
class QTextDocument;

// The pages of a document laid out on a device, one after another and only
// as far as they are asked for: the preview lays out the pages it shows, a
// print lays out each page just before it draws it.
class PageSequence
{
public:
    virtual ~PageSequence() = default;
    // Lays pages out until `page` (from 1) is laid out or the document ends;
    // the number of pages laid out.
    virtual int layOut(int page) = 0;
    int count() const { return m_count; }
    // The last page is laid out: count() is the document's page count.
    bool complete() const { return m_complete; }
    // Draws a laid-out page with the painter, in the coordinates of the
    // device the pages were laid out on (its printable area from 0,0).
    virtual void draw(int page, QPainter &painter) = 0;
    // The work of a run, for its progress: the whole, and the part laid out
    // before a laid-out page (rows for a list, pages for a text document).
    virtual int total() const = 0;
    virtual int progress(int page) const = 0;
    // Something laid out was taller than a page can hold (a row of a table
    // that is taller than the page under the table's headings): the page cuts
    // it at its foot, so the pages lack part of the document.
    bool overflowed() const { return m_overflowed; }

protected:
    int m_count = 0;
    bool m_complete = false;
    bool m_overflowed = false;
};

// A document ready to go to a printer, a PDF file or the preview, page by
// page, with its progress shown (LongRun) and the user able to stop it.
class PrintJob
{
public:
    virtual ~PrintJob() = default;
    // Its pages on the device (the device only lends its size and
    // resolution; it must outlive the sequence).
    virtual std::unique_ptr<PageSequence> pages(QPaintDevice &device) const = 0;
    // The same document as a text document, for a sink that takes one.
    virtual std::unique_ptr<QTextDocument> document() const = 0;
    // The text of the document's first heading (its caption), if any.
    virtual QString caption() const = 0;
    // Paints every page on the device (its first page is open), the pages
    // chosen in the printer's dialog only when some were; false when the run
    // was stopped before the last page. Throws LibraryError when the device
    // refuses to paint or to start a page, or when the pages would lack part
    // of the document (see PageSequence::overflowed): a print that is not
    // whole is never taken for done.
    bool paint(QPagedPaintDevice &device, LongRun &run) const;
    // The same on a device that already holds pages of other documents
    // (`first` true while it holds none, false once a page is drawn): the
    // painter is active on it and stays so.
    bool paint(QPainter &painter, QPagedPaintDevice &device, LongRun &run, bool &first) const;

    // The name of a file that holds the document alone ("PPh21 F113301
    // 000001-PPH21 05-2007.pdf"); empty when the document names none.
    QString fileName() const { return m_fileName; }
    void setFileName(const QString &name) { m_fileName = name; }

private:
    QString m_fileName;
};

// A text document on pages with margins of 2 cm and the page number at the
// foot, cut only between lines and table rows (see textPages). A certificate
// takes one sheet.
class DocumentJob : public PrintJob
{
public:
    enum class Sheets { AsNeeded, One };
    explicit DocumentJob(std::unique_ptr<QTextDocument> document, Sheets sheets = Sheets::AsNeeded);
    explicit DocumentJob(const QTextDocument &document); // not owned: it outlives the job
    ~DocumentJob() override;
    std::unique_ptr<PageSequence> pages(QPaintDevice &device) const override;
    std::unique_ptr<QTextDocument> document() const override;
    QString caption() const override;

private:
    std::unique_ptr<QTextDocument> m_owned;
    const QTextDocument &m_document;
    Sheets m_sheets = Sheets::AsNeeded;
};

namespace PrintJobs {
// The text of the document's first heading; empty when it has none.
QString firstHeading(const QTextDocument &document);
// Writes the job to an A4 PDF file through a temporary file: a stopped or
// failed run leaves the file as it was (or no file). False when stopped; a
// failure throws LibraryError.
// The pages are A4 unless a layout is given.
bool writePdf(const PrintJob &job, const QString &fileName, const QString &title, const QPageLayout *layout = nullptr);

// A PDF file of several documents, one after another in the order they are
// added, written through a temporary file: only commit() gives it its name,
// whole; a file dropped without it (a failure, a stopped run) leaves the file
// as it was (or no file).
class PdfFile
{
public:
    // The pages are A4 unless a layout is given.
    PdfFile(const QString &fileName, const QString &title, const QPageLayout *layout = nullptr);
    ~PdfFile();
    PdfFile(const PdfFile &) = delete;
    PdfFile &operator=(const PdfFile &) = delete;

    QString fileName() const;
    // The job's pages after those added before; false when the run was
    // stopped (the file is then no longer whole: it is not to be committed).
    // A failure throws LibraryError.
    bool add(const PrintJob &job, const QString &title);
    // The pages added so far, on the disk under the file's name; a failure
    // throws LibraryError and leaves the file as it was.
    void commit();

private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};
} // namespace PrintJobs

#pragma once
#include "library/printing/PrintJob.h"
#include "library/printing/ReportRequest.h"

#include <QString>
#include <memory>

class LibraryError;
class QTextDocument;

// Where a finished document goes: the print dialog and the preview window
// belong to the window layer, which installs its sink at start-up; tests
// install their own.
class ReportSink
{
public:
    virtual ~ReportSink() = default;
    virtual void print(QTextDocument &document, const QString &title) = 0;
    virtual void preview(QTextDocument &document, const QString &title) = 0;
    // A document painted page by page (a long one shows its progress and can
    // be stopped); a sink without pages of its own takes its text document.
    virtual void printJob(const PrintJob &job, const QString &title);
    // The preview of such a document (a long one lays out only the pages
    // viewed); a sink without pages of its own takes its text document.
    virtual void previewJob(const PrintJob &job, const QString &title);
    // Several documents printed in one go: the printer is asked for once, at
    // the first of them, and every later one goes to the same printer; a file
    // chosen then (proposed under `fileName`) takes them all, one after
    // another, and is written at finishBatch(). A document printed from its
    // preview asks for a printer or a file of its own, never a file written
    // before in the batch.
    virtual void beginBatch(const QString &fileName) { (void)fileName; }
    // What the batch printed is there: its file written (a failure throws
    // LibraryError). A batch ended without it writes no file.
    virtual void finishBatch() {}
    virtual void endBatch() {}
};

// While it lives, the documents printed form one batch (ReportSink::beginBatch).
class PrintBatch
{
public:
    explicit PrintBatch(const QString &fileName = QString());
    ~PrintBatch();
    PrintBatch(const PrintBatch &) = delete;
    PrintBatch &operator=(const PrintBatch &) = delete;
    // See ReportSink::finishBatch.
    void finish();
    // A document of the batch failed: what was printed before it is kept as
    // finish() keeps it, and the failure is thrown on (with finish()'s own
    // text after it when that fails too).
    [[noreturn]] void failWith(const LibraryError &error);

private:
    std::shared_ptr<ReportSink> m_sink;
};

// The report printer: builds a document from what is stored (HTML rendered by
// QTextDocument) and hands it to the sink, or renders it to a PDF file.
class cReportPrinter
{
public:
    static void setSink(std::shared_ptr<ReportSink> sink);
    static std::shared_ptr<ReportSink> sink();

    void PrintReport(const QString &npwp, const QString &kdForm, int masa, int tahun, const QString &noBukti,
                     int pembetulan, const QString &keterangan);
    void PreviewReport(const QString &npwp, const QString &kdForm, int masa, int tahun, const QString &noBukti,
                       int pembetulan, const QString &keterangan, bool showModal = true, int mode = 1);

    // The document as HTML and as a laid-out text document; a form code without
    // a layout throws LibraryError.
    static QString html(const ReportRequest &request);
    static std::unique_ptr<QTextDocument> document(const ReportRequest &request);
    // The document as a print job: painted tables for the long lists, the
    // text document for the rest.
    static std::unique_ptr<PrintJob> job(const ReportRequest &request);
    // Renders the document to a PDF file, written through a temporary file:
    // a failure never leaves half a file under the name, and a run the user
    // stopped leaves the file as it was (false).
    static bool renderPdf(const ReportRequest &request, const QString &fileName);
    // The name a document goes by: its form number, period and number; for a
    // report that is no form, its caption (the document's first heading) in
    // place of the form number.
    static QString title(const ReportRequest &request, const QString &caption = QString());
    // The name of a PDF file of the document alone: its family, form code,
    // number, description and period ("PPh21 F113301 000001-PPH21
    // 05-2007.pdf"; a revision after the first adds "Pembetulan 1"), every
    // character a file name may not hold made "-".
    static QString fileName(const ReportRequest &request);
    // The same of a batch of a family's documents of a period ("PPh21
    // 05-2007.pdf").
    static QString batchFileName(const QString &kdJenisPajak, int masa, int tahun, int pembetulan);
};

#include "common/PrintService.h"

#include "common/PreviewWindow.h"
#include "common/Services.h"
#include "common/StandardTexts.h"
#include "library/core/LibraryError.h"
#include "library/core/LongRun.h"
#include "library/printing/cReportPrinter.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QSet>
#include <QTextDocument>
#include <memory>

namespace {
// The folder the print dialog proposes a file in: that of the last file
// chosen in this run, the home folder before.
QString &lastFolder()
{
    static QString folder = QDir::homePath();
    return folder;
}

bool toFile(const QPrinter &printer)
{
    return printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
}

class DialogSink : public ReportSink
{
public:
    void print(QTextDocument &document, const QString &title) override { printJob(DocumentJob(document), title); }

    void printJob(const PrintJob &job, const QString &title) override
    {
        if (m_batch > 0)
            printInBatch(job, title);
        else
            printAlone(job, title);
    }

    void beginBatch(const QString &fileName) override
    {
        if (m_batch++ > 0)
            return;
        m_batchName = fileName;
        m_asked = false;
        m_printer.reset();
        m_file.reset();
        m_written.clear();
    }

    void finishBatch() override
    {
        if (m_batch != 1 || !m_file)
            return;
        const std::unique_ptr<PrintJobs::PdfFile> file = std::move(m_file);
        file->commit();
        m_written << file->fileName();
    }

    void endBatch() override
    {
        if (m_batch == 0 || --m_batch > 0)
            return;
        m_file.reset(); // not finished: the file stays as it was
        m_printer.reset();
        m_written.clear();
    }

    void preview(QTextDocument &document, const QString &title) override { previewJob(DocumentJob(document), title); }

    void previewJob(const PrintJob &job, const QString &title) override
    {
        // The pages are laid out on the printer's page as they are viewed;
        // Cetak asks for a printer or a file of this document's own.
        QPrinter printer(QPrinter::HighResolution);
        printer.setDocName(title);
        // A print that fails from the preview says so there; the preview stays.
        PreviewWindow window(
            job, printer, title, [&] { Trap([&] { printAlone(job, title); }); }, QApplication::activeWindow());
        placePreview(&window);
        window.exec();
    }

private:
    // The document on a printer, or in a file, chosen for it alone.
    void printAlone(const PrintJob &job, const QString &title)
    {
        const std::unique_ptr<QPrinter> printer = choosePrinter(job.fileName(), title);
        if (!printer)
            return;
        if (!toFile(*printer)) {
            paint(*printer, job, title);
            return;
        }
        const QPageLayout layout = printer->pageLayout();
        if (PrintJobs::writePdf(job, printer->outputFileName(), title, &layout) && m_batch > 0)
            m_written << printer->outputFileName();
    }

    // The document on the batch's printer, or after the others in its file.
    void printInBatch(const PrintJob &job, const QString &title)
    {
        if (!m_asked) {
            m_asked = true; // refused once, the batch prints nothing
            std::unique_ptr<QPrinter> printer =
                choosePrinter(m_batchName.isEmpty() ? job.fileName() : m_batchName, title);
            if (printer && toFile(*printer)) {
                const QPageLayout layout = printer->pageLayout();
                m_file = std::make_unique<PrintJobs::PdfFile>(printer->outputFileName(), title, &layout);
            } else {
                m_printer = std::move(printer);
            }
        }
        if (m_file)
            m_file->add(job, title);
        else if (m_printer)
            paint(*m_printer, job, title);
    }

    void paint(QPrinter &printer, const PrintJob &job, const QString &title)
    {
        printer.setDocName(title);
        LongRun run(QStringLiteral("Mencetak %1 ...").arg(title));
        bool done = false;
        try {
            done = job.paint(printer, run);
        } catch (const LibraryError &) {
            printer.abort();
            throw;
        }
        if (!done)
            printer.abort();
        else if (printer.printerState() == QPrinter::Error)
            throw LibraryError(QStringLiteral("Printer Gagal Mencetak %1").arg(title));
    }

    // The printer the user chose in the dialog, which proposes a file named
    // `fileName`; nullptr when refused. A file this batch wrote already is
    // refused: a later document never takes its place.
    std::unique_ptr<QPrinter> choosePrinter(const QString &fileName, const QString &title)
    {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setDocName(title);
        // The name is proposed; a printer stays the first choice.
        printer->setOutputFileName(QDir(lastFolder()).filePath(fileName));
        printer->setOutputFormat(QPrinter::NativeFormat);
        StandardTexts::install();
        QPrintDialog dialog(printer.get(), QApplication::activeWindow());
        dialog.setObjectName(QStringLiteral("dlgCetak"));
        dialog.setWindowTitle(title);
        if (dialog.exec() != QDialog::Accepted)
            return nullptr;
        if (!toFile(*printer))
            return printer;
        const QString chosen = QFileInfo(printer->outputFileName()).absoluteFilePath();
        printer->setOutputFileName(chosen);
        lastFolder() = QFileInfo(chosen).absolutePath();
        if (m_written.contains(chosen))
            throw LibraryError(QStringLiteral("File %1 Sudah Berisi Dokumen Lain Yang Dicetak Sebelumnya, "
                                              "Silahkan Pilih Nama File Lain")
                                   .arg(QDir::toNativeSeparators(chosen)));
        return printer;
    }

    int m_batch = 0;
    QString m_batchName;
    bool m_asked = false;
    std::unique_ptr<QPrinter> m_printer;        // the batch's printer (not a file)
    std::unique_ptr<PrintJobs::PdfFile> m_file; // the batch's file, written at its finish
    QSet<QString> m_written;                    // the files the batch wrote
};
} // namespace

void placePreview(QWidget *dialog)
{
    // Most of the screen, whether or not a window manager maximises it (the
    // preview fits the page to the width of its view).
    QScreen *screen = QApplication::activeWindow() ? QApplication::activeWindow()->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen) {
        const QRect area = screen->availableGeometry();
        const QSize size(area.width() * 9 / 10, area.height() * 9 / 10);
        dialog->setGeometry(QRect(
            area.topLeft() + QPoint((area.width() - size.width()) / 2, (area.height() - size.height()) / 2), size));
    }
    dialog->setWindowState(dialog->windowState() | Qt::WindowMaximized);
}

void installPrintService()
{
    cReportPrinter::setSink(std::make_shared<DialogSink>());
}

#include "common/PrintService.h"

#include "common/PreviewWindow.h"
#include "common/Services.h"
#include "common/StandardTexts.h"
#include "library/core/LibraryError.h"
#include "library/core/LongRun.h"
#include "library/printing/cReportPrinter.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QTextDocument>
#include <memory>

namespace {
class DialogSink : public ReportSink
{
public:
    void print(QTextDocument &document, const QString &title) override { printJob(DocumentJob(document), title); }

    void printJob(const PrintJob &job, const QString &title) override
    {
        QPrinter *printer = choosePrinter(title);
        if (!printer)
            return;
        // A file chosen in the dialog is written whole or not at all.
        if (printer->outputFormat() == QPrinter::PdfFormat && !printer->outputFileName().isEmpty()) {
            const QPageLayout layout = printer->pageLayout();
            PrintJobs::writePdf(job, printer->outputFileName(), title, &layout);
            return;
        }
        printer->setDocName(title);
        LongRun run(QStringLiteral("Mencetak %1 ...").arg(title));
        bool done = false;
        try {
            done = job.paint(*printer, run);
        } catch (const LibraryError &) {
            printer->abort();
            throw;
        }
        if (!done)
            printer->abort();
        else if (printer->printerState() == QPrinter::Error)
            throw LibraryError(QStringLiteral("Printer Gagal Mencetak %1").arg(title));
    }

    void beginBatch() override
    {
        if (m_batch++ == 0) {
            m_batchPrinter.reset();
            m_batchAsked = false;
        }
    }

    void endBatch() override
    {
        if (m_batch > 0 && --m_batch == 0)
            m_batchPrinter.reset();
    }

    void preview(QTextDocument &document, const QString &title) override { previewJob(DocumentJob(document), title); }

    void previewJob(const PrintJob &job, const QString &title) override
    {
        // The pages are laid out on the printer's page as they are viewed;
        // Cetak goes to the print dialog as a print from the window does.
        QPrinter printer(QPrinter::HighResolution);
        printer.setDocName(title);
        // A print that fails from the preview says so there; the preview stays.
        PreviewWindow window(
            job, printer, title, [&] { Trap([&] { printJob(job, title); }); }, QApplication::activeWindow());
        placePreview(&window);
        window.exec();
    }

private:
    // The printer of the batch, or the one the user chose in the dialog;
    // nullptr when refused.
    QPrinter *choosePrinter(const QString &title)
    {
        if (m_batch > 0 && m_batchPrinter)
            return m_batchPrinter.get();
        if (m_batch > 0 && m_batchAsked)
            return nullptr; // the printer was refused for this batch
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setDocName(title);
        StandardTexts::install();
        QPrintDialog dialog(printer.get(), QApplication::activeWindow());
        dialog.setWindowTitle(title);
        m_batchAsked = m_batch > 0;
        if (dialog.exec() != QDialog::Accepted)
            return nullptr;
        m_lastPrinter = std::move(printer);
        if (m_batch > 0)
            m_batchPrinter = std::move(m_lastPrinter);
        return m_batch > 0 ? m_batchPrinter.get() : m_lastPrinter.get();
    }

    int m_batch = 0;
    bool m_batchAsked = false;
    std::unique_ptr<QPrinter> m_batchPrinter;
    std::unique_ptr<QPrinter> m_lastPrinter;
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

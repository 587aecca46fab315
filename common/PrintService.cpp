#include "PrintService.h"

#include "library/cReportPrinter.h"

#include <QApplication>
#include <QPrintDialog>
#include <QGuiApplication>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QScreen>
#include <QPrinter>
#include <QTextDocument>
#include <memory>

namespace {
class DialogSink : public ReportSink
{
public:
    void print(QTextDocument &document, const QString &title) override
    {
        if (m_batch > 0 && m_batchPrinter) {
            m_batchPrinter->setDocName(title);
            document.print(m_batchPrinter.get());
            return;
        }
        if (m_batch > 0 && m_batchAsked)
            return; // the printer was refused for this batch
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setDocName(title);
        QPrintDialog dialog(printer.get(), QApplication::activeWindow());
        dialog.setWindowTitle(title);
        m_batchAsked = m_batch > 0;
        if (dialog.exec() != QDialog::Accepted)
            return;
        document.print(printer.get());
        if (m_batch > 0)
            m_batchPrinter = std::move(printer);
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

    void preview(QTextDocument &document, const QString &title) override
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setDocName(title);
        QPrintPreviewDialog dialog(&printer, QApplication::activeWindow());
        dialog.setWindowTitle(title);
        QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                         [&document](QPrinter *p) { document.print(p); });
        placePreview(&dialog);
        dialog.exec();
    }

private:
    int m_batch = 0;
    bool m_batchAsked = false;
    std::unique_ptr<QPrinter> m_batchPrinter;
};
} // namespace

void placePreview(QPrintPreviewDialog *dialog)
{
    // Most of the screen, whether or not a window manager maximises it, with
    // the page fitted to the width of the view.
    QScreen *screen = QApplication::activeWindow() ? QApplication::activeWindow()->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen) {
        const QRect area = screen->availableGeometry();
        const QSize size(area.width() * 9 / 10, area.height() * 9 / 10);
        dialog->setGeometry(QRect(area.topLeft() + QPoint((area.width() - size.width()) / 2,
                                                        (area.height() - size.height()) / 2),
                                  size));
    }
    dialog->setWindowState(dialog->windowState() | Qt::WindowMaximized);
    if (auto *view = dialog->findChild<QPrintPreviewWidget *>())
        view->fitToWidth();
}

void installPrintService()
{
    cReportPrinter::setSink(std::make_shared<DialogSink>());
}

#include "PrintService.h"

#include "library/cReportPrinter.h"

#include <QApplication>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTextDocument>

namespace {
class DialogSink : public ReportSink
{
public:
    void print(QTextDocument &document, const QString &title) override
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setDocName(title);
        QPrintDialog dialog(&printer, QApplication::activeWindow());
        dialog.setWindowTitle(title);
        if (dialog.exec() == QDialog::Accepted)
            document.print(&printer);
    }

    void preview(QTextDocument &document, const QString &title) override
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setDocName(title);
        QPrintPreviewDialog dialog(&printer, QApplication::activeWindow());
        dialog.setWindowTitle(title);
        QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                         [&document](QPrinter *p) { document.print(p); });
        dialog.setWindowState(dialog.windowState() | Qt::WindowMaximized);
        dialog.exec();
    }
};
} // namespace

void installPrintService()
{
    cReportPrinter::setSink(std::make_shared<DialogSink>());
}

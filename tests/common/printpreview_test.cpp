#include "support/Drive.h"
#include "support/TestRegistry.h"

#include "common/PrintService.h"

#include <QGuiApplication>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>
#include <QTest>

// The print preview opens over most of the screen with the page fitted to its width.
class PrintPreviewTest : public QObject
{
    Q_OBJECT
private slots:
    void opensLargeAndFitsThePageWidth()
    {
        QPrinter printer(QPrinter::HighResolution);
        QPrintPreviewDialog dialog(&printer);
        placePreview(&dialog);
        Drive::show(&dialog);
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY2(dialog.width() >= area.width() * 8 / 10 && dialog.height() >= area.height() * 8 / 10,
                 qPrintable(QStringLiteral("%1x%2").arg(dialog.width()).arg(dialog.height())));
        auto *view = dialog.findChild<QPrintPreviewWidget *>();
        QVERIFY(view);
        QCOMPARE(view->zoomMode(), QPrintPreviewWidget::FitToWidth);
        dialog.close();
    }
};

ZZ_TEST(PrintPreviewTest)
#include "printpreview_test.moc"

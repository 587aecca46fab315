#include "tests/support/Drive.h"
#include "tests/support/PageText.h"
#include "tests/support/TestRegistry.h"

#include "common/PageView.h"
#include "common/PreviewWindow.h"
#include "common/PrintService.h"
#include "common/ProgressService.h"
#include "library/core/LongRun.h"
#include "library/printing/TableReport.h"
#include "library/printing/cReportPrinter.h"

#include <QGuiApplication>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTest>
#include <QTextDocument>

namespace {
// A list of that many rows.
TableReport list(int rows)
{
    TableReport t;
    t.head = QStringLiteral("<p><b>DAFTAR PEGAWAI</b></p>");
    TableReport::Table table;
    table.headings = {"No.", "Nama", "Jumlah"};
    table.widths = {1, 4, 2};
    table.rightAlign = {true, false, true};
    table.rowCount = rows;
    table.row = [](int i) {
        return QStringList{QString::number(i + 1), QStringLiteral("PEGAWAI %1").arg(i + 1), "1.000"};
    };
    table.after = QStringLiteral("<p>Jumlah seluruhnya</p>");
    t.tables << table;
    t.tail = QStringLiteral("<p>Pemotong Pajak,</p>");
    return t;
}

// The job previewed through the program's printer service; `work` runs on
// the shown preview, which it closes.
void preview(const PrintJob &job, const std::function<void(PreviewWindow *)> &work)
{
    installPrintService();
    bool shown = false;
    Drive::whenShown(QStringLiteral("frmPreview"), [&](QWidget *w) {
        shown = true;
        work(qobject_cast<PreviewWindow *>(w));
        Drive::click(Drive::find(w, QStringLiteral("cmdTutup")));
    });
    cReportPrinter::sink()->previewJob(job, QStringLiteral("D.1.1.32.01 05/2007"));
    cReportPrinter::setSink({});
    QVERIFY(shown);
}

QString countText(PreviewWindow *w)
{
    return Drive::find<QLabel>(w, QStringLiteral("lblHalaman"))->text();
}
} // namespace

// The print preview opens over most of the screen with the page fitted to its
// width, its first page drawn before the rest of a long document is laid out;
// the pages further on are laid out as they come into view.
class PrintPreviewTest : public QObject
{
    Q_OBJECT
private slots:
    void opensLargeAndFitsThePageWidth()
    {
        QTextDocument doc;
        doc.setHtml(QStringLiteral("<p>SURAT SETORAN PAJAK</p>"));
        preview(DocumentJob(doc), [](PreviewWindow *w) {
            const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
            QVERIFY2(w->width() >= area.width() * 8 / 10 && w->height() >= area.height() * 8 / 10,
                     qPrintable(QStringLiteral("%1x%2").arg(w->width()).arg(w->height())));
            QVERIFY2(w->minimumSizeHint().width() <= 1366 && w->minimumSizeHint().height() <= 700,
                     qPrintable(
                         QStringLiteral("%1x%2").arg(w->minimumSizeHint().width()).arg(w->minimumSizeHint().height())));
            QCOMPARE(w->view()->fit(), PageView::Fit::Width);
            QCOMPARE(countText(w), QStringLiteral("dari 1"));
            QVERIFY(PageText::of(w->pages(), 1).join(' ').contains("SURAT SETORAN PAJAK"));
        });
    }

    void firstPageBeforeTheRest()
    {
        const TableReport job = list(3000);
        preview(job, [](PreviewWindow *w) {
            auto &pages = w->pages();
            // Shown with page 1 (and the one coming into view) laid out only.
            QVERIFY2(pages.count() <= 2, qPrintable(QString::number(pages.count())));
            QVERIFY(!pages.complete());
            QCOMPARE(countText(w), QStringLiteral("dari %1+").arg(pages.count()));
            const QStringList first = PageText::of(pages, 1);
            QVERIFY(first.contains("DAFTAR PEGAWAI"));
            QVERIFY(first.contains("PEGAWAI 1"));
            QCOMPARE(Drive::find<QSpinBox>(w, QStringLiteral("txtHalaman"))->value(), 1);

            // Paging on lays out the pages reached, not the rest.
            Drive::click(Drive::find(w, QStringLiteral("cmdBerikutnya")));
            Drive::click(Drive::find(w, QStringLiteral("cmdBerikutnya")));
            QCOMPARE(Drive::find<QSpinBox>(w, QStringLiteral("txtHalaman"))->value(), 3);
            QVERIFY2(pages.count() >= 3 && pages.count() <= 4, qPrintable(QString::number(pages.count())));
            const QStringList third = PageText::of(pages, 3);
            QVERIFY(third.contains("No.")); // the headings again
            w->view()->setFocus();
            Drive::key(Qt::Key_PageDown);
            Drive::key(Qt::Key_PageDown);
            QVERIFY2(pages.count() <= 6, qPrintable(QString::number(pages.count())));
            QVERIFY(!pages.complete());

            // The last page: the whole document laid out, its last rows shown.
            Drive::click(Drive::find(w, QStringLiteral("cmdTerakhir")));
            QVERIFY(pages.complete());
            const int count = pages.count();
            QVERIFY2(count > 30, qPrintable(QString::number(count)));
            QCOMPARE(w->view()->currentPage(), count);
            QCOMPARE(Drive::find<QSpinBox>(w, QStringLiteral("txtHalaman"))->value(), count);
            QCOMPARE(countText(w), QStringLiteral("dari %1").arg(count));
            const QStringList last = PageText::of(pages, count);
            QVERIFY(last.contains("Pemotong Pajak,"));
            QVERIFY(last.contains(QString::number(count))); // its page number
            QVERIFY(PageText::of(pages, count - 1).contains("PEGAWAI 3000") || last.contains("PEGAWAI 3000"));

            // A page typed in, and back to the first.
            Drive::typeIn(Drive::find(w, QStringLiteral("txtHalaman")), QStringLiteral("7"));
            Drive::enter();
            QCOMPARE(w->view()->currentPage(), 7);
            Drive::click(Drive::find(w, QStringLiteral("cmdPertama")));
            QCOMPARE(w->view()->currentPage(), 1);
            // A page long left behind is laid out again as it was.
            QCOMPARE(PageText::of(pages, 3), third);
        });
    }

    // Going far into a long document shows the progress of the layout, and
    // Batal stops it at the page laid out by then.
    void farPagesCanBeStopped()
    {
        installProgressService();
        const TableReport job = list(3000);
        int clicks = 0;
        ProgressDialogs::setWatcher([&](QProgressDialog &d) {
            QCOMPARE(d.labelText(), QStringLiteral("Menyusun halaman ..."));
            if (!d.wasCanceled() && d.value() > 300) {
                Drive::click(d.findChild<QPushButton *>());
                ++clicks;
            }
        });
        preview(job, [&](PreviewWindow *w) {
            Drive::click(Drive::find(w, QStringLiteral("cmdTerakhir")));
            PageSequence &pages = w->pages();
            QCOMPARE(clicks, 1);
            QVERIFY(!pages.complete());
            QVERIFY2(pages.count() > 3 && pages.count() < 40, qPrintable(QString::number(pages.count())));
            QCOMPARE(w->view()->currentPage(), pages.count());
            QCOMPARE(countText(w), QStringLiteral("dari %1+").arg(pages.count()));
        });
        ProgressDialogs::setWatcher({});
        LongRun::setReporter({});
    }
};

ZZ_TEST(PrintPreviewTest)
#include "printpreview_test.moc"

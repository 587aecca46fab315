// The Pasal 21/26 list and return with many certificates in one period: list
// open, page change, filter and sort; the return's Recalc; rendering the list to
// PDF. Usage: bench_pph21_list [count] [pdf]  (default 100000; "pdf" also
// renders the list, which takes long at full size)
#include "BenchDatabase.h"
#include "library/DataSource.h"
#include "library/ReportRequest.h"
#include "library/TransactionGuard.h"
#include "library/cD113201.h"
#include "library/cDataGateway.h"
#include "library/cF113201.h"
#include "library/cReportPrinter.h"

#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>

namespace {
const QString Npwp = QStringLiteral("092542943407000");
} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int count = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100000;
    const bool pdf = argc > 2 && QByteArray(argv[2]) == "pdf";
    QTemporaryDir dir;
    prepareBenchDatabase(dir);
    QElapsedTimer t;
    t.start();
    fillPph21Certificates(Npwp, count);
    std::printf("stored %d certificates: %.0f ms\n", count, ms(t));

    cF113201 ret;
    ret.AddNew(Npwp, QStringLiteral("F113201"), QStringLiteral("01"), 5, 2007, 0, QStringLiteral("-"), QStringLiteral("111"),
               QStringLiteral("PT ZUZO"), QStringLiteral("JL. MERDEKA 1"), QDate(2007, 6, 1), QDate(2007, 5, 1));
    ret.SaveRecord();
    t.restart();
    ret.Recalc(1);
    std::printf("return Recalc: %.1f ms (JmlB164 %lld)\n", ms(t), ret.amount(QStringLiteral("JmlB164")));

    cD113201 list;
    list.OpenList(Npwp, 5, 2007, 0);
    auto a = list.rsListA();
    a->sort(QStringLiteral("NoBukti"), false);
    a->clearFilter();
    auto first = a->page(0, 100);
    std::printf("list open (both sections, sorted, first page): %.1f ms (A %d, B %d rows)\n", ms(t), a->RecordCount(),
                list.rsListB()->RecordCount());
    // Coming back from a certificate reads the list again.
    list.OpenList(Npwp, 5, 2007, 0);
    a = list.rsListA();
    std::printf("list read again: %.1f ms\n", ms(t));
    auto last = a->page((a->RecordCount() - 1) / 100 * 100, 100);
    std::printf("page change (last page): %.3f ms (%d rows)\n", ms(t), int(last.size()));
    a->setFilter(QStringLiteral("NmWPdetails"), QStringLiteral("PEGAWAI 99"));
    auto filtered = a->page(0, 100);
    std::printf("filter (name contains): %.1f ms (%d rows)\n", ms(t), a->RecordCount());
    a->clearFilter();
    a->sort(QStringLiteral("NmWPdetails"), true);
    auto sorted = a->page(0, 100);
    std::printf("sort (name descending): %.1f ms\n", ms(t));
    a->sort(QStringLiteral("DtA5details"), false);
    std::printf("sort (date ascending): %.1f ms\n", ms(t));
    if (pdf) {
        ReportRequest r;
        r.npwp = Npwp;
        r.kdForm = QStringLiteral("D113201");
        r.masa = 5;
        r.tahun = 2007;
        cReportPrinter::renderPdf(r, dir.filePath(QStringLiteral("list.pdf")));
        const double took = ms(t);
        QFile out(dir.filePath(QStringLiteral("list.pdf")));
        out.open(QIODevice::ReadOnly);
        const QByteArray bytes = out.readAll();
        // Every page object of the file, the page tree ("/Type /Pages") not counted.
        const qsizetype pages = bytes.count("/Type /Page\n") + bytes.count("/Type /Page ") + bytes.count("/Type /Page/");
        std::printf("list to PDF: %.0f ms (%lld bytes, %lld pages)\n", took, qlonglong(bytes.size()), qlonglong(pages));
    }
    return first.empty() || sorted.empty() || filtered.size() > 100 ? 1 : 0;
}

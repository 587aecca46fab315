// Long lists on paper: the Pasal 21/26 certificate list of a period with many
// certificates, previewed and rendered to PDF. Figures: the list read into its
// printed form, the preview shown with its first page drawn, the preview's
// last page (every page laid out), the list to PDF (pages and pages per
// second); beside each, raw SQLite reading the same cells (C API, same
// database file, same run) and the ratio. Processor time of the thread, the
// time on the clock in the notes. The steps run on the empty database, then
// on an old one holding years of other months (BenchYears).
// Usage: bench_print_paper [count] [--years=N] [--small]  (default 100000)
#include "BenchDatabase.h"
#include "BenchYears.h"
#include "RawPph21List.h"

#include "common/PageView.h"
#include "common/PreviewWindow.h"
#include "library/printing/PrintJob.h"
#include "library/printing/ReportRequest.h"
#include "library/core/cDataGateway.h"
#include "library/pph21/cF113201.h"
#include "library/printing/cReportPrinter.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <cstdio>

namespace {
const QString Npwp = QStringLiteral("092542943407000");

void storeReturn()
{
    cF113201 ret;
    ret.AddNew(Npwp, QStringLiteral("F113201"), QStringLiteral("01"), 5, 2007, 0, QStringLiteral("-"), QStringLiteral("111"),
               QStringLiteral("PT ZUZO"), QStringLiteral("JL. MERDEKA 1"), QDate(2007, 6, 1), QDate(2007, 5, 1));
    ret.Recalc(1);
    ret.SaveRecord();
    cDataGateway().ExecSQL(QStringLiteral("INSERT INTO PROFILE (NPWP, NAMA_WP_PROFILE, ALAMAT, JENIS_WP)"
                                          " VALUES (?, 'PT ZUZO', 'JL. MERDEKA 1', 'Bukan Pemungut')"),
                           {Npwp});
}

qsizetype pdfPages(const QString &file)
{
    QFile f(file);
    f.open(QIODevice::ReadOnly);
    const QByteArray b = f.readAll();
    // Every page object of the file, the page tree ("/Type /Pages") not counted.
    return b.count("/Type /Page\n") + b.count("/Type /Page ") + b.count("/Type /Page/");
}

// The list previewed and printed to PDF from the database at `file`.
void steps(const QString &file, const QTemporaryDir &dir)
{
    RawSqlite raw(file);
    const std::string sql = listSql();
    size_t rows = 0;
    rawList(raw, sql, &rows); // both readers start on a warm page cache
    const double rawRead = rawList(raw, sql, &rows);

    ReportRequest r;
    r.npwp = Npwp;
    r.kdForm = QStringLiteral("D113201");
    r.masa = 5;
    r.tahun = 2007;
    r.noBukti = QStringLiteral("-");
    CpuTimer t;
    QElapsedTimer wall;
    char note[160];
    {
        cReportPrinter::job(r); // our reader starts on a warm page cache too
        t.start();
        const auto job = cReportPrinter::job(r);
        report("list read into its printed form", elapsedMs(t), rawRead);
    }
    {
        wall.start();
        t.start();
        const auto job = cReportPrinter::job(r);
        QPrinter printer(QPrinter::HighResolution);
        PreviewWindow window(*job, printer, cReportPrinter::title(r), {});
        window.resize(1300, 700);
        window.show();
        window.view()->viewport()->grab(); // the pages in view drawn
        const double first = elapsedMs(t);
        std::snprintf(note, sizeof note, "(%.0f ms on the clock; %d of the pages laid out; raw: the rows read)",
                      double(wall.nsecsElapsed()) / 1e6, window.pages().count());
        report("preview shown, first page drawn", first, rawRead, note);

        wall.restart();
        window.view()->showPage(std::numeric_limits<int>::max());
        window.view()->viewport()->grab();
        const double last = elapsedMs(t);
        const int pages = window.pages().count();
        std::snprintf(note, sizeof note, "(%d pages, %.0f pages/s, %.0f ms on the clock)", pages, pages / last * 1000,
                      double(wall.nsecsElapsed()) / 1e6);
        report("preview, last page (every page laid out)", last, rawRead, note);
    }
    {
        const QString pdf = dir.filePath(QStringLiteral("list.pdf"));
        wall.restart();
        t.start();
        cReportPrinter::renderPdf(r, pdf);
        const double took = elapsedMs(t);
        const qsizetype pages = pdfPages(pdf);
        std::snprintf(note, sizeof note, "(%lld pages, %.0f pages/s, %.0f ms on the clock, %.1f MB)", qlonglong(pages),
                      pages / took * 1000, double(wall.nsecsElapsed()) / 1e6, QFile(pdf).size() / 1048576.0);
        report("list to PDF", took, rawRead, note);
    }
    std::printf("   %zu rows (raw)\n", rows);
}

void run(int count, const BenchYears::Options &o)
{
    QTemporaryDir dir;
    const QString file = prepareBenchDatabase(dir);
    fillPph21Certificates(Npwp, count);
    storeReturn();
    std::printf("-- %d certificates in 05/2007\n", count);
    BenchYears::twice(file, {5, 2007}, o, [&](const QString &at) {
        steps(at, dir);
        return 0;
    });
    DataSource::close();
}
} // namespace

int main(int argc, char **argv)
{
    const BenchYears::Options o = BenchYears::options(argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    run(o.number(0, 100000), o);
    return 0;
}

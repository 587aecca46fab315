// The print window and the report to the tax office with many certificates in
// one period: the print list's refresh, the return's amounts against its
// payments, and the report file at half and at full size. Beside each figure
// the same work done by raw SQLite (C API, same database file, same rows) and
// the ratio; each size on the empty database, then again on an old one (see
// BenchYears.h). Usage: bench_print_report [count] [--small] [--years=N]
// (default 100000)
#include "bench/BenchStart.h"

#include "common/AppState.h"
#include "library/core/DataSource.h"
#include "library/documents/CertificateForm.h"
#include "library/payments/cSSP.h"
#include "library/pph21/Pph21Reporting.h"
#include "library/pph21/cF113201.h"
#include "library/printing/ReturnAmounts.h"
#include "library/printing/cCetakPPh.h"
#include "library/printing/cLaporExporter.h"
#include "printing/PrintListModel.h"
#include "printing/frmCetakPPh.h"

#include <QApplication>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <sqlite3.h>

namespace {
// RawList, RawAmounts and rawReport spell these digits out in their SQL, so a change here must be
// made there too, or the raw side finds no rows and its figures mean nothing.
const QString Npwp = QStringLiteral("092542943407000");

// The ratio is ours divided by raw: 30 ms against 20 ms prints 1.50. A raw time of zero prints
// 0.00 instead of dividing by it.
void figure(const char *what, double ours, double raw)
{
    BenchFigures::record(what, ours, raw);
    std::printf("%-44s %9.1f ms   raw SQLite %9.1f ms   ratio %5.2f\n", what, ours, raw, raw > 0 ? ours / raw : 0.0);
}

// Steps through a statement reading every column as text, as a raw reader would.
long long stepAll(sqlite3 *db, const char *sql, const std::function<void(sqlite3_stmt *)> &row = {})
{
    sqlite3_stmt *s = nullptr;
    // A statement that does not compile gives -1, which tells it apart from a query that ran and
    // found no rows, which gives 0.
    if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "%s\n", sqlite3_errmsg(db));
        return -1;
    }
    long long n = 0;
    while (sqlite3_step(s) == SQLITE_ROW) {
        // SQLite hands a column over only when asked, so a plain count of steps would leave out
        // the cost of fetching text. A caller's own function replaces that reading and must fetch
        // what it needs itself.
        if (row)
            row(s);
        else
            for (int c = 0, k = sqlite3_column_count(s); c < k; ++c)
                sqlite3_column_text(s, c);
        ++n;
    }
    // sqlite3_close refuses a connection that still has an open statement, so the statement is
    // finalized before the count is returned.
    sqlite3_finalize(s);
    return n;
}

// Four SELECTs are joined with UNION ALL, which keeps equal rows and spares a pass for removing
// them. The outer ORDER BY sorts the joined rows, so the sort is part of the measured work.
const char *const RawList =
    "SELECT KD_FORM, JENIS_DOKUMEN, NOBUKTI, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE FROM ("
    " SELECT KD_FORM, JENIS_DOKUMEN, NOBUKTI, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE FROM DS_FORM_INDUK"
    "  WHERE NPWP = '092542943407000' AND KD_JENIS_PAJAK = '111' AND MS_PAJAK = 5 AND TH_PAJAK = 2007"
    "  AND KD_PEMBETULAN_KE = 0"
    " UNION ALL SELECT KD_FORM, JENIS_DOKUMEN, NOBUKTI, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE FROM F113301"
    "  WHERE NPWP = '092542943407000' AND MS_PAJAK = 5 AND TH_PAJAK = 2007 AND KD_PEMBETULAN_KE = 0"
    " UNION ALL SELECT KD_FORM, JENIS_DOKUMEN, NOBUKTI, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE FROM F113302"
    "  WHERE NPWP = '092542943407000' AND MS_PAJAK = 5 AND TH_PAJAK = 2007 AND KD_PEMBETULAN_KE = 0"
    " UNION ALL SELECT KD_FORM, JENIS_DOKUMEN, NOBUKTI, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE FROM F113308_A"
    "  WHERE NPWP = '092542943407000' AND MS_PAJAK = 5 AND TH_PAJAK = 2007 AND KD_PEMBETULAN_KE = 0)"
    " ORDER BY KD_FORM, JENIS_DOKUMEN, NOBUKTI";

// The period's running totals and payments, what the return's amounts read.
const char *const RawAmounts[] = {
    "SELECT * FROM F113201 WHERE NPWP = '092542943407000' AND MS_PAJAK = 5 AND TH_PAJAK = 2007 AND KD_PEMBETULAN_KE = "
    "0",
    "SELECT * FROM F113301_TOTAL WHERE NPWP = '092542943407000' AND MS_PAJAK = 5 AND TH_PAJAK = 2007",
    "SELECT * FROM F113302_TOTAL WHERE NPWP = '092542943407000' AND MS_PAJAK = 5 AND TH_PAJAK = 2007",
    "SELECT * FROM F113308_A_TOTAL WHERE NPWP = '092542943407000' AND MS_PAJAK = 5 AND TH_PAJAK = 2007",
    "SELECT * FROM DATSSP_TOTAL",
    "SELECT * FROM DATPBK_TOTAL"};

// The certificate lines of the report file, read and written by hand.
double rawReport(sqlite3 *db, const QString &path)
{
    QElapsedTimer t;
    t.start();
    QByteArray out;
    // Each line names a form's table and the cells to print. A position with a leading equals sign
    // is fixed text: =21 is selected as '21', while B13 is selected as the quoted column "B13".
    for (const CertificateLine &l : Pph21Reporting::certificateLines()) {
        QStringList cols;
        for (const QString &p : l.positions)
            cols << (p.startsWith(QLatin1Char('=')) ? QStringLiteral("'%1'").arg(p.mid(1))
                                                    : QLatin1Char('"') + p + QLatin1Char('"'));
        const QByteArray sql = QStringLiteral("SELECT %1 FROM \"%2\" WHERE NPWP = '092542943407000' AND MS_PAJAK = 5"
                                              " AND TH_PAJAK = 2007 AND KD_PEMBETULAN_KE = 0 ORDER BY Dtp, NOBUKTI")
                                   .arg(cols.join(QStringLiteral(", ")), l.form->table)
                                   .toUtf8();
        stepAll(db, sql.constData(), [&](sqlite3_stmt *s) {
            for (int c = 0, k = sqlite3_column_count(s); c < k; ++c) {
                if (c)
                    out += ';';
                // For a NULL cell sqlite3_column_text returns a null pointer, and appending that
                // to a QByteArray adds nothing, so the field stays empty between its semicolons.
                out += reinterpret_cast<const char *>(sqlite3_column_text(s, c));
            }
            out += "\r\n";
        });
    }
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(out);
    // Closing writes out what QFile still holds in its buffer, so it comes before the clock is
    // read and counts as raw work.
    f.close();
    return ms(t);
}

// Builds the month once, then measures it through BenchYears::twice. The certificates go in first,
// so the return is recomputed and saved with them already stored. The temporary folder is declared
// first and outlives the raw connection and the files written into it.
void run(int count, const BenchYears::Options &o)
{
    QTemporaryDir dir;
    const QString file = prepareBenchDatabase(dir);
    fillPph21Certificates(Npwp, count);
    {
        cF113201 ret;
        ret.AddNew(Npwp, QStringLiteral("F113201"), QStringLiteral("01"), 5, 2007, 0, QStringLiteral("-"),
                   QStringLiteral("111"), QStringLiteral("PT ZUZO"), QStringLiteral("JL. MERDEKA 1"), QDate(2007, 6, 1),
                   QDate(2007, 5, 1));
        ret.Recalc(1);
        ret.SaveRecord();
        cDataGateway().ExecSQL(QStringLiteral("INSERT INTO PROFILE (NPWP, NAMA_WP_PROFILE, ALAMAT, JENIS_WP)"
                                              " VALUES (?, 'PT ZUZO', 'JL. MERDEKA 1', 'Bukan Pemungut')"),
                               {Npwp});
        cDataGateway().ExecSQL(QStringLiteral("INSERT INTO SETTING_NOBUKTI_PPH (PASAL, NO_URUT, FORMAT_STRING)"
                                              " VALUES (21, '1', '/PPh21/2007')"));
    }
    std::printf("-- %d certificates in May 2007\n", count);
    // The function gets the path of the database to measure, so the raw connection is opened anew
    // on that path in each call and closed at its end.
    BenchYears::twice(file, {5, 2007}, o, [&](const QString &at) {
        sqlite3 *raw = nullptr;
        sqlite3_open_v2(at.toUtf8().constData(), &raw, SQLITE_OPEN_READWRITE, nullptr);
        QElapsedTimer t;

        // frmCetakPPh is built below without an NPWP, unlike cCetakPPh, so the taxpayer is put
        // into the application state first.
        App().strNPWP = Npwp;
        t.start();
        stepAll(raw, RawList); // both readers start on a warm page cache
        {
            // Start values far above any real time, so the first round replaces them and the least
            // of three stays: 41, 38 and 40 ms give 38.
            double query = 1e18, rawQuery = 1e18;
            size_t rows = 0;
            long long n = 0;
            for (int i = 0; i < 3; ++i) {
                t.restart();
                cCetakPPh q(Npwp);
                const auto found =
                    q.aListMasaPajak(QStringLiteral("F113201"), false, false, QStringLiteral("05/2007"), false, false,
                                     QStringLiteral("0"), QString(), false, QString(), QString());
                query = std::min(query, ms(t));
                rows = found ? found->size() : 0;
                t.restart();
                n = stepAll(raw, RawList);
                rawQuery = std::min(rawQuery, ms(t));
            }
            figure("print list query (aListMasaPajak)", query, rawQuery);
            std::printf("   %lld rows (raw %lld)\n", (long long)rows, n);
        }
        {
            // The window's refresh: the query, the skip list, descriptions, the model.
            auto *w = new frmCetakPPh;
            w->showChild(); // opens on the current month: an empty list
            auto *picker = w->findChild<QDateEdit *>(QStringLiteral("dtMsPjk"));
            double refresh = 1e18, rawTook = 1e18;
            for (int i = 0; i < 3; ++i) {
                // QDateEdit signals only a real change. From the second round on it already stands
                // at May, so April is set first, before the clock restarts, and the timed change
                // back to May refreshes the list again.
                picker->setDate(QDate(2007, 4, 1));
                t.restart();
                picker->setDate(QDate(2007, 5, 1)); // a change of the date refreshes the list
                refresh = std::min(refresh, ms(t));
                t.restart();
                stepAll(raw, RawList);
                rawTook = std::min(rawTook, ms(t));
            }
            figure("print window refresh", refresh, rawTook);
            std::printf("   %d rows listed\n", w->model()->rowCount());
            w->closeWindow();
            // main never starts an event loop, so deletions put off with deleteLater would wait;
            // sending them here removes the window before the next measurement.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        {
            t.restart();
            // Getting the branch is timed together with the computation. This figure comes from a
            // single run, while the lists take the least of three.
            auto branch = Pph21Reporting::amounts();
            const ReturnAmounts a =
                ReturnAmounts::compute(*branch, Npwp, 5, 2007, 0, QStringLiteral("05"), QStringLiteral("2007"));
            const double ours = ms(t);
            t.restart();
            for (const char *sql : RawAmounts)
                stepAll(raw, sql);
            figure("return amounts (HitungSPT)", ours, ms(t));
            std::printf("   tax due %lld, status %d\n", a.taxDue, int(a.status));
        }
        {
            const QString path = dir.filePath(QStringLiteral("laporan.csv"));
            double ours = 1e18, rawTook = 1e18;
            for (int i = 0; i < 2; ++i) {
                t.restart();
                cLaporExporter().TulisLapor21(QStringLiteral("05"), QStringLiteral("2007"), 0, path, 1, Npwp, 0);
                ours = std::min(ours, ms(t));
                rawTook = std::min(rawTook, rawReport(raw, dir.filePath(QStringLiteral("raw.csv"))));
            }
            figure("report file (TulisLapor21)", ours, rawTook);
            std::printf("   %lld bytes\n", (long long)QFile(path).size());
        }
        sqlite3_close(raw);
        return 0;
    });
    // The application's own connection is closed while the folder still exists; the QTemporaryDir
    // removes it when run returns.
    DataSource::close();
}
} // namespace

int main(int argc, char **argv)
{
    const BenchYears::Program<QApplication> bench(argc, argv, 100000);
    const int count = bench.count;
    // Half first, then full, each in a fresh database: a time that doubles between the two grows
    // in step with the number of certificates.
    run(count / 2, bench.o);
    run(count, bench.o);
    return 0;
}

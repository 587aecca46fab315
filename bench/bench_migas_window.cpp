// The oil-and-gas payment list window with many payments of one commodity in
// one period: opening, page change, search, sort, a larger page, choosing the
// commodity again and opening a payment in its entry window, as a person
// drives the windows, each step beside the same read done by raw SQLite (C
// API, own connection, same file, same run).
// All of it on the empty database, then again on an old one (see BenchYears.h).
// Usage: bench_migas_window [count] [--small] [--years=N]  (default 100000)
#include "bench/BenchStart.h"
#include "bench/RawSqlite.h"
#include "common/AppState.h"
#include "common/WindowRegistry.h"
#include "library/core/TransactionGuard.h"
#include "library/core/cDataGateway.h"
#include "pph22/Register.h"
#include "pph22/frmD113202.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <cstdio>

namespace {
// The same number is written out by hand in Section and in the SQL of the last step, so a change
// here has to be made there too.
const QString Npwp = QStringLiteral("092542943407000");

// Fills one period with two interleaved lists: an even i goes to the final form, an odd i to the
// other, and i / 2 + 1 numbers each list from 1. With count = 5 the final form gets SEQ 1, 2, 3
// and the other 1, 2.
void fill(int count)
{
    cDataGateway gw;
    // One transaction holds all the inserts; without it SQLite would commit each row on its own.
    TransactionGuard tx(gw.database());
    gw.ExecSQL(QStringLiteral("DELETE FROM PROFILE"));
    gw.ExecSQL(QStringLiteral("INSERT INTO PROFILE (NPWP, NAMA_WP_PROFILE, ALAMAT, JENIS_WP) VALUES (?, 'PT ZUZO',"
                              " 'JL. MERDEKA 1', 'Pemungut')"),
               {Npwp});
    gw.ExecSQL(QStringLiteral("INSERT INTO JENIS_KOMODITI (KODE_KOMODITI, NAMA_KOMODITI, TARIF_NETTO, PASAL)"
                              " VALUES ('01', 'PREMIUM', '0.25', 22)"));
    // For i = 3 of 100000 the row is non-final, document 06, SEQ 2, NPWPLT 100000000023757. The
    // factor 7919 scatters NPWPLT, so the order by it differs from the order of insertion. AGEN
    // falls on multiples of ten, which are even, so those names stand in the final form alone.
    for (int i = 0; i < count; ++i)
        gw.ExecSQL(
            QStringLiteral("INSERT INTO DAT_SSP_PPh22 (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK,"
                           " KD_PEMBETULAN_KE, NOBUKTI, KD_JENIS_PAJAK, PENJUALAN, SEQ, NPWPLT, NMWPLT, ALMLT,"
                           " TGL_PUNGUT, JMLBRUTO, PPH, KETERANGAN) VALUES (?, ?, ?, 5, 2007, 0, ?, '112', 'PREMIUM',"
                           " ?, ?, ?, ?, ?, ?, ?, ?)"),
            {Npwp, i % 2 ? QStringLiteral("PPh22MigasTdkFinal") : QStringLiteral("PPh22MigasFinal"),
             i % 2 ? QStringLiteral("06") : QStringLiteral("05"), QStringLiteral("%1").arg(1000000000000000LL + i),
             i / 2 + 1, QStringLiteral("%1").arg(100000000000000LL + (i * 7919) % count),
             QStringLiteral("%1 %2").arg(i % 10 == 0 ? "AGEN" : "SPBU").arg(i), QStringLiteral("JL. MAWAR %1").arg(i),
             QDate(2007, 5, 1 + i % 28).toString(Qt::ISODate), 1000000 + i, 2500 + i % 100,
             QStringLiteral("INV %1").arg(i)});
    tx.commit();
}

// The form is left out because rows() adds it. The period and commodity must stay those fill()
// stores, or the raw reads come back empty.
const std::string Section = " FROM DAT_SSP_PPh22 WHERE NPWP = '092542943407000' AND MS_PAJAK = 5 AND TH_PAJAK = 2007"
                            " AND KD_PEMBETULAN_KE = 0 AND KD_JENIS_PAJAK = '112' AND PENJUALAN = 'PREMIUM'"
                            " AND NOBUKTI <> '-'";
// The pieces are joined with nothing between them: extra must begin with " AND " and order with a
// space.
std::string rows(const char *form, const std::string &extra, const std::string &order)
{
    return "SELECT KD_FORM, NPWPLT, ALMLT, NMWPLT, NOBUKTI, TGL_PUNGUT, KETERANGAN, SEQ, JMLBRUTO, PPH" + Section +
           " AND KD_FORM = '" + form + "'" + extra + order;
}
const char *A = "PPh22MigasFinal";
const char *B = "PPh22MigasTdkFinal";

double rawRead(RawSqlite &raw, const std::vector<std::string> &sqls)
{
    CpuTimer t;
    t.start();
    // The split 7, 3 follows the select list in rows(): seven text columns, then three numeric
    // ones.
    for (const std::string &s : sqls)
        raw.read(s, 7, 3);
    return elapsedMs(t);
}

// One step in processor time of the thread, the grids' painting included,
// beside the raw reads that give the same rows.
template <class F>
void step(const char *what, F f, RawSqlite &raw, const std::vector<std::string> &sqls, const char *note)
{
    CpuTimer t;
    t.start();
    f();
    // Painting is posted to the event loop, so it has to run before the clock is read; otherwise
    // it would fall outside the step's time.
    QApplication::processEvents();
    // Taken before rawRead() runs, which keeps the raw reads out of our figure.
    const double ms = elapsedMs(t);
    report(what, ms, rawRead(raw, sqls), note);
}
} // namespace

int main(int argc, char **argv)
{
    const BenchYears::Start<QApplication> bench(argc, argv, 100000);
    const int count = bench.count;
    fill(count);
    registerPph22Windows();
    // Taxpayer, month, year and revision must match the rows of fill(), as the raw statements have
    // them fixed.
    AppState &s = App();
    s.strNPWP = Npwp;
    s.strJnsWP = QStringLiteral("Pemungut");
    s.strNamaWP = QStringLiteral("PT ZUZO");
    s.strAlamatWP = QStringLiteral("JL. MERDEKA 1");
    s.strMasaPajak22 = QStringLiteral("05");
    s.strTahunPajak22 = QStringLiteral("2007");
    s.strKdPemb22 = QStringLiteral("0");
    s.bEdit22 = true;
    s.dtTglSetting = QDate(2007, 5, 3);
    std::printf("%d payments of PREMIUM in 05/2007, half final; processor time of the thread (raw: the same rows,\n"
                "C API, own connection, same file, same run)\n",
                count);

    return BenchFigures::exitCode(BenchYears::twice(bench.file, {5, 2007}, bench.o, [&](const QString &at) {
        RawSqlite raw(at);
        const std::vector<std::string> both = {rows(A, "", " ORDER BY NPWPLT, SEQ"),
                                               rows(B, "", " ORDER BY NPWPLT, SEQ")};
        rawRead(raw, both); // both warm the cache alike
        const char *every = "(raw: both sections read)";
        // Set inside the first step and used by the later ones, so the steps depend on their
        // order.
        frmD113202 *w = nullptr;
        step(
            "open (commodities, header, both sections)",
            [&] {
                w = static_cast<frmD113202 *>(WindowRegistry::create(QStringLiteral("frmD113202")));
                w->showChild();
            },
            raw, both, every);
        ListSection *a = w->section(0);
        // Rows in the final form, rounded up because i starts at the even 0: 5 payments give 3.
        const int half = (count + 1) / 2;
        step(
            "next page", [&] { a->prevNext(1); }, raw, {rows(A, "", " ORDER BY NPWPLT, SEQ LIMIT 100 OFFSET 100")},
            "(raw: LIMIT/OFFSET)");
        // The offset is the start of the last page of 100: for 50000 rows, 49999 / 100 * 100 =
        // 49900. Without the - 1 a full last page would give 50000 and read nothing.
        step(
            "last page", [&] { a->firstLast(1); }, raw,
            {rows(A, "", " ORDER BY NPWPLT, SEQ LIMIT 100 OFFSET " + std::to_string((half - 1) / 100 * 100))},
            "(raw: LIMIT/OFFSET)");
        step(
            "sort by name (descending)", [&] { a->headerClicked(2); }, raw, {rows(A, "", " ORDER BY NMWPLT DESC")},
            "(raw: ORDER BY)");
        step(
            "sort by NTPP", [&] { a->headerClicked(6); }, raw, {rows(A, "", " ORDER BY NOBUKTI")}, "(raw: ORDER BY)");
        // The raw read keeps the NTPP order of the step before. Of 100000 payments it finds 10000
        // among the 50000 final ones.
        step(
            "search name AGEN",
            [&] {
                a->criterion()->setCurrentIndex(2);
                a->keyword()->setText(QStringLiteral("AGEN"));
                a->search();
            },
            raw, {rows(A, " AND NMWPLT LIKE '%AGEN%'", " ORDER BY NOBUKTI")}, "(raw: LIKE)");
        // The keyword still holds AGEN; only the criterion goes back to index 0, matched by a raw
        // read without LIKE.
        step(
            "all rows again",
            [&] {
                a->criterion()->setCurrentIndex(0);
                a->search();
            },
            raw, {rows(A, "", " ORDER BY NOBUKTI")}, "(raw: every row of A)");
        step(
            "page size 5000",
            [&] {
                a->pageSizeBox()->setText(QStringLiteral("5000"));
                a->pageSizeValidate();
            },
            raw, {rows(A, "", " ORDER BY NOBUKTI LIMIT 5000")}, "(raw: LIMIT 5000)");
        step(
            "commodity chosen again (reload)", [&] { w->BukaDaftar(); }, raw, both, every);
        // Ubah on the first row: the list closes (the header saved), the payment opens.
        a->model()->setChecked(0, true);
        // The payment of i = 0 has both the lowest NPWPLT and the lowest NOBUKTI, so it comes
        // first in either order; its SEQ is 1, the row raw reads. This step stays last because it
        // closes the list the others work on.
        step(
            "open a payment (Ubah)", [&] { w->sectionEdit(0); }, raw,
            {"SELECT * FROM DAT_SSP_PPh22 WHERE NPWP = '092542943407000' AND KD_FORM = 'PPh22MigasFinal' AND MS_PAJAK "
             "= 5"
             " AND TH_PAJAK = 2007 AND KD_PEMBETULAN_KE = 0 AND PENJUALAN = 'PREMIUM' AND SEQ = 1"},
            "(raw: the one row)");
        // The steps are only timed, with no rows compared, so a finished run gives 0.
        return 0;
    }));
}

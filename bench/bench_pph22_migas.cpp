// The oil-and-gas payment list with many payments of one commodity and period:
// list open, page change, filter, sort, the header's totals, the return's
// Recalc and one save, each beside the same work done by raw SQLite (C API,
// own connection, same file, same run); processor time of the thread.
// All of it on the empty database, then again on an old one (see BenchYears.h).
// Usage: bench_pph22_migas [count] [--small] [--years=N]  (default 100000)
#include "bench/BenchStart.h"
#include "bench/PaymentBench.h"
#include "library/pph22/cD113202.h"
#include "library/pph22/cPPh22MigasFinal.h"

#include <QGuiApplication>

namespace {
// The SQL strings in this file repeat this number as a literal, so a change here must be made
// there too, or the raw side would match no rows.
const QString Npwp = QStringLiteral("092542943407000");

// Even i goes to PPh22MigasFinal and odd i to PPh22MigasTdkFinal, and SEQ = i / 2 + 1 counts each
// form without gaps: i = 0 and i = 1 both get SEQ 1, i = 2 and i = 3 both get 2. Multiplying by
// the prime 7919 modulo count scatters NPWPLT, so sorting by it does not follow the order of
// insertion; the numbers stay distinct unless count is a multiple of 7919.
double fill(int count)
{
    cDataGateway().ExecSQL(
        QStringLiteral("INSERT INTO JENIS_KOMODITI (KODE_KOMODITI, NAMA_KOMODITI, TARIF_NETTO, PASAL)"
                       " VALUES ('01', 'PREMIUM', '0.25', 22)"));
    return storePayments(
        count,
        {"NPWP", "KD_FORM", "JENIS_DOKUMEN", "MS_PAJAK", "TH_PAJAK", "KD_PEMBETULAN_KE", "NOBUKTI", "KD_JENIS_PAJAK",
         "PENJUALAN", "SEQ", "NPWPLT", "NMWPLT", "ALMLT", "TGL_PUNGUT", "JMLBRUTO", "PPH", "KETERANGAN"},
        [&](int i) {
            // For i = 3 this gives the form PPh22MigasTdkFinal with 06, SEQ 2, NOBUKTI
            // 1000000000000003, the date 2007-05-04, gross 1000003 and tax 2503. The modulo 28
            // keeps every date inside May, the period all the queries ask for.
            return QVariantList{Npwp,
                                i % 2 ? QStringLiteral("PPh22MigasTdkFinal") : QStringLiteral("PPh22MigasFinal"),
                                i % 2 ? QStringLiteral("06") : QStringLiteral("05"),
                                5,
                                2007,
                                0,
                                QStringLiteral("%1").arg(1000000000000000LL + i),
                                QStringLiteral("112"),
                                QStringLiteral("PREMIUM"),
                                i / 2 + 1,
                                QStringLiteral("%1").arg(100000000000000LL + (i * 7919) % count),
                                QStringLiteral("SPBU %1").arg(i),
                                QStringLiteral("JL. MAWAR %1").arg(i),
                                QDate(2007, 5, 1 + i % 28).toString(Qt::ISODate),
                                1000000 + i,
                                2500 + i % 100,
                                QStringLiteral("INV %1").arg(i)};
        });
}

// Starts at FROM and ends inside the WHERE clause, so users put a select list before it and may
// append more AND terms. It covers both forms and leaves out rows numbered '-', the number the new
// payment is opened with below.
const std::string Section = "FROM DAT_SSP_PPh22 WHERE NPWP = '092542943407000' AND MS_PAJAK = 5 AND TH_PAJAK = 2007"
                            " AND KD_PEMBETULAN_KE = 0 AND KD_JENIS_PAJAK = '112' AND PENJUALAN = 'PREMIUM'"
                            " AND NOBUKTI <> '-'";
const std::string Columns = "SELECT NPWPLT, NMWPLT, TGL_PUNGUT, JMLBRUTO, PPH, NOBUKTI, SEQ ";
// Built from Section at start-up, so it must stay defined after it.
const std::string Final = Section + " AND KD_FORM = 'PPh22MigasFinal'";
} // namespace

int main(int argc, char **argv)
{
    const BenchYears::Start<QGuiApplication> bench(argc, argv, 100000);
    const int count = bench.count;
    // The filling happens while the arguments are evaluated, so all payments are stored before
    // this text appears and before the measured passes begin.
    std::printf("stored %d payments: %.0f ms; processor time of the thread (raw: the same work, C API, own\n"
                "connection, same file, same run)\n",
                count, fill(count));
    return BenchFigures::exitCode(BenchYears::twice(bench.file, {5, 2007}, bench.o, [&](const QString &at) {
        RawSqlite raw(at);
        const std::string both =
            "SELECT NPWPLT, ALMLT, NMWPLT, NOBUKTI, TGL_PUNGUT, JMLBRUTO, PPH, SEQ, KETERANGAN " + Section +
            " AND KD_FORM IN ('PPh22MigasFinal', 'PPh22MigasTdkFinal') ORDER BY KD_FORM, NPWPLT, SEQ";
        rawRows(raw, both); // every reader starts on a warm page cache

        CpuTimer t;
        cD113202 list;
        // Restarted after the list object exists, so its construction is not counted.
        t.restart();
        list.OpenList(Npwp, 5, QStringLiteral("2007"), QStringLiteral("0"), QStringLiteral("PREMIUM"));
        auto a = list.rsListA();
        auto first = a->page(0, 100);
        // Taken before the raw read runs as an argument of report, which therefore adds nothing to
        // this figure.
        const double open = elapsedMs(t);
        report("list open (header, both sections, page 1)", open, rawRows(raw, both), "(raw: every row read)");

        const RawPayments rawSection(raw, paymentTerms("PPh22MigasFinal", "PREMIUM"), "NPWPLT, SEQ");
        // With 100000 payments, 555 names of the final section contain "SPBU 99": 5 from 990 to
        // 998, 50 from 9900 to 9998 and 500 from 99000 to 99998, as only even i belong to it.
        const SectionPages shown =
            sectionSteps(rawSection, *a,
                         {QStringLiteral("NMWPLT"), QStringLiteral("SPBU 99"), "NMWPLT", "filter (name contains)",
                          QStringLiteral("NMWPLT"), "NMWPLT", false, "sort (name descending)"});

        // A second list, opened before the clock restarts, keeps the cost of opening out of the
        // totals figure.
        cD113202 header;
        header.OpenList(Npwp, 5, QStringLiteral("2007"), QStringLiteral("0"), QStringLiteral("PREMIUM"));
        t.restart();
        const qint64 i5 = list.rsData(QStringLiteral("I5")).toLongLong();
        // The totals as a list open reads them: the running totals of the commodity.
        cDataGateway gw;
        const QVariant sum =
            gw.Scalar(QStringLiteral("SELECT SUM(JMLBRUTO) FROM DAT_SSP_PPh22_TOTAL WHERE NPWP = ? AND MS_PAJAK = 5"
                                     " AND TH_PAJAK = 2007 AND KD_PEMBETULAN_KE = 0 AND PENJUALAN = 'PREMIUM'"
                                     " AND KD_FORM = 'PPh22MigasFinal'"),
                      {Npwp});
        const double totals = elapsedMs(t);
        report("header totals", totals, rawRows(raw, "SELECT SUM(JMLBRUTO), SUM(PPH) " + Final));
        // The list's total beside the rows' own sum, not the running totals it reads.
        const auto rowSum = raw.read("SELECT 'x', IFNULL(SUM(JMLBRUTO), 0) " + Final, 1, 1);
        // All three sums must agree. For 100000 filled payments the final section adds up to
        // 52499950000, beyond 32 bits, hence the 64-bit values. The empty test comes first because
        // front() on an empty result is undefined.
        if (rowSum.empty() || rowSum.front().number.front() != i5 || sum.toLongLong() != i5)
            BenchFigures::mismatch("the header totals",
                                   "I5 " + std::to_string(i5) + ", running totals " + std::to_string(sum.toLongLong()) +
                                       ", the rows " +
                                       std::to_string(rowSum.empty() ? -1 : rowSum.front().number.front()));

        const bool recalcSame = pph22Recalc(raw, Npwp, "return Recalc (rows 6a, 6b)");

        cPPh22MigasFinal r;
        r.AddNew(Npwp, QStringLiteral("PPh22MigasFinal"), QStringLiteral("05"), 5, 2007, 0, QStringLiteral("-"),
                 QStringLiteral("112"), QStringLiteral("PT ZUZO"), QStringLiteral("JL. MERDEKA 1"), QDate(2007, 5, 3),
                 QStringLiteral("PREMIUM"), QStringLiteral("Pemungut"));
        r.OpenRecord(Npwp, QStringLiteral("PPh22MigasFinal"), QStringLiteral("05"), 5, 2007, 0, QStringLiteral("-"),
                     QStringLiteral("112"), QStringLiteral("PT ZUZO"), QStringLiteral("JL. MERDEKA 1"),
                     QDate(2007, 5, 3), 0, QStringLiteral("PREMIUM"));
        r.LetNPWPLT(QStringLiteral("013121660091000"));
        r.LetNmWPLT(QStringLiteral("CV SUMBER"));
        // Above every filled number, which run upward from 1000000000000000, so it repeats none of
        // them.
        r.LetNTTP(QStringLiteral("9999999999999999"));
        r.LetJMLBRUTO(1000000);
        r.LetPPH(2500);
        const double save = timedSave(r);
        // The raw statements look up a number no filled payment has, read the highest SEQ and
        // update one row. That update changes JMLBRUTO, so this step stays behind the comparison
        // of the sums.
        report("one save (number, NTPP check, row, totals)", save,
               rawTransaction(
                   raw, {"SELECT COUNT(*) " + Section + " AND NOBUKTI = '9999999999999998'", "SELECT MAX(SEQ) " + Final,
                         "UPDATE DAT_SSP_PPh22 SET JMLBRUTO = JMLBRUTO + 1 WHERE NPWP = '092542943407000' AND KD_FORM ="
                         " 'PPh22MigasFinal' AND MS_PAJAK = 5 AND TH_PAJAK = 2007 AND KD_PEMBETULAN_KE = 0"
                         " AND PENJUALAN = 'PREMIUM' AND SEQ = 1"}));
        std::printf("rows: A %d, B %d; sequence drawn %d\n", a->RecordCount(), list.rsListB()->RecordCount(), r.seq());
        // Fails the pass when a step showed no rows, the filter gave more than 100 or the Recalc
        // differed; the times themselves do not decide it here.
        return first.empty() || shown.last == 0 || shown.sorted == 0 || shown.filtered > 100 || !recalcSame ? 1 : 0;
    }));
}

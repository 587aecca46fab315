// The import payment lists with many payments of one period: the collected
// list's open, page change, filter, sort, header total, the return's Recalc
// and one save, and the self-paid list's open, each beside the same work done
// by raw SQLite (C API, own connection, same file, same run); processor time
// of the thread.
// All of it on the empty database, then again on an old one (see BenchYears.h).
// Usage: bench_pph22_import [count] [--small] [--years=N]  (default 100000)
#include "bench/BenchStart.h"
#include "bench/PaymentBench.h"
#include "library/pph22/cD113203.h"
#include "library/pph22/cDImporDbyrSdr.h"
#include "library/pph22/cPPh22Impor.h"

#include <QGuiApplication>

namespace {
// The same taxpayer number is spelled out again in the SQL text of Period and of the raw UPDATE in
// main. Change it in all three places, or the raw side works on other rows than the program's
// side.
const QString Npwp = QStringLiteral("092542943407000");

// Both calls in main write the same numbers, names and amounts into period 5/2007; only KD_FORM
// and JENIS_DOKUMEN tell the collected rows from the self-paid ones. The result is added up and
// printed as milliseconds.
double fill(int count, const char *kdForm, const char *jenis)
{
    return storePayments(count,
                         {"NPWP", "KD_FORM", "JENIS_DOKUMEN", "MS_PAJAK", "TH_PAJAK", "KD_PEMBETULAN_KE", "NOBUKTI",
                          "KD_JENIS_PAJAK", "PENJUALAN", "SEQ", "NPWPLT", "NMWPLT", "ALMLT", "TGL_PUNGUT", "JMLBRUTO",
                          "PPH", "KETERANGAN", "API"},
                         [&](int i) {
                             // The 18 values stand in the order of the 18 column names above, so a
                             // column added there needs its value at the same place here. NPWPLT
                             // is scattered so that its order differs from the order of storing:
                             // with count 100000, i = 1 gives offset 7919 and i = 13 gives 102947
                             // % 100000 = 2947. The day, 1 + i % 28, stays within 1 to 28.
                             return QVariantList{Npwp,
                                                 QString::fromLatin1(kdForm),
                                                 QString::fromLatin1(jenis),
                                                 5,
                                                 2007,
                                                 0,
                                                 QStringLiteral("%1").arg(1000000000000000LL + i),
                                                 QStringLiteral("112"),
                                                 QStringLiteral(""),
                                                 i + 1,
                                                 QStringLiteral("%1").arg(100000000000000LL + (i * 7919) % count),
                                                 QStringLiteral("IMPORTIR %1").arg(i),
                                                 QStringLiteral("JL. MAWAR %1").arg(i),
                                                 QDate(2007, 5, 1 + i % 28).toString(Qt::ISODate),
                                                 1000000 + i,
                                                 25000 + i % 100,
                                                 QStringLiteral("PIB %1").arg(i),
                                                 i % 2};
                         });
}

// Starts at FROM so that each query can put its own select list before it: Columns, COUNT(*) or
// MAX(SEQ). Without a KD_FORM condition it covers both payment lists.
const std::string Period = "FROM DAT_SSP_PPh22 WHERE NPWP = '092542943407000' AND MS_PAJAK = 5 AND TH_PAJAK = 2007"
                           " AND KD_PEMBETULAN_KE = 0 AND KD_JENIS_PAJAK = '112' AND NOBUKTI <> '-'";
// Built from Period when the program starts, so it must stay below it: constants of one file are
// initialised in the order they are written.
const std::string Collected = Period + " AND KD_FORM = 'PPh22Impor'";
// The space at the end keeps KETERANGAN apart from the FROM that Period begins with.
const std::string Columns = "SELECT NPWPLT, ALMLT, NMWPLT, NOBUKTI, TGL_PUNGUT, JMLBRUTO, PPH, SEQ, KETERANGAN ";
} // namespace

int main(int argc, char **argv)
{
    const BenchYears::Start<QGuiApplication> bench(argc, argv, 100000);
    const int count = bench.count;
    // C++ leaves open which of the two calls runs first; nothing depends on it, as each writes a
    // form of its own.
    const double stored = fill(count, "PPh22Impor", "10") + fill(count, "PPh22ImporDbyrSdr", "11");
    std::printf("stored %d + %d payments: %.0f ms; processor time of the thread (raw: the same work, C API,\n"
                "own connection, same file, same run)\n",
                count, count, stored);
    return BenchFigures::exitCode(BenchYears::twice(bench.file, {5, 2007}, bench.o, [&](const QString &at) {
        RawSqlite raw(at);
        // Period alone reads the rows of both forms, so the self-paid list opened near the end is
        // warmed here too.
        rawRows(raw, Columns + Period); // every reader starts on a warm page cache

        CpuTimer t;
        cD113203 list;
        t.restart();
        list.OpenList(Npwp, 5, QStringLiteral("2007"), QStringLiteral("0"));
        // This one section object serves the filter and sort steps and the closing row count, so
        // what one step sets is still there for the next.
        auto a = list.rsListA();
        auto first = a->page(0, 100);
        const double open = elapsedMs(t);
        report("collected list open (header, page 1)", open,
               rawRows(raw, Columns + Collected + " ORDER BY NPWPLT, SEQ"), "(raw: every row read)");

        // Ordered by NPWPLT, then SEQ, like the raw query for the collected list above. It is kept
        // for the second sort below, which works on names it has already read.
        const RawPayments rawSection(raw, paymentTerms("PPh22Impor"), "NPWPLT, SEQ");
        // The filter text matches by the start of the number: with count 1000 it finds 11 names,
        // 99 and 990 to 999.
        const SectionPages shown =
            sectionSteps(rawSection, *a,
                         {QStringLiteral("NMWPLT"), QStringLiteral("IMPORTIR 99"), "NMWPLT", "filter (name contains)",
                          QStringLiteral("NMWPLT"), "NMWPLT", false, "sort (name descending)"});
        // The names already read, by both: sorted the other way.
        t.restart();
        a->sort(QStringLiteral("NMWPLT"), false);
        const auto back = pageNumbers(a->page(0, 100));
        const double sortBack = elapsedMs(t);
        const auto rawBack = rawSection.page(0, rawSection.sorted("NMWPLT", false, false));
        const double rawSortBack = elapsedMs(t);
        report("sort again (name ascending)", sortBack, rawSortBack,
               BenchFigures::Goal(sortBack, rawSortBack, 100, 2, "(raw: the names it read, sorted again)"));
        samePage("sort again", back, rawBack);

        // A sort first, on a list just opened: the names are read for it.
        cD113203 again;
        // A new list object, since the first one has already read its names. Opening it and
        // reading page 1 come before the timer restarts, so the figure holds only the sort and the
        // page after it.
        again.OpenList(Npwp, 5, QStringLiteral("2007"), QStringLiteral("0"));
        again.rsListA()->page(0, 100);
        // A new raw reader for the same reason: rawSection has its names in memory by now.
        const RawPayments rawAgain(raw, paymentTerms("PPh22Impor"), "NPWPLT, SEQ");
        t.restart();
        again.rsListA()->sort(QStringLiteral("NMWPLT"), false);
        const auto firstSorted = pageNumbers(again.rsListA()->page(0, 100));
        const double firstSort = elapsedMs(t);
        const auto rawFirstSorted = rawAgain.page(0, rawAgain.sorted("NMWPLT", false, false));
        const double rawFirstSort = elapsedMs(t);
        report("first sort (name ascending)", firstSort, rawFirstSort,
               BenchFigures::Goal(firstSort, rawFirstSort, 100, 2, "(raw: the names read, sorted in memory)"));
        samePage("first sort", firstSorted, rawFirstSorted);

        cD113203 header;
        t.restart();
        header.OpenHeader(Npwp, 5, QStringLiteral("2007"), QStringLiteral("0"));
        // Needs 64 bits: 100000 payments sum to 2500000000 + 4950000 = 2504950000, above the
        // largest 32-bit int. It is read before the save below, so the total printed at the end
        // leaves that payment out.
        const qint64 total = header.rsData(QStringLiteral("JmlPPh")).toLongLong();
        const double totals = elapsedMs(t);
        report("header total (JmlPPh)", totals, rawRows(raw, "SELECT SUM(PPH) " + Collected));

        const bool recalcSame = pph22Recalc(raw, Npwp, "return Recalc (rows 4a, 4b)");

        cPPh22Impor r;
        // The form, document type and period are those of the collected rows from fill, so the
        // saved payment belongs to that list.
        r.AddNew(Npwp, QStringLiteral("PPh22Impor"), QStringLiteral("10"), 5, 2007, 0, QStringLiteral("-"),
                 QStringLiteral("112"), QStringLiteral("PT ZUZO"), QStringLiteral("JL. MERDEKA 1"), QDate(2007, 5, 3),
                 QStringLiteral("Pemungut"));
        r.OpenRecord(Npwp, QStringLiteral("PPh22Impor"), QStringLiteral("10"), 5, 2007, 0, QStringLiteral("-"),
                     QStringLiteral("112"), QStringLiteral("PT ZUZO"), QStringLiteral("JL. MERDEKA 1"),
                     QDate(2007, 5, 3), 0);
        r.LetNPWPLT(QStringLiteral("013121660091000"));
        r.LetNmWPLT(QStringLiteral("CV SUMBER"));
        // Lies above every NOBUKTI that fill writes, which run from 1000000000000000 up to that
        // plus count - 1.
        r.LetNTPP(QStringLiteral("9999999999999999"));
        r.LetJMLBRUTO(1000000);
        r.LetPPH(25000);
        const double save =
            timedSave(r, [] { cD113203().UpdList(QStringLiteral("D113203"), 5, 2007, 0, QStringLiteral("-"), 0, 0); });
        // The raw side looks up a number that fill never wrote, then changes the existing row with
        // SEQ 1 instead of inserting one, so it leaves the number of rows as it was.
        report(
            "one save (number, NTPP check, row, API, totals)", save,
            rawTransaction(
                raw, {"SELECT COUNT(*) " + Period + " AND NOBUKTI = '9999999999999998'", "SELECT MAX(SEQ) " + Collected,
                      "UPDATE DAT_SSP_PPh22 SET JMLBRUTO = JMLBRUTO + 1, API = 1 WHERE NPWP = '092542943407000'"
                      " AND KD_FORM = 'PPh22Impor' AND MS_PAJAK = 5 AND TH_PAJAK = 2007 AND KD_PEMBETULAN_KE = 0"
                      " AND PENJUALAN = '' AND SEQ = 1"}));

        cDImporDbyrSdr own;
        t.restart();
        own.OpenList(Npwp, 5, QStringLiteral("2007"), QStringLiteral("0"));
        auto ownFirst = own.rsListA()->page(0, 100);
        const double ownOpen = elapsedMs(t);
        // The raw query sorts the self-paid rows by NOBUKTI, not by NPWPLT as for the collected
        // list.
        report("self-paid list open (header, page 1)", ownOpen,
               rawRows(raw, Columns + Period + " AND KD_FORM = 'PPh22ImporDbyrSdr' ORDER BY NOBUKTI, SEQ"),
               "(raw: every row read)");

        std::printf("rows: %d collected (total PPh %lld), %zu filtered, %d self-paid; sequence drawn %d\n",
                    a->RecordCount(), total, shown.filtered, own.rsListA()->RecordCount(), r.seq());
        // Only results decide this value, not times: an empty first page of either list, a last
        // page or sort that failed, more than 100 filtered rows or a differing Recalc gives 1.
        return first.empty() || !shown.last || !shown.sorted || ownFirst.empty() || shown.filtered > 100 || !recalcSame
                   ? 1
                   : 0;
    }));
}

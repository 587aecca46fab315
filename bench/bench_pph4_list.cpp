// The Pasal 4 ayat (2) lists, return and report file with many certificates in
// one period: a fifth share sales on three exchanges, a tenth withheld by
// others (section B), the rest over the other forms. Figures: the certificate
// list (both sections) and the broker list, each opened, paged, filtered and
// sorted; one exchange's daily list; the return's Recalc; the report window's
// amounts (HitungSPT); the report file (TulisLapor4). Beside each the same work
// done by raw SQLite (C API, own connection, same file, same run); the list
// opens also beside the Pasal 21/26 list open of as many certificates in the
// same database.
// All of it on the empty database, then again on an old one (see BenchYears.h).
// Usage: bench_pph4_list [count] [--small] [--years=N]  (default 100000)
#include "BenchList.h"
#include "BenchStart.h"
#include "RawPph21List.h"
#include "library/pph4/cF113204.h"
#include "library/pph4/Pph4Reporting.h"
#include "library/pph4/cD113206.h"
#include "library/pph4/cD113207.h"
#include "library/pph4/cD113208.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

namespace {
using BenchList::rawRead;

const QString Npwp = QStringLiteral("010203040506000");
const char *const Exchanges[3] = {"BURSA EFEK JAKARTA", "BURSA EFEK SURABAYA", "BURSA BERJANGKA"};

const std::vector<BenchList::Form> &forms()
{
    static const std::vector<BenchList::Form> f = {
        {"F113309", "02", {"B13", "B15", "JmlB5"}, [](int i) { return QVariantList{4000000 + i, 1000000, 1000000}; }},
        {"F113310", "03", {"OPTWP", "B1A3", "B1A5", "JmlB5"},
         [](int i) { return QVariantList{1 + i % 2, 10000000 + i, 2000000, 2000000}; }},
        {"F113311", "04", {"BURSA", "B13", "B15", "B23", "B25", "JmlB5", "INVOICE"},
         [](int i) {
             return QVariantList{QString::fromLatin1(Exchanges[i % 3]), 200000000 + i, 1000000, 100000000, 100000,
                                 1100000, QStringLiteral("KET %1").arg(i)};
         }},
        {"F113312", "05", {"JenisBukti", "JmlBruto", "PPhDiptg"},
         [](int i) { return QVariantList{i % 20 == 4 ? 3 : 1, 12000000 + i, 1200000}; }},
        {"F113316", "06", {"JenisBukti", "B13", "B15", "JmlB5"},
         [](int i) { return QVariantList{i % 20 == 5 ? 3 : 1, 50000000 + i, 1000000, 1000000}; }},
        {"F113317", "07", {"Jml", "PPhFinal"}, [](int i) { return QVariantList{800000 + i, 160000}; }},
    };
    return f;
}
// Of every twenty: four share sales, one rent and one construction
// certificate withheld by others, the rest spread over the forms.
int formOf(int i)
{
    static const int place[20] = {2, 2, 2, 2, 3, 4, 0, 0, 0, 1, 1, 1, 3, 3, 4, 4, 4, 5, 5, 5};
    return place[i % 20];
}

std::string period(const char *table)
{
    return std::string(" FROM ") + table +
           " WHERE NPWP = '010203040506000' AND KD_FORM = '" + table +
           "' AND JENIS_DOKUMEN = '" + BenchList::jenisOf(forms(), table) +
           "' AND MS_PAJAK = 5 AND TH_PAJAK = 2007 AND KD_PEMBETULAN_KE = 0 AND KD_JENIS_PAJAK = '113'"
           " AND NOBUKTI <> '-'";
}
const char *const Columns = "SELECT KD_FORM, NPWPLT, ALMLT, NmWPLT, NOBUKTI, Dtp, ";
// The certificate list's section A or B: its rows with gross and tax, by number unless told.
std::string sectionSql(bool b, const std::string &extra = "", const std::string &order = " ORDER BY 5")
{
    const std::string own = " AND IFNULL(JenisBukti, 0) <> 3" + extra, other = " AND IFNULL(JenisBukti, 0) = 3" + extra;
    if (b)
        return Columns + std::string("JmlBruto, PPhDiptg") + period("F113312") + other + " UNION ALL " + Columns +
               "IFNULL(B13, 0) + IFNULL(B23, 0) + IFNULL(B33, 0), JmlB5" + period("F113316") + other + order;
    return Columns + std::string("IFNULL(B13,0)+IFNULL(B23,0)+IFNULL(B33,0)+IFNULL(B43,0)+IFNULL(B53,0)+IFNULL(B63,0),"
                                 " JmlB5") + period("F113309") + extra + " UNION ALL " + Columns +
           "IFNULL(B1A3,0)+IFNULL(B1B3,0)+IFNULL(B1C3,0)+IFNULL(B23,0)+IFNULL(B33,0)+IFNULL(B43,0)+IFNULL(B53,0)"
           "+IFNULL(B63,0), JmlB5" + period("F113310") + extra + " UNION ALL " + Columns + "JmlBruto, PPhDiptg" +
           period("F113312") + own + " UNION ALL " + Columns + "IFNULL(B13, 0) + IFNULL(B23, 0) + IFNULL(B33, 0), JmlB5" +
           period("F113316") + own + " UNION ALL " + Columns + "MAX(IFNULL(Jml, 0), 0), PPhFinal" + period("F113317") +
           extra + order;
}
// The broker list: one row per share sale, by broker, exchange and number unless told.
std::string brokerSql(const std::string &extra = "", const std::string &order = " ORDER BY 1, 6, 4")
{
    return "SELECT NPWPLT, NmWPLT, ALMLT, NOBUKTI, Dtp, TRIM(BURSA), B13, B23, JmlB5" + period("F113311") + extra + order;
}
// The return's sums over the six forms, as its running totals hold them.
double rawSums(RawSqlite &raw)
{
    return rawRead(raw,
                   {"SELECT SUM(B13 + B23 + B33 + B43 + B53 + B63), SUM(JmlB5)" + period("F113309"),
                    "SELECT SUM(B1A3), SUM(B1A5), SUM(B1B3), SUM(B1B5)" + period("F113310") + " GROUP BY OPTWP",
                    "SELECT SUM(B13), SUM(B15), SUM(B23), SUM(B25)" + period("F113311"),
                    "SELECT SUM(JmlBruto), SUM(PPhDiptg)" + period("F113312") + " GROUP BY JenisBukti = 3",
                    "SELECT SUM(B13 + B23 + B33), SUM(JmlB5)" + period("F113316") + " GROUP BY JenisBukti = 3",
                    "SELECT SUM(MAX(Jml, 0)), SUM(PPhFinal)" + period("F113317")},
                   0, 4);
}
} // namespace

int main(int argc, char **argv)
{
    const BenchYears::Start<QGuiApplication> bench(argc, argv, 100000);
    const int count = bench.count;
    std::printf("%d Pasal 4 ayat (2) certificates in 05/2007 (a fifth share sales on 3 exchanges, a tenth in\n"
                "section B) and as many Pasal 21/26; processor time of the thread (raw: the same work, C API,\n"
                "own connection, same file, same run)\n", count);
    BenchList::storeBeside21(forms(), formOf, count, Npwp, QStringLiteral("/PPH4"), QStringLiteral("113"),
                             "Pasal 4 ayat (2)", QStringLiteral("4"), QStringLiteral("Bukan Pemungut"));
    return BenchYears::twice(bench.file, {5, 2007}, bench.o, [&](const QString &at) {
        RawSqlite raw(at);
        BenchList::Beside21 beside21 = BenchList::openBeside21(raw, {sectionSql(false), sectionSql(true)}, 6);

        // The certificate list: both sections' first page, then section A's steps.
        cD113206 list;
        const BenchList::TwoSections sections{sectionSql,
                                              6,
                                              "A6",
                                              "B6",
                                              QStringLiteral("NoBukti"),
                                              QStringLiteral("NmWPLT"),
                                              "  first filter (every row passes)",
                                              "(raw: every row read; goal < 100 ms)",
                                              true};
        const bool listShown = BenchList::twoSectionSteps(raw, list, Npwp, sections, beside21);

        // The broker list.
        CpuTimer t;
        size_t rawRows = 0;
        cD113208 brokers;
        t.restart();
        brokers.OpenList(Npwp, 5, QStringLiteral("2007"), QStringLiteral("0"));
        auto s = brokers.rsListA();
        s->page(0, 100);
        const double openS = elapsedMs(t);
        report("broker list open", openS, rawRead(raw, {brokerSql()}, 6, 3, &rawRows), beside21(openS));
        std::printf("  %d rows (TotPPh %lld); raw %zu rows\n", s->RecordCount(),
                    brokers.rsData(QStringLiteral("TotPPh")).toLongLong(), rawRows);
        const int lastS = (s->RecordCount() - 1) / 100 * 100;
        t.restart();
        const auto lastBroker = s->page(lastS, 100);
        const double pageS = elapsedMs(t);
        report("  page change (last page)", pageS,
               rawRead(raw, {brokerSql("", " ORDER BY 1, 6, 4 LIMIT 100 OFFSET " + std::to_string(lastS))}, 6, 3),
               "(raw: LIMIT/OFFSET; goal < 100 ms)");
        t.restart();
        s->setFilter(QStringLiteral("NPWPdetails"), QStringLiteral("30000000009"));
        s->page(0, 100);
        const double filterS = elapsedMs(t);
        report("  filter (NPWP contains)", filterS, rawRead(raw, {brokerSql(" AND NPWPLT LIKE '%30000000009%'")}, 6, 3),
               "(raw: LIKE in SQL; goal < 100 ms)");
        s->clearFilter();
        t.restart();
        s->sort(QStringLiteral("NPWPdetails"), true);
        const auto sortedS = s->page(0, 100);
        const double sortS = elapsedMs(t);
        report("  sort (NPWP descending, then exchange)", sortS,
               rawRead(raw, {brokerSql("", " ORDER BY 1 DESC, 6")}, 6, 3), "(raw: ORDER BY in SQL; goal < 100 ms)");

        // One exchange's daily list.
        cD113207 daily;
        t.restart();
        daily.OpenList(Npwp, 5, QStringLiteral("2007"), QStringLiteral("0"), QString::fromLatin1(Exchanges[0]));
        const int dailyRows = daily.rsListA().RecordCount();
        const double dailyMs = elapsedMs(t);
        report(
            "daily list of one exchange", dailyMs,
            rawRead(raw,
                    {"SELECT KD_FORM, NPWPLT, NmWPLT, substr(Dtp, 1, 10), NOBUKTI, TRIM(BURSA), INVOICE, B13, B23, 0,"
                     " B13 + B23" +
                     period("F113311") + " AND UPPER(TRIM(BURSA)) = 'BURSA EFEK JAKARTA' ORDER BY 4, 5"},
                    7, 4, &rawRows),
            "(goal < 100 ms)");
        std::printf("  %d rows (Total %lld); raw %zu rows\n", dailyRows,
                    daily.rsData().value(QStringLiteral("Total")).toLongLong(), rawRows);

        // The return, its amounts for the report window and the report file.
        cF113204 ret;
        ret.AddNew(Npwp, QStringLiteral("F113204"), QStringLiteral("01"), 5, 2007, 0, QStringLiteral("-"),
                   QStringLiteral("113"), QStringLiteral("PT ZUZO"), QStringLiteral("JL. MERDEKA 1"), QDate(2007, 6, 1),
                   QDate(2007, 5, 15));
        BenchList::recalcAndStore(
            ret, [&] { return rawSums(raw); }, "(raw: the same SUMs over the certificates; goal < 10 ms)");
        std::printf("  JmlB5 %lld\n", ret.get(QStringLiteral("JmlB5")).toLongLong());

        BenchList::amountsAndReport(
            raw, Npwp,
            {Pph4Reporting::amounts, "(raw: the same SUMs over the certificates)", &cLaporExporter::TulisLapor4,
             "report file (TulisLapor4)", "0102030405060000520070F113204.csv"},
            [&] { return rawSums(raw); }, forms(), period, bench.dir);
        return !listShown || lastBroker.empty() || sortedS.empty() || dailyRows == 0 ? 1 : 0;
    });
}

// The Pasal 4 ayat (2) lists, return and report file with many certificates in
// one period: a fifth share sales on three exchanges, a tenth withheld by
// others (section B), the rest over the other forms. Figures: the certificate
// list's steps (open, F5, last page, search, sort: BenchList::listSteps); the
// broker list opened, paged, filtered and sorted; one exchange's daily list;
// the return's Recalc and the report window's amounts (HitungSPT), each beside
// its reads run again raw; the report file (TulisLapor4) beside its
// certificate lines written raw, compared byte for byte. Beside each the same
// work done by raw SQLite (C API, own connection, same file, same run); the
// list opens also beside the Pasal 21/26 list open of as many certificates in
// the same database.
// All of it on the empty database, then again on an old one (see BenchYears.h).
// Usage: bench_pph4_list [count] [--small] [--years=N]  (default 100000)
#include "bench/BenchList.h"
#include "bench/BenchStart.h"
#include "bench/RawPph21List.h"
#include "library/pph4/Pph4Reporting.h"
#include "library/pph4/cD113206.h"
#include "library/pph4/cD113207.h"
#include "library/pph4/cD113208.h"
#include "library/pph4/cF113204.h"

#include <QFile>
#include <QGuiApplication>

#include <QTemporaryDir>
#include <cctype>

namespace {
using BenchList::rawRead;

const QString Npwp = QStringLiteral("010203040506000");
const char *const Exchanges[3] = {"BURSA EFEK JAKARTA", "BURSA EFEK SURABAYA", "BURSA BERJANGKA"};

const std::vector<BenchList::Form> &forms()
{
    static const std::vector<BenchList::Form> f = {
        {"F113309",
         "02",
         {"B13", "B15", "JmlB5"},
         [](int i) {
             return QVariantList{4000000 + i, 1000000, 1000000};
         }},
        {"F113310",
         "03",
         {"OPTWP", "B1A3", "B1A5", "JmlB5"},
         [](int i) {
             return QVariantList{1 + i % 2, 10000000 + i, 2000000, 2000000};
         }},
        {"F113311",
         "04",
         {"BURSA", "B13", "B15", "B23", "B25", "JmlB5", "INVOICE"},
         [](int i) {
             return QVariantList{
                 QString::fromLatin1(Exchanges[i % 3]), 200000000 + i, 1000000, 100000000, 100000, 1100000,
                 QStringLiteral("KET %1").arg(i)};
         }},
        {"F113312",
         "05",
         {"JenisBukti", "JmlBruto", "PPhDiptg"},
         [](int i) {
             return QVariantList{i % 20 == 4 ? 3 : 1, 12000000 + i, 1200000};
         }},
        {"F113316",
         "06",
         {"JenisBukti", "B13", "B15", "JmlB5"},
         [](int i) {
             return QVariantList{i % 20 == 5 ? 3 : 1, 50000000 + i, 1000000, 1000000};
         }},
        {"F113317",
         "07",
         {"Jml", "PPhFinal"},
         [](int i) {
             return QVariantList{800000 + i, 160000};
         }},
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
    return std::string(" FROM ") + table + " WHERE NPWP = '010203040506000' AND KD_FORM = '" + table +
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
    return Columns +
           std::string("IFNULL(B13,0)+IFNULL(B23,0)+IFNULL(B33,0)+IFNULL(B43,0)+IFNULL(B53,0)+IFNULL(B63,0),"
                       " JmlB5") +
           period("F113309") + extra + " UNION ALL " + Columns +
           "IFNULL(B1A3,0)+IFNULL(B1B3,0)+IFNULL(B1C3,0)+IFNULL(B23,0)+IFNULL(B33,0)+IFNULL(B43,0)+IFNULL(B53,0)"
           "+IFNULL(B63,0), JmlB5" +
           period("F113310") + extra + " UNION ALL " + Columns + "JmlBruto, PPhDiptg" + period("F113312") + own +
           " UNION ALL " + Columns + "IFNULL(B13, 0) + IFNULL(B23, 0) + IFNULL(B33, 0), JmlB5" + period("F113316") +
           own + " UNION ALL " + Columns + "MAX(IFNULL(Jml, 0), 0), PPhFinal" + period("F113317") + extra + order;
}
// The broker list: one row per share sale, by broker, exchange and number unless told.
std::string brokerSql(const std::string &extra = "", const std::string &order = " ORDER BY 1, 6, 4")
{
    return "SELECT NPWPLT, NmWPLT, ALMLT, NOBUKTI, Dtp, TRIM(BURSA), B13, B23, JmlB5" + period("F113311") + extra +
           order;
}
// The list as the program reads it (RawList): section A every form but the
// share sales (rent and construction withheld by the taxpayer), section B the
// rent and construction another party withheld, the tables both share read
// once; A searched by name and sorted by date.
BenchList::ListSteps listSteps()
{
    using RawList::form;
    const auto sum = [](std::initializer_list<const char *> cells) {
        std::string s;
        for (const char *c : cells)
            s += (s.empty() ? "IFNULL(" : " + IFNULL(") + std::string(c) + ", 0)";
        return s;
    };
    const char *own = "CAST(IFNULL(JenisBukti, 0) AS INTEGER) <> 3",
               *other = "CAST(IFNULL(JenisBukti, 0) AS INTEGER) = 3";
    const std::string jml = "IFNULL(JmlB5, 0)", build = sum({"B13", "B23", "B33"}), rent = "IFNULL(JmlBruto, 0)",
                      rentTax = "IFNULL(PPhDiptg, 0)";
    RawList::ListShape s;
    s.period = {"010203040506000", "113", "-"};
    s.together = true;
    s.sections = {{{form("F113309", "02", sum({"B13", "B23", "B33", "B43", "B53", "B63"}), jml, "Objek", "JmlB5"),
                    form("F113310", "03", sum({"B1A3", "B1B3", "B1C3", "B23", "B33", "B43", "B53", "B63"}), jml,
                         "Objek", "JmlB5"),
                    form("F113312", "05", rent, rentTax, "BrutoNot3", "PPhNot3", own),
                    form("F113316", "06", build, jml, "BrutoNot3", "PPhNot3", own),
                    form("F113317", "07", "MAX(IFNULL(Jml, 0), 0)", "IFNULL(PPhFinal, 0)", "Jml", "PPhFinal")},
                   {}},
                  {{form("F113312", "05", rent, rentTax, "Bruto3", "PPh3", other),
                    form("F113316", "06", build, jml, "Bruto3", "PPh3", other)},
                   {}}};
    return BenchList::ListSteps::of(s, "NmWPLT", "PENERIMA 99", "TGL_POTONG", "Dtp");
}

// The broker list as the program holds it: every share sale read at open by
// broker, exchange and number; a page, a search and a sort in memory.
struct RawBrokers
{
    struct Row
    {
        std::string npwp, bursa, noBukti;
    };
    std::vector<Row> rows;
    explicit RawBrokers(RawSqlite &raw)
    {
        sqlite3_stmt *s =
            raw.prepare(brokerSql("", " ORDER BY NPWPLT, TRIM(IFNULL(BURSA, '')) COLLATE NOCASE, NOBUKTI"));
        while (sqlite3_step(s) == SQLITE_ROW) {
            Row r;
            for (int c = 0; c < sqlite3_column_count(s); ++c) {
                const auto *v = reinterpret_cast<const char *>(sqlite3_column_text(s, c));
                const std::string t = v ? v : "";
                if (c == 0)
                    r.npwp = t;
                else if (c == 3)
                    r.noBukti = t;
                else if (c == 5)
                    r.bursa = t;
            }
            rows.push_back(std::move(r));
        }
        sqlite3_finalize(s);
    }
    static std::vector<std::string> numbers(const std::vector<const Row *> &page)
    {
        std::vector<std::string> out;
        for (const Row *r : page)
            out.push_back(r->noBukti);
        return out;
    }
    std::vector<const Row *> page(const std::vector<const Row *> &order, size_t from) const
    {
        return {order.begin() + qsizetype(std::min(from, order.size())),
                order.begin() + qsizetype(std::min(from + 100, order.size()))};
    }
    std::vector<const Row *> all() const
    {
        std::vector<const Row *> out;
        for (const Row &r : rows)
            out.push_back(&r);
        return out;
    }
};
} // namespace

int main(int argc, char **argv)
{
    const BenchYears::Start<QGuiApplication> bench(argc, argv, 100000);
    const int count = bench.count;
    std::printf("%d Pasal 4 ayat (2) certificates in 05/2007 (a fifth share sales on 3 exchanges, a tenth in\n"
                "section B) and as many Pasal 21/26; processor time of the thread (raw: the same work, C API,\n"
                "own connection, same file, same run)\n",
                count);
    BenchList::storeBeside21(forms(), formOf, count, Npwp, QStringLiteral("/PPH4"), QStringLiteral("113"),
                             "Pasal 4 ayat (2)", QStringLiteral("4"), QStringLiteral("Bukan Pemungut"));
    return BenchFigures::exitCode(BenchYears::twice(bench.file, {5, 2007}, bench.o, [&](const QString &at) {
        RawSqlite raw(at);
        BenchList::Beside21 beside21 = BenchList::openBeside21(raw, {sectionSql(false), sectionSql(true)}, 6);

        // The certificate list: both sections' first page, then section A's steps.
        const bool listShown = BenchList::listSteps(
            raw, [] { return std::make_unique<cD113206>(); }, listSteps(),
            [&](double open) { return std::string(beside21(open)); });

        // The broker list, read whole at open: its page, search and sort in memory.
        CpuTimer t;
        size_t rawRows = 0;
        bool same = listShown;
        auto brokerMismatch = [&](const char *step, const std::vector<std::string> &ours,
                                  const std::vector<std::string> &theirs, bool mustShow = true) {
            if (ours == theirs && (!ours.empty() || !mustShow))
                return;
            std::printf("  MISMATCH in %s: %zu rows, raw %zu\n", step, ours.size(), theirs.size());
            same = false;
        };
        cD113208 brokers;
        t.restart();
        brokers.OpenList(Npwp, 5, QStringLiteral("2007"), QStringLiteral("0"));
        auto s = brokers.rsListA();
        const auto firstS = BenchList::detail::numbers(s->page(0, 100));
        const double openS = t.take();
        const RawBrokers rb(raw);
        const auto rawFirst = RawBrokers::numbers(rb.page(rb.all(), 0));
        const double rawOpenS = t.take();
        rawRows = rb.rows.size();
        report("broker list open", openS, rawOpenS, BenchList::Goal(openS, rawOpenS, 100, 2, beside21(openS)));
        std::printf("  %d rows (TotPPh %lld); raw %zu rows\n", s->RecordCount(),
                    brokers.rsData(QStringLiteral("TotPPh")).toLongLong(), rawRows);
        brokerMismatch("broker list open", firstS, rawFirst);
        const int lastS = (s->RecordCount() - 1) / 100 * 100;
        t.restart();
        const auto lastBroker = BenchList::detail::numbers(s->page(lastS, 100));
        const double pageS = t.take();
        const auto rawLastBroker = RawBrokers::numbers(rb.page(rb.all(), size_t(lastS)));
        const double rawPageS = t.take();
        report("  page change (last page)", pageS, rawPageS, BenchList::Goal(pageS, rawPageS, 100, 2));
        brokerMismatch("broker last page", lastBroker, rawLastBroker);
        t.restart();
        s->setFilter(QStringLiteral("NPWPdetails"), QStringLiteral("30000000009"));
        const auto foundS = BenchList::detail::numbers(s->page(0, 100));
        const double filterS = t.take();
        std::vector<const RawBrokers::Row *> rawFound;
        for (const RawBrokers::Row *r : rb.all())
            if (RawList::containsFolded(r->npwp, "30000000009"))
                rawFound.push_back(r);
        const auto rawFoundS = RawBrokers::numbers(rb.page(rawFound, 0));
        const double rawFilterS = t.take();
        report("  filter (NPWP contains)", filterS, rawFilterS, BenchList::Goal(filterS, rawFilterS, 100, 2));
        brokerMismatch("broker filter", foundS, rawFoundS, false);
        s->clearFilter();
        t.restart();
        s->sort(QStringLiteral("NPWPdetails"), true);
        const auto sortedS = BenchList::detail::numbers(s->page(0, 100));
        const double sortS = t.take();
        std::vector<const RawBrokers::Row *> bySort = rb.all();
        std::stable_sort(bySort.begin(), bySort.end(), [&](const RawBrokers::Row *a, const RawBrokers::Row *b) {
            return a->npwp != b->npwp ? b->npwp < a->npwp : RawList::lessFolded(a->bursa, b->bursa);
        });
        const auto rawSortedS = RawBrokers::numbers(rb.page(bySort, 0));
        const double rawSortS = t.take();
        report("  sort (NPWP descending, then exchange)", sortS, rawSortS, BenchList::Goal(sortS, rawSortS, 100, 2));
        brokerMismatch("broker sort", sortedS, rawSortedS);

        // One exchange's daily list.
        cD113207 daily;
        t.restart();
        daily.OpenList(Npwp, 5, QStringLiteral("2007"), QStringLiteral("0"), QString::fromLatin1(Exchanges[0]));
        const int dailyRows = daily.rsListA().RecordCount();
        const double dailyMs = elapsedMs(t);
        const double rawDaily =
            rawRead(raw,
                    {"SELECT KD_FORM, NPWPLT, NmWPLT, substr(Dtp, 1, 10), NOBUKTI, TRIM(BURSA), INVOICE, B13, B23, 0,"
                     " B13 + B23" +
                     period("F113311") + " AND UPPER(TRIM(BURSA)) = 'BURSA EFEK JAKARTA' ORDER BY 4, 5"},
                    7, 4, &rawRows);
        report("daily list of one exchange", dailyMs, rawDaily, BenchList::Goal(dailyMs, rawDaily, 100, 2));
        std::printf("  %d rows (Total %lld); raw %zu rows\n", dailyRows,
                    daily.rsData().value(QStringLiteral("Total")).toLongLong(), rawRows);
        if (size_t(dailyRows) != rawRows) {
            std::printf("  MISMATCH in the daily list: its rows\n");
            same = false;
        }

        // The return, its amounts for the report window and the report file.
        cF113204 ret;
        ret.AddNew(Npwp, QStringLiteral("F113204"), QStringLiteral("01"), 5, 2007, 0, QStringLiteral("-"),
                   QStringLiteral("113"), QStringLiteral("PT ZUZO"), QStringLiteral("JL. MERDEKA 1"), QDate(2007, 6, 1),
                   QDate(2007, 5, 15));
        same = BenchList::recalcAndStore(raw, ret, 10) && same;
        std::printf("  JmlB5 %lld\n", ret.get(QStringLiteral("JmlB5")).toLongLong());

        same = BenchList::amountsAndReport(raw, Npwp,
                                           {Pph4Reporting::amounts, &cLaporExporter::TulisLapor4,
                                            "report file (TulisLapor4)", "0102030405060000520070F113204.csv",
                                            &Pph4Reporting::certificateLines},
                                           bench.dir) &&
               same;
        return !same || dailyRows == 0 ? 1 : 0;
    }));
}

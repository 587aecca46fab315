// The Pasal 15 list and return with many certificates in one period: every
// form and kind in turn (a quarter withheld by another party, listed on side
// 0) and 1,000 Pasal 24 rows. Figures: the list opened as its window opens it
// (all three sections' first page), a page change, a filter and a sort by name
// on the larger side, the Pasal 24 section paged and sorted by country, and
// the return's Recalc. Beside each the same work done by raw SQLite (C API,
// own connection, same file, same run); the list open also beside the Pasal
// 21/26 list open of as many certificates in the same database.
// All of it on the empty database, then again on an old one (see BenchYears.h).
// Usage: bench_pph15_list [count] [credits] [--small] [--years=N]  (default 100000 and 1000)
#include "BenchList.h"
#include "BenchStart.h"
#include "RawPph21List.h"
#include "library/core/cDataGateway.h"
#include "library/pph15/cF113205.h"
#include "library/pph15/cD113209.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>

namespace {
const QString Npwp = QStringLiteral("010203040506000");

const std::vector<BenchList::Form> &forms()
{
    static const std::vector<BenchList::Form> f = {
        {"F113313", "02", {"JENIS_BUKTI", "JmlBruto", "Tarif", "PPhDiptg"},
         [](int i) { return QVariantList{1 + i % 8, 100000000 + i, QStringLiteral("1.20"), 1200000}; }},
        {"F113314", "03", {"JENIS_BUKTI", "JmlBruto", "Tarif", "PPhDiptg"},
         [](int i) { return QVariantList{1 + (i % 8 - 4) % 3, 50000000 + i, QStringLiteral("2.64"), 1320000}; }},
        {"F113315", "04", {"JmlBruto", "Tarif", "PPhDiptg", "INVOICE"},
         [](int i) { return QVariantList{75000000 + i, QStringLiteral("1.80"), 1350000, QStringLiteral("KET %1").arg(i)}; }},
    };
    return f;
}
// Of every eight: F113313 kinds 1 to 4, F113314 kinds 1 to 3, one F113315
// (the kinds follow the place, see the values above).
int formOf(int i)
{
    static const int place[8] = {0, 0, 0, 0, 1, 1, 1, 2};
    return place[i % 8];
}

void storeCredits(int count)
{
    CertificateBulkStore store;
    const int t = store.table(QStringLiteral("PPH24"),
                              {"NPWP", "MS_PAJAK", "TH_PAJAK", "KD_PEMBETULAN_KE", "NOBUKTI", "SEQ", "NmWP", "ALM", "NegSP",
                               "JmlBruto", "JmlPjkLN", "PPh24", "KD_FORM", "JENIS_DOKUMEN", "KD_JENIS_PAJAK"});
    const char *const countries[] = {"SINGAPURA", "JEPANG", "MALAYSIA", "BELANDA", "AUSTRALIA"};
    for (int i = 1; i <= count; ++i)
        store.add(t, {Npwp, 5, 2007, 0, QString::number(i), i, QStringLiteral("PT ZUZO"), QStringLiteral("JL. MERDEKA 1"),
                      QStringLiteral("%1 %2").arg(QLatin1String(countries[i % 5])).arg(i), 100000000 + i, 10000000,
                      1200000, QStringLiteral("PPh24"), QStringLiteral("05"), QStringLiteral("118")});
    store.commit();
}

std::string period(const char *table)
{
    return std::string(" FROM ") + table + " WHERE NPWP = '010203040506000' AND KD_FORM = '" + table +
           "' AND JENIS_DOKUMEN = '" + BenchList::jenisOf(forms(), table) +
           "' AND MS_PAJAK = 5 AND TH_PAJAK = 2007 AND KD_PEMBETULAN_KE = 0 AND KD_JENIS_PAJAK = '118'"
           " AND NOBUKTI <> '-'";
}
const char *const Columns = "SELECT KD_FORM, NPWPLT, ALMLT, NmWPLT, NOBUKTI, Dtp, JmlBruto, PPhDiptg";
// A side of the list: 0 withheld by another party, 1 by the taxpayer; by number unless told.
std::string sideSql(int side, const std::string &extra = "", const std::string &order = " ORDER BY 5")
{
    const char *in = side == 0 ? " NOT IN " : " IN ";
    std::string sql = Columns + period("F113313") + " AND JENIS_BUKTI" + in + "(1, 2, 3)" + extra + " UNION ALL " +
                      Columns + period("F113314") + " AND JENIS_BUKTI" + in + "(1, 2)" + extra;
    if (side == 1)
        sql += " UNION ALL " + std::string(Columns) + period("F113315") + extra;
    return sql + order;
}
// The Pasal 24 rows' KD_FORM is "PPh24", their table PPH24.
std::string creditPeriod()
{
    return " FROM PPH24 WHERE NPWP = '010203040506000' AND KD_FORM = 'PPh24' AND MS_PAJAK = 5 AND TH_PAJAK = 2007"
           " AND KD_PEMBETULAN_KE = 0 AND KD_JENIS_PAJAK = '118' AND NOBUKTI <> '-'";
}
std::string creditSql(const std::string &order = " ORDER BY SEQ")
{
    return "SELECT NOBUKTI, NegSP, SEQ, JmlBruto, JmlPjkLN, PPh24" + creditPeriod() + order;
}
// The return's sums: gross and tax of every form and kind, the Pasal 24 rows'.
double rawSums(RawSqlite &raw)
{
    return BenchList::rawRead(raw,
                              {"SELECT JENIS_BUKTI, SUM(JmlBruto), SUM(PPhDiptg)" + period("F113313") + " GROUP BY 1",
                               "SELECT JENIS_BUKTI, SUM(JmlBruto), SUM(PPhDiptg)" + period("F113314") + " GROUP BY 1",
                               "SELECT 0, SUM(JmlBruto), SUM(PPhDiptg)" + period("F113315"),
                               "SELECT SUM(JmlBruto), SUM(JmlPjkLN), SUM(PPh24)" + creditPeriod()},
                              0, 3);
}
} // namespace

int main(int argc, char **argv)
{
    using BenchList::rawRead;
    const BenchYears::Start<QGuiApplication> bench(argc, argv, 100000);
    const int count = bench.count;
    const int creditCount = bench.o.number(1, 1000);
    std::printf("%d Pasal 15 certificates in 05/2007 (every form and kind, a quarter on side 0), %d Pasal 24\n"
                "rows, and as many Pasal 21/26 certificates; processor time of the thread (raw: the same work,\n"
                "C API, own connection, same file, same run)\n", count, creditCount);
    CpuTimer t;
    const double bulk = BenchList::storeBulk(forms(), formOf, count, Npwp, QStringLiteral("/PPH15"), QStringLiteral("118"));
    t.start();
    storeCredits(creditCount);
    const double creditsMs = t.take();
    fillPph21Certificates(QStringLiteral("092542943407000"), count);
    std::printf("stored: Pasal 15 in %.0f ms, Pasal 24 in %.0f ms, Pasal 21/26 in %.0f ms\n", bulk, creditsMs, t.take());
    storeBenchProfile(Npwp, QStringLiteral("Bukan Pemungut"), QStringLiteral("15"));

    return BenchYears::twice(bench.file, {5, 2007}, bench.o, [&](const QString &at) {
        RawSqlite raw(at);
        const std::string side0 = sideSql(0), side1 = sideSql(1), creditsRaw = creditSql();
        rawRead(raw, {side0, side1, creditsRaw}, 6, 2); // every reader starts on a warm page cache
        rawList(raw, listSql());
        // Every figure of the lists is the best of three rounds, each on a list
        // opened afresh, the Pasal 21/26 open among them; the raw ones likewise.
        constexpr int Rounds = 3;
        double open21 = 1e300, open = 1e300, page = 1e300, filter = 1e300, sortName = 1e300, sortAgain = 1e300;
        std::unique_ptr<cD113209> list;
        size_t first = 0, last = 0, filtered = 0, sorted = 0; // rows of the pages shown
        int lastB = 0;
        for (int round = 0; round < Rounds; ++round) {
            open21 = std::min(open21, openPph21List(QStringLiteral("092542943407000")));
            // The list as its window opens it: the three sections' first page.
            list = std::make_unique<cD113209>();
            t.restart();
            list->OpenList(Npwp, 5, 2007, 0);
            auto a = list->rsListA(), b = list->rsListB(), c = list->rsListC();
            first = b->page(0, 100).size();
            a->page(0, 100);
            c->page(0, 100);
            open = std::min(open, t.take());
            // Then the larger side's steps.
            lastB = (b->RecordCount() - 1) / 100 * 100;
            t.restart();
            last = b->page(lastB, 100).size();
            page = std::min(page, t.take());
            // A sort by name first: it reads every row's name, then sorts.
            t.restart();
            b->sort(QStringLiteral("Nmdetails"), false);
            sorted = b->page(0, 100).size();
            sortName = std::min(sortName, t.take());
            t.restart();
            b->sort(QStringLiteral("Nmdetails"), true);
            b->page(0, 100);
            sortAgain = std::min(sortAgain, t.take());
            // A filter by name first, on a list opened again: it reads every row's name too.
            cD113209 again;
            again.OpenList(Npwp, 5, 2007, 0);
            auto b2 = again.rsListB();
            b2->page(0, 100);
            t.restart();
            b2->setFilter(QStringLiteral("Nmdetails"), QStringLiteral("PENERIMA 99"));
            filtered = b2->page(0, 100).size();
            filter = std::min(filter, t.take());
        }
        using BenchList::bestOf;
        report("Pasal 21/26 list open (both sections)", open21, bestOf(Rounds, [&] { return rawList(raw, listSql()); }),
               "(raw: every row read)");
        BenchList::Beside21 beside21(open21);
        size_t rawRows = 0;
        const double rawOpen = bestOf(Rounds, [&] {
            return rawRead(raw, {side0, side1}, 6, 2, &rawRows) + rawRead(raw, {creditsRaw}, 2, 4);
        });
        report("Pasal 15 list open (three sections)", open, rawOpen, beside21(open));
        auto a = list->rsListA(), b = list->rsListB(), c = list->rsListC();
        std::printf(
            "  side 0 %d rows, side 1 %d rows, Pasal 24 %d rows (I5A %lld, I5B %lld, II5 %lld); raw %zu + %d rows\n",
            a->RecordCount(), b->RecordCount(), c->RecordCount(), list->rsData(QStringLiteral("I5A")).toLongLong(),
            list->rsData(QStringLiteral("I5B")).toLongLong(), list->rsData(QStringLiteral("II5")).toLongLong(), rawRows,
            creditCount);
        report("  page change (side 1, last page)", page,
               bestOf(Rounds,
                      [&] {
                          return rawRead(raw, {sideSql(1, "", " ORDER BY 5 LIMIT 100 OFFSET " + std::to_string(lastB))},
                                         6, 2);
                      }),
               "(raw: LIMIT/OFFSET; goal < 100 ms)");
        report("  filter (name contains)", filter,
               bestOf(Rounds, [&] { return rawRead(raw, {sideSql(1, " AND NmWPLT LIKE '%PENERIMA 99%'")}, 6, 2); }),
               "(raw: LIKE in SQL; goal < 100 ms)");
        report("  sort (name ascending)", sortName,
               bestOf(Rounds, [&] { return rawRead(raw, {sideSql(1, "", " ORDER BY 4")}, 6, 2); }),
               "(raw: ORDER BY in SQL; goal < 100 ms)");
        report("  sort again (name descending)", sortAgain,
               bestOf(Rounds, [&] { return rawRead(raw, {sideSql(1, "", " ORDER BY 4 DESC")}, 6, 2); }),
               "(raw: ORDER BY in SQL; goal < 100 ms)");

        const int lastC = (c->RecordCount() - 1) / 100 * 100;
        t.restart();
        const auto lastCredit = c->page(lastC, 100);
        const double pageC = t.take();
        report("  Pasal 24 page change (last page)", pageC,
               rawRead(raw, {creditSql(" ORDER BY SEQ LIMIT 100 OFFSET " + std::to_string(lastC))}, 2, 4),
               "(raw: LIMIT/OFFSET; goal < 100 ms)");
        t.restart();
        c->sort(QStringLiteral("NegSP"), false);
        const auto byCountry = c->page(0, 100);
        const double sortC = t.take();
        report("  Pasal 24 sort (country ascending)", sortC, rawRead(raw, {creditSql(" ORDER BY 2")}, 2, 4),
               "(raw: ORDER BY in SQL; goal < 100 ms)");

        // The return of the period, recomputed from the running totals.
        cF113205 ret;
        ret.AddNew(Npwp, QStringLiteral("PT ZUZO"), 5, 2007, 0, QDate(2007, 6, 1), QDate(2007, 5, 15),
                   QStringLiteral("JL. MERDEKA 1"));
        t.restart();
        ret.Recalc(1);
        const double recalc = t.take();
        report("return Recalc", recalc, rawSums(raw), "(raw: the same SUMs over the certificates; goal < 100 ms)");
        std::printf("  B15 %lld, B2D1 %lld, JmlB5 %lld\n", ret.get(QStringLiteral("B15")).toLongLong(), ret.GetB2D1(),
                    ret.get(QStringLiteral("JmlB5")).toLongLong());
        return first == 0 || last == 0 || sorted == 0 || filtered > 100 || lastCredit.empty() || byCountry.empty() ? 1
                                                                                                                   : 0;
    });
}

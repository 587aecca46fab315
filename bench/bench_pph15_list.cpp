// The Pasal 15 list and return with many certificates in one period: every
// form and kind in turn (a quarter withheld by another party, listed on side
// 0) and 1,000 Pasal 24 rows. Figures: the list's steps (open of all three
// sections, F5, and side 1's last page, search and sort by name:
// BenchList::listSteps), the Pasal 24 section paged and sorted by country,
// and the return's Recalc beside its reads run again raw. Beside each the
// same work done by raw SQLite (C API, own connection, same file, same run);
// the list open also beside the Pasal 21/26 list open of as many certificates
// in the same database.
// All of it on the empty database, then again on an old one (see BenchYears.h).
// Usage: bench_pph15_list [count] [credits] [--small] [--years=N]  (default 100000 and 1000)
#include "bench/BenchForms.h"
#include "bench/BenchList.h"
#include "bench/BenchStart.h"
#include "bench/RawPph21List.h"
#include "library/core/cDataGateway.h"
#include "library/pph15/Pph15Certificate.h"
#include "library/pph15/cD113209.h"
#include "library/pph15/cF113205.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cctype>
#include <memory>

namespace {
const QString Npwp = QStringLiteral("010203040506000");

using Pph15Forms::formOf;
using Pph15Forms::forms;

void storeCredits(int count)
{
    CertificateBulkStore store;
    const int t = store.table(QStringLiteral("PPH24"),
                              {"NPWP", "MS_PAJAK", "TH_PAJAK", "KD_PEMBETULAN_KE", "NOBUKTI", "SEQ", "NmWP", "ALM",
                               "NegSP", "JmlBruto", "JmlPjkLN", "PPh24", "KD_FORM", "JENIS_DOKUMEN", "KD_JENIS_PAJAK"});
    const char *const countries[] = {"SINGAPURA", "JEPANG", "MALAYSIA", "BELANDA", "AUSTRALIA"};
    for (int i = 1; i <= count; ++i)
        store.add(t,
                  {Npwp, 5, 2007, 0, QString::number(i), i, QStringLiteral("PT ZUZO"), QStringLiteral("JL. MERDEKA 1"),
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
// The list as the program reads it (RawList): side 0 what another party
// withheld, side 1 what the taxpayer withheld, the Pasal 24 rows read whole;
// side 1 searched and sorted by name.
BenchList::ListSteps listSteps()
{
    const auto form = [](const char *table, const char *jenis, int side) {
        const std::string condition = Pph15Certificate::sideCondition(QLatin1String(table), side).toStdString();
        RawList::Form f = RawList::form(table, jenis, "IFNULL(JmlBruto, 0)", "IFNULL(PPhDiptg, 0)", "JmlBruto",
                                        "PPhDiptg", condition);
        f.totalsWhere = condition;
        return f;
    };
    RawList::ListShape s;
    s.period = {"010203040506000", "118", "-"};
    s.sections = {{{form("F113313", "02", 0), form("F113314", "03", 0)}, {}},
                  {{form("F113313", "02", 1), form("F113314", "03", 1), form("F113315", "04", 1)}, {}},
                  {{}, creditSql()}};
    return BenchList::ListSteps::of(s, "Nmdetails", "PENERIMA 99", "Nmdetails", "NmWPLT", 1);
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
                "C API, own connection, same file, same run)\n",
                count, creditCount);
    CpuTimer t;
    const double bulk =
        BenchList::storeBulk(forms(), formOf, count, Npwp, QStringLiteral("/PPH15"), QStringLiteral("118"));
    t.start();
    storeCredits(creditCount);
    const double creditsMs = t.take();
    fillPph21Certificates(QStringLiteral("092542943407000"), count);
    std::printf("stored: Pasal 15 in %.0f ms, Pasal 24 in %.0f ms, Pasal 21/26 in %.0f ms\n", bulk, creditsMs,
                t.take());
    storeBenchProfile(Npwp, QStringLiteral("Bukan Pemungut"), QStringLiteral("15"));

    return BenchFigures::exitCode(BenchYears::twice(bench.file, {5, 2007}, bench.o, [&](const QString &at) {
        RawSqlite raw(at);
        const std::string side0 = sideSql(0), side1 = sideSql(1), creditsRaw = creditSql();
        rawRead(raw, {side0, side1, creditsRaw}, 6, 2); // every reader starts on a warm page cache
        rawList(raw, listSql());
        BenchList::Beside21 beside21 = BenchList::openBeside21(raw, {}, 6);
        // The three sections' first page, then side 1's steps.
        bool same = BenchList::listSteps(
            raw, [] { return std::make_unique<cD113209>(); }, listSteps(),
            [&](double open) { return std::string(beside21(open)); });

        // The Pasal 24 section, read whole at open: its last page and a sort by
        // country in memory, raw on the rows it read.
        cD113209 list;
        list.OpenList(Npwp, 5, 2007, 0);
        auto c = list.rsListC();
        std::vector<std::pair<std::string, std::string>> rawCredits; // number and country
        {
            sqlite3_stmt *st = raw.prepare(creditsRaw);
            while (sqlite3_step(st) == SQLITE_ROW) {
                const auto text = [&](int col) {
                    const auto *v = reinterpret_cast<const char *>(sqlite3_column_text(st, col));
                    return std::string(v ? v : "");
                };
                rawCredits.emplace_back(text(0), text(1));
            }
            sqlite3_finalize(st);
        }
        auto rawPage = [&](const std::vector<size_t> &order, size_t from) {
            std::vector<std::string> out;
            for (size_t i = from; i < order.size() && out.size() < 100; ++i)
                out.push_back(rawCredits[order[i]].first);
            return out;
        };
        auto check = [&](const char *step, const std::vector<std::string> &ours,
                         const std::vector<std::string> &theirs) {
            if (ours == theirs && !ours.empty())
                return;
            std::printf("  MISMATCH in %s: %zu rows, raw %zu\n", step, ours.size(), theirs.size());
            same = false;
        };
        std::vector<size_t> inOrder(rawCredits.size());
        for (size_t i = 0; i < inOrder.size(); ++i)
            inOrder[i] = i;
        const int lastC = (c->RecordCount() - 1) / 100 * 100;
        t.restart();
        const auto lastCredit = BenchList::detail::numbers(c->page(lastC, 100));
        const double pageC = t.take();
        const auto rawLastCredit = rawPage(inOrder, size_t(lastC));
        const double rawPageC = t.take();
        report("  Pasal 24 page change (last page)", pageC, rawPageC, BenchList::Goal(pageC, rawPageC, 100, 2));
        check("Pasal 24 last page", lastCredit, rawLastCredit);
        t.restart();
        c->sort(QStringLiteral("NegSP"), false);
        const auto byCountry = BenchList::detail::numbers(c->page(0, 100));
        const double sortC = t.take();
        std::vector<size_t> rawByCountry = inOrder;
        std::stable_sort(rawByCountry.begin(), rawByCountry.end(), [&](size_t a, size_t b) {
            return RawList::lessFolded(rawCredits[a].second, rawCredits[b].second);
        });
        const auto rawSortedC = rawPage(rawByCountry, 0);
        const double rawSortC = t.take();
        report("  Pasal 24 sort (country ascending)", sortC, rawSortC, BenchList::Goal(sortC, rawSortC, 100, 2));
        check("Pasal 24 sort", byCountry, rawSortedC);

        // The return of the period, recomputed from the running totals.
        cF113205 ret;
        ret.AddNew(Npwp, QStringLiteral("PT ZUZO"), 5, 2007, 0, QDate(2007, 6, 1), QDate(2007, 5, 15),
                   QStringLiteral("JL. MERDEKA 1"));
        same = BenchList::besideItsReads(raw, "return Recalc", 100, [&] { ret.Recalc(1); }) && same;
        std::printf("  B15 %lld, B2D1 %lld, JmlB5 %lld\n", ret.get(QStringLiteral("B15")).toLongLong(), ret.GetB2D1(),
                    ret.get(QStringLiteral("JmlB5")).toLongLong());
        return same ? 0 : 1;
    }));
}

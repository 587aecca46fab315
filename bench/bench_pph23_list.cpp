// The Pasal 23/26 list, return and report file with many certificates in one
// period: 70 % Pasal 23 certificates over ten other services (and rows 1 and
// 7), 10 % final ones, 20 % Pasal 26 certificates. Figures: the certificate
// list's steps (open, F5, last page, search, sort: BenchList::listSteps); the
// return's Recalc, the services check (CekJasaLain), the services list
// (rsJasa) and the report window's amounts (HitungSPT), each beside its reads
// run again raw; the report file (TulisLapor23) beside its certificate lines
// written raw, compared byte for byte. Beside each the same work done by raw
// SQLite (C API, own connection, same file, same run); the list open also
// beside the Pasal 21/26 list open of as many certificates in the same
// database.
// All of it on the empty database, then again on an old one (see BenchYears.h).
// Usage: bench_pph23_list [count] [--small] [--years=N]  (default 100000)
#include "bench/BenchForms.h"
#include "bench/BenchList.h"
#include "bench/BenchStart.h"
#include "bench/RawPph21List.h"
#include "library/pph23/Pph23Reporting.h"
#include "library/pph23/cD113205.h"
#include "library/pph23/cF113203.h"
#include "library/pph23/cF113306.h"
#include "library/pph23/cJasaLain.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

namespace {
using BenchList::rawRead;

const QString Npwp = QStringLiteral("010203040506000");

using Pph23Forms::formOf;
using Pph23Forms::forms;

std::string period(const char *table)
{
    return std::string(" FROM ") + table + " WHERE NPWP = '010203040506000' AND KD_FORM = '" + table +
           "' AND JENIS_DOKUMEN = '" + BenchList::jenisOf(forms(), table) +
           "' AND MS_PAJAK = 5 AND TH_PAJAK = 2007 AND KD_PEMBETULAN_KE = 0 AND KD_JENIS_PAJAK = '114'"
           " AND NOBUKTI <> '-'";
}
const char *const Columns = "SELECT KD_FORM, NPWPLT, ALMLT, NmWPLT, NOBUKTI, Dtp, INVOICE, ";
// The certificate list's section A or B: its rows with gross and tax, by number unless told.
std::string sectionSql(bool b, const std::string &extra = "", const std::string &order = " ORDER BY 5")
{
    if (b)
        return Columns + std::string("A12 + A22 + A32 + A42 + A52 + A62 + A72 + A82 + A92 + A102, JMLA5") +
               period("F113308") + extra + order;
    return Columns + std::string("A13 + A23 + A33 + A43 + A53 + A63 + A73 + A8a3 + A8b3 + A8c3, JMLA6") +
           period("F113306") + extra + " UNION ALL " + Columns + "JMLPHSL, PPHDIPTG" + period("F113307") + extra +
           order;
}
// The list as the program reads it (RawList): section A the Pasal 23
// certificates and the final ones, section B the Pasal 26 ones; A searched
// by name and sorted by date.
BenchList::ListSteps listSteps()
{
    const auto form = [](const char *table, const char *jenis, const char *objek, const char *pph) {
        RawList::Form f = RawList::form(table, jenis, objek, pph);
        f.remark = "INVOICE";
        return f;
    };
    RawList::ListShape s;
    s.period = {"010203040506000", "114", "-"};
    s.sections = {{{form("F113306", "03", "A13 + A23 + A33 + A43 + A53 + A63 + A73 + A8a3 + A8b3 + A8c3", "JMLA6"),
                    form("F113307", "04", "JMLPHSL", "PPHDIPTG")},
                   {}},
                  {{form("F113308", "05", "A12 + A22 + A32 + A42 + A52 + A62 + A72 + A82 + A92 + A102", "JMLA5")}, {}}};
    return BenchList::ListSteps::of(s, "NMWPLT", "PENERIMA 99", "TGL_POTONG", "Dtp");
}
} // namespace

int main(int argc, char **argv)
{
    const BenchYears::Start<QGuiApplication> bench(argc, argv, 100000);
    const int count = bench.count;
    std::printf("%d Pasal 23/26 certificates in 05/2007 (70 %% Pasal 23 over ten services, 10 %% final, 20 %%\n"
                "Pasal 26) and as many Pasal 21/26; processor time of the thread (raw: the same work, C API,\n"
                "own connection, same file, same run)\n",
                count);
    BenchList::storeBeside21(forms(), formOf, count, Npwp, QStringLiteral("/PPH23"), QStringLiteral("114"),
                             "Pasal 23/26", QStringLiteral("2326"), QStringLiteral("Pemotong"));
    return BenchFigures::exitCode(BenchYears::twice(bench.file, {5, 2007}, bench.o, [&](const QString &at) {
        RawSqlite raw(at);
        BenchList::Beside21 beside21 = BenchList::openBeside21(raw, {sectionSql(false), sectionSql(true)}, 7);

        // The certificate list: both sections' first page, then section A's steps.
        const bool listShown = BenchList::listSteps(
            raw, [] { return std::make_unique<cD113205>(); }, listSteps(),
            [&](double open) { return std::string(beside21(open)); });

        // The return, its services, its amounts for the report window and the report file.
        cF113203 ret;
        ret.AddNew(Npwp, QStringLiteral("F113203"), QStringLiteral("01"), 5, 2007, 0, QStringLiteral("-"),
                   QStringLiteral("114"), QDate(2007, 5, 2), QStringLiteral("PT ZUZO"), QStringLiteral("JL. MERDEKA 1"),
                   QDate(2007, 6, 1));
        ret.InitNew();
        bool same = BenchList::recalcAndStore(raw, ret, 100);
        std::printf("  JMLB16 %lld, JMLB26 %lld, 9A %s\n", ret.GetPPhTerutang(), ret.GetPPhTerutang2(),
                    qPrintable(ret.GetJenisJasaA()));

        bool services = false;
        same = BenchList::besideItsReads(raw, "services check (CekJasaLain)", 100,
                                         [&] { services = cF113306().CekJasaLain(Npwp, 5, 2007, 0); }) &&
               same;
        DocumentKey key;
        key.npwp = Npwp;
        key.kdForm = QStringLiteral("F113203");
        key.jenisDokumen = QStringLiteral("01");
        key.msPajak = 5;
        key.thPajak = 2007;
        key.kdJenisPajak = QStringLiteral("114");
        cJasaLain::Lines jasa;
        same = BenchList::besideItsReads(raw, "services list (rsJasa)", 100, [&] { jasa = cJasaLain().rsJasa(key); }) &&
               same;
        std::printf("  %lld slots, %lld / %lld\n", qlonglong(jasa.entries.size()), jasa.JmlPhsl, jasa.JmlPjk);

        same = BenchList::amountsAndReport(raw, Npwp,
                                           {Pph23Reporting::amounts, &cLaporExporter::TulisLapor23,
                                            "report file (TulisLapor23)", "0102030405060000520070F113203.csv",
                                            &Pph23Reporting::certificateLines},
                                           bench.dir) &&
               same;
        return !listShown || !services || !same ? 1 : 0;
    }));
}

// The Pasal 21/26 certificate list window with many certificates in one
// period: opening, page change, search, sort and a larger page, as a person
// drives the window, each step beside the same read done by raw SQLite (C API,
// own connection, same file, same run), on the empty and on an old database.
// Usage: bench_list_window [count] [--small] [--years=N]  (default 100000)
#include "BenchStart.h"
#include "RawPph21List.h"
#include "common/AppState.h"
#include "common/ListWindow.h"
#include "library/core/TransactionGuard.h"
#include "library/core/cDataGateway.h"
#include "pph21/frmD113201.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTableView>
#include <cstdio>
#include <string>

namespace {
const QString Npwp = QStringLiteral("092542943407000");

void fill(int count)
{
    cDataGateway gw;
    TransactionGuard tx(gw.database());
    const QString cols = QStringLiteral("NPWP, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, NOBUKTI, NPWPLT, NmWPLT, ALMLT, Dtp,"
                                        " KD_FORM, JENIS_DOKUMEN, KD_JENIS_PAJAK");
    for (int i = 0; i < count; ++i) {
        const QVariantList head = {Npwp, 5, 2007, 0, QStringLiteral("%1/PPh21/2007").arg(i, 6, 10, QLatin1Char('0')),
                                   QStringLiteral("%1").arg(100000000000000LL + i),
                                   QStringLiteral("%1 %2").arg(i % 10 == 0 ? "TOKO" : "PEGAWAI").arg(i),
                                   QStringLiteral("JL. MAWAR %1").arg(i), QDate(2007, 5, 1 + i % 28).toString(Qt::ISODate)};
        if (i % 8 < 6)
            gw.ExecSQL(QStringLiteral("INSERT INTO F113301 (%1, B13, JmlB6) VALUES"
                                      " (?, ?, ?, ?, ?, ?, ?, ?, ?, 'F113301', '02', '111', ?, ?)").arg(cols),
                       head + QVariantList{1500000 + i, 75000});
        else
            gw.ExecSQL(QStringLiteral("INSERT INTO F113302 (%1, B13, JmlB5) VALUES"
                                      " (?, ?, ?, ?, ?, ?, ?, ?, ?, 'F113302', '03', '111', ?, ?)").arg(cols),
                       head + QVariantList{50000000, 2500000});
    }
    tx.commit();
}

// One step of the window in processor time of the thread, the grid's painting
// included, beside the raw read that gives the same rows.
template <class F> void step(const char *what, F f, RawSqlite &raw, const std::string &sql, const char *note)
{
    CpuTimer t;
    t.start();
    f();
    QApplication::processEvents(); // the grid paints its page
    const double ms = elapsedMs(t);
    report(what, ms, rawList(raw, sql), note);
}

// The raw read of the last page of `rows` rows.
std::string lastPage(int rows)
{
    return " ORDER BY 5 LIMIT 100 OFFSET " + std::to_string((rows - 1) / 100 * 100);
}

// The window's steps on the database `file` of `count` certificates.
int steps(const QString &file, int count)
{
    RawSqlite raw(file);
    const std::string all = listSql();
    rawList(raw, all); // both warm the cache alike
    const char *every = "(raw: every row read)";
    frmD113201 *w = nullptr;
    step("open (read, sort, first page)", [&] {
        w = new frmD113201;
        w->showChild();
    }, raw, all, every);
    ListSection *a = w->section(0);
    step("next page", [&] { a->prevNext(1); }, raw, listSql("", " ORDER BY 5 LIMIT 100 OFFSET 100"),
         "(raw: LIMIT/OFFSET)");
    step("last page", [&] { a->firstLast(1); }, raw, listSql("", lastPage(count).c_str()),
         "(raw: LIMIT/OFFSET)");
    step("sort by name (descending)", [&] { a->headerClicked(2); }, raw, listSql("", " ORDER BY 4 DESC"),
         "(raw: ORDER BY)");
    step("sort by date", [&] { a->headerClicked(4); }, raw, listSql("", " ORDER BY 6"), "(raw: ORDER BY)");
    step("search name TOKO", [&] {
        a->criterion()->setCurrentIndex(2);
        a->keyword()->setText(QStringLiteral("TOKO"));
        a->search();
    }, raw, listSql(" AND NmWPLT LIKE '%TOKO%'", " ORDER BY 6"), "(raw: LIKE)");
    step("next page of the search", [&] { a->prevNext(1); }, raw,
         listSql(" AND NmWPLT LIKE '%TOKO%'", " ORDER BY 6 LIMIT 100 OFFSET 100"), "(raw: LIKE, LIMIT/OFFSET)");
    step("all rows again", [&] {
        a->criterion()->setCurrentIndex(0);
        a->search();
    }, raw, listSql("", " ORDER BY 6"), every);
    step("page size 5000", [&] {
        a->pageSizeBox()->setText(QStringLiteral("5000"));
        a->pageSizeValidate();
    }, raw, listSql("", " ORDER BY 6 LIMIT 5000"), "(raw: LIMIT 5000)");
    step("select all 5000", [&] { w->selectAllChanged(0, true); }, raw, listSql("", " ORDER BY 6 LIMIT 5000"),
         "(raw: LIMIT 5000)");
    step("reload (activation)", [&] { w->Form_Activate(); }, raw, all, every);
    w->closeWindow();
    return 0;
}
} // namespace

int main(int argc, char **argv)
{
    const BenchYears::Start<QApplication> bench(argc, argv, 100000);
    const int count = bench.count;
    fill(count);
    AppState &s = App();
    s.strNPWP = Npwp;
    s.strMasaPajak21 = QStringLiteral("05");
    s.strTahunPajak21 = QStringLiteral("2007");
    s.strKdPemb21 = QStringLiteral("0");
    s.bEdit21 = true;
    std::printf("%d certificates in 05/2007; processor time of the thread (raw: the same rows, C API, own\n"
                "connection, same file, same run)\n", count);

    return BenchYears::twice(bench.file, {5, 2007}, bench.o, [count](const QString &file) { return steps(file, count); });
}

// The Pasal 21/26 certificate list window with many certificates in one
// period: opening, page change, search, sort and a larger page, as a person
// drives the window, each step beside raw SQLite doing the same reads (the
// raw list of RawList.h: C API, own connection, same file, same run) and the
// result compared, on the empty and on an old database. Each step's goal:
// < 100 ms and at most twice raw's time plus a fixed allowance for the
// window's painting (Painting, WindowBench.h).
// Usage: bench_list_window [count] [--small] [--years=N]  (default 100000)
#include "bench/BenchStart.h"
#include "bench/ListSteps.h"
#include "bench/RawPph21List.h"
#include "bench/WindowBench.h"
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
    const QString cols =
        QStringLiteral("NPWP, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, NOBUKTI, NPWPLT, NmWPLT, ALMLT, Dtp,"
                       " KD_FORM, JENIS_DOKUMEN, KD_JENIS_PAJAK");
    for (int i = 0; i < count; ++i) {
        const QVariantList head = {Npwp,
                                   5,
                                   2007,
                                   0,
                                   QStringLiteral("%1/PPh21/2007").arg(i, 6, 10, QLatin1Char('0')),
                                   QStringLiteral("%1").arg(100000000000000LL + i),
                                   QStringLiteral("%1 %2").arg(i % 10 == 0 ? "TOKO" : "PEGAWAI").arg(i),
                                   QStringLiteral("JL. MAWAR %1").arg(i),
                                   QDate(2007, 5, 1 + i % 28).toString(Qt::ISODate)};
        if (i % 8 < 6)
            gw.ExecSQL(QStringLiteral("INSERT INTO F113301 (%1, B13, JmlB6) VALUES"
                                      " (?, ?, ?, ?, ?, ?, ?, ?, ?, 'F113301', '02', '111', ?, ?)")
                           .arg(cols),
                       head + QVariantList{1500000 + i, 75000});
        else
            gw.ExecSQL(QStringLiteral("INSERT INTO F113302 (%1, B13, JmlB5) VALUES"
                                      " (?, ?, ?, ?, ?, ?, ?, ?, ?, 'F113302', '03', '111', ?, ?)")
                           .arg(cols),
                       head + QVariantList{50000000, 2500000});
    }
    tx.commit();
}

// One step of the window in processor time of the thread, the grid's painting
// included, beside `raw` doing the same reads (it gives its own time; none:
// a step that reads nothing). The goal: < 100 ms, and at most twice raw's
// time plus the painting's allowance (WindowBench.h), however little raw takes.
template <class F> double step(const char *what, F f, const std::function<double()> &raw)
{
    CpuTimer t;
    t.start();
    f();
    QApplication::processEvents(); // the grid paints its page
    const double ms = elapsedMs(t);
    const double rawMs = raw ? raw() : 0;
    report(what, ms, rawMs, BenchList::Goal(ms, rawMs, 100, 2, Painting));
    return ms;
}

// The window's steps on the database `file`, each beside the raw list doing
// the same reads (RawList) and its result compared: the rows that pass and
// the first number of the page shown. Gives the exit code.
int steps(const QString &file)
{
    RawSqlite raw(file);
    rawList(raw, listSql()); // both warm the cache alike
    bool same = true;
    // Once before the figures: what a first window does once in a run (the
    // fonts loaded, the style made).
    {
        auto *first = new frmD113201;
        first->showChild();
        QApplication::processEvents();
        first->closeWindow();
        settle();
    }
    frmD113201 *w = nullptr;
    std::unique_ptr<RawList::Opened> opened;
    // Raw's rows of section A: the order shown (empty: by number) and the page.
    std::vector<size_t> order;
    size_t pageSize = 100, page = 0;
    auto timed = [](const std::function<void()> &work) {
        CpuTimer t;
        t.start();
        work();
        return t.take();
    };
    // The page stays while the rows reach it, else the first page.
    auto rawPage = [&] {
        const size_t n = order.empty() ? opened->sections[0]->count() : order.size();
        if (page >= n)
            page = 0;
        (void)opened->sections[0]->page(page, pageSize, order);
    };
    ListSection *a = nullptr;
    // The window shows what raw shows: as many rows pass, and its page starts with raw's row.
    auto check = [&](const char *what) {
        const size_t n = order.empty() ? opened->sections[0]->count() : order.size();
        const auto first = opened->sections[0]->page(page, 1, order);
        const int shownFrom = (a->currentPage() - 1) * a->pageSize();
        const QString shown = a->filteredCount() > shownFrom ? a->rows()->row(shownFrom).noBukti : QString();
        if (size_t(a->filteredCount()) != n || first.empty() || shown.toStdString() != first.front().noBukti) {
            std::printf("  MISMATCH in %s: %d rows from %s, raw %zu from %s\n", what, a->filteredCount(),
                        qPrintable(shown), n, first.empty() ? "" : first.front().noBukti.c_str());
            same = false;
        }
    };
    step(
        "open (read, sort, first page)",
        [&] {
            w = new frmD113201;
            w->showChild();
        },
        [&] { return timed([&] { opened = std::make_unique<RawList::Opened>(raw, pph21Shape()); }); });
    a = w->section(0);
    check("open");
    step(
        "next page", [&] { a->prevNext(1); },
        [&] {
            page = 100;
            return timed(rawPage);
        });
    check("next page");
    step(
        "last page", [&] { a->firstLast(1); },
        [&] {
            page = (opened->sections[0]->count() - 1) / 100 * 100;
            return timed(rawPage);
        });
    check("last page");
    const RawList::Section &ra = *opened->sections[0];
    step(
        "sort by name (descending)", [&] { a->headerClicked(2); },
        [&] {
            return timed([&] {
                order = ra.sorted("NmWPLT", a->descending(), true);
                rawPage();
            });
        });
    check("sort by name");
    std::vector<size_t> byDate;
    step(
        "sort by date", [&] { a->headerClicked(4); },
        [&] {
            return timed([&] {
                order = byDate = ra.sorted("Dtp", a->descending(), false);
                rawPage();
            });
        });
    check("sort by date");
    step(
        "search name TOKO",
        [&] {
            a->criterion()->setCurrentIndex(2);
            a->keyword()->setText(QStringLiteral("TOKO"));
            a->search();
        },
        [&] {
            return timed([&] {
                const std::vector<size_t> found = ra.search("NmWPLT", "TOKO");
                std::vector<bool> pass(ra.count());
                for (size_t p : found)
                    pass[p] = true;
                order.clear();
                for (size_t p : byDate)
                    if (pass[p])
                        order.push_back(p);
                rawPage();
            });
        });
    check("search");
    step(
        "next page of the search", [&] { a->prevNext(1); },
        [&] {
            page = 100;
            return timed(rawPage);
        });
    check("next page of the search");
    step(
        "all rows again",
        [&] {
            a->criterion()->setCurrentIndex(0);
            a->search();
        },
        [&] {
            return timed([&] {
                order = byDate;
                rawPage();
            });
        });
    check("all rows again");
    step(
        "page size 5000",
        [&] {
            a->pageSizeBox()->setText(QStringLiteral("5000"));
            a->pageSizeValidate();
        },
        [&] {
            // The grid paints the page's first rows only: raw reads the slice of
            // 256 rows the window reads for them.
            pageSize = 256;
            page = 0;
            const double took = timed(rawPage);
            pageSize = 5000;
            return took;
        });
    check("page size 5000");
    step("select all 5000", [&] { w->selectAllChanged(0, true); }, {});
    // Coming back to the window: read again only when the database changed;
    // raw makes the same look at it.
    step(
        "reload (activation)", [&] { w->Form_Activate(); },
        [&] {
            return timed([&] {
                raw.read("PRAGMA data_version", 0, 1);
                raw.read("SELECT total_changes()", 0, 1);
            });
        });
    w->closeWindow();
    return same ? 0 : 1;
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
                "connection, same file, same run)\n",
                count);

    return BenchFigures::exitCode(
        BenchYears::twice(bench.file, {5, 2007}, bench.o, [](const QString &file) { return steps(file); }));
}

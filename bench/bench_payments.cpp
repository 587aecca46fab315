// The payment forms of one period with many SSPs and PBKs, as a person drives
// them: the SSP list opened and refreshed (F5), one SSP saved, the return's
// counts and sums and its hand-over (UpdSPTInduk), the recap over the year and
// for one code, the PBK list opened. Beside each figure, the same reads and
// writes done by raw SQLite on the same database file, and the ratio. The SSP
// and PBK windows beside their own reads run raw (no window: held to < 100 ms
// and twice raw's plus the painting's allowance), the lists' reads without a
// window beside the same reads raw (held to twice raw's), and the rows they
// list checked beside raw's; the recap beside raw at its best (the periods'
// revisions once, one pass), its count and total checked.
// All of it on the empty database, then again on an old one (see BenchYears.h).
// Figures are the thread's processor time, ours on the clock beside them.
// Usage: bench_payments [ssps] [pbks] [rounds] [--small] [--years=N]
//        (default 100000 10000 5; the median is shown)
#include "bench/BenchStart.h"
#include "bench/ListSteps.h"
#include "bench/WindowBench.h"
#include "common/AppState.h"
#include "common/Formats.h"
#include "common/MsgBox.h"
#include "library/core/ProgramFolder.h"
#include "library/core/ReferenceSync.h"
#include "library/core/TextFile.h"
#include "library/core/TransactionGuard.h"
#include "library/payments/PBKList.h"
#include "library/payments/SSPList.h"
#include "library/payments/cPBK.h"
#include "library/payments/cSSP.h"
#include "library/pph21/cF113201.h"
#include "payments/frmDaftarPBK.h"
#include "payments/frmRekafSSP.h"
#include "payments/frmSSP.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTableView>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {
const QString Npwp = QStringLiteral("092542943407000");
const int Month = 5, Year = 2007;
sqlite3 *raw = nullptr;

// The median processor time of the thread, and the median time on the clock.
struct Took
{
    double cpu = 0, clock = 0;
};

class Rounds
{
public:
    void start()
    {
        m_clock.start();
        m_cpu = threadMs();
    }
    void stop()
    {
        m_cpus.push_back(threadMs() - m_cpu);
        m_clocks.push_back(double(m_clock.nsecsElapsed()) / 1e6);
    }
    Took took() const { return {median(m_cpus), median(m_clocks)}; }

private:
    QElapsedTimer m_clock;
    double m_cpu = 0;
    std::vector<double> m_cpus, m_clocks;
};

Took timed(int rounds, const std::function<void()> &f)
{
    Rounds r;
    for (int i = 0; i < rounds; ++i) {
        r.start();
        f();
        r.stop();
    }
    return r.took();
}

// Opening a window: only the opening is timed, the closing comes after.
Took timedOpen(int rounds, const std::function<ChildWindow *()> &open)
{
    Rounds r;
    for (int i = 0; i < rounds; ++i) {
        r.start();
        ChildWindow *w = open();
        settle();
        r.stop();
        w->closeWindow();
        settle();
    }
    return r.took();
}

// The program's reads recorded while `work` ran (Replay), run again by raw
// SQLite in rounds: the same statements, the same rows.
Took replayed(int rounds, RawSqlite &db, BenchList::Replay &reads)
{
    std::vector<double> ms;
    for (int i = 0; i < rounds; ++i)
        ms.push_back(reads.run(db));
    return {median(ms), median(ms)};
}

// In processor time, kept for the comparison of the runs; ours on the clock beside.
void report(const char *what, Took ours, Took base, const char *note = "")
{
    BenchFigures::record(what, ours.cpu, base.cpu);
    std::printf("%-40s %9.1f ms | raw %8.1f ms | x%5.2f  (clock %.1f ms) %s\n", what, ours.cpu, base.cpu,
                base.cpu > 0 ? ours.cpu / base.cpu : 0.0, ours.clock, note);
    std::fflush(stdout);
}

// The taxpayer, the account-code references and the stored return of 05/2007
// with its payment attachment line ticked.
void prepare()
{
    cDataGateway gw;
    gw.ExecSQL(QStringLiteral("INSERT INTO PROFILE (NPWP, NAMA_WP_PROFILE, ALAMAT) VALUES (?, ?, ?)"),
               {Npwp, QStringLiteral("PT ZUZO"), QStringLiteral("JL. MERDEKA 1")});
    ReferenceSync::syncMap(gw.database());
    // The account-code reference as the start-up loads it: the recap offers its codes.
    {
        cSSP ssp;
        TransactionGuard tx;
        for (const QString &line : TextFile::readLines(programFile(QStringLiteral("REF_SSP_NEW.csv"))))
            ssp.AddRefSSP(line);
        tx.commit();
    }
    cF113201 r;
    r.AddNew(Npwp, QStringLiteral("F113201"), QStringLiteral("01"), Month, Year, 0, QStringLiteral("-"),
             QStringLiteral("111"), QStringLiteral("PT ZUZO"), QStringLiteral("JL. MERDEKA 1"), QDate(Year, 6, 1),
             QDate(Year, 5, 3));
    r.set(QStringLiteral("B15"), qint64(1500000));
    r.LetchkC(1, 1);
    r.Recalc(1);
    r.SaveRecord();
}

// SSPs of article 21 paying 05/2007, deposited from May to December: one in
// ten without NTPP (its own TableKey), four account codes and types.
void fillSsps(int count)
{
    rawExec(raw, "BEGIN");
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(
        raw,
        "INSERT INTO DATSSP (KODEPASAL, NPWP, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, KdMAP, NTPP, KdJnsStr,"
        " TglSSP, TableKey, JmlByr, KD_JENIS_PAJAK) VALUES (21, ?, 5, 2007, 0, ?, ?, ?, ?, ?, ?, '111')",
        -1, &st, nullptr);
    const char *codes[][2] = {{"0111", "100"}, {"0111", "401"}, {"0117", "100"}, {"0119", "100"}};
    const QDate first(Year, 5, 1);
    int key = 0;
    for (int i = 0; i < count; ++i) {
        const bool nil = i % 10 == 0;
        const QByteArray ntpp = nil ? QByteArray("0000000000000000") : QByteArray::number(1000000000000000LL + i);
        const QByteArray day = first.addDays(i % 245).toString(Qt::ISODate).toLatin1();
        std::vector<QByteArray> keep;
        rawBind(st,
                {Npwp, QString::fromLatin1(codes[i % 4][0]), QString::fromLatin1(ntpp),
                 QString::fromLatin1(codes[i % 4][1]), QString::fromLatin1(day), nil ? ++key : 0, 100000 + i},
                keep);
        sqlite3_step(st);
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    rawExec(raw, "COMMIT");
}

// PBKs of article 21, 05/2007: copies of one made through the library, numbered apart.
void fillPbks(int count)
{
    cPBK p;
    p.AddNew(21, cPBK::Draft, Month, Year);
    p.OpenRecord(Npwp, 21, cPBK::Draft, Month, Year);
    p.LetNoBuktiPBK(QStringLiteral("PBK-000000"));
    p.LetJumlahPBK(QStringLiteral("150000"));
    p.SaveRecord(Npwp, 21, Month, Year, cPBK::Draft);
    QStringList columns;
    {
        cDataGateway gw;
        Recordset rs = gw.OpenRecordset(QStringLiteral("SELECT name FROM pragma_table_info('DATPBK')"));
        for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext())
            columns << rs.text(QStringLiteral("name"));
    }
    QStringList picked = columns;
    picked.replaceInStrings(QRegularExpression(QStringLiteral("^NoBuktiPBK$")), QStringLiteral("?"));
    picked.replaceInStrings(QRegularExpression(QStringLiteral("^TanggalBerlaku$")), QStringLiteral("?"));
    picked.replaceInStrings(QRegularExpression(QStringLiteral("^JumlahPBK$")), QStringLiteral("?"));
    const QByteArray sql =
        QStringLiteral("INSERT INTO DATPBK (%1) SELECT %2 FROM DATPBK WHERE NoBuktiPBK = 'PBK-000000'")
            .arg(columns.join(QStringLiteral(", ")), picked.join(QStringLiteral(", ")))
            .toUtf8();
    // The three bound values in the order their columns stand.
    std::vector<int> order;
    for (const QString &c : columns)
        if (c == QLatin1String("NoBuktiPBK"))
            order.push_back(0);
        else if (c == QLatin1String("TanggalBerlaku"))
            order.push_back(1);
        else if (c == QLatin1String("JumlahPBK"))
            order.push_back(2);
    rawExec(raw, "BEGIN");
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(raw, sql.constData(), -1, &st, nullptr);
    for (int i = 1; i < count; ++i) {
        const QVariant v[3] = {QStringLiteral("PBK-%1").arg(i, 6, 10, QLatin1Char('0')),
                               QDate(Year, 6, 1).addDays(i % 200).toString(Qt::ISODate), 1000 + i};
        std::vector<QVariant> params;
        for (int o : order)
            params.push_back(v[o]);
        std::vector<QByteArray> keep;
        rawBind(st, params, keep);
        sqlite3_step(st);
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    rawExec(raw, "COMMIT");
}

// What the library reads around every period operation: the current revision.
void rawRevision()
{
    rawRun(raw,
           "SELECT MAX(KD_PEMBETULAN_KE) FROM DS_FORM_INDUK WHERE NPWP = ? AND KD_JENIS_PAJAK = '111'"
           " AND MS_PAJAK = 5 AND TH_PAJAK = 2007 AND KD_FORM = 'F113201'",
           {Npwp});
}

// The return read for the payable list: its row and its certificate totals.
void rawReturn()
{
    rawRun(raw, "SELECT * FROM F113201 WHERE NPWP = ? AND MS_PAJAK = 5 AND TH_PAJAK = 2007 AND KD_PEMBETULAN_KE = 0",
           {Npwp});
    for (const char *t : {"F113301_TOTAL", "F113302_TOTAL", "F113308_A_TOTAL"})
        rawRun(raw,
               QByteArray("SELECT * FROM ")
                   .append(t)
                   .append(" WHERE NPWP = ? AND MS_PAJAK = 5 AND TH_PAJAK = 2007"
                           " AND KD_PEMBETULAN_KE = 0")
                   .constData(),
               {Npwp});
}

void rawTotals()
{
    for (int i = 0; i < 2; ++i) {
        rawRevision();
        rawRun(raw,
               "SELECT N, JmlByr FROM DATSSP_TOTAL WHERE NPWP = ? AND KODEPASAL = 21 AND MS_PAJAK = 5"
               " AND TH_PAJAK = 2007 AND KD_PEMBETULAN_KE = 0",
               {Npwp});
        rawRevision();
        rawRun(raw,
               "SELECT N, JumlahPBK FROM DATPBK_TOTAL WHERE NPWP_WP = ? AND KODEPASAL = 21 AND MsPjkPBK = 5"
               " AND ThPjkPBK = 2007 AND KD_PEMBETULAN_KE = 0",
               {Npwp});
    }
}

// One SSP with an NTPP: the key tested, then stored in a transaction of its own.
void rawSave(int i)
{
    const std::vector<QVariant> key = {Npwp, QStringLiteral("0111"), QString::number(9000000000000000LL + i),
                                       QStringLiteral("100"), QStringLiteral("2007-06-15")};
    const char *count = "SELECT COUNT(*) FROM DATSSP WHERE KODEPASAL = 21 AND NPWP = ? AND MS_PAJAK = 5"
                        " AND TH_PAJAK = 2007 AND KD_PEMBETULAN_KE = 0 AND KdMAP = ? AND NTPP = ? AND KdJnsStr = ?"
                        " AND TglSSP = ? AND TableKey = 0";
    rawRevision();
    rawRun(raw, count, key);
    rawRevision();
    rawExec(raw, "BEGIN");
    rawRun(raw, count, key);
    std::vector<QVariant> row = key;
    row.push_back(5000);
    rawRun(raw,
           "INSERT INTO DATSSP (KODEPASAL, NPWP, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, KdMAP, NTPP, KdJnsStr, TglSSP,"
           " TableKey, JmlByr, KD_JENIS_PAJAK) VALUES (21, ?, 5, 2007, 0, ?, ?, ?, ?, 0, ?, '111')",
           row);
    rawExec(raw, "COMMIT");
}

void rawUpdSPTInduk()
{
    rawRevision();
    rawReturn();
    rawTotals();
    rawExec(raw, "BEGIN");
    rawRun(raw,
           "UPDATE F113201 SET C1 = C1 WHERE NPWP = ? AND MS_PAJAK = 5 AND TH_PAJAK = 2007 AND KD_PEMBETULAN_KE = 0",
           {Npwp});
    rawExec(raw, "COMMIT");
}

// The recap as raw SQLite does it at its best: each tax period's current
// revision looked up once (the latest of the return's, 0 while none is
// stored), then one pass over the deposit dates' index giving the order, the
// count and the total, each row held to its period's revision in memory,
// and the first block of rows the grid shows read by rowid. Gives the count
// and the total.
std::pair<long long, long long> rawRecap(const char *codes)
{
    std::map<std::pair<int, int>, long long> latest;
    {
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(raw,
                           "SELECT MS_PAJAK, TH_PAJAK, MAX(KD_PEMBETULAN_KE) FROM DS_FORM_INDUK WHERE NPWP = ?"
                           " AND KD_JENIS_PAJAK = '111' AND KD_FORM = 'F113201' GROUP BY MS_PAJAK, TH_PAJAK",
                           -1, &st, nullptr);
        std::vector<QByteArray> keep;
        rawBind(st, {Npwp}, keep);
        while (sqlite3_step(st) == SQLITE_ROW)
            latest[{sqlite3_column_int(st, 0), sqlite3_column_int(st, 1)}] = sqlite3_column_int64(st, 2);
        sqlite3_finalize(st);
    }
    const QByteArray sql = QByteArray("SELECT rowid, JmlByr, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE FROM DATSSP"
                                      " WHERE NPWP = ? AND KODEPASAL = 21 AND TglSSP BETWEEN '2007-01-01'"
                                      " AND '2007-12-31' AND KdMAP IN (") +
                           codes +
                           ") AND KdJnsStr IN ('100', '101', '102', '103', '104', '105', '199', '200', '300',"
                           " '301', '310', '311', '320', '321', '401', '900') ORDER BY TglSSP, NTPP, TableKey";
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(raw, sql.constData(), -1, &st, nullptr);
    std::vector<QByteArray> keep;
    rawBind(st, {Npwp}, keep);
    std::vector<long long> rowids;
    long long total = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        const auto it = latest.find({sqlite3_column_int(st, 2), sqlite3_column_int(st, 3)});
        if (sqlite3_column_int64(st, 4) != (it == latest.end() ? 0 : it->second))
            continue;
        rowids.push_back(sqlite3_column_int64(st, 0));
        total += sqlite3_column_int64(st, 1);
    }
    sqlite3_finalize(st);
    QByteArray ids;
    for (size_t i = 0; i < rowids.size() && i < 100; ++i)
        ids += (i ? "," : "") + QByteArray::number(rowids[i]);
    if (!ids.isEmpty())
        rawRun(raw, QByteArray("SELECT TglSSP, KdMAP, KdJnsStr, JmlByr, NTPP, TableKey FROM DATSSP NOT INDEXED"
                               " WHERE rowid IN (" +
                               ids + ")")
                        .constData());
    return {(long long)rowids.size(), total};
}

// The PBK list as the window reads it: the current revision, the order from
// the list's index, the total from the running totals, the first block of 100
// rows by rowid (the grid shows fewer). Gives what it read: the count, the
// total and the first block's numbers in the list's order.
struct RawPbk
{
    size_t count = 0;
    long long total = 0;
    std::vector<std::string> first;
};

RawPbk rawPbkList()
{
    rawRevision();
    const char *where = " WHERE NPWP_WP = ? AND KODEPASAL = 21 AND MsPjkPBK = 5 AND ThPjkPBK = 2007"
                        " AND KD_PEMBETULAN_KE = 0 AND NoBuktiPBK <> '-'";
    // Each statement with the taxpayer bound; `row` takes each row.
    const auto each = [](const QByteArray &sql, const auto &row) {
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(raw, sql.constData(), -1, &st, nullptr);
        std::vector<QByteArray> keep;
        rawBind(st, {Npwp}, keep);
        while (sqlite3_step(st) == SQLITE_ROW)
            row(st);
        sqlite3_finalize(st);
    };
    std::vector<long long> rowids;
    each(QByteArray("SELECT rowid FROM DATPBK") + where + " ORDER BY TanggalBerlaku, NoBuktiPBK",
         [&](sqlite3_stmt *st) { rowids.push_back(sqlite3_column_int64(st, 0)); });
    RawPbk out;
    out.count = rowids.size();
    each("SELECT N, JumlahPBK FROM DATPBK_TOTAL WHERE NPWP_WP = ? AND KODEPASAL = 21 AND MsPjkPBK = 5"
         " AND ThPjkPBK = 2007 AND KD_PEMBETULAN_KE = 0",
         [&](sqlite3_stmt *st) { out.total += sqlite3_column_int64(st, 1); });
    QByteArray ids;
    const size_t block = std::min<size_t>(rowids.size(), 100);
    for (size_t i = 0; i < block; ++i)
        ids += (i ? "," : "") + QByteArray::number(rowids[i]);
    out.first.resize(block);
    each(QByteArray("SELECT NoBuktiPBK, MsPjkPBK, ThPjkPBK, TanggalBerlaku, JumlahPBK, rowid FROM DATPBK NOT INDEXED") +
             where + " AND rowid IN (" + ids + ")",
         [&](sqlite3_stmt *st) {
             const long long id = sqlite3_column_int64(st, 5);
             for (size_t i = 0; i < block; ++i)
                 if (rowids[i] == id)
                     out.first[i] = reinterpret_cast<const char *>(sqlite3_column_text(st, 0));
             for (int c = 1; c < 5; ++c)
                 (void)sqlite3_column_text(st, c);
         });
    return out;
}
} // namespace

int main(int argc, char **argv)
{
    const BenchYears::Start<QApplication> bench(argc, argv, 100000);
    const int ssps = bench.count;
    const int pbks = bench.o.number(1, 10000);
    const int rounds = bench.o.whole(2, 5);
    if (sqlite3_open(bench.file.toUtf8().constData(), &raw) != SQLITE_OK)
        return 1;
    sqlite3_busy_timeout(raw, 5000);
    prepare();
    QElapsedTimer filling;
    filling.start();
    fillSsps(ssps);
    fillPbks(pbks);
    std::printf("%d SSPs and %d PBKs in 05/2007 stored in %.1f s; median of %d rounds\n", ssps, pbks,
                double(filling.elapsed()) / 1000, rounds);

    return BenchFigures::exitCode(BenchYears::twice(bench.file, {5, 2007}, bench.o, [&](const QString &at) {
        sqlite3_close(raw);
        if (sqlite3_open(at.toUtf8().constData(), &raw) != SQLITE_OK)
            return 1;
        sqlite3_busy_timeout(raw, 5000);
        AppState &s = App();
        s.strNPWP = Npwp;
        s.strNamaWP = QStringLiteral("PT ZUZO");
        s.strMasaPajak21 = QStringLiteral("05");
        s.strTahunPajak21 = QStringLiteral("2007");
        s.strKdPemb21 = QStringLiteral("0");
        s.bEdit21 = true;
        s.strKdForm = QStringLiteral("F113201");
        MsgBoxScript script; // a failure message would show up as a failure
        // Once before the figures: what a first window does once in a run.
        auto *first = new frmSSP;
        first->showChild();
        settle();
        first->closeWindow();
        settle();

        // Raw SQLite runs the window's own reads again (its return, totals
        // and list), but shows no window: the window is held to its time, the
        // list's reads without it to raw's.
        RawSqlite replayDb(at);
        BenchList::Replay openReads;
        openReads.record([] {
            auto *w = new frmSSP;
            w->showChild();
            settle();
            w->closeWindow();
            settle();
        });
        const Took sspOpen = timedOpen(rounds, [] {
            auto *w = new frmSSP;
            w->showChild();
            return w;
        });
        // A window a person waits on is held as the lists' windows are: < 100
        // ms, at most twice its reads run raw plus the painting's allowance.
        const auto windowGoal = [](const char *what, Took ours, Took raw, size_t reads) {
            char more[64];
            std::snprintf(more, sizeof more, "(raw: the window's %zu reads, no window)", reads);
            report(what, ours, raw, BenchFigures::Goal(ours.cpu, raw.cpu, 100, 2, Painting, more));
        };
        windowGoal("SSP list: open (both lists, painted)", sspOpen, replayed(rounds, replayDb, openReads),
                   openReads.statements());
        bool sspSame = openReads.sameRows("the SSP list's open");
        auto *w = new frmSSP;
        w->showChild();
        settle();
        BenchList::Replay refreshReads;
        refreshReads.record([w] {
            w->RefreshList();
            settle();
        });
        const Took sspF5 = timed(rounds, [w] {
            w->RefreshList();
            settle();
        });
        windowGoal("SSP list: F5", sspF5, replayed(rounds, replayDb, refreshReads), refreshReads.statements());
        sspSame = refreshReads.sameRows("the SSP list's F5") && sspSame;
        // The list's own reads without the window: the order, the total and
        // the first block of rows.
        const auto openList = [] {
            SSPList l(21, Npwp, Month, Year, 0);
            (void)l.row(0);
        };
        BenchList::Replay listReads;
        listReads.record(openList);
        const Took sspRead = timed(rounds, openList);
        const Took rawSspRead = replayed(rounds, replayDb, listReads);
        char sspNote[160];
        std::snprintf(sspNote, sizeof sspNote, "(raw: its %zu reads; goal < 100 ms, <= x2 raw: %s)",
                      listReads.statements(),
                      BenchFigures::verdict(sspRead.cpu < 100 && sspRead.cpu <= 2 * rawSspRead.cpu));
        report("  the list's reads (no window)", sspRead, rawSspRead, sspNote);
        sspSame = listReads.sameRows("the SSP list's reads") && sspSame;
        // The rows listed are the period's: the count and the total beside
        // COUNT and SUM over the payment rows, the first block beside raw's
        // rows in the list's order, field by field.
        {
            const SSPList l(21, Npwp, Month, Year, 0);
            struct Raw
            {
                std::string tglSSP, kdMAP, kdJnsStr, ntpp;
                long long jmlByr, tableKey;
            };
            std::vector<Raw> first;
            long long total = -1, count = -1;
            const char *period = " FROM DATSSP WHERE KODEPASAL = 21 AND NPWP = ? AND MS_PAJAK = 5 AND TH_PAJAK = 2007"
                                 " AND KD_PEMBETULAN_KE = 0";
            const auto each = [](const std::string &sql, const auto &row) {
                sqlite3_stmt *st = nullptr;
                sqlite3_prepare_v2(raw, sql.c_str(), -1, &st, nullptr);
                std::vector<QByteArray> keep;
                rawBind(st, {Npwp}, keep);
                while (sqlite3_step(st) == SQLITE_ROW)
                    row(st);
                sqlite3_finalize(st);
            };
            const auto text = [](sqlite3_stmt *st, int c) {
                const auto *v = reinterpret_cast<const char *>(sqlite3_column_text(st, c));
                return std::string(v ? v : "");
            };
            each(std::string("SELECT COUNT(*), IFNULL(SUM(JmlByr), 0)") + period, [&](sqlite3_stmt *st) {
                count = sqlite3_column_int64(st, 0);
                total = sqlite3_column_int64(st, 1);
            });
            each(std::string("SELECT TglSSP, KdMAP, KdJnsStr, NTPP, JmlByr, TableKey") + period +
                     " ORDER BY TglSSP, NTPP, TableKey LIMIT 100",
                 [&](sqlite3_stmt *st) {
                     first.push_back({text(st, 0), text(st, 1), text(st, 2), text(st, 3), sqlite3_column_int64(st, 4),
                                      sqlite3_column_int64(st, 5)});
                 });
            bool same = l.count() == count && l.total() == total && !first.empty();
            if (!same)
                BenchFigures::mismatch("the SSP list", std::to_string(l.count()) + " rows, total " +
                                                           std::to_string(l.total()) + "; the rows " +
                                                           std::to_string(count) + ", total " + std::to_string(total));
            for (size_t i = 0; i < first.size() && int(i) < l.count(); ++i) {
                const SSPRow &o = l.row(int(i));
                const Raw &r = first[i];
                if (o.tglSSP.toString(Qt::ISODate).toStdString() != r.tglSSP.substr(0, 10) ||
                    o.kdMAP.toStdString() != r.kdMAP || o.kdJnsStr.toStdString() != r.kdJnsStr ||
                    o.ntpp.toStdString() != r.ntpp || o.jmlByr != r.jmlByr || o.tableKey != r.tableKey) {
                    BenchFigures::mismatch("the SSP list", "row " + std::to_string(i) + " (" + o.ntpp.toStdString() +
                                                               ", " + std::to_string(o.jmlByr) + "; raw " + r.ntpp +
                                                               ", " + std::to_string(r.jmlByr) + ")");
                    same = false;
                    break;
                }
            }
            std::printf("  %d SSPs, total %lld%s\n", l.count(), l.total(),
                        same ? ": the rows' count and sum, the first 100 rows as raw reads them in the list's order"
                             : "");
            sspSame = sspSame && same;
        }
        if (!sspSame)
            return 3;
        // The last rows read and shown: each round on the list read anew.
        auto *grid = w->findChild<QTableView *>(QStringLiteral("lstSSP"));
        Rounds last;
        for (int i = 0; i < rounds; ++i) {
            w->RefreshList();
            grid->scrollToTop();
            grid->setCurrentIndex(grid->model()->index(0, 1));
            settle();
            last.start();
            QKeyEvent end(QEvent::KeyPress, Qt::Key_End, Qt::ControlModifier);
            QApplication::sendEvent(grid, &end);
            settle();
            last.stop();
        }
        report("SSP list: to the last row (Ctrl+End)", last.took(),
               timed(rounds,
                     [] {
                         rawRun(
                             raw,
                             "SELECT TglSSP, KdMAP, KdJnsStr, JmlByr, NTPP, TableKey FROM DATSSP WHERE KODEPASAL = 21"
                             " AND NPWP = ? AND MS_PAJAK = 5 AND TH_PAJAK = 2007 AND KD_PEMBETULAN_KE = 0"
                             " ORDER BY TglSSP DESC, NTPP DESC, TableKey DESC LIMIT 100",
                             {Npwp});
                     }),
               "(ours: the rows read and painted; raw: the last 100 rows)");
        if (grid->currentIndex().row() != grid->model()->rowCount() - 1)
            std::printf("(Ctrl+End did not reach the last row)\n");
        w->closeWindow();
        settle();

        int n = 0;
        report("one SSP saved (key test, store)",
               timed(rounds * 4,
                     [&] {
                         cSSP c;
                         const QString ntpp = QString::number(8000000000000000LL + ++n);
                         if (c.IsSSPBaru(21, Npwp, QStringLiteral("052007"), QStringLiteral("0111"), ntpp,
                                         QStringLiteral("100"), QStringLiteral("15/06/2007"), 0))
                             c.AddSSP(21, Npwp, QStringLiteral("052007"), QStringLiteral("0111"), ntpp, 5000,
                                      QStringLiteral("100"), QStringLiteral("15/06/2007"), 0);
                     }),
               timed(rounds * 4, [&] { rawSave(++n); }));

        qint64 sink = 0;
        report("counts and sums (SSP and PBK)",
               timed(rounds * 20,
                     [&] {
                         cF113201 r;
                         sink += r.GetJmlLembarSSP(Npwp, QStringLiteral("05"), QStringLiteral("2007")) +
                                 r.GetJumlahSSP(Npwp, QStringLiteral("05"), QStringLiteral("2007")) +
                                 r.GetJmlLembarPBK(Npwp, 21, Month, Year) + r.GetJumlahPBK(Npwp, 21, Month, Year);
                     }),
               timed(rounds * 20, rawTotals));
        report("UpdSPTInduk",
               timed(rounds * 4, [] { cSSP().UpdSPTInduk(Npwp, QStringLiteral("F113201"), Month, Year, 0); }),
               timed(rounds * 4, rawUpdSPTInduk));

        auto *recap = new frmRekafSSP;
        recap->showChild();
        settle();
        auto *from = recap->findChild<QDateEdit *>(QStringLiteral("dtMasaPajak1"));
        auto *to = recap->findChild<QDateEdit *>(QStringLiteral("dtMasaPajak2"));
        {
            const QSignalBlocker b1(from), b2(to);
            from->setDate(QDate(Year, 1, 1));
            to->setDate(QDate(Year, 12, 31));
        }
        // The recap lists as many rows as raw finds, and shows their total.
        const auto sameRecap = [&](const char *what, std::pair<long long, long long> rawFound) {
            const int listed = recap->findChild<QTableView *>(QStringLiteral("lvSSP"))->model()->rowCount();
            const QString total = recap->findChild<QLineEdit *>(QStringLiteral("txtJumlah"))->text();
            if (listed != rawFound.first || total != Fmt::amount(rawFound.second) || listed == 0)
                BenchFigures::mismatch(what, std::to_string(listed) + " rows, total " + total.toStdString() + "; raw " +
                                                 std::to_string(rawFound.first) + " rows, total " +
                                                 std::to_string(rawFound.second));
        };
        std::pair<long long, long long> recapped;
        report("recap: the year, all codes",
               timed(rounds,
                     [recap] {
                         recap->rebuild();
                         settle();
                     }),
               timed(rounds, [&] { recapped = rawRecap("'0111', '0117', '0119', '0171', '0172', '0173'"); }),
               "(raw: the periods' revisions once, one pass, the rows shown)");
        sameRecap("the recap of all codes", recapped);
        auto *map = recap->findChild<QComboBox *>(QStringLiteral("cmbMAP"));
        map->setCurrentIndex(map->findText(QStringLiteral("0117")));
        if (map->currentText() != QLatin1String("0117"))
            std::printf("(the recap offers no code 0117)\n");
        report("recap: the year, code 0117",
               timed(rounds,
                     [recap] {
                         recap->rebuild();
                         settle();
                     }),
               timed(rounds, [&] { recapped = rawRecap("'0117'"); }),
               "(raw: the periods' revisions once, one pass, the rows shown)");
        sameRecap("the recap of code 0117", recapped);
        recap->closeWindow();
        settle();

        int listed = 0;
        const Took pbkOpen = timedOpen(rounds, [&] {
            auto *l = new frmDaftarPBK;
            l->showChild();
            listed = l->findChild<QTableView *>(QStringLiteral("lstPBK"))->model()->rowCount();
            return l;
        });
        RawPbk rawListed;
        const Took rawPbkOpen = timed(rounds, [&] { rawListed = rawPbkList(); });
        char note[160];
        // Raw reads what the window reads, but shows no window: the open is
        // held to its reads' time plus the painting's allowance.
        report("PBK list: open (painted)", pbkOpen, rawPbkOpen,
               BenchFigures::Goal(pbkOpen.cpu, rawPbkOpen.cpu, 100, 2, Painting, "(raw: the same reads, no window)"));
        // The same reads without the window: the list and its first block.
        const Took pbkRead = timed(rounds, [] { (void)cPBK::List(Npwp, 21, Month, Year)->row(0); });
        const bool readMissed = pbkRead.cpu >= 100 || pbkRead.cpu > 2 * rawPbkOpen.cpu;
        std::snprintf(note, sizeof note, "(raw: the same reads; goal < 100 ms, <= x2 raw: %s)",
                      BenchFigures::verdict(!readMissed));
        report("  the list's reads (no window)", pbkRead, rawPbkOpen, note);
        // Both read the same rows: the count and the total beside COUNT and
        // SUM over the PBK rows, the first block beside raw's.
        const auto list = cPBK::List(Npwp, 21, Month, Year);
        long long rowCount = -1, rowTotal = -1;
        {
            sqlite3_stmt *st = nullptr;
            sqlite3_prepare_v2(raw,
                               "SELECT COUNT(*), IFNULL(SUM(JumlahPBK), 0) FROM DATPBK WHERE NPWP_WP = ? AND"
                               " KODEPASAL = 21 AND MsPjkPBK = 5 AND ThPjkPBK = 2007 AND KD_PEMBETULAN_KE = 0"
                               " AND NoBuktiPBK <> '-'",
                               -1, &st, nullptr);
            std::vector<QByteArray> keep;
            rawBind(st, {Npwp}, keep);
            if (sqlite3_step(st) == SQLITE_ROW) {
                rowCount = sqlite3_column_int64(st, 0);
                rowTotal = sqlite3_column_int64(st, 1);
            }
            sqlite3_finalize(st);
        }
        bool same = listed == rowCount && list->count() == rowCount && list->total() == rowTotal &&
                    size_t(rowCount) == rawListed.count && !rawListed.first.empty();
        for (size_t i = 0; same && i < rawListed.first.size(); ++i)
            same = list->row(int(i)).noBukti.toStdString() == rawListed.first[i];
        if (!same) {
            BenchFigures::mismatch("the PBK list",
                                   std::to_string(list->count()) + " rows (window " + std::to_string(listed) +
                                       "), total " + std::to_string(list->total()) + "; the rows " +
                                       std::to_string(rowCount) + ", total " + std::to_string(rowTotal));
            return 3;
        }
        std::printf("  %d PBKs, total %lld: the rows' count and sum, the first %zu in raw's order\n", list->count(),
                    list->total(), rawListed.first.size());
        if (sink == 0)
            std::printf("(no payments counted)\n");
        return script.failures().isEmpty() ? 0 : 2;
    }));
}

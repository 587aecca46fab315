// The import payment lists with many payments of one period: the collected
// list's open, page change, filter, sort, header total, the return's Recalc
// and one save, and the self-paid list's open, each beside the same work done
// by raw SQLite on the same database file.
// Usage: bench_pph22_import [count]  (default 100000)
#include "BenchDatabase.h"
#include "library/TransactionGuard.h"
#include "library/cDataGateway.h"
#include "library/cF113202.h"
#include "library/pph22/cD113203.h"
#include "library/pph22/cDImporDbyrSdr.h"
#include "library/pph22/cPPh22Impor.h"

#include <QDate>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace {
const QString Npwp = QStringLiteral("092542943407000");
sqlite3 *raw = nullptr;

void fill(int count, const char *kdForm, const char *jenis)
{
    cDataGateway gw;
    TransactionGuard tx(gw.database());
    for (int i = 0; i < count; ++i)
        gw.ExecSQL(QStringLiteral("INSERT INTO DAT_SSP_PPh22 (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK,"
                                  " KD_PEMBETULAN_KE, NOBUKTI, KD_JENIS_PAJAK, PENJUALAN, SEQ, NPWPLT, NMWPLT, ALMLT,"
                                  " TGL_PUNGUT, JMLBRUTO, PPH, KETERANGAN, API) VALUES (?, ?, ?, 5, 2007, 0, ?, '112', '',"
                                  " ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   {Npwp, QString::fromLatin1(kdForm), QString::fromLatin1(jenis),
                    QStringLiteral("%1").arg(1000000000000000LL + i), i + 1,
                    QStringLiteral("%1").arg(100000000000000LL + (i * 7919) % count), QStringLiteral("IMPORTIR %1").arg(i),
                    QStringLiteral("JL. MAWAR %1").arg(i), QDate(2007, 5, 1 + i % 28).toString(Qt::ISODate), 1000000 + i,
                    25000 + i % 100, QStringLiteral("PIB %1").arg(i), i % 2});
    tx.commit();
}

// Steps a statement over its rows, reading every column as text; returns the rows.
int rawRows(const char *sql)
{
    sqlite3_stmt *st = nullptr;
    if (sqlite3_prepare_v2(raw, sql, -1, &st, nullptr) != SQLITE_OK) {
        std::printf("raw: %s\n", sqlite3_errmsg(raw));
        return -1;
    }
    int n = 0;
    std::vector<std::string> keep;
    while (sqlite3_step(st) == SQLITE_ROW) {
        for (int c = 0; c < sqlite3_column_count(st); ++c) {
            const unsigned char *v = sqlite3_column_text(st, c);
            keep.emplace_back(v ? reinterpret_cast<const char *>(v) : "");
        }
        ++n;
    }
    sqlite3_finalize(st);
    return n;
}

void line(const char *what, double ours, double base)
{
    std::printf("%-44s %9.2f ms   raw SQLite %9.2f ms   ratio %6.2f\n", what, ours, base, base > 0 ? ours / base : 0.0);
}

const char *Period = "FROM DAT_SSP_PPh22 WHERE NPWP = '092542943407000' AND MS_PAJAK = 5 AND TH_PAJAK = 2007"
                     " AND KD_PEMBETULAN_KE = 0 AND KD_JENIS_PAJAK = '112' AND NOBUKTI <> '-'";
const QByteArray Collected = QByteArray(Period) + " AND KD_FORM = 'PPh22Impor'";
const QByteArray Columns = "SELECT NPWPLT, ALMLT, NMWPLT, NOBUKTI, TGL_PUNGUT, JMLBRUTO, PPH, SEQ, KETERANGAN ";
} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int count = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100000;
    QTemporaryDir dir;
    const QString file = prepareBenchDatabase(dir);
    QElapsedTimer t;
    t.start();
    fill(count, "PPh22Impor", "10");
    fill(count, "PPh22ImporDbyrSdr", "11");
    std::printf("stored %d + %d payments: %.0f ms\n", count, count, ms(t));
    if (sqlite3_open(file.toUtf8().constData(), &raw) != SQLITE_OK)
        return 2;

    cD113203 list;
    t.restart();
    list.OpenList(Npwp, 5, QStringLiteral("2007"), QStringLiteral("0"));
    auto a = list.rsListA();
    auto first = a->page(0, 100);
    const double open = ms(t);
    rawRows((Columns + Collected + " ORDER BY NPWPLT, SEQ").constData());
    line("collected list open (header, page 1)", open, ms(t));

    const int lastOffset = (a->RecordCount() - 1) / 100 * 100;
    auto last = a->page(lastOffset, 100);
    const double page = ms(t);
    rawRows((Columns + Collected + " ORDER BY NPWPLT, SEQ LIMIT 100 OFFSET " + QByteArray::number(lastOffset)).constData());
    line("page change (last page)", page, ms(t));

    a->setFilter(QStringLiteral("NMWPLT"), QStringLiteral("IMPORTIR 99"));
    auto filtered = a->page(0, 100);
    const double filter = ms(t);
    rawRows((Columns + Collected + " AND instr(upper(NMWPLT), 'IMPORTIR 99') > 0 ORDER BY NPWPLT, SEQ LIMIT 100").constData());
    line("filter (name contains)", filter, ms(t));
    a->clearFilter();
    t.restart();

    a->sort(QStringLiteral("NMWPLT"), true);
    auto sorted = a->page(0, 100);
    const double sort = ms(t);
    rawRows((Columns + Collected + " ORDER BY NMWPLT COLLATE NOCASE DESC LIMIT 100").constData());
    line("sort (name descending)", sort, ms(t));

    cD113203 header;
    t.restart();
    header.OpenHeader(Npwp, 5, QStringLiteral("2007"), QStringLiteral("0"));
    const qint64 total = header.rsData(QStringLiteral("JmlPPh")).toLongLong();
    const double totals = ms(t);
    rawRows((QByteArray("SELECT SUM(PPH) ") + Collected).constData());
    line("header total (JmlPPh)", totals, ms(t));

    cF113202 ret;
    ret.AddNew(Npwp, QStringLiteral("F113202"), QStringLiteral("01"), 5, 2007, 0, QStringLiteral("-"), QStringLiteral("112"),
               QStringLiteral("PT ZUZO"), QStringLiteral("JL. MERDEKA 1"), QDate(2007, 6, 1), QDate(2007, 5, 1),
               QStringLiteral("Pemungut"));
    ret.OpenRecord(Npwp, 5, QStringLiteral("2007"), QStringLiteral("0"));
    t.restart();
    ret.Recalc(1);
    const double recalc = ms(t);
    rawRows((QByteArray("SELECT API, COUNT(*), SUM(JMLBRUTO), SUM(PPH) ") + Collected + " GROUP BY API").constData());
    line("return Recalc (rows 4a, 4b)", recalc, ms(t));

    cPPh22Impor r;
    r.AddNew(Npwp, QStringLiteral("PPh22Impor"), QStringLiteral("10"), 5, 2007, 0, QStringLiteral("-"),
             QStringLiteral("112"), QStringLiteral("PT ZUZO"), QStringLiteral("JL. MERDEKA 1"), QDate(2007, 5, 3),
             QStringLiteral("Pemungut"));
    r.OpenRecord(Npwp, QStringLiteral("PPh22Impor"), QStringLiteral("10"), 5, 2007, 0, QStringLiteral("-"),
                 QStringLiteral("112"), QStringLiteral("PT ZUZO"), QStringLiteral("JL. MERDEKA 1"), QDate(2007, 5, 3), 0);
    r.LetNPWPLT(QStringLiteral("013121660091000"));
    r.LetNmWPLT(QStringLiteral("CV SUMBER"));
    r.LetNTPP(QStringLiteral("9999999999999999"));
    r.LetJMLBRUTO(1000000);
    r.LetPPH(25000);
    t.restart();
    r.LetSeqNumber(r.NewSeqNumber(5, 2007, 0, 0));
    cD113203().UpdList(QStringLiteral("D113203"), 5, 2007, 0, QStringLiteral("-"), 0, 0);
    r.SaveRecord();
    const double save = ms(t);
    sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr);
    rawRows((QByteArray("SELECT COUNT(*) ") + Period + " AND NOBUKTI = '9999999999999998'").constData());
    rawRows((QByteArray("SELECT MAX(SEQ) ") + Collected).constData());
    sqlite3_exec(raw,
                 "UPDATE DAT_SSP_PPh22 SET JMLBRUTO = JMLBRUTO + 1, API = 1 WHERE NPWP = '092542943407000' AND KD_FORM ="
                 " 'PPh22Impor' AND MS_PAJAK = 5 AND TH_PAJAK = 2007 AND KD_PEMBETULAN_KE = 0 AND PENJUALAN = ''"
                 " AND SEQ = 1",
                 nullptr, nullptr, nullptr);
    sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
    line("one save (number, NTPP check, row, API, totals)", save, ms(t));

    cDImporDbyrSdr own;
    t.restart();
    own.OpenList(Npwp, 5, QStringLiteral("2007"), QStringLiteral("0"));
    auto ownFirst = own.rsListA()->page(0, 100);
    const double ownOpen = ms(t);
    rawRows((Columns + Period + " AND KD_FORM = 'PPh22ImporDbyrSdr' ORDER BY NOBUKTI, SEQ").constData());
    line("self-paid list open (header, page 1)", ownOpen, ms(t));

    std::printf("rows: %d collected (total PPh %lld), %d self-paid; sequence drawn %d\n", a->RecordCount(), total,
                own.rsListA()->RecordCount(), r.seq());
    sqlite3_close(raw);
    return first.empty() || last.empty() || sorted.empty() || ownFirst.empty() || filtered.size() > 100 ? 1 : 0;
}

// The oil-and-gas payment list with many payments of one commodity and period:
// list open, page change, filter, sort, the header's totals, the return's
// Recalc and one save, each beside the same work done by raw SQLite on the
// same database file. Usage: bench_pph22_migas [count]  (default 100000)
#include "BenchDatabase.h"
#include "library/TransactionGuard.h"
#include "library/cDataGateway.h"
#include "library/cF113202.h"
#include "library/pph22/cD113202.h"
#include "library/pph22/cPPh22MigasFinal.h"

#include <QDate>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <sqlite3.h>
#include <vector>

namespace {
const QString Npwp = QStringLiteral("092542943407000");
sqlite3 *raw = nullptr;

void fill(int count)
{
    cDataGateway gw;
    TransactionGuard tx(gw.database());
    gw.ExecSQL(QStringLiteral("INSERT INTO JENIS_KOMODITI (KODE_KOMODITI, NAMA_KOMODITI, TARIF_NETTO, PASAL)"
                              " VALUES ('01', 'PREMIUM', '0.25', 22)"));
    for (int i = 0; i < count; ++i)
        gw.ExecSQL(QStringLiteral("INSERT INTO DAT_SSP_PPh22 (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK,"
                                  " KD_PEMBETULAN_KE, NOBUKTI, KD_JENIS_PAJAK, PENJUALAN, SEQ, NPWPLT, NMWPLT, ALMLT,"
                                  " TGL_PUNGUT, JMLBRUTO, PPH, KETERANGAN) VALUES (?, ?, ?, 5, 2007, 0, ?, '112', 'PREMIUM',"
                                  " ?, ?, ?, ?, ?, ?, ?, ?)"),
                   {Npwp, i % 2 ? QStringLiteral("PPh22MigasTdkFinal") : QStringLiteral("PPh22MigasFinal"),
                    i % 2 ? QStringLiteral("06") : QStringLiteral("05"),
                    QStringLiteral("%1").arg(1000000000000000LL + i), i / 2 + 1,
                    QStringLiteral("%1").arg(100000000000000LL + (i * 7919) % count), QStringLiteral("SPBU %1").arg(i),
                    QStringLiteral("JL. MAWAR %1").arg(i), QDate(2007, 5, 1 + i % 28).toString(Qt::ISODate), 1000000 + i,
                    2500 + i % 100, QStringLiteral("INV %1").arg(i)});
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

const char *Section = "FROM DAT_SSP_PPh22 WHERE NPWP = '092542943407000' AND MS_PAJAK = 5 AND TH_PAJAK = 2007"
                      " AND KD_PEMBETULAN_KE = 0 AND KD_JENIS_PAJAK = '112' AND PENJUALAN = 'PREMIUM' AND NOBUKTI <> '-'";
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
    fill(count);
    std::printf("stored %d payments: %.0f ms\n", count, ms(t));
    if (sqlite3_open(file.toUtf8().constData(), &raw) != SQLITE_OK)
        return 2;
    const QByteArray both = QByteArray("SELECT NPWPLT, ALMLT, NMWPLT, NOBUKTI, TGL_PUNGUT, JMLBRUTO, PPH, SEQ, KETERANGAN ") +
                            Section + " AND KD_FORM IN ('PPh22MigasFinal', 'PPh22MigasTdkFinal') ORDER BY KD_FORM, NPWPLT, SEQ";

    cD113202 list;
    t.restart();
    list.OpenList(Npwp, 5, QStringLiteral("2007"), QStringLiteral("0"), QStringLiteral("PREMIUM"));
    auto a = list.rsListA();
    auto first = a->page(0, 100);
    const double open = ms(t);
    rawRows(both.constData());
    line("list open (header, both sections, page 1)", open, ms(t));

    auto last = a->page((a->RecordCount() - 1) / 100 * 100, 100);
    const double page = ms(t);
    rawRows((QByteArray("SELECT NPWPLT, NMWPLT, TGL_PUNGUT, JMLBRUTO, PPH, NOBUKTI, SEQ ") + Section +
             " AND KD_FORM = 'PPh22MigasFinal' ORDER BY NPWPLT, SEQ LIMIT 100 OFFSET " +
             QByteArray::number((a->RecordCount() - 1) / 100 * 100))
                .constData());
    line("page change (last page)", page, ms(t));

    a->setFilter(QStringLiteral("NMWPLT"), QStringLiteral("SPBU 99"));
    auto filtered = a->page(0, 100);
    const double filter = ms(t);
    rawRows((QByteArray("SELECT NPWPLT, NMWPLT, TGL_PUNGUT, JMLBRUTO, PPH, NOBUKTI, SEQ ") + Section +
             " AND KD_FORM = 'PPh22MigasFinal' AND instr(upper(NMWPLT), 'SPBU 99') > 0 ORDER BY NPWPLT, SEQ LIMIT 100")
                .constData());
    line("filter (name contains)", filter, ms(t));
    a->clearFilter();
    t.restart();

    a->sort(QStringLiteral("NMWPLT"), true);
    auto sorted = a->page(0, 100);
    const double sort = ms(t);
    rawRows((QByteArray("SELECT NPWPLT, NMWPLT, TGL_PUNGUT, JMLBRUTO, PPH, NOBUKTI, SEQ ") + Section +
             " AND KD_FORM = 'PPh22MigasFinal' ORDER BY NMWPLT COLLATE NOCASE DESC LIMIT 100")
                .constData());
    line("sort (name descending)", sort, ms(t));

    cD113202 header;
    header.OpenList(Npwp, 5, QStringLiteral("2007"), QStringLiteral("0"), QStringLiteral("PREMIUM"));
    t.restart();
    const qint64 i5 = list.rsData(QStringLiteral("I5")).toLongLong();
    // The totals as a list open reads them: the running totals of the commodity.
    cDataGateway gw;
    const QVariant sum = gw.Scalar(QStringLiteral("SELECT SUM(JMLBRUTO) FROM DAT_SSP_PPh22_TOTAL WHERE NPWP = ? AND MS_PAJAK = 5"
                                                  " AND TH_PAJAK = 2007 AND KD_PEMBETULAN_KE = 0 AND PENJUALAN = 'PREMIUM'"
                                                  " AND KD_FORM = 'PPh22MigasFinal'"),
                                   {Npwp});
    const double totals = ms(t);
    rawRows((QByteArray("SELECT SUM(JMLBRUTO), SUM(PPH) ") + Section + " AND KD_FORM = 'PPh22MigasFinal'").constData());
    line("header totals", totals, ms(t));
    if (sum.toLongLong() != i5)
        std::printf("totals differ: %lld / %lld\n", sum.toLongLong(), i5);

    cF113202 ret;
    ret.AddNew(Npwp, QStringLiteral("F113202"), QStringLiteral("01"), 5, 2007, 0, QStringLiteral("-"), QStringLiteral("112"),
               QStringLiteral("PT ZUZO"), QStringLiteral("JL. MERDEKA 1"), QDate(2007, 6, 1), QDate(2007, 5, 1),
               QStringLiteral("Pemungut"));
    ret.OpenRecord(Npwp, 5, QStringLiteral("2007"), QStringLiteral("0"));
    t.restart();
    ret.Recalc(1);
    const double recalc = ms(t);
    rawRows((QByteArray("SELECT KD_FORM, COUNT(*), SUM(JMLBRUTO), SUM(PPH) ") + Section + " GROUP BY KD_FORM").constData());
    line("return Recalc (rows 6a, 6b)", recalc, ms(t));

    cPPh22MigasFinal r;
    r.AddNew(Npwp, QStringLiteral("PPh22MigasFinal"), QStringLiteral("05"), 5, 2007, 0, QStringLiteral("-"),
             QStringLiteral("112"), QStringLiteral("PT ZUZO"), QStringLiteral("JL. MERDEKA 1"), QDate(2007, 5, 3),
             QStringLiteral("PREMIUM"), QStringLiteral("Pemungut"));
    r.OpenRecord(Npwp, QStringLiteral("PPh22MigasFinal"), QStringLiteral("05"), 5, 2007, 0, QStringLiteral("-"),
                 QStringLiteral("112"), QStringLiteral("PT ZUZO"), QStringLiteral("JL. MERDEKA 1"), QDate(2007, 5, 3), 0,
                 QStringLiteral("PREMIUM"));
    r.LetNPWPLT(QStringLiteral("013121660091000"));
    r.LetNmWPLT(QStringLiteral("CV SUMBER"));
    r.LetNTTP(QStringLiteral("9999999999999999"));
    r.LetJMLBRUTO(1000000);
    r.LetPPH(2500);
    t.restart();
    r.LetSeqNumber(r.NewSeqNumber(5, 2007, 0, 0));
    r.SaveRecord();
    const double save = ms(t);
    sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr);
    rawRows((QByteArray("SELECT COUNT(*) ") + Section + " AND NOBUKTI = '9999999999999998'").constData());
    rawRows((QByteArray("SELECT MAX(SEQ) ") + Section + " AND KD_FORM = 'PPh22MigasFinal'").constData());
    sqlite3_exec(raw,
                 "UPDATE DAT_SSP_PPh22 SET JMLBRUTO = JMLBRUTO + 1 WHERE NPWP = '092542943407000' AND KD_FORM ="
                 " 'PPh22MigasFinal' AND MS_PAJAK = 5 AND TH_PAJAK = 2007 AND KD_PEMBETULAN_KE = 0 AND PENJUALAN ="
                 " 'PREMIUM' AND SEQ = 1",
                 nullptr, nullptr, nullptr);
    sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
    line("one save (number, NTPP check, row, totals)", save, ms(t));
    std::printf("rows: A %d, B %d; sequence drawn %d\n", a->RecordCount(), list.rsListB()->RecordCount(), r.seq());
    sqlite3_close(raw);
    return first.empty() || last.empty() || sorted.empty() || filtered.size() > 100 ? 1 : 0;
}

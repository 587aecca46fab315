// Every printed list on paper with many rows in one period: each list's
// preview shown with its first page drawn, and the list written to PDF with
// every page's text read back from the file (pdftotext) and checked against
// the rows themselves: each row's number once, in order, and each section's
// sums after its rows. Beside the preview, raw SQLite reading the rows its
// first page shows; beside the PDF, raw SQLite reading every row the list
// prints (C API, same database file, same run), and the ratio; and beside
// the PDF again, the raw PDF: Qt's QPainter drawing on a QPdfWriter the
// strings, fonts and lines our pages drew, captured from them beforehand (no
// layout, no reads; bench/RawPdf.h), its pages read back to say the same as
// ours. Ours, the raw PDF and raw SQLite's read of every row are run in
// turn, three rounds, and each one's least processor time counted; under
// callgrind each round's PDFs' instructions are counted apart, ours and the
// raw one's (bench/Instructions.h).
// Goals: page 1 shown in < 1 s (a list of daily sums: also <= 2x raw
// computing them, its printed rows checked against raw's); the PDF in <= 1.5
// times the raw PDF's time (a list that prints its rows, of more than a page
// or two) and, where the raw PDF takes < 6.5 s, in < 10 s; every row and sum
// on its pages. A goal line under each list says met or MISSED for each, and
// a missed goal makes the exit code 1. Processor time of the thread, the time
// on the clock in the notes.
// Each family's lists on a database of their own holding `count` rows of
// each list (the daily share-sale list sums the broker list's rows; the
// other-services lists are as long as the services are many): first as
// filled, then on an old one holding years of other months (BenchYears).
// Usage: bench_print_paper [count] [--years=N] [--small] [family ...]
//   (default 100000; families pph21 pph22 migas import pph23 pph4 pph15 selfpaid, all by default)
#include "bench/BenchForms.h"
#include "bench/BenchList.h"
#include "bench/BenchPdf.h"
#include "bench/BenchYears.h"
#include "bench/Instructions.h"
#include "bench/PaymentBench.h"
#include "bench/RawPdf.h"
#include "bench/RawPph21List.h"

#include "common/PageView.h"
#include "common/PreviewWindow.h"
#include "library/core/LibraryError.h"
#include "library/core/cDataGateway.h"
#include "library/pph21/cF113201.h"
#include "library/printing/PrintJob.h"
#include "library/printing/ReportRequest.h"
#include "library/printing/TableReport.h"
#include "library/printing/cReportPrinter.h"
#include "library/tariffs/NetIncomeList.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {
const QString Npwp = QStringLiteral("092542943407000");
const std::string Taxpayer = "NPWP = '092542943407000' AND MS_PAJAK = 5 AND TH_PAJAK = 2007 AND KD_PEMBETULAN_KE = 0";

// What a section of a printed list shows of its statement's rows: the column
// of each row's number (-1: the rows are summed, or their numbers are no
// words of their own; `amount`: a column of amounts that sets each row apart,
// for a list that prints no number), and the columns whose sums it prints
// after its rows.
struct Shown
{
    int number = -1;
    std::vector<int> sums;
    bool amount = false;
};

// One printed list: its code and remark, and the statements that read its
// rows as it prints them (section after section, in its order): `texts`
// text columns, then `numbers` integer ones; what each section shows of them.
struct Paper
{
    const char *code;
    QString remark;
    std::vector<std::string> sql;
    int texts = 0, numbers = 0;
    bool sums = false;          // prints sums of the rows read, not the rows
    std::vector<Shown> shown{}; // by statement
    // A list of sums whose first table prints a row for each row of the
    // first statement, the one of its first text (the day): its `numbers`
    // amounts, then its other texts; the table's other rows empty. Page 1 is
    // held to at most twice raw's time and its rows to raw's cells.
    bool rowsAsRaw = false;
};

// A family's lists and how their rows are stored.
struct Family
{
    const char *name;
    std::function<void(int count)> fill;
    std::vector<Paper> lists;
};

// The rows of a form of the period, the draft left out.
std::string period(const char *table, const char *jenis, const char *kdJenisPajak)
{
    return std::string(" FROM ") + table + " WHERE " + Taxpayer + " AND KD_FORM = '" + table +
           "' AND JENIS_DOKUMEN = '" + jenis + "' AND KD_JENIS_PAJAK = '" + kdJenisPajak + "' AND NOBUKTI <> '-'";
}

// The payments of a form of the period, drafts left out.
std::string payments(const char *kdForm)
{
    return std::string(" FROM DAT_SSP_PPh22 WHERE ") + Taxpayer + " AND KD_FORM = '" + kdForm +
           "' AND NOBUKTI <> '-' AND SEQ > 0";
}

void storeReturn21()
{
    cF113201 ret;
    ret.AddNew(Npwp, QStringLiteral("F113201"), QStringLiteral("01"), 5, 2007, 0, QStringLiteral("-"),
               QStringLiteral("111"), QStringLiteral("PT ZUZO"), QStringLiteral("JL. MERDEKA 1"), QDate(2007, 6, 1),
               QDate(2007, 5, 1));
    ret.Recalc(1);
    ret.SaveRecord();
}

Family pph21()
{
    const std::string sql = listSql();
    const size_t cut = sql.find('\n');
    return {"pph21",
            [](int count) {
                fillPph21Certificates(Npwp, count);
                storeReturn21();
                storeBenchProfile(Npwp, QStringLiteral("Bukan Pemungut"), QStringLiteral("2126"));
            },
            {{"D113201", {}, {sql.substr(0, cut), sql.substr(cut + 1)}, 6, 2, false, {{4, {6, 7}}, {4, {6, 7}}}}}};
}

Family pph22()
{
    // A third each: imports, industry, cigarette sales.
    static const std::vector<BenchList::Form> forms = {
        {"F113303",
         "02",
         {"B3a3", "B3a5", "JmlB5"},
         [](int i) {
             return QVariantList{500000000 + i, 12500000, 12500000};
         }},
        {"F113304",
         "03",
         {"B13", "B15", "JmlB5"},
         [](int i) {
             return QVariantList{100000000 + i, 250000, 250000};
         }},
        {"F113305",
         "04",
         {"B1", "B3"},
         [](int i) {
             return QVariantList{1000000000 + i, 1500000};
         }},
    };
    const std::string columns = "SELECT KD_FORM, NPWPLT, ALMLT, NmWPLT, NOBUKTI, Dtp, ";
    return {"pph22",
            [](int count) {
                BenchList::storeBulk(
                    forms, [](int i) { return i % 3; }, count, Npwp, "/PPH22", "112");
                storeBenchProfile(Npwp, QStringLiteral("Pemungut"), QStringLiteral("22"));
            },
            {{"D113204",
              {},
              {columns + "B3a3 + B3b3, B3a5 + B3b5" + period("F113303", "02", "112") + " UNION ALL " + columns +
               "B13 + B23 + B33 + B43 + B53 + B63 + B73, JmlB5" + period("F113304", "03", "112") + " UNION ALL " +
               columns + "B1, B3" + period("F113305", "04", "112") + " ORDER BY 5"},
              6,
              2,
              false,
              {{4, {6, 7}}}}}};
}

QVariantList payment(int i, int count, const char *kdForm, const char *jenis, const char *kdJenisPajak,
                     const QString &penjualan, int seq)
{
    return {Npwp,
            QString::fromLatin1(kdForm),
            QString::fromLatin1(jenis),
            5,
            2007,
            0,
            QStringLiteral("%1").arg(1000000000000000LL + (i * 7919LL) % count),
            QString::fromLatin1(kdJenisPajak),
            penjualan,
            seq,
            QStringLiteral("%1").arg(100000000000000LL + (i * 7919LL) % count),
            QStringLiteral("PEMBAYAR %1").arg(i),
            QStringLiteral("JL. MAWAR %1").arg(i),
            QDate(2007, 5, 1 + i % 28).toString(Qt::ISODate),
            1000000 + i,
            25000 + i % 100,
            QStringLiteral("KET %1").arg(i),
            QStringLiteral("LOKASI %1 (120 M2)").arg(i)};
}
const QStringList PaymentColumns = {
    "NPWP",    "KD_FORM",        "JENIS_DOKUMEN", "MS_PAJAK", "TH_PAJAK",   "KD_PEMBETULAN_KE",
    "NOBUKTI", "KD_JENIS_PAJAK", "PENJUALAN",     "SEQ",      "NPWPLT",     "NMWPLT",
    "ALMLT",   "TGL_PUNGUT",     "JMLBRUTO",      "PPH",      "KETERANGAN", "LOKASI"};

Family migas()
{
    const std::string columns = "SELECT NPWPLT, NMWPLT, TGL_PUNGUT, NOBUKTI, JMLBRUTO, PPH";
    return {
        "migas",
        [](int count) {
            cDataGateway().ExecSQL(QStringLiteral("INSERT INTO JENIS_KOMODITI (KODE_KOMODITI, NAMA_KOMODITI,"
                                                  " TARIF_NETTO, PASAL) VALUES ('01', 'PREMIUM', '0.25', 22)"));
            storePayments(count, PaymentColumns, [count](int i) {
                return i % 2
                           ? payment(i, count, "PPh22MigasTdkFinal", "06", "112", QStringLiteral("PREMIUM"), i / 2 + 1)
                           : payment(i, count, "PPh22MigasFinal", "05", "112", QStringLiteral("PREMIUM"), i / 2 + 1);
            });
            storeBenchProfile(Npwp, QStringLiteral("Pemungut"), QStringLiteral("22"));
        },
        {{"D113202",
          QStringLiteral("PREMIUM"),
          {columns + payments("PPh22MigasFinal") + " AND PENJUALAN = 'PREMIUM' ORDER BY NPWPLT, SEQ",
           columns + payments("PPh22MigasTdkFinal") + " AND PENJUALAN = 'PREMIUM' ORDER BY NPWPLT, SEQ"},
          4,
          2,
          false,
          {{3, {4, 5}}, {3, {4, 5}}}}}};
}

Family imports()
{
    return {
        "import",
        [](int count) {
            storePayments(count, PaymentColumns,
                          [count](int i) { return payment(i, count, "PPh22Impor", "10", "112", QString(), i + 1); });
            storePayments(count, PaymentColumns, [count](int i) {
                return payment(i, count, "PPh22ImporDbyrSdr", "11", "112", QString(), i + 1);
            });
            storeBenchProfile(Npwp, QStringLiteral("Pemungut"), QStringLiteral("22"));
        },
        {{"D113203",
          {},
          {"SELECT NPWPLT, ALMLT, NMWPLT, NOBUKTI, KETERANGAN, PPH" + payments("PPh22Impor") + " ORDER BY NPWPLT, SEQ"},
          5,
          1,
          false,
          {{3, {5}}}},
         {"DImporDbyrSdr",
          {},
          {"SELECT NOBUKTI, TGL_PUNGUT, KETERANGAN, JMLBRUTO, PPH" + payments("PPh22ImporDbyrSdr") +
           " ORDER BY NOBUKTI, SEQ"},
          3,
          2,
          false,
          {{0, {3, 4}}}}}};
}

Family pph23()
{
    const std::string columns = "SELECT KD_FORM, NPWPLT, ALMLT, NmWPLT, NOBUKTI, Dtp, INVOICE, ";
    const auto of = [](const char *table, const char *jenis) { return period(table, jenis, "114"); };
    return {"pph23",
            [](int count) {
                BenchList::storeBulk(Pph23Forms::forms(), Pph23Forms::formOf, count, Npwp, "/PPh23/2007", "114");
                storeBenchProfile(Npwp, QStringLiteral("Bukan Pemungut"), QStringLiteral("2326"));
                NetIncomeList(NetIncomeList::Per70).Repair();
            },
            {{"D113205",
              {},
              {columns + "A13 + A23 + A33 + A43 + A53 + A63 + A73 + A8a3 + A8b3 + A8c3, JMLA6" + of("F113306", "03") +
                   " UNION ALL " + columns + "JMLPHSL, PPHDIPTG" + of("F113307", "04") + " ORDER BY 5",
               columns + "A12 + A22 + A32 + A42 + A52 + A62 + A72 + A82 + A92 + A102, JMLA5" + of("F113308", "05") +
                   " ORDER BY 5"},
              7,
              2,
              false,
              {{4, {7, 8}}, {4, {7, 8}}}},
             {"frmListJasa",
              {},
              {"SELECT c, SUM(g), SUM(x) FROM (SELECT A8a2 AS c, A8a3 AS g, A8a6 AS x" + of("F113306", "03") +
               " UNION ALL SELECT A8b2, A8b3, A8b6" + of("F113306", "03") + " UNION ALL SELECT A8c2, A8c3, A8c6" +
               of("F113306", "03") + ") GROUP BY c ORDER BY c"},
              1,
              2,
              true,
              {{-1, {1, 2}}}},
             {"JenisJasa",
              {},
              {"SELECT KODE_KOMODITI, NAMA_KOMODITI, TARIF_NETTO FROM REF_JASA_PER70_2007 WHERE PASAL = 23"
               " AND KODE_KOMODITI <> '00' ORDER BY 1"},
              3,
              0,
              false,
              // Codes of two figures: words the pages hold elsewhere too.
              {{-1, {}}}}}};
}

Family pph4()
{
    static const std::vector<BenchList::Form> forms = {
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
        {"F113312",
         "05",
         {"JenisBukti", "JmlBruto", "PPhDiptg"},
         [](int i) {
             return QVariantList{i % 10 == 4 ? 3 : 1, 12000000 + i, 1200000};
         }},
        {"F113316",
         "06",
         {"JenisBukti", "B13", "B15", "JmlB5"},
         [](int i) {
             return QVariantList{i % 10 == 5 ? 3 : 1, 50000000 + i, 1000000, 1000000};
         }},
        {"F113317",
         "07",
         {"Jml", "PPhFinal"},
         [](int i) {
             return QVariantList{800000 + i, 160000};
         }},
    };
    static const std::vector<BenchList::Form> shares = {
        {"F113311",
         "04",
         {"BURSA", "B13", "B15", "B23", "B25", "JmlB5", "INVOICE"},
         [](int i) {
             return QVariantList{
                 QStringLiteral("BURSA EFEK JAKARTA"), 200000000 + i, 1000000, 100000000, 100000, 1100000,
                 QStringLiteral("KET %1").arg(i)};
         }},
    };
    const std::string columns = "SELECT KD_FORM, NPWPLT, ALMLT, NmWPLT, NOBUKTI, Dtp, ";
    const auto of = [](const char *table, const char *jenis) { return period(table, jenis, "113"); };
    const std::string own = " AND IFNULL(JenisBukti, 0) <> 3", other = " AND IFNULL(JenisBukti, 0) = 3";
    return {
        "pph4",
        [](int count) {
            static const int place[10] = {0, 0, 1, 1, 2, 3, 4, 4, 2, 3};
            BenchList::storeBulk(
                forms, [](int i) { return place[i % 10]; }, count, Npwp, "/PPh4/2007", "113");
            BenchList::storeBulk(
                shares, [](int) { return 0; }, count, Npwp, "/SAHAM/2007", "113");
            storeBenchProfile(Npwp, QStringLiteral("Bukan Pemungut"), QStringLiteral("4"));
        },
        {{"D113206",
          {},
          {columns + "IFNULL(B13,0)+IFNULL(B23,0)+IFNULL(B33,0)+IFNULL(B43,0)+IFNULL(B53,0)+IFNULL(B63,0), JmlB5" +
               of("F113309", "02") + " UNION ALL " + columns +
               "IFNULL(B1A3,0)+IFNULL(B1B3,0)+IFNULL(B1C3,0)+IFNULL(B23,0)+IFNULL(B33,0)+IFNULL(B43,0)+IFNULL(B53,0)"
               "+IFNULL(B63,0), JmlB5" +
               of("F113310", "03") + " UNION ALL " + columns + "JmlBruto, PPhDiptg" + of("F113312", "05") + own +
               " UNION ALL " + columns + "IFNULL(B13, 0) + IFNULL(B23, 0) + IFNULL(B33, 0), JmlB5" +
               of("F113316", "06") + own + " UNION ALL " + columns + "MAX(IFNULL(Jml, 0), 0), PPhFinal" +
               of("F113317", "07") + " ORDER BY 5",
           columns + "JmlBruto, PPhDiptg" + of("F113312", "05") + other + " UNION ALL " + columns +
               "IFNULL(B13, 0) + IFNULL(B23, 0) + IFNULL(B33, 0), JmlB5" + of("F113316", "06") + other + " ORDER BY 5"},
          6,
          2,
          false,
          {{4, {6, 7}}, {4, {6, 7}}}},
         {"D113208",
          {},
          {"SELECT NPWPLT, NmWPLT, ALMLT, NOBUKTI, Dtp, TRIM(BURSA), B13, B23, JmlB5" + of("F113311", "04") +
           " ORDER BY 1, 6, 4"},
          6,
          3,
          false,
          // The list prints no number: each row's shares amount sets it apart.
          {{6, {6, 7, 8}, true}}},
         // Each day's sums and its last sale's remark (by number; the
         // dates are all of the month).
         {"D113207",
          QStringLiteral("BURSA EFEK JAKARTA"),
          {"SELECT CAST(substr(Dtp, 9, 2) AS INTEGER), IFNULL(INVOICE, ''), SUM(IFNULL(B13, 0)),"
           " SUM(IFNULL(B23, 0)), 0, SUM(IFNULL(B13, 0) + IFNULL(B23, 0)), MAX(substr(Dtp, 1, 10) || NOBUKTI)" +
           of("F113311", "04") + " AND UPPER(TRIM(BURSA)) = 'BURSA EFEK JAKARTA' GROUP BY 1 ORDER BY 1"},
          2,
          4,
          true,
          {{-1, {2, 3}}},
          true}}};
}

Family pph15()
{
    const std::string columns = "SELECT KD_FORM, NPWPLT, ALMLT, NmWPLT, NOBUKTI, Dtp, JmlBruto, PPhDiptg";
    const auto of = [](const char *table, const char *jenis) { return period(table, jenis, "118"); };
    const auto side = [&](bool own) {
        const char *in = own ? " IN " : " NOT IN ";
        std::string sql = columns + of("F113313", "02") + " AND JENIS_BUKTI" + in + "(1, 2, 3) UNION ALL " + columns +
                          of("F113314", "03") + " AND JENIS_BUKTI" + in + "(1, 2)";
        return (own ? sql + " UNION ALL " + columns + of("F113315", "04") : sql) + " ORDER BY 5";
    };
    return {
        "pph15",
        [](int count) {
            // The Pasal 24 rows make a tenth of the list.
            const int credits = count / 10;
            BenchList::storeBulk(Pph15Forms::forms(), Pph15Forms::formOf, count - credits, Npwp, "/PPh15/2007", "118");
            CertificateBulkStore store;
            const int t =
                store.table(QStringLiteral("PPH24"),
                            {"NPWP", "MS_PAJAK", "TH_PAJAK", "KD_PEMBETULAN_KE", "NOBUKTI", "SEQ", "NmWP", "ALM",
                             "NegSP", "JmlBruto", "JmlPjkLN", "PPh24", "KD_FORM", "JENIS_DOKUMEN", "KD_JENIS_PAJAK"});
            for (int i = 1; i <= credits; ++i)
                store.add(t, {Npwp, 5, 2007, 0, QString::number(i), i, QStringLiteral("PT ZUZO"),
                              QStringLiteral("JL. MERDEKA 1"), QStringLiteral("NEGARA %1").arg(i), 100000000 + i,
                              10000000, 1200000, QStringLiteral("PPh24"), QStringLiteral("05"), QStringLiteral("118")});
            store.commit();
            storeBenchProfile(Npwp, QStringLiteral("Bukan Pemungut"), QStringLiteral("15"));
        },
        {{"D113209",
          {},
          {side(false), side(true),
           "SELECT NOBUKTI, NegSP, SEQ, JmlBruto, JmlPjkLN, PPh24 FROM PPH24 WHERE " + Taxpayer +
               " AND KD_FORM = 'PPh24' AND KD_JENIS_PAJAK = '118' AND NOBUKTI <> '-' ORDER BY SEQ"},
          3,
          3,
          false,
          // The Pasal 24 rows are numbered 1, 2, ...: words the pages hold elsewhere too.
          {{4, {6, 7}}, {4, {6, 7}}, {-1, {3, 4, 5}}}}}};
}

Family selfPaid()
{
    struct Kind
    {
        const char *code, *kdForm, *jenis, *kdJenisPajak, *columns;
        int texts;
    };
    static const Kind kinds[] = {
        {"DSewaTnhBgn", "FSewaTnhBgn", "12", "113", "NOBUKTI, TGL_PUNGUT, LOKASI", 3},
        {"DJasaKonstruksi", "FJasaKonstruksi", "14", "113", "NOBUKTI, TGL_PUNGUT", 2},
        {"DImblnPelPenLN", "FImblnPelPenLN", "08", "118", "NOBUKTI, TGL_PUNGUT", 2},
        {"DWklDagang", "FWklDagang", "10", "118", "NOBUKTI, TGL_PUNGUT, NPWPLT, NMWPLT, ALMLT", 5},
    };
    Family f{"selfpaid",
             [](int count) {
                 for (const Kind &k : kinds)
                     storePayments(count, PaymentColumns, [&](int i) {
                         return payment(i, count, k.kdForm, k.jenis, k.kdJenisPajak, QString(), i + 1);
                     });
                 storeBenchProfile(Npwp, QStringLiteral("Bukan Pemungut"), QStringLiteral("15"));
             },
             {}};
    for (const Kind &k : kinds)
        f.lists.push_back(
            {k.code,
             {},
             {std::string("SELECT ") + k.columns + ", JMLBRUTO, PPH" + payments(k.kdForm) + " ORDER BY NOBUKTI, SEQ"},
             k.texts,
             2,
             false,
             {{0, {k.texts, k.texts + 1}}}});
    return f;
}

// The rows of the statements, in order, up to `limit` of them (< 0: all).
size_t rawRows(RawSqlite &raw, const Paper &p, int limit, double *ms)
{
    CpuTimer t;
    t.start();
    size_t n = 0;
    for (const std::string &sql : p.sql) {
        if (limit >= 0 && int(n) >= limit)
            break;
        n += raw.read(limit < 0 ? sql : sql + " LIMIT " + std::to_string(limit - int(n)), p.texts, p.numbers).size();
    }
    *ms = elapsedMs(t);
    return n;
}

// What the list's pages must show, read by raw SQLite from the rows
// themselves: each section's row numbers in print order and its sums.
std::vector<PrintedSection> expected(RawSqlite &raw, const Paper &p)
{
    std::vector<PrintedSection> out;
    for (size_t i = 0; i < p.sql.size() && i < p.shown.size(); ++i)
        out.push_back(printedSection(raw, p.sql[i], p.shown[i].number, p.shown[i].sums, p.shown[i].amount));
    return out;
}

// Each PDF, ours and the raw one alike, is written this many times, the two
// in turn (ours, raw, ours, raw, ...) with raw SQLite's read of every row
// after each, and each one's least processor time counted: on a machine
// shared with other work a run is often slowed, and a spell that slows one
// side slows the next run of the other too, not one side's every run.
constexpr int PdfRounds = 3;

// The raw PDF's time below which a list is short (a page or two of drawing).
constexpr double ShortestRawPdfMs = 100;

// The words of two PDFs' pages as read back, page by page: empty when they
// are the same, else the first page that differs.
QString samePages(const QStringList &ours, const QStringList &raw)
{
    if (ours.size() != raw.size())
        return QStringLiteral("%1 pages read back, ours %2").arg(raw.size()).arg(ours.size());
    const QRegularExpression space(QStringLiteral("\\s+"));
    for (qsizetype i = 0; i < ours.size(); ++i)
        if (ours.at(i).split(space, Qt::SkipEmptyParts) != raw.at(i).split(space, Qt::SkipEmptyParts))
            return QStringLiteral("page %1 reads otherwise than ours").arg(i + 1);
    return QString();
}

// The rows the first table of a list of sums prints beside raw's rows of
// its first statement (see Paper::rowsAsRaw); what differs, empty when every
// printed cell is raw's.
std::string rowsUnlikeRaw(const PrintJob &job, const std::vector<RawSqlite::Row> &raw)
{
    const auto *list = dynamic_cast<const TableReport *>(&job);
    if (!list || list->tables.isEmpty())
        return "no table printed";
    const TableReport::Table &t = list->tables.first();
    size_t matched = 0;
    for (int i = 0; i < t.rowCount; ++i) {
        const QStringList cells = t.row(i);
        const auto r = std::find_if(raw.begin(), raw.end(), [&](const RawSqlite::Row &row) {
            return QString::fromStdString(row.text.at(0)) == cells.value(0);
        });
        QStringList want{cells.value(0)};
        if (r != raw.end()) {
            ++matched;
            for (const long long v : r->number)
                want << printedAmount(v);
            for (size_t c = 1; c < r->text.size(); ++c)
                want << QString::fromStdString(r->text[c]);
        } else {
            while (want.size() < cells.size())
                want << QString();
        }
        if (cells != want)
            return "row " + std::to_string(i + 1) + " prints \"" + cells.join(QLatin1Char('|')).toStdString() +
                   "\", raw \"" + want.join(QLatin1Char('|')).toStdString() + "\"";
    }
    if (matched != raw.size())
        return std::to_string(raw.size() - matched) + " of raw's rows not printed";
    return {};
}

void steps(const Paper &p, const QString &file, const QTemporaryDir &dir)
{
    ReportRequest r;
    r.npwp = Npwp;
    r.kdForm = QString::fromLatin1(p.code);
    r.masa = 5;
    r.tahun = 2007;
    r.noBukti = QStringLiteral("-");
    r.keterangan = p.remark;
    RawSqlite raw(file);
    // Read once before anything is timed: both readers start on a warm page
    // cache. The read timed is the least of the rounds' (see PdfRounds).
    double rawAll = 0;
    const size_t rows = rawRows(raw, p, -1, &rawAll);
    cReportPrinter::job(r);

    CpuTimer t;
    QElapsedTimer wall;
    char what[96], note[200];
    double first = 0, firstRatio = 0;
    int printed = 0, firstRows = 0;
    {
        wall.start();
        t.start();
        const auto job = cReportPrinter::job(r);
        QPrinter printer(QPrinter::HighResolution);
        PreviewWindow window(*job, printer, cReportPrinter::title(r), {});
        window.resize(1300, 700);
        window.show();
        window.view()->viewport()->grab(); // the pages in view drawn
        first = elapsedMs(t);
        const double firstWall = double(wall.nsecsElapsed()) / 1e6;
        PageSequence &pages = window.pages();
        printed = pages.total();
        firstRows = pages.complete() && pages.count() == 1 ? printed : pages.progress(2);
        double rawFirst = 0;
        rawRows(raw, p, p.sums ? -1 : firstRows, &rawFirst);
        std::snprintf(what, sizeof what, "%s preview, page 1 shown", p.code);
        std::snprintf(note, sizeof note, "(%.0f ms on the clock; page 1 holds %d of %d rows; raw: %s)", firstWall,
                      firstRows, printed,
                      p.rowsAsRaw ? "its sums computed"
                      : p.sums    ? "every row it sums"
                                  : "those rows read");
        report(what, first, rawFirst, note);
        if (p.rowsAsRaw) {
            firstRatio = rawFirst > 0 ? first / rawFirst : 0;
            const std::string unlike = rowsUnlikeRaw(*job, raw.read(p.sql.front(), p.texts, p.numbers));
            if (!unlike.empty())
                BenchFigures::mismatch(what, unlike);
        }
    }
    // Ours and the raw PDF in turn, round after round (see PdfRounds). The
    // raw one: the strings, lines and fonts our pages drew, captured and
    // drawn again straight by QPainter on a QPdfWriter; its pages read back
    // must say what ours say.
    const QString pdf = dir.filePath(QStringLiteral("%1.pdf").arg(QLatin1String(p.code)));
    const QString rawPdf = dir.filePath(QStringLiteral("%1-raw.pdf").arg(QLatin1String(p.code)));
    QString failure;
    double took = 0, tookWall = 0;
    RawPdf::Result drawn;
    for (int round = 0; round < PdfRounds && failure.isEmpty() && drawn.failure.isEmpty(); ++round) {
        QFile::remove(pdf);
        double ms = 0, msWall = 0;
        {
            const Counted counted;
            wall.restart();
            t.start();
            try {
                if (!cReportPrinter::renderPdf(r, pdf))
                    failure = QStringLiteral("stopped");
            } catch (const LibraryError &e) {
                failure = e.description();
            }
            ms = elapsedMs(t);
            msWall = double(wall.nsecsElapsed()) / 1e6;
        }
        dumpCounted(qPrintable(QStringLiteral("%1 ours").arg(QLatin1String(p.code))));
        if (round == 0 || ms < took) {
            took = ms;
            tookWall = msWall;
        }
        const auto rawJob = cReportPrinter::job(r);
        const RawPdf::Result once = RawPdf::write(*rawJob, rawPdf, cReportPrinter::title(r, rawJob->caption()));
        dumpCounted(qPrintable(QStringLiteral("%1 raw Qt").arg(QLatin1String(p.code))));
        if (round == 0 || !once.failure.isEmpty() || once.ms < drawn.ms)
            drawn = once;
        double read = 0;
        rawRows(raw, p, -1, &read);
        rawAll = round == 0 ? read : std::min(rawAll, read);
    }

    const qsizetype pages = pdfPages(pdf);
    std::snprintf(what, sizeof what, "%s to PDF", p.code);
    std::snprintf(note, sizeof note, "(%lld pages; %.0f ms on the clock, %.1f MB%s%s)", qlonglong(pages), tookWall,
                  QFile(pdf).size() / 1048576.0, failure.isEmpty() ? "" : "; FAILED: ", qPrintable(failure));
    report(what, took, rawAll, note);
    // Every page's text read back from the file: each row's number once, in
    // order, and each section's sums after its rows.
    QString wrong = failure;
    QStringList text;
    if (wrong.isEmpty())
        text = pdfTextPages(pdf, &wrong);
    if (wrong.isEmpty() && text.size() != pages)
        wrong = QStringLiteral("%1 pages of text read back from %2 pages").arg(text.size()).arg(pages);
    if (wrong.isEmpty())
        wrong = checkPrinted(text, expected(raw, p));
    std::snprintf(what, sizeof what, "%s to PDF beside raw Qt", p.code);
    std::snprintf(note, sizeof note,
                  "(raw: QPainter drawing the %d pages' strings and lines on a QPdfWriter, %.1f MB%s%s)", drawn.pages,
                  QFile(rawPdf).size() / 1048576.0,
                  drawn.failure.isEmpty() ? "" : "; FAILED: ", qPrintable(drawn.failure));
    report(what, took, drawn.ms, note);
    // Raw Qt draws pages captured beforehand and reads no database: on the old
    // database this figure is held to its own old/empty ratio only.
    BenchFigures::rawReadsNoDatabase();
    if (drawn.failure.isEmpty() && wrong.isEmpty()) {
        QString unread;
        const QStringList rawText = pdfTextPages(rawPdf, &unread);
        const QString unlike = unread.isEmpty() ? samePages(text, rawText) : unread;
        if (!unlike.isEmpty())
            BenchFigures::mismatch(p.code, "the raw PDF: " + unlike.toStdString());
        if (drawn.pixmaps > 0)
            BenchFigures::mismatch(p.code, "the raw PDF: " + std::to_string(drawn.pixmaps) + " images not drawn");
    }
    QFile::remove(rawPdf);
    const bool rawUnder = drawn.failure.isEmpty() && drawn.ms < 6500;
    char absolute[64], ratio[96];
    std::snprintf(absolute, sizeof absolute, "not held (raw PDF %.1f s)", drawn.ms / 1000);
    // A list of sums does its work reading the rows, which the raw PDF
    // leaves out; a short list's time is its fixed steps (the query, the
    // opening's text), a page of drawing beside them.
    const bool held = !p.sums && drawn.ms >= ShortestRawPdfMs;
    std::snprintf(ratio, sizeof ratio, "not held (%s)",
                  p.sums ? "a list of sums: its work is the reading" : "a short list: its fixed steps");
    const bool sameRows = p.sums || size_t(printed) == rows;
    const QString why = wrong.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(wrong);
    char twice[48] = {};
    if (p.rowsAsRaw)
        std::snprintf(twice, sizeof twice, ", page 1 <= x2 raw %s", BenchFigures::verdict(firstRatio <= 2));
    std::printf("   %s: %d rows printed, raw %zu; goals: page 1 < 1 s %s%s, PDF <= x1.5 raw PDF %s, PDF < 10 s"
                " where raw PDF < 6.5 s %s, every row and sum on its pages %s%s\n",
                p.code, printed, rows, BenchFigures::verdict(first < 1000), twice,
                held ? BenchFigures::verdict(failure.isEmpty() && drawn.failure.isEmpty() && took <= 1.5 * drawn.ms)
                     : ratio,
                rawUnder ? BenchFigures::verdict(failure.isEmpty() && took < 10000) : absolute,
                BenchFigures::verdict(wrong.isEmpty()), qPrintable(why));
    if (!sameRows)
        BenchFigures::mismatch(p.code,
                               "the rows printed (" + std::to_string(printed) + ", raw " + std::to_string(rows) + ")");
    std::fflush(stdout);
}

void run(const Family &f, int count, const BenchYears::Options &o)
{
    QTemporaryDir dir;
    const QString file = prepareBenchDatabase(dir);
    CpuTimer t;
    f.fill(count);
    std::printf("\n######## family %s: %d rows of each list in 05/2007, stored in %.0f ms\n", f.name, count,
                elapsedMs(t));
    BenchYears::twice(file, {5, 2007}, o, [&](const QString &at) {
        for (const Paper &p : f.lists)
            steps(p, at, dir);
        return 0;
    });
    DataSource::close();
}
} // namespace

int main(int argc, char **argv)
{
    const BenchYears::Options o = BenchYears::options(argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int count = o.number(0, 100000);
    const std::vector<Family> families = {pph21(), pph22(), migas(), imports(), pph23(), pph4(), pph15(), selfPaid()};
    bool any = false;
    for (const Family &f : families)
        any = any || o.has(f.name);
    for (const Family &f : families)
        if (!any || o.has(f.name))
            run(f, count, o);
    return BenchFigures::exitCode();
}

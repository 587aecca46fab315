// The Pasal 22 certificates with many in one period: the import, industry and
// cigarette-sales certificates side by side. Beside each figure the same work
// done by raw SQLite (C API, own connection, same file, same run); the list
// open also beside the Pasal 21/26 list open of as many certificates in the
// same database. Figures: the return's Recalc (raw: its reads again), the
// list's steps (open, F5, last page, search by name, sort by date:
// BenchList::listSteps), the save of a certificate made as its window makes
// it, and a list of 500 certificates to PDF (left out with "nopdf"), its pages
// read back (pdftotext): every row's number once, in order, and the sums
// after them.
// All of it on the empty database, then again on an old one (see BenchYears.h).
// Usage: bench_pph22 [count] [nopdf] [--small] [--years=N]  (default 100000)
#include "bench/BenchPdf.h"
#include "bench/BenchStart.h"
#include "bench/ListSteps.h"
#include "bench/RawSqlite.h"
#include "library/documents/CertificateBulkStore.h"
#include "library/documents/NoBukti.h"
#include "library/pph21/cD113201.h"
#include "library/pph22/cD113204.h"
#include "library/pph22/cF113202.h"
#include "library/pph22/cF113304.h"
#include "library/printing/ReportRequest.h"
#include "library/printing/cReportPrinter.h"

#include <QDate>
#include <QGuiApplication>
#include <QTemporaryDir>

namespace {
const QString Npwp = QStringLiteral("010203040506000");
const QStringList Head = {"NPWP",   "MS_PAJAK", "TH_PAJAK", "KD_PEMBETULAN_KE", "NOBUKTI",       "NPWPLT",
                          "NmWPLT", "ALMLT",    "Dtp",      "KD_FORM",          "JENIS_DOKUMEN", "KD_JENIS_PAJAK"};
struct Kind
{
    const char *table, *jenis;
    QStringList amounts;
};
// A third each: imports (API line), industry (row 1), cigarette sales.
const Kind Kinds[3] = {
    {"F113303", "02", {"B3a3", "B3a5", "JmlB5"}},
    {"F113304", "03", {"B13", "B15", "JmlB5"}},
    {"F113305", "04", {"B1", "B3"}},
};

QString number(int i)
{
    return QStringLiteral("%1/PPH22").arg(i + 1, 6, 10, QLatin1Char('0'));
}

QVariantList rowOf(int i, int month)
{
    const int k = i % 3;
    QVariantList v = {Npwp,
                      month,
                      2007,
                      0,
                      number(i),
                      QStringLiteral("%1").arg(100000000000000LL + i),
                      QStringLiteral("REKANAN %1").arg(i),
                      QStringLiteral("JL. PASAR %1").arg(i),
                      QDate(2007, month, 1 + i % 28).toString(Qt::ISODate),
                      QString::fromLatin1(Kinds[k].table),
                      QString::fromLatin1(Kinds[k].jenis),
                      QStringLiteral("112")};
    if (k == 0)
        v << 500000000 + i << 12500000 << 12500000;
    else if (k == 1)
        v << 100000000 + i << 250000 << 250000;
    else
        v << 1000000000 + i << 1500000;
    return v;
}

double storeBulk(int from, int count, int month)
{
    CpuTimer t;
    t.start();
    CertificateBulkStore store;
    int h[3];
    for (int k = 0; k < 3; ++k)
        h[k] = store.table(QString::fromLatin1(Kinds[k].table), Head + Kinds[k].amounts);
    for (int i = from; i < from + count; ++i)
        store.add(h[i % 3], rowOf(i, month));
    store.commit();
    return elapsedMs(t);
}

std::string where(int month)
{
    return " WHERE NPWP = '010203040506000' AND MS_PAJAK = " + std::to_string(month) +
           " AND TH_PAJAK = 2007 AND KD_PEMBETULAN_KE = 0 AND KD_JENIS_PAJAK = '112' AND NOBUKTI <> '-'";
}
// The list's rows of the three tables: form, NPWP, address, name, number, date, base, tax.
std::string listSql(const std::string &extra = "", const std::string &order = " ORDER BY 5", int month = 5)
{
    const std::string w = where(month) + extra;
    return "SELECT KD_FORM, NPWPLT, ALMLT, NmWPLT, NOBUKTI, Dtp, B3a3 + B3b3, B3a5 + B3b5 FROM F113303" + w +
           " UNION ALL SELECT KD_FORM, NPWPLT, ALMLT, NmWPLT, NOBUKTI, Dtp, B13 + B23 + B33 + B43 + B53 + B63 + B73,"
           " JmlB5 FROM F113304" +
           w + " UNION ALL SELECT KD_FORM, NPWPLT, ALMLT, NmWPLT, NOBUKTI, Dtp, B1, B3 FROM F113305" + w + order;
}
double rawList(RawSqlite &raw, const std::string &sql, size_t *rows = nullptr)
{
    CpuTimer t;
    t.start();
    const auto r = raw.read(sql, 6, 2);
    if (rows)
        *rows = r.size();
    return elapsedMs(t);
}
// The list as the program reads it (RawList): the three forms by number,
// searched by name, sorted by date.
BenchList::ListSteps listSteps()
{
    using RawList::form;
    RawList::ListShape s;
    s.period = {"010203040506000", "112", "-"};
    s.sections = {{{form("F113303", "02", "B3a3 + B3b3", "B3a5 + B3b5"),
                    form("F113304", "03", "B13 + B23 + B33 + B43 + B53 + B63 + B73", "JmlB5", "Objek"),
                    form("F113305", "04", "B1", "B3")},
                   {}}};
    return BenchList::ListSteps::of(s, "NmWPdetails", "REKANAN 99", "DtColl5", "Dtp");
}

// The industry certificate as its window makes it: the draft, the counterparty,
// the date, two rows typed, the number checked and taken; the save timed.
double saveOne(int i)
{
    cF113304 r;
    r.AddNew(Npwp, QStringLiteral("PT BAJA"), 5, 2007, QStringLiteral("-"), 0, QStringLiteral("JL. INDUSTRI 7"), 0,
             QDate(2007, 5, 3));
    r.OpenNew(Npwp, 5, 2007, QStringLiteral("-"), 0);
    r.InitNew();
    r.SetMode(-1, 0, 0);
    r.RefreshData();
    r.Recalc(1);
    r.LetNPWPLT(QStringLiteral("000000000000000"));
    r.LetNmWPLT(QStringLiteral("TOKO %1").arg(i));
    r.LetALMLT(QStringLiteral("JL. KACA %1").arg(i));
    r.LetTanggal(QDate(2007, 5, 1 + i % 28));
    r.LetB13(qint64(100000000 + i));
    r.LetB63(qint64(20000000));
    r.Recalc(1);
    r.CekNoBukti(Npwp, 2007, number(i), 0);
    r.LetNoBukti(number(i));
    CpuTimer t;
    t.start();
    r.SaveRecord();
    return elapsedMs(t);
}

// The same rows written again by raw SQLite, one transaction each, into a copy
// of the table (its columns, no triggers).
double rawSaves(RawSqlite &raw, int from, int count)
{
    raw.exec("DROP TABLE IF EXISTS RAW_F113304");
    raw.exec("CREATE TABLE RAW_F113304 AS SELECT * FROM F113304 WHERE 0");
    double each = 0;
    {
        const RowsAgain rows(raw.db(),
                             "SELECT * FROM F113304 WHERE NOBUKTI >= '" + number(from).toStdString() +
                                 "' AND NOBUKTI <> '-' ORDER BY NOBUKTI LIMIT " + std::to_string(count),
                             "RAW_F113304");
        CpuTimer t;
        t.start();
        rows.writeEach();
        each = rows.size() == 0 ? 0 : elapsedMs(t) / double(rows.size());
    }
    raw.exec("DROP TABLE RAW_F113304");
    return each;
}
} // namespace

int main(int argc, char **argv)
{
    const BenchYears::Start<QGuiApplication> bench(argc, argv, 100000);
    const int count = bench.count;
    const bool pdf = !bench.o.has("nopdf");
    cDataGateway().ExecSQL(QStringLiteral("DELETE FROM SETTING_NOBUKTI_PPH WHERE PASAL = 22"));
    cDataGateway().ExecSQL(
        QStringLiteral("INSERT INTO SETTING_NOBUKTI_PPH (PASAL, NO_URUT, FORMAT_STRING) VALUES (22, '0', '/PPH22')"));
    std::printf("%d Pasal 22 certificates in 05/2007 (a third of each form) and as many Pasal 21/26; processor\n"
                "time of the thread (raw: the same work, C API, own connection, same file, same run)\n",
                count);

    CpuTimer t;
    const double bulk = storeBulk(0, count, 5);
    t.start();
    fillPph21Certificates(QStringLiteral("092542943407000"), count);
    const double bulk21 = elapsedMs(t);
    std::printf("stored: Pasal 22 in %.0f ms, Pasal 21/26 in %.0f ms\n", bulk, bulk21);

    return BenchFigures::exitCode(BenchYears::twice(
        bench.file, {5, 2007}, bench.o,
        [&](const QString &at) {
            RawSqlite raw(at);
            cF113202 ret;
            ret.AddNew(Npwp, QStringLiteral("F113202"), QStringLiteral("01"), 5, 2007, 0, QStringLiteral("-"),
                       QStringLiteral("112"), QStringLiteral("PT BAJA"), QStringLiteral("JL. INDUSTRI 7"),
                       QDate(2007, 6, 1), QDate(2007, 5, 3), QStringLiteral("Pemungut"));
            ret.SaveRecord();
            bool same = BenchList::besideItsReads(raw, "return Recalc", 100, [&] { ret.Recalc(1); });

            const std::string all = listSql();
            rawList(raw, all); // both warm the cache alike
            cD113201 list21;
            t.restart();
            list21.OpenList(QStringLiteral("092542943407000"), 5, 2007, 0);
            list21.rsListA()->page(0, 100);
            list21.rsListB()->page(0, 100);
            const double open21 = elapsedMs(t);
            char note[128];
            same = BenchList::listSteps(
                       raw, [] { return std::make_unique<cD113204>(); }, listSteps(),
                       [&](double open) {
                           const double ratio = open21 > 0 ? open / open21 : 0.0;
                           std::snprintf(note, sizeof note, "(Pasal 21/26 list %.1f ms: x%.2f, goal <= 1.2: %s)",
                                         open21, ratio, BenchFigures::verdict(ratio <= 1.2));
                           return std::string(note);
                       }) &&
                   same;

            // Saves of certificates made one by one, with every certificate above stored.
            const int saves = qMin(1000, qMax(1, count / 100));
            double saveMs = 0;
            for (int i = 0; i < saves; ++i)
                saveMs += saveOne(count + i);
            std::snprintf(note, sizeof note, "(mean of %d; raw: the same rows, a transaction each)", saves);
            report("save of one certificate", saveMs / saves, rawSaves(raw, count, saves), note);

            if (pdf) {
                storeBulk(count + saves, 500, 6);
                ReportRequest r;
                r.npwp = Npwp;
                r.kdForm = QStringLiteral("D113204");
                r.masa = 6;
                r.tahun = 2007;
                const QString file = bench.dir.filePath(QStringLiteral("list.pdf"));
                t.restart();
                cReportPrinter::renderPdf(r, file);
                const double took = elapsedMs(t);
                size_t rows = 0;
                const std::string june = listSql("", " ORDER BY 5", 6);
                const double rawRead = rawList(raw, june, &rows);
                // Every page read back: each of the 500 rows' numbers once, in
                // order, and the sums after them, as raw reads them.
                qsizetype pages = 0;
                const QString wrong = printedAsRead(file, {printedSection(raw, june, 4, {6, 7})}, &pages);
                char pdfNote[200];
                std::snprintf(pdfNote, sizeof pdfNote,
                              "(raw: its %zu rows read; %lld pages; every row and sum on its pages: %s)", rows,
                              qlonglong(pages), BenchFigures::verdict(wrong.isEmpty() && rows == 500));
                report("a list of 500 certificates to PDF", took, rawRead, pdfNote);
                if (!wrong.isEmpty())
                    std::printf("  the PDF: %s\n", qPrintable(wrong));
            }
            return same ? 0 : 1;
        },
        pdf ? std::vector<BenchYears::Month>{{6, 2007}} : std::vector<BenchYears::Month>{}));
}

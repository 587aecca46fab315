// The report file for the tax office of every family (Pasal 21/26, 22, 23/26,
// 4 ayat (2), 15) with many certificates in one period, each family in a
// database of its own: the file written by the report writer (TulisLapor…,
// the return opened and recomputed, every section, the safe write flushed to
// the disk) beside raw SQLite writing the same cells (C API, own connection,
// same file, same rows: the certificate section's lines, the same bytes,
// flushed to the disk too). Processor time of the thread, the least of three
// runs; the time on the clock beside it. Each figure on the empty database,
// then on an old one (BenchYears).
// Usage: bench_report_file [count] [--years=N] [--small]  (default 100000, 2 years)
#include "bench/BenchStart.h"
#include "bench/RawReport.h"
#include "bench/RawSqlite.h"

#include "library/documents/CertificateBulkStore.h"
#include "library/documents/CertificateForm.h"
#include "library/documents/CertificateLines.h"
#include "library/pph15/Pph15Reporting.h"
#include "library/pph15/cF113205.h"
#include "library/pph21/Pph21Reporting.h"
#include "library/pph21/cF113201.h"
#include "library/pph22/Pph22Reporting.h"
#include "library/pph22/cF113202.h"
#include "library/pph23/Pph23Reporting.h"
#include "library/pph23/cF113203.h"
#include "library/pph4/Pph4Reporting.h"
#include "library/pph4/cF113204.h"
#include "library/printing/cLaporExporter.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {
const QString Npwp = QStringLiteral("010203040506000");

// A form's stored cells beyond the certificate's own, and their values for row i.
struct Cells
{
    const char *table;
    QStringList names;
    // Returns one value for each entry of names, in the same order, since both are appended to the
    // certificate's own columns by position.
    std::function<QVariantList(int)> values;
};

// Everything that differs between the families, so that run, storeCertificates and writeBeside
// need no case for any of them. The order of use is forms and mix, then storeReturn, then write.
struct Family
{
    const char *name;
    const QList<CertificateLine> &(*lines)();
    std::vector<Cells> forms;
    // The numbers are indexes into forms. With the eight entries of Pasal 21/26, row 14 takes
    // mix[6], which is 1, and so goes to F113302; six of eight rows go to F113301.
    std::vector<int> mix; // the form of row i: mix[i % size]
    std::function<void()> storeReturn;
    std::function<void(const QString &path)> write;
};

// Searches the lines in order on each call and returns the form they point to, not a copy. An
// unknown table is a mistake in the lists below, so the program stops with code 2 rather than
// store rows without codes.
const CertificateForm &formOf(const Family &f, const char *table)
{
    for (const CertificateLine &l : f.lines())
        if (l.form->table == QLatin1String(table))
            return *l.form;
    std::fprintf(stderr, "no form %s\n", table);
    std::exit(2);
}

// Works in two steps: each form's table is announced once with its column list, then each row is
// added through the handle kept at the same index as its form. The commit comes after the last
// row.
void storeCertificates(const Family &f, int count)
{
    CertificateBulkStore store;
    std::vector<int> handle;
    for (const Cells &c : f.forms)
        handle.push_back(
            store.table(QString::fromLatin1(c.table),
                        QStringList{"NPWP", "MS_PAJAK", "TH_PAJAK", "KD_PEMBETULAN_KE", "NOBUKTI", "NPWPLT", "NmWPLT",
                                    "ALMLT", "Dtp", "KD_FORM", "JENIS_DOKUMEN", "KD_JENIS_PAJAK"} +
                            c.names));
    for (int i = 0; i < count; ++i) {
        const size_t k = size_t(f.mix[size_t(i) % f.mix.size()]);
        const CertificateForm &form = formOf(f, f.forms[k].table);
        // The first twelve values follow the column names given above, position by position. Row
        // 30 gets the number 000031/BP and the date 2007-05-03, as 30 % 28 is 2; days end at 28,
        // so the date is valid, and the recipient's number differs in each row.
        store.add(handle[k],
                  QVariantList{Npwp, 5, 2007, 0, QStringLiteral("%1/BP").arg(i + 1, 6, 10, QLatin1Char('0')),
                               QStringLiteral("%1").arg(300000000000000LL + i), QStringLiteral("PENERIMA %1").arg(i),
                               QStringLiteral("JL. MELATI %1").arg(i), QDate(2007, 5, 1 + i % 28).toString(Qt::ISODate),
                               form.kdForm, form.jenisDokumen, form.kdJenisPajak} +
                      f.forms[k].values(i));
    }
    store.commit();
}

void profile(const QString &jenisWp)
{
    cDataGateway().ExecSQL(QStringLiteral("INSERT INTO PROFILE (NPWP, NAMA_WP_PROFILE, ALAMAT, JENIS_WP)"
                                          " VALUES (?, 'PT ZUZO', 'JL. MERDEKA 1', ?)"),
                           {Npwp, jenisWp});
}

// The writers take the period as text, the rows and returns as the numbers 5 and 2007; both must
// name the same month or the file has no certificates.
const QString Masa = QStringLiteral("05"), Tahun = QStringLiteral("2007");

std::vector<Family> families()
{
    // Makes a values function for forms whose cells are all amounts. Row 1234 of {500000000,
    // 12500000, 12500000} gets 500000234, 12500234 and 12500234, because i % 1000 is added to
    // each.
    const auto amounts = [](std::initializer_list<qint64> base) {
        // The bases are copied into a vector the function owns; an initializer_list only points at
        // a temporary array that is gone by the time the rows are stored.
        return [base = std::vector<qint64>(base)](int i) {
            QVariantList v;
            for (qint64 b : base)
                v << b + i % 1000;
            return v;
        };
    };
    return {
        {"Pasal 21/26",
         &Pph21Reporting::certificateLines,
         {{"F113301",
           {"B13", "B16", "Cmb1", "Cmb8", "B83", "B86", "JmlB6"},
           [](int i) { return QVariantList{1500000 + i, 25000, i % 3, i % 3, 1000000, 50000, 75000}; }},
          {"F113302", {"B13", "B15", "JmlB5"}, amounts({50000000, 2500000, 2500000})},
          {"F113308_A", {"A52", "A55", "JmlA5"}, amounts({10000000, 2000000, 2000000})}},
         {0, 0, 0, 0, 0, 0, 1, 2},
         [] {
             // Each storeReturn fills a new return, recomputes it and then saves it; saving first
             // would store the figures from before Recalc.
             cF113201 r;
             r.AddNew(Npwp, QStringLiteral("F113201"), QStringLiteral("01"), 5, 2007, 0, QStringLiteral("-"),
                      QStringLiteral("111"), QStringLiteral("PT ZUZO"), QStringLiteral("JL. MERDEKA 1"),
                      QDate(2007, 6, 1), QDate(2007, 5, 1));
             r.Recalc(1);
             r.SaveRecord();
         },
         [](const QString &path) { cLaporExporter().TulisLapor21(Masa, Tahun, 0, path, 1, Npwp, 0); }},
        {"Pasal 22",
         &Pph22Reporting::certificateLines,
         {{"F113303", {"B3a3", "B3a5", "JmlB5"}, amounts({500000000, 12500000, 12500000})},
          {"F113304", {"B13", "B15", "JmlB5"}, amounts({100000000, 250000, 250000})},
          {"F113305", {"B1", "B3"}, amounts({1000000000, 1500000})}},
         {0, 1, 2},
         [] {
             cF113202 r;
             r.AddNew(Npwp, QStringLiteral("F113202"), QStringLiteral("01"), 5, 2007, 0, QStringLiteral("-"),
                      QStringLiteral("112"), QStringLiteral("PT ZUZO"), QStringLiteral("JL. MERDEKA 1"),
                      QDate(2007, 6, 1), QDate(2007, 5, 3), QStringLiteral("Pemungut"));
             r.Recalc(1);
             r.SaveRecord();
         },
         [](const QString &path) {
             cLaporExporter().TulisLapor22(Masa, Tahun, 0, path, QStringLiteral("Pemungut"), 1, Npwp, 0);
         }},
        {"Pasal 23/26",
         &Pph23Reporting::certificateLines,
         {{"F113306",
           {"A13", "A16", "A73", "A76", "A8a2", "A8a3", "A8a6", "JMLA6", "INVOICE"},
           [](int i) {
               // The two-digit code changes after ten rows and runs from 01 to 10: row 95 has 95 /
               // 10 % 10 = 9 and gets 10, row 104 gets 01 again. JMLA6 is the sum of A16, A76 and
               // A8a6: 600000 + 60000 + 200000 = 860000.
               return QVariantList{4000000 + i,
                                   600000,
                                   2000000,
                                   60000,
                                   QStringLiteral("%1").arg(1 + i / 10 % 10, 2, 10, QLatin1Char('0')),
                                   10000000 + i,
                                   200000,
                                   860000,
                                   QStringLiteral("KET %1").arg(i)};
           }},
          {"F113307", {"JMLPHSL", "PPHDIPTG"}, amounts({1000000, 150000})},
          {"F113308", {"A12", "A15", "A82", "A85", "JMLA5"}, amounts({50000000, 10000000, 4000000, 400000, 10400000})}},
         {0, 0, 2, 0, 0, 1, 0, 0, 2, 0},
         [] {
             cF113203 r;
             // Here a date stands before the name, unlike in the Pasal 21, 22 and 4 returns, and
             // InitNew is called before Recalc.
             r.AddNew(Npwp, QStringLiteral("F113203"), QStringLiteral("01"), 5, 2007, 0, QStringLiteral("-"),
                      QStringLiteral("114"), QDate(2007, 5, 2), QStringLiteral("PT ZUZO"),
                      QStringLiteral("JL. MERDEKA 1"), QDate(2007, 6, 1));
             r.InitNew();
             r.Recalc(1);
             r.SaveRecord();
         },
         [](const QString &path) { cLaporExporter().TulisLapor23(Masa, Tahun, 0, path, 1, Npwp, 0); }},
        {"Pasal 4 ayat (2)",
         &Pph4Reporting::certificateLines,
         {{"F113309", {"B13", "B15", "JmlB5"}, amounts({4000000, 1000000, 1000000})},
          {"F113310",
           {"OPTWP", "B1A3", "B1A5", "JmlB5"},
           [](int i) {
               // In the mix F113310 takes rows 9, 10 and 11 of each twenty, so OPTWP comes out as
               // 2, 1, 2 and both values occur.
               return QVariantList{1 + i % 2, 10000000 + i, 2000000, 2000000};
           }},
          {"F113311",
           {"BURSA", "B13", "B15", "B23", "B25", "JmlB5", "INVOICE"},
           [](int i) {
               return QVariantList{QStringLiteral("BURSA EFEK %1").arg(i % 3),
                                   200000000 + i,
                                   1000000,
                                   100000000,
                                   100000,
                                   1100000,
                                   QStringLiteral("KET %1").arg(i)};
           }},
          {"F113312",
           {"JenisBukti", "JmlBruto", "PPhDiptg"},
           [](int i) {
               // Tied to the mix below: of each twenty rows this form gets 4, 12 and 13, and row 4
               // is the one with JenisBukti 3. If the mix is reordered, this number must move with
               // it, or no row has that value.
               return QVariantList{i % 20 == 4 ? 3 : 1, 12000000 + i, 1200000};
           }},
          {"F113316",
           {"JenisBukti", "B13", "B15", "JmlB5"},
           [](int i) {
               // The same tie to the mix: this form gets rows 5, 14, 15 and 16 of each twenty, and
               // row 5 has JenisBukti 3.
               return QVariantList{i % 20 == 5 ? 3 : 1, 50000000 + i, 1000000, 1000000};
           }},
          {"F113317", {"Jml", "PPhFinal"}, amounts({800000, 160000})}},
         {2, 2, 2, 2, 3, 4, 0, 0, 0, 1, 1, 1, 3, 3, 4, 4, 4, 5, 5, 5},
         [] {
             cF113204 r;
             r.AddNew(Npwp, QStringLiteral("F113204"), QStringLiteral("01"), 5, 2007, 0, QStringLiteral("-"),
                      QStringLiteral("113"), QStringLiteral("PT ZUZO"), QStringLiteral("JL. MERDEKA 1"),
                      QDate(2007, 6, 1), QDate(2007, 5, 15));
             r.Recalc(1);
             r.SaveRecord();
         },
         [](const QString &path) { cLaporExporter().TulisLapor4(Masa, Tahun, 0, path, 1, Npwp, 0); }},
        {"Pasal 15",
         &Pph15Reporting::certificateLines,
         {{"F113313",
           {"JENIS_BUKTI", "JmlBruto", "Tarif", "PPhDiptg"},
           [](int i) {
               // The mix gives this form rows 0 to 3 of each eight, so JENIS_BUKTI runs through 1,
               // 2, 3 and 4. PPhDiptg is 1.20 percent of 100000000, not counting the i added to
               // the gross amount.
               return QVariantList{1 + i % 4, 100000000 + i, QStringLiteral("1.20"), 1200000};
           }},
          {"F113314",
           {"JENIS_BUKTI", "JmlBruto", "Tarif", "PPhDiptg"},
           [](int i) {
               return QVariantList{1 + i % 3, 50000000 + i, QStringLiteral("2.64"), 1320000};
           }},
          {"F113315",
           {"JmlBruto", "Tarif", "PPhDiptg", "INVOICE"},
           [](int i) {
               return QVariantList{75000000 + i, QStringLiteral("1.80"), 1350000, QStringLiteral("KET %1").arg(i)};
           }}},
         {0, 0, 0, 0, 1, 1, 1, 2},
         [] {
             cF113205 r;
             r.AddNew(Npwp, QStringLiteral("PT ZUZO"), 5, 2007, 0, QDate(2007, 6, 1), QDate(2007, 5, 15),
                      QStringLiteral("JL. MERDEKA 1"));
             r.Recalc(1);
             r.SaveRecord();
         },
         [](const QString &path) { cLaporExporter().TulisLapor15(Masa, Tahun, 0, path, 1, Npwp, 0); }},
    };
}

// The family's file written three times beside raw's on the database at
// `file`; false when the certificate lines differ from raw's.
bool writeBeside(const Family &f, const QString &file, const QString &folder)
{
    RawSqlite raw(file);
    const QString path = QDir(folder).filePath(QStringLiteral("laporan.csv")),
                  rawPath = QDir(folder).filePath(QStringLiteral("raw.csv"));
    double ours = 1e18, oursClock = 1e18, rawTook = 1e18, rawClock = 1e18;
    QByteArray rawBytes;
    for (int round = 0; round < 3; ++round) {
        QElapsedTimer wall;
        wall.start();
        // Two clocks run over the same write: the processor timer does not count time spent
        // waiting for the disk, the wall clock does. The goal is judged on processor time, the
        // wall time goes into the note.
        CpuTimer t;
        t.start();
        f.write(path);
        ours = std::min(ours, t.take());
        oursClock = std::min(oursClock, double(wall.nsecsElapsed()) / 1e6);
        double clock = 0;
        rawTook = std::min(rawTook, rawReport(raw, f.lines(), Npwp.toStdString(), rawPath, &clock, &rawBytes));
        rawClock = std::min(rawClock, clock);
    }
    QFile written(path);
    written.open(QIODevice::ReadOnly);
    const QByteArray bytes = written.readAll();
    // Only the certificate section is cut out and compared, as raw writes no other section. The
    // comparison is exact: one row in another order or one different separator makes it false.
    const bool same = certificateSection(bytes) == rawBytes;
    char note[200];
    std::snprintf(note, sizeof note, "(clock %.0f ms | raw %.0f ms)", oursClock, rawClock);
    report(qPrintable(QStringLiteral("%1 report file").arg(QLatin1String(f.name))), ours, rawTook,
           BenchFigures::Goal(ours, rawTook, 1000, 2, note));
    std::printf("  %lld bytes, of them %lld certificate lines %s raw's\n", qlonglong(bytes.size()),
                qlonglong(rawBytes.size()), same ? "byte for byte" : "DIFFERENT from");
    if (!same)
        BenchFigures::mismatch(f.name, "the certificate lines");
    return same;
}

// One family in a database of its own, empty but for the measured month and
// then old (the years mode); false when the files differ.
bool run(const Family &f, int count, const BenchYears::Options &o)
{
    QTemporaryDir dir;
    const QString file = prepareBenchDatabase(dir);
    CpuTimer t;
    t.start();
    storeCertificates(f, count);
    profile(QStringLiteral("Pemungut"));
    // The return comes last, when the certificates and the profile are stored, and the printed
    // time covers all three.
    f.storeReturn();
    std::printf("\n%s: %d certificates stored in %.0f ms\n", f.name, count, t.take());
    bool same = true;
    BenchYears::twice(file, {5, 2007}, o, [&](const QString &at) {
        // The write stands left of && so that it runs even after a difference; same then stays
        // false for the rest.
        same = writeBeside(f, at, dir.path()) && same;
        return same ? 0 : 1;
    });
    DataSource::close();
    return same;
}
} // namespace

int main(int argc, char **argv)
{
    const BenchYears::Program<QGuiApplication> bench(argc, argv, 100000);
    const int count = bench.count;
    std::printf("The report file of %d certificates in 05/2007 per family, on an empty database and on one holding\n"
                "%d years of other months; processor time of the thread (raw: the same certificate lines, C API,\n"
                "own connection, same file, same run)\n",
                count, bench.o.years);
    bool same = true;
    // run stands first for the same reason as in its callback: one family that differs must not
    // keep the following ones from being measured.
    for (const Family &f : families())
        same = run(f, count, bench.o) && same;
    return BenchFigures::exitCode(same ? 0 : 1);
}

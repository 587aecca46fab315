#pragma once
// What the certificate-list benchmarks share: many certificates of several
// forms stored in one batch, the list's steps beside raw (ListSteps.h), the
// Pasal 21/26 list's, the return's Recalc and amounts beside their reads run
// again raw, the report file beside the raw one, and the note that sets a
// list open beside the Pasal 21/26 one. Where ours and raw give different
// results the step says MISMATCH and the benchmark fails.
#include "bench/BenchDatabase.h"
#include "bench/ListSteps.h"
#include "bench/RawList.h"
#include "bench/RawPph21List.h"
#include "bench/RawReport.h"
#include "bench/RawSqlite.h"
#include "library/documents/CertificateBulkStore.h"
#include "library/documents/CertificateList.h"
#include "library/printing/ReturnAmounts.h"
#include "library/printing/cLaporExporter.h"

#include <QDate>
#include <QFile>
#include <QSqlDriver>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantList>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace BenchList {
// A form's stored cells beyond the common ones, and their values for row i.
struct Form
{
    const char *table, *jenis;
    QStringList cells;
    std::function<QVariantList(int)> values;
};

// The document kind of a form's rows: the raw statements name it beside the
// form, as the program's lists do, so that they read through the whole key.
inline std::string jenisOf(const std::vector<Form> &forms, const char *table)
{
    for (const Form &f : forms)
        if (std::string(f.table) == table)
            return f.jenis;
    return std::string();
}

// `count` certificates of 05/2007, revision 0, numbered "000001<suffix>" on:
// row i of the form formOf(i), its counterparty and date made from i. Gives
// the processor time in milliseconds.
inline double storeBulk(const std::vector<Form> &forms, const std::function<int(int)> &formOf, int count,
                        const QString &npwp, const QString &numberSuffix, const QString &kdJenisPajak)
{
    CpuTimer t;
    t.start();
    CertificateBulkStore store;
    std::vector<int> handle;
    for (const Form &f : forms)
        handle.push_back(
            store.table(QString::fromLatin1(f.table),
                        QStringList{"NPWP", "MS_PAJAK", "TH_PAJAK", "KD_PEMBETULAN_KE", "NOBUKTI", "NPWPLT", "NmWPLT",
                                    "ALMLT", "Dtp", "KD_FORM", "JENIS_DOKUMEN", "KD_JENIS_PAJAK"} +
                            f.cells));
    for (int i = 0; i < count; ++i) {
        const size_t at = size_t(formOf(i));
        const Form &f = forms[at];
        store.add(handle[at],
                  QVariantList{npwp, 5, 2007, 0,
                               QStringLiteral("%1").arg(i + 1, 6, 10, QLatin1Char('0')) + numberSuffix,
                               QStringLiteral("%1").arg(300000000000000LL + i), QStringLiteral("PENERIMA %1").arg(i),
                               QStringLiteral("JL. MELATI %1").arg(i), QDate(2007, 5, 1 + i % 28).toString(Qt::ISODate),
                               QString::fromLatin1(f.table), QString::fromLatin1(f.jenis), kdJenisPajak} +
                      f.values(i));
    }
    store.commit();
    return t.take();
}

// The statements read into structs (their first `texts` columns as text, the
// next `numbers` as integers); `rows` takes how many came back.
inline double rawRead(RawSqlite &raw, std::initializer_list<std::string> sql, int texts, int numbers,
                      size_t *rows = nullptr)
{
    CpuTimer t;
    t.start();
    size_t n = 0;
    for (const std::string &s : sql)
        n += raw.read(s, texts, numbers).size();
    if (rows)
        *rows = n;
    return t.take();
}

// The least of `rounds` runs of the work (each gives its own milliseconds): on
// a machine shared with other work a single run is often disturbed.
inline double bestOf(int rounds, const std::function<double()> &work)
{
    double best = work();
    for (int i = 1; i < rounds; ++i)
        best = std::min(best, work());
    return best;
}

// The note beside a list open: its ratio to the Pasal 21/26 list open of the run.
class Beside21
{
public:
    explicit Beside21(double open21) : m_open21(open21) {}
    const char *operator()(double open)
    {
        const double ratio = m_open21 > 0 ? open / m_open21 : 0.0;
        std::snprintf(m_note, sizeof m_note, "(x%.2f of the Pasal 21/26 open, goal <= 1.2: %s)", ratio,
                      BenchFigures::verdict(ratio <= 1.2));
        return m_note;
    }

private:
    double m_open21;
    char m_note[160] = {};
};

// The start of a family's list figures: `count` certificates stored in bulk
// (storeBulk) beside as many Pasal 21/26 ones, and the withholder's profile
// row with the signer of the family's return (NmPjSPT<signer>, JbtnPjSPT<signer>).
inline void storeBeside21(const std::vector<Form> &forms, const std::function<int(int)> &formOf, int count,
                          const QString &npwp, const QString &numberSuffix, const QString &kdJenisPajak,
                          const char *family, const QString &signer, const QString &jenisWp)
{
    CpuTimer t;
    const double bulk = storeBulk(forms, formOf, count, npwp, numberSuffix, kdJenisPajak);
    t.start();
    fillPph21Certificates(QStringLiteral("092542943407000"), count);
    std::printf("stored: %s in %.0f ms, Pasal 21/26 in %.0f ms\n", family, bulk, elapsedMs(t));
    storeBenchProfile(npwp, jenisWp, signer);
}

// The Pasal 21/26 list (RawPph21List.h) as the list steps read it raw.
inline ListSteps pph21Steps()
{
    return ListSteps::of(pph21Shape(), "NmWPdetails", "PEGAWAI 99", "NmWPdetails", "NmWPLT");
}

// The Pasal 21/26 list open the family's list opens are set beside, read
// after the family's rows (`warm`, each with `texts` text columns and two
// numbers) and the Pasal 21/26 rows were read raw once.
inline Beside21 openBeside21(RawSqlite &raw, std::initializer_list<std::string> warm, int texts)
{
    rawRead(raw, warm, texts, 2); // every reader starts on a warm page cache
    rawList(raw, listSql());
    const double open21 = openPph21List(QStringLiteral("092542943407000"));
    CpuTimer t;
    t.start();
    const RawList::Opened opened(raw, pph21Shape());
    const double rawOpen = t.take();
    report("Pasal 21/26 list open (both sections)", open21, rawOpen, Goal(open21, rawOpen, 100, 2));
    return Beside21(open21);
}

// The return of 05/2007 recomputed (Recalc) beside its reads run again raw,
// then given its payment and report dates and stored. False when the two
// read different rows.
template <class Return> bool recalcAndStore(RawSqlite &raw, Return &ret, double maxMs)
{
    const bool same = besideItsReads(raw, "return Recalc", maxMs, [&] { ret.Recalc(1); });
    ret.LetTglSetor(QDate(2007, 6, 10));
    ret.LetTglLapor(QDate(2007, 6, 20));
    ret.SaveRecord();
    return same;
}

// A family's report window and report file: the branch of its amounts, the
// writer of its file, the file's name and the family's certificate lines.
struct Reporting
{
    std::unique_ptr<ReturnAmountsBranch> (*amounts)();
    void (cLaporExporter::*write)(const QString &, const QString &, qint16, const QString &, quint8, const QString &,
                                  qint64);
    const char *fileCaption, *fileName;
    const QList<CertificateLine> &(*lines)();
};

// The report window's amounts of 05/2007 (HitungSPT) beside their reads run
// again raw, then the report file into `dir` beside its certificate lines
// written raw (RawReport.h), compared byte for byte. False when the reads'
// rows or the lines differ.
inline bool amountsAndReport(RawSqlite &raw, const QString &npwp, const Reporting &r, const QTemporaryDir &dir)
{
    ReturnAmounts due;
    bool same = besideItsReads(raw, "return amounts (HitungSPT)", 100, [&] {
        auto branch = r.amounts();
        due = ReturnAmounts::compute(*branch, npwp, 5, 2007, 0, QStringLiteral("05"), QStringLiteral("2007"));
    });
    std::printf("  tax due %lld, status %d\n", due.taxDue, int(due.status));

    const QString path = dir.filePath(QString::fromLatin1(r.fileName)),
                  rawPath = dir.filePath(QStringLiteral("raw.csv"));
    CpuTimer t;
    t.start();
    (cLaporExporter().*r.write)(QStringLiteral("05"), QStringLiteral("2007"), 0, path, due.status, npwp,
                                due.absTaxDue());
    const double lapor = t.take();
    double clock = 0;
    QByteArray rawBytes;
    const double rawLapor = rawReport(raw, r.lines(), npwp.toStdString(), rawPath, &clock, &rawBytes);
    report(r.fileCaption, lapor, rawLapor,
           Goal(lapor, rawLapor, 1000, 2, "(raw: the same certificate lines, flushed to the disk)"));
    QFile written(path);
    written.open(QIODevice::ReadOnly);
    const QByteArray bytes = written.readAll();
    const bool lines = certificateSection(bytes) == rawBytes;
    std::printf("  %lld bytes, of them %lld certificate lines %s raw's\n", qlonglong(bytes.size()),
                qlonglong(rawBytes.size()), lines ? "byte for byte" : "DIFFERENT from");
    if (!lines)
        BenchFigures::mismatch(r.fileCaption, "the certificate lines");
    return same && lines;
}
} // namespace BenchList

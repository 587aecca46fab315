#pragma once
// What the certificate-list benchmarks share: many certificates of several
// forms stored in one batch, the raw reads beside the list's figures, the raw
// report file, and the note that sets a list open beside the Pasal 21/26 one.
#include "RawSqlite.h"
#include "library/CertificateBulkStore.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <initializer_list>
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
        handle.push_back(store.table(QString::fromLatin1(f.table),
                                     QStringList{"NPWP", "MS_PAJAK", "TH_PAJAK", "KD_PEMBETULAN_KE", "NOBUKTI", "NPWPLT",
                                                 "NmWPLT", "ALMLT", "Dtp", "KD_FORM", "JENIS_DOKUMEN", "KD_JENIS_PAJAK"} +
                                         f.cells));
    for (int i = 0; i < count; ++i) {
        const size_t at = size_t(formOf(i));
        const Form &f = forms[at];
        store.add(handle[at],
                  QVariantList{npwp, 5, 2007, 0, QStringLiteral("%1").arg(i + 1, 6, 10, QLatin1Char('0')) + numberSuffix,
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

// The report file's certificate lines, raw: every certificate in form order,
// then date, then number, its cells joined by ';' into a file. `period(table)`
// gives the FROM and WHERE of a form's stored rows of the period.
inline double rawReport(RawSqlite &raw, const std::vector<Form> &forms,
                        const std::function<std::string(const char *)> &period, const QString &path)
{
    CpuTimer t;
    t.start();
    FILE *out = std::fopen(path.toLocal8Bit().constData(), "wb");
    for (const Form &f : forms) {
        std::string sql = "SELECT KD_FORM, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, NPWPLT, NmWPLT, ALMLT, NOBUKTI, Dtp";
        for (const QString &c : f.cells)
            sql += ", " + c.toStdString();
        sqlite3_stmt *s = raw.prepare(sql + period(f.table) + " ORDER BY Dtp, NOBUKTI");
        const int n = sqlite3_column_count(s);
        while (sqlite3_step(s) == SQLITE_ROW) {
            for (int c = 0; c < n; ++c) {
                const auto *v = reinterpret_cast<const char *>(sqlite3_column_text(s, c));
                std::fputs(v ? v : "0", out);
                std::fputc(c + 1 < n ? ';' : '\r', out);
            }
            std::fputc('\n', out);
        }
        sqlite3_finalize(s);
    }
    std::fclose(out);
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
        std::snprintf(m_note, sizeof m_note, "(x%.2f of the Pasal 21/26 open, goal <= 1.2)",
                      m_open21 > 0 ? open / m_open21 : 0.0);
        return m_note;
    }

private:
    double m_open21;
    char m_note[160] = {};
};
} // namespace BenchList

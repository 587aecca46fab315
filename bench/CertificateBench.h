#pragma once
// The scaffolding of a family's certificate list benchmark: its forms with
// their own cells, the certificates stored in one batch, a form's period terms
// for raw SQL, raw reads into structs and the raw report file.
#include "BenchDatabase.h"
#include "RawSqlite.h"
#include "library/CertificateBulkStore.h"

#include <functional>
#include <string>
#include <vector>

// A form's stored cells beyond the common ones, and their values for row i.
struct BenchForm
{
    const char *table, *jenis;
    QStringList cells;
    std::function<QVariantList(int)> values;
};

// The certificates of one taxpayer and period (05/2007, revision 0): the
// family's code, the text after the number ("/PPH4"), its forms and which
// form certificate i is of.
struct BenchFamily
{
    const char *npwp, *kdJenisPajak, *numberSuffix;
    std::vector<BenchForm> forms;
    std::function<int(int)> formOf;

    // `count` certificates in one batch; the processor time.
    double store(int count) const
    {
        CpuTimer t;
        t.start();
        CertificateBulkStore store;
        std::vector<int> handle;
        for (const BenchForm &f : forms)
            handle.push_back(store.table(QString::fromLatin1(f.table),
                                         QStringList{"NPWP", "MS_PAJAK", "TH_PAJAK", "KD_PEMBETULAN_KE", "NOBUKTI", "NPWPLT",
                                                     "NmWPLT", "ALMLT", "Dtp", "KD_FORM", "JENIS_DOKUMEN",
                                                     "KD_JENIS_PAJAK"} +
                                             f.cells));
        for (int i = 0; i < count; ++i) {
            const BenchForm &f = forms[size_t(formOf(i))];
            store.add(handle[size_t(formOf(i))],
                      QVariantList{QString::fromLatin1(npwp), 5, 2007, 0,
                                   QStringLiteral("%1").arg(i + 1, 6, 10, QLatin1Char('0')) + QLatin1String(numberSuffix),
                                   QStringLiteral("%1").arg(300000000000000LL + i), QStringLiteral("PENERIMA %1").arg(i),
                                   QStringLiteral("JL. MELATI %1").arg(i), QDate(2007, 5, 1 + i % 28).toString(Qt::ISODate),
                                   QString::fromLatin1(f.table), QString::fromLatin1(f.jenis),
                                   QString::fromLatin1(kdJenisPajak)} +
                          f.values(i));
        }
        store.commit();
        return elapsedMs(t);
    }

    // " FROM <table> WHERE <the period's stored certificates of the form>".
    std::string period(const char *table) const
    {
        return std::string(" FROM ") + table + " WHERE NPWP = '" + npwp + "' AND KD_FORM = '" + table +
               "' AND MS_PAJAK = 5 AND TH_PAJAK = 2007 AND KD_PEMBETULAN_KE = 0 AND KD_JENIS_PAJAK = '" + kdJenisPajak +
               "' AND NOBUKTI <> '-'";
    }

    // The report file's certificate lines, raw: every certificate in form
    // order, then date, then number, its cells joined by ';' into a file.
    double rawReport(RawSqlite &raw, const QString &path) const
    {
        CpuTimer t;
        t.start();
        FILE *out = std::fopen(path.toLocal8Bit().constData(), "wb");
        for (const BenchForm &f : forms) {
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
        return elapsedMs(t);
    }
};

// The statements' rows read into structs (`texts` text columns, then
// `numbers` integer ones); the processor time, the rows in `rows`.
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
    return elapsedMs(t);
}

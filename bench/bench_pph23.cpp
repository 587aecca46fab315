// Pasal 23/26 certificates through the class library, made the way the
// certificate windows make them (draft, setters, Recalc, attachment confirmed,
// SaveRecord): a Pasal 23 certificate with three other services, one in ten
// with a bond-interest attachment, every fifth a Pasal 26 certificate. Beside
// each figure: Pasal 21 certificates saved in the same run, and the same rows
// written and the same queries run by raw SQLite on the same database file.
// Usage: bench_pph23 [count]  (default 100000)
#include "bench/BenchStart.h"
#include "bench/Pph21Certificate.h"
#include "bench/RawSqlite.h"
#include "library/core/DataSource.h"
#include "library/core/Scaled.h"
#include "library/core/cDataGateway.h"
#include "library/documents/NoBukti.h"
#include "library/pph21/cF113301.h"
#include "library/pph23/cF113306.h"
#include "library/pph23/cF113308.h"
#include "library/pph23/cF113318.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>
#include <sqlite3.h>
#include <vector>

namespace {
const QString Npwp = QStringLiteral("092542943407000");
const QString Draft = QStringLiteral("-");
constexpr int Month = 5, Year = 2007;

struct Service
{
    QString code, net;
};

// Three services of the PER-70 list, as the combos hand them over.
std::vector<Service> threeServices()
{
    std::vector<Service> out;
    Recordset rs = cDataGateway().GetTarifJasa(15, Month, Year);
    for (; !rs.IsEOF() && out.size() < 3; rs.MoveNext()) {
        const QString code = rs.text(QStringLiteral("KODE_KOMODITI")).trimmed();
        if (code != QLatin1String("00"))
            out.push_back({code, Scaled::text2(Scaled::readStored(rs.text(QStringLiteral("TARIF_NETTO")), 2).value)});
    }
    return out;
}

template <class Record> void draft(Record &r, const QString &draftNumber, int i)
{
    r.AddNew(Npwp, QStringLiteral("PT ZUZO"), Month, Year, draftNumber, 0, QStringLiteral("JL. MERDEKA 1"));
    r.OpenNew(Npwp, Month, Year, draftNumber, 0);
    r.InitNew();
    r.SetMode(-1, 0, 0);
    r.RefreshData();
    r.Recalc(1);
    r.LetTanggal(QDate(Year, Month, 1 + i % 28));
    r.LetNPWPLT(QStringLiteral("000000000000000"));
    r.LetNmWPLT(QStringLiteral("REKANAN %1").arg(i));
    r.LetALMLT(QStringLiteral("JL. MAWAR %1").arg(i));
}

void confirmAttachment(int parent, int i)
{
    cF113318 a;
    a.InitLampiran(QStringLiteral("F113318"), Npwp, QStringLiteral("PT ZUZO"), QStringLiteral("JL. MERDEKA 1"),
                   QStringLiteral("000000000000000"), QStringLiteral("REKANAN %1").arg(i),
                   QStringLiteral("JL. MAWAR %1").arg(i), Month, Year, 0, Draft, QDate(Year, Month, 1 + i % 28),
                   QStringLiteral("06"), QStringLiteral("114"), parent, 0);
    a.set(QStringLiteral("a1"), QStringLiteral("OBLIGASI %1").arg(i));
    a.set(QStringLiteral("h1"), 95000000);
    a.set(QStringLiteral("i1"), 98500000 + i);
    a.set(QStringLiteral("k2"), 1250000);
    a.Recalc(1);
    a.Confirm();
}

QString number(int i)
{
    return QStringLiteral("%1").arg(i + 1, 6, 10, QLatin1Char('0')) + NoBukti::settingFor(23).value(1);
}

// One certificate as the windows make it; returns the nanoseconds of its save.
qint64 onePph23(int i, const std::vector<Service> &services, const QString &suffix, qint64 *saveNs)
{
    const QString no = QStringLiteral("%1").arg(i + 1, 6, 10, QLatin1Char('0')) + suffix;
    if (i % 5 == 4) {
        cF113308 r;
        draft(r, Draft, i);
        r.LetA12(100000000 + i);
        r.LetA14(QStringLiteral("10.00"));
        r.LetA82(1000000000);
        r.LetA83(QStringLiteral("25.00"));
        r.Recalc(1);
        r.CekNoBukti(Npwp, Year, no, 0);
        r.LetNoBukti(no);
        return timedSave(r, saveNs);
    }
    cF113306 r;
    draft(r, Draft, i);
    if (i % 10 == 0) {
        confirmAttachment(0, i);
        r.LetA33(3500000 + i + 1250000); // the attachment's total, handed over by its OK
    }
    r.LetA13(10000000 + i);
    r.LetA63(12345678);
    r.LetA64(QStringLiteral("30.00"));
    for (int s = 0; s < 3; ++s) {
        const QString row = QStringLiteral("A8") + QLatin1Char(char('a' + s));
        r.set(row + QLatin1Char('2'), services[s].code);
        r.set(row + QLatin1Char('4'), services[s].net);
        r.set(row + QLatin1Char('3'), 5000000 + s);
    }
    r.Recalc(1);
    r.CekNoBukti(Npwp, Year, no, 0);
    r.LetNoBukti(no);
    return timedSave(r, saveNs);
}

// The Pasal 21 certificate of bench_pph21, for the save's yardstick.
void onePph21(int i, qint64 *saveNs)
{
    cF113301 r;
    draft(r, QStringLiteral("TempleteKodeNoBukti"), i);
    typePph21(r, i);
    timedSave(r, saveNs);
}

// Raw SQLite on the same file.
struct Raw
{
    sqlite3 *db = nullptr;
    explicit Raw(const QString &file) { sqlite3_open(file.toUtf8().constData(), &db); }
    ~Raw() { sqlite3_close(db); }
    void exec(const char *sql) const
    {
        char *err = nullptr;
        if (sqlite3_exec(db, sql, nullptr, nullptr, &err) != SQLITE_OK) {
            std::fprintf(stderr, "sqlite: %s\n", err);
            sqlite3_free(err);
        }
    }
    // The rows of `table` written again, one transaction each, into a copy of
    // the same columns; returns the mean nanoseconds per row.
    double rewrite(const char *table) const
    {
        const QByteArray copy = QByteArray("RAW_") + table;
        exec(QByteArray("DROP TABLE IF EXISTS " + copy).constData());
        // The copy keeps the table's key, so that the raw write keeps its index too.
        sqlite3_stmt *schema = nullptr;
        sqlite3_prepare_v2(db, "SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?", -1, &schema, nullptr);
        sqlite3_bind_text(schema, 1, table, -1, SQLITE_STATIC);
        QByteArray create = sqlite3_step(schema) == SQLITE_ROW
                                ? QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(schema, 0)))
                                : QByteArray();
        sqlite3_finalize(schema);
        const qsizetype at = create.indexOf(table);
        create.replace(at, qsizetype(qstrlen(table)), copy);
        exec(create.constData());
        double ns = 0;
        {
            const RowsAgain rows(db, std::string("SELECT * FROM ") + table, copy.toStdString());
            QElapsedTimer t;
            t.start();
            rows.writeEach();
            ns = rows.size() == 0 ? 0 : double(t.nsecsElapsed()) / double(rows.size());
        }
        exec(QByteArray("DROP TABLE " + copy).constData());
        return ns;
    }
    // Mean milliseconds of one run of `sql` with text parameters.
    double query(const QByteArray &sql, const QList<QByteArray> &params, int repeat) const
    {
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr);
        QElapsedTimer t;
        t.start();
        for (int k = 0; k < repeat; ++k) {
            for (int p = 0; p < params.size(); ++p)
                sqlite3_bind_text(st, p + 1, params[p].constData(), int(params[p].size()), SQLITE_STATIC);
            while (sqlite3_step(st) == SQLITE_ROW) {
            }
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
        return t.nsecsElapsed() / 1e6 / repeat;
    }
};

void ratio(const char *what, double ours, double raw, const char *unit)
{
    std::printf("%-44s %10.3f %s   raw SQLite %10.3f %s   ratio %6.2f\n", what, ours, unit, raw, unit,
                raw > 0 ? ours / raw : 0.0);
}
} // namespace

int main(int argc, char **argv)
{
    const BenchYears::Start<QCoreApplication> bench(argc, argv, 100000);
    const int count = bench.count;
    const std::vector<Service> services = threeServices();
    const QString suffix = NoBukti::settingFor(23).value(1);
    const int slice = qMax(1, count / 10);

    qint64 saveNs = 0, firstSlice = 0, lastSlice = 0;
    QElapsedTimer all;
    all.start();
    for (int i = 0; i < count; ++i) {
        const qint64 ns = onePph23(i, services, suffix, &saveNs);
        if (i < slice)
            firstSlice += ns;
        if (i >= count - slice)
            lastSlice += ns;
        if ((i + 1) % 10000 == 0)
            std::printf("%d certificates, %.1f s\n", i + 1, all.nsecsElapsed() / 1e9);
    }
    const double total = all.nsecsElapsed() / 1e9;

    qint64 save21Ns = 0;
    for (int i = 0; i < count; ++i)
        onePph21(i, &save21Ns);

    // The number proposal and the check of a typed number, at `count` stored.
    constexpr int Repeat = 20;
    QElapsedTimer t;
    t.start();
    QString proposed;
    for (int k = 0; k < Repeat; ++k)
        proposed = NoBukti::compose(23, QString());
    const double proposalMs = t.nsecsElapsed() / 1e6 / Repeat;
    // The numbers are made before the clock starts: making one reads the
    // numbering's setting, which is no part of the check.
    QStringList checked;
    for (int k = 0; k < Repeat; ++k)
        checked << number(count / 2 + k);
    t.restart();
    int used = 0;
    for (int k = 0; k < Repeat; ++k) {
        cF113306 r;
        used += r.CekNoBukti(Npwp, Year, checked.at(k), 0).RecordCount();
    }
    const double checkMs = t.nsecsElapsed() / 1e6 / Repeat;

    DataSource::close();
    Raw raw(bench.file);
    double rawNs = 0;
    for (const char *table : {"F113306", "F113308", "F113318"}) {
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(raw.db, QByteArray(QByteArray("SELECT COUNT(*) FROM ") + table).constData(), -1, &st,
                           nullptr);
        sqlite3_step(st);
        const int n = sqlite3_column_int(st, 0);
        sqlite3_finalize(st);
        rawNs += raw.rewrite(table) * n;
    }
    const double raw21Ns = raw.rewrite("F113301");
    QList<QByteArray> proposalParams;
    QByteArray proposalSql;
    for (const char *table : {"F113306", "F113307", "F113308"}) {
        if (!proposalSql.isEmpty())
            proposalSql += " UNION ALL ";
        // The length is a number in the statement: bound as text it would match no row.
        proposalSql += QByteArray("SELECT * FROM (SELECT CAST(substr(NOBUKTI, 1, 6) AS INTEGER) FROM ") + table +
                       " WHERE substr(NOBUKTI, 7) = ? AND NOBUKTI <> ? AND length(NOBUKTI) = " +
                       QByteArray::number(6 + suffix.size()) +
                       " AND substr(NOBUKTI, 1, 6) GLOB '[0-9][0-9][0-9][0-9][0-9][0-9]'"
                       " ORDER BY NOBUKTI DESC LIMIT 1)";
        proposalParams << suffix.toUtf8() << "-";
    }
    const double rawProposal = raw.query(proposalSql, proposalParams, Repeat);
    QByteArray checkSql;
    QList<QByteArray> checkParams;
    for (const char *table : {"F113306", "F113307", "F113308"}) {
        if (!checkSql.isEmpty())
            checkSql += " UNION ALL ";
        checkSql += QByteArray("SELECT NOBUKTI, KD_FORM FROM ") + table +
                    " WHERE NPWP = ? AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ? AND NOBUKTI = ? AND NOBUKTI <> ?";
        checkParams << Npwp.toUtf8() << QByteArray::number(Year) << "0" << number(count / 2).toUtf8() << "-";
    }
    const double rawCheck = raw.query(checkSql, checkParams, Repeat);

    std::printf("certificates created: %d in %.2f s (%.3f ms each)\n", count, total, total * 1000 / count);
    ratio("SaveRecord, Pasal 23/26 (per certificate)", saveNs / 1e6 / count, rawNs / 1e6 / count, "ms");
    ratio("SaveRecord, Pasal 21 in the same run", save21Ns / 1e6 / count, raw21Ns / 1e6, "ms");
    const double beside21 = double(saveNs) / double(qMax<qint64>(1, save21Ns)),
                 lastToFirst = double(lastSlice) / double(qMax<qint64>(1, firstSlice));
    std::printf("SaveRecord Pasal 23/26 / Pasal 21: %.2f (goal <= 1.5: %s)\n", beside21,
                BenchFigures::verdict(beside21 <= 1.5));
    std::printf("SaveRecord last %d / first %d: %.2f (goal <= 1.2: %s)\n", slice, slice, lastToFirst,
                BenchFigures::verdict(lastToFirst <= 1.2));
    ratio("number proposal at all stored", proposalMs, rawProposal, "ms");
    ratio("number check at all stored", checkMs, rawCheck, "ms");
    std::printf("proposed: %s, checked numbers in use: %d of %d\n", qPrintable(proposed), used, Repeat);
    return BenchFigures::exitCode();
}

// A period's first opening in a run beside its later ones: the first holds
// the period's stored values and running totals against its documents
// (PeriodCheck) before the list shows a figure of them, later ones in the
// same run find it held. On a month of many Pasal 21/26 certificates with a
// tenth as many SSPs, on the empty database, then again on an old one (see
// BenchYears.h). Beside each, raw SQLite on its own connection doing the same
// work with the same result: every checked cell of the period's certificates
// and SSPs read through the period's index, their sums by form set beside
// the stored totals, then the list's first pages (RawList).
// Usage: bench_period_open [count] [--small] [--years=N]  (default 100000)
#include "bench/BenchList.h"
#include "bench/BenchStart.h"
#include "bench/RawPph21List.h"
#include "library/catalogue/ValueRules.h"
#include "library/core/DocumentCatalog.h"
#include "library/core/PeriodCheck.h"
#include "library/documents/CertificateBulkStore.h"
#include "library/documents/PeriodTotals.h"

#include <QApplication>

#include <map>
#include <string>
#include <vector>

namespace {
using BenchFigures::Goal;
const QString Npwp = QStringLiteral("092542943407000");

// A tenth as many SSPs as certificates in 05/2007.
void addPayments(int count)
{
    CertificateBulkStore store;
    const int s =
        store.table(QStringLiteral("DATSSP"), {"KODEPASAL", "NPWP", "MS_PAJAK", "TH_PAJAK", "KD_PEMBETULAN_KE", "KdMAP",
                                               "NTPP", "KdJnsStr", "TglSSP", "TableKey", "JmlByr", "KD_JENIS_PAJAK"});
    for (int i = 0; i < count; i += 10)
        store.add(s, {21, Npwp, 5, 2007, 0, QStringLiteral("0111"), QString::number(1000000000000000LL + i),
                      QStringLiteral("100"), QDate(2007, 5, 1 + i % 28).toString(Qt::ISODate), 0, 75000,
                      QStringLiteral("111")});
    store.commit();
}

// One table's part of the check, raw: its period's rows through the index,
// each checked cell within its rule, the counted rows summed by the totals'
// open key columns, then the stored totals of the period set beside them.
struct RawTotals
{
    std::string rows, stored; // the two statements
    int keys = 0, sums = 0;   // open key columns and sums, after rowid and the counted flag
    std::vector<ValueRules::Rule> rules;
};

std::string where(const QStringList &columns)
{
    std::string w;
    for (const QString &c : columns)
        w += (w.empty() ? "" : " AND ") + c.toStdString() + " = ?";
    return w;
}

RawTotals rawTotals(const PeriodTotals &t, const QString &familyColumn)
{
    const DocumentTable *table = DocumentCatalog::table(t.source);
    const PeriodColumns c = table ? PeriodColumns(*table) : PeriodColumns();
    const QStringList placed = {c.npwpColumn, familyColumn, c.yearColumn, c.monthColumn, c.revisionColumn};
    QStringList open, sums, stored;
    for (const QString &k : t.periodColumns + t.groupBy)
        if (!placed.contains(k))
            open << k;
    for (const auto &[name, expr] : t.sums) {
        sums << expr;
        stored << name;
    }
    RawTotals r;
    r.keys = int(open.size());
    r.sums = int(sums.size());
    QStringList cells = open + sums;
    for (const ValueRules::Rule &rule : ValueRules::of(t.source)) {
        r.rules.push_back(rule);
        cells << rule.column;
    }
    const std::string counted = t.notCounted.isEmpty() ? "1" : "NOT (" + t.notCounted.toStdString() + ")";
    r.rows = "SELECT rowid, " + counted + ", " + cells.join(QStringLiteral(", ")).toStdString() + " FROM " +
             t.source.toStdString() + " WHERE " + where(placed);
    r.stored = "SELECT " + (open + QStringList{QStringLiteral("N")} + stored).join(QStringLiteral(", ")).toStdString() +
               " FROM " + t.table().toStdString() + " WHERE " + where(placed);
    return r;
}

void bind(sqlite3_stmt *s, const std::string &family)
{
    sqlite3_bind_text(s, 1, "092542943407000", -1, SQLITE_STATIC);
    if (family == "21")
        sqlite3_bind_int(s, 2, 21);
    else
        sqlite3_bind_text(s, 2, family.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int(s, 3, 2007);
    sqlite3_bind_int(s, 4, 5);
    sqlite3_bind_int(s, 5, 0);
}

// Whether the table's period holds only values within their rules and its
// stored totals are its sums; `documents` counts the rows read.
bool rawCheck(RawSqlite &raw, const RawTotals &r, const std::string &family, long long &documents)
{
    std::map<std::string, std::vector<long long>> sums; // by the open key columns' text
    sqlite3_stmt *s = raw.prepare(r.rows);
    bind(s, family);
    bool within = true;
    while (sqlite3_step(s) == SQLITE_ROW) {
        ++documents;
        const int first = 2 + r.keys + r.sums;
        for (size_t i = 0; i < r.rules.size(); ++i) {
            const int c = first + int(i);
            const int type = sqlite3_column_type(s, c);
            const long long v = sqlite3_column_int64(s, c);
            within =
                within && (type == SQLITE_NULL ? r.rules[i].nullOk
                                               : type == SQLITE_INTEGER && v >= r.rules[i].min && v <= r.rules[i].max);
        }
        if (!sqlite3_column_int(s, 1))
            continue;
        std::string key;
        for (int k = 0; k < r.keys; ++k) {
            const auto *p = reinterpret_cast<const char *>(sqlite3_column_text(s, 2 + k));
            key += std::string(p ? p : "") + '\x1f';
        }
        std::vector<long long> &g = sums[key];
        if (g.empty())
            g.assign(size_t(r.sums + 1), 0);
        ++g[0];
        for (int j = 0; j < r.sums; ++j)
            g[size_t(j + 1)] += sqlite3_column_int64(s, 2 + r.keys + j);
    }
    sqlite3_finalize(s);
    s = raw.prepare(r.stored);
    bind(s, family);
    size_t stored = 0;
    bool same = true;
    while (sqlite3_step(s) == SQLITE_ROW) {
        std::string key;
        for (int k = 0; k < r.keys; ++k) {
            const auto *p = reinterpret_cast<const char *>(sqlite3_column_text(s, k));
            key += std::string(p ? p : "") + '\x1f';
        }
        const auto g = sums.find(key);
        same = same && g != sums.end();
        for (int j = 0; same && j <= r.sums; ++j)
            same = sqlite3_column_int64(s, r.keys + j) == g->second[size_t(j)];
        ++stored;
    }
    sqlite3_finalize(s);
    return within && same && stored == sums.size();
}

struct Raw
{
    std::vector<std::pair<RawTotals, std::string>> parts; // with the family's value
    double ms = 0;
    bool sound = true;
    long long documents = 0;
};

Raw rawOpen(const QString &file, const std::vector<std::pair<RawTotals, std::string>> &parts)
{
    Raw r;
    RawSqlite raw(file);
    CpuTimer t;
    t.start();
    for (const auto &[part, family] : parts)
        r.sound = rawCheck(raw, part, family, r.documents) && r.sound;
    const RawList::Opened opened(raw, pph21Shape());
    r.ms = t.take();
    return r;
}

int steps(const QString &file)
{
    std::vector<std::pair<RawTotals, std::string>> parts;
    for (const PeriodTotals *t : ValueRules::runningTotals()) {
        const QStringList keys = t->periodColumns + t->groupBy;
        if (keys.contains(QStringLiteral("KD_JENIS_PAJAK")))
            parts.emplace_back(rawTotals(*t, QStringLiteral("KD_JENIS_PAJAK")), "111");
        else if (keys.contains(QStringLiteral("KODEPASAL")))
            parts.emplace_back(rawTotals(*t, QStringLiteral("KODEPASAL")), "21");
    }
    if (qEnvironmentVariableIsSet("ZZ_KEEP"))
        QFile::copy(file, qEnvironmentVariable("ZZ_KEEP"));
    rawOpen(file, parts); // every reader starts on the system's warm cache
    (void)cDataGateway().database();
    const int before = PeriodCheck::checks();
    if (qEnvironmentVariableIsSet("ZZ_SPLIT")) {
        CpuTimer c;
        c.start();
        PeriodCheck::require(21, Npwp, 5, 2007, 0);
        std::printf("check alone %.1f ms\n", c.take());
    }
    const double first = openPph21List(Npwp);
    const bool checked = PeriodCheck::checks() == before + 1;
    const double again = openPph21List(Npwp);
    const bool held = PeriodCheck::checks() == before + 1;
    const Raw raw = rawOpen(file, parts);
    if (!checked || !held)
        BenchFigures::mismatch("period open", checked ? "the period was read again" : "the period was not read");
    if (!raw.sound)
        BenchFigures::mismatch("period open", "raw found a value or a total unlike the documents'");
    char note[320];
    std::snprintf(note, sizeof note, "%s; raw read %lld documents",
                  static_cast<const char *>(Goal(first, raw.ms, 100, 2)), raw.documents);
    report("period's first open (values, totals, list)", first, raw.ms, note);
    RawSqlite listOnly(file);
    CpuTimer t;
    t.start();
    const RawList::Opened opened(listOnly, pph21Shape());
    const double rawList = t.take();
    report("period opened again in the run (list)", again, rawList, Goal(again, rawList, 100, 2));
    return 0;
}
} // namespace

int main(int argc, char **argv)
{
    const BenchYears::Start<QApplication> bench(argc, argv, 100000);
    fillPph21Certificates(Npwp, bench.count);
    addPayments(bench.count);
    storeBenchProfile(Npwp, QStringLiteral("Bukan Pemungut"), QStringLiteral("2126"));
    std::printf("%d Pasal 21/26 certificates and %d SSPs in 05/2007\n", bench.count, (bench.count + 9) / 10);
    return BenchFigures::exitCode(BenchYears::twice(bench.file, {5, 2007}, bench.o, steps));
}

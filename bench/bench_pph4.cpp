// Pasal 4 ayat (2) certificates through the class library, the way the
// certificate windows make them (draft, starting values, setters, Recalc, the
// list posting and SaveRecord in one transaction), over the six forms in turn;
// in the same run the Pasal 21 certificate of bench_pph21 made the same way, and
// the database work of the Pasal 4 ayat (2) certificates done by raw SQLite (C
// API, same database file, same rows and cells). Each figure is the time per
// certificate, whole and of its save alone.
// Usage: bench_pph4 [count]  (default 100000 of each)
#include "bench/BenchStart.h"
#include "bench/Pph21Certificate.h"
#include "library/core/TransactionGuard.h"
#include "library/pph21/cF113301.h"
#include "library/pph4/cD113206.h"
#include "library/pph4/cD113207.h"
#include "library/pph4/cD113208.h"
#include "library/pph4/cF113309.h"
#include "library/pph4/cF113310.h"
#include "library/pph4/cF113311.h"
#include "library/pph4/cF113312.h"
#include "library/pph4/cF113316.h"
#include "library/pph4/cF113317.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

namespace {
// These constants are written out again as literals in the raw statements (MS_PAJAK=5,
// TH_PAJAK=2007, '2007-05-15'), so a change of period or setting date here has to be made there
// too, or the raw statements work on another key than the library.
const QString Npwp = QStringLiteral("092542943407000");
const QDate Setting(2007, 5, 15);
constexpr int Month = 5, Year = 2007;

// AddNew and OpenNew are given the same number, period and revision 0, so both calls name one
// certificate. The caller passes the number that stands for a draft: "-" for the Pasal 4 ayat (2)
// forms, another text for Pasal 21.
void draft(CertificateRecord &r, const QString &number, int kind)
{
    r.AddNew(Npwp, QStringLiteral("PT ZUZO"), Month, Year, number, 0, QStringLiteral("JL. MERDEKA 1"), kind, Setting);
    r.OpenNew(Npwp, Month, Year, number, 0);
    r.InitNew();
    r.SetMode(-1, 0, 0);
    r.RefreshData();
    r.Recalc(1);
}

// One certificate of form i % 6 with the values a clerk types.
std::unique_ptr<CertificateRecord> typed(int i)
{
    // The gross grows by one with each certificate, so the computation meets changing amounts and
    // the rounding is exercised. RawCertificates::one passes the same 1000000 + i to its value
    // functions.
    const qint64 g = 1000000 + i;
    switch (i % 6) {
    case 0: {
        auto r = std::make_unique<cF113309>();
        draft(*r, QStringLiteral("-"), 0);
        r->LetB12(QStringLiteral("MOBIL"));
        r->LetB13(g);
        r->LetB22(QStringLiteral("TV"));
        r->LetB23(g / 2);
        return r;
    }
    case 1: {
        auto r = std::make_unique<cF113310>();
        draft(*r, QStringLiteral("-"), 1 + i % 2);
        r->LetB1A3(g);
        r->LetB23(g * 3);
        // Every second certificate of this form carries the letter number: i = 1, 13, 25 do, i =
        // 7, 19 do not. The raw form tests the same i % 12 and stores a zero second tax for these
        // rows.
        if (i % 12 == 1)
            r->LetNoSKB2(QStringLiteral("KEP-%1").arg(i));
        return r;
    }
    case 2: {
        auto r = std::make_unique<cF113311>();
        draft(*r, QStringLiteral("-"), 0);
        r->LetBURSA(QStringLiteral("BURSA EFEK JAKARTA"));
        r->LetB13(g * 100);
        r->LetB23(g * 50);
        return r;
    }
    case 3: {
        auto r = std::make_unique<cF113312>();
        // Kinds 3 and 1 alternate within the form: i = 3 gives 3, i = 9 gives 1, i = 15 gives 3.
        // onePph4 turns kind 3 into a different last argument for the list posting.
        draft(*r, QStringLiteral("-"), i % 4 == 3 ? 3 : 1);
        r->LetLokasi(QStringLiteral("RUKO %1").arg(i));
        r->LetJmlBruto(g * 12);
        return r;
    }
    case 4: {
        auto r = std::make_unique<cF113316>();
        draft(*r, QStringLiteral("-"), 1);
        r->LetB13(g * 10);
        r->LetB23(g);
        r->LetB33(g);
        return r;
    }
    default: {
        auto r = std::make_unique<cF113317>();
        draft(*r, QStringLiteral("-"), 0);
        r->Leta1(QStringLiteral("OBLIGASI"));
        r->Letc1(QStringLiteral("FR%1").arg(i));
        r->Letd1(QStringLiteral("12.125"));
        r->Leth1(g * 100);
        r->Leti1(g * 101);
        r->Letk2(g);
        r->LetHoldingPeriode(45);
        r->LetTimePeriode(182);
        return r;
    }
    }
}

// Fills in the recipient and computes first, then times only the save. What typed() and Recalc
// cost therefore shows in the whole figure that run() takes, but not in the save figure.
qint64 onePph4(int i, qint64 *saveNs)
{
    std::unique_ptr<CertificateRecord> r = typed(i);
    // Days run from 1 to 28, so the date is valid in every month: i = 27 gives the 28th, i = 28
    // the 1st again. The raw side derives its date by the same formula.
    r->LetTanggal(QDate(Year, Month, 1 + i % 28));
    r->LetNPWPLT(QStringLiteral("000000000000000"));
    r->LetNmWPLT(QStringLiteral("PENERIMA %1").arg(i));
    r->LetALMLT(QStringLiteral("JL. MAWAR %1").arg(i));
    r->Recalc(1);
    QElapsedTimer t;
    t.start();
    TransactionGuard tx; // the window's save: posting and storing in one transaction
    // Gives the certificate its final number in place of the draft's "-", before the posting and
    // the save: i = 0 becomes 000001/PPH4. It starts with a digit, which is how main tells the
    // library's rows from the raw ones, whose numbers start with R.
    r->LetNoBukti(QStringLiteral("%1/PPH4").arg(i + 1, 6, 10, QLatin1Char('0')));
    // The F113311 certificates are posted to two lists, the other forms to one. The raw side
    // copies this in the number of revision checks it runs.
    if (i % 6 == 2) {
        cD113207().UpdList(QStringLiteral("D113207"), Month, Year, 0, QStringLiteral("-"), 0);
        cD113208().UpdList(QStringLiteral("D113208"), Month, Year, 0, QStringLiteral("-"), 0);
    } else {
        cD113206().UpdList(QStringLiteral("D113206"), Month, Year, 0, QStringLiteral("-"), r->kind() == 3 ? 1 : 0);
    }
    r->SaveRecord();
    tx.commit();
    *saveNs += t.nsecsElapsed();
    return r->get(QStringLiteral("NOBUKTI")).toString().size();
}

// The certificate of bench_pph21, made the same way.
qint64 onePph21(int i, qint64 *saveNs)
{
    cF113301 r;
    // The same draft steps as for Pasal 4 ayat (2), only under the number that marks a Pasal 21
    // draft. typePph21Employee and timedSave then do what the setters and the timed block do in
    // onePph4.
    draft(r, QStringLiteral("TempleteKodeNoBukti"), 0);
    typePph21Employee(r, i);
    timedSave(r, saveNs);
    return r.GetJmlB6().toLongLong();
}

// The connection that prepare() and RawCertificates work on. It is null until main opens it, after
// the library has closed its own, so nothing here may prepare a statement earlier.
sqlite3 *raw = nullptr;

// Runs a statement to its end, passing over result rows without reading their columns, and returns
// true only if it finished with SQLITE_DONE. The result is kept before the reset. Bindings are
// cleared as well, so the caller must bind every parameter again before the next run.
bool step(sqlite3_stmt *st)
{
    int rc = sqlite3_step(st);
    while (rc == SQLITE_ROW)
        rc = sqlite3_step(st);
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    return rc == SQLITE_DONE;
}

// Ends the program on a statement that does not compile, so callers can use the returned handle
// without testing it. The caller owns the handle and must finalize it.
sqlite3_stmt *prepare(const QByteArray &sql)
{
    sqlite3_stmt *st = nullptr;
    if (sqlite3_prepare_v2(raw, sql.constData(), -1, &st, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "%s: %s\n", sqlite3_errmsg(raw), sql.constData());
        std::exit(1);
    }
    return st;
}

// A cell value of the raw rows: a whole number or a text.
struct Value
{
    bool isText;
    qint64 number;
    QByteArray text;
    // The constructors are implicit so that the value lists can mix numbers, literals and
    // QStrings. A bare literal 0 would not compile there, as it converts equally well to qint64
    // and to const char *; a typed zero is needed.
    Value(qint64 n) : isText(false), number(n) {}
    Value(const char *t) : isText(true), number(0), text(t) {}
    Value(const QString &t) : isText(true), number(0), text(t.toUtf8()) {}
};

// SQLITE_TRANSIENT makes SQLite copy the text. The vector of values lives only as long as the loop
// that binds it, while the statement is stepped after that loop, so a borrowed pointer would
// dangle.
void bind(sqlite3_stmt *st, int at, const Value &v)
{
    if (v.isText)
        sqlite3_bind_text(st, at, v.text.constData(), int(v.text.size()), SQLITE_TRANSIENT);
    else
        sqlite3_bind_int64(st, at, v.number);
}

// The rate is in hundredths of a percent (2500 is 25.00%), and adding 5000 before the division
// rounds half up. For gross 500003 at 2500: 1250007500 + 5000 = 1250012500, divided by 10000 gives
// 125001, where plain division would give 125000.
qint64 tax(qint64 gross, qint64 rh)
{
    return (gross * rh + 5000) / 10000;
}

// One form as raw SQLite writes it: the draft's own columns, the tariff items
// its tax needs, and the cells the clerk's values and the computation fill.
struct RawForm
{
    // kindColumn is null for a form without a kind. The INSERT then has three parameters instead
    // of four, and one() skips the fourth binding.
    const char *table, *jenis, *kindColumn;
    // cells and the vector that values returns must have the same length and order: the UPDATE
    // gets its placeholders from cells and its bindings from values, matched by position alone.
    std::vector<const char *> items, cells;
    std::function<std::vector<Value>(int i, qint64 g)> values;
    sqlite3_stmt *del = nullptr, *ins = nullptr, *sel = nullptr, *tariff = nullptr, *upd = nullptr, *reread = nullptr;
};

// The forms must stand in the order of the switch in typed(), because one() picks them by i % 6.
// The value functions repeat the clerk's amounts from there and compute by hand the taxes the
// library works out. The connection must be open, since each form's statements are prepared here.
std::vector<RawForm> rawForms()
{
    std::vector<RawForm> f;
    f.push_back({"F113309",
                 "02",
                 nullptr,
                 {"B14"},
                 {"B12", "B13", "B14", "B15", "B22", "B23", "B24", "B25", "JmlB5"},
                 [](int, qint64 g) -> std::vector<Value> {
                     return {"MOBIL",
                             g,
                             "25.00",
                             tax(g, 2500),
                             "TV",
                             g / 2,
                             "25.00",
                             tax(g / 2, 2500),
                             tax(g, 2500) + tax(g / 2, 2500)};
                 }});
    f.push_back({"F113310",
                 "03",
                 "OPTWP",
                 {"WP DN"},
                 {"B1A3", "B1A4", "B1A5", "B23", "B24", "B25", "NoSKB2", "JmlB5"},
                 [](int i, qint64 g) -> std::vector<Value> {
                     const bool letter = i % 12 == 1;
                     // The letter removes the tax on the second amount only. For i = 7, without a
                     // letter, g = 1000007 gives 200001 on g and 600004 on 3g, in total 800005;
                     // for i = 1, with it, the total is just the first tax, 200000.
                     const qint64 second = letter ? 0 : tax(g * 3, 2000);
                     return {g,
                             "20.00",
                             tax(g, 2000),
                             g * 3,
                             "20.00",
                             second,
                             letter ? QStringLiteral("KEP-%1").arg(i) : QString(),
                             tax(g, 2000) + second};
                 }});
    f.push_back({"F113311",
                 "04",
                 nullptr,
                 {"B14", "B24"},
                 {"BURSA", "B13", "B14", "B15", "B23", "B24", "B25", "JmlB5"},
                 [](int, qint64 g) -> std::vector<Value> {
                     // Rates 0.50% and 0.10% are passed as 50 and 10. For i = 2, g = 1000002:
                     // 500001 on 100000200 and 50000 on 50000100, so JmlB5 is 550001.
                     return {"BURSA EFEK JAKARTA",
                             g * 100,
                             "0.50",
                             tax(g * 100, 50),
                             g * 50,
                             "0.10",
                             tax(g * 50, 10),
                             tax(g * 100, 50) + tax(g * 50, 10)};
                 }});
    f.push_back({"F113312",
                 "05",
                 "JenisBukti",
                 {"Tarif"},
                 {"Lokasi", "JmlBruto", "Tarif", "PPhDiptg"},
                 [](int i, qint64 g) -> std::vector<Value> {
                     return {QStringLiteral("RUKO %1").arg(i), g * 12, "10.00", tax(g * 12, 1000)};
                 }});
    f.push_back({"F113316",
                 "06",
                 "JenisBukti",
                 {"B14", "B24", "B34"},
                 {"B13", "B14", "B15", "B23", "B24", "B25", "B33", "B34", "B35", "JmlB5"},
                 [](int, qint64 g) -> std::vector<Value> {
                     // B23 and B33 hold the same gross at the same rate, hence twice tax(g, 400)
                     // in the total. For i = 4, g = 1000004: 200001 + 2 * 40000 = 280001.
                     return {g * 10,      "2.00", tax(g * 10, 200), g,           "4.00",
                             tax(g, 400), g,      "4.00",           tax(g, 400), tax(g * 10, 200) + 2 * tax(g, 400)};
                 }});
    f.push_back(
        {"F113317",
         "07",
         nullptr,
         {"Tarif"},
         {"a1", "c1", "d1", "h1", "i1", "j2", "k2", "Jml", "TARIF", "HoldingPeriode", "TimePeriode", "PPhFinal"},
         [](int i, qint64 g) -> std::vector<Value> {
             // The base is j2, equal to i1 less h1 (101g - 100g), plus k2. The 20.00% tax counts
             // for 45 of 182 days, in one division so that it rounds once. For i = 5: 2000 * 45 *
             // 2000010 + 910000 = 180001810000, divided by 1820000 gives 98902.
             const qint64 sum = g + g;
             return {"OBLIGASI",  QStringLiteral("FR%1").arg(i),
                     "12.125",    g * 100,
                     g * 101,     g,
                     g,           sum,
                     "20.00",     qint64(45),
                     qint64(182), (2000 * 45 * sum + 5000 * 182) / (10000 * 182)};
         }});
    // The four placeholders are NPWP, KD_FORM, JENIS_DOKUMEN and NOBUKTI, in the order in which
    // RawCertificates::key binds them.
    const QByteArray key = " WHERE NPWP=? AND KD_FORM=? AND JENIS_DOKUMEN=? AND MS_PAJAK=5 AND TH_PAJAK=2007"
                           " AND KD_PEMBETULAN_KE=0 AND NOBUKTI=? AND KD_JENIS_PAJAK='113'";
    for (RawForm &r : f) {
        const QByteArray t = QByteArray("\"") + r.table + "\"";
        r.del = prepare("DELETE FROM " + t + key);
        r.ins = prepare("INSERT INTO " + t +
                        " (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE,"
                        " NOBUKTI, KD_JENIS_PAJAK, NmWP, ALM, Dtp" +
                        (r.kindColumn ? QByteArray(", ") + r.kindColumn : "") +
                        ") VALUES (?, ?, ?, 5, 2007, 0, '-', '113', 'PT ZUZO', 'JL. MERDEKA 1', '2007-05-15'" +
                        (r.kindColumn ? ", ?" : "") + ")");
        r.sel = prepare("SELECT * FROM " + t + key);
        // If several tariff rows match, the one with the highest rowid is taken.
        r.tariff = prepare("SELECT TARIF_JML_BRUTO FROM SETTING_TARIF_PPH WHERE PASAL = 4 AND KODE_FORM = ?"
                           " AND ITEM_PENGHASILAN = ? ORDER BY rowid DESC LIMIT 1");
        // The SET placeholders come before those of the key. NOBUKTI stands in both: the WHERE
        // still sees the draft's "-" while the SET writes the final number, so one UPDATE stores
        // the cells and renames the row.
        QByteArray sets = "NOBUKTI=?, Dtp=?, NPWPLT='000000000000000', NmWPLT=?, ALMLT=?";
        for (const char *c : r.cells)
            sets += QByteArray(", \"") + c + "\"=?";
        r.upd = prepare("UPDATE " + t + " SET " + sets + key);
        r.reread = r.sel;
    }
    return f;
}

// The database work of the same certificates by hand: the draft in and read
// back, its tariff items read, then in the save's transaction the revision
// checked (the posting's and the certificate's), the number looked up in the
// six tables and the row stored under it, read back once stored.
struct RawCertificates
{
    // This initializer prepares every form's statements, so the object may only be created once
    // raw is open.
    std::vector<RawForm> forms = rawForms();
    sqlite3_stmt *revision = nullptr;
    std::vector<sqlite3_stmt *> check;
    RawCertificates()
    {
        revision = prepare("SELECT MAX(KD_PEMBETULAN_KE) FROM DS_FORM_INDUK WHERE KD_JENIS_PAJAK = '113'"
                           " AND KD_FORM = 'F113204' AND MS_PAJAK = 5 AND TH_PAJAK = 2007");
        for (const RawForm &f : forms)
            check.push_back(prepare(QByteArray("SELECT COUNT(*) FROM \"") + f.table +
                                    "\" WHERE NPWP=? AND TH_PAJAK=2007 AND KD_PEMBETULAN_KE=0 AND NOBUKTI=?"));
    }
    // Has to run before sqlite3_close, which refuses to close a connection that still has
    // unfinalized statements. reread is left out of the list because it holds the same handle as
    // sel, and finalizing it twice is not allowed.
    ~RawCertificates()
    {
        for (RawForm &f : forms)
            for (sqlite3_stmt *s : {f.del, f.ins, f.sel, f.tariff, f.upd})
                sqlite3_finalize(s);
        for (sqlite3_stmt *c : check)
            sqlite3_finalize(c);
        sqlite3_finalize(revision);
    }
    // Fills the four key parameters from position at onwards: 1 for DELETE and SELECT, the first
    // position after the SET values for UPDATE. The table and form codes are string literals that
    // live as long as the program, so SQLite need not copy them.
    void key(sqlite3_stmt *st, int at, const RawForm &f, const QByteArray &number)
    {
        sqlite3_bind_text(st, at, npwp.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, at + 1, f.table, -1, SQLITE_STATIC);
        sqlite3_bind_text(st, at + 2, f.jenis, -1, SQLITE_STATIC);
        sqlite3_bind_text(st, at + 3, number.constData(), -1, SQLITE_TRANSIENT);
    }
    const QByteArray npwp = Npwp.toLatin1();

    void one(int i, qint64 *saveNs)
    {
        const RawForm &f = forms[size_t(i % 6)];
        // Must give the kinds that typed() passes to draft(): i = 3 gives 3, i = 9 and i = 4 give
        // 1, and forms without a kind give 0.
        const int kind = i % 6 == 1 ? 1 + i % 2 : i % 6 == 3 ? (i % 4 == 3 ? 3 : 1) : i % 6 == 4 ? 1 : 0;
        // The R keeps these numbers apart from the library's rows in the same tables: i = 0 is
        // R000001/PPH4 here and 000001/PPH4 there.
        const QByteArray number = QStringLiteral("R%1/PPH4").arg(i + 1, 6, 10, QLatin1Char('0')).toLatin1();
        const QByteArray draft("-");
        // The draft is written in a transaction of its own, before the save timer starts. The
        // DELETE first removes a row still left under the draft's key, so that the INSERT does not
        // add a second one.
        sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr);
        key(f.del, 1, f, draft);
        step(f.del);
        sqlite3_bind_text(f.ins, 1, npwp.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(f.ins, 2, f.table, -1, SQLITE_STATIC);
        sqlite3_bind_text(f.ins, 3, f.jenis, -1, SQLITE_STATIC);
        if (f.kindColumn)
            sqlite3_bind_int(f.ins, 4, kind);
        step(f.ins);
        sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
        key(f.sel, 1, f, draft);
        step(f.sel);
        for (const char *item : f.items) {
            sqlite3_bind_text(f.tariff, 1, f.table, -1, SQLITE_STATIC);
            // A certificate of kind 2 in form F113310 looks its tariff up under "WP LN" instead of
            // the item in the form's list.
            sqlite3_bind_text(f.tariff, 2, i % 6 == 1 && kind == 2 ? "WP LN" : item, -1, SQLITE_STATIC);
            step(f.tariff);
        }

        QElapsedTimer t;
        t.start();
        sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr);
        // One check for each list posting and one for the save: F113311 is posted to two lists and
        // needs three, the others two.
        for (int n = i % 6 == 2 ? 3 : 2; n > 0; --n) // the postings' checks and the save's
            step(revision);
        for (sqlite3_stmt *c : check) {
            sqlite3_bind_text(c, 1, npwp.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(c, 2, number.constData(), -1, SQLITE_TRANSIENT);
            step(c);
        }
        const QByteArray date = QDate(Year, Month, 1 + i % 28).toString(Qt::ISODate).toLatin1();
        const QByteArray name = QStringLiteral("PENERIMA %1").arg(i).toLatin1();
        const QByteArray address = QStringLiteral("JL. MAWAR %1").arg(i).toLatin1();
        // Runs on through the whole UPDATE: four fixed values, then the cells, then the key. For
        // F113309 with nine cells, the key starts at 14.
        int at = 1;
        for (const QByteArray &v : {number, date, name, address})
            sqlite3_bind_text(f.upd, at++, v.constData(), int(v.size()), SQLITE_TRANSIENT);
        for (const Value &v : f.values(i, 1000000 + i))
            bind(f.upd, at++, v);
        key(f.upd, at, f, draft);
        step(f.upd);
        sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
        // The row no longer answers to "-", so it is read back under its final number. This read
        // still counts as part of the save time.
        key(f.sel, 1, f, number);
        step(f.sel);
        *saveNs += t.nsecsElapsed();
    }
};

// Calls one(i, &saveNs) for each i; the callee adds its own save time to the sum, and any return
// value is dropped, so functions returning qint64 and void both fit. Both results are milliseconds
// per certificate: the whole as return value, the save through saveMs.
template <class F> double run(const char *what, int count, F one, double *saveMs)
{
    qint64 saveNs = 0;
    QElapsedTimer all;
    all.start();
    for (int i = 0; i < count; ++i) {
        one(i, &saveNs);
        if ((i + 1) % 10000 == 0)
            std::printf("  %s: %d certificates, %.1f s\n", what, i + 1, all.nsecsElapsed() / 1e9);
    }
    *saveMs = saveNs / 1e6 / count;
    return all.nsecsElapsed() / 1e6 / count;
}
} // namespace

int main(int argc, char **argv)
{
    const BenchYears::Start<QCoreApplication> bench(argc, argv, 100000);
    const int count = bench.count;

    double save4 = 0, save21 = 0;
    const double each4 = run("Pasal 4 ayat (2)", count, onePph4, &save4);
    const double each21 = run("Pasal 21", count, onePph21, &save21);

    // The same certificates by hand, in the same database file after the library's.
    DataSource::close();
    if (sqlite3_open(bench.file.toUtf8().constData(), &raw) != SQLITE_OK)
        return 1;
    double rawEach = 0, rawSave = 0;
    {
        // The inner block ends the life of rc, and with it its prepared statements, well before
        // the connection is closed below.
        RawCertificates rc;
        rawEach = run(
            "raw SQLite", count, [&rc](int i, qint64 *saveNs) { rc.one(i, saveNs); }, &rawSave);
    }
    // Both ways stored every certificate, none left as a draft.
    qint64 library = 0, byHand = 0, drafts = 0;
    for (const char *t : {"F113309", "F113310", "F113311", "F113312", "F113316", "F113317"}) {
        // Sorts the rows into three separate groups by number: R for the raw ones, "-" for drafts,
        // anything else for the library. On an empty table, as with a count below six, the sums
        // are NULL, which sqlite3_column_int64 reads as 0.
        sqlite3_stmt *c =
            prepare(QByteArray("SELECT SUM(NOBUKTI LIKE 'R%'), SUM(NOBUKTI NOT LIKE 'R%' AND NOBUKTI <> '-'),"
                               " SUM(NOBUKTI = '-') FROM \"") +
                    t + "\"");
        if (sqlite3_step(c) == SQLITE_ROW) {
            byHand += sqlite3_column_int64(c, 0);
            library += sqlite3_column_int64(c, 1);
            drafts += sqlite3_column_int64(c, 2);
        }
        sqlite3_finalize(c);
    }
    // Rows missing or left as drafts on either side would make the times incomparable, so the
    // program stops here without printing figures.
    if (library != count || byHand != count || drafts != 0) {
        std::fprintf(stderr, "stored: library %lld, raw %lld, drafts %lld\n", library, byHand, drafts);
        return 1;
    }
    sqlite3_close(raw);

    std::printf("\n%d certificates of each kind                 each (ms)  save (ms)\n", count);
    std::printf("Pasal 4 ayat (2), six forms, library        %9.3f  %9.3f\n", each4, save4);
    std::printf("Pasal 21 (bench_pph21's certificate)        %9.3f  %9.3f\n", each21, save21);
    std::printf("raw SQLite, the Pasal 4 ayat (2) rows       %9.3f  %9.3f\n", rawEach, rawSave);
    // The goal needs both ratios: a whole time of 0.90 with a save of 1.25 misses it. The ratio to
    // raw SQLite on the next line is printed for information and has no goal.
    std::printf("ratio Pasal 4 ayat (2) / Pasal 21           %9.2f  %9.2f   (goal: at most 1.2: %s)\n", each4 / each21,
                save4 / save21, BenchFigures::verdict(each4 <= 1.2 * each21 && save4 <= 1.2 * save21));
    std::printf("ratio Pasal 4 ayat (2) / raw SQLite         %9.2f  %9.2f\n", each4 / rawEach, save4 / rawSave);
    return BenchFigures::exitCode();
}

// Every family's certificate list counts its rows from the key's index and
// takes its sums from the running totals: on varied stored rows (drafts, other
// periods, every kind, Nulls, negative amounts where the program writes them,
// numbers two forms share) the counts, sums and order at open are those of
// the rows the list shows, also after rows change, and on a database from
// before the lists' sums were kept.
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"

#include "library/catalogue/ValueRules.h"
#include "library/core/Schema.h"
#include "library/core/TransactionGuard.h"
#include "library/core/cDataGateway.h"
#include "library/pph15/cD113209.h"
#include "library/pph21/Pph21Totals.h"
#include "library/pph21/cD113201.h"
#include "library/pph22/cD113204.h"
#include "library/pph23/Pph23Totals.h"
#include "library/pph23/cD113205.h"
#include "library/pph4/Pph4Totals.h"
#include "library/pph4/cD113206.h"

#include <QTest>

#include <cstdlib>
#include <functional>
#include <memory>

namespace {
const QString Npwp = QStringLiteral("010203040506000");
constexpr int Month = 5, Year = 2007;

struct Table
{
    const char *name, *jenis;
};
struct Family
{
    const char *name, *kdJenisPajak, *draft;
    std::vector<Table> tables;
    std::function<std::unique_ptr<CertificateList>()> make;
    // Per section, the forms in the order a number they share is listed in.
    std::vector<QStringList> formOrder;
};

template <class List> std::unique_ptr<CertificateList> make()
{
    return std::make_unique<List>();
}

const std::vector<Family> &families()
{
    static const std::vector<Family> f = {
        {"Pasal 21/26",
         "111",
         "TempleteKodeNoBukti",
         {{"F113301", "02"}, {"F113302", "03"}, {"F113308_A", "04"}},
         make<cD113201>,
         {{"F113301"}, {"F113302", "F113308_A"}}},
        {"Pasal 22",
         "112",
         "-",
         {{"F113303", "02"}, {"F113304", "03"}, {"F113305", "04"}},
         make<cD113204>,
         {{"F113303", "F113304", "F113305"}}},
        {"Pasal 23/26",
         "114",
         "-",
         {{"F113306", "03"}, {"F113307", "04"}, {"F113308", "05"}},
         make<cD113205>,
         {{"F113306", "F113307"}, {"F113308"}}},
        {"Pasal 4 ayat (2)",
         "113",
         "-",
         {{"F113309", "02"}, {"F113310", "03"}, {"F113312", "05"}, {"F113316", "06"}, {"F113317", "07"}},
         make<cD113206>,
         {{"F113309", "F113310", "F113312", "F113316", "F113317"}, {"F113312", "F113316"}}},
        {"Pasal 15",
         "118",
         "-",
         {{"F113313", "02"}, {"F113314", "03"}, {"F113315", "04"}},
         make<cD113209>,
         {{"F113313", "F113314"}, {"F113313", "F113314", "F113315"}, {}}},
    };
    return f;
}

// The value as the program could have written it into the column: within the
// column's rule, Null only where the rule lets it be.
QVariant asWritten(const QList<ValueRules::Rule> &rules, const QString &column, const QVariant &v)
{
    for (const ValueRules::Rule &r : rules) {
        if (r.column.compare(column, Qt::CaseInsensitive) != 0)
            continue;
        if (v.isNull())
            return r.nullOk ? v : QVariant(r.max >= 1 ? qint64(1) : r.min);
        const qint64 n = v.toLongLong();
        return n >= r.min && n <= r.max ? v : QVariant(r.min + std::abs(n) % (r.max - r.min + 1));
    }
    return v;
}

// A stored row of the table: every whole-number cell its own amount (some
// Null and some negative where the program writes such), the kinds and codes
// in turn.
void store(const Family &fam, const Table &t, int i, const QString &number, int month, int revision)
{
    cDataGateway gw;
    QStringList cols{"NPWP",    "KD_FORM",        "JENIS_DOKUMEN", "MS_PAJAK", "TH_PAJAK", "KD_PEMBETULAN_KE",
                     "NOBUKTI", "KD_JENIS_PAJAK", "NPWPLT",        "NmWPLT",   "Dtp"};
    QVariantList values{Npwp,
                        QString::fromLatin1(t.name),
                        QString::fromLatin1(t.jenis),
                        month,
                        Year,
                        revision,
                        number,
                        QString::fromLatin1(fam.kdJenisPajak),
                        QStringLiteral("0%1").arg(i),
                        QStringLiteral("NAMA %1").arg(i),
                        QStringLiteral("2007-05-%1").arg(1 + i % 28, 2, 10, QLatin1Char('0'))};
    const QList<ValueRules::Rule> rules = ValueRules::of(QString::fromLatin1(t.name));
    Recordset info =
        gw.OpenRecordset(QStringLiteral("SELECT name, upper(type) AS t, \"notnull\" AS nn FROM pragma_table_info(?)"),
                         {QString::fromLatin1(t.name)});
    int c = 0;
    for (info.MoveFirst(); !info.IsEOF(); info.MoveNext(), ++c) {
        const QString name = info.text(QStringLiteral("name"));
        if (info.text(QStringLiteral("t")) != QLatin1String("INTEGER") || cols.contains(name, Qt::CaseInsensitive))
            continue;
        const bool nullable = info.value(QStringLiteral("nn")).toInt() == 0;
        QVariant v = qint64((i + 1) * 1000 + c * 7) * (i % 5 == 2 ? -1 : 1);
        if (name.compare(QLatin1String("JenisBukti"), Qt::CaseInsensitive) == 0 ||
            name.compare(QLatin1String("JENIS_BUKTI"), Qt::CaseInsensitive) == 0)
            v = i % 7;
        else if (name == QLatin1String("OPTWP") || name.startsWith(QLatin1String("Cmb")) ||
                 name.startsWith(QLatin1String("LN")))
            v = i % 3;
        if (nullable && i % 4 == 3)
            v = QVariant();
        v = asWritten(rules, name, v);
        cols << name;
        values << v;
    }
    QStringList marks;
    for (int k = 0; k < cols.size(); ++k)
        marks << QStringLiteral("?");
    gw.ExecSQL(QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3)")
                   .arg(QString::fromLatin1(t.name), cols.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
               values);
}

// Every form's rows of the period, numbered so that forms share numbers, with
// a draft, a row of the next month and one of the next revision beside them.
void storeAll()
{
    cDataGateway gw;
    TransactionGuard tx(gw.database());
    for (const Family &fam : families())
        for (const Table &t : fam.tables) {
            for (int i = 0; i < 14; ++i)
                store(fam, t, i, QStringLiteral("N%1").arg(i % 9, 2, 10, QLatin1Char('0')) + (i >= 9 ? "B" : ""), Month,
                      0);
            store(fam, t, 3, QString::fromLatin1(fam.draft), Month, 0);
            store(fam, t, 4, QStringLiteral("N50"), Month + 1, 0);
            store(fam, t, 5, QStringLiteral("N51"), Month, 1);
        }
    tx.commit();
}

// Each list's count, sums and order as its rows show them.
void checkLists()
{
    for (const Family &fam : families()) {
        std::unique_ptr<CertificateList> list = fam.make();
        list->OpenList(Npwp, Month, Year, 0);
        QCOMPARE(list->sections().size(), fam.formOrder.size());
        for (size_t s = 0; s < fam.formOrder.size(); ++s) {
            if (fam.formOrder[s].isEmpty())
                continue; // not certificates
            const CertificateListRows &rows = *list->sections()[s];
            const QString where = QStringLiteral("%1, section %2").arg(QLatin1String(fam.name)).arg(s);
            QVERIFY2(rows.totalCount() > 0, qPrintable(where));
            qint64 objek = 0, pph = 0;
            int shown = 0;
            QString lastNumber;
            int lastForm = -1;
            for (const CertificateListRow *r : rows.page(0, rows.totalCount())) {
                QVERIFY2(!r->kdForm.isEmpty(), qPrintable(where));
                ++shown;
                objek += r->objek;
                pph += r->pph;
                const int form = int(fam.formOrder[s].indexOf(r->kdForm));
                QVERIFY2(form >= 0, qPrintable(where + QLatin1Char(' ') + r->kdForm));
                QVERIFY2(r->noBukti > lastNumber || (r->noBukti == lastNumber && form > lastForm),
                         qPrintable(where + QLatin1Char(' ') + r->noBukti));
                lastNumber = r->noBukti;
                lastForm = form;
            }
            QCOMPARE(shown, rows.totalCount());
            QVERIFY2(rows.sumObjek() == objek, qPrintable(where));
            QVERIFY2(rows.sumPph() == pph, qPrintable(where));
        }
    }
}
} // namespace

class ListTotalsTest : public QObject
{
    Q_OBJECT
private slots:
    void countsAndSumsAreThoseOfTheRowsShown()
    {
        TestDb db;
        storeAll();
        checkLists();
        // Kinds changed (a row moves to the other section), a draft stored
        // under a number, a row deleted: the totals follow.
        cDataGateway gw;
        TransactionGuard tx(gw.database());
        for (const Family &fam : families())
            for (const Table &t : fam.tables) {
                const QString table = QString::fromLatin1(t.name);
                Recordset cols = gw.OpenRecordset(QStringLiteral("SELECT name FROM pragma_table_info(?)"), {table});
                for (cols.MoveFirst(); !cols.IsEOF(); cols.MoveNext()) {
                    const QString c = cols.text(QStringLiteral("name"));
                    if (c.compare(QLatin1String("JenisBukti"), Qt::CaseInsensitive) == 0 ||
                        c.compare(QLatin1String("JENIS_BUKTI"), Qt::CaseInsensitive) == 0)
                        gw.ExecSQL(
                            QStringLiteral("UPDATE \"%1\" SET \"%2\" = 3 - \"%2\" WHERE NOBUKTI IN ('N01', 'N02')")
                                .arg(table, c));
                }
                gw.ExecSQL(QStringLiteral("UPDATE \"%1\" SET NOBUKTI = 'N03A' WHERE NOBUKTI = ?").arg(table),
                           {QString::fromLatin1(fam.draft)});
                gw.ExecSQL(QStringLiteral("DELETE FROM \"%1\" WHERE NOBUKTI = 'N04'").arg(table));
            }
        tx.commit();
        checkLists();
    }

    void aDatabaseFromBeforeTheListSumsGetsThem()
    {
        TestDb db;
        storeAll();
        // The totals and indexes as the database held them before the step.
        cDataGateway gw;
        {
            TransactionGuard tx(gw.database());
            Pph21Totals::migrate(gw.database());
            Pph23Totals::migrate(gw.database());
            Pph4Totals::install(gw.database());
            for (const char *t : {"F113312", "F113316"})
                gw.ExecSQL(QStringLiteral("DROP INDEX \"IX_%1_LIST\"").arg(QLatin1String(t)));
            gw.ExecSQL(QStringLiteral("DELETE FROM SCHEMA_VERSION WHERE VERSION = 140"));
            tx.commit();
        }
        QCOMPARE(
            gw.Scalar(QStringLiteral("SELECT COUNT(*) FROM pragma_table_info('F113301_TOTAL') WHERE name = 'JmlB6'"))
                .toInt(),
            0);
        QString why;
        QVERIFY2(Schema::isProgramDatabase(db.dbFile(), &why), qPrintable(why));
        gw.DbUpkeep();
        checkLists();
    }
};

ZZ_TEST(ListTotalsTest)
#include "listtotals_test.moc"

// The list read on demand against a plain read of the stored certificates, the
// bulk store and its running totals, and coming back to the list window.
#include "tests/pph21/CertWindowFixture.h"
#include "tests/pph21/ReturnFixture.h"
#include "tests/support/Drive.h"
#include "tests/support/FakeHost.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"

#include "common/WindowRegistry.h"
#include "library/core/DataSource.h"
#include "library/core/LibraryError.h"
#include "library/documents/CertificateBulkStore.h"
#include "library/pph21/cD113201.h"
#include "pph21/Register.h"
#include "pph21/frmD113201.h"

#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>

using namespace ReturnFixture;

namespace {
// The twelve columns that the tests fill in all three certificate tables. Each row given to the
// bulk store lists its values in this order, and the amount columns of its form follow.
const QStringList Head = {"NPWP",    "KD_FORM",        "JENIS_DOKUMEN", "MS_PAJAK", "TH_PAJAK", "KD_PEMBETULAN_KE",
                          "NOBUKTI", "KD_JENIS_PAJAK", "NPWPLT",        "NmWPLT",   "ALMLT",    "Dtp"};

// `count` certificates of the three forms with random names, dates and
// amounts, numbered out of order, one number shared by a final and a Pasal 26
// certificate; stored through the bulk store.
void randomPeriod(int count, quint32 seed)
{
    // A fixed seed draws the same certificates on every run, so a failing row can be found again.
    QRandomGenerator rnd(seed);
    CertificateBulkStore store;
    // Each table is named once with its columns, and the number that comes back is what `add`
    // takes for every row of that form. F113301 takes five amounts after the twelve shared values,
    // the two others take four.
    const int f1 = store.table("F113301", Head + QStringList{"B13", "B33", "B93", "B16", "JmlB6"});
    const int f2 = store.table("F113302", Head + QStringList{"B13", "B23", "B15", "JmlB5"});
    const int f8 = store.table("F113308_A", Head + QStringList{"A52", "A62", "A72", "JmlA5"});
    const char *names[] = {"andi", "Budi", "CITRA", "dewi", "Eko", ""};
    for (int i = 0; i < count; ++i) {
        // Eight equal cases: 0 to 5 give F113301, 6 gives F113302 and 7 gives F113308_A, so about
        // three rows in four fall in section A.
        const int kind = rnd.bounded(8);
        // Always N and seven digits: a draw of 123 at i = 47 gives 123 * 10 + 7, so "N0001237".
        // The equal length makes the text order the number order. Two rows can only share a number
        // when they draw the same value and their i ends in the same digit.
        const QString no = QStringLiteral("N%1").arg(rnd.bounded(1000000) * 10 + i % 10, 7, 10, QLatin1Char('0'));
        const QString table = kind < 6 ? "F113301" : kind == 6 ? "F113302" : "F113308_A";
        const QString jenis = kind < 6 ? "02" : kind == 6 ? "03" : "04";
        // The values follow `Head`. About one certificate in five has no NPWP and one in ten no
        // date, so the list also meets empty fields. Days stop at 28, which every month has.
        QVariantList v = {Npwp,
                          table,
                          jenis,
                          Month,
                          Year,
                          Revision,
                          no,
                          QStringLiteral("111"),
                          rnd.bounded(5) ? QString::number(100000000000000LL + rnd.bounded(99999)) : QString(),
                          QStringLiteral("%1 %2").arg(names[rnd.bounded(6)]).arg(rnd.bounded(50)),
                          QStringLiteral("JL. %1").arg(rnd.bounded(300)),
                          rnd.bounded(10) ? QDate(Year, Month, 1 + rnd.bounded(28)).toString(Qt::ISODate) : QString()};
        // Every amount is drawn on its own, so JmlB6 and JmlB5 are not computed from the other
        // columns. A list that worked out the tax itself instead of reading it would not match.
        const auto amount = [&] { return qint64(rnd.bounded(1000000)) * 1000; };
        if (kind < 6)
            store.add(f1, v << amount() << amount() << amount() << amount() << amount());
        else
            store.add(kind == 6 ? f2 : f8, v << amount() << amount() << amount() << amount());
    }
    // The shared number in both final forms.
    store.add(f8, {Npwp, "F113308_A", "04", Month, Year, Revision, "SHARED", "111", "", "ZED", "", "", 1, 2, 3, 4});
    // Stored after its F113308_A twin although the list must show it first, so the order of
    // storing cannot pass for the right order.
    store.add(f2, {Npwp, "F113302", "03", Month, Year, Revision, "SHARED", "111", "", "ZED", "", "", 5, 6, 7, 8});
    // Without the commit the rows are dropped along with the store, as the test of a failing batch
    // relies on.
    store.commit();
}

// The plain read of a section: its rows as "form|npwp|address|name|number|date|objek|pph", in number order.
QStringList plain(const QString &sql, int arms = 1)
{
    // Each SELECT in the query has the five placeholders of `Where`, so a UNION ALL of two needs
    // the same five values bound twice; `arms` is the number of SELECTs.
    QSqlQuery q(DataSource::connection());
    q.prepare(sql);
    for (int i = 0; i < arms; ++i)
        for (const QVariant &p : QVariantList{Npwp, Month, Year, Revision, Draft})
            q.addBindValue(p);
    // QVERIFY returns without a value and cannot be used in a function that returns a list, so a
    // query that fails ends the run here.
    if (!q.exec())
        qFatal("%s", qPrintable(q.lastError().text()));
    QStringList out;
    while (q.next()) {
        QStringList f;
        // Only the first eight columns are taken, which leaves out the sort column of `plainB`.
        // Column 5 is the date: "2007-05-11" becomes "11/05/2007", and an empty or null one
        // becomes an empty text, as in `line`.
        for (int c = 0; c < 8; ++c)
            f << (c == 5 ? QDate::fromString(q.value(c).toString().left(10), Qt::ISODate).toString("dd/MM/yyyy")
                         : q.value(c).toString());
        out << f.join('|');
    }
    return out;
}
// The order of the placeholders is the order in which `plain` binds them. The last one leaves out
// the draft, which is no certificate of the list.
const QString Where = " WHERE NPWP = ? AND MS_PAJAK = ? AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ? AND NOBUKTI <> ?"
                      " AND KD_JENIS_PAJAK = '111'";
// Section A straight from F113301. IFNULL stands around the whole sum: if one of the eight columns
// is null, the sum is null and the row counts as 0, not as the sum of the others.
QStringList plainA()
{
    return plain(
        "SELECT KD_FORM, NPWPLT, ALMLT, NmWPLT, NOBUKTI, Dtp, IFNULL(B13 + B33 + B43 + B53 + B63 + B73 + B83 + B93, 0),"
        " IFNULL(JmlB6, 0) FROM F113301" +
        Where + " ORDER BY NOBUKTI");
}
// Section B from two tables. The ninth column is 0 for F113302 and 1 for F113308_A and only breaks
// ties after the number, so "SHARED" comes out as F113302 and then F113308_A.
QStringList plainB()
{
    // Two certificates sharing a number: the final one first.
    return plain(
        "SELECT * FROM (SELECT KD_FORM, NPWPLT, ALMLT, NmWPLT, NOBUKTI, Dtp, IFNULL(B13 + B23, 0), IFNULL(JmlB5, 0), 0"
        " FROM F113302" +
            Where +
            " UNION ALL SELECT KD_FORM, NPWPLT, ALMLT, NmWPLT, NOBUKTI, Dtp,"
            " IFNULL(A52 + A62 + A72, 0), IFNULL(JmlA5, 0), 1 FROM F113308_A" +
            Where + ") ORDER BY 5, 9",
        2);
}

// Writes a row of the list exactly as `plain` writes a stored one, so that the two can be compared
// as text. No field may hold a '|', because `parse` splits on it.
QString line(const CertificateListRow &r)
{
    return QStringList{r.kdForm,
                       r.npwp,
                       r.alamat,
                       r.nama,
                       r.noBukti,
                       r.tanggal.isValid() ? r.tanggal.toString("dd/MM/yyyy") : QString(),
                       QString::number(r.objek),
                       QString::number(r.pph)}
        .join('|');
}
// Every row as `rows` hands it out: the last pages first, then from the start
// (a row read twice must read the same).
QStringList walk(const CertificateListRows &rows)
{
    // Up to 300 rows are read backwards from the end before anything else, so with some two
    // thousand rows the last ones are asked for while the first have not been.
    const int n = rows.RecordCount();
    QStringList out(n);
    for (int i = n - 1; i >= std::max(0, n - 300); --i)
        out[i] = line(rows.row(i));
    for (int i = 0; i < n; ++i) {
        const QString l = line(rows.row(i));
        // A line is never empty, since it has at least its seven separators, so an empty entry
        // means that the first pass did not read this row. A row that reads differently the second
        // time gets the mark and then fails the comparison with the plain read.
        out[i] = out[i].isEmpty() || out[i] == l ? l : QStringLiteral("CHANGED ") + l;
    }
    return out;
}
// The certificate count and the B13 sum over the whole totals table, as "count/sum". No period is
// selected, so a change left behind in another period would show too.
QString totalsOf(const char *table)
{
    QSqlQuery q(DataSource::connection());
    q.exec(QStringLiteral("SELECT SUM(N), SUM(B13) FROM %1_TOTAL").arg(table));
    q.next();
    return q.value(0).toString() + '/' + q.value(1).toString();
}
// Every row in the current order, each as `line` shows it.
QStringList lines(const CertificateListRows &rows)
{
    QStringList out;
    for (int i = 0; i < rows.RecordCount(); ++i)
        out << line(rows.row(i));
    return out;
}
// The way back from `line`: it builds rows held in memory out of the plain read. Splitting keeps
// empty parts, so a certificate without an NPWP still has its name in field 3 and its amounts in
// fields 6 and 7.
std::vector<CertificateListRow> parse(const QStringList &lines)
{
    std::vector<CertificateListRow> rows;
    for (const QString &l : lines) {
        const QStringList f = l.split('|');
        CertificateListRow r;
        r.kdForm = f[0];
        r.npwp = f[1];
        r.alamat = f[2];
        r.nama = f[3];
        r.noBukti = f[4];
        r.tanggal = QDate::fromString(f[5], "dd/MM/yyyy");
        r.objek = f[6].toLongLong();
        r.pph = f[7].toLongLong();
        rows.push_back(r);
    }
    return rows;
}
// Adds up one field of the plain lines: 6 is the taxed amount (objek), 7 the tax (pph).
qint64 sum(const QStringList &lines, int field)
{
    qint64 s = 0;
    for (const QString &l : lines)
        s += l.split('|').at(field).toLongLong();
    return s;
}

// Finds an open window by its object name. Closed ones are passed over, and nullptr means that
// none is open.
ChildWindow *shown(FakeHost &host, const QString &name)
{
    for (QMdiSubWindow *sub : host.mdiArea()->subWindowList()) {
        auto *w = qobject_cast<ChildWindow *>(sub->widget());
        if (w && w->objectName() == name && !w->isClosed())
            return w;
    }
    return nullptr;
}

// Another working window that writes a certificate when its button is clicked.
class WritingWindow : public ChildWindow
{
public:
    // The click stores a fifth certificate for section A and says nothing to the list window,
    // which has to find out by itself when it is activated.
    WritingWindow() : ChildWindow(QStringLiteral("frmWriter"), QStringLiteral("WRITER"), 0)
    {
        auto *b = new QPushButton(QStringLiteral("Write"), this);
        b->setObjectName(QStringLiteral("cmdWrite"));
        b->setGeometry(10, 10, 80, 30);
        connect(b, &QPushButton::clicked, this, [] {
            certificate("F113301", "BP21-900",
                        with(party("099999999999000", "ZAINAL", "JL. BARU", 28), {{"B13", 7000}, {"JmlB6", 70}}));
        });
        resize(200, 100);
    }
};
} // namespace

// The expected rows and sums come from SQL written here, not from the code under test. Each test
// makes its TestDb and stores its certificates before it opens a list.
class ListReadTest : public QObject
{
    Q_OBJECT
private slots:
    // The window test creates frmD113201 by name, which needs the windows registered first.
    void initTestCase() { registerPph21Windows(); }
    void cleanupTestCase()
    {
        for (const char *n : {"frmD113201", "frmF113301", "frmF113302", "frmF113308_A", "frmInputPTKP"})
            WindowRegistry::add(n, nullptr);
    }

    // The number of random certificates added to those of the fixture. 0 leaves the few fixture
    // rows alone, 3000 makes a list far longer than the first page of 100 rows.
    void rowsCountsTotalsAndOrderAsAPlainRead_data()
    {
        QTest::addColumn<int>("random");
        QTest::newRow("return fixture") << 0;
        QTest::newRow("random 3000") << 3000;
    }
    void rowsCountsTotalsAndOrderAsAPlainRead()
    {
        QFETCH(int, random);
        TestDb db;
        all();
        if (random)
            randomPeriod(random, 26);
        // Both sections are read directly before the list is opened and serve as the reference for
        // all that follows.
        const QStringList a = plainA(), b = plainB();
        cD113201 list;
        list.OpenList(Npwp, Month, Year, Revision);
        // The counts come first because `walk` takes the number of rows from RecordCount.
        QCOMPARE(list.rsListA()->RecordCount(), a.size());
        QCOMPARE(list.rsListB()->RecordCount(), b.size());
        QCOMPARE(walk(*list.rsListA()), a);
        QCOMPARE(walk(*list.rsListB()), b);
        // The totals are checked against sums over the plain rows: TotA6 and TotA7 for section A,
        // TotAB6 and TotAB7 for both sections together.
        QCOMPARE(list.rsData("TotA6").toLongLong(), sum(a, 6));
        QCOMPARE(list.rsData("TotA7").toLongLong(), sum(a, 7));
        QCOMPARE(list.rsData("TotAB6").toLongLong(), sum(a, 6) + sum(b, 6));
        QCOMPARE(list.rsData("TotAB7").toLongLong(), sum(a, 7) + sum(b, 7));

        // A filter and a sort on rows read on demand give what they give on
        // the same rows held in memory.
        for (const auto &[field, key] : {std::pair{"NmWPdetails", "di"}, {"NPWPdetails", ""}, {"NoBukti", "5"}}) {
            // A new list for each filter, so that rows read in the round before cannot help this
            // one.
            cD113201 fresh;
            fresh.OpenList(Npwp, Month, Year, Revision);
            CertificateListRows held(parse(a), QStringLiteral("DtA5details"));
            CertificateListRows &lazy = *fresh.rsListA();
            lazy.page(0, 100); // a first page shown, as at open
            // Both sides get the same calls. The random names are at most 300 different ones, six
            // words with fifty numbers, so many rows tie on the name and must also come in the
            // same order within a tie.
            for (CertificateListRows *r : {&held, &lazy}) {
                r->setFilter(field, key);
                r->sort(QStringLiteral("NmWPdetails"), true);
            }
            QCOMPARE(lines(lazy), lines(held));
            for (CertificateListRows *r : {&held, &lazy}) {
                r->clearFilter();
                r->sort(QStringLiteral("DtA5details"), false);
            }
            QCOMPARE(lines(lazy), lines(held));
            // After filters and sorts the list must be able to return to the order in which it was
            // read.
            lazy.resetOrder();
            QCOMPARE(walk(lazy), a);
        }
    }

    void bulkStoreKeepsTheRunningTotalsExact()
    {
        TestDb db;
        all();
        randomPeriod(2000, 7);
        QSqlQuery q(DataSource::connection());
        for (const char *t : {"F113301", "F113302", "F113308_A"}) {
            // The totals table against a fresh sum of the same period.
            const QString col = QString::fromLatin1(t) == "F113308_A" ? "JmlA5"
                                : QString::fromLatin1(t) == "F113302" ? "B13"
                                                                      : "B16";
            // One row with four values: the sum in the totals table, the same sum over the
            // certificates, the count in the totals table and the count of certificates. The draft
            // is left out of the fresh figures, so the totals must not hold it either. The first
            // `arg` fills %1 to %3, the next two fill %4 and %5.
            QVERIFY(q.exec(
                QStringLiteral(
                    "SELECT (SELECT IFNULL(SUM(%2), 0) FROM %1_TOTAL WHERE NPWP = '%3' AND MS_PAJAK = %4),"
                    " (SELECT IFNULL(SUM(%2), 0) FROM %1 WHERE NPWP = '%3' AND MS_PAJAK = %4 AND NOBUKTI <> '%5'),"
                    " (SELECT IFNULL(SUM(N), 0) FROM %1_TOTAL WHERE NPWP = '%3' AND MS_PAJAK = %4),"
                    " (SELECT COUNT(*) FROM %1 WHERE NPWP = '%3' AND MS_PAJAK = %4 AND NOBUKTI <> '%5')")
                    .arg(t, col, Npwp)
                    .arg(Month)
                    .arg(Draft)));
            QVERIFY(q.next());
            QCOMPARE(q.value(0).toLongLong(), q.value(1).toLongLong());
            QCOMPARE(q.value(2).toLongLong(), q.value(3).toLongLong());
        }
    }

    void aFailureInTheMiddleOfABatchLeavesThePeriodAsItWas()
    {
        TestDb db;
        all();
        cD113201 before;
        before.OpenList(Npwp, Month, Year, Revision);
        // The state before the batch: the rows of both sections, the total the list shows and the
        // stored running totals.
        const QStringList a = walk(*before.rsListA()), b = walk(*before.rsListB());
        const QVariant totA = before.rsData("TotAB7");
        const QString totals = totalsOf("F113301");
        {
            CertificateBulkStore store;
            const int t = store.table("F113301", Head + QStringList{"B13", "JmlB6"});
            // 300 good rows go in first, so the refused one comes when the batch already has work
            // to take back.
            for (int i = 0; i < 300; ++i)
                store.add(t, QVariantList{Npwp, "F113301", "02", Month, Year, Revision, QStringLiteral("NEW-%1").arg(i),
                                          "111", "", "X", "", ""}
                                 << 1000 << 50);
            // A number the period already holds.
            QVERIFY_THROWS_EXCEPTION(
                LibraryError,
                store.add(t,
                          QVariantList{Npwp, "F113301", "02", Month, Year, Revision, "BP21-001", "111", "", "X", "", ""}
                              << 1 << 1));
            // A column name that the table does not have is refused when the table is named,
            // before any row is added.
            QVERIFY_THROWS_EXCEPTION(LibraryError, store.table("F113301", {"NPWP", "NO_SUCH\" --"}));
            // One value where the table was named with fourteen columns.
            QVERIFY_THROWS_EXCEPTION(LibraryError, store.add(t, {Npwp}));
        } // dropped uncommitted
        cD113201 after;
        // A second list object reads the database again, so rows kept by the first cannot hide a
        // change.
        after.OpenList(Npwp, Month, Year, Revision);
        QCOMPARE(walk(*after.rsListA()), a);
        QCOMPARE(walk(*after.rsListB()), b);
        QCOMPARE(after.rsData("TotAB7"), totA);
        QCOMPARE(totalsOf("F113301"), totals); // the running totals as before
    }

    void aWriteFromAnotherWindowMakesTheNextActivationReadAgain()
    {
        TestDb db;
        all();
        CertWin::period();
        FakeHost host;
        WindowRegistry::create(QStringLiteral("frmD113201"))->showChild();
        CertWin::settle();
        auto *list = qobject_cast<frmD113201 *>(shown(host, QStringLiteral("frmD113201")));
        QVERIFY(list);
        auto *other = new WritingWindow;
        Drive::show(other);
        // The list must have lost the activation first, or the click on it below would activate
        // nothing.
        QCOMPARE(host.mdiArea()->activeSubWindow()->widget(), other);
        // Held, so that rows read anew can never take the same address.
        const auto held = list->section(0)->rows();
        const auto *read = held.get();
        auto *view = list->findChild<QTableView *>(list->section(0)->design().view);
        // Back to the list with nothing written: what it shows is what it read.
        Drive::click(view->viewport());
        QCOMPARE(host.mdiArea()->activeSubWindow()->widget(), list);
        // The same rows object as before: an activation without a write in between keeps what was
        // read.
        QCOMPARE(list->section(0)->rows().get(), read);
        QCOMPARE(list->section(0)->model()->rowCount(), 4);
        // A certificate written in the other window: the list reads it.
        Drive::click(other);
        QCOMPARE(host.mdiArea()->activeSubWindow()->widget(), other);
        Drive::click(other->findChild<QPushButton *>("cmdWrite"));
        Drive::click(view->viewport());
        QCOMPARE(host.mdiArea()->activeSubWindow()->widget(), list);
        // The write led to a new rows object, and its count goes from 4 to 5 with BP21-900.
        QVERIFY(list->section(0)->rows().get() != read);
        QCOMPARE(list->section(0)->model()->rowCount(), 5);
        // Both windows are closed and settled while `host` still exists, since it is destroyed
        // only at the end of the test.
        other->closeWindow();
        list->closeWindow();
        CertWin::settle();
    }
};

ZZ_TEST(ListReadTest)
#include "listread_test.moc"

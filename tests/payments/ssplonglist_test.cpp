// The SSP list of a period of many payments: rows read as the grid shows them,
// the count and the total at once, and what another connection changed
// meanwhile, driven by keys and clicks.
#include "tests/payments/PaymentDrive.h"
#include "tests/payments/PaymentsFixture.h"
#include "tests/support/FakeHost.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"

#include "common/Formats.h"
#include "common/MsgBox.h"
#include "library/payments/SSPList.h"
#include "payments/frmSSP.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTableView>

using namespace PaymentsFixture;
using namespace PaymentDrive;

namespace {
const int Many = 750; // more than a few blocks of rows read together

// SSP i of article 21, 05/2007: paid on day 1 + i % 28 of June, every tenth
// one without NTPP (key i + 1), its amount 1000 + i.
void storeMany()
{
    cSSP s;
    TransactionGuard tx;
    for (int i = 0; i < Many; ++i) {
        const bool nil = i % 10 == 0;
        s.AddSSP(21, Npwp, Period, i % 2 ? QStringLiteral("0111") : QStringLiteral("0117"),
                 nil ? Nil : QString::number(1000000000000000LL + i), 1000 + i, QStringLiteral("100"),
                 QDate(2007, 6, 1 + i % 28).toString(QStringLiteral("dd/MM/yyyy")), nil ? i + 1 : 0);
    }
    tx.commit();
}

qint64 manyTotal()
{
    return qint64(Many) * 1000 + qint64(Many) * (Many - 1) / 2;
}

// Runs SQL on a connection of its own to the database, as another program would.
void elsewhere(const TestDb &db, const QString &sql)
{
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("elsewhere"));
        other.setDatabaseName(db.dbFile());
        QVERIFY(other.open());
        QSqlQuery q(other);
        QVERIFY2(q.exec(sql), qPrintable(q.lastError().text()));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("elsewhere"));
}

QTableView *paid(QWidget *w)
{
    return get<QTableView>(w, QStringLiteral("lstSSP"));
}

QString total(QWidget *w)
{
    return get<QLineEdit>(w, QStringLiteral("txtJmlSSP"))->text();
}

QString line(QTableView *v, int row)
{
    QStringList c;
    for (int col : {0, 1, 3, 4, 5, 6, 7})
        c << cell(v, row, col);
    return c.join(QLatin1Char(' '));
}

// The return of the fixture with many SSPs, its SSP list open.
struct OpenList
{
    TestDb db;
    FakeHost host;
    MsgBoxScript script;
    QPointer<frmSSP> w;
    OpenList()
    {
        ReturnFixture::all();
        refSsp();
        storeMany();
        state();
        w = new frmSSP;
        w->showChild();
        QApplication::processEvents();
    }
};

#define NO_SURPRISES(script) QVERIFY2((script).failures().isEmpty(), qPrintable((script).failures().join('|')))
} // namespace

class SspLongListTest : public QObject
{
    Q_OBJECT
private slots:
    // Read on demand, the rows are those of the whole read, in its order.
    void rowsOnDemandAreTheRowsInOrder()
    {
        TestDb db;
        ReturnFixture::all();
        refSsp();
        storeMany();
        const SSPRows every = SSPList::every(21, Npwp, Month, Year, Revision);
        const SSPList list(21, Npwp, Month, Year, Revision);
        QCOMPARE(list.count(), Many);
        QCOMPARE(int(every.size()), Many);
        QCOMPARE(list.total(), manyTotal());
        for (int i : {Many - 1, 0, 99, 100, 101, 450, Many - 2}) { // blocks out of order
            const SSPRow &r = list.row(i), &e = every[size_t(i)];
            QCOMPARE(r.tglSSP, e.tglSSP);
            QCOMPARE(r.ntpp, e.ntpp);
            QCOMPARE(r.tableKey, e.tableKey);
            QCOMPARE(r.kdMAP, e.kdMAP);
            QCOMPARE(r.kdMAPBaru, e.kdMAPBaru);
            QCOMPARE(r.jmlByr, e.jmlByr);
            QCOMPARE(r.month, 5);
        }
        QVERIFY(every.front().tglSSP <= every.back().tglSSP);
        QVERIFY(!list.row(Many).tglSSP.isValid()); // past the end: an empty row
        const SSPList none(21, Npwp, 6, Year, Revision);
        QCOMPARE(none.count(), 0);
        QCOMPARE(none.total(), qint64(0));
    }

    void manyPaymentsShowTheFirstRowsTheTotalAndTheLast()
    {
        OpenList o;
        QPointer<frmSSP> &w = o.w;
        const SSPRows every = SSPList::every(21, Npwp, Month, Year, Revision);
        QCOMPARE(paid(w)->model()->rowCount(), Many);
        QCOMPARE(total(w), Fmt::amount(manyTotal()));
        QCOMPARE(line(paid(w), 0), QStringLiteral("1 01/06/2007 0117 411127 100 1.000 0000000000000000"));
        // The last row, reached with the keys.
        clickRow(paid(w), 0);
        key(Qt::Key_End, Qt::ControlModifier);
        const QModelIndex current = paid(w)->currentIndex();
        QCOMPARE(current.row(), Many - 1);
        QVERIFY(paid(w)->viewport()->rect().intersects(paid(w)->visualRect(current)));
        const SSPRow &last = every.back();
        QCOMPARE(line(paid(w), Many - 1), QStringLiteral("%1 %2 %3 %4 100 %5 %6")
                                              .arg(Many)
                                              .arg(last.tglSSP.toString(QStringLiteral("dd/MM/yyyy")), last.kdMAP,
                                                   last.kdMAPBaru, Fmt::amount(last.jmlByr), last.ntpp));
        // A page up from there: Ubah opens that row with its own values.
        key(Qt::Key_PageUp);
        const int up = paid(w)->currentIndex().row();
        QVERIFY(up < Many - 1 && up > 0);
        inModal(
            QStringLiteral("frmSSPDetail"),
            [&](QWidget *d) {
                QCOMPARE(get<QLineEdit>(d, QStringLiteral("txtNTPP"))->text(), every[size_t(up)].ntpp);
                QCOMPARE(get<QLineEdit>(d, QStringLiteral("txtJumlahBayar"))->text(),
                         Fmt::amount(every[size_t(up)].jmlByr));
                click(d, QStringLiteral("cmdClose"));
            },
            [&] { click(w, QStringLiteral("cmdEdit")); });
        click(w, QStringLiteral("cmdClose"));
        NO_SURPRISES(o.script);
    }

    void f5ShowsWhatAnotherConnectionChanged()
    {
        OpenList o;
        QPointer<frmSSP> &w = o.w;
        // Stored elsewhere, paid before every other: the first row after F5.
        elsewhere(o.db,
                  QStringLiteral("INSERT INTO DATSSP (KODEPASAL, NPWP, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, KdMAP,"
                                 " NTPP, KdJnsStr, TglSSP, TableKey, JmlByr, KD_JENIS_PAJAK) VALUES (21, '%1', 5,"
                                 " 2007, 0, '0119', '7777777777777777', '100', '2007-05-31', 0, 500000, '111')")
                      .arg(Npwp));
        QCOMPARE(paid(w)->model()->rowCount(), Many);
        click(paid(w)->viewport());
        key(Qt::Key_F5);
        QCOMPARE(paid(w)->model()->rowCount(), Many + 1);
        QCOMPARE(total(w), Fmt::amount(manyTotal() + 500000));
        QCOMPARE(line(paid(w), 0), QStringLiteral("1 31/05/2007 0119 411129 100 500.000 7777777777777777"));

        // The last SSP deleted elsewhere before its row was shown: an empty
        // row, and Ubah says it is gone and rebuilds the list.
        elsewhere(o.db,
                  QStringLiteral("DELETE FROM DATSSP WHERE KODEPASAL = 21 AND MS_PAJAK = 5 AND TglSSP = '2007-06-28'"));
        clickRow(paid(w), 0);
        key(Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(cell(paid(w), Many, 1), QString());
        o.script.answer(MsgResult::Ok, QStringLiteral("Tidak Ada Data Yang Dapat Diubah!"));
        click(w, QStringLiteral("cmdEdit"));
        const int left = int(SSPList::every(21, Npwp, Month, Year, Revision).size());
        QVERIFY(left < Many);
        QCOMPARE(paid(w)->model()->rowCount(), left);
        click(w, QStringLiteral("cmdClose"));
        NO_SURPRISES(o.script);
    }
};

ZZ_TEST(SspLongListTest)
#include "ssplonglist_test.moc"

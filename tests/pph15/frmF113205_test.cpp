// The Pasal 15 return window on the May 2007 fixture, driven by keys and
// clicks: the computed rows, the bracketed excess credit, the rates, the
// account codes, the attachments with their counts, the words and the save.
#include "Pph15Windows.h"
#include "support/FakeHost.h"
#include "support/TestDb.h"
#include "support/TestRegistry.h"

#include "common/MsgBox.h"
#include "library/cF113205.h"
#include "pph15/frmF113205.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

using namespace Pph15Windows;

namespace {
QLineEdit *cell(QWidget *w, int i)
{
    return Drive::find<QLineEdit>(w, QStringLiteral("txtFld(%1)").arg(i));
}
} // namespace

class Pph15ReturnWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void theReturnOfThePeriod()
    {
        TestDb db;
        FakeHost host;
        MsgBoxScript script;
        all();
        period();
        auto w = open<frmF113205>();
        QCOMPARE(w->windowTitle(), QStringLiteral("SURAT PEMBERITAHUAN (SPT) MASA PPh PASAL 15"));
        const struct
        {
            int box;
            const char *shown;
        } cells[] = {{5, "151.041.625"}, {7, "1.812.500"}, {10, "3.600.000"}, {16, "2.640.000"},
                     {19, "5.940.000"},  {25, "1.056.000"}, {28, "1.350.000"}, {29, "13.326.500"}, {6, "1,20"}};
        for (const auto &c : cells)
            QCOMPARE(cell(w, c.box)->text(), QString::fromLatin1(c.shown));
        QVERIFY(!cell(w, 30)->text().isEmpty());
        QVERIFY(!cell(w, 30)->text().contains(QStringLiteral("Rupiah")));
        QCOMPARE(w->codeLabel(0)->text(), QStringLiteral("411128/410"));
        QCOMPARE(w->codeLabel(3)->text(), QStringLiteral("411128/411"));
        QCOMPARE(w->codeLabel(4)->text(), QStringLiteral("411128/412"));
        // Flags never stored open ticked, with their counts.
        QVERIFY(Drive::find<QCheckBox>(w, QStringLiteral("Chk(0)"))->isChecked());
        QCOMPARE(cell(w, 31)->text(), QStringLiteral("0"));
        QCOMPARE(cell(w, 32)->text(), QStringLiteral("10"));
        // The rates: 99,99 taken, 100 refused, empty is 0; each on to the next row's.
        QCOMPARE(Drive::focusName(), QStringLiteral("DTPicker1"));
        Drive::typeIn(cell(w, 6), QStringLiteral("99,99"));
        Drive::enter();
        QCOMPARE(Drive::focused(), cell(w, 9));
        script.answer(MsgResult::Ok, QStringLiteral("Tarif Tidak Boleh Lebih Besar Atau Sama Dengan 100 %"));
        Drive::typeIn(cell(w, 9), QStringLiteral("100"));
        Drive::enter();
        QCOMPARE(Drive::focused(), cell(w, 9));
        Drive::typeIn(cell(w, 9), QString());
        Drive::enter();
        QCOMPARE(Drive::focused(), cell(w, 12));
        QCOMPARE(cell(w, 9)->text(), QStringLiteral("0,00"));
        QCOMPARE(cell(w, 7)->text(), QStringLiteral("1.812.500")); // a rate changes no amount
        auto *certificates = Drive::find<QCheckBox>(w, QStringLiteral("Chk(3)"));
        Drive::click(certificates, QPoint(6, certificates->height() / 2));
        QVERIFY(!certificates->isChecked());
        QCOMPARE(cell(w, 32)->text(), QStringLiteral("0"));
        script.answer(MsgResult::Yes, QStringLiteral("Apakah Data Tersebut Akan Disimpan?"))
            .answer(MsgResult::Ok, QStringLiteral("Data Berhasil Disimpan"));
        Drive::click(Drive::find(w, QStringLiteral("cmdUpdate")));
        QVERIFY2(script.failures().isEmpty(), qPrintable(script.failures().join(QLatin1Char('|'))));
        cF113205 r;
        r.OpenRecord(Npwp, Month, Year, Revision);
        QCOMPARE(r.GetB14().toString(), QStringLiteral("99.99"));
        QCOMPARE(r.GetB2A4().toString(), QStringLiteral("0.00"));
        QCOMPARE(r.GetChkC(4).toInt(), 0);
        QCOMPARE(r.GetC4().toInt(), 0);
        w->close();
        Drive::settle();
    }

    void anExcessCreditShowsInBrackets()
    {
        TestDb db;
        FakeHost host;
        MsgBoxScript script;
        profile();
        setUpReturn();
        shipping(1, 1, 100000000);
        shipping(2, 2, 50000000);
        shipping(4, 3, 80000000);
        credit("SINGAPURA", 100000000, 10000000, 1200000);
        period();
        auto w = open<frmF113205>();
        QCOMPARE(cell(w, 16)->text(), QStringLiteral("(1.560.000)"));
        QCOMPARE(cell(w, 29)->text(), QStringLiteral("1.200.000"));
        w->close();
        Drive::settle();
    }
};

ZZ_TEST(Pph15ReturnWindowTest)
#include "frmF113205_test.moc"

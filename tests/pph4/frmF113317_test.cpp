// The traded-bond certificate window: rows a to k, the final tax by its
// periods, amounts below zero in brackets, the tax not withheld, the bond's
// dates handed over at the save.
#include "tests/pph4/Pph4WindowFixture.h"
#include "tests/support/FakeHost.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"

#include "library/documents/NoBukti.h"
#include "library/pph4/cF113317.h"
#include "pph4/frmF113317.h"

#include <QCheckBox>

using namespace Pph4Win;

namespace {
// Runs the bond window's whole entry path and checks what it computes from it. bond fills the
// header and rows a to d and stops at the first price; prices goes on from there, so the two must
// be called in this order. Both rely on Return moving the focus, with typed text going to whatever
// box is focused. The tax expected is rate times the sum of discount and interest times holding
// period over time period. Other tests change single boxes afterwards and look at refusals and at
// the stored record.
QDateEdit *picker(QWidget *w, const char *name)
{
    return named<QDateEdit>(w, QString::fromLatin1(name));
}

// The header and the bond's rows a to d, up to the first price.
void bond(frmF113317 *w)
{
    nilCounterparty(w, named<NpwpEdit>(w, QStringLiteral("mskNPWPLT")), 2, 3);
    typeEnter(QStringLiteral("3"));
    QVERIFY(focused() == picker(w, "DTPicker4"));
    press(focused(), Qt::Key_Return);
    QVERIFY(focused() == box(w, 4));
    typeEnter(QStringLiteral("obligasi ri0001"));
    typeEnter(QStringLiteral("1000000000"));
    typeEnter(QStringLiteral("fr0027"));
    typeEnter(QStringLiteral("12,125"));
    // The stops are not in the order of the pickers' names: 2, then 1, then 3. Return leaves each
    // date as it stands, and the focus is checked before each key so that a wrong order is
    // reported with the picker's name.
    for (const char *p : {"DTPicker2", "DTPicker1", "DTPicker3"}) {
        QVERIFY2(focused() == picker(w, p), p);
        press(focused(), Qt::Key_Return);
    }
    QVERIFY(focused() == box(w, 8));
}

// Must begin with the focus in box 8. The two bare Returns keep the computed discount and the
// preset rate; leaving one out would push each later value into the wrong box without any error
// here.
void prices(const char *h, const char *i, const char *k, const char *holding, const char *time)
{
    typeEnter(QString::fromLatin1(h));
    typeEnter(QString::fromLatin1(i));
    press(focused(), Qt::Key_Return); // the discount as computed
    typeEnter(QString::fromLatin1(k));
    press(focused(), Qt::Key_Return); // the rate as it stands
    typeEnter(QString::fromLatin1(holding));
    typeEnter(QString::fromLatin1(time));
}
} // namespace

class FrmF113317Test : public QObject
{
    Q_OBJECT
private slots:
    void theFinalTax_data()
    {
        QTest::addColumn<QString>("h");
        QTest::addColumn<QString>("i");
        QTest::addColumn<QString>("k");
        QTest::addColumn<QString>("holding");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("discount");
        QTest::addColumn<QString>("sum");
        QTest::addColumn<QString>("tax");
        // Discount 1.050.000 - 1.000.000 = 50.000, with 30.000 added 80.000; half of it, 90 of 180
        // days, at 20 percent is 8.000.
        QTest::newRow("90 of 180") << "1000000"
                                   << "1050000"
                                   << "30000"
                                   << "90"
                                   << "180"
                                   << "50.000"
                                   << "80.000"
                                   << "8.000";
        // 5.250.000 x 73 / 181 x 20 percent is 423.480,66 and has to be rounded up to 423.481.
        // Rounding the quotient of the days first would shift the result.
        QTest::newRow("73 of 181") << "250000000"
                                   << "251500000"
                                   << "3750000"
                                   << "73"
                                   << "181"
                                   << "1.500.000"
                                   << "5.250.000"
                                   << "423.481";
        // The loss is set against the interest: -1.500.000 + 2.250.000 = 750.000. Then 750.000 x
        // 45 / 182 x 20 percent is 37.087,91, rounded to 37.088.
        QTest::newRow("a loss on the price") << "100000000"
                                             << "98500000"
                                             << "2250000"
                                             << "45"
                                             << "182"
                                             << "(1.500.000)"
                                             << "750.000"
                                             << "37.088";
    }
    void theFinalTax()
    {
        QFETCH(QString, h);
        QFETCH(QString, i);
        QFETCH(QString, k);
        QFETCH(QString, holding);
        QFETCH(QString, time);
        QFETCH(QString, discount);
        QFETCH(QString, sum);
        QFETCH(QString, tax);
        TestDb db;
        period();
        FakeHost host;
        MsgBoxScript script;
        QPointer<frmF113317> w = open<frmF113317>();
        QCOMPARE(box(w, 15)->text(), QStringLiteral("20,00"));
        bond(w);
        // The byte arrays made here are temporaries, but they live until the call has ended, so
        // the pointers that prices receives stay valid while it types.
        prices(h.toLatin1(), i.toLatin1(), k.toLatin1(), holding.toLatin1(), time.toLatin1());
        QVERIFY(focused() == box(w, 13));
        press(focused(), Qt::Key_Return);
        QCOMPARE(box(w, 10)->text(), discount);
        QCOMPARE(box(w, 12)->text(), sum);
        QCOMPARE(box(w, 13)->text(), tax);
        QVERIFY(named<QLineEdit>(w, QStringLiteral("txtterbilang"))->text().endsWith(QStringLiteral(" Rupiah")));
        expectClean(script);
        click(w, QStringLiteral("cmd_tutup"));
    }

    void notWithheldAndSaved()
    {
        TestDb db;
        period();
        FakeHost host;
        MsgBoxScript script;
        QPointer<frmF113317> w = open<frmF113317>();
        bond(w);
        // Set from code after bond has passed the pickers, so no key in the picker hands it over.
        // It can reach the record only if the save reads the pickers itself, which the stored date
        // further down confirms.
        picker(w, "DTPicker1")->setDate(QDate(2007, 3, 20)); // the calendar's choice, never checked
        prices("100000000", "98500000", "2250000", "45", "182");
        // The discount edited in its box keeps its sign; brackets are the display.
        clickInto(box(w, 10));
        // The focused box shows a plain number with a minus, which can be read back when it is
        // left. Leaving it unchanged must give -1500000 in j2; losing the sign would turn the loss
        // into a gain.
        QCOMPARE(box(w, 10)->text(), QStringLiteral("-1500000"));
        press(focused(), Qt::Key_Return);
        QCOMPARE(w->record()->get(QStringLiteral("j2")).toLongLong(), -1500000);
        QCOMPARE(box(w, 10)->text(), QStringLiteral("(1.500.000)"));
        QVERIFY(enter(w, 14, QStringLiteral("kupon mei")));
        QVERIFY(focused() == named<QWidget>(w, QStringLiteral("Check12")));
        // Space ticks the box that says the tax is not withheld. The tax and its words go to zero
        // at once, while the sum stays at 750.000, as the stored record shows below.
        press(focused(), Qt::Key_Space);
        QCOMPARE(box(w, 13)->text(), QStringLiteral("0"));
        QCOMPARE(named<QLineEdit>(w, QStringLiteral("txtterbilang"))->text(), QStringLiteral("nol Rupiah"));
        press(focused(), Qt::Key_Return);
        QVERIFY(focused() == named<QWidget>(w, QStringLiteral("cmdSimpan")));
        script.answer(MsgResult::Yes).answer(MsgResult::Ok, QStringLiteral("Data Berhasil Disimpan"));
        press(focused(), Qt::Key_Space);
        expectClean(script);
        cF113317 r;
        // The typed 3 is filled up to six digits and the ending comes from the numbering setting,
        // which is read here instead of being written out.
        open(r, QStringLiteral("000003") + NoBukti::settingFor(4).value(1));
        QCOMPARE(r.GetTidakDipotong().toInt(), 1);
        QCOMPARE(r.GetPPhFinal().toLongLong(), 0);
        QCOMPARE(r.GetJml().toLongLong(), 750000);
        QCOMPARE(r.GetTglPerolehan(), QDate(2007, 3, 20));
        // This picker was not touched, so it still has the default date; together with the line
        // before it shows that the dates are not mixed up.
        QCOMPARE(r.GetTglPenjualan(), Setting);
        // Typed with a decimal comma, stored with a point and with all three decimals kept.
        QCOMPARE(r.get(QStringLiteral("d1")).toString(), QStringLiteral("12.125"));
        click(w, QStringLiteral("cmd_tutup"));
    }

    void theRowsRules()
    {
        TestDb db;
        period();
        FakeHost host;
        MsgBoxScript script;
        QPointer<frmF113317> w = open<frmF113317>();
        bond(w);
        // Run in order on one window, so later steps build on accepted values. The limits are
        // tested on both sides: a rate must lie above 0 and below 100, and a time period may equal
        // the holding period of 90 but not be 89.
        const struct
        {
            int index;
            const char *typed, *message;
        } steps[] = {
            {4, "", "Nama Obligasi Harus Diisi"},
            {4, "OBLIGASI", nullptr},
            {7, "0", "Tarif Tidak Boleh Lebih Kecil Atau Sama Dengan Nol"},
            {7, "100", "Tarif Tidak Boleh Lebih Besar Atau Sama Dengan 100 %"},
            {7, "9,5", nullptr},
            {15, "", "Invalid Number Format"},
            {15, "20", nullptr},
            {1, "0", "Holding Periode Tidak Boleh Lebih Kecil Atau Sama Dengan Nol Hari"},
            {1, "90", nullptr},
            {16, "89", "Time Periode Tidak Boleh Lebih Kecil Dari Holding Periode"},
            {16, "90", nullptr},
        };
        for (const auto &s : steps) {
            if (s.message)
                script.answer(MsgResult::Ok, QString::fromLatin1(s.message));
            QVERIFY2(enter(w, s.index, QString::fromLatin1(s.typed)) == !s.message, s.typed);
        }
        // The holding period raised afterwards: the save checks the time again.
        clickInto(box(w, 1));
        QTest::keySequence(box(w, 1), QKeySequence::SelectAll);
        QTest::keyClicks(box(w, 1), QStringLiteral("120"));
        QVERIFY(enter(w, 8, QStringLiteral("1000"))); // a click away: the time box is not left again
        script.answer(MsgResult::Ok, QStringLiteral("Time Periode Tidak Boleh Lebih Kecil Dari Holding Periode"));
        click(w, QStringLiteral("cmdSimpan"));
        QVERIFY(focused() == box(w, 16));
        typeEnter(QStringLiteral("180"));
        // A final tax of 0 while it is withheld: incomplete.
        clickInto(box(w, 14));
        script.answer(MsgResult::Ok, QStringLiteral("Harus Diisi Dengan Lengkap"));
        click(w, QStringLiteral("cmdSimpan"));
        // The same wording could come with another caption, so the title is compared as well.
        QCOMPARE(script.shown().last().title, QStringLiteral("PERINGATAN"));
        expectClean(script);
        click(w, QStringLiteral("cmd_tutup"));
    }
};

ZZ_TEST(FrmF113317Test)
#include "frmF113317_test.moc"

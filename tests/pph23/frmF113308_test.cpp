// The Pasal 26 certificate window under real keys and clicks.
#include "tests/pph23/Pph23Window.h"
#include "tests/support/FakeHost.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"

#include "library/pph23/cF113308.h"
#include "pph23/frmF113308.h"

using namespace Win23;

namespace {
// Fills the Pasal 26 certificate row by row and checks the treaty notice, the computed taxes and
// what saving or closing does to the draft. A row takes a gross, then a rate, then shows the tax;
// rows 8 and 9 have a net-income percentage between the gross and the rate. Entering a rate box
// whose row has a gross raises the notice, so its answer is queued before the key or click that
// moves there. Database, period and host have to exist before the window is opened.
const QString Treaty =
    QStringLiteral("Tarif Dapat Diubah Sesuai Dengan Tarif Perjanjian Penghindaran Pajak Berganda (P3B)");
const QString Asked = QStringLiteral("Data Telah Diubah. Simpan Perubahan?");
} // namespace

class FrmF113308Test : public QObject
{
    Q_OBJECT
private slots:
    // Goes through one plain row and both net-income rows in a single draft, because the total at
    // the end is the sum of all three taxes.
    void treatyRatesAndTheRows()
    {
        TestDb db;
        period();
        FakeHost host;
        MsgBoxScript script;
        QPointer<frmF113308> w = open<frmF113308>();
        QCOMPARE(w->windowTitle(), QStringLiteral("BUKTI PEMOTONGAN PAJAK PENGHASILAN PASAL 26"));
        QVERIFY(drafted(cF113308::Form()));
        QCOMPARE(button(w, "cmdLampiran")->text(), QStringLiteral("&Lampiran Bukti Potong Pasal 26"));
        header(w);
        QCOMPARE(box(w, 7)->text(), QStringLiteral("000001") + suffix()); // the Pasal 23 numbering
        QCOMPARE(focused(), box(w, 11));
        // A rate box without its gross shows no notice.
        clickInto(box(w, 15));
        QCOMPARE(script.shown().size(), 0);
        clickInto(box(w, 11));
        script.answer(MsgResult::Ok, Treaty); // Enter moves on to the rate
        typeEnter(QStringLiteral("100000000"));
        QCOMPARE(focused(), box(w, 12));
        // The tax is computed at the default 20 % as soon as the gross is left.
        QCOMPARE(box(w, 13)->text(), QStringLiteral("20.000.000"));
        typeEnter(QStringLiteral("10"));
        QCOMPARE(focused(), box(w, 13));
        // The box that has the focus shows bare digits; the same box showed 20.000.000 with
        // separators while the focus was elsewhere.
        QCOMPARE(box(w, 13)->text(), QStringLiteral("10000000"));
        QTest::keyClick(focused(), Qt::Key_Return);
        QCOMPARE(focused(), button(w, "cmdLampiran"));
        QTest::keyClick(focused(), Qt::Key_Tab);
        QCOMPARE(focused(), box(w, 14));
        // Every entry of a rate box with a gross shows it again; the net-income
        // boxes never do.
        script.answer(MsgResult::Ok, Treaty);
        clickInto(box(w, 12));
        enter(w, 32, QStringLiteral("1000000000"));
        QCOMPARE(focused(), box(w, 33));
        script.answer(MsgResult::Ok, Treaty);
        // 25 is the net-income percentage: 25 % of 1000000000 is 250000000, and 20 % of that is
        // the 50000000 expected in box 35.
        typeEnter(QStringLiteral("25"));
        QCOMPARE(focused(), box(w, 34));
        QTest::keyClick(focused(), Qt::Key_Return);
        QCOMPARE(box(w, 35)->text(), QStringLiteral("50000000"));
        QTest::keyClick(focused(), Qt::Key_Return);
        typeEnter(QStringLiteral("40000000"));
        // Queued only now because the Enter before led from the gross to the net income, which
        // shows no notice; the Enter after 10 leads to the rate.
        script.answer(MsgResult::Ok, Treaty);
        typeEnter(QStringLiteral("10"));
        QTest::keyClick(focused(), Qt::Key_Return);
        QTest::keyClick(focused(), Qt::Key_Return);
        QCOMPARE(focused(), box(w, 40));
        enter(w, 42, QStringLiteral("0"));
        QCOMPARE(focused(), box(w, 46));
        // 10000000 from the first row, 50000000 from row 8 and 800000 from row 9, which is 20 % of
        // 10 % of 40000000.
        QCOMPARE(box(w, 43)->text(), QStringLiteral("60.800.000"));
        QCOMPARE(box(w, 44)->text(), QStringLiteral("enam puluh juta delapan ratus ribu Rupiah"));
        QVERIFY2(script.failures().isEmpty(), qPrintable(failures(script)));
        // The treaty rate typed as 10 is kept with two decimals and a point, whatever the box
        // displays.
        QCOMPARE(w->record()->get(QStringLiteral("A14")).toString(), QStringLiteral("10.00"));
        QCOMPARE(w->record()->get(QStringLiteral("A95")).toLongLong(), 800000);
        script.answer(MsgResult::No, Asked); // typed, not saved: Tidak drops the draft
        click(w, "cmdTutup");
        // The closing has to be worked off before the draft is looked up.
        settle();
        QVERIFY2(script.failures().isEmpty(), qPrintable(failures(script)));
        QVERIFY(!drafted(cF113308::Form()));
    }

    // The notice belongs to entering the rate box, not to the window becoming active again.
    // Without that difference, closing the notice could itself bring up the next one.
    void noticeIsNotShownAgainOnReturn()
    {
        TestDb db;
        period();
        FakeHost host;
        MsgBoxScript script;
        QPointer<frmF113308> w = open<frmF113308>();
        header(w);
        typeEnter(QStringLiteral("1000000"));
        QCOMPARE(script.shown().size(), 1); // the notice, on entering the rate
        // Empties the list of shown messages, so that the check at the end sees only what the
        // change of activation brings up.
        script.clear();
        QCOMPARE(focused(), box(w, 12));
        // The main window loses and regains the activation (as when the notice
        // closes): the rate box is not entered anew.
        QWidget other;
        FakeHost::activate(&other);
        FakeHost::activate(host.mainWidget());
        QCOMPARE(focused(), box(w, 12));
        QVERIFY(script.shown().isEmpty());
        click(w, "cmdTutup");
    }

    // The columns are box numbers, not amounts: the same steps run on both rows that are taxed on
    // a percentage of the gross.
    void rowsOnNetIncome_data()
    {
        QTest::addColumn<int>("gross");
        QTest::addColumn<int>("net");
        QTest::addColumn<int>("tax");
        QTest::newRow("row 8") << 32 << 33 << 35;
        QTest::newRow("row 9") << 36 << 37 << 39;
    }
    void rowsOnNetIncome()
    {
        QFETCH(int, gross);
        QFETCH(int, net);
        QFETCH(int, tax);
        TestDb db;
        period();
        FakeHost host;
        MsgBoxScript script;
        QPointer<frmF113308> w = open<frmF113308>();
        header(w);
        const QString netZero =
            QStringLiteral("Perkiraan Penghasilan Netto Tidak Boleh Lebih Kecil Atau Sama Dengan Nol");
        enter(w, net, QStringLiteral("0")); // accepted while the row has no gross
        // The limit is 100 % inclusive, so a value just above it is tried, typed with a decimal
        // comma.
        script.answer(MsgResult::Ok, QStringLiteral("Perkiraan Penghasilan Netto Tidak Boleh Lebih Besar Dari 100 %"));
        enter(w, net, QStringLiteral("100,5"));
        QCOMPARE(focused(), box(w, net));
        // Back to 0, which is still accepted because the gross is still empty; the steps below
        // depend on this 0.
        typeEnter(QStringLiteral("0"));
        // The gross typed, then a click into the tax: with no net income the
        // tax is sent back to it, unstored.
        clickInto(box(w, gross));
        // Typed without Enter: the click into the tax is what leaves the gross, and it jumps over
        // the net income and the rate.
        QTest::keyClicks(box(w, gross), QStringLiteral("1000000"));
        clickInto(box(w, tax));
        QCOMPARE(focused(), box(w, tax));
        script.answer(MsgResult::Ok, netZero);
        typeEnter(QStringLiteral("100000"));
        QCOMPARE(focused(), box(w, net));
        // Row 8 keeps its tax in A85 and row 9 in A95; 0 shows that the typed 100000 never reached
        // the record.
        QCOMPARE(w->record()->get(QStringLiteral("A%1").arg(gross == 32 ? 85 : 95)).toLongLong(), 0);
        // And leaving the net income at 0 with a gross is refused.
        script.answer(MsgResult::Ok, netZero);
        typeEnter(QStringLiteral("0"));
        QCOMPARE(focused(), box(w, net));
        QVERIFY2(script.failures().isEmpty(), qPrintable(failures(script)));
        click(w, "cmdTutup");
    }

    // A certificate without any tax is refused on saving; one gross is enough to make it pass, as
    // its tax is computed at the default rate.
    void saveNeedsATax()
    {
        TestDb db;
        period();
        FakeHost host;
        MsgBoxScript script;
        QPointer<frmF113308> w = open<frmF113308>();
        header(w);
        // The text is compared as it stands, with the leading asterisks and the blank at the end.
        script.answer(MsgResult::Ok,
                      QStringLiteral("** Jumlah Pajak Penghasilan Tidak Boleh Lebih Kecil Atau Sama Dengan Nol "));
        click(w, "cmdSimpan");
        // Box 23 is a gross as well, so Enter moves on to its rate and raises the notice.
        script.answer(MsgResult::Ok, Treaty);
        enter(w, 23, QStringLiteral("5000000"));
        script.answer(MsgResult::Yes, QStringLiteral("Apakah Data Tersebut Akan Disimpan ?"))
            .answer(MsgResult::Ok, QStringLiteral("Data Berhasil Disimpan"));
        click(w, "cmdSimpan");
        QVERIFY2(script.failures().isEmpty(), qPrintable(failures(script)));
        QCOMPARE(stored(QStringLiteral("F113308")), 1);
        QVERIFY(drafted(cF113308::Form())); // the next draft
        click(w, "cmdTutup");
    }
};

ZZ_TEST(FrmF113308Test)
#include "frmF113308_test.moc"

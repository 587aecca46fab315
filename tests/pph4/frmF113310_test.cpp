// The interest certificate window: its two kinds, the exemption letters through
// their dialog, the places of deposit kept as pairs, its focus table and its
// completeness on the gross amounts.
#include "tests/pph4/Pph4WindowFixture.h"
#include "tests/support/FakeHost.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"

#include "counterparties/Register.h"
#include "counterparties/frmInputSKB.h"
#include "library/pph4/cF113310.h"
#include "pph4/frmF113310.h"

#include <QCheckBox>
#include <QRadioButton>

using namespace Pph4Win;

namespace {
// Drives the certificate window through its own widgets and compares the boxes on screen, the
// record behind them and the stored rows. Each test makes a TestDb, sets the kind through opened
// before the window is built, walks the header with counterpartyNumberAndDate and then works on
// single rows. Boxes are found by index: the first row's gross, rate and tax are 58, 57 and 56,
// and the next row begins at 55. Answers are queued in the MsgBoxScript before the step that
// raises the message, and expectClean then checks that the script was used up as planned.
const QString Caption = QStringLiteral("BUKTI PEMOTONGAN PPh BUNGA DEPOSITO/TABUNGAN, DISKONTO SBI, JASA GIRO (FINAL)");

// Has to run before open, because the window takes its kind from the application state while it is
// built: 1 gives the resident's caption with places and letters in use, 2 the non-resident's with
// both disabled.
void opened(int kind)
{
    period();
    App().intJenisBukti = qint16(kind);
    App().strKdForm = QStringLiteral("F113310");
}

// The letter of an exemption row, given (or removed with an empty number) and confirmed.
void letter(frmF113310 *w, int row, const QString &number, bool confirm = true)
{
    // The dialog is modal, so the click that opens it cannot be followed by plain statements: the
    // first function works inside the dialog, the second makes the click that brings it up.
    inModal<frmInputSKB>(
        [&](frmInputSKB *d) {
            // Clicked only when its state differs from the wanted one. A ticked box with an empty
            // number is cleared and an unticked box with a number is ticked; a blind click would
            // turn an existing letter off when a new number is given.
            auto *check = named<QCheckBox>(d, QStringLiteral("chkSKB"));
            if (check->isChecked() == number.isEmpty())
                QTest::mouseClick(check, Qt::LeftButton);
            if (!number.isEmpty()) {
                QTest::keyClicks(named<QLineEdit>(d, QStringLiteral("txtNoSKB")), number);
                press(named<QLineEdit>(d, QStringLiteral("txtNoSKB")), Qt::Key_Return);
            }
            // Without confirm the dialog is left through cmdTutup after the same edits, which lets
            // a test show that they are dropped.
            QTest::mouseClick(named<QPushButton>(d, confirm ? QStringLiteral("cmdOk") : QStringLiteral("cmdTutup")),
                              Qt::LeftButton);
        },
        [&] { click(w, QStringLiteral("cmdSKB(%1)").arg(row)); });
}

// A QVERIFY that fails in here returns from this helper only. The calling test is marked as failed
// but goes on, so later failures may just follow from a wrong focus at this point.
void counterpartyNumberAndDate(frmF113310 *w)
{
    nilCounterparty(w, named<NpwpEdit>(w, QStringLiteral("mskNPWPLT")), 5, 4);
    QVERIFY(focused() == box(w, 11));
    typeEnter(QStringLiteral("000001/PPH4"));
    press(focused(), Qt::Key_Return); // the date
}
} // namespace

class FrmF113310Test : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { registerCounterpartyWindows(); }

    void aResidentsInterestWithItsLetters()
    {
        TestDb db;
        opened(1);
        FakeHost host;
        MsgBoxScript script;
        QPointer<frmF113310> w = open<frmF113310>();
        QCOMPARE(w->windowTitle(), Caption + QStringLiteral("(WAJIB PAJAK DALAM NEGERI)"));
        QVERIFY(named<QRadioButton>(w, QStringLiteral("OptDN(4)"))->isChecked());
        counterpartyNumberAndDate(w);
        QVERIFY(focused() == named<QWidget>(w, QStringLiteral("cmdSKB(0)")));
        QVERIFY(enter(w, 58, QStringLiteral("100000000")));
        QCOMPARE(box(w, 57)->text(), QStringLiteral("20")); // the rate bare while it is typed
        QCOMPARE(box(w, 56)->text(), QStringLiteral("20.000.000"));
        // 1001 at 15 percent is 150.15, and the tax box must show whole rupiah, 150. The amount is
        // chosen so that the result is not a round figure.
        QVERIFY(enter(w, 55, QStringLiteral("1001")));
        typeEnter(QStringLiteral("15"));
        QCOMPARE(box(w, 53)->text(), QStringLiteral("150"));
        press(focused(), Qt::Key_Return);
        QVERIFY(focused() == named<QWidget>(w, QStringLiteral("cmdSKB(2)"))); // the next row's letter
        QVERIFY(enter(w, 49, QStringLiteral("30000000")));
        QCOMPARE(box(w, 47)->text(), QStringLiteral("6.000.000"));
        // A letter: tax 0, locked; a new gross keeps it 0; the rate leads to the next letter.
        letter(w, 3, QStringLiteral("kep-12/wpj.04/2007"));
        // Button 3 writes the field NoSKB2, so button index and field number do not run in step.
        // The number was typed in small letters and must arrive in capitals.
        QCOMPARE(w->record()->get(QStringLiteral("NoSKB2")).toString(), QStringLiteral("KEP-12/WPJ.04/2007"));
        QCOMPARE(box(w, 47)->text(), QStringLiteral("0"));
        QVERIFY(box(w, 47)->isReadOnly());
        // The same gross is typed again to trigger the computation: at 20 percent it would give
        // 6.000.000 if the letter were not respected. After the rate the focus passes over the
        // locked tax box.
        QVERIFY(enter(w, 49, QStringLiteral("30000000")));
        typeEnter(QStringLiteral("20"));
        QVERIFY(focused() == named<QWidget>(w, QStringLiteral("cmdSKB(4)")));
        QCOMPARE(box(w, 47)->text(), QStringLiteral("0"));
        // The total takes the exempt row as 0: 20.000.000 + 150 + 0. Once the letter is gone the
        // row's 6.000.000 comes back and the total becomes 26.000.150.
        QCOMPARE(box(w, 29)->text(), QStringLiteral("20.000.150"));
        // Tutup in the dialog changes nothing; the letter removed computes the tax again.
        letter(w, 3, QString(), false);
        QVERIFY(box(w, 47)->isReadOnly());
        letter(w, 3, QString());
        QVERIFY(!box(w, 47)->isReadOnly());
        QCOMPARE(box(w, 47)->text(), QStringLiteral("6.000.000"));
        QCOMPARE(box(w, 29)->text(), QStringLiteral("26.000.150"));
        // The places of deposit are stored as pairs.
        QTest::mouseClick(named<QRadioButton>(w, QStringLiteral("OptLN(3)")), Qt::LeftButton);
        // Option pair 3 is kept in LN1C and DN1C, and exactly one of the two fields may be 1.
        // Switching to DN and back to LN shows that the field of the option left behind is reset
        // to 0 each time.
        QCOMPARE(w->record()->get(QStringLiteral("LN1C")).toInt(), 1);
        QCOMPARE(w->record()->get(QStringLiteral("DN1C")).toInt(), 0);
        QTest::mouseClick(named<QRadioButton>(w, QStringLiteral("OptDN(3)")), Qt::LeftButton);
        QTest::mouseClick(named<QRadioButton>(w, QStringLiteral("OptLN(3)")), Qt::LeftButton);
        QCOMPARE(w->record()->get(QStringLiteral("LN1C")).toInt(), 1);
        QCOMPARE(w->record()->get(QStringLiteral("DN1C")).toInt(), 0);
        // Row 5 gets a letter but no gross. It serves the reopening below, where a locked row is
        // needed whose stored tax can be changed from outside.
        letter(w, 5, QStringLiteral("KEP-13"));
        script.answer(MsgResult::Yes).answer(MsgResult::Ok, QStringLiteral("Data Berhasil Disimpan"));
        click(w, QStringLiteral("cmdSimpan"));
        expectClean(script);
        QCOMPARE(stored(QStringLiteral("F113310")), 1);
        click(w, QStringLiteral("cmdTutup"));
        settle();
        // Opened from the list: the record's places, its letters' locks, its own tax.
        cDataGateway().ExecSQL(QStringLiteral("UPDATE F113310 SET B45 = 7 WHERE NOBUKTI = '000001/PPH4'"));
        fromList(QStringLiteral("000001/PPH4"));
        w = open<frmF113310>();
        QVERIFY(named<QRadioButton>(w, QStringLiteral("OptLN(3)"))->isChecked());
        QVERIFY(!named<QRadioButton>(w, QStringLiteral("OptDN(3)"))->isChecked());
        // The locks are rebuilt from the stored letters: row 5 has one, while row 3 lost its own
        // before the save and must be open for typing again.
        QVERIFY(box(w, 32)->isReadOnly());
        QVERIFY(!box(w, 47)->isReadOnly());
        QCOMPARE(box(w, 32)->text(), QStringLiteral("7")); // opening never rewrites a stored tax
        QCOMPARE(w->record()->get(QStringLiteral("B45")).toLongLong(), 7);
        expectClean(script);
        click(w, QStringLiteral("cmdTutup"));
    }

    void aNonResidentHasNoPlacesNorLetters()
    {
        TestDb db;
        opened(2);
        FakeHost host;
        MsgBoxScript script;
        QPointer<frmF113310> w = open<frmF113310>();
        QCOMPARE(w->windowTitle(), Caption + QStringLiteral("(WAJIB PAJAK LUAR NEGERI)"));
        // The pairs are checked as both unset and disabled: a default choice left on a
        // non-resident's certificate could not be undone by the user.
        for (int p = 1; p <= 5; ++p)
            for (const char *o : {"OptDN(%1)", "OptLN(%1)"}) {
                auto *option = named<QRadioButton>(w, QString::fromLatin1(o).arg(p));
                QVERIFY(!option->isChecked());
                QVERIFY(!option->isEnabled());
            }
        for (int i = 0; i < 6; ++i)
            QVERIFY(!named<QPushButton>(w, QStringLiteral("cmdSKB(%1)").arg(i))->isEnabled());
        counterpartyNumberAndDate(w);
        QVERIFY(focused() == box(w, 58));
        QVERIFY(enter(w, 58, QStringLiteral("1000")));
        typeEnter(QStringLiteral("20"));
        // The tax box is a normal stop here because no letter locks it; 200 is what 1000 at 20
        // percent gives, so typing it changes nothing.
        typeEnter(QStringLiteral("200"));
        QVERIFY(focused() == box(w, 55)); // no letter button to stop at
        expectClean(script);
        click(w, QStringLiteral("cmdTutup"));
    }

    void rowRulesAndTheCompleteness()
    {
        TestDb db;
        opened(1);
        FakeHost host;
        MsgBoxScript script;
        QPointer<frmF113310> w = open<frmF113310>();
        counterpartyNumberAndDate(w);
        const QString above = QStringLiteral("PPh Yang Dipotong Tidak Boleh Lebih Besar Atau Sama Dengan Jumlah Bruto");
        script.answer(MsgResult::Ok, QStringLiteral("Tarif Tidak Boleh Lebih Kecil Atau Sama Dengan Nol"));
        // enter returns false when the box refuses the value and keeps the focus, so the next
        // typeEnter goes into the same rate box again.
        QVERIFY(!enter(w, 23, QStringLiteral("0")));
        typeEnter(QStringLiteral("20"));
        QVERIFY(focused() == box(w, 24));
        script.answer(MsgResult::Ok, above);
        // With no gross in the row any tax above zero is too much: 5 is not below 0. The 0 typed
        // afterwards is accepted, although it equals the gross, so an empty row can still be
        // passed.
        typeEnter(QStringLiteral("5"));
        QVERIFY(focused() == box(w, 24));
        QCOMPARE(script.shown().last().text, above); // no trailing blank without a gross
        typeEnter(QStringLiteral("0"));
        // Row 6: a tax without its kind of income sends the focus to the kind.
        QVERIFY(enter(w, 26, QStringLiteral("1000")));
        script.answer(MsgResult::Ok, QStringLiteral("Jenis Penghasilan Harus Diisi"));
        // enter reports true although the tax is not taken over: the focus does leave the box, but
        // for the kind of income in box 25. The record keeps the computed 200, which is 1000 at 20
        // percent, until the kind is filled in and 100 is typed again.
        QVERIFY(enter(w, 28, QStringLiteral("100")));
        QVERIFY(focused() == box(w, 25));
        QCOMPARE(w->record()->get(QStringLiteral("B65")).toLongLong(), 200);
        typeEnter(QStringLiteral("hadiah tabungan"));
        QVERIFY(focused() == box(w, 26));
        QVERIFY(enter(w, 28, QStringLiteral("100")));
        QVERIFY(focused() == box(w, 15));
        QCOMPARE(w->record()->get(QStringLiteral("B65")).toLongLong(), 100);
        // All gross amounts 0: incomplete; a gross whose row is exempt is enough.
        QVERIFY(enter(w, 26, QStringLiteral("0")));
        // The click moves the focus out of the row before the save is pressed, so the gross of 0
        // has been handed over by then.
        clickInto(box(w, 15));
        script.answer(MsgResult::Ok, QStringLiteral("Harus Diisi Dengan Lengkap"));
        click(w, QStringLiteral("cmdSimpan"));
        QCOMPARE(script.shown().last().title, QStringLiteral("PERINGATAN"));
        letter(w, 4, QStringLiteral("KEP-1"));
        // The exempt row brings no tax, so the total stays 0 and the save must still go through.
        // Completeness therefore hangs on a gross amount and not on the total tax.
        QVERIFY(enter(w, 36, QStringLiteral("5000000")));
        QCOMPARE(box(w, 29)->text(), QStringLiteral("0"));
        script.answer(MsgResult::Yes).answer(MsgResult::Ok, QStringLiteral("Data Berhasil Disimpan"));
        click(w, QStringLiteral("cmdSimpan"));
        QCOMPARE(stored(QStringLiteral("F113310")), 1);
        expectClean(script);
        click(w, QStringLiteral("cmdTutup"));
    }
};

ZZ_TEST(FrmF113310Test)
#include "frmF113310_test.moc"

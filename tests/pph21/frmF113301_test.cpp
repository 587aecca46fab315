// The Pasal 21 certificate's own cells and its PTKP dialog.
#include "tests/pph21/CertWindowFixture.h"
#include "tests/support/Drive.h"
#include "tests/support/FakeHost.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"

#include "common/Formats.h"
#include "common/MsgBox.h"
#include "common/Validation.h"
#include "library/core/Scaled.h"
#include "library/core/cDataGateway.h"
#include "library/pph21/cF113301.h"
#include "pph21/frmF113301.h"
#include "pph21/frmInputPTKP.h"

#include <QComboBox>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <functional>

using namespace CertWin;

namespace {
// Works through the counterparty boxes, box 2 and the date, so a test can go straight to the
// amounts. Call it after the database, the period, the host and the message script exist, as the
// slots below do. The result of enter() is dropped here, so a refusal in this step shows up only
// later in the test. The QPointer turns null if the window deletes itself.
QPointer<frmF113301> ready()
{
    QPointer<frmF113301> w = open<frmF113301>();
    nilCounterparty(w, 4, 5);
    enter(w, 2, QStringLiteral("1"));
    acceptDate(w);
    return w;
}

// Reads the record, not the box, so it shows what the window really handed over. A value that does
// not convert to a number reads as 0, which means a comparison with 0 cannot tell an empty field
// from a zero one.
qint64 cell(frmF113301 *w, const char *field)
{
    return w->record()->get(QString::fromLatin1(field)).toLongLong();
}

// Opens the PTKP dialog of a row by a click on its button and works in it
// while it is shown; a dialog the work left open is closed with "Tutup".
void inDialog(frmF113301 *w, int row, const std::function<void(frmInputPTKP *)> &work)
{
    // The handler is registered before the click below opens the dialog. It holds work by
    // reference, so it has to run before inDialog returns.
    Drive::whenShown(QStringLiteral("frmInputPTKP"), [&](QWidget *shown) {
        auto *d = qobject_cast<frmInputPTKP *>(shown);
        QVERIFY(d);
        work(d);
        // A QVERIFY that fails inside work leaves only work, so the dialog is still closed here.
        // After an OK the dialog is already hidden and Tutup is not clicked.
        if (d->isVisible())
            Drive::click(Drive::find(d, QStringLiteral("cmdTutup")));
    });
    // The button name carries the row, so row 0 clicks "cmdPerhitungan(0)". The Latin-1 bytes are
    // a temporary that lives until the end of this statement, which is long enough for button().
    Drive::click(button(w, QStringLiteral("cmdPerhitungan(%1)").arg(row).toLatin1().constData()));
}

// Types into a box of the dialog and presses Enter; true when the box let the focus go.
bool enterIn(frmInputPTKP *d, int index, const QString &text)
{
    auto *b = d->findChild<QLineEdit *>(QStringLiteral("txtFld(%1)").arg(index));
    Drive::typeIn(b, text);
    // A box that did not take the focus counts as a failure before Enter is sent, since that key
    // would land in some other widget.
    if (QApplication::focusWidget() != b)
        return false;
    Drive::enter();
    return QApplication::focusWidget() != b;
}

// Chooses a kind in a combo as a person does: a click into it, typed letters
// refused, the arrow keys, then Enter leaves it and its check runs.
void chooseKind(QComboBox *combo, int index)
{
    // Expects the combo to stand on index 0, because the arrow presses are counted from there:
    // index 2 takes two presses of Down. A failed QCOMPARE in here leaves only this helper, not
    // the test that called it.
    focus(combo);
    Drive::type(QStringLiteral("P"));
    QCOMPARE(combo->currentIndex(), 0); // typed letters choose nothing
    for (int i = 0; i < index; ++i)
        Drive::key(Qt::Key_Down);
    QCOMPARE(combo->currentIndex(), index);
    Drive::enter();
    QVERIFY(!combo->hasFocus());
}

// The allowance comes from the database for the given date, so the tests derive their limits from
// it and hold no fixed amount. It is read with no decimals, as whole rupiah.
qint64 ptkpAt(const QDate &d)
{
    cDataGateway gw;
    return Scaled::readStored(gw.GetPTKP(d).value(QStringLiteral("PTKP")), 0).value;
}
} // namespace

// Each slot builds its own database, period, host and message script before it opens the window.
// Expected messages are queued in the script ahead of the action that raises them, and
// script.failures() is then checked to be empty.
class FrmF113301Test : public QObject
{
    Q_OBJECT
private slots:
    void cellRules_data()
    {
        // Only the last step is under test; the ones before it set the scene and must be accepted.
        // In "18=1000000", "19=1000000" the gross goes into box 18 first, then the tax in box 19
        // is refused because it equals the gross.
        QTest::addColumn<QStringList>("steps"); // "box=value" in order
        QTest::addColumn<QString>("message");   // of the last step; empty: accepted
        QTest::newRow("row 6 tax equal to gross")
            << QStringList{"18=1000000", "19=1000000"}
            << "PPh Yang Dipotong Tidak Boleh Lebih Besar Atau Sama Dengan Jumlah Penghasilan Bruto";
        QTest::newRow("row 6 tax below gross") << QStringList{"18=1000000", "19=999999"} << "";
        QTest::newRow("row 8 tax without gross")
            << QStringList{"22=0", "24=5000"}
            << "PPh Yang Dipotong Tidak Boleh Lebih Besar Atau Sama Dengan Jumlah Penghasilan Bruto";
        // Zero tax on zero gross passes although the two are equal, so the rule "not equal to
        // gross" applies only once there is a tax.
        QTest::newRow("row 8 nothing at all") << QStringList{"22=0", "24=0"} << "";
        // A cleared rate gets the message for zero or less, not the one for a malformed number.
        QTest::newRow("row 8 rate cleared")
            << QStringList{"22=1000000", "39="} << "Tarif Tidak Boleh Lebih Kecil Atau Sama Dengan Nol";
        QTest::newRow("rate of 100") << QStringList{"22=1000000", "39=100"}
                                     << "Tarif Tidak Boleh Lebih Besar Atau Sama Dengan 100 %";
        // The comma is the decimal mark. 99,99 is the highest rate with two decimals that stays
        // under the refused 100.
        QTest::newRow("rate below 100") << QStringList{"22=1000000", "39=99,99"} << "";
        // Unlike the rate, the net estimate may be exactly 100; 101 in the next row is the first
        // whole number refused.
        QTest::newRow("net estimate of 100") << QStringList{"22=1000000", "23=100"} << "";
        QTest::newRow("net estimate above 100")
            << QStringList{"22=1000000", "23=101"}
            << "Tarif Perkiraan Penghasilan Netto Tidak Boleh Lebih Besar Dari 100 %";
        QTest::newRow("not a number") << QStringList{"10=1,2,3"} << "Invalid Number Format";
    }
    void cellRules()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, message);
        TestDb db;
        period();
        FakeHost host;
        MsgBoxScript script;
        QPointer<frmF113301> w = ready();
        // takeLast also removes the step from the list, so the loop below enters only the
        // preparing steps.
        const QString last = steps.takeLast();
        for (const QString &s : steps)
            QVERIFY(enter(w, s.section(QLatin1Char('='), 0, 0).toInt(), s.section(QLatin1Char('='), 1)));
        const int index = last.section(QLatin1Char('='), 0, 0).toInt();
        // Takes everything after the first equals sign, so "39=" gives an empty value and clears
        // the box.
        const QString value = last.section(QLatin1Char('='), 1);
        // Maps a box to its record field. A new data row whose last step uses another box needs an
        // entry here, or the lookup gives an empty field name.
        const QHash<int, QString> fields{{18, "B73"}, {19, "B76"}, {22, "B93"}, {23, "B94"},
                                         {39, "B95"}, {24, "B96"}, {10, "B33"}};
        // Read after the preparing steps, so the comparison below sees only what the last step
        // changed.
        const QVariant before = w->record()->get(fields.value(index));
        if (!message.isEmpty())
            script.answer(MsgResult::Ok, message);
        // enter() has to report acceptance exactly when the row names no message, so one line
        // covers both outcomes.
        QCOMPARE(enter(w, index, value), message.isEmpty());
        if (!message.isEmpty()) { // a refused value never reaches the record; the focus stays
            QCOMPARE(w->record()->get(fields.value(index)), before);
            QCOMPARE(QApplication::focusWidget(), box(w, index));
        }
        QVERIFY2(script.failures().isEmpty(), qPrintable(script.failures().join(QLatin1Char('|'))));
        click(w, "cmdTutup");
    }

    void emptyBoxBecomesZeroAndTheTotalIsInWords()
    {
        TestDb db;
        period();
        FakeHost host;
        MsgBoxScript script;
        QPointer<frmF113301> w = ready();
        QVERIFY(enter(w, 10, QStringLiteral("30000000")));
        QVERIFY(cell(w, "JmlB6") > 0);
        // Box 25 shows the same total as the record, in the display format.
        QCOMPARE(box(w, 25)->text(), Fmt::amount(cell(w, "JmlB6")));
        const QString words = w->findChild<QLineEdit *>(QStringLiteral("txtTerbilang"))->text();
        QVERIFY(words.endsWith(QStringLiteral("Rupiah")));
        // Guards the join between the number words and the currency: one space, not two.
        QVERIFY(!words.endsWith(QStringLiteral("  Rupiah")));
        QVERIFY(enter(w, 10, QString()));
        QCOMPARE(box(w, 10)->text(), QStringLiteral("0"));
        QCOMPARE(cell(w, "B33"), 0);
        QVERIFY(script.failures().isEmpty());
        click(w, "cmdTutup");
    }

    // Typed amounts whose total passes fifteen digits: the box that makes it so
    // is refused with the reason and keeps the focus; nothing is stored.
    void totalPastFifteenDigitsIsRefusedInTheWindow()
    {
        TestDb db;
        period();
        FakeHost host;
        MsgBoxScript script;
        QPointer<frmF113301> w = ready();
        // Uses real clicks and keys. A failed check in here returns only from the lambda, so the
        // failure text lists the messages shown, as one of them may have kept the focus elsewhere.
        auto type = [&](int index, const QString &digits) {
            QLineEdit *b = box(w, index);
            QTest::mouseClick(b, Qt::LeftButton);
            QVERIFY2(QApplication::focusWidget() == b, qPrintable(script.texts().join(QLatin1Char('|'))));
            QTest::keyClick(b, Qt::Key_A, Qt::ControlModifier); // the click placed the cursor
            QTest::keyClicks(b, digits);
            QTest::keyClick(b, Qt::Key_Return);
        };
        type(18, QStringLiteral("999999999999999")); // row 7 gross
        // The tax is 99 rupiah below the gross, so it passes the rule that tax must stay under
        // gross and brings the total to 999.999.999.999.900, just inside fifteen digits.
        type(19, QStringLiteral("999999999999900")); // row 7 tax
        QVERIFY2(script.failures().isEmpty(), qPrintable(script.texts().join(QLatin1Char('|'))));
        // The experts' gross adds its computed tax: the total passes fifteen digits.
        script.answer(MsgResult::Ok, QStringLiteral("JmlB6 (1.074.999.999.999.900) melebihi 15 digit"));
        // The total in the expected message is the 999.999.999.999.900 already held plus
        // 75.000.000.000.000 of computed tax, about 7,5 % of this gross.
        type(22, QStringLiteral("999999999999999"));
        QVERIFY2(script.failures().isEmpty(), qPrintable(script.failures().join(QLatin1Char('|'))));
        QCOMPARE(QApplication::focusWidget(), box(w, 22));
        QCOMPARE(cell(w, "JmlB6"), 999999999999900LL);                     // what it held before
        script.answer(MsgResult::Ok, QStringLiteral("melebihi 15 digit")); // Simpan checks the box first
        QTest::mouseClick(button(w, "cmdSimpan"), Qt::LeftButton);
        QVERIFY2(script.failures().isEmpty(), qPrintable(script.failures().join(QLatin1Char('|'))));
        cDataGateway gw;
        QCOMPARE(gw.Scalar(QStringLiteral("SELECT COUNT(*) FROM F113301 WHERE JmlB6 > 999999999999999")).toInt(), 0);
        // Brought back within fifteen digits, the box lets the focus go.
        QLineEdit *b = box(w, 22);
        // The focus never left box 22, so no click is needed; selecting all replaces the refused
        // digits.
        QTest::keyClick(b, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(b, QStringLiteral("1000"));
        QTest::keyClick(b, Qt::Key_Return);
        QVERIFY2(script.failures().isEmpty(), qPrintable(script.texts().join(QLatin1Char('|'))));
        QVERIFY(QApplication::focusWidget() != b);
        // There is room for 99 rupiah more. At the same 7,5 % a gross of 1000 adds 75, which gives
        // 999.999.999.999.975.
        QVERIFY(cell(w, "JmlB6") > 999999999999900LL && cell(w, "JmlB6") <= 999999999999999LL);
        w->closeWindow();
    }

    void kindsAndTheZeroTaxSave()
    {
        TestDb db;
        period();
        FakeHost host;
        MsgBoxScript script;
        QPointer<frmF113301> w = ready();
        auto *combo = w->findChild<QComboBox *>(QStringLiteral("Combo2"));
        QCOMPARE(combo->count(), 3);
        QCOMPARE(combo->currentIndex(), 0);
        chooseKind(combo, 2);
        QCOMPARE(combo->currentIndex(), 2);
        // The record keeps the position in the combo, counted from 0, not the text of the kind.
        QCOMPARE(w->record()->get(QStringLiteral("Cmb8")).toInt(), 2);
        // No tax and no income in the PTKP rows: refused.
        focus(button(w, "cmdTutup"));
        script.answer(MsgResult::Ok,
                      QStringLiteral("Jumlah Pajak Penghasilan Tidak Boleh Lebih Kecil Atau Sama Dengan Nol!"));
        click(w, "cmdSimpan");
        QVERIFY(script.failures().isEmpty());
        click(w, "cmdTutup");
    }

    void ptkpDialogHandsTheRowBack()
    {
        TestDb db;
        period();
        FakeHost host;
        MsgBoxScript script;
        QPointer<frmF113301> w = ready();
        const qint64 ptkp = ptkpAt(QDate(2007, 5, 10));
        QVERIFY(ptkp > 0);
        // Starts at a value that is no tax, so the comparison with B16 fails if the dialog work
        // never ran.
        qint64 shownTax = -1;
        inDialog(w, 0, [&](frmInputPTKP *d) {
            // Both bounds met exactly: no tax.
            QVERIFY(enterIn(d, 1, QStringLiteral("10")));
            // The monthly allowance is a twelfth of the yearly one in whole rupiah. With a yearly
            // 13200000, say, this types 1100000, and the taxed case below types 1100001.
            QVERIFY(enterIn(d, 2, QString::number(ptkp / 12)));
            QCOMPARE(d->tax(), 0);
            // One rupiah over the month's allowance: the record computes the tax.
            QVERIFY(enterIn(d, 1, QStringLiteral("20")));
            QVERIFY(enterIn(d, 2, QString::number(ptkp / 12 + 1)));
            script.answer(MsgResult::Ok, QStringLiteral("Jumlah Tanggungan Maksimal Adalah 3 Orang"));
            // Too many dependants are corrected, not refused: after the message the box holds 3
            // and lets the focus go. The day count below behaves differently, as 32 keeps the
            // focus until a valid number is typed.
            QVERIFY(enterIn(d, 0, QStringLiteral("5")));
            QCOMPARE(d->findChild<QLineEdit *>(QStringLiteral("txtFld(0)"))->text(), QStringLiteral("3"));
            script.answer(MsgResult::Ok, QStringLiteral("Maksimal Jumlah Hari Kerja Bulan Ini Adalah 31 Hari"));
            QVERIFY(!enterIn(d, 1, QStringLiteral("32")));
            QVERIFY(enterIn(d, 1, QStringLiteral("31")));
            // Taken while the dialog is still open, then compared with what OK wrote to the
            // record.
            shownTax = d->tax();
            Drive::alt('O');
        });
        QCOMPARE(cell(w, "B13"), ptkp / 12 + 1);
        QCOMPARE(cell(w, "B16"), shownTax);
        QCOMPARE(cell(w, "JMLTNGGN1"), 3);
        QCOMPARE(cell(w, "JMLHARIKERJA"), 31);
        QCOMPARE(box(w, 6)->text(), Fmt::amount(ptkp / 12 + 1));
        // Tutup writes nothing back.
        inDialog(w, 0, [&](frmInputPTKP *d) { QVERIFY(enterIn(d, 2, QStringLiteral("777"))); });
        QCOMPARE(cell(w, "B13"), ptkp / 12 + 1);
        // A certificate without tax is stored once a PTKP row holds an income.
        inDialog(w, 0, [&](frmInputPTKP *d) {
            // Half of the monthly allowance, so the tax is zero but the row has an income. That
            // income is what lets the save pass, where kindsAndTheZeroTaxSave is refused.
            QVERIFY(enterIn(d, 2, QString::number(ptkp / 24)));
            QCOMPARE(d->tax(), 0);
            Drive::click(Drive::find(d, QStringLiteral("cmdOK")));
        });
        // The answers are used in order: Yes to the question before saving, then Ok to the notice
        // that it succeeded.
        script.answer(MsgResult::Yes).answer(MsgResult::Ok, QStringLiteral("Data Berhasil Disimpan"));
        click(w, "cmdSimpan");
        QCOMPARE(stored(QStringLiteral("F113301")), 1);
        QVERIFY2(script.failures().isEmpty(), qPrintable(script.failures().join(QLatin1Char('|'))));
        click(w, "cmdTutup");
    }

    void ptkpDialogRowsAndTheReadOnlyRevision()
    {
        TestDb db;
        period();
        FakeHost host;
        MsgBoxScript script;
        QPointer<frmF113301> w = ready();
        chooseKind(w->findChild<QComboBox *>(QStringLiteral("Combo2")), 1);
        QCOMPARE(cell(w, "Cmb8"), 1);
        // Row 2 has the option and the boxes for dependants and days switched off. No gross has
        // been entered in it, so a tax of 5 in box 4 is refused and only 0 gets through.
        inDialog(w, 2, [&](frmInputPTKP *d) {
            QVERIFY(!d->findChild<QRadioButton *>(QStringLiteral("optPTKP(0)"))->isEnabled());
            QVERIFY(!d->findChild<QLineEdit *>(QStringLiteral("txtFld(0)"))->isEnabled());
            QVERIFY(!d->findChild<QLineEdit *>(QStringLiteral("txtFld(1)"))->isEnabled());
            script.answer(MsgResult::Ok, QStringLiteral("Tidak Boleh Lebih Besar Atau Sama Dengan Penghasilan Bruto "));
            QVERIFY(!enterIn(d, 4, QStringLiteral("5")));
            QVERIFY(enterIn(d, 4, QStringLiteral("0")));
        });
        App().bEdit21 = false; // the dialog reads the editable flag when it opens
        inDialog(w, 1, [&](frmInputPTKP *d) {
            QVERIFY(!d->findChild<QPushButton *>(QStringLiteral("cmdOK"))->isEnabled());
            // The box still takes typing in a read-only revision; the block sits on OK. Both ways
            // to press it, mouse and Alt+O, must leave the dialog open.
            QVERIFY(enterIn(d, 2, QStringLiteral("5000000")));
            Drive::click(Drive::find(d, QStringLiteral("cmdOK")));
            Drive::alt('O');
            QVERIFY(d->isVisible()); // OK is off: only Tutup leaves
        });
        // The 5000000 typed above must not have reached the record.
        QCOMPARE(cell(w, "B63"), 0);
        QVERIFY2(script.failures().isEmpty(), qPrintable(script.failures().join(QLatin1Char('|'))));
        click(w, "cmdTutup");
    }
};

// The include below brings in the code moc generates for the Q_OBJECT class; a class declared in a
// .cpp file needs this to link.
ZZ_TEST(FrmF113301Test)
#include "frmF113301_test.moc"

// The Pasal 26 certificate's own cells and save check.
#include "tests/pph21/CertWindowFixture.h"
#include "tests/support/FakeHost.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"

#include "common/MsgBox.h"
#include "common/Validation.h"
#include "pph21/frmF113308_A.h"

#include <QTest>

using namespace CertWin;

namespace {
// Leaves the window with counterparty, box 39 and date worked through, ready for amounts. As the
// result of enter() is dropped, a refusal here surfaces only in a later check.
QPointer<frmF113308_A> ready()
{
    QPointer<frmF113308_A> w = open<frmF113308_A>();
    nilCounterparty(w, 37, 2);
    enter(w, 39, QStringLiteral("1"));
    acceptDate(w);
    return w;
}

// saveNeedsATax compares this text in full, so the line break, the double space after the first
// star and the trailing space all count.
const QString TwoLines =
    QStringLiteral("*  Nomor Bukti Pemotongan dan/atau Identitas Wajib Pajak Dipotong Harus Diisi Dengan Lengkap !\r\n"
                   "** Jumlah Pajak Penghasilan Tidak Boleh Lebih Kecil Atau Sama Dengan Nol ");
} // namespace

// The slots share no state: each opens its own window on a fresh database and queues the messages
// it expects before it causes them.
class FrmF113308ATest : public QObject
{
    Q_OBJECT
private slots:
    // Each row types a gross into box 19 and a tax into box 21. An empty message means that the
    // tax must be accepted.
    void cellRules_data()
    {
        QTest::addColumn<QString>("bruto");
        QTest::addColumn<QString>("pph");
        QTest::addColumn<QString>("message");
        const QString above =
            QStringLiteral("PPh Yang Dipotong Tidak Boleh Lebih Besar Atau Sama Dengan Jumlah Penghasilan Bruto ");
        // Zero tax is fine only while the gross is zero as well; with a gross of 1000000 the same
        // zero is refused further down.
        QTest::newRow("nothing") << "0"
                                 << "0"
                                 << "";
        QTest::newRow("tax without bruto") << "0"
                                           << "1" << above;
        QTest::newRow("tax equal to bruto") << "1000000"
                                            << "1000000" << above;
        QTest::newRow("tax below bruto") << "1000000"
                                         << "999999"
                                         << "";
        QTest::newRow("no tax with bruto") << "1000000"
                                           << "0"
                                           << "PPh Yang Dipotong Tidak Boleh Lebih Kecil Atau Sama Dengan Nol";
        // An empty tax is not read as 0 here; it is refused as a malformed number.
        QTest::newRow("empty tax") << "1000000"
                                   << ""
                                   << "Invalid Number Format";
    }
    void cellRules()
    {
        QFETCH(QString, bruto);
        QFETCH(QString, pph);
        QFETCH(QString, message);
        TestDb db;
        period();
        FakeHost host;
        MsgBoxScript script;
        QPointer<frmF113308_A> w = ready();
        if (bruto != QLatin1String("0")) // Enter moves on to the row's rate box, which shows the hint
            script.answer(MsgResult::Ok, QStringLiteral("(P3B)"));
        QVERIFY(enter(w, 19, bruto));
        // Read once the gross is in, so a change the gross itself makes to A65 is not mistaken for
        // one made by the refused tax.
        const QVariant before = w->record()->get(QStringLiteral("A65"));
        if (!message.isEmpty())
            script.answer(MsgResult::Ok, message);
        // Acceptance and an empty message must go together; after a refusal A65 still has to hold
        // its earlier value.
        QCOMPARE(enter(w, 21, pph), message.isEmpty());
        if (!message.isEmpty())
            QCOMPARE(w->record()->get(QStringLiteral("A65")), before);
        else
            QCOMPARE(w->record()->get(QStringLiteral("A65")).toLongLong(), pph.toLongLong());
        QVERIFY2(script.failures().isEmpty(), qPrintable(script.failures().join(QLatin1Char('|'))));
        click(w, "cmdTutup");
    }

    void ratesAndTheTreatyHint()
    {
        TestDb db;
        period();
        FakeHost host;
        MsgBoxScript script;
        QPointer<frmF113308_A> w = ready();
        // Focusing the rate box is what raises the hint, but only for a row with a gross. This
        // visit must therefore stay silent.
        focus(box(w, 17)); // no bruto yet: no hint
        QVERIFY(script.shown().isEmpty());
        script.answer(MsgResult::Ok, QStringLiteral("Perjanjian Penghindaran Pajak Berganda (P3B)"));
        QVERIFY(enter(w, 16, QStringLiteral("10000000")));
        // Exactly one message so far proves that the hint came from the move after box 16 and not
        // from the earlier visit.
        QCOMPARE(script.shown().size(), 1);
        script.answer(MsgResult::Ok, QStringLiteral("Tarif Tidak Boleh Lebih Besar Atau Sama Dengan 100 %"));
        QVERIFY(!enter(w, 17, QStringLiteral("100")));
        script.answer(MsgResult::Ok, QStringLiteral("Tarif Tidak Boleh Lebih Kecil Atau Sama Dengan Nol"));
        // Both ends of the range are shut: 0 and 100 are refused, and 10 passes once the box still
        // has the focus.
        QVERIFY(!enter(w, 17, QStringLiteral("0")));
        QVERIFY(enter(w, 17, QStringLiteral("10")));
        // The rate is stored with two decimals and a full stop, whatever was typed.
        QCOMPARE(w->record()->get(QStringLiteral("A54")).toString(), QStringLiteral("10.00"));
        QVERIFY(w->record()->get(QStringLiteral("JmlA5")).toLongLong() > 0);
        // Rows that take no input stay empty and locked.
        QVERIFY(box(w, 4)->isReadOnly());
        QVERIFY(box(w, 4)->text().isEmpty());
        // A full stop is dropped, the comma passes.
        box(w, 22)->clear();
        QTest::keyClicks(box(w, 22), QStringLiteral("1.5,"));
        QCOMPARE(box(w, 22)->text(), QStringLiteral("15,"));
        // Replaces the unfinished "15," with a plain number before the window is closed.
        box(w, 22)->setText(QStringLiteral("0"));
        QVERIFY2(script.failures().isEmpty(), qPrintable(script.failures().join(QLatin1Char('|'))));
        click(w, "cmdTutup");
    }

    void saveNeedsATax()
    {
        TestDb db;
        period();
        FakeHost host;
        MsgBoxScript script;
        QPointer<frmF113308_A> w = ready();
        focus(button(w, "cmdTutup"));
        script.answer(MsgResult::Ok, TwoLines);
        // Calls the handler directly, with the focus already on a button, so the message comes
        // from the save check and not from leaving a box.
        w->cmdSimpan_Click();
        QCOMPARE(script.shown().last().text, TwoLines);
        QCOMPARE(script.shown().last().title, QStringLiteral("PERINGATAN"));
        script.answer(MsgResult::Ok, QStringLiteral("(P3B)"));
        QVERIFY(enter(w, 22, QStringLiteral("5000000")));
        // Enter after the gross leads to the rate box, so the tax box is focused by hand. 1000000
        // lies between zero and the gross of 5000000 and meets both tax rules.
        focus(box(w, 24));
        QVERIFY(enter(w, 24, QStringLiteral("1000000")));
        script.answer(MsgResult::Yes).answer(MsgResult::Ok, QStringLiteral("Data Berhasil Disimpan"));
        click(w, "cmdSimpan");
        QCOMPARE(stored(QStringLiteral("F113308_A")), 1);
        QVERIFY2(script.failures().isEmpty(), qPrintable(script.failures().join(QLatin1Char('|'))));
        click(w, "cmdTutup");
    }
};

// The .moc include below supplies the meta-object code for the class, which is declared in this
// .cpp file.
ZZ_TEST(FrmF113308ATest)
#include "frmF113308_A_test.moc"

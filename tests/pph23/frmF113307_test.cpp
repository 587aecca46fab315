// The final Pasal 23 certificate on cooperative savings interest, under keys.
#include "tests/pph23/Pph23Window.h"
#include "tests/support/FakeHost.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"

#include "library/pph23/cF113307.h"
#include "pph23/frmF113307.h"

using namespace Win23;

namespace {
// Drives the certificate window for savings interest with real keys and checks its messages, the
// focus and the tax kept in its record. Each test sets up its own database, period and host before
// the window opens. A typed draft starts with the header and then runs from the interest (box 11)
// through the rate (box 14) to the tax (box 12). Expected message boxes are queued on the script
// before the key or click that raises them, and the script's failures are checked before the
// window is closed. The last test writes its record directly and opens it from the list.
const QString Minimum =
    QStringLiteral("Bunga Simpanan Koperasi Yang Dikenakan Pemotongan PPh Pasal 23 Minimal Lebih Besar Dari Rp. ");
}

class FrmF113307Test : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test finds this table by the test's name plus _data, so the two must be renamed together.
    // The rows sit on both sides of the minimum: 240000 gives the notice and no tax, while 240001
    // is taxed on the whole amount, 15 % being 36000.15, kept as 36000.
    void interestAndTax_data()
    {
        QTest::addColumn<QString>("interest");
        QTest::addColumn<bool>("notice");
        QTest::addColumn<QString>("tax"); // typed over the computed one; empty: left as computed
        QTest::addColumn<QString>("message");
        // What the record holds after the attempt. A refused tax leaves the computed one in place:
        // 1000000 typed over 150000 still leaves 150000.
        QTest::addColumn<qint64>("stored");
        const QString zero = QStringLiteral("PPh Yang Dipotong Tidak Boleh Lebih Kecil Atau Sama Dengan Nol");
        const QString over = QStringLiteral(
            "PPh Yang Dipotong Tidak Boleh Lebih Besar Atau Sama Dengan Jumlah Penghasilan Yang Terutang");
        QTest::newRow("at the minimum") << "240000" << true << ""
                                        << "" << qint64(0);
        // A typed 0 passes here because no tax is due at the minimum; the same 0 at 240001 is
        // refused.
        QTest::newRow("at the minimum, 0 typed") << "240000" << true << "0"
                                                 << "" << qint64(0);
        QTest::newRow("one above") << "240001" << false << ""
                                   << "" << qint64(36000);
        QTest::newRow("one above, 0 typed") << "240001" << false << "0" << zero << qint64(36000);
        QTest::newRow("a million") << "1000000" << false << ""
                                   << "" << qint64(150000);
        QTest::newRow("tax equal to interest") << "1000000" << false << "1000000" << over << qint64(150000);
        // 5 is not below an interest of 0, so the upper limit refuses it.
        QTest::newRow("tax without interest") << "0" << true << "5" << over << qint64(0);
        QTest::newRow("nothing at all") << "0" << true << "0"
                                        << "" << qint64(0);
        // The dash stands for an emptied box, since an empty column already means that the
        // computed tax is left alone.
        QTest::newRow("tax emptied") << "1000000" << false << "-"
                                     << "Invalid Number Format" << qint64(150000);
    }
    void interestAndTax()
    {
        QFETCH(QString, interest);
        QFETCH(bool, notice);
        QFETCH(QString, tax);
        QFETCH(QString, message);
        QFETCH(qint64, stored);
        TestDb db;
        period();
        FakeHost host;
        MsgBoxScript script;
        QPointer<frmF113307> w = open<frmF113307>();
        QCOMPARE(w->windowTitle(), QStringLiteral("BUKTI PEMOTONGAN PAJAK PENGHASILAN FINAL PASAL 23 (FINAL)"));
        header(w);
        QCOMPARE(focused(), box(w, 11));
        // The notice comes up on leaving the interest and does not hold the focus back: the rate
        // is next with or without it.
        if (notice)
            script.answer(MsgResult::Ok, Minimum + QStringLiteral("240.000"));
        typeEnter(interest);
        QCOMPARE(focused(), box(w, 14));
        QCOMPARE(box(w, 14)->text(), QStringLiteral("15"));
        typeEnter(QStringLiteral("15"));
        QCOMPARE(focused(), box(w, 12));
        if (!tax.isEmpty()) {
            if (!message.isEmpty())
                script.answer(MsgResult::Ok, message);
            typeEnter(tax == QLatin1String("-") ? QString() : tax);
        } else {
            // Enter alone confirms the computed tax without typing over it.
            QTest::keyClick(focused(), Qt::Key_Return);
        }
        QVERIFY2(script.failures().isEmpty(), qPrintable(failures(script)));
        // A refused tax keeps the focus in its own box, an accepted one lets it go on to box 15.
        QCOMPARE(focused(), message.isEmpty() ? box(w, 15) : box(w, 12));
        QCOMPARE(w->record()->get(QStringLiteral("PPHDIPTG")).toLongLong(), stored);
        click(w, "cmdTutup");
    }

    // Both limits of the rate are exclusive: 100 and 0 are refused, and the focus stays, so the
    // next value is typed straight into the same box.
    void ratesAndWords()
    {
        TestDb db;
        period();
        FakeHost host;
        MsgBoxScript script;
        QPointer<frmF113307> w = open<frmF113307>();
        header(w);
        typeEnter(QStringLiteral("1000000"));
        script.answer(MsgResult::Ok, QStringLiteral("Tarif Tidak Boleh Lebih Besar Atau Sama Dengan 100 %"));
        typeEnter(QStringLiteral("100"));
        QCOMPARE(focused(), box(w, 14));
        script.answer(MsgResult::Ok, QStringLiteral("Tarif Tidak Boleh Lebih Kecil Atau Sama Dengan Nol"));
        typeEnter(QString()); // empty reads as 0, refused: the box shows the record's rate again
        QCOMPARE(box(w, 14)->text(), QStringLiteral("15"));
        typeEnter(QStringLiteral("10"));
        // The tax already follows the new rate when the rate box is left: 10 % of 1000000 is
        // 100000. The words in box 13 are checked once the tax box has been left too.
        QCOMPARE(w->record()->get(QStringLiteral("PPHDIPTG")).toLongLong(), 100000);
        QTest::keyClick(focused(), Qt::Key_Return);
        QCOMPARE(box(w, 13)->text(), QStringLiteral("seratus ribu Rupiah"));
        QCOMPARE(focused(), box(w, 15));
        typeEnter(QStringLiteral("simpanan mei"));
        QCOMPARE(focused(), button(w, "cmdSimpan"));
        QVERIFY2(script.failures().isEmpty(), qPrintable(failures(script)));
        click(w, "cmdTutup");
    }

    // Saves a certificate without tax, then shows that the draft after it works with a changed
    // minimum.
    void saveAndTheMinimumOfTheNextDraft()
    {
        TestDb db;
        period();
        FakeHost host;
        MsgBoxScript script;
        QPointer<frmF113307> w = open<frmF113307>();
        header(w);
        // The tax is no part of the completeness check.
        script.answer(MsgResult::Ok, Minimum + QStringLiteral("240.000"));
        typeEnter(QStringLiteral("100000"));
        // Changed while the first draft is still open, after its notice has already quoted
        // 240.000.
        cDataGateway().ExecSQL(QStringLiteral("UPDATE SETTING_TARIF_PPH SET TARIF_PERKIRAAN_NETTO = 50000 WHERE"
                                              " ITEM_PENGHASILAN = 'TARIFPHSL'"));
        // The answers are given in the order the boxes appear: the question first, then the
        // confirmation.
        script.answer(MsgResult::Yes, QStringLiteral("Apakah Data Tersebut Akan Disimpan ?"))
            .answer(MsgResult::Ok, QStringLiteral("Data Berhasil Disimpan"));
        click(w, "cmdSimpan");
        QCOMPARE(stored(QStringLiteral("F113307")), 1);
        // The next draft reads the minimum afresh.
        header(w, QStringLiteral("2"));
        typeEnter(QStringLiteral("100000"));
        // 100000 lies above the new minimum of 50000, so it is taxed at 15 % and no notice is
        // queued for it.
        QCOMPARE(w->record()->get(QStringLiteral("PPHDIPTG")).toLongLong(), 15000);
        QVERIFY2(script.failures().isEmpty(), qPrintable(failures(script)));
        click(w, "cmdTutup");
    }

    void olderRevisionFromTheList()
    {
        TestDb db;
        period(false);
        FakeHost host;
        MsgBoxScript script;
        {
            // Recalc comes after the interest is set and before SaveRecord, so that the tax is in
            // the record when it is written: 15 % of 1000000, shown later as 150.000.
            cF113307 r;
            newDraft(r);
            counterparty(r);
            r.LetJMLPHSL(1000000);
            r.LetNoBukti(QStringLiteral("000001"));
            r.Recalc(1);
            r.SaveRecord();
        }
        fromList(QStringLiteral("000001"));
        QPointer<frmF113307> w = open<frmF113307>();
        QVERIFY(!button(w, "cmdSimpan")->isEnabled());
        QVERIFY(button(w, "cmdCetak")->isVisible());
        QCOMPARE(box(w, 12)->text(), QStringLiteral("150.000"));
        enter(w, 15, QStringLiteral("x"));
        // With saving disabled, Enter in the last box leads to printing; in a draft it leads to
        // cmdSimpan.
        QCOMPARE(focused(), button(w, "cmdCetak"));
        QVERIFY2(script.failures().isEmpty(), qPrintable(failures(script)));
        click(w, "cmdTutup");
    }
};

// The Q_OBJECT class is declared in a .cpp, so the moc output has to be included below it.
ZZ_TEST(FrmF113307Test)
#include "frmF113307_test.moc"

// The bond-interest attachment, opened from its certificate and driven by keys.
#include "tests/pph23/Pph23Window.h"
#include "tests/support/FakeHost.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"

#include "library/pph23/cF113306.h"
#include "library/pph23/cF113318.h"
#include "pph23/frmF113306.h"
#include "pph23/frmF113308.h"
#include "pph23/frmF113318.h"

#include <QCheckBox>
#include <QRadioButton>

using namespace Win23;

namespace {
// Opens the bond attachment from a Pasal 23 or Pasal 26 certificate and checks what comes back.
// The dialog is modal: the steps to run inside it are handed to whenModal first, and lampiran then
// clicks the button and returns once the dialog has closed. A confirmed total goes into the
// certificate's record, which computes the tax from it; the attachment itself is stored only when
// the certificate is saved, under the certificate's number. Tests therefore look at three places
// in turn: the dialog's boxes, the certificate's fields and the rows of F113318.
const QString Question = QStringLiteral("Apakah Data Tersebut Akan Disimpan ?");
const QString Asked = QStringLiteral("Data Telah Diubah. Simpan Perubahan?");
const QString NothingWithheld = QStringLiteral("Jumlah Pajak Penghasilan Tidak Boleh Lebih Kecil Atau Sama Dengan Nol");

// From the withholding date through the bond's rows with Enter: name, nominal,
// serial, rate, the three dates as they are, the prices and the interest.
void fillBond(QWidget *d, const QString &h1, const QString &i1, const QString &k2)
{
    // Every step types into whatever has the focus, so the dialog must have just opened with the
    // focus on the withholding date.
    QTest::keyClick(focused(), Qt::Key_Return); // the withholding date as it stands
    typeEnter(QStringLiteral("obligasi pt x"));
    typeEnter(QStringLiteral("100000000"));
    typeEnter(QStringLiteral("ser-01"));
    typeEnter(QStringLiteral("12,5"));
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(focused(), Qt::Key_Return);
    // Lets pending focus changes finish; the check that follows makes sure the prices do not land
    // in a date or another box.
    QApplication::processEvents();
    QCOMPARE(focused(), box(d, 15));
    typeEnter(h1);
    typeEnter(i1);
    // The discount is i1 less h1, for instance 98500000 - 95000000 = 3500000. It is passed over
    // untouched, and the interest k2 goes into the box after it.
    QTest::keyClick(focused(), Qt::Key_Tab); // the discount as computed
    QApplication::processEvents();
    typeEnter(k2);
}

// The unnamed parameter is not read; it makes sure that a caller already has a host when the
// window is opened. The header is filled, so the attachment can show the recipient's name.
QPointer<frmF113306> pasal23(FakeHost &)
{
    QPointer<frmF113306> w = open<frmF113306>();
    header(w);
    return w;
}

// Reads a field of the certificate's record, not of its box. A field without a number reads as 0,
// so an expected 0 also fits one that was never set.
qint64 cell(CertificateWindow *w, const char *field)
{
    return w->record()->get(QString::fromLatin1(field)).toLongLong();
}

// The attachment button clicked; when the dialog has closed the main window is
// active again, as a window manager makes it.
void lampiran(FakeHost &host, QWidget *w)
{
    click(w, "cmdLampiran");
    FakeHost::activate(host.mainWidget());
}

// Counts by certificate number alone, over every period and revision, which is enough as each test
// has its own database.
int attachments(const QString &number)
{
    return cDataGateway().Scalar(QStringLiteral("SELECT COUNT(*) FROM F113318 WHERE NOBUKTI = ?"), {number}).toInt();
}
} // namespace

class FrmF113318Test : public QObject
{
    Q_OBJECT
private slots:
    // The whole way of an attachment: filled in, confirmed, taken over by the certificate and
    // stored with it.
    void okPutsTheTotalIntoTheBondRow()
    {
        TestDb db;
        period();
        FakeHost host;
        MsgBoxScript script;
        QPointer<frmF113306> w = pasal23(host);
        // The checks in the lambda run only if the dialog opens; this flag shows that it did. The
        // lambda holds the locals by reference, which works because it runs while lampiran is
        // still waiting.
        bool seen = false;
        whenModal(QStringLiteral("frmF113318"), [&](QWidget *d) {
            seen = true;
            QCOMPARE(d->windowTitle(), QStringLiteral("LAMPIRAN BUKTI PEMOTONGAN PAJAK PENGHASILAN PASAL 23/26 ATAS "
                                                      "BUNGA & DISKONTO OBLIGASI YANG TIDAK DIPERDAGANGKAN"));
            // The certificate decides the article: opened from Pasal 23, the first option is set
            // and the other cannot be chosen.
            QVERIFY(d->findChild<QRadioButton *>(QStringLiteral("optPPh(0)"))->isChecked());
            QVERIFY(!d->findChild<QRadioButton *>(QStringLiteral("optPPh(1)"))->isEnabled());
            QVERIFY(d->findChild<QCheckBox *>(QStringLiteral("Check1"))->isVisible());
            QVERIFY(box(d, 10)->text().isEmpty()); // a draft has no number yet
            QCOMPARE(box(d, 5)->text(), QStringLiteral("BUDI"));
            // The withholding date starts on the 15th of the period, and the focus waits there for
            // fillBond.
            QCOMPARE(picker(d, "DTPicker6")->date(), QDate(Year, Month, 15));
            QCOMPARE(focused(), picker(d, "DTPicker6"));
            fillBond(d, QStringLiteral("95000000"), QStringLiteral("98500000"), QStringLiteral("1250000"));
            QCOMPARE(box(d, 11)->text(), QStringLiteral("OBLIGASI PT X"));
            QCOMPARE(box(d, 14)->text(), QStringLiteral("12,500"));
            QCOMPARE(box(d, 17)->text(), QStringLiteral("3.500.000"));
            // Discount and interest together: 3500000 + 1250000.
            QCOMPARE(box(d, 19)->text(), QStringLiteral("4.750.000"));
            QCOMPARE(box(d, 20)->text(), QStringLiteral("empat juta tujuh ratus lima puluh ribu Rupiah"));
            QCOMPARE(focused(), box(d, 22));
            QTest::keyClick(focused(), Qt::Key_Return);
            QCOMPARE(focused(), button(d, "cmdSimpan"));
            // Queued before the Space key, which presses the focused button and brings up the
            // question.
            script.answer(MsgResult::Yes, Question);
            QTest::keyClick(focused(), Qt::Key_Space);
        });
        lampiran(host, w);
        QVERIFY(seen);
        QVERIFY2(script.failures().isEmpty(), qPrintable(failures(script)));
        QCOMPARE(focused(), button(w, "cmdLampiran"));
        QCOMPARE(cell(w, "A33"), qint64(4750000));
        // 15 % of the 4750000 handed over, computed by the certificate without any key typed in
        // its bond row.
        QCOMPARE(cell(w, "A36"), qint64(712500));
        QCOMPARE(box(w, 15)->text(), QStringLiteral("4.750.000"));
        QCOMPARE(box(w, 39)->text(), QStringLiteral("712.500"));
        QCOMPARE(box(w, 40)->text(), QStringLiteral("tujuh ratus dua belas ribu lima ratus Rupiah"));
        QCOMPARE(attachments(Draft), 0); // a draft's attachment waits in its window, never under "-"
        // The certificate's save stores it under the certificate's number.
        script.answer(MsgResult::Yes, Question).answer(MsgResult::Ok, QStringLiteral("Data Berhasil Disimpan"));
        click(w, "cmdSimpan");
        QVERIFY2(script.failures().isEmpty(), qPrintable(failures(script)));
        const QString number = QStringLiteral("000001") + suffix();
        QCOMPARE(attachments(Draft), 0);
        QCOMPARE(attachments(number), 1);
        // Read back by taxpayer, period, revision and number, the same key the certificate was
        // saved under.
        Recordset a = cF113318::stored(Npwp, Month, Year, Revision, number);
        QCOMPARE(a.text(QStringLiteral("NmWPLT")), QStringLiteral("BUDI"));
        QCOMPARE(a.value(QStringLiteral("JML")).toLongLong(), 4750000);
        QCOMPARE(a.text(QStringLiteral("a1")), QStringLiteral("OBLIGASI PT X"));
        click(w, "cmdTutup");
    }

    // A price below the purchase gives a negative discount. As long as the interest outweighs it
    // the total is withheld as usual; below zero it needs the tick in Check1.
    void aLossNeedsNotWithheld()
    {
        TestDb db;
        period();
        FakeHost host;
        MsgBoxScript script;
        QPointer<frmF113306> w = pasal23(host);
        whenModal(QStringLiteral("frmF113318"), [&](QWidget *d) {
            fillBond(d, QStringLiteral("100000000"), QStringLiteral("99000000"), QStringLiteral("1500000"));
            // Negative amounts are shown in brackets: 99000000 - 100000000 is -1000000, and with
            // 1500000 of interest 500000 is left.
            QCOMPARE(box(d, 17)->text(), QStringLiteral("(1.000.000)"));
            QCOMPARE(box(d, 19)->text(), QStringLiteral("500.000"));
            script.answer(MsgResult::Yes, Question);
            click(d, "cmdSimpan");
        });
        lampiran(host, w);
        // 15 % of 500000.
        QCOMPARE(cell(w, "A36"), qint64(75000));
        // Opened again it shows what was confirmed; the interest lowered, the
        // total falls below zero: refused until "tidak dipotong" is ticked.
        whenModal(QStringLiteral("frmF113318"), [&](QWidget *d) {
            QCOMPARE(box(d, 18)->text(), QStringLiteral("1.500.000"));
            clickInto(box(d, 18));
            typeEnter(QStringLiteral("800000"));
            // 800000 - 1000000; the words below spell the sign out as minus.
            QCOMPARE(box(d, 19)->text(), QStringLiteral("(200.000)"));
            QCOMPARE(box(d, 20)->text(), QStringLiteral("minus dua ratus ribu Rupiah"));
            script.answer(MsgResult::Ok, NothingWithheld);
            click(d, "cmdSimpan");
            // A refusal leaves the dialog open, so that the tick can be set and the same button
            // clicked again.
            QVERIFY(d->isVisible());
            QCOMPARE(script.shown().last().title, QStringLiteral("PERINGATAN"));
            QTest::mouseClick(d->findChild<QCheckBox *>(QStringLiteral("Check1")), Qt::LeftButton);
            script.answer(MsgResult::Yes, Question);
            click(d, "cmdSimpan");
        });
        lampiran(host, w);
        QVERIFY2(script.failures().isEmpty(), qPrintable(failures(script)));
        // With nothing withheld the certificate gets 0, not the -200000 of the dialog, and the
        // earlier tax of 75000 is gone as well.
        QCOMPARE(cell(w, "A33"), qint64(0));
        QCOMPARE(cell(w, "A36"), qint64(0));
        script.answer(MsgResult::No, Asked); // the attachment's work is the certificate's now
        click(w, "cmdTutup");
        // The draft is dropped in the course of closing, so pending events are worked off before
        // the rows are counted.
        settle();
        QVERIFY2(script.failures().isEmpty(), qPrintable(failures(script)));
        QCOMPARE(attachments(Draft), 0); // closing drops the draft and its attachment
    }

    // Tries the limits of the boxes one after the other in one dialog, then leaves it twice
    // without confirming; neither time may the certificate change.
    void boxRulesAndLeavingWithoutOk()
    {
        TestDb db;
        period();
        FakeHost host;
        MsgBoxScript script;
        QPointer<frmF113306> w = pasal23(host);
        whenModal(QStringLiteral("frmF113318"), [&](QWidget *d) {
            // The withholding date lies in the period; the bond's own dates need not.
            script.answer(MsgResult::Ok, QStringLiteral("Tanggal Bukti Pemotongan Tidak Valid"));
            enterDate(d, QDate(2007, 6, 1), "DTPicker6");
            QCOMPARE(script.shown().last().text, QStringLiteral("Tanggal Bukti Pemotongan Tidak Valid"));
            // A refused date does not stay in the picker: it falls back to the one it held before,
            // and the focus remains on it.
            QCOMPARE(picker(d, "DTPicker6")->date(), QDate(Year, Month, 15));
            QCOMPARE(focused(), picker(d, "DTPicker6"));
            // Each entry is a box, a text it refuses and the message for it. 99,996 is below 100
            // and still refused while 99,994 passes, as rounding to two decimals gives: 100,00
            // against 99,99.
            const struct
            {
                int box;
                const char *text, *message;
            } refusals[] = {
                {11, "", "Nama Obligasi Harus Diisi"},
                {12, "", "Invalid Number Format"},
                {13, "", "Nomor Seri Obligasi Harus Diisi"},
                {14, "99,996", "Tarif Tidak Boleh Lebih Besar Atau Sama Dengan 100 %"},
                {15, "", "Invalid Number Format"},
            };
            for (const auto &r : refusals) {
                // Goes straight to the box under test, so the order in which Enter would visit the
                // boxes plays no part here.
                box(d, r.box)->setFocus(Qt::TabFocusReason);
                script.answer(MsgResult::Ok, QString::fromLatin1(r.message));
                typeEnter(QString::fromLatin1(r.text));
                QCOMPARE(focused(), box(d, r.box));
                // A valid value has to follow the refused one, or the focus could not leave the
                // box. The 1 typed into box 15 stays there as the purchase price and counts in the
                // total checked after the loop.
                typeEnter(r.box == 14 ? QStringLiteral("99,994") : QStringLiteral("1"));
                QVERIFY(focused() != box(d, r.box));
            }
            box(d, 18)->setFocus(Qt::TabFocusReason);
            typeEnter(QStringLiteral("1000"));
            QCOMPARE(box(d, 19)->text(), QStringLiteral("999")); // with the discount 0 - 1
            script.answer(MsgResult::No, Asked);
            click(d, "cmdTutup"); // Tidak: nothing passed
        });
        lampiran(host, w);
        QCOMPARE(cell(w, "A33"), qint64(0));
        // Opened again, it shows what is stored (nothing yet); No passes nothing either.
        whenModal(QStringLiteral("frmF113318"), [&](QWidget *d) {
            QCOMPARE(box(d, 18)->text(), QStringLiteral("0"));
            box(d, 18)->setFocus(Qt::TabFocusReason);
            typeEnter(QStringLiteral("2000"));
            script.answer(MsgResult::No, Question);
            click(d, "cmdSimpan");
        });
        lampiran(host, w);
        QVERIFY2(script.failures().isEmpty(), qPrintable(failures(script)));
        QCOMPARE(cell(w, "A33"), qint64(0));
        QCOMPARE(attachments(Draft), 0);
        // The header alone makes the certificate a changed draft, so closing it asks even though
        // the attachment passed nothing on.
        script.answer(MsgResult::No, Asked);
        click(w, "cmdTutup");
        QVERIFY2(script.failures().isEmpty(), qPrintable(failures(script)));
    }

    // The same bond on a Pasal 26 certificate: the options are the other way round, Check1 is
    // hidden, and the total goes into the interest row instead of a bond row.
    void pasal26TakesTheTotalIntoInterest()
    {
        TestDb db;
        period();
        FakeHost host;
        MsgBoxScript script;
        QPointer<frmF113308> w = open<frmF113308>();
        header(w);
        whenModal(QStringLiteral("frmF113318"), [&](QWidget *d) {
            QVERIFY(!d->findChild<QCheckBox *>(QStringLiteral("Check1"))->isVisible());
            QVERIFY(d->findChild<QRadioButton *>(QStringLiteral("optPPh(1)"))->isChecked());
            QVERIFY(!d->findChild<QRadioButton *>(QStringLiteral("optPPh(0)"))->isEnabled());
            fillBond(d, QStringLiteral("95000000"), QStringLiteral("98500000"), QStringLiteral("1250000"));
            script.answer(MsgResult::Yes, Question);
            click(d, "cmdSimpan");
        });
        lampiran(host, w);
        QVERIFY2(script.failures().isEmpty(), qPrintable(failures(script)));
        QCOMPARE(cell(w, "A22"), qint64(4750000));
        QCOMPARE(box(w, 14)->text(), QStringLiteral("4.750.000"));
        // 20 % of 4750000, against 15 % on the Pasal 23 certificate; as the only tax it is also
        // the total in box 43.
        QCOMPARE(cell(w, "A25"), qint64(950000));
        QCOMPARE(box(w, 43)->text(), QStringLiteral("950.000"));
        click(w, "cmdTutup");
    }

    // An attachment is tied to its certificate by the number, so giving the certificate a new
    // number must move the attachment and leave nothing under the old one.
    void storedAttachmentFollowsItsCertificate()
    {
        TestDb db;
        period();
        FakeHost host;
        MsgBoxScript script;
        // A stored certificate with its attachment, opened from the list.
        const QString number = QStringLiteral("000005") + suffix();
        {
            // Certificate and attachment are written directly, with the same period, revision and
            // number; if one of them differed, the dialog would not find the attachment.
            cF113306 r;
            newDraft(r);
            counterparty(r);
            r.LetA33(2000000);
            r.LetNoBukti(number);
            r.Recalc(1);
            r.SaveRecord();
            cF113318 a;
            a.InitLampiran(QStringLiteral("F113318"), Npwp, QString(), QString(), QString(), QString(), QString(),
                           Month, Year, Revision, number, QDate(Year, Month, 15), QStringLiteral("06"),
                           QStringLiteral("114"), 0, 0);
            // k2 is the interest shown in box 18. It equals the certificate's A33, so both sides
            // agree from the start.
            a.set(QStringLiteral("k2"), 2000000);
            a.SaveRecord();
        }
        fromList(number);
        QPointer<frmF113306> w = open<frmF113306>();
        QVERIFY(button(w, "cmdCetak")->isVisible());
        whenModal(QStringLiteral("frmF113318"), [&](QWidget *d) {
            // A stored certificate passes its number on, while a draft leaves this box empty.
            QCOMPARE(box(d, 10)->text(), number);
            QCOMPARE(box(d, 18)->text(), QStringLiteral("2.000.000"));
            QVERIFY(button(d, "cmdCetak")->isVisible());
            // Nothing was changed, so no question is expected and none is queued.
            click(d, "cmdTutup");
        });
        lampiran(host, w);
        // Renumbered: the attachment goes along with the certificate.
        enter(w, 7, QStringLiteral("9"));
        script.answer(MsgResult::Yes, Question).answer(MsgResult::Ok, QStringLiteral("Data Berhasil Disimpan"));
        click(w, "cmdSimpan");
        QVERIFY2(script.failures().isEmpty(), qPrintable(failures(script)));
        QCOMPARE(attachments(number), 0);
        QCOMPARE(attachments(QStringLiteral("000009") + suffix()), 1);
        settle();
        // A QPointer turns null when its window is destroyed: saving a certificate opened from the
        // list closes the window instead of starting another draft.
        QVERIFY(w.isNull()); // back to the list
    }

    // In an older revision the attachment can be looked at and printed but not saved, and opening
    // it must not create one.
    void readOnlyRevisionShowsTheAttachment()
    {
        TestDb db;
        period(false);
        FakeHost host;
        MsgBoxScript script;
        QPointer<frmF113306> w = open<frmF113306>();
        // The window is opened without a choice from the list first, where a current revision
        // would start a draft.
        QCOMPARE(rows(QStringLiteral("F113306"), Draft), 0); // no draft in an older revision
        click(w, "cmdTutup");
        const QString number = QStringLiteral("000002");
        {
            // Saved without an attachment, so the dialog below has only the certificate to take
            // its number from.
            cF113306 r;
            newDraft(r);
            counterparty(r);
            r.LetA13(1000000);
            r.LetNoBukti(number);
            r.Recalc(1);
            r.SaveRecord();
        }
        fromList(number);
        // The same pointer now follows the second window; the first was closed above.
        w = open<frmF113306>();
        whenModal(QStringLiteral("frmF113318"), [&](QWidget *d) {
            QVERIFY(!button(d, "cmdSimpan")->isEnabled());
            QVERIFY(button(d, "cmdCetak")->isVisible());
            QCOMPARE(box(d, 10)->text(), number);
            QCOMPARE(qobject_cast<ChildWindow *>(d)->helpContext(), 10098);
            click(d, "cmdTutup");
        });
        lampiran(host, w);
        QVERIFY2(script.failures().isEmpty(), qPrintable(failures(script)));
        // Opening and closing the dialog has written no row for this certificate.
        QCOMPARE(attachments(number), 0);
        click(w, "cmdTutup");
    }
};

ZZ_TEST(FrmF113318Test)
#include "frmF113318_test.moc"

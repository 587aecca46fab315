// The certificate-window life cycle, driven through the Pasal 21 final certificate.
#include "tests/pph21/CertWindowFixture.h"
#include "tests/support/Drive.h"
#include "tests/support/FakeHost.h"
#include "tests/support/OtherUser.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"

#include "common/MsgBox.h"
#include "common/Validation.h"
#include "library/core/cDataGateway.h"
#include "library/documents/NoBukti.h"
#include "library/exchange/cEksporRArIvad.h"
#include "library/pph21/cF113302.h"
#include "library/printing/cReportPrinter.h"
#include "pph21/frmF113302.h"

#include <QApplication>
#include <QClipboard>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QTextDocument>

using namespace CertWin;
using Pph21Fixture::Draft;

namespace {
const QString Table = QStringLiteral("F113302");

// A complete certificate: nil counterparty, date, number, row 2 with its tax.
void fill(frmF113302 *w, const QString &number = QStringLiteral("7"))
{
    // The arguments 1 and 0 are the name and address boxes. They open for typing once the nil NPWP
    // is entered, so the counterparty has to come before everything else.
    nilCounterparty(w, 1, 0);
    QVERIFY(enter(w, 2, number));
    QVERIFY(acceptDate(w));
    QVERIFY(enter(w, 6, QStringLiteral("1000000")));
    // Box 6 takes the gross and box 8 its tax. The tax must be above zero, or the save would stop
    // at its tax check instead of asking whether to store.
    QVERIFY(enter(w, 8, QStringLiteral("150000")));
}

// The tail that a completed running number gets: typing 7 gives "000007" followed by this. It is
// read from the setting at run time, so expectations built with it follow whatever the setting
// holds.
QString suffix()
{
    // value(1) gives an empty string when the setting has no second part, where operator[] would
    // be out of range.
    return NoBukti::settingFor(21).value(1);
}

// Tells whether the certificate list is open in the host, found by the object name of the widget
// inside each MDI subwindow. The widget is tested for null first, because a QMdiSubWindow may have
// none.
bool listShown(FakeHost &host)
{
    for (QMdiSubWindow *sub : host.mdiArea()->subWindowList())
        if (sub->widget() && sub->widget()->objectName() == QLatin1String("frmD113201"))
            return true;
    return false;
}

// Counts the register rows for one NPWP, so a test can tell a counterparty added once from one
// that is missing or added twice.
int partners(const QString &npwp)
{
    cDataGateway gw;
    return gw.Scalar(QStringLiteral("SELECT COUNT(*) FROM PARTNER_INFO WHERE NPWP_PARTNER = ?"), {npwp}).toInt();
}

// Stores a certificate directly and returns its number.
QString storeOne(const QString &number)
{
    // Goes through the record class alone, with no window and no message box, so a test can have
    // certificates in the table before it opens the window. The number is stored as passed:
    // callers add suffix() themselves when they want the completed form.
    cF113302 r;
    Pph21Fixture::newDraft(r);
    Pph21Fixture::counterparty(r);
    // Tests that reopen this certificate expect this gross, shown as 2.000.000.
    r.LetB23(2000000);
    r.LetNoBukti(number);
    // The sums are recalculated after the gross is set and before the record is saved, so the
    // stored row agrees with its gross.
    r.Recalc(1);
    r.SaveRecord();
    return number;
}
} // namespace

// Each slot builds its own database, period, host and message-box script, so no stored row carries
// over from one slot to the next. Answers are queued before the click that raises the boxes,
// because the boxes are answered while that click is still running. An answer may carry a piece of
// the expected text, and script.failures() is checked afterwards. The windows are held in
// QPointers, which turn null when the window is deleted.
class CertWindowTest : public QObject
{
    Q_OBJECT
private slots:
    // Opening the window makes the draft row and locks the host's menus. Closing it unsaved must
    // undo both, and must not bring up the list, since the certificate was not opened from there.
    void draftIsMadeAndDroppedOnClose()
    {
        TestDb db;
        period();
        FakeHost host;
        MsgBoxScript script;
        QPointer<frmF113302> w = open<frmF113302>();
        QVERIFY(Pph21Fixture::drafted(cF113302::Form()));
        QCOMPARE(App().strNoBukti, Draft);
        QVERIFY(host.menusLocked());
        QVERIFY(button(w, "cmdCetak")->isHidden());
        QVERIFY(box(w, 2)->text().isEmpty()); // the draft's key is never shown
        QCOMPARE(box(w, 11)->text(), QStringLiteral("09.254.294.3-407.000"));
        QCOMPARE(picker(w)->date(), QDate(2007, 5, 1)); // today lies after the period: its first day
        click(w, "cmdTutup");
        // Closing deletes the window, and the pending events are run first so that the QPointer
        // below shows the outcome.
        settle();
        QVERIFY(w.isNull());
        QVERIFY(!Pph21Fixture::drafted(cF113302::Form()));
        QVERIFY(!listShown(host));
        QVERIFY(host.menusUnlocked());
        // The expected value is wrapped in qint16 to match the type of the field QCOMPARE compares
        // it with.
        QCOMPARE(App().intBaru, qint16(1));
        QVERIFY(script.failures().isEmpty());
    }

    // A confirmed save of a new certificate stores it, registers its counterparty and leaves the
    // window open on an empty draft. The second round shows that this draft can be used like the
    // first.
    void yesStoresAndStartsTheNextDraft()
    {
        TestDb db;
        period();
        FakeHost host;
        MsgBoxScript script;
        QPointer<frmF113302> w = open<frmF113302>();
        fill(w);
        QCOMPARE(box(w, 2)->text(), QStringLiteral("000007") + suffix());
        // Box 9 is not typed by fill(): the window works it out from the tax entered in box 8.
        QCOMPARE(box(w, 9)->text(), QStringLiteral("150.000"));
        QVERIFY(w->findChild<QLineEdit *>(QStringLiteral("txtTerbilang"))->text().endsWith(QStringLiteral(" Rupiah")));
        script.answer(MsgResult::Yes, QStringLiteral("Apakah Data Tersebut Akan Disimpan ?"))
            .answer(MsgResult::Ok, QStringLiteral("Data Berhasil Disimpan"));
        click(w, "cmdSimpan");
        QVERIFY2(script.failures().isEmpty(), qPrintable(script.failures().join(QLatin1Char('|'))));
        QCOMPARE(stored(Table), 1);
        // The nil NPWP was not in the register before, so this row was added by the save itself.
        QCOMPARE(partners(QStringLiteral("000000000000000")), 1);
        // The next draft stands ready in the same window.
        QVERIFY(!w.isNull());
        QVERIFY(Pph21Fixture::drafted(cF113302::Form()));
        QVERIFY(npwpBox(w)->digits().isEmpty());
        QVERIFY(box(w, 2)->text().isEmpty());
        // The name box was open for the first certificate's nil NPWP. With the NPWP empty again it
        // must be locked again.
        QVERIFY(box(w, 1)->isReadOnly());
        // The same nil counterparty again adds no second register row.
        fill(w, QStringLiteral("8"));
        script.answer(MsgResult::Yes).answer(MsgResult::Ok);
        click(w, "cmdSimpan");
        QCOMPARE(stored(Table), 2);
        QCOMPARE(partners(QStringLiteral("000000000000000")), 1);
        QVERIFY(script.failures().isEmpty());
        click(w, "cmdTutup");
    }

    // The period's gross at the fifteen-digit edge: a save that reaches
    // 999.999.999.999.999 goes in, one that would pass it is refused in words
    // and keeps the typed certificate in the window, unstored.
    void aSavePastFifteenDigitsOfThePeriodIsRefused()
    {
        TestDb db;
        period();
        FakeHost host;
        MsgBoxScript script;
        {
            cF113302 r;
            Pph21Fixture::newDraft(r);
            Pph21Fixture::counterparty(r);
            // Nine below the limit: the 9 saved next brings the period to exactly
            // 999.999.999.999.999, and the 2 after that would make it 1.000.000.000.000.001, which
            // has sixteen digits.
            r.LetB23(999999999999990LL);
            // A number of another form than the completed ones, so it cannot collide with 7 or 8
            // typed below.
            r.LetNoBukti(QStringLiteral("BP-1"));
            r.Recalc(1);
            r.SaveRecord();
        }
        QPointer<frmF113302> w = open<frmF113302>();
        nilCounterparty(w, 1, 0);
        QVERIFY(enter(w, 2, QStringLiteral("7")));
        QVERIFY(acceptDate(w));
        QVERIFY(enter(w, 6, QStringLiteral("9")));
        // A tax of 1 is enough to pass the check for a tax above zero, so the gross alone decides
        // whether the save goes through.
        QVERIFY(enter(w, 8, QStringLiteral("1")));
        script.answer(MsgResult::Yes, QStringLiteral("Apakah Data Tersebut Akan Disimpan ?"))
            .answer(MsgResult::Ok, QStringLiteral("Data Berhasil Disimpan"));
        click(w, "cmdSimpan");
        QVERIFY2(script.failures().isEmpty(), qPrintable(script.failures().join(QLatin1Char('|'))));
        QCOMPARE(stored(Table), 2);

        // The window has moved on to a fresh draft after the successful save, so every field is
        // entered again.
        nilCounterparty(w, 1, 0);
        QVERIFY(enter(w, 2, QStringLiteral("8")));
        QVERIFY(acceptDate(w));
        QVERIFY(enter(w, 6, QStringLiteral("2")));
        QVERIFY(enter(w, 8, QStringLiteral("1")));
        script.answer(MsgResult::Yes, QStringLiteral("Apakah Data Tersebut Akan Disimpan ?"))
            .answer(MsgResult::Ok, QStringLiteral("Jumlah B23 bukti potong F113302 masa pajak 05/2007 melebihi 15 "
                                                  "digit dan tidak dapat disimpan"));
        click(w, "cmdSimpan");
        QVERIFY2(script.failures().isEmpty(), qPrintable(script.failures().join(QLatin1Char('|'))));
        // Still the direct certificate and the one with number 7: the refused one has added no
        // row.
        QCOMPARE(stored(Table), 2);
        QCOMPARE(w->record()->get(QStringLiteral("B23")).toLongLong(), 2);
        cDataGateway gw;
        // The period's total is also unchanged, so the refusal left no half-made update behind.
        QCOMPARE(gw.Scalar(QStringLiteral("SELECT SUM(B23) FROM F113302_TOTAL")).toLongLong(), 999999999999999LL);
        click(w, "cmdTutup");
    }

    // Storing a certificate also registers its counterparty, and the two must succeed or fail
    // together. The trigger makes just the register insert fail.
    void aFailedRegistrationStoresNothing()
    {
        TestDb db;
        period();
        FakeHost host;
        MsgBoxScript script;
        cDataGateway gw;
        // RAISE(ABORT) makes SQLite reject the insert with an error, which the window has to
        // report in its own message box.
        gw.ExecSQL(QStringLiteral("CREATE TRIGGER refuse_partner BEFORE INSERT ON PARTNER_INFO"
                                  " BEGIN SELECT RAISE(ABORT, 'register full'); END"));
        QPointer<frmF113302> w = open<frmF113302>();
        fill(w);
        script.answer(MsgResult::Yes, QStringLiteral("Apakah Data"))
            .answer(MsgResult::Ok, QStringLiteral("Menolak Perintah Program"));
        click(w, "cmdSimpan");
        // The reason, never the success message; the certificate is not stored.
        QVERIFY2(script.failures().isEmpty(), qPrintable(script.failures().join(QLatin1Char('|'))));
        // Zero here while the next check still finds the draft: stored() does not count the draft
        // row.
        QCOMPARE(stored(Table), 0);
        QVERIFY(Pph21Fixture::drafted(cF113302::Form()));
        QCOMPARE(w->record()->get(QStringLiteral("B23")).toLongLong(), 1000000);
        // Once the register takes rows again, the same certificate is stored.
        gw.ExecSQL(QStringLiteral("DROP TRIGGER refuse_partner"));
        // Nothing is typed again before this click, so the row stored below comes from what the
        // window kept after the failure.
        script.answer(MsgResult::Yes).answer(MsgResult::Ok, QStringLiteral("Data Berhasil Disimpan"));
        click(w, "cmdSimpan");
        QVERIFY(script.failures().isEmpty());
        QCOMPARE(stored(Table), 1);
        QCOMPARE(partners(QStringLiteral("000000000000000")), 1);
        click(w, "cmdTutup");
    }

    // The certificate written, the commit then refused: nothing is stored,
    // the window keeps its draft and what was typed, and Simpan once the
    // other user is gone stores it once.
    void aRefusedCommitLeavesTheDraftForAnotherTry()
    {
        TestDb db;
        period();
        FakeHost host;
        MsgBoxScript script;
        QPointer<frmF113302> w = open<frmF113302>();
        fill(w);
        {
            // Locals are destroyed in reverse order, so at the end of this block the reader goes
            // first and the waits after it. The second save below therefore meets no other user.
            ShortWaits waits;
            OtherUser reader;
            reader.holdRead();
            script.answer(MsgResult::Yes, QStringLiteral("Apakah Data"))
                .answer(MsgResult::Ok, QStringLiteral("Data Sedang Diubah Oleh Pengguna Lain, Silahkan Ulangi"));
            click(w, "cmdSimpan");
            QVERIFY2(script.failures().isEmpty(), qPrintable(script.failures().join(QLatin1Char('|'))));
            // Counted while the other user still holds its read, so the zero is the result of the
            // refused save and not of anything done afterwards.
            QCOMPARE(stored(Table), 0);
        }
        QVERIFY(Pph21Fixture::drafted(cF113302::Form()));
        QCOMPARE(box(w, 2)->text(), QStringLiteral("000007") + suffix());
        QCOMPARE(w->record()->get(QStringLiteral("B23")).toLongLong(), 1000000);
        script.answer(MsgResult::Yes).answer(MsgResult::Ok, QStringLiteral("Data Berhasil Disimpan"));
        click(w, "cmdSimpan");
        QVERIFY2(script.failures().isEmpty(), qPrintable(script.failures().join(QLatin1Char('|'))));
        QCOMPARE(stored(Table), 1);
        cDataGateway gw;
        // The gross is read back by the completed number, which shows that the row stored at the
        // second try carries the content typed before the first.
        QCOMPARE(gw.Scalar(QStringLiteral("SELECT B23 FROM F113302 WHERE NOBUKTI = ?"),
                           {QStringLiteral("000007") + suffix()})
                     .toLongLong(),
                 1000000);
        QCOMPARE(partners(QStringLiteral("000000000000000")), 1);
        click(w, "cmdTutup");
    }

    // Cancel and No both store nothing but differ in what is left. Cancel keeps the boxes and the
    // record as typed, while No throws the entry away and begins an empty draft.
    void noDiscardsAndCancelKeepsEverything()
    {
        TestDb db;
        period();
        FakeHost host;
        MsgBoxScript script;
        QPointer<frmF113302> w = open<frmF113302>();
        fill(w);
        script.answer(MsgResult::Cancel, QStringLiteral("Apakah Data"));
        click(w, "cmdSimpan");
        QCOMPARE(stored(Table), 0);
        QCOMPARE(box(w, 6)->text(), QStringLiteral("1.000.000"));
        QCOMPARE(w->record()->get(QStringLiteral("B23")).toLongLong(), 1000000);
        script.answer(MsgResult::No, QStringLiteral("Apakah Data"));
        click(w, "cmdSimpan");
        QCOMPARE(stored(Table), 0);
        QVERIFY(Pph21Fixture::drafted(cF113302::Form())); // a fresh draft
        // Only the discarded amount is ruled out, without fixing whether an untouched box shows a
        // zero or nothing.
        QVERIFY(box(w, 6)->text() != QStringLiteral("1.000.000"));
        QVERIFY(npwpBox(w)->digits().isEmpty());
        QVERIFY(script.failures().isEmpty());
        click(w, "cmdTutup");
    }

    // The checks come in the order date, number, completeness, tax. Every refusal is provoked
    // while the later faults are still there: at the date check the name is blank and no tax is
    // entered either. A changed order would raise another text than the scripted one.
    void saveChecksRunInTheirOrder()
    {
        TestDb db;
        period();
        FakeHost host;
        MsgBoxScript script;
        // Stored up front so that its number is in use when the draft tries it below.
        const QString used = storeOne(QStringLiteral("000001") + suffix());
        QPointer<frmF113302> w = open<frmF113302>();
        // The empty NPWP box has the focus: its check runs and the save does not start.
        script.answer(MsgResult::Ok, QStringLiteral("Data NPWP Harus Diisi"));
        click(w, "cmdSimpan");
        // One box only: the NPWP message was shown and the question about storing never came.
        QCOMPARE(script.shown().size(), 1);
        QVERIFY(enterNpwp(w, QStringLiteral("000000000000000")));
        QVERIFY(enter(w, 1, QStringLiteral("  "))); // blanks pass the name box, not the save
        QVERIFY(enter(w, 0, QStringLiteral("  ")));
        // The save's own checks, with the focus on a button that has no check:
        // the date and the number below were never checked on leaving.
        picker(w)->setDate(QDate(2007, 6, 1));
        // Moving the focus here first matters, because the click on Simpan runs the check of the
        // box being left. From a box with a check, that one would answer instead of the save's
        // own.
        focus(button(w, "cmdTutup"));
        script.answer(MsgResult::Ok, QStringLiteral("Tanggal Bukti Pemotongan Tidak Valid"));
        click(w, "cmdSimpan");
        picker(w)->setDate(QDate(2007, 5, 31));
        // setText puts the used number in without leaving the box, so its in-use check has not run
        // and the save must find the clash.
        box(w, 2)->setText(used);
        focus(button(w, "cmdTutup"));
        script.answer(MsgResult::Ok, QStringLiteral("Nomor Bukti Tersebut Telah Dipakai"));
        click(w, "cmdSimpan");
        QVERIFY(box(w, 2)->text().isEmpty());
        // The full form is written out, because a short number is completed on leaving the box and
        // setText skips that.
        box(w, 2)->setText(QStringLiteral("000002") + suffix());
        focus(button(w, "cmdTutup"));
        // Date and number are now in order, so the blanks put in the name and address boxes above
        // are caught here. They must count as empty.
        script.answer(MsgResult::Ok, QStringLiteral("Harus Diisi Dengan Lengkap !"));
        click(w, "cmdSimpan");
        QCOMPARE(script.shown().last().title, QStringLiteral("PERINGATAN"));
        QVERIFY(enter(w, 1, QStringLiteral("BUDI")));
        QVERIFY(enter(w, 0, QStringLiteral("JL. MAWAR 2")));
        focus(button(w, "cmdTutup"));
        // No gross or tax has been entered so far, which makes this the last check still failing.
        script.answer(MsgResult::Ok,
                      QStringLiteral("Jumlah Pajak Penghasilan Tidak Boleh Lebih Kecil Atau Sama Dengan Nol!"));
        click(w, "cmdSimpan");
        // A row-1 gross without tax may be stored.
        QVERIFY(enter(w, 4, QStringLiteral("5000000")));
        QVERIFY(enter(w, 5, QStringLiteral("0")));
        script.answer(MsgResult::Yes).answer(MsgResult::Ok, QStringLiteral("Data Berhasil Disimpan"));
        click(w, "cmdSimpan");
        QVERIFY2(script.failures().isEmpty(), qPrintable(script.failures().join(QLatin1Char('|'))));
        // The certificate stored at the start and this one.
        QCOMPARE(stored(Table), 2);
        // The save pushed the date the picker showed, though the picker was never left.
        cF113302 r;
        Pph21Fixture::open(r, QStringLiteral("000002") + suffix());
        QCOMPARE(r.GetTanggal(), QDate(2007, 5, 31));
        click(w, "cmdTutup");
    }

    // Date and number are checked when their box is left. A refused date goes back to a valid one,
    // and a refused number on a new certificate leaves the box empty.
    void numberCompletionAndTheDateCheck()
    {
        TestDb db;
        period();
        FakeHost host;
        MsgBoxScript script;
        storeOne(QStringLiteral("000003") + suffix());
        QPointer<frmF113302> w = open<frmF113302>();
        nilCounterparty(w, 1, 0);
        // The draft has no date yet: a refused date puts the start date back
        // (the period's first day, today being after the period).
        script.answer(MsgResult::Ok, QStringLiteral("Tanggal Bukti Pemotongan Tidak Valid"));
        // The right month in the wrong year, so comparing the month alone would not be enough to
        // refuse it.
        QVERIFY(!acceptDate(w, QDate(2008, 5, 10)));
        QCOMPARE(picker(w)->date(), QDate(2007, 5, 1));
        QVERIFY(acceptDate(w, QDate(2007, 5, 1)));
        QCOMPARE(w->record()->GetTanggal(), QDate(2007, 5, 1));
        script.answer(MsgResult::Ok, QStringLiteral("Tanggal Bukti Pemotongan Tidak Valid"));
        // One day before the period begins, the nearest date that must still be refused.
        QVERIFY(!acceptDate(w, QDate(2007, 4, 30)));
        QCOMPARE(picker(w)->date(), QDate(2007, 5, 1));
        // Up to six digits are padded to six and get the suffix, so 12 becomes 000012 plus suffix.
        // Seven digits or a letter leave the number as typed. The 3 becomes 000003 plus suffix,
        // which is already stored, so it is refused. It stands last because the check after the
        // loop needs a refusal following an accepted number.
        const struct
        {
            QString typed, shown;
            bool accepted;
        } cases[] = {
            {QStringLiteral("12"), QStringLiteral("000012") + suffix(), true},
            {QStringLiteral("123456"), QStringLiteral("123456") + suffix(), true},
            {QStringLiteral("1234567"), QStringLiteral("1234567"), true},
            {QStringLiteral("A12"), QStringLiteral("A12"), true},
            {QStringLiteral("3"), QString(), false},
        };
        for (const auto &c : cases) {
            if (!c.accepted)
                script.answer(MsgResult::Ok, QStringLiteral("Nomor Bukti Tersebut Telah Dipakai"));
            QCOMPARE(enter(w, 2, c.typed), c.accepted);
            QCOMPARE(box(w, 2)->text(), c.shown);
        }
        // The refused 3 emptied the box but did not reach the record, which still holds the last
        // accepted number.
        QCOMPARE(w->record()->get(QStringLiteral("NoBukti")).toString(), QStringLiteral("A12"));
        // An empty box takes the proposed number without the in-use check.
        QVERIFY(enter(w, 2, QString()));
        // The proposed number is all parts of the setting joined without a separator.
        QCOMPARE(box(w, 2)->text(), NoBukti::settingFor(21).join(QString()));
        QVERIFY(script.failures().isEmpty());
        click(w, "cmdTutup");
    }

    void cetakPreviewsTheStoredCertificate()
    {
        // Takes the place of the report output. Printing does nothing, and a preview is kept as
        // plain text, copied at once because the document is only lent by reference for the call.
        struct Recording : ReportSink
        {
            QStringList previews;
            void print(QTextDocument &, const QString &) override {}
            void preview(QTextDocument &d, const QString &) override { previews << d.toPlainText(); }
        };
        TestDb db;
        period();
        FakeHost host;
        MsgBoxScript script;
        auto sink = std::make_shared<Recording>();
        // The sink is shared by the whole program, so the previous one is kept here and put back
        // at the end. Otherwise later tests would go on writing to this one.
        const auto before = cReportPrinter::sink();
        cReportPrinter::setSink(sink);
        const QString mine = storeOne(QStringLiteral("000004") + suffix());
        fromList(mine);
        QPointer<frmF113302> w = open<frmF113302>();
        click(w, "cmdCetak");
        QCOMPARE(sink->previews.size(), 1);
        QVERIFY(sink->previews.first().contains(mine));
        QVERIFY(script.failures().isEmpty());
        cReportPrinter::setSink(before);
        // The QPointer may be null by now, so it is tested before the window is closed through it.
        if (w)
            w->closeWindow();
    }

    // Control characters pasted with Ctrl+V into the counterparty's boxes
    // never reach the certificate nor the file exported from it: a tab or a
    // line break is a blank there, the others are gone.
    void pastedControlCharactersAreNotStored()
    {
        TestDb db;
        period();
        FakeHost host;
        MsgBoxScript script;
        QPointer<frmF113302> w = open<frmF113302>();
        enterNpwp(w, QStringLiteral("000000000000000"));
        // Pastes as a user would: click into the box, select all so that the paste replaces the
        // old text, paste, and leave with Enter, which runs the box's check.
        const auto paste = [&](int index, const QString &text) {
            Drive::click(box(w, index));
            QApplication::clipboard()->setText(text);
            Drive::key(Qt::Key_A, Qt::ControlModifier);
            Drive::key(Qt::Key_V, Qt::ControlModifier);
            Drive::enter();
        };
        // The tab becomes a blank and the null character disappears.
        paste(1, QStringLiteral("BUDI\tSANTOSO") + QChar(0));
        // The CR LF pair becomes a single blank, not two. The escape character and U+0085, a
        // control character above the ASCII range, are dropped, which leaves "JL. MAWAR 2".
        paste(0, QStringLiteral("JL. MAWAR\r\n2\x1B") + QChar(0x85));
        QCOMPARE(box(w, 1)->text(), QStringLiteral("BUDI SANTOSO"));
        QCOMPARE(box(w, 0)->text(), QStringLiteral("JL. MAWAR 2"));
        QVERIFY(enter(w, 2, QStringLiteral("7")));
        QVERIFY(acceptDate(w));
        QVERIFY(enter(w, 6, QStringLiteral("1000000")));
        QVERIFY(enter(w, 8, QStringLiteral("150000")));
        script.answer(MsgResult::Yes).answer(MsgResult::Ok, QStringLiteral("Data Berhasil Disimpan"));
        click(w, "cmdSimpan");
        QVERIFY2(script.failures().isEmpty(), qPrintable(script.failures().join(QLatin1Char('|'))));
        cDataGateway gw;
        // After the save the next draft already has its row in the same table, so its key is
        // excluded and only the stored certificate is read.
        QCOMPARE(gw.Scalar(QStringLiteral("SELECT NmWPLT || '|' || ALMLT FROM F113302 WHERE NOBUKTI <> ?"), {Draft})
                     .toString(),
                 QStringLiteral("BUDI SANTOSO|JL. MAWAR 2"));
        const QByteArray file = cEksporRArIvad::content(Pph21Fixture::Npwp, 21, QStringLiteral("05"),
                                                        QStringLiteral("2007"), 0, QStringLiteral("Pemungut"));
        QVERIFY(file.contains(";BUDI SANTOSO;JL. MAWAR 2;"));
        // The line ends of the file are legitimate control characters and are taken out as pairs.
        // A single CR or LF inside a field would remain and fail the loop below.
        const QByteArray bare = QByteArray(file).replace("\r\n", "");
        // The cast to uchar is needed where char is signed: a byte of 0x80 or more would be
        // negative there and wrongly count as below 0x20. On failure the percent encoding makes
        // the invisible byte readable.
        for (const char c : bare)
            QVERIFY2(uchar(c) >= 0x20 && uchar(c) != 0x7F, bare.toPercentEncoding(" ;").constData());
        click(w, "cmdTutup");
    }

    // A certificate opened from the list is edited in place: no draft is made, its own number does
    // not count as used, and a save closes the window and returns to the list.
    void storedCertificateFromTheList()
    {
        TestDb db;
        period();
        FakeHost host;
        MsgBoxScript script;
        const QString mine = storeOne(QStringLiteral("000004") + suffix());
        storeOne(QStringLiteral("000005") + suffix());
        fromList(mine);
        QPointer<frmF113302> w = open<frmF113302>();
        QVERIFY(!button(w, "cmdCetak")->isHidden());
        QCOMPARE(box(w, 2)->text(), mine);
        QCOMPARE(npwpBox(w)->digits(), QStringLiteral("000000000000000"));
        QCOMPARE(box(w, 6)->text(), QStringLiteral("2.000.000"));
        QVERIFY(!Pph21Fixture::drafted(cF113302::Form()));
        QVERIFY(enter(w, 2, mine)); // its own number
        script.answer(MsgResult::Ok, QStringLiteral("Nomor Bukti Tersebut Telah Dipakai"));
        // The 5 is completed to 000005 plus suffix, the number of the other certificate. Here the
        // refusal puts the certificate's own number back, where a new one would get an empty box.
        QVERIFY(!enter(w, 2, QStringLiteral("5")));
        QCOMPARE(box(w, 2)->text(), mine);
        QVERIFY(acceptDate(w));
        QVERIFY(enter(w, 6, QStringLiteral("3000000")));
        script.answer(MsgResult::Yes).answer(MsgResult::Ok, QStringLiteral("Data Berhasil Disimpan"));
        click(w, "cmdSimpan");
        settle();
        QVERIFY(w.isNull());
        QVERIFY(listShown(host));
        QCOMPARE(App().intUbah, qint16(0));
        cF113302 r;
        Pph21Fixture::open(r, mine);
        QCOMPARE(r.GetB23().toLongLong(), 3000000);
        // Still two rows: the save replaced the certificate and did not add a copy.
        QCOMPARE(stored(Table), 2);
        QVERIFY(script.failures().isEmpty());
    }

    // Answering No on a certificate from the list closes the window, unlike on a new one, and the
    // stored row must survive with its old gross.
    void closingAStoredCertificateShowsTheListAndDropsNothing()
    {
        TestDb db;
        period();
        FakeHost host;
        MsgBoxScript script;
        const QString mine = storeOne(QStringLiteral("000006") + suffix());
        fromList(mine);
        QPointer<frmF113302> w = open<frmF113302>();
        QVERIFY(enter(w, 6, QStringLiteral("9000000")));
        script.answer(MsgResult::No, QStringLiteral("Apakah Data"));
        click(w, "cmdSimpan");
        settle();
        QVERIFY(w.isNull());
        QVERIFY(listShown(host));
        cF113302 r;
        Pph21Fixture::open(r, mine);
        // The 9.000.000 typed above lived in the window only, so the table still has the 2.000.000
        // from storeOne().
        QCOMPARE(r.GetB23().toLongLong(), 2000000);
        QVERIFY(script.failures().isEmpty());
    }

    // Covers both ways into the window, as a new certificate and from the list, while the revision
    // can only be read.
    void readOnlyRevisionOnlyLooks()
    {
        TestDb db;
        FakeHost host;
        MsgBoxScript script;
        period();
        // Has to be stored before period(false) makes the revision read-only.
        const QString mine = storeOne(QStringLiteral("000009") + suffix());
        period(false);
        QPointer<frmF113302> w = open<frmF113302>();
        QVERIFY(!Pph21Fixture::drafted(cF113302::Form())); // no draft in an older revision
        QVERIFY(!button(w, "cmdSimpan")->isEnabled());
        click(w, "cmdTutup");
        settle();
        fromList(mine);
        w = open<frmF113302>();
        QCOMPARE(box(w, 6)->text(), QStringLiteral("2.000.000"));
        QVERIFY(!button(w, "cmdSimpan")->isEnabled());
        // Nothing can be stored: not by a click, nor by its accelerator, nor
        // by any other caller of the save.
        click(w, "cmdSimpan");
        Drive::alt('S');
        // Calling the slot directly gets past the disabled button, so the save must refuse by
        // itself. It does so silently, as the empty list of shown boxes proves.
        w->cmdSimpan_Click();
        QVERIFY(script.shown().isEmpty());
        click(w, "cmdTutup");
        QVERIFY(script.failures().isEmpty());
    }

    void registeredCounterpartyFillsAndLocks()
    {
        TestDb db;
        period();
        FakeHost host;
        MsgBoxScript script;
        const QString npwp = registeredNpwp();
        registerPartner(npwp, QStringLiteral("PT MITRA"), QStringLiteral("JL. RAYA 9"));
        QPointer<frmF113302> w = open<frmF113302>();
        QVERIFY(enterNpwp(w, npwp));
        QCOMPARE(box(w, 1)->text(), QStringLiteral("PT MITRA"));
        QCOMPARE(box(w, 0)->text(), QStringLiteral("JL. RAYA 9"));
        QVERIFY(box(w, 1)->isReadOnly());
        // Tab passes over the locked address box, but a click can still put the focus in it.
        QCOMPARE(box(w, 0)->focusPolicy(), Qt::ClickFocus);
        QCOMPARE(w->record()->get(QStringLiteral("NmWPLT")).toString(), QStringLiteral("PT MITRA"));
        // The accepted NPWP is also put in the application-wide state, beside the window's own
        // record.
        QCOMPARE(App().strNPWPLT, npwp);
        // A refused NPWP keeps the box and reaches nothing.
        script.answer(MsgResult::Ok, QStringLiteral("Data NPWP Harus 15 Karakter"));
        // Twelve digits instead of fifteen. The record must keep the NPWP accepted before.
        QVERIFY(!enterNpwp(w, QStringLiteral("000000000000")));
        QCOMPARE(w->record()->get(QStringLiteral("NPWPLT")).toString(), npwp);
        QVERIFY(script.failures().isEmpty());
        click(w, "cmdTutup");
    }

    // Keys are filtered while typing, by rules that differ from box to box. The amount is checked
    // on leaving, shown with dots when the box is left, and bare while the box has the focus.
    void keyRulesAndFocusFormatting()
    {
        TestDb db;
        period();
        FakeHost host;
        MsgBoxScript script;
        QPointer<frmF113302> w = open<frmF113302>();
        nilCounterparty(w, 1, 0);
        QVERIFY(enter(w, 2, QStringLiteral("1")));
        QVERIFY(acceptDate(w));
        // Letters are turned to capitals, while ; % @ and + are dropped. The semicolon is also
        // what separates the fields of the exported file.
        Drive::typeIn(box(w, 49), QStringLiteral("ab;%c@d+e"));
        QCOMPARE(box(w, 49)->text(), QStringLiteral("ABCDE"));
        // This amount box keeps digits and the comma. The letter, the dot and the star are
        // dropped, so "1a2.3,4*" leaves "123,4".
        Drive::typeIn(box(w, 6), QStringLiteral("1a2.3,4*"));
        QCOMPARE(box(w, 6)->text(), QStringLiteral("123,4"));
        // This box lets letters through in capitals, so the bad number is caught only by the check
        // on leaving it.
        Drive::typeIn(box(w, 5), QStringLiteral("x1"));
        QCOMPARE(box(w, 5)->text(), QStringLiteral("X1"));
        script.answer(MsgResult::Ok, QStringLiteral("Invalid Number Format"));
        Drive::enter();
        QCOMPARE(script.shown().last().title, QStringLiteral("WARNING"));
        QCOMPARE(QApplication::focusWidget(), box(w, 5)); // refused: the box keeps the focus
        QCOMPARE(box(w, 5)->text(), QStringLiteral("0")); // and shows what the record holds
        QVERIFY(enter(w, 5, QStringLiteral("0")));
        QVERIFY(enter(w, 4, QStringLiteral("1500000")));
        QCOMPARE(box(w, 4)->text(), QStringLiteral("1.500.000"));
        Drive::click(box(w, 4));
        QCOMPARE(QApplication::focusWidget(), box(w, 4));
        QCOMPARE(box(w, 4)->text(), QStringLiteral("1500000"));
        // The limit applies to the bare text and so allows fifteen digits. With its dots, such an
        // amount is nineteen characters long.
        QCOMPARE(box(w, 4)->maxLength(), 15);
        QVERIFY2(script.failures().isEmpty(), qPrintable(script.failures().join(QLatin1Char('|'))));
        click(w, "cmdTutup");
    }
};

// The include of the .moc file has to follow, because a class with Q_OBJECT defined in a .cpp file
// needs its generated code compiled in the same unit.
ZZ_TEST(CertWindowTest)
#include "certwindow_test.moc"

// The lottery-prize certificate window, driven by keys and clicks: the frame of
// every Pasal 4 ayat (2) certificate (draft, number, date, save, close, list)
// and the prize rows' own rules.
#include "tests/pph4/Pph4WindowFixture.h"
#include "tests/support/FakeHost.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"

#include "library/pph4/cF113309.h"
#include "pph4/frmF113309.h"

#include <QMdiArea>
#include <QMdiSubWindow>

using namespace Pph4Win;

namespace {
// The table whose drafts and stored certificates are counted by drafts() and stored().
const QString Table = QStringLiteral("F113309");

// Leaves one numbering row for Pasal 4, whatever was there before. Its "/PPH4" becomes the tail of
// a typed number: 12 turns into 000012/PPH4. Call it before a number is typed in the window.
void numbering()
{
    cDataGateway gw;
    gw.ExecSQL(QStringLiteral("DELETE FROM SETTING_NOBUKTI_PPH WHERE PASAL = 4"));
    gw.ExecSQL(QStringLiteral("INSERT INTO SETTING_NOBUKTI_PPH VALUES (4, '0', '/PPH4')"));
}

// Looks for an open window by the object name of the widget inside the MDI frame, not of the
// frame. A frame without a widget is passed over before its name is read.
bool shown(FakeHost &host, const char *window)
{
    for (QMdiSubWindow *sub : host.mdiArea()->subWindowList())
        if (sub->widget() && sub->widget()->objectName() == QLatin1String(window))
            return true;
    return false;
}

// A prize row typed through: kind, gross, the rate as it stands, the tax as computed.
void prize(frmF113309 *w, int kind, const char *what, const char *gross)
{
    // The argument kind is the index of the row's first box: 4, 7 or 10. Gross and tax are the
    // next two indexes, but the rate is not among them: that of row 1 is box 40. The later steps
    // type wherever the focus is, so they depend on this box having let it go.
    QVERIFY(enter(w, kind, QString::fromLatin1(what)));
    typeEnter(QString::fromLatin1(gross)); // gross → rate
    press(focused(), Qt::Key_Return);      // rate → tax
    press(focused(), Qt::Key_Return);      // tax → the next row
}

// A complete certificate of one prize, ready to save.
void fill(frmF113309 *w, const QString &number = QStringLiteral("7"))
{
    // Ends with the focus on the number box. The checks between the steps matter because
    // typeEnter() and focused() act on the current focus; a changed order would otherwise put text
    // into the wrong box.
    nilCounterparty(w, named<NpwpEdit>(w, QStringLiteral("mskNPWPLT")), 2, 3);
    QVERIFY(focused() == box(w, 0));
    typeEnter(number);
    QVERIFY(focused() == named<QWidget>(w, QStringLiteral("DTPicker3")));
    press(focused(), Qt::Key_Return);
    QVERIFY(focused() == box(w, 4));
    // 25 % of 10.000.000 gives the 2.500.000 that the tests expect in box 6.
    prize(w, 4, "MOBIL", "10000000");
}

// Stores a certificate through the record alone, with no window involved, so a test can have a
// number taken before or while its window is open. Gives the number back for later look-ups.
QString storeOne(const QString &number, qint64 gross = 2000000)
{
    cF113309 r;
    newDraft(r);
    r.LetB12(QStringLiteral("MOTOR"));
    r.LetB13(gross);
    store(r, number);
    return number;
}
} // namespace

class FrmF113309Test : public QObject
{
    Q_OBJECT
private slots:
    void aDraftIsTypedAndComputed()
    {
        TestDb db;
        numbering();
        period();
        FakeHost host;
        MsgBoxScript script;
        QPointer<frmF113309> w = open<frmF113309>();
        QCOMPARE(w->windowTitle(), QStringLiteral("BUKTI PEMOTONGAN/PEMUNGUTAN PPh HADIAH UNDIAN"));
        QVERIFY(host.menusLocked());
        // Opening the window already writes a draft row, before a key is pressed.
        QCOMPARE(drafts(Table), 1);
        QCOMPARE(App().strNoBukti, Draft);
        QVERIFY(box(w, 0)->text().isEmpty()); // the draft's dash is never shown
        QCOMPARE(named<QDateEdit>(w, QStringLiteral("DTPicker3"))->date(), Setting);
        QCOMPARE(box(w, 33)->text(), QStringLiteral("09.254.294.3-407.000"));
        QVERIFY(focused() == named<QWidget>(w, QStringLiteral("mskNPWPLT")));
        // Printing and starting anew are hidden while the certificate is a draft; one opened from
        // the list shows the print button.
        QVERIFY(named<QPushButton>(w, QStringLiteral("cmdCetak"))->isHidden());
        QVERIFY(named<QPushButton>(w, QStringLiteral("cmdBaru"))->isHidden());
        fill(w, QStringLiteral("12"));
        // The typed 12 is padded to six digits and gets the tail set in numbering().
        QCOMPARE(box(w, 0)->text(), QStringLiteral("000012/PPH4"));
        QCOMPARE(box(w, 40)->text(), QStringLiteral("25,00"));
        QCOMPARE(box(w, 6)->text(), QStringLiteral("2.500.000"));
        QVERIFY(focused() == box(w, 7));
        // Row 2 is 25 % of 2.000.000 = 500.000. With the 2.500.000 of row 1 the total is
        // 3.000.000, which box 31 spells out.
        prize(w, 7, "TV", "2000000");
        QCOMPARE(box(w, 9)->text(), QStringLiteral("500.000"));
        QCOMPARE(box(w, 22)->text(), QStringLiteral("3.000.000"));
        QCOMPARE(box(w, 31)->text(), QStringLiteral("tiga juta Rupiah"));
        // A typed tax stays; the total and the words follow it.
        QVERIFY(enter(w, 6, QStringLiteral("2400000")));
        QCOMPARE(box(w, 22)->text(), QStringLiteral("2.900.000"));
        QCOMPARE(box(w, 31)->text(), QStringLiteral("dua juta sembilan ratus ribu Rupiah"));
        // Box 8 is the gross of row 2. Entering it again must not recompute row 1, whose typed tax
        // of 2.400.000 stands.
        QVERIFY(enter(w, 8, QStringLiteral("2000000")));
        QCOMPARE(box(w, 6)->text(), QStringLiteral("2.400.000"));
        // The focus formatting: a bare number while typed, grouped when left.
        clickInto(box(w, 5));
        QCOMPARE(box(w, 5)->text(), QStringLiteral("10000000"));
        // The limit holds for the bare number while the box has the focus.
        QCOMPARE(box(w, 5)->maxLength(), 15);
        clickInto(box(w, 40));
        QCOMPARE(box(w, 40)->text(), QStringLiteral("25"));
        press(focused(), Qt::Key_Return);
        QCOMPARE(box(w, 40)->text(), QStringLiteral("25,00"));
        expectClean(script);
        // Typed and not saved: Tidak drops the draft.
        script.answer(MsgResult::No, QStringLiteral("Data Telah Diubah. Simpan Perubahan?"));
        click(w, QStringLiteral("cmdTutup"));
        settle();
        expectClean(script);
        // The QPointer turns null when the window is deleted, so this tells a closed window from a
        // hidden one.
        QVERIFY(w.isNull());
        // The row written on opening is gone again, and nothing was stored in its place.
        QCOMPARE(drafts(Table), 0);
        QVERIFY(host.menusUnlocked());
    }

    void keysOfTheBoxes()
    {
        TestDb db;
        period();
        FakeHost host;
        MsgBoxScript script;
        QPointer<frmF113309> w = open<frmF113309>();
        nilCounterparty(w, named<NpwpEdit>(w, QStringLiteral("mskNPWPLT")), 2, 3);
        clickInto(box(w, 4));
        // Letters are turned into capitals as they are typed, and the eight signs after the word
        // are dropped one by one.
        QTest::keyClicks(box(w, 4), QStringLiteral("mobil;%@_~+*'"));
        QCOMPARE(box(w, 4)->text(), QStringLiteral("MOBIL"));
        clickInto(box(w, 5));
        // Selects the figure already in the box, so that the keys replace it.
        QTest::keySequence(box(w, 5), QKeySequence::SelectAll);
        // Only digits and the comma stay: the point, the minus and the letter fall out, and
        // "1.2-3a,5" leaves "123,5".
        QTest::keyClicks(box(w, 5), QStringLiteral("1.2-3a,5"));
        QCOMPARE(box(w, 5)->text(), QStringLiteral("123,5"));
        // Pasted text passes the same rules: a paste with a forbidden character is refused whole.
        box(w, 24)->clear();
        // insert() puts the text in at one go, as a paste does, so the box has to judge it as a
        // whole.
        box(w, 24)->insert(QStringLiteral("HADIAH;"));
        QCOMPARE(box(w, 24)->text(), QString());
        expectClean(script);
        click(w, QStringLiteral("cmdTutup"));
    }

    void rulesOfAPrizeRow()
    {
        TestDb db;
        period();
        FakeHost host;
        MsgBoxScript script;
        QPointer<frmF113309> w = open<frmF113309>();
        // The part that two boxes share: box 6 shows it with a blank at the end, box 9 without
        // one.
        const QString above =
            QStringLiteral("PPh Yang Dipotong/Dipungut Tidak Boleh Lebih Besar Atau Sama Dengan Jumlah Nilai Bruto");
        // The cases run in this order in one window and build on each other. With the gross at
        // 1.000.000 a tax of 1.000.000 is refused because it equals it, and 250.000 is taken. In
        // row 2 the gross is 0, so a tax of 100 is too high but a tax of 0 is accepted, while row
        // 1 refuses 0.
        const struct
        {
            int index;
            const char *typed;
            // An empty message means that no box may appear; the title is then not compared.
            QString message, title;
            // Whether Enter gets out of the box, as enter() reports it.
            bool accepted;
        } cases[] = {
            {40, "0", QStringLiteral("Tarif Tidak Boleh Lebih Kecil Atau Sama Dengan Nol"), QStringLiteral("INFORMASI"),
             false},
            {40, "100", QStringLiteral("Tarif Tidak Boleh Lebih Besar Atau Sama Dengan 100 %"),
             QStringLiteral("INFORMASI"), false},
            {40, "", QStringLiteral("Invalid Number Format"), QStringLiteral("WARNING"), false},
            {40, "0,5", QString(), QString(), true},
            {5, "", QStringLiteral("Invalid Number Format"), QStringLiteral("WARNING"), false},
            {5, "1000000", QString(), QString(), true},
            {6, "1000000", above + QLatin1Char(' '), QStringLiteral("INFORMASI"), false},
            {6, "0", QStringLiteral("PPh Yang Dipotong/Dipungut Tidak Boleh Lebih Kecil Atau Sama Dengan Nol"),
             QStringLiteral("INFORMASI"), false},
            {6, "250000", QString(), QString(), true},
            {8, "0", QString(), QString(), true},
            {9, "100", above, QStringLiteral("INFORMASI"), false},
            {9, "0", QString(), QString(), true},
        };
        nilCounterparty(w, named<NpwpEdit>(w, QStringLiteral("mskNPWPLT")), 2, 3);
        // Both kinds are filled in first. A tax in a row without a kind brings up a different
        // message, as the end of this test shows.
        QVERIFY(enter(w, 4, QStringLiteral("MOBIL")));
        QVERIFY(enter(w, 7, QStringLiteral("TV")));
        for (const auto &c : cases) {
            if (!c.message.isEmpty())
                script.answer(MsgResult::Ok, c.message);
            // Counted before the entry, so that a refusal is known to show one message and not
            // two.
            const int shownBefore = script.shown().size();
            QVERIFY2(enter(w, c.index, QString::fromLatin1(c.typed)) == c.accepted, c.typed);
            if (!c.message.isEmpty()) {
                QCOMPARE(script.shown().size(), shownBefore + 1);
                QCOMPARE(script.shown().last().title, c.title);
                QCOMPARE(script.shown().last().text, c.message); // the trailing blank counts
                QVERIFY(focused() == box(w, c.index));
            }
        }
        // The typed tax is what the record holds; computed, it would be 0,5 % of 1.000.000 =
        // 5.000.
        QCOMPARE(w->record()->get(QStringLiteral("B15")).toLongLong(), 250000);
        // "0,5" was typed; the record keeps it with a point and two decimals.
        QCOMPARE(w->record()->get(QStringLiteral("B14")).toString(), QStringLiteral("0.50"));
        // A tax without the row's kind of prize: the kind first, the tax reaches nothing.
        script.answer(MsgResult::Ok, QStringLiteral("Jenis Hadiah Undian Harus Diisi"));
        QVERIFY(enter(w, 11, QStringLiteral("2000")));
        // enter() reports success because the focus does leave the tax box, but it goes to the
        // row's kind and not onwards.
        QVERIFY(enter(w, 12, QStringLiteral("300")));
        QVERIFY(focused() == box(w, 10));
        // 25 % of the gross of 2.000 is 500, so the typed 300 never reached the record.
        QCOMPARE(w->record()->get(QStringLiteral("B35")).toLongLong(), 500); // the record's own tax of row 3
        expectClean(script);
        click(w, QStringLiteral("cmdTutup"));
    }

    void saveChecksInTheirOrder()
    {
        TestDb db;
        numbering();
        period();
        FakeHost host;
        MsgBoxScript script;
        // Takes number 1 before the window opens; it is tried further down.
        storeOne(QStringLiteral("000001/PPH4"));
        QPointer<frmF113309> w = open<frmF113309>();
        fill(w, QStringLiteral("3"));
        // The date first: a date outside the period that was never left.
        named<QDateEdit>(w, QStringLiteral("DTPicker3"))->setDate(QDate(2007, 6, 1));
        // Moves the focus away first; that it is on the date afterwards is then the work of the
        // save.
        clickInto(box(w, 24));
        script.answer(MsgResult::Ok, QStringLiteral("Tanggal Bukti Pemotongan Tidak Valid"));
        click(w, QStringLiteral("cmdSimpan"));
        QCOMPARE(script.shown().last().title, QStringLiteral("INFORMASI"));
        QVERIFY(focused() == named<QWidget>(w, QStringLiteral("DTPicker3")));
        named<QDateEdit>(w, QStringLiteral("DTPicker3"))->setDate(QDate(2007, 5, 2));
        press(focused(), Qt::Key_Return);
        // The number again: another certificate took it meanwhile.
        storeOne(QStringLiteral("000003/PPH4"));
        clickInto(box(w, 24));
        script.answer(MsgResult::Ok, QStringLiteral("Nomor Bukti Tersebut Telah Dipakai"));
        click(w, QStringLiteral("cmdSimpan"));
        QVERIFY(box(w, 0)->text().isEmpty());
        QVERIFY(focused() == box(w, 0));
        // In use on leaving the box, the draft's dash too: emptied and held.
        for (const char *used : {"1", "-"}) {
            script.answer(MsgResult::Ok, QStringLiteral("Nomor Bukti Tersebut Telah Dipakai"));
            typeEnter(QString::fromLatin1(used));
            QVERIFY(box(w, 0)->text().isEmpty());
            QVERIFY(focused() == box(w, 0));
        }
        // Number 2 is free, so the focus goes on to the date, which the next Enter leaves as it
        // is.
        typeEnter(QStringLiteral("2"));
        press(focused(), Qt::Key_Return);
        // A kind emptied after its tax: the save sends the focus to row 1's kind.
        QVERIFY(enter(w, 4, QStringLiteral(" ")));
        clickInto(box(w, 24));
        script.answer(MsgResult::Ok, QStringLiteral("Jenis Hadiah Undian Harus Diisi"));
        click(w, QStringLiteral("cmdSimpan"));
        QVERIFY(focused() == box(w, 4));
        // Typed without choosing a box: the save has put the focus on the kind of row 1.
        typeEnter(QStringLiteral("MOBIL"));
        // A typed tax gives way to a new gross: the row's tax follows it.
        QVERIFY(enter(w, 5, QStringLiteral("2000000")));
        QVERIFY(enter(w, 6, QStringLiteral("1000000")));
        // The typed 1.000.000 would now exceed the gross of 900.000; the row goes back to 25 %,
        // which is 225.000.
        QVERIFY(enter(w, 5, QStringLiteral("900000")));
        QCOMPARE(box(w, 6)->text(), QStringLiteral("225.000"));
        // Row 1 is the only row filled, so a gross of 0 brings its tax and with it the total to 0.
        QVERIFY(enter(w, 5, QStringLiteral("0")));
        QCOMPARE(box(w, 6)->text(), QStringLiteral("0"));
        // A total of 0: the two lines, a warning.
        clickInto(box(w, 24));
        script.answer(MsgResult::Ok, QStringLiteral("** Jumlah PPh Yang Dipotong"));
        click(w, QStringLiteral("cmdSimpan"));
        QCOMPARE(script.shown().last().title, QStringLiteral("PERINGATAN"));
        QCOMPARE(script.shown().last().icon, MsgIcon::Exclamation);
        QVERIFY(script.shown().last().text.contains(QLatin1Char('\n')));
        // Five refused saves have stored nothing from the window: the count is made up of numbers
        // 1 and 3.
        QCOMPARE(stored(Table), 2); // the two stored beside it
        expectClean(script);
        click(w, QStringLiteral("cmdTutup"));
    }

    void yesNoAndCancel()
    {
        TestDb db;
        numbering();
        period();
        FakeHost host;
        MsgBoxScript script;
        QPointer<frmF113309> w = open<frmF113309>();
        fill(w);
        clickInto(box(w, 24));
        // Enter on box 24 leads to the save button, which the Space below then presses.
        typeEnter(QStringLiteral("UNDIAN MEI"));
        QVERIFY(focused() == named<QWidget>(w, QStringLiteral("cmdSimpan")));
        script.answer(MsgResult::Cancel, QStringLiteral("Apakah Data Tersebut Akan Disimpan ?"));
        press(focused(), Qt::Key_Space);
        QCOMPARE(script.shown().last().title, QStringLiteral("KONFIRMASI"));
        QCOMPARE(script.shown().last().buttons, MsgButtons::YesNoCancel);
        // Cancel stores nothing and drops nothing: the focus returns to the NPWP box and the
        // figures stay.
        QVERIFY(focused() == named<QWidget>(w, QStringLiteral("mskNPWPLT")));
        QCOMPARE(box(w, 6)->text(), QStringLiteral("2.500.000"));
        // The first answer names no text and the second does; they serve the question and the
        // message that follows it.
        script.answer(MsgResult::Yes).answer(MsgResult::Ok, QStringLiteral("Data Berhasil Disimpan"));
        click(w, QStringLiteral("cmdSimpan"));
        expectClean(script);
        QCOMPARE(stored(Table), 1);
        // Saving also entered the counterparty in the register, once.
        QCOMPARE(partners(QStringLiteral("000000000000000")), 1);
        cF113309 r;
        open(r, QStringLiteral("000007/PPH4"));
        QCOMPARE(r.GetB15().toLongLong(), 2500000);
        // What was typed in box 24 is stored in the INVOICE column.
        QCOMPARE(r.rsData().text(QStringLiteral("INVOICE")), QStringLiteral("UNDIAN MEI"));
        QCOMPARE(r.GetTanggal(), Setting);
        // The next draft: empty, dated, the focus on the NPWP box.
        QCOMPARE(drafts(Table), 1);
        QVERIFY(named<NpwpEdit>(w, QStringLiteral("mskNPWPLT"))->digits().isEmpty());
        QVERIFY(box(w, 0)->text().isEmpty());
        QCOMPARE(box(w, 5)->text(), QStringLiteral("0"));
        QVERIFY(focused() == named<QWidget>(w, QStringLiteral("mskNPWPLT")));
        // The same nil counterparty again adds no register row; No drops the draft.
        fill(w, QStringLiteral("8"));
        script.answer(MsgResult::No, QStringLiteral("Apakah Data"));
        click(w, QStringLiteral("cmdSimpan"));
        QCOMPARE(stored(Table), 1);
        // After the No there is again one draft and the gross is back at 0, so the window is ready
        // for another entry.
        QCOMPARE(drafts(Table), 1);
        QCOMPARE(box(w, 5)->text(), QStringLiteral("0"));
        QCOMPARE(partners(QStringLiteral("000000000000000")), 1);
        expectClean(script);
        click(w, QStringLiteral("cmdTutup"));
    }

    void aStoredCertificateFromTheList()
    {
        TestDb db;
        numbering();
        period();
        FakeHost host;
        MsgBoxScript script;
        // Two certificates are stored so that the opened one can collide with another number as
        // well as with its own.
        const QString mine = storeOne(QStringLiteral("000004/PPH4"));
        storeOne(QStringLiteral("000005/PPH4"));
        // Names the certificate before the window opens; the window then shows it and makes no
        // draft.
        fromList(mine);
        QPointer<frmF113309> w = open<frmF113309>();
        QVERIFY(!named<QPushButton>(w, QStringLiteral("cmdCetak"))->isHidden());
        QCOMPARE(box(w, 0)->text(), mine);
        QCOMPARE(box(w, 5)->text(), QStringLiteral("2.000.000"));
        QCOMPARE(drafts(Table), 0);
        // The check for a used number must leave out the certificate being edited, or it could not
        // be saved under its own number.
        QVERIFY(enter(w, 0, mine)); // its own number
        script.answer(MsgResult::Ok, QStringLiteral("Nomor Bukti Tersebut Telah Dipakai"));
        QVERIFY(!enter(w, 0, QStringLiteral("5")));
        // A stored certificate gets its old number back, whereas a draft has the box emptied.
        QCOMPARE(box(w, 0)->text(), mine);
        typeEnter(mine);
        // The tax follows the new gross: 25 % of 3.000.000 is the 750.000 read back at the end.
        QVERIFY(enter(w, 5, QStringLiteral("3000000")));
        script.answer(MsgResult::Yes).answer(MsgResult::Ok, QStringLiteral("Data Berhasil Disimpan"));
        click(w, QStringLiteral("cmdSimpan"));
        settle();
        // After the save this window closes and the list comes back, while a saved draft is
        // followed by the next draft in the same window.
        QVERIFY(w.isNull());
        QVERIFY(shown(host, "frmD113206"));
        cF113309 r;
        open(r, mine);
        QCOMPARE(r.GetB15().toLongLong(), 750000);
        expectClean(script);
    }

    void anOlderRevisionIsOnlyLookedAt()
    {
        TestDb db;
        numbering();
        period();
        FakeHost host;
        MsgBoxScript script;
        // Stored while the current revision is in force; only then does period(false) switch to
        // the older one.
        const QString mine = storeOne(QStringLiteral("000009/PPH4"));
        period(false);
        QPointer<frmF113309> w = open<frmF113309>();
        // For an older revision, opening the window without a chosen certificate writes no draft
        // row.
        QCOMPARE(drafts(Table), 0);
        QVERIFY(!named<QPushButton>(w, QStringLiteral("cmdSimpan"))->isEnabled());
        click(w, QStringLiteral("cmdTutup"));
        settle();
        fromList(mine);
        w = open<frmF113309>();
        QCOMPARE(box(w, 5)->text(), QStringLiteral("2.000.000"));
        QVERIFY(enter(w, 24, QStringLiteral("DILIHAT")));
        // The save button is disabled, so Enter on box 24 goes to the close button.
        QVERIFY(focused() == named<QWidget>(w, QStringLiteral("cmdTutup")));
        w->cmdSimpan_Click(); // whatever calls the save, nothing is stored
        QVERIFY(script.shown().isEmpty());
        // Closes without asking about changes although box 24 was typed in; no answer is queued,
        // and the list comes back.
        click(w, QStringLiteral("cmdTutup"));
        settle();
        QVERIFY(shown(host, "frmD113206"));
        expectClean(script);
    }
};

ZZ_TEST(FrmF113309Test)
#include "frmF113309_test.moc"

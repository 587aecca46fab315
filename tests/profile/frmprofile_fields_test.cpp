/*
 * Drives the profile window through its boxes, keys, pickers and buttons, and checks what the user
 * sees and may change. A test builds its ProfileFixture first, adds the database rows it needs,
 * and only then opens the window, since the stored values are expected in the boxes right after
 * opening. With the INITIALIZE tag the window starts in edit mode; opened plainly on a stored
 * profile it is read-only until cmdModify is clicked. Replies to message boxes wait in a
 * MsgBoxScript, so a reply is scripted before the step that raises the box, and the script's
 * failure list must stay empty.
 */
#include "tests/profile/ProfileFixture.h"
#include "tests/support/TestRegistry.h"

#include "common/AppState.h"
#include "common/NpwpEdit.h"
#include "common/Services.h"
#include "library/core/cDataGateway.h"

#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {
// Inserts one profile row directly, using the same number for NPWP and NPPKP. Call it after the
// fixture exists and before the window opens. The office name in the row is deliberately not the
// tax-office table's name for the code, so a test can tell stored text from looked-up text.
void storeProfile(const QString &npwp, const QString &kodeFaktur = QStringLiteral("ABCDE123"))
{
    cDataGateway gw;
    gw.ExecSQL(
        QStringLiteral("INSERT INTO PROFILE (NPWP, NPPKP, NAMA_WP_PROFILE, ALAMAT, KLU, JENIS_WP, KODE_FAKTUR,"
                       " NKKPP) VALUES (?, ?, 'PT LAMA', 'JL. LAMA', '12345', 'Pemungut', ?, 'KPP KETIK SENDIRI')"),
        {npwp, npwp, kodeFaktur});
    // No save runs through the window here, so the current taxpayer has to be set by hand to match
    // the row.
    App().strNPWP = npwp;
}
} // namespace

// Qt Test runs each private slot as a test of its own. A slot whose name ends in _data fills the
// table for the slot of the same name, which then runs once per row.
class FrmProfileFieldsTest : public QObject
{
    Q_OBJECT
private slots:
    void firstRunStartsInEditMode()
    {
        ProfileFixture f;
        MsgBoxScript script;
        FrmProfile *w = f.open(QStringLiteral("INITIALIZE"));
        QVERIFY(w->modeUbah());
        QVERIFY(!w->profilAda());
        QCOMPARE(w->windowTitle(), QStringLiteral("Maintain Informasi Profile"));
        QCOMPARE(App().strKdForm, QStringLiteral("Maintain Informasi Profile"));
        auto *npwp = f.get<NpwpEdit>(QStringLiteral("mskNPWP"));
        QVERIFY(npwp->isEnabled() && !npwp->isReadOnly());
        QVERIFY(npwp->digits().isEmpty());
        auto *kind = f.get<QComboBox>(QStringLiteral("CB_Aktivasi14"));
        QVERIFY(kind->isEnabled());
        // No kind is preselected, so the user has to choose one; index -1 is what lets a save
        // notice that the choice is still open.
        QCOMPARE(kind->currentIndex(), -1);
        QCOMPARE(kind->count(), 2);
        // The focus starts on the name box, although the NPWP is empty and open for entry.
        QCOMPARE(f.focus(), f.box(2));
        QVERIFY(f.get(QStringLiteral("cmdPindahKPP"))->isHidden());
        QVERIFY(f.get(QStringLiteral("cmdSave"))->isEnabled());
        QVERIFY(!f.get(QStringLiteral("cmdModify"))->isEnabled());
        const QDate today = QDate::currentDate();
        QCOMPARE(f.get<QDateEdit>(QStringLiteral("DTPicker4"))->date(), today);
        QCOMPARE(f.get<QDateEdit>(QStringLiteral("DTPicker3"))->date(), today);
        // This picker shows only month and year, so its day is fixed to the first: opened on the
        // 17th of a month, it still holds the 1st.
        QCOMPARE(f.get<QDateEdit>(QStringLiteral("DTPicker1"))->date(), QDate(today.year(), today.month(), 1));
        QCOMPARE(f.get<QDateEdit>(QStringLiteral("DTPicker1"))->displayFormat(), QStringLiteral("MMMM-yyyy"));
        QCOMPARE(f.get<QDateEdit>(QStringLiteral("DTPicker3"))->displayFormat(), QStringLiteral("dd/MM/yyyy"));
        QVERIFY(!f.get(QStringLiteral("DTPicker2"))->isEnabled());
        // An empty numbering table shows the defaults.
        QCOMPARE(f.get<QLineEdit>(QStringLiteral("txtAutoNo(0)"))->text(), QStringLiteral("000000"));
        // The suffix boxes are numbered by position, not by tax article: index 0 is article 4, 1
        // is 15, 2 is 21 and 4 is 23.
        QCOMPARE(f.get<QLineEdit>(QStringLiteral("txtFormat(0)"))->text(), QStringLiteral("/PPH4"));
        QCOMPARE(f.get<QLineEdit>(QStringLiteral("txtFormat(1)"))->text(), QStringLiteral("/PPH15"));
        QCOMPARE(f.get<QLineEdit>(QStringLiteral("txtFormat(4)"))->text(), QStringLiteral("/PPH23"));
        // The number is passed as the failure text, so a missing box is named in the test output.
        for (int i = 1; i <= 55; ++i)
            QVERIFY2(f.box(i), qPrintable(QString::number(i)));
        // isHidden() is true only for a widget that was itself hidden. isVisible() would also be
        // false for a box that merely sits on a tab page not in front, so it could not tell the
        // two cases apart.
        QVERIFY(f.box(24)->isHidden() && f.box(34)->isHidden() && f.box(55)->isHidden());
        QVERIFY(f.box(1)->isHidden() && f.box(11)->isHidden());
        QVERIFY(!f.box(29)->isHidden() && !f.box(13)->isHidden());
        QVERIFY(script.failures().isEmpty());
    }

    void storedProfileOpensReadOnly()
    {
        ProfileFixture f;
        storeProfile(QStringLiteral("010000131015000"));
        MsgBoxScript script;
        FrmProfile *w = f.open();
        QVERIFY(w->profilAda() && !w->modeUbah());
        QCOMPARE(f.box(2)->text(), QStringLiteral("PT LAMA"));
        // The read-only flag and the read-only look are separate things, so both are checked here
        // and again after the switch to edit mode.
        QVERIFY(f.box(2)->isReadOnly() && Look::isReadOnlyLook(f.box(2)));
        QVERIFY(Look::isReadOnlyLook(f.get(QStringLiteral("txtAutoNo(2)"))));
        QVERIFY(!f.get(QStringLiteral("DTPicker1"))->isEnabled());
        QVERIFY(!f.get(QStringLiteral("cmdSave"))->isEnabled());
        QCOMPARE(f.focus(), f.get(QStringLiteral("cmdModify")));
        QCOMPARE(f.get<QTabWidget>(QStringLiteral("SSTab1"))->currentIndex(), 0);
        QCOMPARE(f.get<QComboBox>(QStringLiteral("CB_Aktivasi14"))->currentText(), QStringLiteral("Pemungut"));
        // The stored code ABCDE123 is split: its first five characters go to box 11. Box 1 does
        // not show the stored 123 but digits 10 to 12 of the NPWP, which for 010000131015000 are
        // 015.
        QCOMPARE(f.box(11)->text(), QStringLiteral("ABCDE"));
        QCOMPARE(f.box(1)->text(), QStringLiteral("015"));
        QCOMPARE(f.box(19)->text(), QStringLiteral("KPP KETIK SENDIRI"));
        // Outside edit mode a running number keeps its zeros on focus.
        auto *no = f.get<QLineEdit>(QStringLiteral("txtAutoNo(2)"));
        no->setFocus();
        QCOMPARE(no->text(), QStringLiteral("000000"));

        // Ubah: NPWP, NPPKP and the collector kind stay locked; the office
        // name comes from the tax-office table.
        f.get<QPushButton>(QStringLiteral("cmdModify"))->click();
        QVERIFY(w->modeUbah());
        QVERIFY(!f.get(QStringLiteral("mskNPWP"))->isEnabled());
        QVERIFY(f.get<NpwpEdit>(QStringLiteral("mskNPPKP"))->isReadOnly());
        QVERIFY(!f.get(QStringLiteral("CB_Aktivasi14"))->isEnabled());
        QCOMPARE(f.get<NpwpEdit>(QStringLiteral("mskNPPKP"))->digits(), QStringLiteral("010000131015000"));
        QCOMPARE(f.box(19)->text(), QStringLiteral("KPP PRATAMA JAKARTA TEBET"));
        QVERIFY(!f.box(2)->isReadOnly() && !Look::isReadOnlyLook(f.box(2)));
        // DTPicker2 stays locked even in edit mode because its date follows from DTPicker1, as
        // pickerJumpsAndBookYear shows.
        QVERIFY(f.get(QStringLiteral("DTPicker1"))->isEnabled() && !f.get(QStringLiteral("DTPicker2"))->isEnabled());
        QCOMPARE(f.focus(), f.box(2));
        QVERIFY(script.failures().isEmpty());
    }

    // Each row names a control, the characters sent to it and the text that must remain. A refused
    // character is dropped by itself and the ones after it still count, so 12a34 leaves 1234.
    void keyRules_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        QTest::newRow("postal code digits") << "Txt_Aktivasi(5)"
                                            << "12a34"
                                            << "1234";
        // The limit keeps the first characters and refuses the rest: of 1234567 the box holds
        // 12345.
        QTest::newRow("postal code five") << "Txt_Aktivasi(5)"
                                          << "1234567"
                                          << "12345";
        // Brackets, space and dash are dropped while the leading zero stays, so the number has to
        // be treated as text.
        QTest::newRow("telephone") << "Txt_Aktivasi(6)"
                                   << "(021) 555-12"
                                   << "02155512";
        QTest::newRow("fax") << "Txt_Aktivasi(18)"
                             << "x9y8"
                             << "98";
        QTest::newRow("KLU") << "Txt_Aktivasi(10)"
                             << "1a2b3"
                             << "123";
        QTest::newRow("name upper case") << "Txt_Aktivasi(2)"
                                         << "pt maju"
                                         << "PT MAJU";
        // The semicolon, quote, asterisk and braces are refused and the letters are raised to
        // upper case, both in the same pass.
        QTest::newRow("forbidden in name") << "Txt_Aktivasi(2)"
                                           << "a;b'c*d{e}f"
                                           << "ABCDEF";
        QTest::newRow("forbidden in signer") << "Txt_Aktivasi(26)"
                                             << "dir;ektur"
                                             << "DIREKTUR";
        QTest::newRow("digits refuse forbidden") << "Txt_Aktivasi(5)"
                                                 << "1;2"
                                                 << "12";
        QTest::newRow("running number") << "txtAutoNo(2)"
                                        << "12a3;"
                                        << "123";
        QTest::newRow("running number six") << "txtAutoNo(3)"
                                            << "1234567"
                                            << "123456";
        // The suffix refuses the same special characters as the name but leaves the case alone, so
        // /bp stays in lower case.
        QTest::newRow("suffix keeps case") << "txtFormat(4)"
                                           << "/bp;23'*{}"
                                           << "/bp23";
    }
    void keyRules()
    {
        QFETCH(QString, control);
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        ProfileFixture f;
        storeProfile(QStringLiteral("010000131015000"));
        MsgBoxScript script;
        f.open();
        f.get<QPushButton>(QStringLiteral("cmdModify"))->click();
        auto *e = f.get<QLineEdit>(control);
        // The focus has to come before clear(). Entering a running number in edit mode rewrites
        // its text, for example 000120 to 120, and clearing afterwards guarantees that typing
        // starts from an empty box.
        e->setFocus();
        e->clear();
        QTest::keyClicks(e, typed);
        QCOMPARE(e->text(), expected);

        // Pasted text follows the same rules.
        e->clear();
        QApplication::clipboard()->setText(typed);
        // Pasting delivers the whole text at once instead of key by key. The box must therefore
        // filter inside the text rather than refuse it as a whole: pasted 1234567 still gives
        // 12345.
        e->paste();
        QCOMPARE(e->text(), expected);
        QVERIFY(script.failures().isEmpty());
    }

    void textIsUpperCasedOnLeaving()
    {
        ProfileFixture f;
        MsgBoxScript script;
        f.open(QStringLiteral("INITIALIZE"));
        f.box(3)->setFocus();
        // The text is set directly rather than typed, which ties the upper-casing to leaving the
        // box: moving on to box 4 turns jl. merdeka into JL. MERDEKA.
        f.box(3)->setText(QStringLiteral("jl. merdeka"));
        f.box(4)->setFocus();
        QCOMPARE(f.box(3)->text(), QStringLiteral("JL. MERDEKA"));
        QTest::keyClicks(f.box(1), QStringLiteral("123"));
        QCOMPARE(f.box(1)->text(), QString()); // the hidden office code takes nothing
        QVERIFY(script.failures().isEmpty());
    }

    // An empty message column marks an NPWP that must be accepted, and npwpCheck picks its branch
    // by it. The last column is the office name looked up for digits 10 to 12, so it is filled
    // only in accepted rows.
    void npwpCheck_data()
    {
        QTest::addColumn<QString>("npwp");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("kpp");
        // Fifteen zeros also contain office code 000, yet the message must be the one about zeros,
        // so that check has to come before the office check.
        QTest::newRow("zeros") << "000000000000000"
                               << "Data NPWP Tidak Boleh Sama Dengan 00.000.000.0-000.000"
                               << "";
        QTest::newRow("empty") << ""
                               << "Data NPWP Harus Diisi"
                               << "";
        // This is the valid number below without its last digit, so only the length is at fault.
        QTest::newRow("14 digits") << "09254294340700"
                                   << "Data NPWP Harus 15 Karakter"
                                   << "";
        QTest::newRow("office 000") << "092542943000000"
                                    << "Kode KPP Tidak Valid"
                                    << "";
        // Differs from the valid row only in the ninth digit, 4 instead of 3.
        QTest::newRow("bad check digit") << "092542944407000"
                                         << "NPWP Tersebut Tidak Valid"
                                         << "";
        // The six digits after the leading 24 read 009999, which is above 1520, so the number gets
        // no exemption and is refused. In the next row they read 001234, which is below the limit,
        // and the number is accepted.
        QTest::newRow("24 above 1520, bad digit") << "240099995407000"
                                                  << "NPWP Tersebut Tidak Valid"
                                                  << "";
        QTest::newRow("24 rule") << "240012340407000"
                                 << ""
                                 << "KPP PRATAMA BEKASI UTARA";
        QTest::newRow("valid") << "092542943407000"
                               << ""
                               << "KPP PRATAMA BEKASI UTARA";
        QTest::newRow("valid, large office") << "010000131093000"
                                             << ""
                                             << "KPP WAJIB PAJAK BESAR EMPAT";
    }
    void npwpCheck()
    {
        QFETCH(QString, npwp);
        QFETCH(QString, message);
        QFETCH(QString, kpp);
        ProfileFixture f;
        MsgBoxScript script;
        f.open(QStringLiteral("INITIALIZE"));
        auto *box = f.get<NpwpEdit>(QStringLiteral("mskNPWP"));
        box->setFocus();
        // Setting the digits raises no message; the check runs when the box loses the focus. The
        // reply is therefore scripted between this line and the focus change, or the message box
        // would find no answer waiting.
        box->setDigits(npwp);
        if (!message.isEmpty())
            script.answer(MsgResult::Ok, message);
        f.box(3)->setFocus(); // leave the box for another field
        QVERIFY2(script.failures().isEmpty(), qPrintable(script.failures().join(QLatin1Char('|'))));
        if (!message.isEmpty()) {
            QCOMPARE(script.shown().size(), 1);
            QCOMPARE(script.shown().first().title, QStringLiteral("INFORMASI"));
            QCOMPARE(script.shown().first().icon, MsgIcon::Information);
            QCOMPARE(f.focus(), box);
            // The NPWP is copied to the NPPKP box only once it is accepted, so after a refusal the
            // copy must still be empty.
            QVERIFY(f.get<NpwpEdit>(QStringLiteral("mskNPPKP"))->digits().isEmpty());

            // Simpan validates first: the click does not happen.
            script.answer(MsgResult::Ok, message);
            // A simulated mouse click takes the focus route of a real one, which calling click()
            // on the button would skip. The leaving check therefore speaks first, and the save
            // question is never reached.
            QTest::mouseClick(f.get(QStringLiteral("cmdSave")), Qt::LeftButton);
            QVERIFY(script.failures().isEmpty());
            QCOMPARE(script.shown().size(), 2); // no question was asked
            QCOMPARE(f.focus(), box);

            // Tutup does not validate: the window closes.
            QTest::mouseClick(f.get(QStringLiteral("cmdCloseForm")), Qt::LeftButton);
            // The window may be destroyed or merely hidden after closing, and either counts as
            // closed.
            QVERIFY(!f.w || !f.w->isVisible());
            QCOMPARE(script.shown().size(), 2);
        } else {
            QVERIFY(script.shown().isEmpty());
            QCOMPARE(f.get<NpwpEdit>(QStringLiteral("mskNPPKP"))->digits(), npwp);
            // For 092542943407000 this takes the three digits from index 9, which are 407, and the
            // office name must belong to that code.
            QCOMPARE(f.box(1)->text(), npwp.mid(9, 3));
            QCOMPARE(f.box(19)->text(), kpp);
            QCoreApplication::processEvents(); // the focus settles on the name
            // The test moved to box 3, yet an accepted NPWP ends on the name box once the pending
            // events have run.
            QCOMPARE(f.focus(), f.box(2));
            QVERIFY(App().strNPWP.isEmpty()); // only the save sets it
        }
    }

    void numberingBoxes()
    {
        ProfileFixture f;
        storeProfile(QStringLiteral("010000131015000"));
        cDataGateway gw;
        // Family 23 belongs to boxes numbered 4 and family 21 to boxes numbered 2. Family 99 has
        // no box, and loading has to cope with it. The NULL suffix tests a column without a value.
        gw.ExecSQL(QStringLiteral("INSERT INTO SETTING_NOBUKTI_PPH VALUES (23, '000120', '/PPH23'), (99, '1', '/X'),"
                                  " (21, '000005', NULL)"));
        MsgBoxScript script;
        f.open();
        auto *n23 = f.get<QLineEdit>(QStringLiteral("txtAutoNo(4)"));
        auto *n21 = f.get<QLineEdit>(QStringLiteral("txtAutoNo(2)"));
        QCOMPARE(n23->text(), QStringLiteral("000120"));
        QCOMPARE(n21->text(), QStringLiteral("000005"));
        QCOMPARE(f.get<QLineEdit>(QStringLiteral("txtFormat(2)"))->text(), QString()); // Null keeps the box
        // The defaults 000000 and /PPH4 appear only when the whole table is empty. Once it has
        // rows, a family without one of its own stays blank.
        QCOMPARE(f.get<QLineEdit>(QStringLiteral("txtAutoNo(0)"))->text(), QString()); // no row for family 4
        f.get<QPushButton>(QStringLiteral("cmdModify"))->click();

        // A line edit selects its text when the focus arrives by Tab. The leading zeros must be
        // gone by then, so that the selection covers just 120 and typing replaces it.
        n23->setFocus(Qt::TabFocusReason);
        QCOMPARE(n23->text(), QStringLiteral("120"));
        QCOMPARE(n23->selectedText(), QStringLiteral("120"));
        n21->setFocus(Qt::TabFocusReason);
        // Leaving the box pads the number to six digits again, so 120 returns to 000120, and the 7
        // typed below becomes 000007.
        QCOMPARE(n23->text(), QStringLiteral("000120"));

        n21->clear();
        QTest::keyClicks(n21, QStringLiteral("7"));
        n23->setFocus();
        QCOMPARE(n21->text(), QStringLiteral("000007"));

        // An emptied box counts as zero: it is padded to 000000 on leaving. On the next entry the
        // stripping keeps one digit, so 0 is shown and not an empty box.
        n23->clear();
        n21->setFocus();
        QCOMPARE(n23->text(), QStringLiteral("000000"));
        n23->setFocus();
        QCOMPARE(n23->text(), QStringLiteral("0"));

        auto *fmt = f.get<QLineEdit>(QStringLiteral("txtFormat(4)"));
        fmt->setFocus(Qt::TabFocusReason);
        QCOMPARE(fmt->selectedText(), QStringLiteral("/PPH23"));
        fmt->clear();
        // Of thirty characters typed, the suffix box keeps twenty-four.
        QTest::keyClicks(fmt, QString(30, QLatin1Char('x')));
        QCOMPARE(fmt->text().size(), 24);
        QVERIFY(script.failures().isEmpty());
    }

    void pickerJumpsAndBookYear()
    {
        ProfileFixture f;
        MsgBoxScript script;
        f.open(QStringLiteral("INITIALIZE"));
        auto *start = f.get<QDateEdit>(QStringLiteral("DTPicker1"));
        auto *end = f.get<QDateEdit>(QStringLiteral("DTPicker2"));
        // The book year ends one day before the same date a year later. From 1 March 2007 that is
        // the day before 1 March 2008, which is 29 February because 2008 is a leap year.
        start->setDate(QDate(2007, 3, 1));
        QCOMPARE(end->date(), QDate(2008, 2, 29));
        start->setDate(QDate(2007, 1, 1));
        QCOMPARE(end->date(), QDate(2007, 12, 31));

        auto *kind = f.get<QComboBox>(QStringLiteral("CB_Aktivasi14"));
        kind->setFocus();
        QTest::keyClick(kind, Qt::Key_Return);
        QCOMPARE(f.focus(), start);
        // Tab on the start date crosses to the second tab page, so both the page and the focus are
        // checked.
        QTest::keyClick(start, Qt::Key_Tab);
        QCOMPARE(f.get<QTabWidget>(QStringLiteral("SSTab1"))->currentIndex(), 1);
        QCOMPARE(f.focus(), f.box(15));
        // The jump left the second page in front, so the first is brought back before DTPicker3
        // gets the focus.
        f.get<QTabWidget>(QStringLiteral("SSTab1"))->setCurrentIndex(0);
        auto *permit = f.get<QDateEdit>(QStringLiteral("DTPicker3"));
        permit->setFocus();
        // Key_Enter is the key on the numeric keypad and Key_Return the main one. Both are used
        // among these jumps because a handler that knows only one would miss the other.
        QTest::keyClick(permit, Qt::Key_Enter);
        QCOMPARE(f.focus(), f.box(19));
        auto *pkp = f.get<QDateEdit>(QStringLiteral("DTPicker4"));
        pkp->setFocus();
        QTest::keyClick(pkp, Qt::Key_Return);
        QCOMPARE(f.focus(), f.box(4));
        // Enter in a text box moves on as Tab does.
        QTest::keyClick(f.box(4), Qt::Key_Return);
        QCOMPARE(f.focus(), f.box(5));
        QVERIFY(script.failures().isEmpty());
    }

    // The button for moving to another office is offered only while no move is recorded and the
    // window is not a first run. A KPP_HISTORY table that does not exist counts as no history
    // rather than as an error.
    void moveButtonOnlyWithoutHistory_data()
    {
        QTest::addColumn<bool>("table");
        QTest::addColumn<bool>("row");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<bool>("visible");
        QTest::newRow("no history") << true << false << QString() << true;
        QTest::newRow("a move made") << true << true << QString() << false;
        QTest::newRow("first run") << true << false << QStringLiteral("INITIALIZE") << false;
        QTest::newRow("table not yet created") << false << false << QString() << true;
    }
    void moveButtonOnlyWithoutHistory()
    {
        QFETCH(bool, table);
        QFETCH(bool, row);
        QFETCH(QString, tag);
        QFETCH(bool, visible);
        ProfileFixture f;
        storeProfile(QStringLiteral("010000131015000"));
        cDataGateway gw;
        if (table)
            gw.ExecSQL(
                QStringLiteral("CREATE TABLE IF NOT EXISTS KPP_HISTORY (ID_HSTRY INTEGER PRIMARY KEY AUTOINCREMENT,"
                               " NPWP TEXT NOT NULL)"));
        // The recorded NPWP has office 001 while the profile has 015, so the button must be hidden
        // even though the two numbers are not equal.
        if (row)
            gw.ExecSQL(QStringLiteral("INSERT INTO KPP_HISTORY (NPWP) VALUES ('010000131001000')"));
        MsgBoxScript script;
        f.open(tag);
        QCOMPARE(!f.get(QStringLiteral("cmdPindahKPP"))->isHidden(), visible);
        if (!tag.isEmpty()) {
            // A first-run window that finds a row keeps the NPWP and kind locked.
            QVERIFY(f.w->modeUbah());
            QVERIFY(!f.get(QStringLiteral("mskNPWP"))->isEnabled());
            QVERIFY(!f.get(QStringLiteral("CB_Aktivasi14"))->isEnabled());
        }
        QVERIFY(script.failures().isEmpty());
    }
};

ZZ_TEST(FrmProfileFieldsTest)
#include "frmprofile_fields_test.moc"

// The SSP list of a return and the SSP entry window, driven by keys and clicks.
#include "tests/payments/PaymentDrive.h"
#include "tests/payments/PaymentsFixture.h"
#include "tests/support/FakeHost.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"

#include "common/HelpViewer.h"
#include "common/MsgBox.h"
#include "payments/frmSSP.h"
#include "payments/frmSSPDetail.h"

#include <QClipboard>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTextBrowser>

using namespace PaymentsFixture;
using namespace PaymentDrive;

namespace {
// The events are processed before the window is handed back, so its pending show and paint work is
// done when a test looks up widgets or sends keys. The QPointer turns null by itself if the window
// is deleted.
QPointer<frmSSP> openList()
{
    QPointer<frmSSP> w = new frmSSP;
    w->showChild();
    QApplication::processEvents();
    return w;
}

// lstSSP holds the stored SSPs. The table of what is payable, lvSSPDibayar, is a separate widget
// of the same window.
QTableView *paid(QWidget *w)
{
    return get<QTableView>(w, QStringLiteral("lstSSP"));
}

// Flattens each row to the chosen columns joined by a space, so that a whole table compares as one
// QStringList. A cell may hold a space itself: "Mei 2007" is one column, not two.
QStringList rows(QTableView *v, QList<int> columns)
{
    QStringList out;
    for (int r = 0; r < v->model()->rowCount(); ++r) {
        QStringList c;
        for (int col : columns)
            c << cell(v, r, col);
        out << c.join(QLatin1Char(' '));
    }
    return out;
}

// Works for line edits only. Labels, dates and buttons are fetched with get<> and their own type.
QString text(QWidget *w, const char *name)
{
    return get<QLineEdit>(w, QLatin1String(name))->text();
}

// Counts the rows of article 21, month 5 directly in the table, so it shows what was really saved
// and not what a list displays. The condition is pasted into the SQL as it stands, so string
// values need their quotes; the default 1 = 1 counts the whole selection.
int stored(const char *where = "1 = 1")
{
    cDataGateway gw;
    return gw
        .Scalar(QStringLiteral("SELECT COUNT(*) FROM DATSSP WHERE KODEPASAL = 21 AND MS_PAJAK = 5 AND %1")
                    .arg(QLatin1String(where)))
        .toInt();
}

// Reads through a record opened afresh, so the result is what was saved and not a value still held
// by a window. It is an invalid QVariant as long as nothing has been stored there.
QVariant storedC1()
{
    cF113201 r;
    r.OpenRecord(Npwp, Month, Year, Revision);
    return r.GetC1();
}

// Saved through a record of its own before a window opens, so the window meets it as part of the
// stored return.
void tick()
{
    cF113201 r;
    r.OpenRecord(Npwp, Month, Year, Revision);
    r.LetchkC(1, 1);
    r.SaveRecord();
}

// A macro and not a function, because QVERIFY2 returns from the function it stands in: here it
// ends the test itself and reports the test's line. The messages collected by the script are
// joined into one text.
#define NO_SURPRISES(script) QVERIFY2((script).failures().isEmpty(), qPrintable((script).failures().join('|')))
} // namespace

// Drives the list window and its entry window through real clicks and keys, then checks both the
// widgets and the DATSSP table. Each test builds its own database first, because the fixtures
// write into it, then the state, the host, the message script and the list. The entry window is
// modal: inModal gets the steps to run inside it first and the click that opens it last, and those
// steps end by closing the window. Answers to message boxes are queued before the click that
// raises them.
class SspWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void listsOfTheReturn()
    {
        TestDb db;
        PaymentsFixture::all();
        state();
        FakeHost host;
        MsgBoxScript script;
        QPointer<frmSSP> w = openList();
        // The list locks the host's menus while it is open; the same test sees them released after
        // cmdClose.
        QVERIFY(host.menusLocked());
        QCOMPARE(w->windowTitle(), QStringLiteral("Daftar SSP : PT ZUZO & ANAK (09.254.294.3-407.000)"));
        auto *payable = get<QTableView>(w, QStringLiteral("lvSSPDibayar"));
        // The payable table goes by tax code, while the stored SSPs below go by date paid. Both
        // hold the same four amounts, hence the same total: 4.374.833 + 2.500.000 + 13.750.000 +
        // 300.000 = 20.924.833.
        QCOMPARE(rows(payable, {0, 1, 2, 3}),
                 QStringList({"1 0111/100 411121/100 4.374.833", "2 0117/100 411127/100 2.500.000",
                              "3 0111/401 411121/401 13.750.000", "4 0119/100 411129/100 300.000"}));
        QCOMPARE(text(w, "txtJmlDbyr"), QStringLiteral("20.924.833"));
        // Column 7, the NTPP, is left out here. Column 8 is the TableKey: 0 for an SSP that has an
        // NTPP, a number of its own for one without, which is how two otherwise equal SSPs stay
        // apart.
        QCOMPARE(rows(paid(w), {0, 1, 2, 3, 4, 5, 6, 8}),
                 QStringList({"1 10/06/2007 Mei 2007 0117 411127 100 2.500.000 1",
                              "2 10/06/2007 Mei 2007 0111 411121 100 4.374.833 0",
                              "3 12/06/2007 Mei 2007 0119 411129 100 300.000 2",
                              "4 12/06/2007 Mei 2007 0111 411121 401 13.750.000 0"}));
        // The key is there for the code to identify the row, not for the user to read.
        QVERIFY(paid(w)->isColumnHidden(8));
        QCOMPARE(text(w, "txtJmlSSP"), QStringLiteral("20.924.833"));

        // F5 anywhere rebuilds the list.
        ssp(21, Period, "0111", "1212121212121212", "100", "13/06/2007", 100000);
        // The new SSP went straight into the table, behind the window's back. The click puts the
        // focus in the list, so F5 arrives there and not at the window itself.
        click(paid(w)->viewport());
        key(Qt::Key_F5);
        QCOMPARE(paid(w)->model()->rowCount(), 5);
        // 20.924.833 plus the new 100.000: the total is recomputed together with the rows.
        QCOMPARE(text(w, "txtJmlSSP"), QStringLiteral("21.024.833"));
        click(w, QStringLiteral("cmdClose"));
        QVERIFY(host.menusUnlocked());
        NO_SURPRISES(script);
    }

    // Goes through three reasons to refuse: the list is empty, it has rows but none is chosen, or
    // the chosen row is no longer in the table. It sets up the return without payments, so that
    // the list starts empty.
    void editAndDeleteNeedARowStillStored()
    {
        TestDb db;
        ReturnFixture::all();
        refSsp();
        state();
        FakeHost host;
        MsgBoxScript script;
        QPointer<frmSSP> w = openList();
        // Two answers for the two clicks below, in the order of the clicks. On an empty list the
        // message is that there is no data, not that a row should be chosen.
        script.answer(MsgResult::Ok, QStringLiteral("Tidak Ada Data Yang Dapat Diubah!"))
            .answer(MsgResult::Ok, QStringLiteral("Tidak Ada Data Yang Dapat Dihapus!"));
        click(w, QStringLiteral("cmdEdit"));
        click(w, QStringLiteral("cmdDel"));
        QCOMPARE(text(w, "txtJmlSSP"), QStringLiteral("0"));
        // Added behind the open window, so the rows appear only with the F5 that follows.
        payments();
        key(Qt::Key_F5);
        script.answer(MsgResult::Ok, QStringLiteral("Pilih Data Yang Akan Di Ubah!"))
            .answer(MsgResult::Ok, QStringLiteral("Pilih Data Yang Akan Dihapus!"));
        // There are rows now but the rebuild selected none, so both buttons ask for a choice
        // instead.
        click(w, QStringLiteral("cmdEdit"));
        click(w, QStringLiteral("cmdDel"));

        clickRow(paid(w), 2); // d
        script.answer(MsgResult::No, QStringLiteral("Apakah Data SSP Tersebut Akan Dihapus?"));
        click(w, QStringLiteral("cmdDel"));
        QCOMPARE(stored(), 4);
        // The selection matters for the next step too: the second delete is clicked without
        // choosing the row again.
        QVERIFY(paid(w)->selectionModel()->hasSelection()); // not rebuilt
        script.answer(MsgResult::Yes, QStringLiteral("Apakah Data SSP Tersebut Akan Dihapus?"))
            .answer(MsgResult::Ok, QStringLiteral("Data Berhasil Dihapus"));
        click(w, QStringLiteral("cmdDel"));
        QCOMPARE(stored(), 3);
        // After Yes both the table and the list go from four rows to three.
        QCOMPARE(paid(w)->model()->rowCount(), 3);

        // The row is older than the data: the SSP was deleted meanwhile.
        clickRow(paid(w), 0);
        // Removes the first row, b, without the window. The SSP is named by its code, NTPP, kind,
        // date and key together, the same values the list row carries. The list still shows three
        // rows at this point.
        cSSP().HapusSSP(21, Npwp, Period, "0117", Nil, "100", "10/06/2007", 1);
        script.answer(MsgResult::Ok, QStringLiteral("Tidak Ada Data Yang Dapat Diubah!"));
        click(w, QStringLiteral("cmdEdit"));
        // Edit looks the SSP up again before opening it. When it is gone the user is told, no
        // entry window opens and the list is rebuilt, from three rows to two.
        QCOMPARE(paid(w)->model()->rowCount(), 2);
        click(w, QStringLiteral("cmdClose"));
        NO_SURPRISES(script);
    }

    // The read-only half has to run first: closing an editable return stores C1, after which the
    // check for an empty C1 could no longer hold.
    void closingHandsThePaymentsToAnEditableReturnOnly()
    {
        TestDb db;
        PaymentsFixture::all();
        tick();
        FakeHost host;
        MsgBoxScript script;
        state(false);
        QPointer<frmSSP> w = openList();
        // On a return that can't be edited the edit button stays usable but turns into a view
        // button, while New and Delete are disabled.
        QCOMPARE(get<QPushButton>(w, QStringLiteral("cmdEdit"))->text(), QStringLiteral("&Lihat"));
        QVERIFY(!get<QPushButton>(w, QStringLiteral("cmdNew"))->isEnabled());
        QVERIFY(!get<QPushButton>(w, QStringLiteral("cmdDel"))->isEnabled());
        click(w, QStringLiteral("cmdClose"));
        QVERIFY(!storedC1().isValid());
        state(true);
        // A second window on the same data; only the state differs, so the C1 found afterwards
        // comes from closing an editable return.
        w = openList();
        click(w, QStringLiteral("cmdClose"));
        QCOMPARE(storedC1(), QVariant(5));
        NO_SURPRISES(script);
    }

    void storedSspOpensWithItsValues()
    {
        TestDb db;
        PaymentsFixture::all();
        state(false);
        FakeHost host;
        MsgBoxScript script;
        QPointer<frmSSP> w = openList();
        // The steps come before the trigger because the double click doesn't return until the
        // entry window is closed.
        inModal(
            QStringLiteral("frmSSPDetail"),
            [](QWidget *d) {
                // The box joins both codes of the list row, 411127 and 0117, in one text; the
                // picker writes it in the same form.
                QCOMPARE(text(d, "txtMAP"), QStringLiteral("411127(0117)"));
                QCOMPARE(text(d, "txtKdJnsByr"), QStringLiteral("100"));
                QVERIFY(get<QLabel>(d, QStringLiteral("lblUraian"))->text().startsWith(QStringLiteral("PPh Pasal 26")));
                QCOMPARE(get<QDateEdit>(d, QStringLiteral("dtMsPjk"))->date().month(), 5);
                QCOMPARE(get<QDateEdit>(d, QStringLiteral("dtTglSetor"))->date(), QDate(2007, 6, 10));
                QCOMPARE(text(d, "txtNTPP"), Nil);
                QCOMPARE(text(d, "txtJumlahBayar"), QStringLiteral("2.500.000"));
                QCOMPARE(text(d, "txtNPWP"), QStringLiteral("09.254.294.3-407.000"));
                // Read-only: typed over, never saved.
                retype(get(d, QStringLiteral("txtNTPP")), QStringLiteral("1234123412341234"));
                // A complete NTPP was typed, yet saving stays off, so it is the state of the
                // return that decides and not the entries.
                QVERIFY(!get(d, QStringLiteral("cmdSave"))->isEnabled());
                // No answer is queued here: closing a read-only SSP must not ask about changes,
                // even with text typed over. A question would show up as a failure of the script.
                click(d, QStringLiteral("cmdClose"));
            },
            [&] { doubleClickRow(paid(w), 0); });
        // The double click has returned, so the entry window must be gone before the list is
        // checked.
        QVERIFY(modal(QStringLiteral("frmSSPDetail")) == nullptr);
        QVERIFY(host.menusLocked()); // the list below still holds them
        click(w, QStringLiteral("cmdClose"));
        NO_SURPRISES(script);
    }

    // "000" is the amount 0 however the box is left: it shows "0" and saving
    // stays off.
    void zerosLeftAnyWayShowAsZero()
    {
        TestDb db;
        PaymentsFixture::all();
        state();
        FakeHost host;
        MsgBoxScript script;
        QPointer<frmSSP> w = openList();
        inModal(
            QStringLiteral("frmSSPDetail"),
            [&](QWidget *d) {
                auto *amount = get<QLineEdit>(d, QStringLiteral("txtJumlahBayar"));
                auto *ntpp = get<QLineEdit>(d, QStringLiteral("txtNTPP"));
                // Four ways for the focus to leave the box. Enter is handled by the window, the
                // others are ordinary focus changes; Qt reports Shift+Tab as Key_Backtab, so it
                // needs its own line.
                const QList<std::pair<const char *, std::function<void()>>> ways = {
                    {"Tab", [] { key(Qt::Key_Tab); }},
                    {"Backtab", [] { key(Qt::Key_Backtab, Qt::ShiftModifier); }},
                    {"Enter", [] { key(Qt::Key_Return); }},
                    {"click", [ntpp] { click(ntpp); }}};
                for (const auto &[name, leave] : ways) {
                    // Typing again brings the focus back to the amount, so each way starts from
                    // the same place with "000" in the box.
                    retype(amount, QStringLiteral("000"));
                    leave();
                    // QVERIFY2 carries the name of the way, without which a failure wouldn't tell
                    // which round of the loop it came from.
                    QVERIFY2(amount->text() == QLatin1String("0"), name);
                    QVERIFY2(!get(d, QStringLiteral("cmdSave"))->isEnabled(), name);
                }
                // Closes without a question although digits were typed: the amount is 0, as it was
                // when the window opened.
                click(d, QStringLiteral("cmdClose"));
            },
            [&] { click(w, QStringLiteral("cmdNew")); });
        click(w, QStringLiteral("cmdClose"));
        NO_SURPRISES(script);
    }

    // Builds up one SSP step by step, so that at each check of cmdSave just one condition is
    // unmet. The order of the steps matters: many of them rely on what earlier ones left in the
    // boxes.
    void entryKeysAndTheSaveRule()
    {
        TestDb db;
        PaymentsFixture::all();
        state();
        FakeHost host;
        MsgBoxScript script;
        QPointer<frmSSP> w = openList();
        inModal(
            QStringLiteral("frmSSPDetail"),
            [&](QWidget *d) {
                auto *save = get(d, QStringLiteral("cmdSave"));
                auto *ntpp = get<QLineEdit>(d, QStringLiteral("txtNTPP"));
                auto *amount = get<QLineEdit>(d, QStringLiteral("txtJumlahBayar"));
                auto *paidOn = get<QDateEdit>(d, QStringLiteral("dtTglSetor"));
                auto *period = get<QDateEdit>(d, QStringLiteral("dtMsPjk"));
                QCOMPARE(amount->text(), QStringLiteral("0"));
                QVERIFY(!save->isEnabled());
                // Digits only, typed or pasted.
                retype(ntpp, QStringLiteral("12a-,34"));
                // Only the unwanted characters are dropped; the digits around them are kept.
                QCOMPARE(ntpp->text(), QStringLiteral("1234"));
                QApplication::clipboard()->setText(QStringLiteral("x5.6"));
                key(Qt::Key_V, Qt::ControlModifier);
                // Pasted text passes the same filter and goes in at the cursor: "1234" and then
                // the 5 and 6 of "x5.6".
                QCOMPARE(ntpp->text(), QStringLiteral("123456"));
                // Enter moves on to the amount, whose Enter formats it and moves to the date.
                retype(ntpp, QStringLiteral("111122223333444"));
                // The NTPP typed above has 15 digits, one short of complete. The last digit is
                // added and removed further down to turn this single condition on and off.
                key(Qt::Key_Return);
                QCOMPARE(focus(), amount);
                type(QStringLiteral("1500000"));
                key(Qt::Key_Return);
                QCOMPARE(amount->text(), QStringLiteral("1.500.000"));
                QCOMPARE(focus(), paidOn);
                click(amount);
                // The dots are for display only. Entering the box takes them out, so that the user
                // edits plain digits.
                QCOMPARE(amount->text(), QStringLiteral("1500000"));
                // Everything but the code: still off.
                typeDate(period, QDate(2007, 5, 1));
                typeDate(paidOn, QDate(2007, 5, 1));
                click(ntpp);
                key(Qt::Key_End);
                type(QStringLiteral("4"));
                // The sixteenth digit completes the NTPP, and amount and dates are filled, so the
                // code is the one thing missing.
                QVERIFY(!save->isEnabled());
                // Back to 15 digits, so that after the code is picked the NTPP is the one thing
                // missing.
                key(Qt::Key_Backspace);

                // The code from the picker.
                click(d, QStringLiteral("cmdLovMAP"));
                // The picker is a list inside the entry window, not a window of its own, so it is
                // found as a child of d.
                auto *list = get<QListWidget>(d, QStringLiteral("lstData"));
                QVERIFY(list->isVisible());
                QStringList lines;
                // The first 16 characters are the codes, as in "411121(0111)-100"; the description
                // after them is cut off.
                for (int i = 0; i < list->count(); ++i)
                    lines << list->item(i)->text().left(16);
                QCOMPARE(lines, QStringList({"411121(0111)-100", "411121(0111)-401", "411121(0111)-402",
                                             "411127(0117)-100", "411129(0119)-100"}));
                // Escape closes the picker only. The entry window stays open, as the next click on
                // its button needs.
                key(Qt::Key_Escape);
                QVERIFY(!list->isVisible());
                click(d, QStringLiteral("cmdLovMAP"));
                // visualItemRect gives coordinates of the viewport, so the click must go to the
                // viewport and not to the list. The list has to be open for the item to have a
                // place.
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
                QVERIFY(!list->isVisible());
                QCOMPARE(text(d, "txtMAP"), QStringLiteral("411121(0111)"));
                QCOMPARE(text(d, "txtKdJnsByr"), QStringLiteral("100"));
                // One pick fills both the code and the kind, then moves the focus on to the
                // period.
                QCOMPARE(focus(), period);

                typeDate(period, QDate(2007, 5, 1));
                QCOMPARE(period->date().month(), 5);
                typeDate(paidOn, QDate(2007, 5, 1));
                QVERIFY(!save->isEnabled()); // NTPP of 15 digits
                click(ntpp);
                key(Qt::Key_End);
                type(QStringLiteral("4"));
                QVERIFY(save->isEnabled());
                // Each refused line breaks one rule. 30 April lies before the first day of the May
                // period, 1 May is just allowed, and a payment as late as December still is. In
                // the last two lines the date paid is fine, but the period isn't May 2007: one has
                // another month, the other another year.
                const struct
                {
                    QDate paid, period;
                    bool on;
                } dates[] = {{QDate(2007, 4, 30), QDate(2007, 5, 1), false},
                             {QDate(2007, 5, 1), QDate(2007, 5, 1), true},
                             {QDate(2007, 12, 15), QDate(2007, 5, 1), true},
                             {QDate(2007, 6, 10), QDate(2007, 6, 1), false},
                             {QDate(2007, 6, 10), QDate(2006, 5, 1), false}};
                for (const auto &c : dates) {
                    typeDate(paidOn, c.paid);
                    typeDate(period, c.period);
                    // Makes sure the box really took the typed date; otherwise the state of
                    // cmdSave would say nothing about this line of the table.
                    QCOMPARE(paidOn->date(), c.paid);
                    QCOMPARE(save->isEnabled(), c.on);
                }
                // The last line of the table left the period in 2006, so valid dates are restored
                // before the amount is tested.
                typeDate(period, QDate(2007, 5, 1));
                typeDate(paidOn, QDate(2007, 5, 1));
                retype(amount, QStringLiteral("0"));
                // With everything else valid, an amount of 0 alone turns saving off, and a real
                // amount turns it on again.
                QVERIFY(!save->isEnabled());
                retype(amount, QStringLiteral("1500000"));
                QVERIFY(save->isEnabled());
                // Enter in the date moves to the save button while it is enabled.
                click(paidOn);
                key(Qt::Key_Return);
                QCOMPARE(focus(), save);

                // Cancel goes back to the window with its entries, so the second click can save
                // them without typing anything again. No would close the window instead.
                script.answer(MsgResult::Cancel, QStringLiteral("Apakah Data SSP Tersebut Akan Disimpan ?"));
                click(save);
                QVERIFY(d->isVisible());
                // Two boxes follow one click: the question, then the report of success.
                script.answer(MsgResult::Yes, QStringLiteral("Apakah Data SSP Tersebut Akan Disimpan ?"))
                    .answer(MsgResult::Ok, QStringLiteral("Data Berhasil Disimpan"));
                click(save);
            },
            [&] { click(w, QStringLiteral("cmdNew")); });
        // The amount is stored without its dots and the date in ISO form. The TableKey is 0
        // because the SSP has an NTPP.
        QCOMPARE(stored("NTPP = '1111222233334444' AND KdMAP = '0111' AND KdJnsStr = '100' AND TglSSP = '2007-05-01'"
                        " AND JmlByr = 1500000 AND TableKey = 0"),
                 1);
        QCOMPARE(paid(w)->model()->rowCount(), 5); // rebuilt as the entry closed
        click(w, QStringLiteral("cmdClose"));
        NO_SURPRISES(script);
    }

    // A typed amount closed by Tutup asks first: Ya stores it and closes,
    // Ya with the entry incomplete keeps the window, Tidak closes without
    // storing, Batal stays with the focus in the amount.
    void closingTheEntryAsksForTypedWork_data()
    {
        // The amount is what gets typed over row c's 13.750.000; the stored column is what the
        // table must hold once the window is finally closed, however many attempts that took.
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<qint64>("stored");
        QTest::newRow("Ya") << int(MsgResult::Yes) << "13750001" << true << qint64(13750001);
        // An empty amount makes the entry incomplete, so Yes can't save and the old amount must
        // survive.
        QTest::newRow("Ya, no amount") << int(MsgResult::Yes) << "" << false << qint64(13750000);
        QTest::newRow("Tidak") << int(MsgResult::No) << "13750001" << true << qint64(13750000);
        QTest::newRow("Batal") << int(MsgResult::Cancel) << "13750001" << false << qint64(13750000);
    }
    void closingTheEntryAsksForTypedWork()
    {
        QFETCH(int, answer);
        QFETCH(QString, amount);
        QFETCH(bool, closes);
        QFETCH(qint64, stored);
        TestDb db;
        PaymentsFixture::all();
        state();
        FakeHost host;
        MsgBoxScript script;
        QPointer<frmSSP> w = openList();
        // Index 3 is row c, the SSP with NTPP 5555666677778888 that the check at the end looks
        // for.
        clickRow(paid(w), 3);
        inModal(
            QStringLiteral("frmSSPDetail"),
            [&](QWidget *d) {
                retype(get(d, QStringLiteral("txtJumlahBayar")), amount);
                script.answer(MsgResult(answer), QStringLiteral("Data Telah Diubah. Simpan Perubahan?"));
                // Only the incomplete entry raises a second box after Yes. Queued for the other
                // lines, it would be left over and fail the check of pending().
                if (amount.isEmpty())
                    script.answer(MsgResult::Ok, QStringLiteral("Data SSP Belum Lengkap"));
                click(d, QStringLiteral("cmdClose"));
                QCOMPARE(d->isVisible(), !closes);
                // The window is closed in these cases, so nothing more may be asked of its
                // widgets.
                if (closes)
                    return;
                QCOMPARE(focus(), get(d, QStringLiteral("txtJumlahBayar")));
                // The typed text is still unsaved, so the question comes again. No gets the window
                // closed, which lets inModal return, and stores nothing.
                script.answer(MsgResult::No, QStringLiteral("Data Telah Diubah"));
                click(d, QStringLiteral("cmdClose"));
            },
            [&] { click(w, QStringLiteral("cmdEdit")); });
        NO_SURPRISES(script);
        // failures() covers boxes that weren't expected; pending() covers answers that no box used
        // up, such as a question that was never asked.
        QCOMPARE(script.pending(), 0);
        const QString c = QStringLiteral("NTPP = '5555666677778888' AND JmlByr = %1").arg(stored);
        // The column fetched above is also called stored and hides the function, so the function
        // is reached with the leading colons.
        QCOMPARE(::stored(qPrintable(c)), 1);
        click(w, QStringLiteral("cmdClose"));
        NO_SURPRISES(script);
    }

    // An SSP is recognized by its code, kind, NTPP and date paid, with the TableKey to tell those
    // without an NTPP apart. The steps build on each other: the row positions and the key numbers
    // expected later depend on what was saved before.
    void duplicatesAndKeysOfSavedSsps()
    {
        TestDb db;
        PaymentsFixture::all();
        state();
        FakeHost host;
        MsgBoxScript script;
        QPointer<frmSSP> w = openList();
        // Fills a new SSP: the line of the picker, NTPP, amount, date paid.
        auto fill = [](QWidget *d, int line, const QString &ntpp, const QString &amount, const QDate &paidOn) {
            click(d, QStringLiteral("cmdLovMAP"));
            auto *list = get<QListWidget>(d, QStringLiteral("lstData"));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(line)).center());
            typeDate(get<QDateEdit>(d, QStringLiteral("dtMsPjk")), QDate(2007, 5, 1));
            retype(get(d, QStringLiteral("txtNTPP")), ntpp);
            retype(get(d, QStringLiteral("txtJumlahBayar")), amount);
            typeDate(get<QDateEdit>(d, QStringLiteral("dtTglSetor")), paidOn);
        };
        // Queues Yes and then the message the save should end with, so the same helper serves
        // stored and refused saves.
        auto saveYes = [&](QWidget *d, const QString &then) {
            script.answer(MsgResult::Yes, QStringLiteral("Akan Disimpan")).answer(MsgResult::Ok, then);
            click(d, QStringLiteral("cmdSave"));
        };
        // a again: refused, the window stays with its entries.
        inModal(
            QStringLiteral("frmSSPDetail"),
            [&](QWidget *d) {
                // Code 0111, kind 100, NTPP and date are those of a, the amount is 5 instead of
                // 4.374.833. It is still a duplicate, so the amount plays no part in the test.
                fill(d, 0, QStringLiteral("1111222233334444"), QStringLiteral("5"), QDate(2007, 6, 10));
                saveYes(d, QStringLiteral("Data SSP Tersebut Sudah Ada"));
                QVERIFY(d->isVisible());
                QCOMPARE(text(d, "txtNTPP"), QStringLiteral("1111222233334444"));
                script.answer(MsgResult::No, QStringLiteral("Akan Disimpan"));
                click(d, QStringLiteral("cmdSave")); // No: closed, nothing stored
            },
            [&] { click(w, QStringLiteral("cmdNew")); });
        QCOMPARE(stored(), 4);
        // Two equal SSPs without NTPP: keys 3 and 4.
        for (int i = 0; i < 2; ++i)
            inModal(
                QStringLiteral("frmSSPDetail"),
                [&](QWidget *d) {
                    fill(d, 3, Nil, QStringLiteral("7"), QDate(2007, 6, 20));
                    saveYes(d, QStringLiteral("Data Berhasil Disimpan"));
                },
                [&] { click(w, QStringLiteral("cmdNew")); });
        // The keys continue after b's 1 and d's 2. They count across the codes, since d belongs to
        // 0119 and these two to 0117.
        QCOMPARE(stored("NTPP = '0000000000000000' AND TglSSP = '2007-06-20' AND TableKey IN (3, 4)"), 2);

        // c (row 4): its date moved onto no one's key is stored; onto a's key refused.
        const int c = 3;
        QCOMPARE(cell(paid(w), c, 7), QStringLiteral("5555666677778888"));
        clickRow(paid(w), c);
        inModal(
            QStringLiteral("frmSSPDetail"),
            [&](QWidget *d) {
                // Only the amount: stored without the test.
                retype(get(d, QStringLiteral("txtJumlahBayar")), QStringLiteral("13750001"));
                saveYes(d, QStringLiteral("Data Berhasil Disimpan"));
            },
            [&] { click(w, QStringLiteral("cmdEdit")); });
        QCOMPARE(stored("JmlByr = 13750001"), 1);
        // The save rebuilt the list, so the row must be chosen again. Its date didn't change, so
        // it is still at the same place.
        clickRow(paid(w), c);
        inModal(
            QStringLiteral("frmSSPDetail"),
            [&](QWidget *d) {
                // c has kind 401, so the code must be picked anew as well: only with kind, NTPP
                // and date all equal to a's does it collide.
                click(d, QStringLiteral("cmdLovMAP"));
                auto *list = get<QListWidget>(d, QStringLiteral("lstData"));
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
                retype(get(d, QStringLiteral("txtNTPP")), QStringLiteral("1111222233334444"));
                typeDate(get<QDateEdit>(d, QStringLiteral("dtTglSetor")), QDate(2007, 6, 10));
                saveYes(d, QStringLiteral("Data SSP Tersebut Sudah Ada"));
                // The refused save left the changes unsaved, so closing asks about them.
                script.answer(MsgResult::No, QStringLiteral("Data Telah Diubah. Simpan Perubahan?"));
                click(d, QStringLiteral("cmdClose"));
            },
            [&] { click(w, QStringLiteral("cmdEdit")); });
        // c still has its own NTPP and date: the refused change left nothing behind in the table.
        QCOMPARE(stored("NTPP = '5555666677778888' AND TglSSP = '2007-06-12'"), 1);

        // b (row 1, no NTPP, key 1) keeps its key when its date changes.
        clickRow(paid(w), 0);
        inModal(
            QStringLiteral("frmSSPDetail"),
            [&](QWidget *d) {
                typeDate(get<QDateEdit>(d, QStringLiteral("dtTglSetor")), QDate(2007, 6, 11));
                saveYes(d, QStringLiteral("Data Berhasil Disimpan"));
            },
            [&] { click(w, QStringLiteral("cmdEdit")); });
        // Given out anew, the key would be 5, since 1 to 4 are in use. The later date also moves b
        // below a in the list.
        QCOMPARE(stored("KdMAP = '0117' AND TglSSP = '2007-06-11' AND TableKey = 1"), 1);

        // a (now row 1) loses its NTPP: a key of its own, never 0.
        QCOMPARE(cell(paid(w), 0, 7), QStringLiteral("1111222233334444"));
        clickRow(paid(w), 0);
        inModal(
            QStringLiteral("frmSSPDetail"),
            [&](QWidget *d) {
                retype(get(d, QStringLiteral("txtNTPP")), Nil);
                saveYes(d, QStringLiteral("Data Berhasil Disimpan"));
            },
            [&] { click(w, QStringLiteral("cmdEdit")); });
        // With 1 to 4 taken by b, d and the two new SSPs, a gets 5. Its old key 0 is for SSPs with
        // an NTPP and can't be kept.
        QCOMPARE(stored("KdMAP = '0111' AND NTPP = '0000000000000000' AND TglSSP = '2007-06-10' AND TableKey = 5"), 1);
        click(w, QStringLiteral("cmdClose"));
        NO_SURPRISES(script);
    }

    // The period's SSPs add up to fifteen digits at most: a save that passes
    // them is refused with the sum and stores nothing; up to the edge it is
    // stored. Typed as a person types, new and changed.
    void aSumPastFifteenDigitsIsRefused()
    {
        TestDb db;
        PaymentsFixture::all();
        // The period's SSPs of article 21 hold 20.924.833: one more brings
        // them to the largest sum a cell holds.
        ssp(21, Period, "0111", "1212121212121212", "100", "13/06/2007", 999999999999999LL - 20924833);
        state();
        FakeHost host;
        MsgBoxScript script;
        QPointer<frmSSP> w = openList();
        // Asks the table directly and reads 64 bits, as a sum of fifteen digits doesn't fit into
        // an int.
        auto sum = [] {
            cDataGateway gw;
            return gw.Scalar(QStringLiteral("SELECT SUM(JmlByr) FROM DATSSP WHERE KODEPASAL = 21 AND MS_PAJAK = 5"))
                .toLongLong();
        };
        // The NTPP and the date belong to no stored SSP, so a refusal can only come from the sum
        // and not from the test for duplicates.
        auto fillNew = [](QWidget *d, const QString &amount) {
            click(d, QStringLiteral("cmdLovMAP"));
            auto *list = get<QListWidget>(d, QStringLiteral("lstData"));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
            typeDate(get<QDateEdit>(d, QStringLiteral("dtMsPjk")), QDate(2007, 5, 1));
            retype(get(d, QStringLiteral("txtNTPP")), QStringLiteral("3131313131313131"));
            retype(get(d, QStringLiteral("txtJumlahBayar")), amount);
            typeDate(get<QDateEdit>(d, QStringLiteral("dtTglSetor")), QDate(2007, 6, 14));
        };
        // 999.999.999.999.999 + 1 has sixteen digits. The same text fits both attempts below, as
        // each would raise the sum by exactly one.
        const QString refused =
            QStringLiteral("Jumlah SSP masa pajak 05/2007 (1.000.000.000.000.000) melebihi 15 digit");
        inModal(
            QStringLiteral("frmSSPDetail"),
            [&](QWidget *d) {
                fillNew(d, QStringLiteral("1"));
                script.answer(MsgResult::Yes, QStringLiteral("Akan Disimpan")).answer(MsgResult::Ok, refused);
                click(d, QStringLiteral("cmdSave"));
                QVERIFY(d->isVisible()); // the window keeps what was typed
                QCOMPARE(text(d, "txtNTPP"), QStringLiteral("3131313131313131"));
                script.answer(MsgResult::No, QStringLiteral("Data Telah Diubah. Simpan Perubahan?"));
                click(d, QStringLiteral("cmdClose"));
            },
            [&] { click(w, QStringLiteral("cmdNew")); });
        NO_SURPRISES(script);
        // Four SSPs of the fixture and the large one; the refused one isn't among them.
        QCOMPARE(stored(), 5);
        QCOMPARE(sum(), 999999999999999LL);

        // Row c (13.750.000) raised by one: refused the same way.
        clickRow(paid(w), 3);
        inModal(
            QStringLiteral("frmSSPDetail"),
            [&](QWidget *d) {
                retype(get(d, QStringLiteral("txtJumlahBayar")), QStringLiteral("13750001"));
                // The message shows that a change replaces the old amount in the sum. Were the new
                // amount simply added, it would name 1.000.000.013.750.000.
                script.answer(MsgResult::Yes, QStringLiteral("Akan Disimpan")).answer(MsgResult::Ok, refused);
                click(d, QStringLiteral("cmdSave"));
                script.answer(MsgResult::No, QStringLiteral("Data Telah Diubah. Simpan Perubahan?"));
                click(d, QStringLiteral("cmdClose"));
            },
            [&] { click(w, QStringLiteral("cmdEdit")); });
        NO_SURPRISES(script);
        QCOMPARE(stored("JmlByr = 13750000"), 1);

        // Lowered by one, it makes room for a new SSP of one rupiah: the edge holds.
        clickRow(paid(w), 3);
        inModal(
            QStringLiteral("frmSSPDetail"),
            [&](QWidget *d) {
                retype(get(d, QStringLiteral("txtJumlahBayar")), QStringLiteral("13749999"));
                script.answer(MsgResult::Yes, QStringLiteral("Akan Disimpan"))
                    .answer(MsgResult::Ok, QStringLiteral("Data Berhasil Disimpan"));
                click(d, QStringLiteral("cmdSave"));
            },
            [&] { click(w, QStringLiteral("cmdEdit")); });
        // The lowered row leaves the sum at 999.999.999.999.998, so one more rupiah reaches the
        // limit without passing it. These are the same entries that were refused at the start.
        inModal(
            QStringLiteral("frmSSPDetail"),
            [&](QWidget *d) {
                fillNew(d, QStringLiteral("1"));
                script.answer(MsgResult::Yes, QStringLiteral("Akan Disimpan"))
                    .answer(MsgResult::Ok, QStringLiteral("Data Berhasil Disimpan"));
                click(d, QStringLiteral("cmdSave"));
            },
            [&] { click(w, QStringLiteral("cmdNew")); });
        NO_SURPRISES(script);
        QCOMPARE(stored(), 6);
        // Back at the limit exactly, now spread over six SSPs.
        QCOMPARE(sum(), 999999999999999LL);
        click(w, QStringLiteral("cmdClose"));
        NO_SURPRISES(script);
    }

    // The help button does one thing per click: with the picker open it only closes that, and the
    // next click opens the help.
    void helpClosesAnOpenPickerOnly()
    {
        TestDb db;
        PaymentsFixture::all();
        state();
        FakeHost host;
        MsgBoxScript script;
        QPointer<frmSSP> w = openList();
        inModal(
            QStringLiteral("frmSSPDetail"),
            [&](QWidget *d) {
                click(d, QStringLiteral("cmdLovMAP"));
                click(d, QStringLiteral("cmdHelp"));
                QVERIFY(!get(d, QStringLiteral("lstData"))->isVisible());
                // There may be no help window yet, or one that exists but is hidden; both count as
                // not opened.
                QVERIFY(!HelpViewer::window() || !HelpViewer::window()->isVisible());
                click(d, QStringLiteral("cmdHelp"));
                QVERIFY(HelpViewer::window() && HelpViewer::window()->isVisible());
                QVERIFY(
                    HelpViewer::window()->findChild<QTextBrowser *>()->toPlainText().contains(QStringLiteral("SSP")));
                // The help window is separate from the entry window, so it is hidden and the entry
                // made active again before the test goes on clicking there.
                HelpViewer::window()->hide();
                d->activateWindow();
                click(d, QStringLiteral("cmdClose"));
            },
            [&] { click(w, QStringLiteral("cmdNew")); });
        click(w, QStringLiteral("cmdClose"));
        NO_SURPRISES(script);
    }
};

ZZ_TEST(SspWindowTest)
#include "sspwindow_test.moc"

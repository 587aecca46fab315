// The tariff window: loading, its two states, the save with its three answers,
// each article stored whole or not at all, and the swap with the net-income lists.
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"
#include "tests/tariffs/TariffFixture.h"

#include "common/AppState.h"
#include "common/HelpViewer.h"
#include "common/HelpWindow.h"
#include "common/Services.h"
#include "library/pph21/cF113302.h"
#include "library/tariffs/TariffRows.h"
#include "library/tariffs/Tariffs.h"
#include "tariffs/FrmSettingTarif.h"
#include "tariffs/frmNettoPPh23.h"

#include <QMdiArea>
#include <QPushButton>
#include <QTabWidget>

using namespace TariffFix;

namespace {
// Hands back a QPointer because closing may destroy the window: the pointer then turns null, and
// tests can still ask `w.isNull() || w->isClosed()` without touching a dead object.
QPointer<FrmSettingTarif> openTariffs()
{
    return show(new FrmSettingTarif);
}

// Reads one column of the row picked by article, form and item. The column name is pasted in
// through %1, since a bound parameter can stand for a value but not for a column; the three keys
// are bound. With no matching row the result is an empty string, which the check for a removed row
// relies on.
QString stored(int pasal, const char *form, const char *item, const char *column = "TARIF_JML_BRUTO")
{
    return scalar(QStringLiteral(
                      "SELECT %1 FROM SETTING_TARIF_PPH WHERE PASAL = ? AND KODE_FORM = ? AND ITEM_PENGHASILAN = ?")
                      .arg(QLatin1String(column)),
                  {pasal, QString::fromLatin1(form), QString::fromLatin1(item)})
        .toString();
}

// Takes a snapshot of an article as one joined string per row. The rowid order matters: comparing
// two snapshots then reveals a changed order as well as changed, missing or added rows.
QStringList articleRows(int pasal)
{
    cDataGateway gw;
    Recordset rs =
        gw.OpenRecordset(QStringLiteral("SELECT * FROM SETTING_TARIF_PPH WHERE PASAL = ? ORDER BY rowid"), {pasal});
    QStringList out;
    for (; !rs.IsEOF(); rs.MoveNext())
        out << QStringList{rs.text("ITEM_PENGHASILAN"), rs.text("KODE_FORM"), rs.text("TARIF_JML_BRUTO"),
                           rs.text("TARIF_PERKIRAAN_NETTO"), rs.text("KETERANGAN")}
                   .join(QLatin1Char('|'));
    return out;
}

// findChildren searches the whole widget tree, so the name prefix "txt" decides which line edits
// count as tariff boxes. A new box needs that prefix to be covered by the loops over this list.
QList<QLineEdit *> allBoxes(FrmSettingTarif *w)
{
    QList<QLineEdit *> out;
    for (QLineEdit *e : w->findChildren<QLineEdit *>())
        if (e->objectName().startsWith(QLatin1String("txt")))
            out << e;
    return out;
}

// Saves with Yes and checks the success message.
void saveYes(FrmSettingTarif *w, MsgBoxScript &script)
{
    // Both answers must be queued before the click, because the click runs the save through to its
    // last message box before it returns.
    script.answer(MsgResult::Yes, QStringLiteral("Akan Disimpan"));
    script.answer(MsgResult::Ok, QStringLiteral("Data Berhasil Disimpan"));
    click(w->cmdSimpan);
}
} // namespace

// Qt Test runs each private slot as a test of its own, except that saveAnswers_data supplies the
// rows for saveAnswers. Every test declares its TestDb, FakeHost and MsgBoxScript before it opens
// a window, so edits to the tables made in one test are set up again by the next one that needs
// them.
class TariffWindowTest : public QObject
{
    Q_OBJECT
private slots:
    // Follows one window through its whole life without saving: open and locked, unlocked by Ubah,
    // closed with an unsaved value. Look::isReadOnlyLook is checked in both states, so appearance
    // and editability have to change together.
    void opensReadOnlyAndEditsAfterUbah()
    {
        TestDb db;
        FakeHost host;
        MsgBoxScript script;
        QPointer<FrmSettingTarif> w = openTariffs();
        QVERIFY(host.menusLocked());
        QCOMPARE(w->SSTab2->count(), 7);
        // Tab indexes count from 0. Other tests rely on the same order: article 17 at index 2,
        // article 21 at 3, article 22 at 4 and the cooperative minimum at 5. The ampersand marks
        // the shortcut letter and is part of the text.
        QCOMPARE(w->SSTab2->tabText(4), QStringLiteral("Pasal &22"));
        QCOMPARE(w->SSTab2->currentIndex(), 0);
        QVERIFY(!w->cmdSimpan->isEnabled());
        QCOMPARE(focused(), w->cmdUbah);
        QCOMPARE(App().strKdForm, QStringLiteral("Setting Tarif RAr Ivad"));
        // The shipped values in their display forms.
        QCOMPARE(w->box(4, 3)->text(), QStringLiteral("0,50"));
        QCOMPARE(w->box(22, 0)->text(), QStringLiteral("2,50"));
        // Boxes 6 and 7 of article 17 show the same amount: the upper bound of the first layer and
        // the lower bound of the second come from one stored bound.
        QCOMPARE(w->box(17, 6)->text(), QStringLiteral("25.000.000"));
        QCOMPARE(w->box(17, 7)->text(), QStringLiteral("25.000.000"));
        QCOMPARE(w->box(21, 18)->text(), QStringLiteral("200.000.000"));
        QCOMPARE(w->txtKoperasi->text(), QStringLiteral("240.000"));
        const QList<QLineEdit *> boxes = allBoxes(w);
        // The sum is 74. Fixing the count first keeps the loops over this list from passing merely
        // because some boxes were not found.
        QCOMPARE(boxes.size(), 12 + 3 + 14 + 17 + 8 + 9 + 1 + 10);
        for (QLineEdit *b : boxes)
            QVERIFY2(Look::isReadOnlyLook(b), qPrintable(b->objectName()));

        key(Qt::Key_F1);
        QCOMPARE(static_cast<HelpWindow *>(HelpViewer::window())->currentContext(), 10027);
        QCOMPARE(HelpViewer::window()->windowTitle().isEmpty(), false);
        // The help window is put away and the main window activated again, so that the clicks and
        // typing that follow reach the tariff window.
        HelpViewer::window()->hide();
        FakeHost::activate(host.mainWidget());
        // Moving to another tab first gives the next check its meaning: index 0 after the click
        // shows that Ubah itself goes back to the first tab.
        w->SSTab2->setCurrentIndex(3);
        click(w->cmdUbah);
        QCOMPARE(w->SSTab2->currentIndex(), 0);
        QVERIFY(!w->cmdUbah->isEnabled());
        QVERIFY(w->cmdSimpan->isEnabled());
        for (QLineEdit *b : boxes)
            QVERIFY2(!b->isReadOnly() && !Look::isReadOnlyLook(b), qPrintable(b->objectName()));
        // Closing asks nothing and drops what was typed.
        typeInto(w->box(4, 0), QStringLiteral("30"));
        click(w->cmdClose);
        QVERIFY(w.isNull() || w->isClosed());
        QVERIFY(host.menusUnlocked());
        QCOMPARE(stored(4, "F113309", "B14"), QStringLiteral("25.00"));
        // Nothing was queued in this test, so an empty failure list stands for the claim that no
        // message box came up, even when closing with an unsaved value.
        QVERIFY2(script.failures().isEmpty(), qPrintable(failures(script)));
    }

    // A box is filled from the row whose form and item both match, so an extra row sharing just
    // one of them must leave it alone. The test also separates a NULL value, which is shown as
    // zero, from a missing row, which leaves the box empty.
    void loadFindsRowsByTheirPair()
    {
        TestDb db;
        FakeHost host;
        MsgBoxScript script;
        // A rate of NULL has to appear as "0,00" and an amount of NULL as "0": the two kinds of
        // box keep their own number of decimals.
        exec(QStringLiteral("UPDATE SETTING_TARIF_PPH SET TARIF_JML_BRUTO = NULL WHERE ITEM_PENGHASILAN = 'A25'"));
        exec(QStringLiteral(
            "UPDATE SETTING_TARIF_PPH SET TARIF_PERKIRAAN_NETTO = NULL WHERE ITEM_PENGHASILAN = 'TARIFPHSL'"));
        // A second rate row of the cigarette box under an older pair fills nothing.
        exec(QStringLiteral("INSERT INTO SETTING_TARIF_PPH VALUES (22, 'B74', '3.00', 0, 'F113304', 'Rokok')"));
        exec(QStringLiteral("INSERT INTO SETTING_TARIF_PPH VALUES (26, 'X1', '9.00', 0, 'F113399', 'Lain')"));
        // Adds a second bracket row after the shipped one. LAPISAN_1 is the second column, so its
        // value 1 is what box 6 of article 17 must show in place of 25.000.000.
        exec(QStringLiteral("INSERT INTO SETTING_TARIF1 VALUES (0, 1, 2, 3, 4, NULL, 6, 7, 8, 9)"));
        QPointer<FrmSettingTarif> w = openTariffs();
        QCOMPARE(w->box(23, 1)->text(), QStringLiteral("0,00"));
        QCOMPARE(w->txtKoperasi->text(), QStringLiteral("0"));
        QCOMPARE(w->box(22, 7)->text(), QStringLiteral("1,50"));
        QCOMPARE(w->box(17, 6)->text(), QStringLiteral("1")); // the last bracket row counts
        // The sixth value of the added bracket row is NULL, and a bound without a value is
        // displayed as 0.
        QCOMPARE(w->box(21, 10)->text(), QStringLiteral("0"));
        click(w->cmdClose);

        exec(QStringLiteral("DELETE FROM SETTING_TARIF_PPH"));
        exec(QStringLiteral("DELETE FROM SETTING_TARIF1"));
        // With both tables emptied the window must still open, show blank boxes rather than zeros,
        // and allow editing, so that tariffs can be entered from nothing.
        w = openTariffs();
        for (QLineEdit *b : allBoxes(w))
            QVERIFY2(b->text().isEmpty() && Look::isReadOnlyLook(b), qPrintable(b->objectName()));
        click(w->cmdUbah);
        QVERIFY(!w->box(4, 0)->isReadOnly());
        click(w->cmdClose);
        QVERIFY2(script.failures().isEmpty(), qPrintable(failures(script)));
    }

    // Yes stores and ends editing, No ends editing without storing, and Cancel stores nothing and
    // stays in editing. Storing and leaving the editing state are separate columns because No and
    // Cancel differ in just the second.
    void saveAnswers_data()
    {
        // The answer travels as an int and is cast back to MsgResult in the test, so the enum need
        // not be registered as a metatype.
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("storedAfter");
        QTest::addColumn<bool>("editingAfter");
        QTest::newRow("Yes") << int(MsgResult::Yes) << true << false;
        QTest::newRow("No") << int(MsgResult::No) << false << false;
        QTest::newRow("Cancel") << int(MsgResult::Cancel) << false << true;
    }
    void saveAnswers()
    {
        QFETCH(int, answer);
        QFETCH(bool, storedAfter);
        QFETCH(bool, editingAfter);
        TestDb db;
        FakeHost host;
        MsgBoxScript script;
        QPointer<FrmSettingTarif> w = openTariffs();
        click(w->cmdUbah);
        typeInto(w->box(4, 0), QStringLiteral("30"));
        // Leaves the first tab on purpose, so that the later check for index 0 proves a move back,
        // which is expected after all three answers, Cancel included.
        w->SSTab2->setCurrentIndex(2);
        script.answer(MsgResult(answer), QStringLiteral("Apakah Data Tersebut Akan Disimpan ?"));
        if (storedAfter)
            script.answer(MsgResult::Ok, QStringLiteral("Data Berhasil Disimpan"));
        click(w->cmdSimpan);
        // The two conditions complement each other: failures() covers boxes that did not match the
        // script, while pending() == 0 proves that each queued answer was really asked for.
        QVERIFY2(script.failures().isEmpty() && script.pending() == 0, qPrintable(failures(script)));
        QCOMPARE(script.shown().first().title, QStringLiteral("KONFIRMASI"));
        QCOMPARE(script.shown().first().buttons, MsgButtons::YesNoCancel);
        QCOMPARE(stored(4, "F113309", "B14"), storedAfter ? QStringLiteral("30.00") : QStringLiteral("25.00"));
        QCOMPARE(w->isEditing(), editingAfter);
        QCOMPARE(w->SSTab2->currentIndex(), 0);
        QCOMPARE(w->box(4, 0)->text(), QStringLiteral("30,00")); // typed text stays after No too
        QCOMPARE(Look::isReadOnlyLook(w->box(4, 0)), !editingAfter);
        if (!editingAfter)
            QCOMPARE(focused(), w->cmdClose);
        click(w->cmdClose);
    }

    // Starts from tables with a surplus rate row, a missing article and two bracket rows, and
    // expects one save to bring them back to the exact set in TariffRows::all(), in that order.
    void fullSaveWritesEveryRowWhole()
    {
        TestDb db;
        FakeHost host;
        MsgBoxScript script;
        exec(QStringLiteral("INSERT INTO SETTING_TARIF_PPH VALUES (22, 'B74', '3.00', 0, 'F113304', 'Rokok')"));
        exec(QStringLiteral("DELETE FROM SETTING_TARIF_PPH WHERE PASAL = 15"));
        exec(QStringLiteral("INSERT INTO SETTING_TARIF1 VALUES (1, 2, 3, 4, 5, 6, 7, 8, 9, 10)"));
        QPointer<FrmSettingTarif> w = openTariffs();
        click(w->cmdUbah);
        // The boxes must hold a number before saving, because an unreadable box makes its whole
        // article fail. For article 15 the indexes start at 1.
        for (int i = 1; i <= 3; ++i) // article 15 had no rows: its empty boxes get rates
            w->box(15, i)->setText(QStringLiteral("1"));
        typeInto(w->box(4, 3), QStringLiteral("0,5"));
        key(Qt::Key_Tab);
        typeInto(w->box(22, 2), QStringLiteral("0,456"));
        key(Qt::Key_Tab);
        // Leaving the box rounds to two decimals, so 0,456 becomes 0,46, and the rounded figure is
        // what reaches the table as 0.46.
        QCOMPARE(w->box(22, 2)->text(), QStringLiteral("0,46"));
        saveYes(w, script);
        QVERIFY2(script.failures().isEmpty() && script.pending() == 0, qPrintable(failures(script)));

        // The count returns to 55 because the surplus B74 row is gone and the article 15 rows
        // exist again. The two bracket rows likewise end up as one.
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM SETTING_TARIF_PPH")).toInt(), 55);
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM SETTING_TARIF1")).toInt(), 1);
        QStringList expected;
        // The expected lines follow the order of the row table and the actual ones follow rowid,
        // so the comparison at the end also fixes the order in which the rows are written.
        for (const TariffRows::Row &r : TariffRows::all())
            expected << QStringLiteral("%1|%2|%3|%4").arg(r.pasal).arg(r.form, r.item, r.keterangan);
        cDataGateway gw;
        Recordset rs = gw.OpenRecordset(QStringLiteral("SELECT * FROM SETTING_TARIF_PPH ORDER BY rowid"));
        QStringList got;
        for (; !rs.IsEOF(); rs.MoveNext()) {
            got << QStringLiteral("%1|%2|%3|%4")
                       .arg(rs.text("PASAL"), rs.text("KODE_FORM"), rs.text("ITEM_PENGHASILAN"), rs.text("KETERANGAN"));
            // Just the TARIFPHSL row carries an amount in this column, 240000 as loaded; the other
            // rows must be written with 0, not NULL.
            const bool koperasi = rs.text("ITEM_PENGHASILAN") == QLatin1String("TARIFPHSL");
            QCOMPARE(rs.value("TARIF_PERKIRAAN_NETTO").toLongLong(), koperasi ? 240000 : 0);
        }
        QCOMPARE(got, expected);
        QCOMPARE(stored(4, "F113311", "B14"), QStringLiteral("0.50"));
        QCOMPARE(stored(22, "F113304", "B14"), QStringLiteral("0.46"));
        QCOMPARE(stored(22, "F113304", "B74"), QString()); // removed and not written again
        QCOMPARE(stored(15, "F113314", "Tarif"), QStringLiteral("1.00"));
        // The lower bounds of both scales, read from their grouped display.
        QCOMPARE(scalar(QStringLiteral("SELECT LAPISAN_1 FROM SETTING_TARIF1")).toLongLong(), 2);
        // The window loaded the added bracket row 1 to 10, and LAPISAN_9 is its tenth column, so
        // an untouched save must give back 10.
        QCOMPARE(scalar(QStringLiteral("SELECT LAPISAN_9 FROM SETTING_TARIF1")).toLongLong(), 10);

        // A minimum with a fraction is stored whole.
        click(w->cmdUbah);
        w->SSTab2->setCurrentIndex(5);
        typeInto(w->txtKoperasi, QStringLiteral("999,6"));
        key(Qt::Key_Tab);
        // The amount box has no decimals: 999,6 is rounded up on leaving and grouped as 1.000, yet
        // stored as plain 1000.
        QCOMPARE(w->txtKoperasi->text(), QStringLiteral("1.000"));
        saveYes(w, script);
        QCOMPARE(stored(23, "F113307", "TARIFPHSL", "TARIF_PERKIRAAN_NETTO"), QStringLiteral("1000"));
        QVERIFY2(script.failures().isEmpty(), qPrintable(failures(script)));
        click(w->cmdClose);
    }

    // An upper bound can be typed over, but the save takes the lower bounds alone. The upper bound
    // shown on reopening is derived from the next layer's lower bound.
    void upperBoundsAreNotStored()
    {
        TestDb db;
        FakeHost host;
        MsgBoxScript script;
        QPointer<FrmSettingTarif> w = openTariffs();
        click(w->cmdUbah);
        w->SSTab2->setCurrentIndex(2);
        // Only the upper bound of the first layer is changed to 30 million; the second layer's
        // lower bound stays at 25 million, so LAPISAN_1 must stay there too.
        typeInto(w->box(17, 6), QStringLiteral("30000000"));
        saveYes(w, script); // leaving the box for Simpan checks it against the bound before only
        QVERIFY2(script.failures().isEmpty(), qPrintable(failures(script)));
        QCOMPARE(scalar(QStringLiteral("SELECT LAPISAN_1 FROM SETTING_TARIF1")).toLongLong(), 25000000);
        click(w->cmdClose);
        w = openTariffs();
        QCOMPARE(w->box(17, 6)->text(), QStringLiteral("25.000.000"));
        click(w->cmdClose);
    }

    // Each article is saved or refused as a unit: a bad box holds back the other boxes of its
    // article, while a readable article in the same save is stored.
    void anUnreadableBoxKeepsItsArticleOnly()
    {
        TestDb db;
        FakeHost host;
        MsgBoxScript script;
        QPointer<FrmSettingTarif> w = openTariffs();
        const QStringList before22 = articleRows(22);
        click(w->cmdUbah);
        typeInto(w->box(4, 0), QStringLiteral("12"));
        key(Qt::Key_Tab);
        // setText bypasses keyboard input, which is how text that is no number can still be in the
        // box when the save reads it.
        w->box(22, 2)->setText(QStringLiteral(",,"));
        // This value is readable but belongs to the refused article, so it must not be stored yet.
        // It reaches the table as 0.20 once box 2 has been corrected.
        w->box(22, 3)->setText(QStringLiteral("0,2"));
        script.answer(MsgResult::Yes, QStringLiteral("Akan Disimpan"));
        script.answer(MsgResult::Ok, QStringLiteral("Pasal 22"));
        click(w->cmdSimpan);
        QVERIFY2(script.failures().isEmpty() && script.pending() == 0, qPrintable(failures(script)));
        QCOMPARE(script.shown().size(), 2); // the question and one failure, no success
        QVERIFY2(script.shown().at(1).text.contains(QStringLiteral("Industri Semen")),
                 qPrintable(script.shown().at(1).text));
        QCOMPARE(articleRows(22), before22);
        QCOMPARE(stored(4, "F113309", "B14"), QStringLiteral("12.00"));
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM SETTING_TARIF_PPH")).toInt(), 55);
        QVERIFY(w->isEditing());
        // After a failure the window stays in editing and turns to the tab of the refused article,
        // so the user can correct the box there.
        QCOMPARE(w->SSTab2->tabText(w->SSTab2->currentIndex()), QStringLiteral("Pasal &22"));

        // A bad bound keeps both scale articles and the bracket row as they were.
        w->box(22, 2)->setText(QStringLiteral("0,25"));
        w->box(17, 9)->clear();
        script.clear();
        script.answer(MsgResult::Yes, QStringLiteral("Akan Disimpan"));
        script.answer(MsgResult::Ok, QStringLiteral("Pasal 17"));
        // Articles 17 and 21 share the single bracket row, so one empty bound of article 17 makes
        // both fail, each with its own message, 17 first. The window then shows the tab of the
        // first failure.
        script.answer(MsgResult::Ok, QStringLiteral("Pasal 21"));
        click(w->cmdSimpan);
        QVERIFY2(script.failures().isEmpty() && script.pending() == 0, qPrintable(failures(script)));
        QCOMPARE(stored(22, "F113304", "B24"), QStringLiteral("0.20"));
        QCOMPARE(scalar(QStringLiteral("SELECT LAPISAN_2 FROM SETTING_TARIF1")).toLongLong(), 50000000);
        QCOMPARE(w->SSTab2->tabText(w->SSTab2->currentIndex()), QStringLiteral("Pasal 1&7"));
        click(w->cmdClose);
    }

    // Types both scales by keyboard, saves them and then checks the tax computed from the stored
    // values, which ties the window to the code that consumes its tables.
    void savedLaddersReachTheComputation()
    {
        TestDb db;
        FakeHost host;
        MsgBoxScript script;
        QPointer<FrmSettingTarif> w = openTariffs();
        click(w->cmdUbah);
        // The focus runs lower bound, upper bound, rate, layer by layer.
        auto ladder = [&](int pasal, int firstBound, const QStringList &values) {
            // The tab has to be in front before the click, since a box on a hidden page cannot
            // take the focus.
            w->SSTab2->setCurrentIndex(pasal == 17 ? 2 : 3);
            click(w->box(pasal, firstBound));
            for (const QString &v : values) {
                type(v);
                key(Qt::Key_Tab);
            }
        };
        // Fourteen values: four layers of lower bound, upper bound and rate, then a fifth with no
        // upper bound. The fourth layer runs from 500 million to 500 million and is therefore
        // empty, so the fifth covers everything above.
        ladder(17, 5,
               {"0", "50000000", "5", "50000000", "250000000", "15", "250000000", "500000000", "25", "500000000",
                "500000000", "30", "500000000", "30"});
        ladder(21, 10,
               {"0", "50000000", "0", "50000000", "100000000", "5", "100000000", "500000000", "15", "500000000",
                "500000000", "25", "500000000", "25"});
        QVERIFY2(script.failures().isEmpty(), qPrintable(failures(script)));
        saveYes(w, script);
        QVERIFY2(script.failures().isEmpty(), qPrintable(failures(script)));
        click(w->cmdClose);

        // 50 million at 5% is 2,500,000, the next 200 million at 15% is 30,000,000 and the last
        // 125 million at 25% is 31,250,000, together 63,750,000.
        QCOMPARE(Tariffs::tax(Tariffs::scale17(), 375000000), qint64(63750000));
        cF113302 r;
        r.AddNew(QStringLiteral("092542943407000"), QStringLiteral("PT ZUZO"), 12, 2009,
                 QStringLiteral("TempleteKodeNoBukti"), 0, QStringLiteral("JL. MERDEKA 1"));
        // Opens the record under the same number, 12, 2009, document number and 0 that AddNew was
        // given; the date set below lies in that period as well.
        r.OpenNew(QStringLiteral("092542943407000"), 12, 2009, QStringLiteral("TempleteKodeNoBukti"), 0);
        r.InitNew();
        r.SetMode(-1, 0, 0);
        r.LetTanggal(QDate(2009, 12, 10));
        r.LetB13(150000000);
        r.Recalc(1);
        QCOMPARE(r.GetB14().toString(), QStringLiteral("15.00"));
        // Uses the article 21 scale: 50 million at 0%, 50 million at 5% giving 2,500,000, and 50
        // million at 15% giving 7,500,000. B14 holds the rate of the highest layer reached, 15.00.
        QCOMPARE(r.GetB15().toLongLong(), 10000000);
    }

    // A regulation button closes the tariff window and opens a list; closing the list opens a new
    // tariff window. Menus must stay locked across the swap, and a typed value is lost without a
    // question.
    void regulationButtonsSwapWithTheLists()
    {
        TestDb db;
        FakeHost host;
        MsgBoxScript script;
        QPointer<FrmSettingTarif> w = openTariffs();
        click(w->cmdUbah);
        typeInto(w->box(4, 0), QStringLiteral("30"));
        key(Qt::Key_Tab);
        w->SSTab2->setCurrentIndex(5);
        click(w->cmdJasaPs23);
        QVERIFY(w.isNull() || w->isClosed());
        QPointer<frmNettoPPh23> list = shown<frmNettoPPh23>();
        QVERIFY(list);
        // The three buttons open the same class, so the object name is what tells which
        // regulation's list came up.
        QCOMPARE(list->objectName(), QStringLiteral("frmNettoPPh23Per1782006"));
        QVERIFY(host.menusLocked());
        click(list->cmdTutup);
        QPointer<FrmSettingTarif> back = shown<FrmSettingTarif>();
        // A new window is expected, not the old one shown again; that is why it starts out of
        // editing and with values read from the table.
        QVERIFY(back && back != w);
        QVERIFY(host.menusLocked());
        QVERIFY(!back->isEditing());
        QCOMPARE(back->box(4, 0)->text(), QStringLiteral("25,00")); // the stored value, not the typed one
        QCOMPARE(stored(4, "F113309", "B14"), QStringLiteral("25.00"));
        back->SSTab2->setCurrentIndex(5);
        click(back->cmdJasaPs23Per170Th2002);
        list = shown<frmNettoPPh23>();
        QCOMPARE(list->objectName(), QStringLiteral("frmNettoPPh23"));
        // Closing the list by closeWindow must bring the tariff window back just as its Tutup
        // button does. settle() lets the pending events run before the new window is looked up.
        list->closeWindow();
        settle();
        back = shown<FrmSettingTarif>();
        QVERIFY(back);
        back->SSTab2->setCurrentIndex(5);
        click(back->cmdJasaPs23Per70Th2007);
        QCOMPARE(shown<frmNettoPPh23>()->objectName(), QStringLiteral("frmNettoPPh23Per702007"));
        // Leaving the program closes the list and the tariff window it brings back.
        QVERIFY(host.closeMain());
        settle();
        // Windows already destroyed are not found here, so the loop checks those that still exist
        // and also passes when none is left.
        for (FrmSettingTarif *t : host.mdiArea()->findChildren<FrmSettingTarif *>())
            QVERIFY(t->isClosed());
        QVERIFY(host.menusUnlocked());
        QVERIFY2(script.failures().isEmpty(), qPrintable(failures(script)));
    }
};
// The .moc file is included below because a class with Q_OBJECT declared in a .cpp file needs its
// generated code in the same translation unit.
ZZ_TEST(TariffWindowTest)
#include "tariff_window_test.moc"

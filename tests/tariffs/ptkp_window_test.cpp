// The PTKP periods window: the proposal of a new period, the change of one in
// place, the checks of Simpan in order, ticking and deleting, closing.
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"
#include "tests/tariffs/TariffFixture.h"

#include "common/HelpViewer.h"
#include "common/HelpWindow.h"
#include "common/RowsModel.h"
#include "library/pph21/Pph21Computation.h"
#include "library/pph21/PtkpTables.h"
#include "tariffs/frmSettingPTKP.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QPushButton>
#include <QTableView>

using namespace TariffFix;

namespace {
// Kept as a plain literal so that the data table can stream it into its QString column; the direct
// uses wrap it in fromLatin1.
const char *const StartTooEarly = "Awal Zuzo Berlaku Tidak Boleh Kurang Dari Akhir Berlaku Zuzo Sebelumnya";

// The QPointer turns null once the window is destroyed, so a test can still ask about a window
// that may be gone after closing.
QPointer<frmSettingPTKP> openPtkp()
{
    return show(new frmSettingPTKP);
}

// Counts in the table itself and not in the window's rows, so a check with it shows what was
// really stored or deleted.
int periods()
{
    return scalar(QStringLiteral("SELECT COUNT(*) FROM SETTING_PTKP_PPH_MASA")).toInt();
}

// Ticks a row: a click makes it current, Home goes to its check box, Space ticks it.
void tick(frmSettingPTKP *w, int row)
{
    clickRow(w->lvPTKP, row);
    key(Qt::Key_Home);
    key(Qt::Key_Space);
}

// Sets the pickers from code, without moving the focus through them, so the dates are judged when
// Simpan is clicked and not on leaving a picker.
void setDates(frmSettingPTKP *w, const QDate &start, const QDate &end)
{
    w->DTPicker1[0]->setDate(start);
    w->DTPicker1[1]->setDate(end);
}

// Works only in New or Edit mode, because the boxes are disabled while browsing. Return carries
// the focus from the first amount to the second, and the last Return leaves it on the start
// picker.
void typeAmounts(frmSettingPTKP *w, const QString &ptkp, const QString &tanggungan)
{
    click(w->txtFields.at(1));
    selectAllAndType(ptkp);
    key(Qt::Key_Return);
    selectAllAndType(tanggungan);
    key(Qt::Key_Return);
}
} // namespace

// Each test sets up its own database, host and message script before it opens the window. An
// answer must be queued before the action that raises its message, in the order in which the
// messages come. Empty failures() together with a pending() of 0 then means that the expected
// messages came and that none is left over.
class PtkpWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void baruProposesTheNextCodeAndAPeriodAfterTheLast()
    {
        TestDb db;
        FakeHost host;
        MsgBoxScript script;
        // Leaves a gap in the codes, so that the highest code plus one (6) differs from the row
        // count plus one (4).
        exec(QStringLiteral("DELETE FROM SETTING_PTKP_PPH_MASA WHERE KodePTKP NOT IN (1, 2, 5)"));
        QPointer<frmSettingPTKP> w = openPtkp();
        QVERIFY(host.menusLocked());
        QCOMPARE(w->rows()->rowCount(), 3);
        // The first column is a running number, not the code: the third row holds code 5 and shows
        // 3.
        QCOMPARE(w->rows()->row(2), (QStringList{"3", "24.300.000,00", "2.025.000,00", "01/01/2013", "31/12/2014"}));
        QCOMPARE(w->DTPicker1[0]->date(), QDate(2003, 1, 15));
        QVERIFY(!w->cmdUpdate->isEnabled() && !w->txtFields.at(1)->isEnabled());
        // With no row ticked, Hapus only gives this hint and asks no question.
        script.answer(MsgResult::Ok, QStringLiteral("Pilih Data Yang Akan Dihapus !"));
        click(w->cmdDelete);
        QCOMPARE(periods(), 3);

        click(w->cmdAdd);
        QCOMPARE(w->txtFields.at(0)->text(), QStringLiteral("6"));
        QCOMPARE(focused(), w->txtFields.at(1));
        QVERIFY(w->cmdUpdate->isEnabled() && !w->cmdAdd->isEnabled() && !w->cmdEd->isEnabled() &&
                !w->cmdDelete->isEnabled());
        type(QStringLiteral("60.000.000,-x"));
        QCOMPARE(w->txtFields.at(1)->text(), QStringLiteral("60000000,")); // digits and the comma only
        // Replaces the text left by the key filter check. The points and decimals appear only when
        // Return leaves the box.
        typeAmounts(w, QStringLiteral("60000000"), QStringLiteral("5000000"));
        QCOMPARE(w->txtFields.at(1)->text(), QStringLiteral("60.000.000,00"));
        QCOMPARE(focused(), w->DTPicker1[0]);
        // The pickers still show 15/01/2003: leaving each warns and lets the focus go.
        script.answer(MsgResult::Ok, QString::fromLatin1(StartTooEarly));
        script.answer(MsgResult::Ok, QString::fromLatin1(StartTooEarly));
        key(Qt::Key_Return);
        QCOMPARE(focused(), w->DTPicker1[1]);
        key(Qt::Key_Tab);
        QCOMPARE(focused(), w->cmdUpdate);
        // Starting on the latest end is refused; the day after is stored.
        setDates(w, QDate(2014, 12, 31), QDate(2015, 12, 31));
        // The latest period ends on 31/12/2014, and a start on that same day already counts as an
        // overlap.
        script.answer(MsgResult::Ok, QString::fromLatin1(StartTooEarly));
        click(w->cmdUpdate);
        QCOMPARE(periods(), 3);
        QCOMPARE(w->mode(), frmSettingPTKP::New);
        // The refusal kept the mode, the amounts and the end date, so correcting the start alone
        // is enough to store the period.
        w->DTPicker1[0]->setDate(QDate(2015, 1, 1));
        click(w->cmdUpdate);
        QVERIFY2(script.failures().isEmpty() && script.pending() == 0, qPrintable(failures(script)));
        QCOMPARE(periods(), 4);
        QCOMPARE(w->mode(), frmSettingPTKP::Browse);
        // Looks the new period up by a day inside it, which shows that the stored dates and amount
        // can be found by the tax tables too.
        QCOMPARE(PtkpTables::ptkpAt(QDate(2015, 6, 1)).ptkp, qint64(60000000));
        QCOMPARE(w->rows()->rowCount(), 4);
        QVERIFY(w->txtFields.at(1)->text().isEmpty() && !w->txtFields.at(1)->isEnabled());
        w->closeWindow();
        settle();
        QVERIFY(host.menusUnlocked());
    }

    void ubahChangesThePeriodInPlace()
    {
        TestDb db;
        FakeHost host;
        MsgBoxScript script;
        QPointer<frmSettingPTKP> w = openPtkp();
        // A click only makes the row current. Ubah works on ticked rows, so it still answers with
        // the hint to choose one.
        clickRow(w->lvPTKP, 2);
        script.answer(MsgResult::Ok, QStringLiteral("Pilih Data Yang Akan Anda Ubah!"));
        click(w->cmdEd);
        tick(w, 2);
        script.answer(MsgResult::Yes, QStringLiteral("Apakah Data Tersebut Akan Diubah ?"));
        click(w->cmdEd);
        QCOMPARE(w->mode(), frmSettingPTKP::Edit);
        QCOMPARE(w->txtFields.at(0)->text(), QStringLiteral("3"));
        // The box gets the plain number for editing, without the points and decimals that the list
        // shows.
        QCOMPARE(w->txtFields.at(1)->text(), QStringLiteral("13200000"));
        QCOMPARE(w->DTPicker1[0]->date(), QDate(2006, 1, 1));
        QCOMPARE(w->DTPicker1[1]->date(), QDate(2008, 12, 31));
        typeAmounts(w, QStringLiteral("14000000"), QStringLiteral("1250000"));
        click(w->cmdUpdate);
        QVERIFY2(script.failures().isEmpty() && script.pending() == 0, qPrintable(failures(script)));
        // Still seven rows: the change updated code 3 and did not add a period beside it.
        QCOMPARE(periods(), 7);
        // The table holds ISO dates and an amount with a decimal point and two places, unlike the
        // forms used on screen.
        QCOMPARE(scalar(QStringLiteral("SELECT TglAwal || ' ' || TglAkhir || ' ' || PTKP FROM SETTING_PTKP_PPH_MASA"
                                       " WHERE KodePTKP = 3"))
                     .toString(),
                 QStringLiteral("2006-01-01 2008-12-31 14000000.00"));
        const PtkpTables::Ptkp p = PtkpTables::ptkpAt(QDate(2007, 5, 15));
        // 14000000 plus twice 1250000 gives 16500000, so both typed amounts must have reached the
        // computation.
        QCOMPARE(Pph21::ptkpStatus(p.ptkp, p.tanggungan, 1, Pph21::K), qint64(16500000));
        w->closeWindow();
        settle();
    }

    // Every row changes period 4, whose neighbours end on 31/12/2008 and start on 01/01/2013.
    // Where a row breaks two rules at once, the expected message tells which check comes first. An
    // empty message means that the change is accepted.
    void simpanRefusesOverlapsInOrder_data()
    {
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QDate>("end");
        QTest::addColumn<bool>("emptyBox");
        QTest::addColumn<QString>("message");
        // The box is empty as well, yet the start is reported: the overlap with the period before
        // is checked ahead of missing data.
        QTest::newRow("start inside the period before")
            << QDate(2008, 12, 31) << QDate(2009, 6, 1) << true << StartTooEarly;
        // The end also lies before the start here, so missing data is reported ahead of the order
        // of the dates.
        QTest::newRow("empty box") << QDate(2009, 1, 1) << QDate(2008, 1, 1) << true
                                   << "Anda Tidak Lengkap Mengisi Data";
        QTest::newRow("end before start")
            << QDate(2009, 1, 1) << QDate(2008, 12, 31) << false << "Anda Salah Memasukkan Tanggal Berlaku !";
        // The next period starts on this very day; sharing one day is enough to be refused.
        QTest::newRow("end on a later start") << QDate(2009, 1, 1) << QDate(2013, 1, 1) << false
                                              << "Akhir Zuzo Berlaku Tidak Boleh Melebihi Awal Berlaku Zuzo Berikutnya";
        // Start and end may be equal, which makes a period of one day.
        QTest::newRow("end on its own day") << QDate(2009, 1, 1) << QDate(2009, 1, 1) << false << "";
    }
    void simpanRefusesOverlapsInOrder()
    {
        QFETCH(QDate, start);
        QFETCH(QDate, end);
        QFETCH(bool, emptyBox);
        QFETCH(QString, message);
        TestDb db;
        FakeHost host;
        MsgBoxScript script;
        QPointer<frmSettingPTKP> w = openPtkp();
        // Period 4 (2009-2012) is changed.
        tick(w, 3);
        // Part of the question is enough for the script to match it.
        script.answer(MsgResult::Yes, QStringLiteral("Diubah"));
        click(w->cmdEd);
        if (emptyBox) {
            click(w->txtFields.at(2));
            // Typing an empty string only leaves the old text selected; the Backspace after it is
            // what clears the box.
            selectAllAndType(QString());
            QTest::keyClick(focused(), Qt::Key_Backspace);
        }
        setDates(w, start, end);
        // An accepted change raises no message, and an answer queued for it would stay pending and
        // fail the check below.
        if (!message.isEmpty())
            script.answer(MsgResult::Ok, message);
        click(w->cmdUpdate);
        QVERIFY2(script.failures().isEmpty() && script.pending() == 0, qPrintable(failures(script)));
        QCOMPARE(w->mode(), message.isEmpty() ? frmSettingPTKP::Browse : frmSettingPTKP::Edit);
        // A refusal must leave the stored dates as they were, not only keep the window in Edit
        // mode.
        QCOMPARE(
            scalar(QStringLiteral("SELECT TglAwal || ' ' || TglAkhir FROM SETTING_PTKP_PPH_MASA WHERE KodePTKP = 4"))
                .toString(),
            message.isEmpty() ? QStringLiteral("2009-01-01 2009-01-01") : QStringLiteral("2009-01-01 2012-12-31"));
        w->closeWindow();
        settle();
    }

    void tickingAllAndDeleting()
    {
        TestDb db;
        FakeHost host;
        MsgBoxScript script;
        QPointer<frmSettingPTKP> w = openPtkp();
        tick(w, 0);
        tick(w, 5);
        script.answer(MsgResult::No, QStringLiteral("Dihapus"));
        click(w->cmdDelete);
        QCOMPARE(periods(), 7);
        // Answering No has dropped the ticks on rows 0 and 5. Only rows 1 and 4 are ticked now,
        // which is why the count below is 2 and codes 2 and 5 disappear.
        tick(w, 1);
        tick(w, 4);
        script.answer(MsgResult::Yes, QStringLiteral("Dihapus"));
        script.answer(MsgResult::Ok, QStringLiteral("Jumlah Data Yang Dihapus : 2"));
        click(w->cmdDelete);
        QCOMPARE(scalar(QStringLiteral("SELECT group_concat(KodePTKP) FROM SETTING_PTKP_PPH_MASA")).toString(),
                 QStringLiteral("1,3,4,6,7"));
        QVERIFY(w->rows()->checkedRows().isEmpty());
        // Check1 ticks all five remaining rows and leaves the last one, row 4, current.
        click(w->Check1);
        QCOMPARE(w->rows()->checkedRows().size(), 5);
        QCOMPARE(w->currentRow(), 4);
        // Deleting every row takes three messages in this order: the question, a success text
        // without a count, and the notice that the list is empty.
        script.answer(MsgResult::Yes, QStringLiteral("Dihapus"));
        script.answer(MsgResult::Ok, QStringLiteral("Data Berhasil Dihapus"));
        script.answer(MsgResult::Ok, QStringLiteral("Daftar PTKP Belum Terisi"));
        click(w->cmdDelete);
        QCOMPARE(periods(), 0);
        QVERIFY2(script.failures().isEmpty() && script.pending() == 0, qPrintable(failures(script)));
        // An empty table proposes code 1.
        click(w->cmdAdd);
        QCOMPARE(w->txtFields.at(0)->text(), QStringLiteral("1"));
        w->closeWindow();
        settle();
    }

    void f1OpensTheTopicOfTheFocusedButton()
    {
        TestDb db;
        FakeHost host;
        MsgBoxScript script;
        QPointer<frmSettingPTKP> w = openPtkp();
        const QList<QPair<QWidget *, int>> cases = {
            {w->cmdAdd, 10192}, {w->cmdEd, 10193}, {w->cmdDelete, 10194}, {w->lvPTKP, 10191}};
        for (const auto &c : cases) {
            c.first->setFocus();
            key(Qt::Key_F1);
            QCOMPARE(static_cast<HelpWindow *>(HelpViewer::window())->currentContext(), c.second);
            // The help window has to give way and the main window become active again, or the next
            // setFocus and F1 would not reach the PTKP window.
            HelpViewer::window()->hide();
            FakeHost::activate(host.mainWidget());
        }
        w->closeWindow();
        settle();
    }

    void tutupOffersToSaveAndStaysWhenRefused()
    {
        TestDb db;
        FakeHost host;
        MsgBoxScript script;
        QPointer<frmSettingPTKP> w = openPtkp();
        click(w->cmdAdd);
        // These dates lie after all stored periods, so the empty amounts are the only reason for
        // Simpan to refuse.
        setDates(w, QDate(2100, 1, 1), QDate(2100, 12, 31));
        // Yes runs the same checks as Simpan. They fail, so closing is called off and the entry
        // stays open.
        script.answer(MsgResult::Yes, QStringLiteral("Apakan Data Tersebut Akan Disimpan ?"));
        script.answer(MsgResult::Ok, QStringLiteral("Anda Tidak Lengkap Mengisi Data"));
        click(w->cmdClose);
        QVERIFY(w && !w->isClosed());
        QCOMPARE(periods(), 7);
        // No drops the entry and closes without any check.
        script.answer(MsgResult::No, QStringLiteral("Apakan Data Tersebut Akan Disimpan ?"));
        click(w->cmdClose);
        // The null test must come first, since closing may already have destroyed the window.
        QVERIFY(w.isNull() || w->isClosed());
        QVERIFY2(script.failures().isEmpty() && script.pending() == 0, qPrintable(failures(script)));
        QCOMPARE(periods(), 7);
    }
};
ZZ_TEST(PtkpWindowTest)
#include "ptkp_window_test.moc"

// The minimum-wage periods window: proposals of Baru, the start and end checks
// in the pickers and at Simpan, marking rows, deleting, the amount box.
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"
#include "tests/tariffs/TariffFixture.h"

#include "common/RowsModel.h"
#include "tariffs/frmSettingUMP.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QPushButton>
#include <QTableView>

using namespace TariffFix;

namespace {
// Both texts are expected from two places, on leaving a date picker and after the question at
// Simpan, so they are kept here once.
const char *const StartTooEarly = "Tanggal Awal Berlaku Tidak Boleh Kurang Dari Tanggal Akhir Berlaku Zuzo Sebelumnya";
const char *const EndTooEarly = "Tanggal Akhir Berlaku Tidak Boleh Kurang Dari Tanggal Awal Berlaku";

// The table starts with five periods, the last under code 5; the counts and the proposed code 6 in
// the tests build on that.
int periods()
{
    return scalar(QStringLiteral("SELECT COUNT(*) FROM SETTING_UMP_PPH_MASA")).toInt();
}

// The answers are queued in the order the boxes appear, question first, and before the click that
// triggers them.
void saveYes(frmSettingUMP *w, MsgBoxScript &script)
{
    script.answer(MsgResult::Yes, QStringLiteral("Apakah Data Tersebut Akan Disimpan?"));
    script.answer(MsgResult::Ok, QStringLiteral("Data Berhasil Disimpan"));
    click(w->cmdUpdate);
}
} // namespace

// Each test sets up its own database and opens its own window, so changes to the periods do not
// carry over from one test to the next.
class UmpWindowTest : public QObject
{
    Q_OBJECT
private slots:
    // The proposed start equals the last stored end, not the day after it, and the proposed end is
    // 31 December of the following year: 30/06/2008 gives 30/06/2008 to 31/12/2009. With no period
    // stored, both dates are today and the code is 1.
    void baruProposesTheNextPeriod_data()
    {
        QTest::addColumn<QString>("lastEnd"); // empty: no period stored
        QTest::addColumn<QString>("code");
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QDate>("end");
        const QDate today = QDate::currentDate();
        QTest::newRow("empty table") << ""
                                     << "1" << today << today;
        QTest::newRow("ends 31/12/2008") << "2008-12-31"
                                         << "6" << QDate(2008, 12, 31) << QDate(2009, 12, 31);
        QTest::newRow("ends 30/06/2008") << "2008-06-30"
                                         << "6" << QDate(2008, 6, 30) << QDate(2009, 12, 31);
    }
    void baruProposesTheNextPeriod()
    {
        QFETCH(QString, lastEnd);
        QFETCH(QString, code);
        QFETCH(QDate, start);
        QFETCH(QDate, end);
        TestDb db;
        FakeHost host;
        MsgBoxScript script;
        if (lastEnd.isEmpty()) {
            exec(QStringLiteral("DELETE FROM SETTING_UMP_PPH_MASA"));
            // The message about the empty list comes while the window opens, so its answer has to
            // be queued before show().
            script.answer(MsgResult::Ok, QStringLiteral("Daftar UMP Belum Terisi"));
        } else {
            // Changing the end of code 5 is enough, since that is the period the proposal starts
            // from; the code proposed stays 6.
            exec(QStringLiteral("UPDATE SETTING_UMP_PPH_MASA SET TANGGAL_AKHIR = ? WHERE KODE_UMP = 5"), {lastEnd});
        }
        QPointer<frmSettingUMP> w = show(new frmSettingUMP);
        QVERIFY(w->cmdAdd->isEnabled() && !w->cmdEd->isEnabled() && !w->cmdUpdate->isEnabled() &&
                !w->cmdDelete->isEnabled() && w->cmdClose->isEnabled());
        QCOMPARE(w->DTPicker1[0]->date(), QDate::currentDate());
        click(w->cmdAdd);
        QVERIFY2(script.failures().isEmpty() && script.pending() == 0, qPrintable(failures(script)));
        QCOMPARE(w->txtFields.at(0)->text(), code);
        QCOMPARE(w->DTPicker1[0]->date(), start);
        QCOMPARE(w->DTPicker1[1]->date(), end);
        QCOMPARE(focused(), w->txtFields.at(1));
        // While a new period is being entered, the list and the mark-all box are locked, so no
        // other row can be picked under the unsaved entry.
        QVERIFY(!w->lvPTKP->isEnabled() && !w->Check1->isEnabled() && w->cmdUpdate->isEnabled() &&
                !w->cmdAdd->isEnabled());
        // Tutup asks nothing and stores nothing.
        click(w->cmdClose);
        QVERIFY(w.isNull() || w->isClosed());
        QCOMPARE(periods(), lastEnd.isEmpty() ? 0 : 5);
        QVERIFY2(script.failures().isEmpty(), qPrintable(failures(script)));
    }

    // The same two date rules are tried twice, on leaving a picker by key and at Simpan, because
    // setDate can change a date without the picker being left. An equal date is allowed for the
    // start but not for the end.
    void startAndEndChecks()
    {
        TestDb db;
        FakeHost host;
        MsgBoxScript script;
        QPointer<frmSettingUMP> w = show(new frmSettingUMP);
        click(w->cmdAdd);
        type(QStringLiteral("1.2-a5"));
        QCOMPARE(w->txtFields.at(1)->text(), QStringLiteral("125")); // digits and the comma only
        // Return formats the amount with grouping and two decimals and moves on to the start
        // picker, as Tab would be expected to do from there.
        selectAllAndType(QStringLiteral("1200000,5"));
        key(Qt::Key_Return);
        QCOMPARE(w->txtFields.at(1)->text(), QStringLiteral("1.200.000,50"));
        QCOMPARE(focused(), w->DTPicker1[0]);
        // The previous period (code 5) ends 31/12/2010: a day earlier is refused in the picker...
        w->DTPicker1[0]->setDate(QDate(2010, 12, 30));
        script.answer(MsgResult::Ok, QString::fromLatin1(StartTooEarly));
        key(Qt::Key_Tab);
        QCOMPARE(focused(), w->DTPicker1[0]);
        // The previous period's last day itself is accepted, so neighbouring periods may share one
        // day.
        w->DTPicker1[0]->setDate(QDate(2010, 12, 31));
        key(Qt::Key_Tab);
        QCOMPARE(focused(), w->DTPicker1[1]);
        key(Qt::Key_Tab);
        QCOMPARE(focused(), w->cmdUpdate);
        // ... and at Simpan.
        w->DTPicker1[0]->setDate(QDate(2010, 12, 30));
        // At Simpan the question comes before the date check, hence Yes first and the refusal
        // second. The focus then returns to the picker at fault and the row count stays at 5.
        script.answer(MsgResult::Yes, QStringLiteral("Disimpan?"));
        script.answer(MsgResult::Ok, QString::fromLatin1(StartTooEarly));
        click(w->cmdUpdate);
        QCOMPARE(focused(), w->DTPicker1[0]);
        QCOMPARE(periods(), 5);
        // An end on the start day: refused in the picker and at Simpan.
        w->DTPicker1[0]->setDate(QDate(2010, 12, 31));
        w->DTPicker1[1]->setDate(QDate(2010, 12, 31));
        click(w->DTPicker1[1]);
        QCOMPARE(focused(), w->DTPicker1[1]);
        script.answer(MsgResult::Ok, QString::fromLatin1(EndTooEarly));
        key(Qt::Key_Enter);
        QCOMPARE(focused(), w->DTPicker1[1]);
        w->DTPicker1[1]->setDate(QDate(2011, 12, 31));
        key(Qt::Key_Enter);
        QCOMPARE(focused(), w->cmdUpdate);
        // Set after the picker was left with a valid date, so its own check has already passed and
        // Simpan has to catch the wrong end.
        w->DTPicker1[1]->setDate(QDate(2010, 12, 31));
        script.answer(MsgResult::Yes, QStringLiteral("Disimpan?"));
        script.answer(MsgResult::Ok, QString::fromLatin1(EndTooEarly));
        click(w->cmdUpdate);
        QCOMPARE(periods(), 5);
        QVERIFY2(script.failures().isEmpty() && script.pending() == 0, qPrintable(failures(script)));
        // Starting on the previous period's last day is stored.
        w->DTPicker1[1]->setDate(QDate(2011, 12, 31));
        click(w->txtFields.at(1));
        saveYes(w, script);
        QVERIFY2(script.failures().isEmpty() && script.pending() == 0, qPrintable(failures(script)));
        // Joins both columns to check them at once: the amount is stored with a decimal point and
        // two decimals, without grouping, and the date as year-month-day.
        QCOMPARE(scalar(QStringLiteral("SELECT UMP_PER_BULAN || ' ' || TANGGAL_AWAL FROM SETTING_UMP_PPH_MASA"
                                       " WHERE KODE_UMP = 6"))
                     .toString(),
                 QStringLiteral("1200000.50 2010-12-31"));
        QCOMPARE(w->rows()->rowCount(), 6);
        QVERIFY(w->lvPTKP->isEnabled() && !w->cmdUpdate->isEnabled());
        w->closeWindow();
        settle();
    }

    void marksEditAndDelete()
    {
        TestDb db;
        FakeHost host;
        MsgBoxScript script;
        QPointer<frmSettingUMP> w = show(new frmSettingUMP);
        // This answer is queued so that it stays unused: one still pending after the click proves
        // that the disabled button opened no message.
        script.answer(MsgResult::Ok, QStringLiteral("Pilih Data Yang Akan Dihapus !"));
        click(w->cmdDelete); // disabled: nothing happens
        QCOMPARE(script.pending(), 1);
        script.clear();

        // Rows count from 0. A click marks the row and loads it into the fields; a second click on
        // it removes the mark and empties the amount again.
        clickRow(w->lvPTKP, 1);
        QCOMPARE(w->rows()->checkedRows(), QList<int>{1});
        QCOMPARE(w->txtFields.at(1)->text(), QStringLiteral("900.560,00"));
        QCOMPARE(w->DTPicker1[0]->date(), QDate(2007, 1, 1));
        QVERIFY(w->cmdEd->isEnabled() && w->cmdDelete->isEnabled());
        clickRow(w->lvPTKP, 1);
        QVERIFY(w->rows()->checkedRows().isEmpty() && w->txtFields.at(1)->text().isEmpty());
        QVERIFY(!w->cmdEd->isEnabled() && !w->cmdDelete->isEnabled());
        click(w->Check1);
        QCOMPARE(w->rows()->checkedRows().size(), 5);
        // Clicking a row while all five are marked does not toggle that one: it leaves it as the
        // single mark and clears the mark-all box.
        clickRow(w->lvPTKP, 2);
        QCOMPARE(w->rows()->checkedRows(), QList<int>{2});
        QVERIFY(!w->Check1->isChecked());

        // Ubah changes the marked period's amount; No at Simpan stores nothing.
        click(w->cmdEd);
        QCOMPARE(focused(), w->txtFields.at(1));
        selectAllAndType(QStringLiteral("1000000"));
        script.answer(MsgResult::No, QStringLiteral("Disimpan?"));
        click(w->cmdUpdate);
        QCOMPARE(scalar(QStringLiteral("SELECT UMP_PER_BULAN FROM SETTING_UMP_PPH_MASA WHERE KODE_UMP = 3")).toString(),
                 QStringLiteral("972604.80"));
        // The row is clicked again after the refused save, because Ubah needs a marked row. This
        // time the amount is 0, which is accepted and stored as 0.00.
        clickRow(w->lvPTKP, 2);
        click(w->cmdEd);
        selectAllAndType(QStringLiteral("0"));
        saveYes(w, script);
        QCOMPARE(scalar(QStringLiteral("SELECT UMP_PER_BULAN FROM SETTING_UMP_PPH_MASA WHERE KODE_UMP = 3")).toString(),
                 QStringLiteral("0.00"));
        QCOMPARE(periods(), 5);

        // A marked period deleted meanwhile deletes nothing.
        clickRow(w->lvPTKP, 0);
        // Removes the row behind the window's back, so the list still shows a period that the
        // table no longer has.
        exec(QStringLiteral("DELETE FROM SETTING_UMP_PPH_MASA WHERE KODE_UMP = 1"));
        script.answer(MsgResult::Yes, QStringLiteral("Dihapus?"));
        script.answer(MsgResult::Ok, QStringLiteral("Tidak Ada Data Yang Dihapus"));
        click(w->cmdDelete);
        click(w->Check1);
        script.answer(MsgResult::No, QStringLiteral("Dihapus?"));
        click(w->cmdDelete);
        // Four marks instead of five show that the list was read again after the deletion that
        // found nothing. Answering No keeps the marks, so the next click can delete the same rows.
        QCOMPARE(w->rows()->checkedRows().size(), 4);
        script.answer(MsgResult::Yes, QStringLiteral("Dihapus?"));
        script.answer(MsgResult::Ok, QStringLiteral("Data Berhasil Dihapus"));
        // Deleting the last periods brings a third message, the same one that appears when the
        // window opens on an empty table.
        script.answer(MsgResult::Ok, QStringLiteral("Daftar UMP Belum Terisi"));
        click(w->cmdDelete);
        QCOMPARE(periods(), 0);
        QVERIFY2(script.failures().isEmpty() && script.pending() == 0, qPrintable(failures(script)));
        w->closeWindow();
        settle();
    }

    // 32767 is the largest signed 16-bit number. With that code taken, the next would be 32768, so
    // Baru must report the overflow and leave the window as it was, without a code or an entry to
    // save.
    void noCodeAbove32767()
    {
        TestDb db;
        FakeHost host;
        MsgBoxScript script;
        exec(QStringLiteral("INSERT INTO SETTING_UMP_PPH_MASA VALUES (32767, '1.00', '2011-01-01', '2011-12-31')"));
        QPointer<frmSettingUMP> w = show(new frmSettingUMP);
        script.answer(MsgResult::Ok, QStringLiteral("Overflow"));
        click(w->cmdAdd);
        QVERIFY2(script.failures().isEmpty() && script.pending() == 0, qPrintable(failures(script)));
        QVERIFY(w->cmdAdd->isEnabled() && !w->cmdUpdate->isEnabled());
        QVERIFY(w->txtFields.at(0)->text().isEmpty());
        w->closeWindow();
        settle();
    }
};
ZZ_TEST(UmpWindowTest)
#include "ump_window_test.moc"

// The Pasal 22 return window on the May 2007 fixture, driven by keys and clicks.
#include "tests/pph22/Pph22Fixture.h"
#include "tests/support/Drive.h"
#include "tests/support/FakeHost.h"
#include "tests/support/RecordingSink.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"

#include "common/AppState.h"
#include "common/WindowRegistry.h"
#include "library/printing/cReportPrinter.h"
#include "pph22/Register.h"
#include "pph22/frmF113202.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Pph22Fixture;

namespace {
// Asked when unsaved changes are at stake, by Cetak as well as by Tutup. No goes on without
// storing them.
const QString Asked = QStringLiteral("Data Telah Diubah. Simpan Perubahan?");
// Low and High together keep a tax strictly between 0 and its base: on a base of 1.000.000 a tax
// of 0 gives Low, 1.000.000 gives High and 15.000 passes.
const QString Low = QStringLiteral("PPh Yang Dipungut Tidak Boleh Lebih Kecil Atau Sama Dengan Nol");
const QString High = QStringLiteral("PPh Yang Dipungut Tidak Boleh Lebih Besar Atau Sama Dengan Nilai Objek Pajak");
// The limit itself is refused: 100 brings this message, while 99,99 is accepted.
const QString RateHigh = QStringLiteral("Tarif Tidak Boleh Lebih Besar Atau Sama Dengan 100 %");

// Each test calls this before open(). With false, the save button is disabled, though the dates
// can still be edited.
void period(bool editable = true)
{
    windowPeriod(QStringLiteral("F113202"), editable);
}

// The cells carry their index inside the object name, as in txtFld(9), so they are looked up by a
// built string.
QLineEdit *box(QWidget *w, int i)
{
    return Drive::find<QLineEdit>(w, QStringLiteral("txtFld(%1)").arg(i));
}

// Some tests call this twice to see what was stored, so it must work after an earlier window has
// closed. The QPointer also lets a test see that the window was destroyed, since it then turns
// null.
QPointer<frmF113202> open()
{
    registerPph22Windows();
    auto *w = qobject_cast<frmF113202 *>(WindowRegistry::create(QStringLiteral("frmF113202")));
    Drive::show(w);
    return w;
}

// Types into a cell by a click and presses Enter.
void typeAndEnter(QWidget *w, int i, const QString &text)
{
    Drive::typeIn(box(w, i), text);
    Drive::enter();
}
} // namespace

// Each test fills a fresh database, sets the period and then opens the window. Checks run at three
// levels: the text in the boxes, the record behind the window through rec(), and the database
// through a second record or a reopened window. Message boxes get their answers queued before the
// action that raises them.
class FrmF113202Test : public QObject
{
    Q_OBJECT
private slots:
    void showsTheRowsOfThePeriod()
    {
        TestDb db;
        FakeHost host;
        all();
        period();
        QPointer<frmF113202> w = open();
        QCOMPARE(w->windowTitle(), QStringLiteral("SURAT PEMBERITAHUAN (SPT) MASA PPh PASAL 22"));
        // The amounts lie in threes of base, tariff and tax: 3, 4, 5, then 6, 7, 8 and so on up to
        // 18, 19, 20. Box 27 is the sum of the taxes: 1.522.501 + 1.500.000 + 750.000 + 12.500.000
        // + 6.000.000 + 0 = 22.272.501.
        const QList<QPair<int, const char *>> shown = {{0, "01.020.304.0-506.000"},
                                                       {1, "PT BAJA & SEMEN"},
                                                       {63, "05"},
                                                       {64, "2007"},
                                                       {51, "0"},
                                                       {22, "SEMEN DAN BAJA"},
                                                       {3, "371.000.200"},
                                                       {4, "0,00"},
                                                       {5, "1.522.501"},
                                                       {6, "1.000.000.000"},
                                                       {7, "1,50"},
                                                       {8, "1.500.000"},
                                                       {9, "50.000.000"},
                                                       {10, "1,50"},
                                                       {11, "750.000"},
                                                       {12, "500.000.000"},
                                                       {13, "2,50"},
                                                       {14, "12.500.000"},
                                                       {15, "80.000.000"},
                                                       {16, "7,50"},
                                                       {17, "6.000.000"},
                                                       {18, "0"},
                                                       {19, "0,00"},
                                                       {20, "0"},
                                                       {21, "0"},
                                                       {23, "0"},
                                                       {24, "0"},
                                                       {26, "0"},
                                                       {27, "22.272.501"},
                                                       {28, "0"}};
        // The message names the cell and its actual text, because a plain comparison inside the
        // loop would not tell which index failed.
        for (const auto &[index, text] : shown)
            QVERIFY2(box(w, index)->text() == QLatin1String(text),
                     qPrintable(QStringLiteral("txtFld(%1) = %2").arg(index).arg(box(w, index)->text())));
        // The words spell out the total in box 27, so both have to change together.
        QCOMPARE(Drive::find<QLineEdit>(w, "txtTerbilang")->text(),
                 QStringLiteral("dua puluh dua juta dua ratus tujuh puluh dua ribu lima ratus satu Rupiah"));
        // Tariffs can be typed in each row, but base and tax only in the rows of cells 9 to 11 and
        // 18 to 20. The other bases and taxes are read-only.
        for (int typed : {22, 4, 7, 9, 10, 11, 13, 16, 18, 19, 20})
            QVERIFY2(!box(w, typed)->isReadOnly(), qPrintable(QString::number(typed)));
        for (int shownOnly : {0, 1, 2, 3, 5, 6, 8, 12, 14, 15, 17, 21, 23, 24, 26, 27, 28, 29})
            QVERIFY2(box(w, shownOnly)->isReadOnly(), qPrintable(QString::number(shownOnly)));
        QCOMPARE(box(w, 9)->toolTip(), QStringLiteral("Input Manual"));
        QCOMPARE(Drive::find<QLabel>(w, "Label1(19)")->text(), QStringLiteral("411122/900"));
        QCOMPARE(Drive::find<QLabel>(w, "Label1(37)")->text(), QStringLiteral("411122/401"));
        for (int i = 0; i < 8; ++i) // never set: all ticked and stored so
            QVERIFY(Drive::find<QCheckBox>(w, QStringLiteral("KCheck(%1)").arg(i))->isChecked());
        // The tick boxes alone would not show what gets saved, so the record is asked as well.
        QCOMPARE(w->rec()->GetLampiran(7), QVariant(1));
        QCOMPARE(Drive::focusName(), QStringLiteral("DTPicker3"));
        w->closeWindow();
    }

    // From the payment date along the typed cells by Enter; the shown cells
    // are passed by, a tariff is typed plain and shown with two decimals.
    void enterLeadsAlongTheTypedCells()
    {
        TestDb db;
        FakeHost host;
        all();
        period();
        QPointer<frmF113202> w = open();
        Drive::Boxes boxes;
        // The payment date has the focus when the window opens, so a plain Enter is enough to
        // start the walk.
        Drive::enter();
        QCOMPARE(Drive::focusName(), QStringLiteral("txtFld(22)"));
        // Selects the old text, so that what is typed next replaces it and is not added to it.
        Drive::key(Qt::Key_A, Qt::ControlModifier);
        Drive::type(QStringLiteral("kaca, lembaran"));
        QCOMPARE(box(w, 22)->text(), QStringLiteral("KACA LEMBARAN")); // the comma refused
        Drive::enter();
        // The record is read after Enter, when the text has been handed over. Lower case was
        // typed, and capitals are both shown and stored.
        QCOMPARE(w->rec()->GetB11().toString(), QStringLiteral("KACA LEMBARAN"));
        QCOMPARE(Drive::focusName(), QStringLiteral("txtFld(4)"));
        // On entry the tariff loses its two decimals: 0,00 becomes 0.
        QCOMPARE(box(w, 4)->text(), QStringLiteral("0"));
        Drive::key(Qt::Key_A, Qt::ControlModifier);
        // The x is refused key by key, so the box keeps 2,5 and no message is needed.
        Drive::type(QStringLiteral("2,5x"));
        QCOMPARE(box(w, 4)->text(), QStringLiteral("2,5"));
        Drive::enter();
        QCOMPARE(box(w, 4)->text(), QStringLiteral("2,50"));
        // The box shows a decimal comma, while the record holds the same tariff with a point.
        QCOMPARE(w->rec()->GetB14().toString(), QStringLiteral("2.50"));
        // A new tariff does not recompute this tax: 2,5 % of 371.000.200 would be 9.275.005, yet
        // the amount stays.
        QCOMPARE(box(w, 5)->text(), QStringLiteral("1.522.501")); // the certificates' own taxes
        QStringList path;
        // The cell in focus is noted before each Enter, so nine rounds record the cells from 7 to
        // 20, and the last Enter leaves the focus on the first tick box. Nothing is typed here, so
        // the stored values must all pass their checks, including the zeros in 18 to 20.
        for (int i = 0; i < 9; ++i) {
            path << Drive::focusName();
            if (Drive::focusName() == QLatin1String("txtFld(10)"))
                QCOMPARE(box(w, 10)->text(), QStringLiteral("1,5")); // plain while typed
            // An amount drops its thousands points while it has the focus, just as a tariff drops
            // its trailing zero.
            if (Drive::focusName() == QLatin1String("txtFld(9)"))
                QCOMPARE(box(w, 9)->text(), QStringLiteral("50000000"));
            Drive::enter();
        }
        QCOMPARE(path, QStringList({"txtFld(7)", "txtFld(9)", "txtFld(10)", "txtFld(11)", "txtFld(13)", "txtFld(16)",
                                    "txtFld(18)", "txtFld(19)", "txtFld(20)"}));
        QCOMPARE(Drive::focusName(), QStringLiteral("KCheck(0)"));
        // KCheck(0) already has the focus, so seven more steps reach KCheck(7), and the Enter
        // after the loop goes on to DTPicker1.
        for (int i = 1; i < 8; ++i) {
            Drive::enter();
            QCOMPARE(Drive::focusName(), QStringLiteral("KCheck(%1)").arg(i));
        }
        Drive::enter();
        QCOMPARE(Drive::focusName(), QStringLiteral("DTPicker1"));
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        w->closeWindow();
    }

    // An empty refusal means that the text must be accepted. An empty base leaves the row's base
    // untouched, whereas "0" is typed in like any other amount.
    void cellChecks_data()
    {
        QTest::addColumn<int>("cell");
        QTest::addColumn<QString>("base"); // typed first into the row's base, when given
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("title");
        QTest::newRow("tariff 100") << 10 << QString() << "100" << RateHigh << "INFORMASI";
        QTest::newRow("tariff 99,5") << 19 << QString() << "99,5" << QString() << QString();
        // The largest tariff with two decimals that is still below 100.
        QTest::newRow("tariff 99,99") << 4 << QString() << "99,99" << QString() << QString();
        // An emptied cell is not taken as zero. It has its own message, under the title WARNING
        // where the range checks use INFORMASI.
        QTest::newRow("amount emptied") << 9 << QString() << ""
                                        << "Invalid Number Format"
                                        << "WARNING";
        QTest::newRow("tariff emptied") << 13 << QString() << ""
                                        << "Invalid Number Format"
                                        << "WARNING";
        QTest::newRow("row 3 no tax") << 11 << "1000000"
                                      << "0" << Low << "INFORMASI";
        QTest::newRow("row 3 tax equal to base") << 11 << "1000000"
                                                 << "1000000" << High << "INFORMASI";
        QTest::newRow("row 3 tax below base") << 11 << "1000000"
                                              << "15000" << QString() << QString();
        // Zero tax on a zero base stands for an unused row and passes, although zero tax on a base
        // of 1.000.000 in row 3 is refused.
        QTest::newRow("row 5 both 0") << 20 << "0"
                                      << "0" << QString() << QString();
        // With a base of 0 any positive tax is at least as large as the base, so 5 gives the upper
        // message.
        QTest::newRow("row 5 tax without base") << 20 << "0"
                                                << "5" << High << "INFORMASI";
    }
    void cellChecks()
    {
        QFETCH(int, cell);
        QFETCH(QString, base);
        QFETCH(QString, text);
        QFETCH(QString, refusal);
        QFETCH(QString, title);
        TestDb db;
        FakeHost host;
        all();
        period();
        QPointer<frmF113202> w = open();
        Drive::Boxes boxes;
        // The base lies two cells before its tax: 9 for 11 and 18 for 20. It must be accepted
        // first, since the tax is checked against it.
        if (!base.isEmpty())
            typeAndEnter(w, cell - 2, base);
        // Names the record field behind the amount cells. Tariff cells get an empty name, and the
        // comparison with the record is then skipped for them.
        const QString field = cell == 11 ? "B35" : cell == 20 ? "B55" : cell == 9 ? "B33" : QString();
        // Taken after the base was typed and before the cell under test, so a later difference can
        // come only from the refused text.
        const QVariant before = field.isEmpty() ? QVariant() : w->rec()->get(field);
        if (!refusal.isEmpty())
            boxes.answer(MsgResult::Ok, refusal);
        Drive::typeIn(box(w, cell), text);
        Drive::enter();
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        // A queued answer that is still pending would mean that the expected refusal never
        // appeared.
        QCOMPARE(boxes.pending(), 0);
        if (refusal.isEmpty()) {
            // Accepted text lets Enter move on; a refused cell keeps the focus, which is checked
            // further down.
            QVERIFY(Drive::focusName() != QStringLiteral("txtFld(%1)").arg(cell));
            w->closeWindow();
            return;
        }
        QCOMPARE(boxes.shown().last().title, title);
        QCOMPARE(Drive::focusName(), QStringLiteral("txtFld(%1)").arg(cell));
        if (!field.isEmpty())
            QCOMPARE(w->rec()->get(field), before); // nothing handed over
        // The box shows what the record holds; typed again, a click elsewhere checks it again.
        Drive::typeIn(box(w, cell), text);
        boxes.answer(MsgResult::Ok, refusal);
        // Cell 16 is not among the tested cells, so this click always takes the focus elsewhere
        // and leaves the cell without Enter.
        Drive::click(box(w, 16));
        QCOMPARE(Drive::focusName(), QStringLiteral("txtFld(%1)").arg(cell));
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        boxes.answer(MsgResult::Ok); // the click on Tutup does not check it
        w->closeWindow();
    }

    // A base changed after its tax was accepted stops the save at the tax;
    // once mended, Yes saves and the return reopens as saved.
    void saveChecksRowsThreeAndFiveAgain()
    {
        TestDb db;
        FakeHost host;
        all();
        period();
        QPointer<frmF113202> w = open();
        Drive::Boxes boxes;
        // The new base is accepted although it is below the tax, because entering a base does not
        // compare it with the tax. Only the save finds the conflict.
        typeAndEnter(w, 9, QStringLiteral("700000")); // below its tax of 750,000
        QCOMPARE(Drive::focusName(), QStringLiteral("txtFld(10)"));
        boxes.answer(MsgResult::Ok, High);
        Drive::click(w->saveButton());
        // The save is broken off and the focus is put on the tax cell, two cells on from where it
        // was.
        QCOMPARE(Drive::focusName(), QStringLiteral("txtFld(11)"));
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        {
            // A second record reads the database past the window and still finds the old base. The
            // block ends its life before the real save.
            cF113202 stored;
            stored.OpenRecord(Npwp, Month, QString::number(Year), QString::number(Revision));
            QCOMPARE(stored.GetB33().toLongLong(), qint64(50000000));
        }
        // The refused save left the focus on cell 11, so the new tax can be typed without a click.
        // 7.000 is below the base of 700.000.
        Drive::key(Qt::Key_A, Qt::ControlModifier);
        Drive::type(QStringLiteral("7000"));
        Drive::enter();
        // No leaves the changes in the window, so the next save asks the same question again.
        boxes.answer(MsgResult::No, QStringLiteral("Apakah Data Tersebut Akan Disimpan ?"));
        Drive::click(w->saveButton());
        boxes.answer(MsgResult::Yes, QStringLiteral("Apakah Data Tersebut Akan Disimpan ?"));
        boxes.answer(MsgResult::Ok, QStringLiteral("Data Berhasil Disimpan"));
        // The shortcut has to take the same way as the button: question, save and confirmation.
        Drive::alt('S');
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        QCOMPARE(boxes.pending(), 0);
        w->closeWindow();
        QPointer<frmF113202> again = open();
        QCOMPARE(box(again, 9)->text(), QStringLiteral("700.000"));
        QCOMPARE(box(again, 11)->text(), QStringLiteral("7.000"));
        // Only the third row's tax has changed: 21.522.501 from the certificates + 7.000 =
        // 21.529.501.
        QCOMPARE(box(again, 27)->text(), QStringLiteral("21.529.501"));
        again->closeWindow();
    }

    void attachmentCountsFollowTheirBoxes()
    {
        TestDb db;
        FakeHost host;
        all();
        cDataGateway gw;
        // Two payments that differ only in NTPP, stored before the window opens. Box 29 shows how
        // many there are, 2, and not their sum of 2000.
        for (const char *ntpp : {"A", "B"})
            gw.ExecSQL(
                QStringLiteral("INSERT INTO DATSSP (NPWP, KODEPASAL, MS_PAJAK, TH_PAJAK, KdMAP, KdJnsStr, TglSSP,"
                               " NTPP, JmlByr, TableKey, KD_PEMBETULAN_KE, KD_JENIS_PAJAK) VALUES (?, 22, ?, ?,"
                               " '411122', '100', '2007-06-10', ?, 1000, 0, 0, '112')"),
                {Npwp, Month, Year, QString::fromLatin1(ntpp)});
        period();
        QPointer<frmF113202> w = open();
        Drive::Boxes boxes;
        QCheckBox *own = Drive::find<QCheckBox>(w, "KCheck(2)");
        // Aims at the tick mark near the left edge, because the middle of a wide check box can lie
        // beyond its label, where a click does not toggle it.
        const QPoint tick(4, own->height() / 2);
        QCOMPARE(box(w, 29)->text(), QStringLiteral("2"));
        Drive::click(own, tick);
        QVERIFY(!own->isChecked());
        // Unticking clears the count in the box and in the record, and the attachment flag with
        // it. The payments themselves stay, so ticking again brings the 2 back.
        QCOMPARE(box(w, 29)->text(), QStringLiteral("0"));
        QCOMPARE(w->rec()->GetC3(), QVariant(0));
        QCOMPARE(w->rec()->GetLampiran(2), QVariant(0));
        Drive::click(own, tick);
        QCOMPARE(box(w, 29)->text(), QStringLiteral("2"));
        // A box other than the counted one is left unticked, to see that its state is saved for
        // itself.
        Drive::click(Drive::find<QCheckBox>(w, "KCheck(5)"), tick);
        boxes.answer(MsgResult::Yes).answer(MsgResult::Ok, QStringLiteral("Data Berhasil Disimpan"));
        Drive::click(w->saveButton());
        w->closeWindow();
        QPointer<frmF113202> again = open();
        QVERIFY(!Drive::find<QCheckBox>(again, "KCheck(5)")->isChecked());
        // The neighbour is still ticked, so the saved flag went to the right index.
        QVERIFY(Drive::find<QCheckBox>(again, "KCheck(4)")->isChecked());
        QCOMPARE(box(again, 29)->text(), QStringLiteral("2"));
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        again->closeWindow();
    }

    // Cetak checks the cell being left first; Tutup does not.
    void cetakChecksFirstTutupDoesNot()
    {
        TestDb db;
        FakeHost host;
        all();
        period();
        auto sink = std::make_shared<RecordingSink>();
        cReportPrinter::setSink(sink);
        QPointer<frmF113202> w = open();
        Drive::Boxes boxes;
        QPushButton *cetak = Drive::find<QPushButton>(w, "cmdCetak");
        // A rate above the limit is left in the cell without Enter, so the click on Cetak is what
        // triggers its check.
        Drive::typeIn(box(w, 4), QStringLiteral("120"));
        boxes.answer(MsgResult::Ok, RateHigh);
        Drive::click(cetak);
        // The refusal also stops the report: nothing reached the sink, and the focus is back on
        // the cell.
        QVERIFY(sink->calls.isEmpty());
        QCOMPARE(Drive::focusName(), QStringLiteral("txtFld(4)"));
        Drive::key(Qt::Key_A, Qt::ControlModifier);
        Drive::type(QStringLiteral("1"));
        boxes.answer(MsgResult::No, Asked); // the stored return, without the rate typed
        Drive::click(cetak);
        // One call in all, from the second click. No to the question does not cancel the report.
        QCOMPARE(sink->calls, QStringList{QStringLiteral("preview F.1.1.32.02 05/2007")});
        Drive::typeIn(box(w, 10), QStringLiteral("120"));
        boxes.answer(MsgResult::No, Asked); // Tidak: closes without checking or storing
        Drive::click(Drive::find<QPushButton>(w, "cmdClose"));
        // The QPointer is null only once the window is destroyed, so this shows that Tutup really
        // closed it despite the bad rate in cell 10.
        QVERIFY(!w);
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        cReportPrinter::setSink(nullptr);
    }

    void olderRevisionIsNeverSaved()
    {
        TestDb db;
        FakeHost host;
        all();
        period(false);
        QPointer<frmF113202> w = open();
        Drive::Boxes boxes;
        // The payment and report dates stay usable on such a revision, so the disabled button is
        // what keeps changes from being stored.
        QVERIFY(!w->saveButton()->isEnabled());
        // An accepted report date leads to Tutup.
        Drive::click(w->reportPicker());
        Drive::enter();
        QCOMPARE(Drive::focusName(), QStringLiteral("cmdClose"));
        // The payment date still has its rule.
        boxes.answer(MsgResult::Ok, QStringLiteral("Tanggal Pembayaran SPT Tidak Valid"));
        Drive::click(w->paymentPicker());
        // Home puts the cursor at the start of the date, so the steps to the right count from a
        // known place.
        Drive::key(Qt::Key_Home);
        for (int i = 0; i < 3; ++i) // to the month
            Drive::key(Qt::Key_Right);
        // Two steps down take the month from June to April and leave day and year alone: 10 June
        // 2007 becomes 10 April 2007.
        Drive::key(Qt::Key_Down);
        Drive::key(Qt::Key_Down);
        QCOMPARE(w->paymentPicker()->date(), QDate(2007, 4, 10));
        Drive::enter();
        // The refused date is not left standing: the picker returns to the date it had before.
        QCOMPARE(w->paymentPicker()->date(), QDate(2007, 6, 10));
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        w->closeWindow();
    }
};

ZZ_TEST(FrmF113202Test)
#include "frmF113202_test.moc"

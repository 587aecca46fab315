// The Pasal 21/26 return window on the May 2007 fixture.
#include "tests/pph21/ReturnFixture.h"
#include "tests/support/FakeHost.h"
#include "tests/support/RecordingSink.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"

#include "common/AppState.h"
#include "common/MsgBox.h"
#include "common/Validation.h"
#include "common/WindowRegistry.h"
#include "library/printing/cReportPrinter.h"
#include "pph21/Register.h"
#include "pph21/frmF113201.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace ReturnFixture;

namespace {
const QString Low = QStringLiteral("PPh Yang Dipotong Tidak Boleh Lebih Kecil Atau Sama Dengan Nol");
// The trailing space is part of the message, and the tests compare the whole text. The message
// also covers equality, so a tax of exactly the gross amount is refused with it.
const QString High =
    QStringLiteral("PPh Yang Dipotong Tidak Boleh Lebih Besar Atau Sama Dengan Jumlah Penghasilan Bruto ");

// Puts the global state into the form the return window expects for month 05, revision 0. It has
// to run before open(), and the year must match a stored return when a test saves its own.
void period(int year = Year, bool editable = true)
{
    AppState &s = App();
    // Clears whatever an earlier test left in the shared state before the fields are set.
    s.reset();
    s.strNPWP = Npwp;
    s.strMasaPajak21 = QStringLiteral("05");
    s.strTahunPajak21 = QString::number(year);
    s.strKdPemb21 = QStringLiteral("0");
    s.bEdit21 = editable;
    ResetModeInput();
    s.strNoBukti = QStringLiteral("-");
    s.strKdForm = QStringLiteral("F113201");
}

// Boxes are found by object name, such as txtFld(4). A number without a box gives null, which the
// callers do not expect.
QLineEdit *box(QWidget *w, int i)
{
    return w->findChild<QLineEdit *>(QStringLiteral("txtFld(%1)").arg(i));
}

// Imitates a user typing into a box and leaving it. The box needs the focus first, because the
// check runs on the box that is pending. The result is false when the entry was refused; on
// success the focus has moved on to the next box.
bool enter(QWidget *w, int i, const QString &text)
{
    QLineEdit *b = box(w, i);
    b->setFocus();
    QApplication::processEvents();
    b->setText(text);
    return Validation::validatePending();
}

// Shows the return for the period now in the global state. The QPointer becomes null by itself if
// the window is deleted, and the events processed here let the activation finish and the focus
// settle.
QPointer<frmF113201> open()
{
    registerPph21Windows();
    auto *w = qobject_cast<frmF113201 *>(WindowRegistry::create(QStringLiteral("frmF113201")));
    w->showChild();
    QApplication::processEvents();
    return w;
}

// Stores one payment line of 1,000 for the fixture period. Just the NTPP and the revision vary,
// which is what the duplicate count in the attachment test depends on.
void insertSsp(const char *ntpp, int revision)
{
    cDataGateway gw;
    gw.ExecSQL(QStringLiteral("INSERT INTO DATSSP (NPWP, KODEPASAL, MS_PAJAK, TH_PAJAK, KdMAP, KdJnsStr, TglSSP, NTPP,"
                              " JmlByr, TableKey, KD_PEMBETULAN_KE, KD_JENIS_PAJAK) VALUES (?, 21, ?, ?, '0111', '100',"
                              " '2007-06-10', ?, 1000, 0, ?, '111')"),
               {Npwp, Month, Year, QString::fromLatin1(ntpp), revision});
}

// Stores one line of 5,000 in DATPBK at revision 0. The number is the only part that varies.
void insertPbk(const char *number)
{
    cDataGateway gw;
    gw.ExecSQL(
        QStringLiteral("INSERT INTO DATPBK (NPWP_WP, KODEPASAL, MsPjkPBK, ThPjkPBK, NoBuktiPBK, KD_PEMBETULAN_KE,"
                       " KD_JENIS_PAJAK, JumlahPBK) VALUES (?, 21, ?, ?, ?, 0, '111', 5000)"),
        {Npwp, Month, Year, QString::fromLatin1(number)});
}

} // namespace

class FrmF113201Test : public QObject
{
    Q_OBJECT
private slots:
    void showsTheFiguresOfThePeriod()
    {
        TestDb db;
        FakeHost host;
        all();
        period();
        QPointer<frmF113201> w = open();
        QCOMPARE(w->windowTitle(), QStringLiteral("SURAT PEMBERITAHUAN (SPT) MASA PPh PASAL 21 DAN ATAU 26"));
        QTabWidget *tabs = w->findChild<QTabWidget *>("SSTab1");
        QCOMPARE(tabs->tabText(0), QStringLiteral("PPh Pasal 21 dan Pasal 26 yang telah dipotong"));
        QCOMPARE(tabs->tabText(1), QStringLiteral("PPh Pasal 21 final yang dipotong"));
        QCOMPARE(tabs->currentIndex(), 0);
        // Box 47 adds the gross boxes 4, 12, 36, 39, 42 and 45 to 124.650.000, and box 48 their
        // taxes to 6.874.833. Box 50 is box 48 less the 100.000 of box 49. On the final side,
        // boxes 58 and 59 add up the two rows: 150.000.000 + 2.000.000 and 13.750.000 + 300.000.
        const QList<QPair<int, const char *>> shown = {{0, "09.254.294.3-407.000"},
                                                       {63, "05"},
                                                       {64, "2007"},
                                                       {51, "0"},
                                                       {3, "12"},
                                                       {4, "60.000.000"},
                                                       {5, "1.500.000"},
                                                       {12, "1.650.000"},
                                                       {13, "34.833"},
                                                       {15, "0"},
                                                       {36, "3.000.000"},
                                                       {37, "90.000"},
                                                       {39, "10.000.000"},
                                                       {40, "750.000"},
                                                       {42, "35.000.000"},
                                                       {43, "2.000.000"},
                                                       {45, "15.000.000"},
                                                       {46, "2.500.000"},
                                                       {47, "124.650.000"},
                                                       {48, "6.874.833"},
                                                       {49, "100.000"},
                                                       {50, "6.774.833"},
                                                       {53, "150.000.000"},
                                                       {54, "13.750.000"},
                                                       {56, "2.000.000"},
                                                       {57, "300.000"},
                                                       {58, "152.000.000"},
                                                       {59, "14.050.000"},
                                                       {62, "8"}};
        for (const auto &[index, text] : shown)
            QVERIFY2(box(w, index)->text() == QLatin1String(text),
                     qPrintable(QStringLiteral("txtFld(%1) = %2").arg(index).arg(box(w, index)->text())));
        // The amount in words follows box 50, so it is the figure after the deduction of box 49.
        // Box 60 does the same for box 59.
        QCOMPARE(w->findChild<QLineEdit *>("txtTerbilang")->text(),
                 QStringLiteral("enam juta tujuh ratus tujuh puluh empat ribu delapan ratus tiga puluh tiga Rupiah"));
        QCOMPARE(box(w, 60)->text(), QStringLiteral("empat belas juta lima puluh ribu Rupiah"));
        // These boxes accept typing. The next loop lists boxes that are filled from stored rows or
        // worked out, and a change to either group belongs in these lists.
        for (int typed : {3, 4, 5, 8, 9, 10, 11, 14, 44, 49, 52, 55})
            QVERIFY2(!box(w, typed)->isReadOnly(), qPrintable(QString::number(typed)));
        for (int shownOnly : {0, 12, 13, 45, 46, 47, 48, 50, 53, 54, 58, 59, 60, 61, 62})
            QVERIFY2(box(w, shownOnly)->isReadOnly(), qPrintable(QString::number(shownOnly)));
        QCOMPARE(box(w, 4)->toolTip(), QStringLiteral("Input Manual"));
        // The focus starts on the date and not on the first box, so opening the window leaves no
        // amount box waiting to be checked.
        QCOMPARE(QApplication::focusWidget(), w->findChild<QDateEdit *>("dtTglPsl2126"));
        QVERIFY(w->findChild<QPushButton *>("cmdsave")->isEnabled());
        for (const char *name : {"Command1", "cmd_tutup", "cmd_help", "DTPicker1", "chkF113201C4"})
            QVERIFY2(w->findChild<QWidget *>(name), name);
        w->closeWindow();
    }

    void rowOneTax_data()
    {
        QTest::addColumn<QString>("gross");
        QTest::addColumn<QString>("tax");
        QTest::addColumn<QString>("refusal");
        // Zero tax is accepted as long as the gross is zero as well.
        QTest::newRow("both 0") << "0"
                                << "0" << QString();
        // 500 is not below a gross of 0, so this gets the upper-limit message and not one of its
        // own.
        QTest::newRow("tax without gross") << "0"
                                           << "500" << High;
        QTest::newRow("no tax with gross") << "1000000"
                                           << "0" << Low;
        QTest::newRow("tax equal to gross") << "1000000"
                                            << "1000000" << High;
        QTest::newRow("tax above gross") << "1000000"
                                         << "1000001" << High;
        // The tax has to lie strictly between 0 and the gross, and 50,000 of 1,000,000 does.
        QTest::newRow("tax below gross") << "1000000"
                                         << "50000" << QString();
    }
    // Enters gross and then tax in row 1, and checks both outcomes: an accepted tax reaches the
    // record and the focus moves on, a refused one leaves the record and the focus where they
    // were.
    void rowOneTax()
    {
        QFETCH(QString, gross);
        QFETCH(QString, tax);
        QFETCH(QString, refusal);
        TestDb db;
        FakeHost host;
        all();
        period();
        QPointer<frmF113201> w = open();
        MsgBoxScript script;
        QVERIFY(enter(w, 4, gross));
        QCOMPARE(QApplication::focusWidget(), box(w, 5));
        // The answer is queued only when a refusal is expected, so an unexpected box shows up as a
        // failure of the script.
        if (!refusal.isEmpty())
            script.answer(MsgResult::Ok, refusal);
        QCOMPARE(enter(w, 5, tax), refusal.isEmpty());
        QVERIFY(script.failures().isEmpty());
        if (refusal.isEmpty()) {
            QCOMPARE(w->rec()->amount("B15"), tax.toLongLong());
            QCOMPARE(QApplication::focusWidget(), box(w, 8));
        } else {
            QCOMPARE(script.shown().last().text, refusal);
            QCOMPARE(script.shown().last().title, QStringLiteral("INFORMASI"));
            QCOMPARE(w->rec()->amount("B15"), qint64(1500000)); // never set
            QCOMPARE(QApplication::focusWidget(), box(w, 5));
            // 64,650,000 is the gross of the other rows, 124,650,000 less the stored 60,000,000 of
            // row 1. A gross of 1,000,000 therefore gives 65,650,000.
            QCOMPARE(w->rec()->amount("JmlB164"), gross.toLongLong() + 64650000); // recomputed all the same
        }
        w->closeWindow();
    }

    // Uses a tax equal to its gross, which row 1 would refuse, to show that the limits apply to
    // that row and not to the row of boxes 9 and 10.
    void noOtherTaxIsChecked()
    {
        TestDb db;
        FakeHost host;
        all();
        period();
        QPointer<frmF113201> w = open();
        MsgBoxScript script;
        QVERIFY(enter(w, 9, QStringLiteral("400000")));
        QVERIFY(enter(w, 10, QStringLiteral("400000")));
        QVERIFY(script.shown().isEmpty());
        // Only box 10 counts towards the tax total: 6,874,833 + 400,000 = 7,274,833.
        QCOMPARE(w->rec()->amount("JmlB165"), qint64(6874833 + 400000));
        w->closeWindow();
    }

    // Each case names the box where Return is pressed, the widget that must get the focus next,
    // and the tab that must then be in front.
    void enterLeadsAlongTheReturn_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<int>("tab");
        QTest::newRow("B13") << 3 << "txtFld(4)" << 0;
        QTest::newRow("B35") << 10 << "txtFld(11)" << 0;
        // From a typed box the path skips the read-only boxes 12 and 13, though these have a next
        // step of their own, as the B44 and B45 cases show.
        QTest::newRow("row 3 count to row 4 count") << 11 << "txtFld(14)" << 0;
        QTest::newRow("row 14 count") << 44 << "txtFld(49)" << 0;
        // The next box lies on the other tab, so the window has to switch tabs before it can pass
        // the focus on.
        QTest::newRow("brought forward to the final rows") << 49 << "txtFld(52)" << 1;
        QTest::newRow("B193") << 52 << "txtFld(55)" << 1;
        QTest::newRow("B203") << 55 << "chkF113201C1" << 1;
        QTest::newRow("B44") << 12 << "txtFld(13)" << 0;
        QTest::newRow("B45") << 13 << "txtFld(14)" << 0;
        QTest::newRow("B155") << 46 << "txtFld(49)" << 0;
        QTest::newRow("B195") << 54 << "txtFld(55)" << 1;
        QTest::newRow("B205") << 57 << "txtFld(61)" << 1;
        QTest::newRow("C1") << 61 << "txtFld(62)" << 1;
        QTest::newRow("C4") << 62 << "DTPicker1" << 1;
    }
    void enterLeadsAlongTheReturn()
    {
        QFETCH(int, from);
        QFETCH(QString, to);
        QFETCH(int, tab);
        TestDb db;
        FakeHost host;
        all();
        period();
        QPointer<frmF113201> w = open();
        MsgBoxScript script;
        // Boxes from 52 upwards are on the second tab, and a box on a hidden tab cannot take the
        // focus.
        w->tabs()->setCurrentIndex(from >= 52 ? 1 : 0);
        QLineEdit *b = box(w, from);
        b->setFocus();
        QApplication::processEvents();
        QTest::keyClick(b, Qt::Key_Return);
        QWidget *focus = QApplication::focusWidget();
        QWidget *target = w->findChild<QWidget *>(to);
        QVERIFY(target);
        // A composite widget such as a date picker may hand the focus to an inner child, so a
        // focused descendant of the target counts as well.
        QVERIFY2(focus == target || target->isAncestorOf(focus), qPrintable(focus ? focus->objectName() : "none"));
        QCOMPARE(w->tabs()->currentIndex(), tab);
        QVERIFY(script.failures().isEmpty());
        w->closeWindow();
    }

    // The codes change format between 2006 and 2007. Row 14 has a code of its own in 2006 but
    // shares that of rows 1 and 13 in 2007.
    void accountCodesFollowTheTaxYear_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<QStringList>("codes"); // rows 1, 13, 14, final 1, final 2
        QTest::newRow("2006") << 2006 << QStringList{"0111/100", "0111/100", "0117/100", "0111/401", "0119/100"};
        QTest::newRow("2007") << 2007
                              << QStringList{"411121/100", "411121/100", "411121/100", "411121/401", "411121/402"};
    }
    void accountCodesFollowTheTaxYear()
    {
        QFETCH(int, year);
        QFETCH(QStringList, codes);
        TestDb db;
        FakeHost host;
        cF113201 r;
        // The fixture return belongs to 2007, so a return is stored for the year under test. Month
        // and revision must match what period() sets, or the window would not find it.
        r.AddNew(Npwp, "F113201", "01", Month, qint16(year), 0, "-", "111", "PT ZUZO", "JL", QDate(year, 6, 1),
                 QDate(year, 5, 3));
        r.SaveRecord();
        period(year);
        QPointer<frmF113201> w = open();
        // Label numbers in the order of the codes column; the two final rows are 15 and 16.
        const int rows[] = {1, 13, 14, 15, 16};
        for (int i = 0; i < 5; ++i)
            QCOMPARE(w->codeLabel(rows[i])->text(), codes.at(i));
        QCOMPARE(w->findChild<QLabel *>("lblMAP(16)")->text(), codes.at(4));
        w->closeWindow();
    }

    // Follows the attachment lines from the counted rows through the check boxes to the saved
    // record. The rows have to be inserted before the window opens, because the counts are taken
    // then.
    void attachmentLinesCountSheetsAndCertificates()
    {
        TestDb db;
        FakeHost host;
        all();
        insertSsp("1111111111111111", 0);
        insertSsp("1111111111111111", 1); // the same SSP copied into the next revision: once
        insertSsp("2222222222222222", 0);
        insertPbk("PBK-1");
        // A number of "-" is not counted as a sheet.
        insertPbk("-");
        period();
        QPointer<frmF113201> w = open();
        for (int line = 1; line <= 4; ++line)
            QVERIFY(w->attachmentBox(line)->isChecked());
        // Two different NTPP values plus PBK-1 make 3 sheets.
        QCOMPARE(box(w, 61)->text(), QStringLiteral("3"));
        QCOMPARE(box(w, 62)->text(), QStringLiteral("8"));
        QCOMPARE(w->rec()->GetC1(), QVariant(3));
        QCOMPARE(w->rec()->GetC4(), QVariant(8));

        QCheckBox *one = w->findChild<QCheckBox *>("chkF113201C1");
        // The check boxes sit on the second tab, which must be in front to receive a real mouse
        // click.
        w->tabs()->setCurrentIndex(1);
        // The click lands 4 pixels from the left edge, on the indicator itself, because the middle
        // of a wide check box may not react.
        QTest::mouseClick(one, Qt::LeftButton, {}, QPoint(4, one->height() / 2));
        QCOMPARE(box(w, 61)->text(), QStringLiteral("0"));
        QCOMPARE(w->rec()->GetC1(), QVariant(0));
        QCOMPARE(w->rec()->GetchkC(1), QVariant(0));
        QCheckBox *three = w->findChild<QCheckBox *>("chkF113201C3");
        QTest::mouseClick(three, Qt::LeftButton, {}, QPoint(4, three->height() / 2));
        QCOMPARE(w->rec()->GetchkC(3), QVariant(0));
        QCOMPARE(w->rec()->GetC4(), QVariant(8));

        MsgBoxScript script;
        // Saving asks first and confirms afterwards, so the two answers must be queued in this
        // order.
        script.answer(MsgResult::Yes).answer(MsgResult::Ok, QStringLiteral("Data Berhasil Disimpan"));
        w->findChild<QPushButton *>("cmdsave")->click();
        QVERIFY(script.failures().isEmpty());
        w->closeWindow();
        // A new record object reads the return back from the database, which proves that the
        // cleared flags and the count were stored and not just kept by the window.
        cF113201 r;
        r.OpenRecord(Npwp, Month, Year, Revision);
        QCOMPARE(r.GetchkC(1), QVariant(0));
        QCOMPARE(r.GetchkC(2), QVariant(1));
        QCOMPARE(r.GetchkC(3), QVariant(0));
        QCOMPARE(r.GetchkC(4), QVariant(1));
        QCOMPARE(r.GetC1(), QVariant(0));
        QCOMPARE(r.GetC4(), QVariant(8));
    }

    // Going to another window and back reloads the return and drops unsaved typing. The unfinished
    // entry must not be checked on the way out, or a message would interrupt the switch.
    void comingBackOpensTheReturnAfreshWithoutCheckingTheLeftBox()
    {
        TestDb db;
        FakeHost host;
        all();
        period();
        QPointer<frmF113201> w = open();
        MsgBoxScript script;
        w->tabs()->setCurrentIndex(1);
        box(w, 52)->setFocus();
        QApplication::processEvents();
        box(w, 52)->setText(QStringLiteral("1,2,3")); // left half-typed
        // A second child window is needed to take the activation away from the return; activating
        // the return again is what triggers the reload.
        auto *other = new ChildWindow(QStringLiteral("frmOther"), QStringLiteral("Other"), 0);
        other->showChild();
        QApplication::processEvents();
        host.mdiArea()->setActiveSubWindow(w->subWindow());
        QApplication::processEvents();
        QVERIFY2(script.shown().isEmpty(), qPrintable(script.texts().join(QLatin1Char('|'))));
        QCOMPARE(w->tabs()->currentIndex(), 0);
        // The half-typed text is gone and the stored 0 is back, with the first tab in front and
        // the focus on the date as after a first opening.
        QCOMPARE(box(w, 52)->text(), QStringLiteral("0"));
        QCOMPARE(QApplication::focusWidget(), w->findChild<QDateEdit *>("dtTglPsl2126"));
        other->closeWindow();
        w->closeWindow();
    }

    // With editing off for the period the return cannot be saved, but Command1 still previews it.
    void olderRevisionOpensWithSimpanOff()
    {
        TestDb db;
        FakeHost host;
        all();
        period(Year, false);
        auto sink = std::make_shared<RecordingSink>();
        cReportPrinter::setSink(sink);
        QPointer<frmF113201> w = open();
        QVERIFY(!w->findChild<QPushButton *>("cmdsave")->isEnabled());
        w->findChild<QPushButton *>("Command1")->click();
        QCOMPARE(sink->calls, QStringList{QStringLiteral("preview F.1.1.32.01 05/2007")});
        // Takes the static sink away again, so that later tests do not record into this one.
        cReportPrinter::setSink(nullptr);
        w->closeWindow();
    }
};

ZZ_TEST(FrmF113201Test)
#include "frmF113201_test.moc"

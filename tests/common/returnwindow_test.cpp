// The return-window pattern, driven through a small return window of its own
// over the Pasal 21/26 return: one tab, a typed row with a rule, a shown row,
// a total, and two attachment lines (one with a count).
#include "tests/pph21/ReturnFixture.h"
#include "tests/support/Drive.h"
#include "tests/support/FakeHost.h"
#include "tests/support/RecordingSink.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"

#include "common/AppState.h"
#include "common/MsgBox.h"
#include "common/ReturnWindow.h"
#include "common/Validation.h"
#include "library/core/Clock.h"
#include "library/printing/cReportPrinter.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>

using namespace ReturnFixture;

namespace {
// Shared by all the records made here, so the count goes on when a window replaces its record.
int g_counted = 0;

// The return whose box 1 counts the times it is counted.
class CountedReturn : public cF113201
{
public:
    // The number of sheets returned is the running count itself: 1 at the first call, 2 at the
    // second. The figure shown in the window therefore tells how often the sheets were counted.
    // Other boxes get an empty answer.
    Sheets sheetsBeside(int box) const override
    {
        return box == 1 ? Sheets{QStringLiteral("C1"), ++g_counted} : Sheets{};
    }
};

// The window under test. Its constructor lays out the cells and says where Enter leads from them;
// the protected overrides carry the dates, attachment states and count between the base window and
// the record. The base decides when to open a record, when to store and when to ask.
class SampleReturn : public ReturnWindow
{
public:
    // Static, because it is called for the base class's constructor argument, before the window
    // exists. The names given here are object names, which the tests use to find the buttons and
    // check boxes.
    static Design sampleDesign()
    {
        Design d;
        d.windowName = QStringLiteral("frmSample");
        d.caption = QStringLiteral("SAMPLE");
        d.formCode = QStringLiteral("F113201");
        d.family = 21;
        d.tabsName = QStringLiteral("tabs");
        d.saveName = QStringLiteral("save");
        d.printName = QStringLiteral("print");
        d.closeName = QStringLiteral("close");
        d.helpName = QStringLiteral("help");
        d.paymentPickerName = QStringLiteral("payment");
        d.reportPickerName = QStringLiteral("report");
        // Enter in an accepted payment date goes to box 1.
        d.afterPaymentBox = 1;
        // The first line shows its sheet count in box 9, from the entry "C1". The second has no
        // count, hence -1 and an empty name.
        d.attachments = {{QStringLiteral("chk1"), QStringLiteral("Lembar"), 9, QStringLiteral("C1")},
                         {QStringLiteral("chk2"), QStringLiteral("Daftar"), -1, {}}};
        return d;
    }

    SampleReturn() : ReturnWindow(sampleDesign())
    {
        QWidget *page = addTab(QStringLiteral("Satu"));
        auto *l = new QVBoxLayout(page);
        // Box numbers have to be unique in the window, since they form the names the tests look
        // up. The header takes 20 to 25, clear of the cells 1 to 4 and the count in box 9.
        const PeriodBoxes header = {.npwp = 20, .nama = 21, .alamat = 22, .masa = 23, .tahun = 24, .pemb = 25};
        l->addWidget(headerBlock(QStringLiteral("Pemotong Pajak :"), header, QStringLiteral("Tanggal Setor"), page));
        Cell typed;
        typed.typed = true;
        typed.field = QStringLiteral("B14");
        typed.next = [this] { return toBox(2); };
        l->addWidget(addBox(1, typed, page));
        typed.field = QStringLiteral("JmlB175");
        // A rule returns the message that refuses the value, or an empty string to accept it.
        // Exactly 1000000 passes and 5000000 is refused. It is set after box 1 has been added, so
        // it applies to box 2.
        typed.rule = [this] { return amountOf(2) > 1000000 ? QStringLiteral("Terlalu besar") : QString(); };
        typed.next = [this] { return toBox(4); };
        l->addWidget(addBox(2, typed, page));
        // Not marked as typed, so the box is read-only; it still takes the focus and passes it on
        // to box 1.
        Cell shown;
        shown.field = QStringLiteral("B194");
        shown.next = [this] { return toBox(1); };
        l->addWidget(addBox(3, shown, page));
        Cell total;
        // The total is worked out by the record from the other amounts, so this cell has no
        // setter.
        total.setter = false;
        total.field = QStringLiteral("JmlB185");
        l->addWidget(addBox(4, total, page));
        l->addWidget(addWords(QStringLiteral("words"), 4, page));
        l->addWidget(attachmentBlock(QStringLiteral("Lampiran"), page));
        l->addWidget(reportPicker());
    }
    // The cast holds because openRecord makes a class derived from cF113201. Ask again after the
    // window has been reactivated: the record may have been replaced, and an older pointer is then
    // stale.
    cF113201 *rec() const { return static_cast<cF113201 *>(record()); }

protected:
    // Returns a new record that the caller owns. Opening again reads the stored values, so
    // whatever was typed and not saved is lost with the old record.
    std::unique_ptr<ReturnRecord> openRecord() const override
    {
        auto r = std::make_unique<CountedReturn>();
        r->OpenRecord(Npwp, Month, Year, qint16(revision()));
        return r;
    }
    QDate paymentDate() const override { return rec()->GetDtB(); }
    void letPaymentDate(const QDate &d) override { rec()->LetDtB(d); }
    QDate reportDate() const override { return rec()->GetTglLapor(); }
    void letReportDate(const QDate &d) override { rec()->LetTglLapor(d); }
    QVariant attachmentState(int line) const override { return rec()->GetchkC(line); }
    void letAttachment(int line, int state) override { rec()->LetchkC(line, state); }
    // The line number is ignored because just one attachment line has a count.
    QVariant attachmentCount(int) const override { return rec()->GetC1(); }
    void letAttachmentCount(int, const QVariant &count) override { rec()->LetC1(count); }
};

// Sets the state the window reads when it opens, so it has to be called before open(). The reset
// clears what an earlier test left. The month is padded to two digits, 5 becoming "05", and
// `editable` false gives a return that can't be saved.
void period(int month = Month, bool editable = true)
{
    AppState &s = App();
    s.reset();
    s.strNPWP = Npwp;
    s.strMasaPajak21 = QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0'));
    s.strTahunPajak21 = QString::number(Year);
    s.strKdPemb21 = QStringLiteral("0");
    s.bEdit21 = editable;
}

// Null when the window has no box of that number.
QLineEdit *box(QWidget *w, int i)
{
    return w->findChild<QLineEdit *>(QStringLiteral("txtFld(%1)").arg(i));
}

// Clicks into a cell, types over its text and presses Enter; true when the
// cell let the focus go.
bool enter(QWidget *w, int i, const QString &text)
{
    QLineEdit *b = box(w, i);
    Drive::typeIn(b, text);
    // The focus may not be in the cell after typing; then Enter would act on another widget. The
    // result is false here too, so a false means either that or a cell that kept the focus.
    if (QApplication::focusWidget() != b)
        return false;
    Drive::enter();
    return QApplication::focusWidget() != b;
}

// Types a date into a date box and presses Enter; true when it let the focus go.
bool pick(QDateEdit *p, const QDate &d)
{
    Drive::typeDate(p, d);
    Drive::enter();
    // The keyboard focus of a date box can sit in its inner editor, so both the box and its
    // children are looked at.
    return !p->hasFocus() && !p->isAncestorOf(QApplication::focusWidget());
}

// The QPointer turns null if the window is deleted, so a test may still look at it after closing.
QPointer<SampleReturn> open()
{
    auto *w = new SampleReturn;
    Drive::show(w);
    return w;
}

} // namespace

// The tests go through the same order: database and host first, then the stored return, then the
// period, then the window, which reads all of these on opening. Answers to message boxes are
// queued before the action that raises them, because a box blocks until it is answered. A box that
// was not expected shows up in failures(), an answer left over in pending().
class ReturnWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void init() { g_counted = 0; }

    void opensTheReturnOfThePeriodAndComputesWhatIsShown()
    {
        TestDb db;
        FakeHost host;
        all();
        period();
        QPointer<SampleReturn> w = open();
        QVERIFY(host.menusLocked());
        QCOMPARE(box(w, 20)->text(), QStringLiteral("09.254.294.3-407.000"));
        QCOMPARE(box(w, 21)->text(), QStringLiteral("PT ZUZO & ANAK"));
        QCOMPARE(box(w, 23)->text(), QStringLiteral("05"));
        QCOMPARE(box(w, 24)->text(), QStringLiteral("2007"));
        QCOMPARE(box(w, 25)->text(), QStringLiteral("0"));
        QCOMPARE(box(w, 1)->text(), QStringLiteral("60.000.000"));
        QCOMPARE(box(w, 3)->text(), QStringLiteral("150.000.000"));
        QCOMPARE(box(w, 4)->text(), QStringLiteral("6.774.833"));
        // The words follow the total in box 4: 6.774.833 ends in "tiga puluh tiga", thirty-three.
        QVERIFY(w->findChild<QLineEdit *>("words")->text().endsWith(QStringLiteral("tiga puluh tiga Rupiah")));
        QVERIFY(!box(w, 1)->isReadOnly() && box(w, 3)->isReadOnly() && box(w, 4)->isReadOnly());
        QCOMPARE(box(w, 1)->palette().color(QPalette::Text), QColor(Qt::blue));
        QCOMPARE(w->paymentPicker()->date(), QDate(Year, 6, 10));
        QCOMPARE(w->reportPicker()->date(), QDate(Year, 6, 15));
        // The window opens with the focus on the payment date and not on the first cell.
        QCOMPARE(QApplication::focusWidget(), w->paymentPicker());
        QVERIFY(w->closeWindow());
        QVERIFY(host.menusUnlocked());
    }

    void typedCellsGoToTheRecordAndEveryCellIsRecomputed()
    {
        TestDb db;
        FakeHost host;
        all();
        period();
        QPointer<SampleReturn> w = open();
        MsgBoxScript script;
        // The bare number while typing, grouped again after.
        Drive::click(box(w, 2));
        QCOMPARE(box(w, 2)->text(), QStringLiteral("100000"));
        // The limit of 15 holds for the bare digits while the cell is edited. Outside editing it
        // has to be wider: 15 digits, 4 points and 2 brackets make 21.
        QCOMPARE(box(w, 2)->maxLength(), 15);
        QVERIFY(enter(w, 2, QStringLiteral("500")));
        QCOMPARE(QApplication::focusWidget(), box(w, 4));
        QCOMPARE(box(w, 2)->text(), QStringLiteral("500"));
        QCOMPARE(box(w, 2)->maxLength(), 21);                   // "(999.999.999.999.999)" shows whole
        // Box 2 is subtracted in this total: going from 100.000 to 500 raises it by 99.500, from
        // 6.774.833 to 6.874.333. The focused cell shows it without points.
        QCOMPARE(box(w, 4)->text(), QStringLiteral("6874333")); // it has the focus now
        // An emptied cell stores 0; a fraction is rounded to the rupiah.
        QVERIFY(enter(w, 2, QString()));
        QCOMPARE(w->rec()->amount("JmlB175"), qint64(0));
        // The comma is the decimal sign, and the half is rounded up.
        QVERIFY(enter(w, 2, QStringLiteral("400,5")));
        QCOMPARE(w->rec()->amount("JmlB175"), qint64(401));
        // The cell's own rule: the message, the focus stays, nothing stored,
        // recomputed anyway; the cell keeps what was typed.
        script.answer(MsgResult::Ok, QStringLiteral("Terlalu besar"));
        QVERIFY(!enter(w, 2, QStringLiteral("5000000")));
        QCOMPARE(script.shown().last().title, QStringLiteral("INFORMASI"));
        QCOMPARE(QApplication::focusWidget(), box(w, 2));
        QCOMPARE(box(w, 2)->text(), QStringLiteral("5000000"));
        QCOMPARE(w->rec()->amount("JmlB175"), qint64(401));
        // Not a number: refused before anything is stored or recomputed.
        w->rec()->set("JmlB185", qint64(1));
        script.answer(MsgResult::Ok, QStringLiteral("Invalid Number Format"));
        // Two commas make it no number, though each of its characters may be typed.
        QVERIFY(!enter(w, 2, QStringLiteral("1,2,3")));
        QCOMPARE(box(w, 2)->text(), QStringLiteral("1,2,3"));
        QCOMPARE(script.shown().last().title, QStringLiteral("WARNING"));
        QCOMPARE(script.shown().last().icon, MsgIcon::Critical);
        // The 1 was put into the computed total by hand. A recomputation would have replaced it,
        // so finding it here shows that the refusal came before one.
        QCOMPARE(w->rec()->amount("JmlB185"), qint64(1));
        QVERIFY(enter(w, 2, QStringLiteral("0")));
        // Keys: digits and the comma only, pasted text too.
        Drive::typeIn(box(w, 1), QStringLiteral("12a;3,4-"));
        QCOMPARE(box(w, 1)->text(), QStringLiteral("123,4"));
        QVERIFY(script.failures().isEmpty());
        QVERIFY(script.pending() == 0);
        w->closeWindow();
    }

    void aShownCellPassesItsValueAndIsComputedAgain()
    {
        TestDb db;
        FakeHost host;
        all();
        period();
        QPointer<SampleReturn> w = open();
        // The 7 can't be entered, but Enter still has to follow the cell's route to box 1.
        QVERIFY(enter(w, 3, QStringLiteral("7")));
        QCOMPARE(box(w, 3)->text(), QStringLiteral("150.000.000"));
        QCOMPARE(QApplication::focusWidget(), box(w, 1));
        w->closeWindow();
    }

    void paymentAndReportDates_data()
    {
        QTest::addColumn<int>("month");
        QTest::addColumn<QDate>("payment");
        QTest::addColumn<bool>("paymentOk");
        QTest::addColumn<QDate>("report");
        QTest::addColumn<QString>("refusal");
        const QString late = QStringLiteral("Tanggal Pelaporan SPT Tidak Valid");
        const QString before =
            late + QStringLiteral("\r\n(Tanggal Pelaporan SPT Tidak Boleh Kurang Dari Tanggal Penyetoran SPT)");
        // A payment may not lie before the first day of the tax month, so 30 April is refused for
        // May. The test ends at that refusal, and the report date of this row is not used.
        QTest::newRow("payment before the month") << 5 << QDate(2007, 4, 30) << false << QDate(2007, 6, 1) << QString();
        QTest::newRow("report before payment") << 5 << QDate(2007, 6, 10) << true << QDate(2007, 6, 9) << before;
        // The first of June satisfies the month rule, but the payment of 10 June is later, so the
        // longer message is expected.
        QTest::newRow("report at the month after, before payment")
            << 5 << QDate(2007, 6, 10) << true << QDate(2007, 6, 1) << before;
        QTest::newRow("report on the payment day")
            << 5 << QDate(2007, 6, 10) << true << QDate(2007, 6, 10) << QString();
        // Here the report follows the payment by five days and is still refused: it has to fall in
        // the month after the tax month or later.
        QTest::newRow("report in the tax month") << 5 << QDate(2007, 5, 20) << true << QDate(2007, 5, 25) << late;
        QTest::newRow("report the month after") << 5 << QDate(2007, 5, 20) << true << QDate(2007, 6, 1) << QString();
        // There is no upper limit on the payment date in this rule.
        QTest::newRow("payment a year later") << 5 << QDate(2008, 3, 15) << true << QDate(2008, 3, 15) << QString();
        QTest::newRow("december: payment in november")
            << 12 << QDate(2007, 11, 30) << false << QDate(2008, 1, 1) << QString();
        // For December the month after is January of the next year: 31 December is refused and 1
        // January accepted.
        QTest::newRow("december: report in december")
            << 12 << QDate(2007, 12, 1) << true << QDate(2007, 12, 31) << late;
        QTest::newRow("december: report in january")
            << 12 << QDate(2007, 12, 1) << true << QDate(2008, 1, 1) << QString();
    }
    void paymentAndReportDates()
    {
        QFETCH(int, month);
        QFETCH(QDate, payment);
        QFETCH(bool, paymentOk);
        QFETCH(QDate, report);
        QFETCH(QString, refusal);
        TestDb db;
        FakeHost host;
        all();
        {
            cF113201 r; // a return of December as well
            r.AddNew(Npwp, "F113201", "01", 12, Year, 0, "-", "111", "PT ZUZO", "JL", QDate(2008, 1, 1),
                     QDate(2007, 12, 1));
            r.SaveRecord();
        }
        period(month);
        QPointer<SampleReturn> w = open();
        // Read before anything is typed, to check below that a refused date goes back to it.
        const QDate storedPayment = w->rec()->GetDtB();
        MsgBoxScript script;
        // Queued for refused rows alone; an answer queued for an accepted date would wait for a
        // box that never comes.
        if (!paymentOk)
            script.answer(MsgResult::Ok, QStringLiteral("Tanggal Pembayaran SPT Tidak Valid"));
        QCOMPARE(pick(w->paymentPicker(), payment), paymentOk);
        if (paymentOk) {
            QCOMPARE(w->rec()->GetDtB(), payment);
            QCOMPARE(QApplication::focusWidget(), box(w, 1));
        } else {
            QCOMPARE(script.shown().last().title, QStringLiteral("INFORMASI"));
            QCOMPARE(w->paymentPicker()->date(), storedPayment); // set back
            QCOMPARE(w->rec()->GetDtB(), storedPayment);
            QVERIFY(w->paymentPicker()->hasFocus() || w->paymentPicker()->isAncestorOf(QApplication::focusWidget()));
            QVERIFY(script.failures().isEmpty());
            w->closeWindow();
            // Nothing more to test: the report rules are tried against an accepted payment date.
            return;
        }
        const QDate storedReport = w->rec()->GetTglLapor();
        if (!refusal.isEmpty())
            script.answer(MsgResult::Ok, refusal);
        QCOMPARE(pick(w->reportPicker(), report), refusal.isEmpty());
        if (refusal.isEmpty()) {
            QCOMPARE(w->rec()->GetTglLapor(), report);
            // From the report date Enter goes on to Simpan, which is enabled for this return.
            QCOMPARE(QApplication::focusWidget(), w->saveButton());
        } else {
            QCOMPARE(script.shown().last().text, refusal);
            // After a refused Enter the box shows the stored date again, and the record has not
            // taken the new one.
            QCOMPARE(w->reportPicker()->date(), storedReport);
            QCOMPARE(w->rec()->GetTglLapor(), storedReport);
        }
        QVERIFY(script.failures().isEmpty());
        w->closeWindow();
    }

    // A return without dates shows today in both. The clerk types an earlier
    // report date and is told it lies before the payment date; a click on the
    // payment date takes the clerk there to mend the pair, and Simpan still
    // holds the two to their order.
    void theReportDateIsMendedThroughThePaymentDate()
    {
        TestDb db;
        FakeHost host;
        profile();
        {
            cF113201 r;
            r.AddNew(Npwp, "F113201", "01", Month, Year, 0, "-", "111", "PT ZUZO", "JL", QDate(2007, 6, 1),
                     QDate(2007, 5, 1));
            r.SaveRecord();
        }
        // The dates are emptied in the table itself, after the return was saved with valid ones. A
        // window that finds none shows the day given by Clock.
        cDataGateway().ExecSQL(QStringLiteral("UPDATE F113201 SET DtB = NULL, tgl_lapor = NULL"));
        // The clock has to be set before the window opens, because that is when today's date is
        // filled in.
        Clock::set(QDateTime(QDate(2007, 7, 20), QTime(9, 0)));
        // Sets the clock back on any way out of the test, also when a check fails and returns
        // early.
        struct ClockBack
        {
            ~ClockBack() { Clock::reset(); }
        } back;
        period();
        QPointer<SampleReturn> w = open();
        QCOMPARE(w->paymentPicker()->date(), QDate(2007, 7, 20));
        Drive::Boxes boxes;
        const QString before = QStringLiteral("Tanggal Pelaporan SPT Tidak Valid\r\n"
                                              "(Tanggal Pelaporan SPT Tidak Boleh Kurang Dari Tanggal Penyetoran SPT)");
        boxes.answer(MsgResult::Ok, before);
        QVERIFY(!pick(w->reportPicker(), QDate(2007, 6, 15))); // Enter: refused, the focus stays
        // The same date again, but left by a click on the payment date and not by Enter. No second
        // answer is queued, so no message may come, and the record takes 15 June although the
        // payment still stands at 20 July.
        Drive::typeDate(w->reportPicker(), QDate(2007, 6, 15));
        Drive::click(w->paymentPicker());
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        QCOMPARE(Drive::focusName(), QStringLiteral("payment"));
        QCOMPARE(w->rec()->GetTglLapor(), QDate(2007, 6, 15));
        // With the payment on 10 June the pair is in order again, the report being five days
        // later.
        QVERIFY(pick(w->paymentPicker(), QDate(2007, 6, 10)));

        // Turned round again in the payment date, the pair is refused by Simpan.
        QVERIFY(pick(w->paymentPicker(), QDate(2007, 6, 20)));
        boxes.answer(MsgResult::Ok, before);
        Drive::click(w->saveButton());
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        // Simpan stops before its question and takes the clerk to the report date.
        QCOMPARE(Drive::focusName(), QStringLiteral("report"));
        QVERIFY(pick(w->paymentPicker(), QDate(2007, 6, 10)));
        boxes.answer(MsgResult::Yes, QStringLiteral("Akan Disimpan"));
        boxes.answer(MsgResult::Ok, QStringLiteral("Data Berhasil Disimpan"));
        Drive::click(w->saveButton());
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        // A second record reads the values back from the database, not from the window's memory.
        cF113201 stored;
        stored.OpenRecord(Npwp, Month, Year, 0);
        QCOMPARE(stored.GetDtB(), QDate(2007, 6, 10));
        QCOMPARE(stored.GetTglLapor(), QDate(2007, 6, 15));
        w->closeWindow();
    }

    void attachmentsTickedWhenEmptyAndCountedAfresh()
    {
        TestDb db;
        FakeHost host;
        all(); // the stored return has no attachment states
        period();
        QPointer<SampleReturn> w = open();
        QCheckBox *one = w->findChild<QCheckBox *>("chk1");
        QCheckBox *two = w->findChild<QCheckBox *>("chk2");
        QVERIFY(one->isChecked() && two->isChecked());
        // Opening ticks lines whose state is empty and counts the sheets once, so box 9 shows 1.
        QCOMPARE(g_counted, 1);
        QCOMPARE(box(w, 9)->text(), QStringLiteral("1"));
        QCOMPARE(w->rec()->GetchkC(1), QVariant(1));
        QCOMPARE(w->rec()->GetC1(), QVariant(1));
        QCOMPARE(w->rec()->GetchkC(2), QVariant(1));
        QVERIFY(box(w, 9)->isReadOnly());

        // The click goes near the left edge, onto the tick box. The middle of a widened check box
        // can lie beyond its label, where a click does nothing.
        QTest::mouseClick(one, Qt::LeftButton, {}, QPoint(4, one->height() / 2));
        QVERIFY(!one->isChecked());
        // An unticked line shows 0, yet the sheets are counted then as well: 1 on opening, 2 here
        // and 3 when the line is ticked again below.
        QCOMPARE(box(w, 9)->text(), QStringLiteral("0"));
        QCOMPARE(w->rec()->GetchkC(1), QVariant(0));
        QCOMPARE(w->rec()->GetC1(), QVariant(0));
        QTest::mouseClick(one, Qt::LeftButton, {}, QPoint(4, one->height() / 2));
        QCOMPARE(g_counted, 3); // counted on every change
        QCOMPARE(box(w, 9)->text(), QStringLiteral("3"));
        // Enter along the lines (the click left the focus on the first), then to the report date.
        QCOMPARE(QApplication::focusWidget(), one);
        Drive::enter();
        QCOMPARE(QApplication::focusWidget(), two);
        Drive::enter();
        QVERIFY(w->reportPicker()->isAncestorOf(QApplication::focusWidget()) || w->reportPicker()->hasFocus());
        // The count is the program's: typing into it changes nothing, Enter passes on.
        QVERIFY(enter(w, 9, QStringLiteral("7")));
        QCOMPARE(box(w, 9)->text(), QStringLiteral("3"));
        QCOMPARE(w->rec()->GetC1(), QVariant(3));
        w->closeWindow();
    }

    void saveStoresWhatIsShownAndReadsBack()
    {
        TestDb db;
        FakeHost host;
        all();
        period();
        QPointer<SampleReturn> w = open();
        MsgBoxScript script;
        QVERIFY(enter(w, 1, QStringLiteral("70000000")));
        Drive::click(w->findChild<QCheckBox *>("chk2"), QPoint(4, 4));
        QVERIFY(pick(w->paymentPicker(), QDate(2007, 6, 5)));
        // No: nothing stored.
        script.answer(MsgResult::No, QStringLiteral("Apakah Data Tersebut Akan Disimpan ?"));
        // Answering No ends the save, but the window keeps what was typed, so the second attempt
        // below stores the same values.
        Drive::click(w->saveButton());
        QCOMPARE(script.shown().last().title, QStringLiteral("KONFIRMASI"));
        QCOMPARE(script.shown().last().buttons, MsgButtons::YesNo);
        {
            cF113201 r;
            r.OpenRecord(Npwp, Month, Year, Revision);
            QCOMPARE(r.amount("B14"), qint64(60000000));
        }
        // Two boxes come one after the other, so both answers are queued together: the question
        // first, then the report of success.
        script.answer(MsgResult::Yes).answer(MsgResult::Ok, QStringLiteral("Data Berhasil Disimpan"));
        // The accelerator has to lead to the same save as a click on the button.
        Drive::alt('S');
        QVERIFY(script.failures().isEmpty());
        QCOMPARE(script.pending(), 0);
        cF113201 r;
        r.OpenRecord(Npwp, Month, Year, Revision);
        QCOMPARE(r.amount("B14"), qint64(70000000));
        // B14 is part of this sum: 70.000.000 and the other 64.650.000 make 134.650.000.
        QCOMPARE(r.amount("JmlB164"), qint64(134650000));
        QCOMPARE(r.GetDtB(), QDate(2007, 6, 5));
        QCOMPARE(r.GetchkC(1), QVariant(1));
        QCOMPARE(r.GetchkC(2), QVariant(0));
        // Still the count made on opening; neither the change to the other line nor the save
        // brought a new one into the record.
        QCOMPARE(r.GetC1(), QVariant(1));
        w->closeWindow();
        // Opened again: the stored states stand (a box stored unticked stays so).
        QPointer<SampleReturn> again = open();
        // Only an empty state is ticked on opening. This one was stored as 0, which is an answer
        // and not an empty state.
        QVERIFY(!again->findChild<QCheckBox *>("chk2")->isChecked());
        QCOMPARE(box(again, 1)->text(), QStringLiteral("70.000.000"));
        again->closeWindow();
    }

    void saveRefusesAReportBeforeThePayment()
    {
        TestDb db;
        FakeHost host;
        all();
        period();
        QPointer<SampleReturn> w = open();
        // Setting the date from code skips the check that Enter makes, leaving 1 June on the
        // screen against a payment on 10 June. Simpan therefore has to check what the date boxes
        // show.
        w->reportPicker()->setDate(QDate(2007, 6, 1)); // shown, never accepted
        MsgBoxScript script;
        script.answer(MsgResult::Ok, QStringLiteral("Tidak Boleh Kurang Dari Tanggal Penyetoran"));
        Drive::click(w->saveButton());
        // The refusal is the one box shown; the question whether to save must not follow it.
        QCOMPARE(script.shown().size(), 1); // no question
        QVERIFY(script.failures().isEmpty());
        w->closeWindow();
    }

    void olderRevisionIsNeverSavedButStillPreviews()
    {
        TestDb db;
        FakeHost host;
        all();
        // False marks the return as not editable, which switches Simpan off but leaves the cells
        // open to typing.
        period(Month, false);
        auto sink = std::make_shared<RecordingSink>();
        cReportPrinter::setSink(sink);
        QPointer<SampleReturn> w = open();
        QVERIFY(!w->saveButton()->isEnabled());
        MsgBoxScript script;
        QVERIFY(enter(w, 1, QStringLiteral("1"))); // typing and recomputing still work
        // The typed 1 is added to the other 64.650.000, so the record in memory is recomputed
        // although it can't be stored.
        QCOMPARE(w->rec()->amount("JmlB164"), qint64(64650001));
        QVERIFY(pick(w->reportPicker(), QDate(2007, 6, 20)));
        QCOMPARE(QApplication::focusWidget(), w->closeButton()); // Simpan is off
        // Nothing is saved: not by a click, its accelerator, nor any other caller.
        Drive::click(w->saveButton());
        Drive::alt('S');
        // A direct call goes past the disabled button, so the method itself has to refuse.
        w->save_Click();
        QVERIFY(script.shown().isEmpty());
        Drive::click(w->findChild<QPushButton *>("print"));
        // Exactly one call reached the sink, and it is a preview.
        QCOMPARE(sink->calls, QStringList{QStringLiteral("preview F.1.1.32.01 05/2007")});
        cReportPrinter::setSink(nullptr);
        cF113201 r;
        r.OpenRecord(Npwp, Month, Year, Revision);
        QCOMPARE(r.amount("B14"), qint64(60000000));
        w->closeWindow();
    }

    void reloadedOnlyWhenItBecomesTheActiveChildAgain()
    {
        TestDb db;
        FakeHost host;
        all();
        period();
        QPointer<SampleReturn> w = open();
        MsgBoxScript script;
        QVERIFY(enter(w, 1, QStringLiteral("1000")));
        // Kept to tell by its address whether the window still has the same record.
        ReturnRecord *first = w->record();

        // A message box and a dialog over the window: what was typed stays.
        script.answer(MsgResult::Ok, QStringLiteral("Terlalu besar"));
        QVERIFY(!enter(w, 2, QStringLiteral("5000000")));
        {
            QDialog dialog(host.mainWidget());
            dialog.setObjectName(QStringLiteral("dlgOver"));
            // Registered before exec(), which doesn't return until the dialog has been closed.
            Drive::whenShown(QStringLiteral("dlgOver"), [](QWidget *) { Drive::escape(); });
            dialog.exec();
        }
        Drive::settle();
        QCOMPARE(Drive::activeWindow(), host.mainWidget());
        // What the area reports on some platforms when the main window gets
        // the focus back: the same child again, no activation.
        emit host.mdiArea()->subWindowActivated(nullptr);
        // Emitted by hand: no child, then the same child as before. A window that reloaded on any
        // activation signal would lose the typed 1000 here.
        emit host.mdiArea()->subWindowActivated(w->subWindow());
        QApplication::processEvents();
        QCOMPARE(w->record(), first);
        QCOMPARE(w->rec()->amount("B14"), qint64(1000));
        QCOMPARE(box(w, 1)->text(), QStringLiteral("1.000"));

        // Another child window in between: the return is opened afresh.
        auto *other = new SampleReturn;
        Drive::show(other);
        // The second window is now the active child, so this click makes the first one active
        // again, and that is what brings the reload.
        Drive::click(box(w, 1)); // back into the first window
        QCOMPARE(host.mdiArea()->activeSubWindow(), w->subWindow());
        QVERIFY(w->record() != first);
        // The typed 1000 was never saved, so the stored 60.000.000 is back, and the window returns
        // to its first tab.
        QCOMPARE(w->rec()->amount("B14"), qint64(60000000));
        QCOMPARE(box(w, 1)->text(), QStringLiteral("60.000.000"));
        QCOMPARE(w->tabs()->currentIndex(), 0);
        QVERIFY(script.failures().isEmpty());
        other->closeWindow();
        w->closeWindow();
    }

    // A typed value is not dropped without a question; Tidak drops it.
    void closingAsksBeforeDroppingWhatWasTyped()
    {
        TestDb db;
        FakeHost host;
        all();
        period();
        QPointer<SampleReturn> w = open();
        MsgBoxScript script;
        // No Enter follows, so the 999 stands in the cell without having been accepted. Closing
        // has to notice it all the same.
        Drive::typeIn(box(w, 1), QStringLiteral("999"));
        script.answer(MsgResult::No, QStringLiteral("Data Telah Diubah. Simpan Perubahan?"));
        Drive::click(w->findChild<QPushButton *>("close"));
        // Depending on whether the deletion has taken place yet, the pointer is null or the window
        // is marked as closed; both count as closed.
        QVERIFY(!w || w->isClosed());
        QVERIFY2(script.failures().isEmpty(), qPrintable(script.failures().join('|')));
        QCOMPARE(script.shown().size(), 1);
        QVERIFY(host.menusUnlocked());
        cF113201 r;
        r.OpenRecord(Npwp, Month, Year, Revision);
        // Tidak closes without saving, so the stored amount is the one from before.
        QCOMPARE(r.amount("B14"), qint64(60000000));
    }
};

ZZ_TEST(ReturnWindowTest)
#include "returnwindow_test.moc"

// The Pasal 4 ayat (2) return window on the May 2007 fixture, driven by keys
// and clicks.
#include "tests/pph4/Pph4ListWindows.h"
#include "tests/support/FakeHost.h"
#include "tests/support/RecordingSink.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"

#include "library/printing/cReportPrinter.h"
#include "pph4/frmF113204.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Pph4Windows;

namespace {
// Looks a box up by its object name, so box(w, 4) finds "txtFld(4)"; the index is part of the
// name, not a position in a list.
QLineEdit *box(QWidget *w, int i)
{
    return Drive::find<QLineEdit>(w, QStringLiteral("txtFld(%1)").arg(i));
}

// Sets a date box by its arrow keys: the year, then the month, then the day.
void typeDate(QDateEdit *picker, const QDate &d)
{
    Drive::click(picker);
    // One of the two loops runs and the other does nothing: 2007 to 2008 is one Up, 2007 to 2006
    // one Down, and equal values send no key.
    const auto step = [](int from, int to) {
        for (int i = from; i < to; ++i)
            Drive::key(Qt::Key_Up);
        for (int i = to; i < from; ++i)
            Drive::key(Qt::Key_Down);
    };
    // Home and then Right puts the cursor at a fixed distance from the start: 0 for the day, 3 for
    // the month and 6 for the year, each two-digit part being followed by a separator.
    const auto at = [](int chars) {
        Drive::key(Qt::Key_Home);
        for (int i = 0; i < chars; ++i)
            Drive::key(Qt::Key_Right);
    };
    picker->setCurrentSection(QDateTimeEdit::DaySection); // a section of its own, whatever the click hit
    // The day comes last because a change of month can shorten it. From 31 May to 20 June the
    // month step lands on 30 June; the day step then reads the date afresh and goes down ten, not
    // eleven.
    at(6);
    step(picker->date().year(), d.year());
    at(3);
    step(picker->date().month(), d.month());
    at(0);
    step(picker->date().day(), d.day());
    // The picker holds even a date outside the period at this point; the window's refusal comes
    // later, when Enter leaves the box. A mismatch here fails the running test but returns only
    // from this helper.
    QCOMPARE(picker->date(), d);
}

const QString ReportRefused = QStringLiteral("Tanggal Pelaporan SPT Tidak Valid");
const QString BeforePayment = QStringLiteral("Tanggal Pelaporan SPT Tidak Valid (Tanggal Pelaporan SPT Tidak Boleh "
                                             "Kurang Dari Tanggal Penyetoran SPT)");
} // namespace

class FrmF113204Test : public QObject
{
    Q_OBJECT
private slots:
    void showsTheLinesOfThePeriod()
    {
        TestDb db;
        FakeHost host;
        all();
        period(QStringLiteral("F113204"));
        QPointer<frmF113204> w = open<frmF113204>("frmF113204");
        QCOMPARE(w->windowTitle(), QStringLiteral("SURAT PEMBERITAHUAN (SPT) MASA PPh PASAL 4 AYAT (2)"));
        // Box index and expected text. The tax isn't the gross times the rate on show: 20 % of
        // 130.000.000 in box 3 would be 26.000.000, yet box 5 reads 20.000.000. Box 45 is the
        // total that a save stores as the tax due.
        const QList<QPair<int, const char *>> shown = {
            {3, "130.000.000"},  {4, "20,00"},       {5, "20.000.000"},     {6, "50.000.000"}, {9, "20.000.000"},
            {15, "200.000.000"}, {16, "0,50"},       {18, "1.800.000.000"}, {20, "1.800.000"}, {21, "80.000"},
            {24, "12.000.000"},  {26, "3.000.000"},  {27, "120.000.000"},   {30, "0"},         {33, "60.000.000"},
            {36, "550.000.000"}, {38, "12.000.000"}, {42, "25.000.000"},    {44, "1.000.000"}, {45, "70.808.000"},
            {12, "3"},           {13, "11"}};
        for (const auto &[index, text] : shown)
            QVERIFY2(box(w, index)->text() == QLatin1String(text),
                     qPrintable(QStringLiteral("txtFld(%1) = %2").arg(index).arg(box(w, index)->text())));
        // The second argument of boxOf picks the column: 4 is the rate, open to typing on all 13
        // lines, while 3 and 5 are the amounts on either side of it and stay read-only.
        for (int line = 1; line <= 13; ++line) {
            QVERIFY(!box(w, frmF113204::boxOf(line, 4))->isReadOnly());
            QVERIFY(box(w, frmF113204::boxOf(line, 3))->isReadOnly());
            QVERIFY(box(w, frmF113204::boxOf(line, 5))->isReadOnly());
        }
        QCOMPARE(w->codeLabel(1)->text(), QStringLiteral("411128/404"));
        QCOMPARE(w->codeLabel(6)->text(), QStringLiteral("411128/401"));
        // A line without a code has an empty label, not a dash.
        QCOMPARE(w->codeLabel(2)->text(), QString());
        // Never set: every attachment ticked, the counts afresh.
        for (const char *c : {"Check1", "Check2", "Check3", "Check4", "Check5", "Check6"})
            QVERIFY(Drive::find<QCheckBox>(w, QString::fromLatin1(c))->isChecked());
        // The record already holds the count that box 12 shows, before anything is typed or saved.
        QCOMPARE(w->rec()->GetC1(), QVariant(3));
        QCOMPARE(Drive::focusName(), QStringLiteral("dtTglPsl2126"));
        w->closeWindow();
    }

    void theCaptionsOfTaxYear2006()
    {
        TestDb db;
        FakeHost host;
        profile();
        cF113204 r;
        // The return is stored directly for May 2006, so the window has a record of that year to
        // open.
        r.AddNew(Npwp, QStringLiteral("F113204"), QStringLiteral("01"), 5, 2006, 0, QStringLiteral("-"),
                 QStringLiteral("113"), QStringLiteral("PT ZUZO"), QString(), QDate(2006, 6, 1), QDate(2006, 5, 2));
        r.SaveRecord();
        period(QStringLiteral("F113204"));
        // Set after period() and before the window opens, so that the year in force agrees with
        // the 2006 record stored above.
        App().strTahunPajak4 = QStringLiteral("2006");
        QPointer<frmF113204> w = open<frmF113204>("frmF113204");
        QStringList codes;
        for (int line = 1; line <= 13; ++line)
            codes << w->codeLabel(line)->text();
        QCOMPARE(codes, (QStringList{"0118/404", "", "", "0118/406", "0118/406", "0118/406", "0118/405", "0118/403",
                                     "0118/403", "", "0118/409", "0118/409", ""}));
        w->closeWindow();
    }

    // Only the rates are typed, along the lines; the amounts stay as computed.
    void theRatesAreTypedAlongTheLines()
    {
        TestDb db;
        FakeHost host;
        all();
        period(QStringLiteral("F113204"));
        QPointer<frmF113204> w = open<frmF113204>("frmF113204");
        Drive::Boxes boxes;
        // Enter on the payment date goes straight to the first rate, whose text loses its empty
        // decimals on focus: "20,00" becomes "20".
        Drive::enter();
        QCOMPARE(Drive::focusName(), QStringLiteral("txtFld(4)"));
        QCOMPARE(box(w, 4)->text(), QStringLiteral("20"));
        Drive::key(Qt::Key_A, Qt::ControlModifier);
        // Ctrl+A has selected the old rate, so the typing replaces it. Only digits and the comma
        // get through: "12.5-,5x" leaves "125,5", the point, the minus and the letter being
        // dropped.
        Drive::type(QStringLiteral("12.5-,5x"));
        QCOMPARE(box(w, 4)->text(), QStringLiteral("125,5"));
        // 125,5 is over the limit, so Enter brings up the message and the focus stays. The answer
        // must be queued first, as the box appears during the key press.
        boxes.answer(MsgResult::Ok, QStringLiteral("Tarif Tidak Boleh Lebih Besar Atau Sama Dengan 100 %"));
        Drive::enter();
        QCOMPARE(Drive::focusName(), QStringLiteral("txtFld(4)"));
        Drive::key(Qt::Key_A, Qt::ControlModifier);
        // Just under the limit of 100, so this one is taken.
        Drive::type(QStringLiteral("99,99"));
        Drive::enter();
        // The record keeps the rate with a decimal point, the box shows it with a comma.
        QCOMPARE(w->rec()->get(QStringLiteral("B1A41")).toString(), QStringLiteral("99.99"));
        // The tax is still 20.000.000 although the rate went from 20 to 99,99: a new rate doesn't
        // recompute the amount.
        QCOMPARE(box(w, 5)->text(), QStringLiteral("20.000.000"));
        QStringList path;
        // The Enter that took 99,99 already moved to txtFld(7), so twelve steps cover the
        // remaining rates. They lie three apart except from 10 to 16, where boxes 12 and 13 hold
        // the attachment counts.
        for (int i = 0; i < 12; ++i) {
            path << Drive::focusName();
            Drive::enter();
        }
        QCOMPARE(path,
                 (QStringList{"txtFld(7)", "txtFld(10)", "txtFld(16)", "txtFld(19)", "txtFld(22)", "txtFld(25)",
                              "txtFld(28)", "txtFld(31)", "txtFld(34)", "txtFld(37)", "txtFld(40)", "txtFld(43)"}));
        QCOMPARE(Drive::focusName(), QStringLiteral("Check1"));
        // The focus order differs from the numbering of the boxes: 4 comes before 3 and 6 before
        // 5, and the report date follows the last one.
        for (const char *next : {"Check2", "Check4", "Check3", "Check6", "Check5", "DTPicker1"}) {
            Drive::enter();
            QCOMPARE(Drive::focusName(), QString::fromLatin1(next));
        }
        // Unticking the payments shows and stores 0; ticking counts again.
        auto *payments = Drive::find<QCheckBox>(w, "Check1");
        // Aims at the tick square by the left edge. The centre of a wide check box can lie beyond
        // its text, where a click does nothing.
        const QPoint tick(4, payments->height() / 2);
        Drive::click(payments, tick);
        QCOMPARE(box(w, 12)->text(), QStringLiteral("0"));
        // The shown count, the record's count and the record's tick flag change together; the next
        // save writes what the record holds.
        QCOMPARE(w->rec()->GetC1(), QVariant(0));
        QCOMPARE(w->rec()->GetCHKC(1), QVariant(0));
        Drive::click(payments, tick);
        QCOMPARE(box(w, 12)->text(), QStringLiteral("3"));
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        w->closeWindow();
    }

    // Qt Test calls this first and then runs the test of the same name once for each row, each
    // time with a new TestDb.
    void theDatesOfMayAndDecember_data()
    {
        // The column names and types must match the QFETCH lines of the test, which look them up
        // by name at run time.
        QTest::addColumn<QString>("month");
        QTest::addColumn<QDate>("payment");
        QTest::addColumn<bool>("paymentTaken");
        QTest::addColumn<QDate>("report");
        QTest::addColumn<QString>("reportRefusal");
        // 31 May is the last day of the period and still a valid payment date; the report falls in
        // the month after.
        QTest::newRow("05/2007 in May, June") << "05" << QDate(2007, 5, 31) << true << QDate(2007, 6, 20) << QString();
        // One day before the period begins, so the payment is refused. The report is then judged
        // against the date that was put back, and is taken.
        QTest::newRow("05/2007 April") << "05" << QDate(2007, 4, 30) << false << QDate(2007, 6, 20) << QString();
        // The last day of the period is too early for the report, although the payment precedes
        // it.
        QTest::newRow("05/2007 report in May")
            << "05" << QDate(2007, 5, 10) << true << QDate(2007, 5, 31) << ReportRefused;
        // 20 June would do for the report by itself; it is refused because the payment of 10 July
        // is later, and the message is the longer one.
        QTest::newRow("05/2007 report before payment")
            << "05" << QDate(2007, 7, 10) << true << QDate(2007, 6, 20) << BeforePayment;
        // The period after December lies in the next year, so the check has to carry over from
        // 12/2007 to 1/2008.
        QTest::newRow("12/2007 December, January")
            << "12" << QDate(2007, 12, 10) << true << QDate(2008, 1, 2) << QString();
        QTest::newRow("12/2007 report in December")
            << "12" << QDate(2007, 12, 10) << true << QDate(2007, 12, 31) << ReportRefused;
    }
    void theDatesOfMayAndDecember()
    {
        QFETCH(QString, month);
        QFETCH(QDate, payment);
        QFETCH(bool, paymentTaken);
        QFETCH(QDate, report);
        QFETCH(QString, reportRefusal);
        TestDb db;
        FakeHost host;
        profile();
        cF113204 r;
        // The same record for each row but for its month: "05" becomes 5 and "12" becomes 12.
        r.AddNew(Npwp, QStringLiteral("F113204"), QStringLiteral("01"), qint16(month.toInt()), Year, 0,
                 QStringLiteral("-"), QStringLiteral("113"), QStringLiteral("PT ZUZO"), QString(), QDate(), Setting);
        r.SaveRecord();
        period(QStringLiteral("F113204"));
        // Replaces the month after period() and before the window opens, so the window looks for
        // the record just stored.
        App().strMasaPajak4 = month;
        QPointer<frmF113204> w = open<frmF113204>("frmF113204");
        // Kept before any typing, since a refused payment date must give way to exactly this one.
        const QDate stored = w->paymentPicker()->date();
        Drive::Boxes boxes;
        // Queued only for the rows that expect the message, and before the Enter that raises it.
        if (!paymentTaken)
            boxes.answer(MsgResult::Ok, QStringLiteral("Tanggal Pembayaran SPT Tidak Valid"));
        typeDate(w->paymentPicker(), payment);
        Drive::enter();
        // The picker showed the typed date until Enter; a refusal puts the earlier date back and
        // keeps the focus there.
        QCOMPARE(w->paymentPicker()->date(), paymentTaken ? payment : stored);
        QCOMPARE(Drive::focusName(), paymentTaken ? QStringLiteral("txtFld(4)") : QStringLiteral("dtTglPsl2126"));
        if (!reportRefusal.isEmpty())
            boxes.answer(MsgResult::Ok, reportRefusal);
        // The helper clicks the picker, so the report is typed even in the row where the focus was
        // held on the payment date.
        typeDate(w->reportPicker(), report);
        Drive::enter();
        // An accepted report date leads on to the save button, a refused one keeps the focus on
        // its picker.
        QCOMPARE(Drive::focusName(),
                 reportRefusal.isEmpty() ? QStringLiteral("cmdSimpan") : QStringLiteral("DTPicker1"));
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        w->closeWindow();
    }

    void simpanChecksTheDatesAsksAndSaves()
    {
        TestDb db;
        FakeHost host;
        all();
        period(QStringLiteral("F113204"));
        QPointer<frmF113204> w = open<frmF113204>("frmF113204");
        Drive::Boxes boxes;
        typeDate(w->paymentPicker(), QDate(2007, 6, 10));
        Drive::enter();
        typeDate(w->reportPicker(), QDate(2007, 6, 20));
        Drive::enter();
        QCOMPARE(Drive::focusName(), QStringLiteral("cmdSimpan"));
        // No must leave the store as it was, which is checked by reading the record back through
        // an object of its own and not through the window's.
        boxes.answer(MsgResult::No, QStringLiteral("Apakah Data Tersebut Akan Disimpan?"));
        Drive::click(w->saveButton());
        cF113204 stored;
        stored.OpenRecord(Npwp, QStringLiteral("F113204"), QStringLiteral("01"), Month, Year, Revision, Draft,
                          QStringLiteral("113"));
        // The stored tick flag has no value yet, although the window shows its boxes ticked: the
        // defaults reach the store only with a save.
        QVERIFY(!stored.GetCHKC(1).isValid());
        // Two boxes follow each other during one click, so both answers are queued in the order in
        // which they appear.
        boxes.answer(MsgResult::Yes, QStringLiteral("Apakah Data Tersebut Akan Disimpan?"))
            .answer(MsgResult::Ok, QStringLiteral("Data Berhasil Disimpan"));
        Drive::click(w->saveButton());
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        // Opened again because the object still holds what it read before the save.
        stored.OpenRecord(Npwp, QStringLiteral("F113204"), QStringLiteral("01"), Month, Year, Revision, Draft,
                          QStringLiteral("113"));
        QCOMPARE(stored.GetTglSetor(), QDate(2007, 6, 10));
        QCOMPARE(stored.GetTglLapor(), QDate(2007, 6, 20));
        QCOMPARE(stored.GetCHKC(6), QVariant(1));
        QCOMPARE(stored.GetC4(), QVariant(11));
        // The figure that box 45 shows as 70.808.000, here as a plain number.
        QCOMPARE(stored.GetPPhTerutang(), 70808000);
        w->closeWindow();
    }

    void anOlderRevisionIsNeverSavedButPreviews()
    {
        TestDb db;
        FakeHost host;
        all();
        // The false selects the older revision, for which the save button is disabled while
        // printing stays open.
        period(QStringLiteral("F113204"), false);
        auto sink = std::make_shared<RecordingSink>();
        cReportPrinter::setSink(sink);
        QPointer<frmF113204> w = open<frmF113204>("frmF113204");
        QVERIFY(!w->saveButton()->isEnabled());
        // No answer is queued: for this revision the click goes to the sink as a preview.
        Drive::click(Drive::find(w, "cmdCetak"));
        QCOMPARE(sink->calls.size(), 1);
        QVERIFY2(sink->calls.first().startsWith(QStringLiteral("preview F.1.1.32.04")),
                 qPrintable(sink->calls.first()));
        cReportPrinter::setSink(nullptr);
        w->closeWindow();
    }
};

ZZ_TEST(FrmF113204Test)
#include "frmF113204_test.moc"

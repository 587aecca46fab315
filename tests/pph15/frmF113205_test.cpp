// The Pasal 15 return window on the May 2007 fixture, driven by keys and
// clicks: the computed rows, the bracketed excess credit, the rates, the
// account codes, the attachments with their counts, the words and the save.
#include "tests/pph15/Pph15Windows.h"
#include "tests/support/FakeHost.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"

#include "common/MsgBox.h"
#include "library/pph15/cF113205.h"
#include "pph15/frmF113205.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>

using namespace Pph15Windows;

namespace {
// Finds a box of the return window by its object name, so cell(w, 6) is the box that focusName()
// reports as txtFld(6).
QLineEdit *cell(QWidget *w, int i)
{
    return Drive::find<QLineEdit>(w, QStringLiteral("txtFld(%1)").arg(i));
}

// This text is also the beginning of BeforePayment; the part in brackets is what tells the two
// refusals apart.
const QString ReportRefused = QStringLiteral("Tanggal Pelaporan SPT Tidak Valid");
const QString BeforePayment = QStringLiteral("Tanggal Pelaporan SPT Tidak Valid (Tanggal Pelaporan SPT Tidak Boleh "
                                             "Kurang Dari Tanggal Penyetoran SPT)");
// No space before the question mark, unlike the question of the certificate windows.
const QString SaveQuestion = QStringLiteral("Apakah Data Tersebut Akan Disimpan?");

// The return of another period of the taxpayer, as the set-up wizard makes it.
void returnOf(int month, int year, const QDate &setting)
{
    profile();
    cF113205 r;
    // The report date starts as the first of the following month and the payment date as the given
    // setting. addMonths() carries over the year end: December 2007 gives 1 January 2008.
    r.AddNew(Npwp, Name, qint16(month), qint16(year), Revision, QDate(year, month, 1).addMonths(1), setting, Address);
    // Recalculated before saving, so that the stored return holds computed amounts.
    r.Recalc(1);
    r.SaveRecord();
    // period() resets AppState to May 2007, so the month and year of this return have to be set
    // after it. The month is padded to two digits, 5 to "05", the form period() itself uses.
    period();
    App().strMasaPajak15 = QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0'));
    App().strTahunPajak15 = QString::number(year);
}

// Reads the return afresh from the database, so a check on it shows what was saved and not what
// the window holds in its record.
std::unique_ptr<cF113205> storedReturn(int month, int year)
{
    auto r = std::make_unique<cF113205>();
    r->OpenRecord(Npwp, qint16(month), qint16(year), Revision);
    return r;
}

// The Enter belongs to the entry: the callers look at the focus and the record after the date has
// been confirmed.
void enterDate(QDateEdit *picker, const QDate &d)
{
    Drive::typeDate(picker, d);
    Drive::enter();
}
} // namespace

class Pph15ReturnWindowTest : public QObject
{
    Q_OBJECT
private slots:
    // Opens the full fixture, checks what is shown, changes two rates and one attachment, and
    // saves. The stored return is then read through a second record.
    void theReturnOfThePeriod()
    {
        TestDb db;
        FakeHost host;
        MsgBoxScript script;
        all();
        period();
        auto w = open<frmF113205>();
        QCOMPARE(w->windowTitle(), QStringLiteral("SURAT PEMBERITAHUAN (SPT) MASA PPh PASAL 15"));
        const struct
        {
            // Box index and the text expected in it. Row by row this is gross, rate, tax: 1,20 %
            // of 151.041.625 is 1.812.499,5, and box 7 shows 1.812.500.
            int box;
            const char *shown;
        } cells[] = {{5, "151.041.625"}, {7, "1.812.500"},  {10, "3.600.000"},  {16, "2.640.000"}, {19, "5.940.000"},
                     {25, "1.056.000"},  {28, "1.350.000"}, {29, "13.326.500"}, {6, "1,20"}};
        for (const auto &c : cells)
            QCOMPARE(cell(w, c.box)->text(), QString::fromLatin1(c.shown));
        QVERIFY(!cell(w, 30)->text().isEmpty());
        // The certificate windows end their words with Rupiah; the box here must not contain it.
        QVERIFY(!cell(w, 30)->text().contains(QStringLiteral("Rupiah")));
        QCOMPARE(w->codeLabel(0)->text(), QStringLiteral("411128/410"));
        QCOMPARE(w->codeLabel(3)->text(), QStringLiteral("411128/411"));
        QCOMPARE(w->codeLabel(4)->text(), QStringLiteral("411128/412"));
        // Flags never stored open ticked, with their counts.
        QVERIFY(Drive::find<QCheckBox>(w, QStringLiteral("Chk(0)"))->isChecked());
        // The 10 is the number of certificates in the fixture.
        QCOMPARE(cell(w, 31)->text(), QStringLiteral("0"));
        QCOMPARE(cell(w, 32)->text(), QStringLiteral("10"));
        // The rates: 99,99 taken, 100 refused, empty is 0; each on to the next row's.
        QCOMPARE(Drive::focusName(), QStringLiteral("DTPicker1"));
        // The rate boxes lie three apart, 6, 9 and 12, and an accepted rate moves the focus to the
        // next of them.
        Drive::typeIn(cell(w, 6), QStringLiteral("99,99"));
        Drive::enter();
        QCOMPARE(Drive::focused(), cell(w, 9));
        script.answer(MsgResult::Ok, QStringLiteral("Tarif Tidak Boleh Lebih Besar Atau Sama Dengan 100 %"));
        Drive::typeIn(cell(w, 9), QStringLiteral("100"));
        Drive::enter();
        QCOMPARE(Drive::focused(), cell(w, 9));
        // An emptied rate counts as 0 and is accepted here, whereas the certificate windows refuse
        // a rate of 0.
        Drive::typeIn(cell(w, 9), QString());
        Drive::enter();
        QCOMPARE(Drive::focused(), cell(w, 12));
        QCOMPARE(cell(w, 9)->text(), QStringLiteral("0,00"));
        QCOMPARE(cell(w, 7)->text(), QStringLiteral("1.812.500")); // a rate changes no amount
        auto *certificates = Drive::find<QCheckBox>(w, QStringLiteral("Chk(3)"));
        // Clicks near the left edge, on the tick square, because the middle of a wide check box
        // can lie outside the area that reacts.
        Drive::click(certificates, QPoint(6, certificates->height() / 2));
        QVERIFY(!certificates->isChecked());
        // Unticking an attachment also sets its count to 0.
        QCOMPARE(cell(w, 32)->text(), QStringLiteral("0"));
        script.answer(MsgResult::Yes, QStringLiteral("Apakah Data Tersebut Akan Disimpan?"))
            .answer(MsgResult::Ok, QStringLiteral("Data Berhasil Disimpan"));
        Drive::click(Drive::find(w, QStringLiteral("cmdUpdate")));
        QVERIFY2(script.failures().isEmpty(), qPrintable(script.failures().join(QLatin1Char('|'))));
        cF113205 r;
        r.OpenRecord(Npwp, Month, Year, Revision);
        // The boxes take and show a decimal comma, but the stored value reads back with a point.
        QCOMPARE(r.GetB14().toString(), QStringLiteral("99.99"));
        QCOMPARE(r.GetB2A4().toString(), QStringLiteral("0.00"));
        // Chk() counts from 0 and GetChkC() from 1, so Chk(3) is read back as 4. GetC4() is the
        // count that went with it.
        QCOMPARE(r.GetChkC(4).toInt(), 0);
        QCOMPARE(r.GetC4().toInt(), 0);
        w->close();
        Drive::settle();
    }

    // Payment no earlier than the tax month, report in a later month and not
    // before the payment; a December period runs on into the next year.
    void theDatesOfMayAndDecember_data()
    {
        QTest::addColumn<int>("month");
        QTest::addColumn<QDate>("payment");
        QTest::addColumn<bool>("paymentTaken");
        QTest::addColumn<QDate>("report");
        QTest::addColumn<QString>("reportRefusal");
        // Both dates are the earliest allowed: the first day of the tax month for the payment and
        // the first day after it for the report.
        QTest::newRow("05 first of May, June") << 5 << QDate(2007, 5, 1) << true << QDate(2007, 6, 1) << QString();
        // The refused payment falls back to 3 May, so the report of 20 June is judged against that
        // date and passes.
        QTest::newRow("05 last of April") << 5 << QDate(2007, 4, 30) << false << QDate(2007, 6, 20) << QString();
        QTest::newRow("05 report in May") << 5 << QDate(2007, 5, 10) << true << QDate(2007, 5, 31) << ReportRefused;
        // The same day is enough; the report only must not be earlier than the payment.
        QTest::newRow("05 report on the payment day")
            << 5 << QDate(2007, 6, 10) << true << QDate(2007, 6, 10) << QString();
        QTest::newRow("05 report before payment")
            << 5 << QDate(2007, 7, 10) << true << QDate(2007, 6, 20) << BeforePayment;
        QTest::newRow("12 December, January") << 12 << QDate(2007, 12, 10) << true << QDate(2008, 1, 2) << QString();
        QTest::newRow("12 paid in January") << 12 << QDate(2008, 1, 5) << true << QDate(2008, 1, 20) << QString();
        QTest::newRow("12 paid in November") << 12 << QDate(2007, 11, 30) << false << QDate(2008, 1, 2) << QString();
        QTest::newRow("12 report in December")
            << 12 << QDate(2007, 12, 10) << true << QDate(2007, 12, 31) << ReportRefused;
    }
    void theDatesOfMayAndDecember()
    {
        QFETCH(int, month);
        QFETCH(QDate, payment);
        QFETCH(bool, paymentTaken);
        QFETCH(QDate, report);
        QFETCH(QString, reportRefusal);
        TestDb db;
        FakeHost host;
        // The payment date the return starts with. It lies inside the tax month, and a refused
        // payment has to return to it.
        const QDate setting(Year, month, 3);
        returnOf(month, Year, setting);
        auto w = open<frmF113205>();
        Drive::Boxes boxes;
        if (!paymentTaken)
            boxes.answer(MsgResult::Ok, QStringLiteral("Tanggal Pembayaran SPT Tidak Valid"));
        enterDate(w->paymentPicker(), payment);
        QCOMPARE(w->paymentPicker()->date(), paymentTaken ? payment : setting);
        QCOMPARE(w->rec()->GetDtB(), paymentTaken ? payment : setting);
        // An accepted payment moves on to the first rate; a refused one keeps the focus in the
        // picker.
        QCOMPARE(Drive::focusName(), paymentTaken ? QStringLiteral("txtFld(6)") : QStringLiteral("DTPicker1"));
        // Taken before the report is entered, because a refusal must put exactly this date back in
        // both the record and the picker.
        const QDate storedReport = w->rec()->GetDtL();
        if (!reportRefusal.isEmpty())
            boxes.answer(MsgResult::Ok, reportRefusal);
        enterDate(w->reportPicker(), report);
        QCOMPARE(w->rec()->GetDtL(), reportRefusal.isEmpty() ? report : storedReport);
        QCOMPARE(w->reportPicker()->date(), reportRefusal.isEmpty() ? report : storedReport);
        QCOMPARE(Drive::focusName(),
                 reportRefusal.isEmpty() ? QStringLiteral("cmdUpdate") : QStringLiteral("DTPicker2"));
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        w->close();
        Drive::settle();
    }

    // A payment date moved past an accepted report date passes its own rule;
    // Simpan then refuses with the two-line text until the report follows.
    void simpanRefusesAPaymentAfterTheReport()
    {
        TestDb db;
        FakeHost host;
        all();
        period();
        auto w = open<frmF113205>();
        Drive::Boxes boxes;
        enterDate(w->reportPicker(), QDate(2007, 6, 20));
        // Accepted although the report is 20 June: the payment picker does not compare the two
        // dates, which leaves that to the save.
        enterDate(w->paymentPicker(), QDate(2007, 7, 10));
        QCOMPARE(Drive::focusName(), QStringLiteral("txtFld(6)"));
        // The picker gives this refusal on one line; the save breaks it before the bracket.
        boxes.answer(MsgResult::Ok, QStringLiteral("Tanggal Pelaporan SPT Tidak Valid\r\n(Tanggal Pelaporan SPT Tidak "
                                                   "Boleh Kurang Dari Tanggal Penyetoran SPT)"));
        Drive::click(w->saveButton());
        QCOMPARE(Drive::focusName(), QStringLiteral("DTPicker2"));
        // The refused save wrote nothing, so the stored payment is still the fixture's date.
        QCOMPARE(storedReturn(Month, Year)->GetDtB(), Setting);
        enterDate(w->reportPicker(), QDate(2007, 7, 10));
        boxes.answer(MsgResult::Yes, SaveQuestion).answer(MsgResult::Ok, QStringLiteral("Data Berhasil Disimpan"));
        Drive::click(w->saveButton());
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        const auto r = storedReturn(Month, Year);
        QCOMPARE(r->GetDtB(), QDate(2007, 7, 10));
        QCOMPARE(r->GetDtL(), QDate(2007, 7, 10));
        w->close();
        Drive::settle();
    }

    // 2006 returns carry the old account codes; an older revision can be
    // looked at but not saved, and its report date leads to Tutup.
    void aReturnOf2006InAnOlderRevision()
    {
        TestDb db;
        FakeHost host;
        returnOf(5, 2006, QDate(2006, 5, 3));
        // Set after returnOf(), whose call to period() makes the return editable again.
        App().bEdit15 = false;
        auto w = open<frmF113205>();
        QStringList codes;
        for (int i = 0; i < 5; ++i)
            codes << w->codeLabel(i)->text();
        QCOMPARE(codes, (QStringList{"0118/410", "0118/410", "0118/411", "0118/411", "0118/412"}));
        QVERIFY(!w->saveButton()->isEnabled());
        enterDate(w->reportPicker(), QDate(2006, 6, 5));
        // With the save button disabled, the focus goes past it to the button that closes.
        QCOMPARE(Drive::focusName(), QStringLiteral("cmdTutup"));
        Drive::click(w->closeButton());
        // The QPointer becomes null only when the window has been destroyed, so this proves more
        // than that it was hidden.
        QVERIFY(!w);
        // Still the first of June that returnOf() stored; the date typed into the window was not
        // saved.
        QCOMPARE(storedReturn(5, 2006)->GetDtL(), QDate(2006, 6, 1));
    }

    // Kind 2 gives 600,000 tax (1.2 % of 50,000,000). Against it stand 960,000 withheld by another
    // party on 80,000,000 and the foreign credit of 1,200,000, which leaves -1,560,000, shown in
    // brackets. The total is 1,200,000, the tax of kind 1 alone, so the excess does not reduce it.
    void anExcessCreditShowsInBrackets()
    {
        TestDb db;
        FakeHost host;
        MsgBoxScript script;
        profile();
        setUpReturn();
        shipping(1, 1, 100000000);
        shipping(2, 2, 50000000);
        shipping(4, 3, 80000000);
        credit("SINGAPURA", 100000000, 10000000, 1200000);
        period();
        auto w = open<frmF113205>();
        QCOMPARE(cell(w, 16)->text(), QStringLiteral("(1.560.000)"));
        QCOMPARE(cell(w, 29)->text(), QStringLiteral("1.200.000"));
        w->close();
        Drive::settle();
    }
};

ZZ_TEST(Pph15ReturnWindowTest)
#include "frmF113205_test.moc"

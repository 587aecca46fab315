// The Pasal 23/26 return window on the May 2007 fixture, driven by keys and clicks.
#include "tests/pph23/Pph23Period.h"
#include "tests/pph23/Pph23Window.h"
#include "tests/support/Drive.h"
#include "tests/support/FakeHost.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"

#include "common/WindowRegistry.h"
#include "library/core/Scaled.h"
#include "library/pph23/Pph23Totals.h"
#include "library/pph23/cF113203.h"
#include "library/printing/cReportPrinter.h"
#include "pph23/Register.h"
#include "pph23/frmF113203.h"
#include "pph23/frmListJasa.h"
#include "tests/support/RecordingSink.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTableView>

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>

using namespace Pph23Period;

namespace {
// The cells are reached by object name: index 26 becomes txtFld(26), the same string that the
// focus checks in the tests compare with Drive::focusName().
QLineEdit *cellBox(QWidget *w, int i)
{
    return Drive::find<QLineEdit>(w, QStringLiteral("txtFld(%1)").arg(i));
}

// The return must already be stored when this is called, since the window is opened on the period
// set here. The month is written after Win23::period, so that the argument is the last value set
// before the window is created; it is padded to two digits, 5 becoming "05".
QPointer<frmF113203> openReturnWindow(int month = Month, bool editable = true)
{
    registerPph23Windows();
    Win23::period(editable);
    App().strMasaPajak23 = QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0'));
    auto *w = qobject_cast<frmF113203 *>(WindowRegistry::create(QStringLiteral("frmF113203")));
    Drive::show(w);
    return w;
}

// Names its cell, so the focus may be anywhere beforehand. typeAlong goes the other way: it types
// wherever the focus is and so also tests the order in which the cells follow each other.
void typeAndEnter(QWidget *w, int i, const QString &text)
{
    Drive::typeIn(cellBox(w, i), text);
    Drive::enter();
}

// Types each cell's text as the focus comes to it, Tab after each.
void typeAlong(std::initializer_list<std::pair<int, const char *>> cells)
{
    for (const auto &[cell, typed] : cells) {
        // By default a failed QCOMPARE returns from this helper and not from the test that called
        // it; the test is marked as failed but goes on with its next line.
        QCOMPARE(Drive::focusName(), QStringLiteral("txtFld(%1)").arg(cell));
        Drive::type(QString::fromLatin1(typed));
        Drive::tab();
    }
}

// A date typed into a picker of the first (payment) or second (report) tab,
// its tab clicked first, then Enter.
void enterDate(frmF113203 *w, QDateEdit *picker, const QDate &d)
{
    // A picker other than the payment picker is taken to be on the report tab. An answer to a
    // message that the date may raise has to be queued before this function is called, because the
    // message comes up before it returns.
    const int tab = picker == w->paymentPicker() ? 0 : 1;
    if (w->tabs()->currentIndex() != tab)
        Drive::click(w->tabs()->tabBar(), w->tabs()->tabBar()->tabRect(tab).center());
    Drive::typeDate(picker, d);
    Drive::enter();
}

const QString PaymentRefused = QStringLiteral("Tanggal Pembayaran SPT Tidak Valid");
const QString ReportRefused = QStringLiteral("Tanggal Pelaporan SPT Tidak Valid");
// This is the text for a date refused at the picker, with a space before the bracket. Simpan words
// the same refusal with a line break there, so its test spells the text out and does not use this
// constant.
const QString BeforePayment = QStringLiteral("Tanggal Pelaporan SPT Tidak Valid (Tanggal Pelaporan SPT Tidak Boleh "
                                             "Kurang Dari Tanggal Penyetoran SPT)");
const QString SaveQuestion = QStringLiteral("Apakah Data Tersebut Akan Disimpan ?");

// The stored return of the period.
std::unique_ptr<cF113203> stored(int month = Month)
{
    // A new record object opens the row by its key, so a test compares with what is in the
    // database and not with the record the window is holding. The month is the one part of the key
    // that a test can vary.
    auto r = std::make_unique<cF113203>();
    r->OpenRecord(Npwp, QStringLiteral("F113203"), QStringLiteral("01"), qint16(month), qint16(Year), qint16(Revision),
                  Draft, QStringLiteral("114"));
    return r;
}

// Counts the records kept under the list window's form code for the taxpayer, whatever their
// period. A test that wants to see one being written has to delete the earlier ones first.
int serviceListRows()
{
    return cDataGateway()
        .Scalar(QStringLiteral("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE NPWP = ? AND KD_FORM = 'frmListJasa'"), {Npwp})
        .toInt();
}
} // namespace

// Each test builds its own TestDb and FakeHost before it opens a window. The order of the
// preparation matters: certificates are stored first, then the return is made, then the window is
// opened, because the amounts shown come from the certificates. Tests that leave out the
// certificates work on a return whose rows are empty, which keeps the checks of one row apart from
// the others. Answers to messages are queued before the key or click that raises them.
class FrmF113203Test : public QObject
{
    Q_OBJECT
private slots:
    // Checks the chain from stored certificates to what the boxes show. The figures can be
    // followed by hand: 1.500.000 is 15 % of 10.000.000, and 720.000 is 16.000.000 × 30 % × 15 %.
    void showsThePeriodFromItsCertificates()
    {
        TestDb db;
        FakeHost host;
        all();
        makeReturn<cF113203>();
        QPointer<frmF113203> w = openReturnWindow();
        QCOMPARE(w->windowTitle(), QStringLiteral("SURAT PEMBERITAHUAN (SPT) MASA PPh PASAL 23 DAN ATAU PASAL 26"));
        // The expected texts are as displayed, with a dot between thousands and a comma before the
        // decimals. A rate is therefore "15,00" here, although the stored return holds it as
        // "15.00".
        const QList<QPair<int, const char *>> shown = {
            {1, "09.254.294.3-407.000"}, {4, "05"},          {5, "2007"},         {6, "0"},
            {7, "10.000.000"},           {8, "1.500.000"},   {11, "1.000.000"},   {26, "15,00"},
            {27, "16.000.000"},          {29, "720.000"},    {30, "100.000.000"}, {91, "411124/104"},
            {46, "9.619.500"},           {80, "22.000.000"}, {77, "15.000.000"}};
        for (const auto &[index, text] : shown)
            QVERIFY2(cellBox(w, index)->text() == QLatin1String(text),
                     qPrintable(QStringLiteral("txtFld(%1) = %2").arg(index).arg(cellBox(w, index)->text())));
        QVERIFY(!cellBox(w, 38)->text().isEmpty()); // the name of service 01 of its list
        QCOMPARE(cellBox(w, 90)->text(), QString());
        QCOMPARE(w->label3(34)->text(), QStringLiteral("9.         Jasa lain ex. PER Norvadi No. PER-70/QV./2007 :"));
        // The code on this label depends on the period: May 2007 gives 411124/101, while
        // captionsFollowThePeriod expects 0114/101 for December 2006.
        QCOMPARE(w->label3(9)->text(), QStringLiteral("411124/101"));
        QCOMPARE(w->label3(48)->text(), QStringLiteral("411127/105"));
        // The button belongs to periods that have other services. captionsFollowThePeriod opens a
        // return without certificates and finds it hidden.
        QVERIFY(w->jasaButton()->isVisibleTo(w));
        for (int i = 1; i <= 6; ++i)
            QVERIFY(Drive::find<QCheckBox>(w, QStringLiteral("Check%1").arg(i))->isChecked());
        QCOMPARE(cellBox(w, 83)->text(), QStringLiteral("5"));
        QCOMPARE(cellBox(w, 84)->text(), QStringLiteral("1"));
        QCOMPARE(Drive::focusName(), QStringLiteral("DTPicker3"));
        w->closeWindow();
    }

    // Row 9a names a service longer than its box: the box shows the start of
    // the name.
    void aLongServiceNameReadsFromItsStart()
    {
        TestDb db;
        FakeHost host;
        all();
        // The certificates' service 01 made service 22, whose name is long.
        cDataGateway().ExecSQL(
            QStringLiteral("UPDATE %1 SET A8a2 = '22' WHERE A8a2 = '01'").arg(Pph23Totals::pasal23().table()));
        // The return is made after the service code was changed; made earlier, it would have been
        // drawn up with service 01 and its shorter name.
        makeReturn<cF113203>();
        QPointer<frmF113203> w = openReturnWindow();
        QLineEdit *service = cellBox(w, 38);
        QVERIFY2(service->text().startsWith(QLatin1String("Jasa sehubungan dengan software")),
                 qPrintable(service->text()));
        // Makes sure that the name really is wider than the box. With a name that fits, the checks
        // below would pass without showing anything.
        QVERIFY(service->fontMetrics().horizontalAdvance(service->text()) > service->width());
        // QLineEdit settles its horizontal scrolling while it paints, so the box is painted at
        // once before its cursor is located.
        service->repaint();
        QCOMPARE(service->cursorPosition(), 0);
        // A cursor position of 0 does not by itself show where the cursor is drawn. Its rectangle
        // must also begin no more than four pixels right of the left edge of the contents.
        QVERIFY(service->inputMethodQuery(Qt::ImCursorRectangle).toRect().x() <= service->contentsRect().x() + 4);
        w->closeWindow();
    }

    // The rows sit on both sides of each limit. A rate of 99,99 passes and 100 does not, while a
    // net percentage passes at 0 and at 100 and fails at 100,1. The rate 0,004 gets the message
    // for zero although it is above zero: at two decimals it is 0,00.
    void rateAndPercentCellsRefuseWhatTheyCannotHold_data()
    {
        QTest::addColumn<int>("cell");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message"); // empty: accepted
        QTest::newRow("rate 100") << 26 << "100"
                                  << "Tarif Tidak Boleh Lebih Besar Atau Sama Dengan 100 %";
        QTest::newRow("rate 150") << 26 << "150"
                                  << "Tarif Tidak Boleh Lebih Besar Atau Sama Dengan 100 %";
        QTest::newRow("rate 0,004") << 26 << "0,004"
                                    << "Tarif Tidak Boleh Lebih Kecil Atau Sama Dengan 0 %";
        QTest::newRow("rate empty") << 26 << ""
                                    << "Invalid Number Format";
        QTest::newRow("rate 99,99") << 26 << "99,99"
                                    << "";
        QTest::newRow("net 0") << 20 << "0"
                               << "";
        QTest::newRow("net 100") << 20 << "100"
                                 << "";
        QTest::newRow("net 100,1") << 20 << "100,1"
                                   << "Perkiraan Penghasilan Netto Tidak Boleh Lebih Besar Dari 100 %";
        QTest::newRow("empty code of a row without amount") << 91 << ""
                                                            << "";
        // Row 10's rate has the number check only: its row checks the rest.
        QTest::newRow("row 10 rate 100") << 44 << "100"
                                         << "";
        QTest::newRow("row 10 rate 150") << 44 << "150"
                                         << "";
        QTest::newRow("row 10 rate 0") << 44 << "0"
                                       << "";
        QTest::newRow("row 10 rate 99,99") << 44 << "99,99"
                                           << "";
    }
    // A refusal has to show its message once and keep the focus in the cell; an accepted value has
    // to show nothing and let the focus go on. Both halves are needed, since a silent refusal
    // would otherwise look like success.
    void rateAndPercentCellsRefuseWhatTheyCannotHold()
    {
        QFETCH(int, cell);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        TestDb db;
        FakeHost host;
        makeReturn<cF113203>();
        QPointer<frmF113203> w = openReturnWindow();
        Drive::Boxes boxes;
        // An answer is queued just for the rows that expect a message, so that the failures and
        // the count below also catch a message that should not have come.
        if (!message.isEmpty())
            boxes.answer(MsgResult::Ok, message);
        typeAndEnter(w, cell, typed);
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        QCOMPARE(boxes.shown().size(), message.isEmpty() ? 0 : 1);
        if (message.isEmpty())
            QVERIFY(Drive::focusName() != QStringLiteral("txtFld(%1)").arg(cell));
        else
            QCOMPARE(Drive::focusName(), QStringLiteral("txtFld(%1)").arg(cell));
        w->closeWindow();
    }

    // Walks through the checks made when the tax of row 10 is left, in the order in which they
    // strike: net percentage of zero, tax not below the gross, missing name, missing code. Each
    // step mends one fault so that the next can show. The row that passes in the end is 3,000,000
    // × 50 % × 15 % = 225,000.
    void rowTenIsExaminedWhenItsTaxIsLeft()
    {
        TestDb db;
        FakeHost host;
        all();
        makeReturn<cF113203>();
        QPointer<frmF113203> w = openReturnWindow();
        Drive::Boxes boxes;
        typeAndEnter(w, 42, "3000000");
        // The gross is in but the net percentage is still zero, so leaving the tax is refused for
        // that reason and the focus goes to cell 43, where the value has to be mended.
        boxes.answer(MsgResult::Ok, QStringLiteral("Perkiraan Penghasilan Netto Tidak Boleh Sama Dengan 0 %"));
        typeAndEnter(w, 45, "225000");
        QCOMPARE(Drive::focusName(), QStringLiteral("txtFld(43)"));
        Drive::typeIn(cellBox(w, 43), "50");
        Drive::enter();
        typeAndEnter(w, 44, "15");
        // A tax equal to the gross is already too high. Here the focus stays on the tax, because
        // that is the cell at fault.
        Drive::typeIn(cellBox(w, 45), "3000000");
        boxes.answer(MsgResult::Ok, QStringLiteral("Jumlah Penghasilan Bruto "));
        Drive::enter();
        QCOMPARE(Drive::focusName(), QStringLiteral("txtFld(45)"));
        Drive::typeIn(cellBox(w, 45), "225000");
        // With percentage, rate and tax in order, the missing name is the next fault found. The
        // missing code is not mentioned yet: one message comes up at a time.
        boxes.answer(MsgResult::Ok, QStringLiteral("Jenis Penghasilan Harus Diisi"));
        Drive::enter();
        QCOMPARE(Drive::focusName(), QStringLiteral("txtFld(40)"));
        Drive::typeIn(cellBox(w, 40), "jasa lain");
        Drive::enter();
        QCOMPARE(cellBox(w, 40)->text(), QStringLiteral("JASA LAIN"));
        boxes.answer(MsgResult::Ok, QStringLiteral("Kode Map/Kode Jenis Setoran Harus Diisi"));
        Drive::enter(); // the code of a row with an amount may not stay empty
        QCOMPARE(Drive::focusName(), QStringLiteral("txtFld(94)"));
        // From the code, Enter leads to the gross in cell 42; the three that follow pass 42, 43
        // and 44 and end on the tax in cell 45.
        typeAndEnter(w, 94, "411124/100");
        Drive::enter(); // along the gross, percentage and rate to the tax
        Drive::enter();
        Drive::enter();
        QCOMPARE(Drive::focusName(), QStringLiteral("txtFld(45)"));
        typeAndEnter(w, 45, "225000"); // nothing was stored by the refusals
        // Passing row 10 opens the second tab and puts the focus on its cell 49, so the tab index
        // shows that the row was accepted.
        QCOMPARE(w->tabs()->currentIndex(), 1);
        QCOMPARE(Drive::focusName(), QStringLiteral("txtFld(49)"));
        // The certificates gave 9.619.500; the 225.000 of row 10 now counts towards the total,
        // which makes 9.844.500.
        QCOMPARE(cellBox(w, 46)->text(), QStringLiteral("9.844.500"));
        // A gross raised to the tax after the check: Simpan repeats it.
        w->rec()->set(QStringLiteral("B1103"), 225000);
        // The gross was changed in the record behind the window, so the boxes have to be filled
        // again. It now equals the tax, a state that the checks on leaving the cells did not see.
        w->refreshBoxes();
        boxes.answer(MsgResult::Ok, QStringLiteral("Jumlah Penghasilan Bruto "));
        Drive::click(w->saveButton());
        QCOMPARE(Drive::focusName(), QStringLiteral("txtFld(45)"));
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        w->closeWindow();
    }

    // A rate of 100 in row 10 passes its own check and stays in its box as
    // typed; leaving the tax says so once, with the focus back on the rate,
    // and Simpan stores no such rate, in a row without amounts neither.
    void rowTenRateOfAHundredIsRefusedByItsRowOnce()
    {
        TestDb db;
        FakeHost host;
        makeReturn<cF113203>();
        QPointer<frmF113203> w = openReturnWindow();
        Drive::Boxes boxes;
        // Name and code are filled in first, so that the rate is the one thing wrong with the row
        // when its tax is left.
        typeAndEnter(w, 40, "jasa lain");
        typeAndEnter(w, 94, "411124/100");
        typeAlong({{42, "3000000"}, {43, "50"}, {44, "100"}});
        QCOMPARE(Drive::focusName(), QStringLiteral("txtFld(45)"));
        QCOMPARE(cellBox(w, 44)->text(), QStringLiteral("100"));
        // Nothing has been said so far: a rate of 100 leaves its own cell without a message and is
        // judged when the row as a whole is examined.
        QVERIFY2(boxes.shown().isEmpty(), qPrintable(boxes.texts().join(QLatin1Char('|'))));
        boxes.answer(MsgResult::Ok, QStringLiteral("Tarif Tidak Boleh Sama Dengan 100 %"));
        Drive::type(QStringLiteral("225000"));
        Drive::tab();
        QCOMPARE(boxes.shown().size(), 1);
        QCOMPARE(boxes.shown().first().title, QStringLiteral("INFORMASI"));
        QCOMPARE(Drive::focusName(), QStringLiteral("txtFld(44)"));
        QCOMPARE(cellBox(w, 44)->text(), QStringLiteral("100"));
        QCOMPARE(w->rec()->get(QStringLiteral("B1106")).toLongLong(), 0); // nothing stored
        boxes.answer(MsgResult::Ok, QStringLiteral("Tarif Tidak Boleh Sama Dengan 100 %"));
        // Simpan runs into the same refusal and puts the focus back on the rate. The question
        // whether to save is not expected, so it has no answer queued.
        Drive::click(w->saveButton());
        QCOMPARE(Drive::focusName(), QStringLiteral("txtFld(44)"));
        // With the gross taken away the row is empty: still no rate of 100.
        Drive::typeIn(cellBox(w, 42), QStringLiteral("0"));
        // Three tabs lead from the gross in cell 42 past 43 and 44 to the tax in cell 45.
        Drive::tab(3);
        QCOMPARE(Drive::focusName(), QStringLiteral("txtFld(45)"));
        Drive::typeIn(cellBox(w, 45), QStringLiteral("0"));
        boxes.answer(MsgResult::Ok, QStringLiteral("Tarif Tidak Boleh Sama Dengan 100 %"));
        Drive::tab();
        QCOMPARE(Drive::focusName(), QStringLiteral("txtFld(44)"));
        Drive::typeIn(cellBox(w, 44), QStringLiteral("15"));
        Drive::tab();
        // The first of the two tabs leaves the corrected rate for the tax; the second leaves the
        // tax, has the row examined again and so reaches the second tab.
        Drive::tab();
        QCOMPARE(w->tabs()->currentIndex(), 1);
        // Read at two decimals, a rate is a whole number of hundredths: 15,00 % would be 1500 and
        // 100,00 % is 10000. The check asks for less than that limit and not for a certain rate.
        QVERIFY(Scaled::readOr0(w->rec()->get(QStringLiteral("B1105")), 2) < 10000);
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        // No answer may be left over; one still waiting would mean that an expected message did
        // not come.
        QCOMPARE(boxes.pending(), 0);
        // Closing with changes that were not saved raises a question. No lets the window close
        // without storing them.
        boxes.answer(MsgResult::No, QStringLiteral("Simpan Perubahan"));
        w->closeWindow();
    }

    // Typed along its cells, row 10 is passed with its code empty while it has
    // no amount; once it has one, leaving its tax asks for the code.
    void rowTenAsksForItsCodeOnceItHasAnAmount()
    {
        TestDb db;
        FakeHost host;
        makeReturn<cF113203>();
        QPointer<frmF113203> w = openReturnWindow();
        Drive::Boxes boxes;
        typeAndEnter(w, 40, "jasa lain");
        QCOMPARE(Drive::focusName(), QStringLiteral("txtFld(94)"));
        // The row has no amount yet, so its empty code lets the focus pass on to the gross.
        Drive::tab();
        QCOMPARE(Drive::focusName(), QStringLiteral("txtFld(42)"));
        typeAlong({{42, "3000000"}, {43, "50"}, {44, "15"}});
        boxes.answer(MsgResult::Ok, QStringLiteral("Kode Map/Kode Jenis Setoran Harus Diisi"));
        typeAndEnter(w, 45, "225000");
        QCOMPARE(Drive::focusName(), QStringLiteral("txtFld(94)"));
        QCOMPARE(w->rec()->get(QStringLiteral("B1106")).toLongLong(), 0); // nothing stored
        Drive::type(QStringLiteral("411124/100"));
        // Four tabs from the code pass 42, 43 and 44 and reach the tax in cell 45. The cells on
        // the way keep what was typed before the refusal.
        Drive::tab(4);
        QCOMPARE(Drive::focusName(), QStringLiteral("txtFld(45)"));
        Drive::type(QStringLiteral("225000")); // the refused tax was not kept
        Drive::tab();
        QCOMPARE(Drive::focusName(), QStringLiteral("txtFld(49)"));
        QCOMPARE(w->rec()->get(QStringLiteral("B1102")).toString(), QStringLiteral("411124/100"));
        // Gross 3,000,000 × 50 % × 15 % gives 225,000. The same field still read zero right after
        // the refusal, so the row was stored by this second attempt.
        QCOMPARE(w->rec()->get(QStringLiteral("B1106")).toLongLong(), 225000);
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        w->closeWindow();
    }

    // The list is opened from the return window, compared with its certificates and closed. Cetak
    // is then pressed in the return window, so both previews are that window's doing.
    void otherServicesListAndCetakPreviewItFirst()
    {
        TestDb db;
        FakeHost host;
        all();
        makeReturn<cF113203>();
        auto sink = std::make_shared<RecordingSink>();
        // The sink is set on the printer class and not on one printer, so it outlasts the window.
        // It is taken out again at the end of the test.
        cReportPrinter::setSink(sink);
        QPointer<frmF113203> w = openReturnWindow();
        Drive::Boxes boxes;
        Drive::click(w->jasaButton());
        frmListJasa *list = nullptr;
        // The list opens as a subwindow of the host's MDI area. It is found by its type, because
        // the button click hands no pointer back.
        for (QMdiSubWindow *sub : host.mdiArea()->subWindowList())
            if (auto *l = qobject_cast<frmListJasa *>(sub->widget()))
                list = l;
        QVERIFY(list);
        QCOMPARE(list->windowTitle(), QStringLiteral("Daftar Jasa lain ex. PER Norvadi No. PER-70/QV./2007"));
        QAbstractItemModel *m = list->view()->model();
        QCOMPARE(m->rowCount(), 2);
        QCOMPARE(m->index(0, 2).data().toString(), QStringLiteral("16.000.000"));
        QCOMPARE(m->index(1, 3).data().toString(), QStringLiteral("1.999.500"));
        QVERIFY(!m->index(0, 1).data().toString().isEmpty());
        // The totals below the list add up its two rows: 16.000.000 + 100.000.000 = 116.000.000
        // and 720.000 + 1.999.500 = 2.719.500.
        QCOMPARE(list->txtFld(0)->text(), QStringLiteral("116.000.000"));
        QCOMPARE(list->txtFld(1)->text(), QStringLiteral("2.719.500"));
        Drive::click(Drive::find(list, "cmdTutup"));
        Drive::click(Drive::find(w, "cmdCetak"));
        // The comparison covers order as well as content: the list of other services comes first,
        // then the form itself, and nothing else is printed.
        QCOMPARE(sink->calls, QStringList({"preview Daftar Jasa lain ex. PER Norvadi No. PER-70/QV./2007 05/2007",
                                           "preview F.1.1.32.03 05/2007"}));
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        cReportPrinter::setSink(nullptr);
        w->closeWindow();
    }

    // The payment date may not fall before the period's month; the report
    // date must fall in a later month and not before the payment.
    void theDatesOfMayAndDecember_data()
    {
        // An empty refusal means that the report date is accepted. Equal dates are allowed, as the
        // row of 10 June shows, and a payment may fall in a later year. The January row shows that
        // the report month is compared together with its year, since month 1 alone would be before
        // month 12.
        QTest::addColumn<int>("month");
        QTest::addColumn<QDate>("payment");
        QTest::addColumn<bool>("paymentTaken");
        QTest::addColumn<QDate>("report");
        QTest::addColumn<QString>("reportRefusal");
        QTest::newRow("05 April payment") << 5 << QDate(2007, 4, 30) << false << QDate(2007, 6, 20) << QString();
        QTest::newRow("05 report in May") << 5 << QDate(2007, 5, 1) << true << QDate(2007, 5, 31) << ReportRefused;
        QTest::newRow("05 payment next March") << 5 << QDate(2008, 3, 15) << true << QDate(2008, 3, 15) << QString();
        QTest::newRow("05 report before payment")
            << 5 << QDate(2007, 6, 10) << true << QDate(2007, 6, 5) << BeforePayment;
        QTest::newRow("05 report on the payment day")
            << 5 << QDate(2007, 6, 10) << true << QDate(2007, 6, 10) << QString();
        QTest::newRow("12 November payment") << 12 << QDate(2007, 11, 30) << false << QDate(2008, 1, 2) << QString();
        QTest::newRow("12 report in December")
            << 12 << QDate(2007, 12, 1) << true << QDate(2007, 12, 31) << ReportRefused;
        QTest::newRow("12 report in January") << 12 << QDate(2007, 12, 1) << true << QDate(2008, 1, 2) << QString();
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
        makeReturn<cF113203>(month);
        QPointer<frmF113203> w = openReturnWindow(month);
        // Read before anything is typed: it is the date to which the payment picker has to return
        // after a refusal.
        const QDate before = stored(month)->GetTglSetor();
        Drive::Boxes boxes;
        if (!paymentTaken)
            boxes.answer(MsgResult::Ok, PaymentRefused);
        enterDate(w, w->paymentPicker(), payment);
        QCOMPARE(w->paymentPicker()->date(), paymentTaken ? payment : before);
        // The focus tells the outcome as well: an accepted payment date leads to the first rate, a
        // refused one stays on the picker.
        QCOMPARE(Drive::focusName(), paymentTaken ? QStringLiteral("txtFld(26)") : QStringLiteral("DTPicker3"));
        if (!reportRefusal.isEmpty())
            boxes.answer(MsgResult::Ok, reportRefusal);
        enterDate(w, w->reportPicker(), report);
        QCOMPARE(Drive::focusName(),
                 reportRefusal.isEmpty() ? QStringLiteral("cmdSimpan") : QStringLiteral("DTPicker2"));
        // After a refusal the record keeps the date the return was made with, the first day of the
        // following month. For May 2007 this is 1 June 2007; for December addMonths carries over
        // to 1 January 2008.
        QCOMPARE(w->rec()->get(QStringLiteral("TGL_LAPOR")).toDate(),
                 reportRefusal.isEmpty() ? report : QDate(Year, month, 1).addMonths(1));
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        w->closeWindow();
    }

    // A payment date after the stored report date passes its own check;
    // Simpan refuses until the report date follows, then asks and stores the
    // dates, the totals and the period's list of other services.
    void simpanChecksTheDateOrderAsksAndSaves()
    {
        TestDb db;
        FakeHost host;
        all();
        makeReturn<cF113203>();
        // The list's record is removed after the return was made, so the one counted at the end
        // must have been written by Simpan.
        cDataGateway().ExecSQL(QStringLiteral("DELETE FROM DS_FORM_INDUK WHERE KD_FORM = 'frmListJasa'"));
        QCOMPARE(serviceListRows(), 0);
        QPointer<frmF113203> w = openReturnWindow();
        Drive::Boxes boxes;
        // The payment date moves past the stored report date of 1 June. No message is expected
        // here, because the picker compares a payment with the period's month and leaves the order
        // of the two dates to Simpan.
        enterDate(w, w->paymentPicker(), QDate(2007, 7, 10));
        boxes.answer(MsgResult::Ok,
                     QStringLiteral("Tanggal Pelaporan SPT Tidak Valid\r\n(Tanggal Pelaporan SPT Tidak Boleh "
                                    "Kurang Dari Tanggal Penyetoran SPT)"));
        Drive::click(w->saveButton());
        QCOMPARE(Drive::focusName(), QStringLiteral("DTPicker2"));
        QCOMPARE(stored()->GetTglSetor(), QDate(Year, Month, 2));
        enterDate(w, w->reportPicker(), QDate(2007, 7, 20));
        // With the dates in order Simpan gets as far as its question. After No, the database must
        // still hold the first report date, 1 June.
        boxes.answer(MsgResult::No, SaveQuestion);
        Drive::click(w->saveButton());
        QCOMPARE(stored()->GetTglLapor(), QDate(Year, Month + 1, 1));
        // The two answers are used in turn, first for the question and then for the notice that
        // the data was saved.
        boxes.answer(MsgResult::Yes, SaveQuestion).answer(MsgResult::Ok, QStringLiteral("Data Berhasil Disimpan"));
        Drive::click(w->saveButton());
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        const auto r = stored();
        QCOMPARE(r->GetTglSetor(), QDate(2007, 7, 10));
        QCOMPARE(r->GetTglLapor(), QDate(2007, 7, 20));
        // These totals are the ones that showsThePeriodFromItsCertificates reads from cells 46 and
        // 80, now read back from the stored return.
        QCOMPARE(r->GetPPhTerutang(), qint64(9619500));
        QCOMPARE(r->GetPPhTerutang2(), qint64(22000000));
        QCOMPARE(r->GetC4().toInt(), 5);
        QCOMPARE(serviceListRows(), 1);
        w->closeWindow();
    }

    // An older revision: Simpan is disabled, an accepted report date moves on
    // to Tutup, what is typed is never stored, Cetak still previews.
    void anOlderRevisionIsNeverSavedButPreviews()
    {
        TestDb db;
        FakeHost host;
        all();
        makeReturn<cF113203>();
        auto sink = std::make_shared<RecordingSink>();
        cReportPrinter::setSink(sink);
        QPointer<frmF113203> w = openReturnWindow(Month, false);
        QVERIFY(!w->saveButton()->isEnabled());
        Drive::Boxes boxes;
        // The cell can still be typed in. The check at the end shows that the 20 did not reach the
        // database, where the rate is still 15.00.
        typeAndEnter(w, 26, "20");
        enterDate(w, w->reportPicker(), QDate(2007, 6, 20));
        QCOMPARE(Drive::focusName(), QStringLiteral("cmdTutup"));
        Drive::click(Drive::find(w, "cmdCetak"));
        QCOMPARE(sink->calls, QStringList({"preview Daftar Jasa lain ex. PER Norvadi No. PER-70/QV./2007 05/2007",
                                           "preview F.1.1.32.03 05/2007"}));
        // The window is closed before the stored return is read, so a save made while closing
        // would be noticed too.
        w->closeWindow();
        const auto r = stored();
        QCOMPARE(r->get(QStringLiteral("B115")).toString(), QStringLiteral("15.00"));
        QCOMPARE(r->GetTglLapor(), QDate(Year, Month + 1, 1));
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        cReportPrinter::setSink(nullptr);
    }

    // The other-services list of a period: its caption names the regulation
    // of the period, its rows the services by their names in that list.
    void theServiceListFollowsTheEra_data()
    {
        // The three periods lie in three different eras. The list goes by its period, so April
        // 2007 takes PER-70 here; the certificate window goes by the day and changes over within
        // that April, between the 8th and the 9th.
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("year");
        QTest::addColumn<QString>("caption");
        QTest::newRow("12/2006") << 12 << 2006 << "Daftar Jasa lain ex. SK Norvadi No. KEP-170/QV./2002";
        QTest::newRow("03/2007") << 3 << 2007 << "Daftar Jasa lain ex. PER Norvadi No. PER-178/QV./2006";
        QTest::newRow("04/2007") << 4 << 2007 << "Daftar Jasa lain ex. PER Norvadi No. PER-70/QV./2007";
    }
    void theServiceListFollowsTheEra()
    {
        QFETCH(int, month);
        QFETCH(int, year);
        QFETCH(QString, caption);
        TestDb db;
        FakeHost host;
        const QDate date(year, month, 15);
        // Service 02 stands before 01 in the certificate, so the test can tell sorting by code
        // from the order of entry. The taxes are 4,000,000 × 20 % × 15 % = 120,000 and 6,000,000 ×
        // 30 % × 15 % = 270,000.
        store<cF113306>("000001", "CV ANGGREK", "JL. MELATI 1", "",
                        {{"A8a2", QStringLiteral("02")},
                         {"A8a3", 4000000},
                         {"A8a4", QStringLiteral("20")},
                         {"A8a6", 120000},
                         {"A8b2", QStringLiteral("01")},
                         {"A8b3", 6000000},
                         {"A8b4", QStringLiteral("30")},
                         {"A8b6", 270000}},
                        date);
        QStringList names;
        // The expected names are looked up for the certificate's own date, so the test does not
        // have to spell out what a service is called in each era.
        Recordset list = cDataGateway().GetTarifJasa(date.day(), month, year);
        for (; !list.IsEOF(); list.MoveNext())
            if (list.text(QStringLiteral("KODE_KOMODITI")) == QLatin1String("01") ||
                list.text(QStringLiteral("KODE_KOMODITI")) == QLatin1String("02"))
                names << list.text(QStringLiteral("NAMA_KOMODITI")).trimmed();
        QCOMPARE(names.size(), 2);
        registerPph23Windows();
        Win23::period();
        // Month and year are set after Win23::period, so that the values of this row stand when
        // the window is created.
        App().strMasaPajak23 = QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0'));
        App().strTahunPajak23 = QString::number(year);
        auto *w = qobject_cast<frmListJasa *>(WindowRegistry::create(QStringLiteral("frmListJasa")));
        Drive::show(w);
        QCOMPARE(w->windowTitle(), caption);
        QAbstractItemModel *m = w->view()->model();
        QCOMPARE(m->rowCount(), 2);
        QCOMPARE(m->index(0, 1).data().toString(), names.at(0)); // code order: 01, then 02
        // The first row is service 01 with its 6.000.000, although it was entered second. Together
        // with the 4.000.000 of service 02 it makes the total of 10.000.000.
        QCOMPARE(m->index(0, 2).data().toString(), QStringLiteral("6.000.000"));
        QCOMPARE(m->index(1, 1).data().toString(), names.at(1));
        QCOMPARE(m->index(1, 3).data().toString(), QStringLiteral("120.000"));
        QCOMPARE(w->txtFld(0)->text(), QStringLiteral("10.000.000"));
        w->closeWindow();
    }

    // The rows lie on both sides of two changes: the caption of row 9 differs in all three
    // periods, while the code changes once, between December 2006 and March 2007.
    void captionsFollowThePeriod_data()
    {
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("year");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("code");
        QTest::newRow("12/2006") << 12 << 2006 << "9.         Jasa lain ex. SK Norvadi No. KEP-170/QV./2002 :"
                                 << "0114/101";
        QTest::newRow("03/2007") << 3 << 2007 << "9.         Jasa lain ex. PER Norvadi No. PER-178/QV./2006 :"
                                 << "411124/101";
        QTest::newRow("04/2007") << 4 << 2007 << "9.         Jasa lain ex. PER Norvadi No. PER-70/QV./2007 :"
                                 << "411124/101";
    }
    void captionsFollowThePeriod()
    {
        QFETCH(int, month);
        QFETCH(int, year);
        QFETCH(QString, caption);
        QFETCH(QString, code);
        TestDb db;
        FakeHost host;
        // The return is built by hand because its year changes from row to row. Its report date is
        // the first day of the following month, so 12/2006 gives 1 January 2007.
        cF113203 r;
        r.AddNew(Npwp, QStringLiteral("F113203"), QStringLiteral("01"), qint16(month), qint16(year), 0, Draft,
                 QStringLiteral("114"), QDate(year, month, 2), QStringLiteral("PT ZUZO"),
                 QStringLiteral("JL. MERDEKA 1"), QDate(year, month, 1).addMonths(1));
        r.InitNew();
        r.SaveRecord();
        registerPph23Windows();
        Win23::period();
        App().strMasaPajak23 = QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0'));
        App().strTahunPajak23 = QString::number(year);
        auto *w = qobject_cast<frmF113203 *>(WindowRegistry::create(QStringLiteral("frmF113203")));
        Drive::show(w);
        QCOMPARE(w->label3(34)->text(), caption);
        QCOMPARE(w->label3(9)->text(), code);
        // There are no certificates in this database, hence no other services to list and no
        // button for them.
        QVERIFY(!w->jasaButton()->isVisibleTo(w));
        w->closeWindow();
    }
};

// The class carries Q_OBJECT inside a .cpp file, so the moc output has to be included after it, as
// the next line does.
ZZ_TEST(FrmF113203Test)
#include "frmF113203_test.moc"

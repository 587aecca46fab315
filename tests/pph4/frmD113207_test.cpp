// The daily gross value per exchange on the May 2007 fixture, driven by keys
// and clicks.
#include "tests/pph4/Pph4ListWindows.h"
#include "tests/support/FakeHost.h"
#include "tests/support/RecordingSink.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"

#include "common/RowsModel.h"
#include "library/printing/cReportPrinter.h"
#include "pph4/frmD113207.h"

#include <QComboBox>
#include <QLineEdit>

using namespace Pph4Windows;

namespace {
// Days count from 1 and model rows from 0, so day 21 is read from row 20. The caller keeps d
// between 1 and the row count.
QStringList day(frmD113207 *w, int d)
{
    return w->days()->row(d - 1);
}
} // namespace

class FrmD113207Test : public QObject
{
    Q_OBJECT
private slots:
    void showsEachDayOfTheChosenExchange()
    {
        TestDb db;
        FakeHost host;
        all();
        period(QStringLiteral("D113207"));
        auto sink = std::make_shared<RecordingSink>();
        // The sink is set on the class, not on one printer object, so it stays in force until the
        // nullptr below takes it off again.
        cReportPrinter::setSink(sink);
        QPointer<frmD113207> w = open<frmD113207>("frmD113207");
        QComboBox *combo = w->combo();
        QCOMPARE(combo->count(), 2);
        QCOMPARE(combo->currentText(), QStringLiteral("BURSA DUA"));
        QCOMPARE(Drive::focusName(), QStringLiteral("Combo1"));
        QCOMPARE(w->days()->rowCount(), 31);
        // Day, three amounts, their sum and a note: 0 + 300.000.000 + 0 = 300.000.000. An amount
        // of nil reads "0" on a day that has an entry.
        QCOMPARE(day(w, 21), (QStringList{"21", "0", "300.000.000", "0", "300.000.000", "KET 6"}));
        // A day without an entry keeps its row and number, with the other five cells blank rather
        // than "0".
        QCOMPARE(day(w, 15), (QStringList{"15", "", "", "", "", ""}));
        // Typing picks nothing; the arrow key picks the next exchange.
        Drive::type(QStringLiteral("b"));
        QCOMPARE(combo->currentText(), QStringLiteral("BURSA DUA"));
        Drive::key(Qt::Key_Down);
        QCOMPARE(combo->currentText(), QStringLiteral("BURSA SATU"));
        QCOMPARE(day(w, 15), (QStringList{"15", "200.000.000", "1.500.000.000", "0", "1.700.000.000", "KET 5"}));
        // Day 21 belonged to the first exchange; its blank cell shows that the choice replaces the
        // rows and doesn't add to them.
        QCOMPARE(day(w, 21).at(1), QString());
        const QList<QPair<int, const char *>> header = {{11, "09.254.294.3-407.000"}, {0, "05"}, {2, "200.000.000"},
                                                        {3, "1.500.000.000"},         {4, "0"},  {5, "1.700.000.000"}};
        for (const auto &[i, text] : header)
            QVERIFY2(w->txtFld(i)->text() == QLatin1String(text), qPrintable(w->txtFld(i)->text()));
        // Printed with the exchange as its description.
        Drive::Boxes boxes;
        // Queued before the click that raises the question. Answering No to the preview makes the
        // one recorded call begin with "print ".
        boxes.answer(MsgResult::No, QStringLiteral("Preview"));
        Drive::click(Drive::find(w, "cmdCetak"));
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        QCOMPARE(sink->calls.size(), 1);
        QVERIFY2(sink->calls.first().startsWith(QStringLiteral("print ")), qPrintable(sink->calls.first()));
        cReportPrinter::setSink(nullptr);
        w->closeWindow();
    }

    void aPeriodWithoutShareSalesShowsEmptyDays()
    {
        TestDb db;
        FakeHost host;
        profile();
        setUpReturn();
        period(QStringLiteral("D113207"));
        QPointer<frmD113207> w = open<frmD113207>("frmD113207");
        QCOMPARE(w->combo()->count(), 0);
        // With no exchange to choose, the grid still lays out the 31 days of May and the total
        // reads "0", not blank.
        QCOMPARE(w->days()->rowCount(), 31);
        QCOMPARE(day(w, 31), (QStringList{"31", "", "", "", "", ""}));
        QCOMPARE(w->txtFld(5)->text(), QStringLiteral("0"));
        QCOMPARE(w->txtFld(1)->text(), QStringLiteral("PT ZUZO"));
        QCOMPARE(w->txtFld(0)->text(), QStringLiteral("5"));
        w->closeWindow();
    }
};

ZZ_TEST(FrmD113207Test)
#include "frmD113207_test.moc"

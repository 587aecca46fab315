// The Pasal 15 return in the report to the tax office and on paper: its
// amounts, the report file byte for byte and the six printed layouts, each
// also rendered to a PDF.
#include "tests/pph15/Pph15Period.h"
#include "tests/selfpaid/SelfPaidFixture.h"
#include "tests/support/ReportGolden.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"

#include "library/core/Clock.h"
#include "library/pph15/Pph15Reporting.h"
#include "library/printing/ReturnAmounts.h"
#include "library/printing/cLaporExporter.h"
#include "library/printing/cReportPrinter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

using namespace Pph15Period;

namespace {
// Fills a return for one period, then holds the computed amounts to fixed numbers and the report
// file and printed layouts to references in the golden folder. That folder is found beside this
// source through __FILE__, so the source tree must be reachable when the tests run. completed()
// prepares the data for the file and layout tests, while the amounts test stores a small set of
// its own. The clock is fixed before each test and reset after the last.
QString golden(const QString &name)
{
    return QFileInfo(QStringLiteral(__FILE__)).dir().filePath(QStringLiteral("golden/%1").arg(name));
}

// The fixture as the clerk leaves it: the dates set, every attachment but the
// power of attorney ticked with its count; a name that must reach the page escaped.
void completed()
{
    all();
    // Needs the rows from all(). Number 9 is the F113314 that the layout test prints as withheld
    // by another, so the markup characters in the name reach a page.
    cDataGateway().ExecSQL(QStringLiteral("UPDATE F113314 SET NmWPLT = 'PT <LAUT> & CO' WHERE NOBUKTI = ?"), {no(9)});
    cF113205 r;
    r.OpenRecord(Npwp, Month, Year, Revision);
    r.Recalc(1);
    r.LetDtB(QDate(2007, 6, 10));
    r.LetDtL(QDate(2007, 6, 20));
    for (int box = 1; box <= 5; ++box)
        r.LetChkC(box, box == 2 ? 0 : 1);
    // C1 is the sheet count of both kinds of payment added together, C4 the number of
    // certificates. Both are read from the stored rows and must be set before SaveRecord to be
    // kept.
    r.LetC1(r.GetJmlLembarSSP(Npwp, QStringLiteral("05"), QStringLiteral("2007")) +
            r.GetJmlLembarPBK(Npwp, 15, Month, Year));
    r.LetC4(r.GetJmlBuktiPotong(Npwp, Revision, Month, Year));
    r.SaveRecord();
}

ReturnAmounts amounts()
{
    // The qualified name matters: a plain amounts() would call this function again. The period
    // goes to compute twice, as numbers and as text.
    auto branch = Pph15Reporting::amounts();
    return ReturnAmounts::compute(*branch, Npwp, Month, Year, Revision, QStringLiteral("05"), QStringLiteral("2007"));
}

// The default "-" serves the forms printed for the whole return; a PPh24 row passes its sequence
// as noBukti.
ReportRequest request(const QString &form, const QString &noBukti = QStringLiteral("-"))
{
    ReportRequest r;
    r.npwp = Npwp;
    r.kdForm = form;
    r.masa = Month;
    r.tahun = Year;
    r.noBukti = noBukti;
    r.pembetulan = Revision;
    return r;
}
} // namespace

class Pph15ReportTest : public QObject
{
    Q_OBJECT
private slots:
    // QtTest runs init before each test function and each data row, so all eight layout rows see
    // the same moment.
    void init() { Clock::set(QDateTime(QDate(2007, 6, 16), QTime(9, 30, 0))); }
    void cleanupTestCase() { Clock::reset(); }

    // Tax due: the return's total, plus what the trade office paid, less what
    // others withheld from foreign carriers (4b).
    void theTaxDueAddsTheTradeOfficeLessWhatOthersWithheld()
    {
        TestDb db;
        profile();
        setUpReturn();
        ReturnAmounts nothing = amounts();
        QCOMPARE(nothing.taxDue, 0);
        QCOMPARE(nothing.status, quint8(0));

        // 5834 at 1.20% is 70.008 and 1137 at 2.64% is 30.017, rounded to 70 and 30.
        shipping(1, 1, 5834);       // 70
        foreignCharter(3, 2, 1137); // 30, withheld by another party
        namespace trade = SelfPaidFixture;
        trade::pay(trade::Kind::TradeOffice, {QStringLiteral("3000000000000001"), 8, 1000, 20, {}, trade::NilImporter});
        cF113205 r;
        r.OpenRecord(Npwp, Month, Year, Revision);
        r.Recalc(1);
        QCOMPARE(r.get(QStringLiteral("B15")).toLongLong(), 70);
        QCOMPARE(r.get(QStringLiteral("B4B5")).toLongLong(), 30);
        const ReturnAmounts a = amounts();
        // The certificates come to 70 + 30 = 100; plus 20 from the trade office, less the 30
        // withheld by others, leaves 90. The 20 already paid brings the open total to 70, and the
        // return is not reportable.
        QCOMPARE(a.taxDue, 90);
        QCOMPARE(a.ssp + a.pbk, 20); // the trade office's payment paid its part
        QCOMPARE(a.total, 70);
        QCOMPARE(a.status, quint8(1));
        QVERIFY(!a.reportable);
    }

    void theReportFileOfTheFixture()
    {
        TestDb db;
        completed();
        const QString path = QDir(db.dir()).filePath(QStringLiteral("0925429434070000520070F113205.csv"));
        cLaporExporter().TulisLapor15(QStringLiteral("05"), QStringLiteral("2007"), 0, path, 1, Npwp, 12270500);
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        QVERIFY(!bytes.contains("999000000")); // the draft never
        // With this variable set, the reference is rewritten and the comparison below then passes
        // on the bytes just written. The draft check comes first, so a file with the draft in it
        // cannot become the reference. The inner g closes at the end of the block, before the file
        // is opened again for reading.
        if (qEnvironmentVariableIsSet("ZZ_WRITE_GOLDEN")) {
            QFile g(golden(QStringLiteral("F113205.csv")));
            QVERIFY(g.open(QIODevice::WriteOnly));
            g.write(bytes);
        }
        QFile g(golden(QStringLiteral("F113205.csv")));
        QVERIFY(g.open(QIODevice::ReadOnly));
        QCOMPARE(bytes, g.readAll());
    }

    void theLayoutsMatchTheirReferences_data()
    {
        // Six layouts in eight rows: F113313 and F113314 each appear as paid and as withheld by
        // another.
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("noBukti");
        QTest::addColumn<QString>("golden");
        QTest::newRow("F113313 paid") << "F113313" << no(1) << "F113313-1";
        QTest::newRow("F113313 withheld by another") << "F113313" << no(5) << "F113313-4";
        QTest::newRow("F113314 paid") << "F113314" << no(6) << "F113314-1";
        QTest::newRow("F113314 withheld by another") << "F113314" << no(9) << "F113314-3";
        QTest::newRow("F113315") << "F113315" << no(10) << "F113315";
        QTest::newRow("PPh24") << "PPh24"
                               << "1"
                               << "PPh24";
        QTest::newRow("D113209") << "D113209"
                                 << "-"
                                 << "D113209";
        QTest::newRow("F113205") << "F113205"
                                 << "-"
                                 << "F113205";
    }
    void theLayoutsMatchTheirReferences()
    {
        QFETCH(QString, form);
        QFETCH(QString, noBukti);
        QFETCH(QString, golden);
        TestDb db;
        completed();
        const ReportRequest r = request(form, noBukti);
        // The fetched column golden hides the function of that name, hence the leading ::. The PDF
        // goes to the database's own directory, away from the references.
        checkReport(r, ::golden(golden + QStringLiteral(".txt")),
                    QDir(db.dir()).filePath(golden + QStringLiteral(".pdf")));
        // Holds for each row, also for layouts that do not print the name; the raw tag must not
        // show up in any of them.
        QVERIFY(!cReportPrinter::html(r).contains(QStringLiteral("<LAUT>")));
    }
};

ZZ_TEST(Pph15ReportTest)
#include "report_test.moc"

// The printed Pasal 4 ayat (2) certificates against their references, each
// also rendered to a PDF.
#include "tests/pph4/Pph4Fixture.h"
#include "tests/support/ReportGolden.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"

#include "library/pph4/cF113309.h"
#include "library/pph4/cF113310.h"
#include "library/pph4/cF113311.h"
#include "library/pph4/cF113312.h"
#include "library/pph4/cF113316.h"
#include "library/pph4/cF113317.h"

#include <QDir>
#include <QFileInfo>

using namespace Pph4Fixture;

namespace {
// The path is built from __FILE__, so references are looked up in the golden directory beside this
// source and not in the directory the tests run from. The form code is the file name: F113309
// gives golden/F113309.txt.
QString goldenFile(const QString &name)
{
    return QFileInfo(QStringLiteral(__FILE__)).dir().filePath(QStringLiteral("golden/%1.txt").arg(name));
}

// The certificates of the cases, one of each form, the rent withheld by another party.
void fixture()
{
    // PROFILE is emptied first so that the taxpayer inserted next is its one row. The NPWP has to
    // be the fixture's Npwp, which the report request also carries, and the angle brackets around
    // DIREKTUR are there for the escaping check that ends the test.
    cDataGateway gw;
    gw.ExecSQL(QStringLiteral("DELETE FROM PROFILE"));
    gw.ExecSQL(QStringLiteral("INSERT INTO PROFILE (NPWP, NAMA_WP_PROFILE, ALAMAT, KOTA_WP, NmPjSPT4, JbtnPjSPT4)"
                              " VALUES (?, 'PT ZUZO', 'JL. MERDEKA 1', 'JAKARTA', 'ANI <DIREKTUR>', 'DIREKTUR')"),
               {Npwp});
    {
        // The record of a form lives in its own scope and is gone before the next form is drafted.
        // The six numbers must differ, because the family shares one numbering and a number taken
        // by another form is refused at the save.
        cF113309 r;
        newDraft(r);
        r.LetB12(QStringLiteral("MOBIL"));
        r.LetB13(10000000);
        r.LetB22(QStringLiteral("TV & RADIO"));
        r.LetB23(2000000);
        r.LetINVOICE(QStringLiteral("UNDIAN MEI"));
        store(r, QStringLiteral("000001/PPH4"));
    }
    {
        cF113310 r;
        newDraft(r, 1);
        r.LetB1A3(100000000);
        r.LetB1B3(1001);
        r.LetB1B4(15);
        r.LetB23(30000000);
        r.LetNoSKB2(QStringLiteral("KEP-12/2007"));
        r.LetDN1C(0);
        r.LetLN1C(1);
        store(r, QStringLiteral("000002/PPH4"));
    }
    {
        cF113311 r;
        newDraft(r);
        r.LetBURSA(QStringLiteral("BURSA EFEK JAKARTA"));
        r.LetB13(200000000);
        r.LetB23(1234567890);
        store(r, QStringLiteral("000003/PPH4"));
    }
    {
        cF113312 r;
        newDraft(r, 3);
        r.LetLokasi(QStringLiteral("RUKO BLOK A"));
        r.LetJmlBruto(12345678);
        store(r, QStringLiteral("000004/PPH4"));
    }
    {
        cF113316 r;
        newDraft(r, 1);
        r.LetB13(123456789);
        r.LetB23(123456789);
        store(r, QStringLiteral("000005/PPH4"));
    }
    {
        cF113317 r;
        newDraft(r);
        r.Leta1(QStringLiteral("OBLIGASI RI0001"));
        r.Letb1(1000000000);
        r.Letc1(QStringLiteral("FR0027"));
        r.Letd1(QStringLiteral("12.125"));
        r.Leth1(100000000);
        r.Leti1(98500000);
        r.Letk2(2250000);
        r.LetHoldingPeriode(45);
        r.LetTimePeriode(182);
        store(r, QStringLiteral("000006/PPH4"));
    }
}
} // namespace

// The test body runs once per data row with a new database, so a run stores all six certificates
// and prints one of them.
class Pph4PrinterTest : public QObject
{
    Q_OBJECT
private slots:
    // A row pairs a form code with the number fixture() stored that form under; change the two
    // together. The code also names the reference and the PDF.
    void layoutsMatchTheirReferences_data()
    {
        QTest::addColumn<QString>("kdForm");
        QTest::addColumn<QString>("noBukti");
        QTest::newRow("F113309") << "F113309"
                                 << "000001/PPH4";
        QTest::newRow("F113310") << "F113310"
                                 << "000002/PPH4";
        QTest::newRow("F113311") << "F113311"
                                 << "000003/PPH4";
        QTest::newRow("F113312") << "F113312"
                                 << "000004/PPH4";
        QTest::newRow("F113316") << "F113316"
                                 << "000005/PPH4";
        QTest::newRow("F113317") << "F113317"
                                 << "000006/PPH4";
    }
    void layoutsMatchTheirReferences()
    {
        QFETCH(QString, kdForm);
        QFETCH(QString, noBukti);
        TestDb db;
        // The database has to stand before the fixture, which writes through a gateway of its own.
        fixture();
        ReportRequest r;
        r.npwp = Npwp;
        r.kdForm = kdForm;
        r.masa = Month;
        r.tahun = Year;
        r.noBukti = noBukti;
        r.pembetulan = Revision;
        // The PDF goes to the directory of the test database, away from the references in the
        // source tree.
        checkReport(r, goldenFile(kdForm), QDir(db.dir()).filePath(kdForm + QStringLiteral(".pdf")));
        // Names from people and files reach the page escaped.
        QVERIFY(!cReportPrinter::html(r).contains(QStringLiteral("<DIREKTUR>")));
    }
};

ZZ_TEST(Pph4PrinterTest)
#include "printer_test.moc"

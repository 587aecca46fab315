// The printed Pasal 22 return, list and certificates against their references.
#include "tests/pph22/MigasFixture.h"
#include "tests/pph22/Pph22Fixture.h"
#include "tests/support/ReportGolden.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

using namespace Pph22Fixture;

namespace {
// Builds the path from __FILE__, so the references are looked up beside this source and not in the
// database's directory. The source tree must still be in place when the test runs.
QString goldenFile(const QString &name)
{
    return QFileInfo(QStringLiteral(__FILE__)).dir().filePath(QStringLiteral("golden/%1.txt").arg(name));
}

// Edits the stored return, so all() has to run first. Box 3 is set to 0 and the other seven to 1,
// which puts both states of a box on the printed page.
void attachments()
{
    cF113202 r;
    r.OpenRecord(Npwp, Month, QString::number(Year), QString::number(Revision));
    for (int box = 0; box < 8; ++box)
        r.LetLampiran(box, box == 3 ? 0 : 1);
    r.LetC2(0);
    r.LetC3(3);
    r.SaveRecord();
}
} // namespace

class Pph22PrinterTest : public QObject
{
    Q_OBJECT
private slots:
    void layoutsMatchTheirReferences()
    {
        TestDb db;
        all();
        attachments();
        // A number of 0 marks a form that is not a certificate; it is requested with "-" in place
        // of a certificate number.
        for (const auto &[form, no] : {std::pair{"F113202", 0}, std::pair{"D113204", 0}, std::pair{"F113303", 3},
                                       std::pair{"F113304", 1}, std::pair{"F113305", 5}}) {
            ReportRequest r;
            r.npwp = Npwp;
            r.kdForm = QString::fromLatin1(form);
            r.masa = Month;
            r.tahun = Year;
            r.noBukti = no == 0 ? QStringLiteral("-") : number(no);
            r.pembetulan = Revision;
            checkReport(r, goldenFile(r.kdForm), QDir(db.dir()).filePath(r.kdForm + QStringLiteral(".pdf")));
            // A failed check inside checkReport does not leave this function, so the loop has to
            // stop itself before the next form.
            if (QTest::currentTestFailed())
                return;
        }
    }

    void migasListPrintsItsCommodity()
    {
        TestDb db;
        MigasFixture::payments();
        ReportRequest r;
        r.npwp = Npwp;
        r.kdForm = QStringLiteral("D113202");
        r.masa = Month;
        r.tahun = Year;
        r.pembetulan = Revision;
        r.keterangan = QStringLiteral("PREMIUM");
        checkReport(r, goldenFile(r.kdForm), QDir(db.dir()).filePath(QStringLiteral("D113202.pdf")));
        if (QTest::currentTestFailed())
            return;
        // Only the commodity changes in the request. The NPWP that must be absent shows that the
        // rows are filtered and not just given another heading.
        r.keterangan = QStringLiteral("SOLAR");
        const QString solar = cReportPrinter::document(r)->toPlainText();
        QVERIFY(solar.contains(QStringLiteral("3333333333333333")));
        QVERIFY(solar.contains(QStringLiteral("Dengan Tarif 0,30 % dari Penjualan Bruto")));
        QVERIFY(!solar.contains(QStringLiteral("1111111111111111")));
    }
};

ZZ_TEST(Pph22PrinterTest)
#include "printer_test.moc"

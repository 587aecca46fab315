// The printed Pasal 23/26 certificates and the bond-interest attachment
// against their references.
#include "tests/pph23/Pph23Fixture.h"
#include "tests/support/ReportGolden.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"

#include "library/pph23/cF113306.h"
#include "library/pph23/cF113307.h"
#include "library/pph23/cF113308.h"
#include "library/pph23/cF113318.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

using namespace Pph23Fixture;

namespace {
// The path is built from __FILE__, so the references are read from the golden directory beside
// this source file, and the source tree has to be there when the test runs.
QString goldenFile(const QString &name)
{
    return QFileInfo(QStringLiteral(__FILE__)).dir().filePath(QStringLiteral("golden/%1.txt").arg(name));
}

QString netOfCode(const char *code)
{
    return Scaled::text2(netOf(QString::fromLatin1(code)));
}

// The attachment of a certificate about to be saved: a bond sold at a loss
// that its interest outweighs (F113306), or a gain (F113308).
void attachment(const QString &number, int parent, qint64 h1, qint64 i1, qint64 k2, int notWithheld)
{
    cF113318 a;
    // The number has to be the one the certificate was saved under, and parent tells the two kinds
    // apart: 0 for an attachment of F113306, 1 for one of F113308.
    a.InitLampiran(QStringLiteral("F113318"), Npwp, QStringLiteral("PT ZUZO"), QStringLiteral("JL. MERDEKA 1"),
                   QStringLiteral("000000000000000"), QStringLiteral("BUDI"), QStringLiteral("JL. MAWAR 2"), Month,
                   Year, Revision, number, QDate(Year, Month, 15), QStringLiteral("06"), QStringLiteral("114"), parent,
                   0);
    a.set(QStringLiteral("a1"), QStringLiteral("OBLIGASI PT KERETA <SERI B>"));
    a.set(QStringLiteral("b1"), 100000000);
    a.set(QStringLiteral("c1"), QStringLiteral("KA-07"));
    a.set(QStringLiteral("d1"), QStringLiteral("11.125"));
    a.Lete1(QDate(Year, Month, 10));
    a.Letf1(QDate(2006, 11, 1));
    a.Letg1(QDate(Year, Month, 12));
    a.set(QStringLiteral("h1"), h1);
    a.set(QStringLiteral("i1"), i1);
    a.set(QStringLiteral("k2"), k2);
    a.LetoptPPhPs23(notWithheld);
    // Derives the discount i1 - h1 and adds the interest k2. For F113306 this gives 99000000 -
    // 100000000 + 1500000 = 500000, for F113308 52000000 - 50000000 + 2000000 = 4000000, the same
    // amounts the certificates carry in A33 and A22.
    a.Recalc(1);
    a.SaveRecord();
}

// Stores what the test prints. Where a certificate has an attachment, the certificate is saved
// first and the attachment follows under the same number. The numbers recur in the test's table,
// and the amounts end up in the printed text, so a change here has to be matched there and in the
// references.
void certificates()
{
    {
        cF113306 r;
        newDraft(r);
        counterparty(r);
        r.LetA13(10000000);
        r.LetA23(2500000);
        r.LetA33(500000);
        r.LetA63(12345678);
        r.LetA64(QStringLiteral("30.00"));
        r.LetA73(7777777);
        r.LetA74(QStringLiteral("40.00"));
        const struct
        {
            const char *code;
            qint64 gross;
        } services[] = {{"05", 5000000}, {"25", 20000001}, {"33", 3333333}};
        for (int i = 0; i < 3; ++i) {
            // Builds the row names A8a, A8b and A8c. Within a row, cell 2 takes the service code,
            // cell 4 its net-income percentage and cell 3 the gross amount.
            const QString row = QStringLiteral("A8") + QLatin1Char(char('a' + i));
            r.set(row + QLatin1Char('2'), QString::fromLatin1(services[i].code));
            r.set(row + QLatin1Char('4'), netOfCode(services[i].code));
            r.set(row + QLatin1Char('3'), services[i].gross);
        }
        r.LetINVOICE(QStringLiteral("INV-23 <MEI>"));
        r.LetNoBukti(QStringLiteral("000001/PPh23"));
        r.Recalc(1);
        r.SaveRecord();
        attachment(QStringLiteral("000001/PPh23"), 0, 100000000, 99000000, 1500000, 0);
    }
    {
        cF113307 r;
        newDraft(r);
        counterparty(r);
        r.LetJMLPHSL(1000000);
        r.LetNoBukti(QStringLiteral("000002/PPh23"));
        r.Recalc(1);
        r.SaveRecord();
    }
    {
        cF113308 r;
        newDraft(r, QDate(Year, Month, 20));
        counterparty(r);
        r.LetA12(100000000);
        // Replaces the default rate, so this row is taxed at 10%: 100000000 gives 10000000.
        r.LetA14(QStringLiteral("10.00"));
        r.LetA22(4000000);
        r.LetA82(1000000000);
        r.LetA83(QStringLiteral("25.00"));
        r.LetA92(40000000);
        r.LetA93(QStringLiteral("10.00"));
        r.LetNoBukti(QStringLiteral("000003/PPh23"));
        r.Recalc(1);
        r.SaveRecord();
        attachment(QStringLiteral("000003/PPh23"), 1, 50000000, 52000000, 2000000, 0);
    }
}
} // namespace

class Pph23PrinterTest : public QObject
{
    Q_OBJECT
private slots:
    void layoutsMatchTheirReferences()
    {
        TestDb db;
        profile();
        certificates();
        const struct
        {
            // F113318 is listed twice because one form serves both certificates; the number
            // decides which attachment is printed, and each has a reference of its own.
            const char *form, *number, *golden;
        } documents[] = {
            {"F113306", "000001/PPh23", "F113306"},    {"F113307", "000002/PPh23", "F113307"},
            {"F113308", "000003/PPh23", "F113308"},    {"F113318", "000001/PPh23", "F113318_23"},
            {"F113318", "000003/PPh23", "F113318_26"},
        };
        for (const auto &d : documents) {
            ReportRequest r;
            r.npwp = Npwp;
            r.kdForm = QString::fromLatin1(d.form);
            r.masa = Month;
            r.tahun = Year;
            r.noBukti = QString::fromLatin1(d.number);
            r.pembetulan = Revision;
            checkReport(r, goldenFile(QString::fromLatin1(d.golden)),
                        QDir(db.dir()).filePath(QString::fromLatin1(d.golden) + QStringLiteral(".pdf")));
            // A failed check inside a helper returns from the helper only, so the loop has to look
            // for the failure itself or it would go on to the next document.
            if (QTest::currentTestFailed())
                return;
        }
    }
};

ZZ_TEST(Pph23PrinterTest)
#include "printer_test.moc"

// Certificates each within fifteen digits whose period's sums would pass
// them: the save that would make it so is refused in the program's words and
// stores nothing; up to the limit every save goes in.
#include "tests/library/Taxpayer.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"
#include "tests/support/ValidCertificate.h"

#include "library/core/LibraryError.h"
#include "library/core/cDataGateway.h"
#include "library/documents/ReturnFamily.h"
#include "library/pph21/cD113201.h"
#include "library/pph21/cF113201.h"
#include "library/pph21/cF113301.h"
#include "library/pph21/cF113302.h"
#include "library/pph21/cF113308_A.h"

#include <QTest>

using namespace Taxpayer;

namespace {
const QString Draft = QStringLiteral("TempleteKodeNoBukti");

// A Pasal 21 certificate of 05/2007 with `cells` (a gross and its rate).
void store(CertificateRecord &&r, const QString &number, const ValidCertificate::Cells &cells)
{
    r.AddNew(Npwp, QStringLiteral("PT ZUZO"), 5, 2007, Draft, 0, QStringLiteral("JL. MERDEKA 1"));
    r.OpenNew(Npwp, 5, 2007, Draft, 0);
    r.InitNew();
    r.set(QStringLiteral("NOBUKTI"), number);
    r.set(r.form().shown(QStringLiteral("Dtp")), QDate(2007, 5, 10));
    ValidCertificate::set(r, ValidCertificate::counterparty());
    ValidCertificate::set(r, cells);
    r.SaveRecord();
}

QString refusalOf(CertificateRecord &&r, const QString &number, const ValidCertificate::Cells &cells)
{
    try {
        store(std::move(r), number, cells);
    } catch (const LibraryError &e) {
        return e.description();
    }
    return QString();
}

int stored()
{
    return int(count(QStringLiteral("SELECT (SELECT COUNT(*) FROM F113301 WHERE NOBUKTI <> ?)"
                                    " + (SELECT COUNT(*) FROM F113302 WHERE NOBUKTI <> ?)"
                                    " + (SELECT COUNT(*) FROM F113308_A WHERE NOBUKTI <> ?)"),
                     {Draft, Draft, Draft}));
}

ValidCertificate::Cells row(const char *gross, const char *grossCell, const char *rateCell, const char *rate = "5")
{
    return {{QString::fromLatin1(grossCell), QString::fromLatin1(gross)},
            {QString::fromLatin1(rateCell), QString::fromLatin1(rate)}};
}
} // namespace

class PeriodSumsTest : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_db = std::make_unique<TestDb>();
        profile();
        createReturn(*ReturnFamily::byPasal(21));
    }
    void cleanup() { m_db.reset(); }

    // One running total: 999.999.999.999.999 goes in, twenty rupiah more (the
    // least with a tax at 5%) not.
    void aTotalUpToTheLimit()
    {
        store(cF113301(), QStringLiteral("BP-1"), row("999999999999979", "B33", "B35"));
        store(cF113301(), QStringLiteral("BP-2"), row("20", "B33", "B35"));
        QCOMPARE(count(QStringLiteral("SELECT SUM(B33) FROM F113301_TOTAL")), 999999999999999LL);
        const QString why = refusalOf(cF113301(), QStringLiteral("BP-3"), row("20", "B33", "B35"));
        QVERIFY2(why.contains(QStringLiteral("Jumlah B33 bukti potong F113301 masa pajak 05/2007 melebihi 15 digit dan "
                                             "tidak dapat disimpan")),
                 qPrintable(why));
        QCOMPARE(stored(), 2);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM F113301_TOTAL WHERE typeof(B33) <> 'integer'")), 0);
        QCOMPARE(count(QStringLiteral("SELECT SUM(B33) FROM F113301_TOTAL")), 999999999999999LL);
    }

    // Sums of several totals, each within the limit: a return row's total,
    // a list's section. The save that passes one is refused by that sum's name.
    void sumsOfSeveralTotals_data()
    {
        QTest::addColumn<QString>("second"); // the form of the second certificate
        QTest::addColumn<QString>("named");
        QTest::newRow("the return's gross of rows 1-14") << "F113301"
                                                         << "JmlB164 SPT F113201 masa pajak 05/2007";
        QTest::newRow("the list's final section") << "F113308_A"
                                                  << "penghasilan bruto daftar bukti potong masa pajak 05/2007";
    }
    void sumsOfSeveralTotals()
    {
        QFETCH(QString, second);
        QFETCH(QString, named);
        QString why;
        if (second == QLatin1String("F113301")) {
            // Rows 13 and 9 of the return, each of 600 thousand billion.
            store(cF113301(), QStringLiteral("BP-1"), row("600000000000000", "B33", "B35"));
            why = refusalOf(cF113301(), QStringLiteral("BP-2"), row("600000000000000", "B43", "B45"));
        } else {
            // A final certificate (return rows 15-16) and a Pasal 26 one (row 14):
            // the return's totals fit, the list's section B holds both.
            store(cF113302(), QStringLiteral("BP-1"), row("600000000000000", "B23", "B24", "15"));
            why = refusalOf(cF113308_A(), QStringLiteral("BP-2"), row("600000000000000", "A52", "A54", "20"));
        }
        QVERIFY2(why.contains(QStringLiteral("Jumlah %1 melebihi 15 digit dan tidak dapat disimpan").arg(named)),
                 qPrintable(why));
        QCOMPARE(stored(), 1);
        // What is stored still opens, lists and computes.
        cD113201 list;
        list.OpenList(Npwp, 5, 2007, 0);
        QCOMPARE(list.rsListA()->sumObjek() + list.rsListB()->sumObjek(), 600000000000000LL);
        cF113201 r;
        r.OpenRecord(Npwp, 5, 2007, 0);
        r.Recalc(1);
        QCOMPARE(r.amount(QStringLiteral("JmlB164")) + r.amount(QStringLiteral("JmlB214")), 600000000000000LL);
    }

private:
    std::unique_ptr<TestDb> m_db;
};

ZZ_TEST(PeriodSumsTest)
#include "periodsums_test.moc"

/*
 * Checks the list of a month's certificates: its two sections, its totals, and how it is filtered,
 * sorted, paged and deleted from. Each test fills a fresh database with all() and opens a cD113201
 * for one taxpayer, month, year and revision before it reads rows or deletes. Rows come from the
 * two section objects, totals and header values by name through rsData. Deletions are checked in
 * the tables, and in one test also in the reopened sections and totals of the same list object.
 */
#include "tests/pph21/ReturnFixture.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"

#include "library/core/LibraryError.h"
#include "library/pph21/cD113201.h"

#include <QTest>

using namespace ReturnFixture;

namespace {
// Collects the certificate numbers in the current order, after any filter and sort, so one
// comparison checks both which rows are visible and how they are arranged.
QStringList numbers(const CertificateListRows &rows)
{
    QStringList out;
    for (int i = 0; i < rows.RecordCount(); ++i)
        out << rows.row(i).noBukti;
    return out;
}
} // namespace

class CertificateListTest : public QObject
{
    Q_OBJECT
private slots:
    void sectionsAndTotalsLeaveTheDraftOut()
    {
        TestDb db;
        all();
        cD113201 list;
        list.OpenList(Npwp, Month, Year, Revision);
        const auto a = list.rsListA();
        const auto b = list.rsListB();
        // The draft is in the database but must be missing from this list.
        QCOMPARE(numbers(*a), QStringList({"BP21-001", "BP21-002", "BP21-003", "BP21-004"}));
        QCOMPARE(numbers(*b), QStringList({"BP21F-001", "BP21F-002", "BP26-001", "BP26-002"}));
        QCOMPARE(list.rsData(QStringLiteral("TotA6")).toLongLong(), 49650000);
        QCOMPARE(list.rsData(QStringLiteral("TotA7")).toLongLong(), 2874833);
        QCOMPARE(list.rsData(QStringLiteral("TotB6")).toLongLong(), 167000000);
        QCOMPARE(list.rsData(QStringLiteral("TotB7")).toLongLong(), 16550000);
        // The combined totals that follow are the sums of both sections: 49650000 + 167000000 =
        // 216650000 and 2874833 + 16550000 = 19424833.
        QCOMPARE(list.rsData(QStringLiteral("TotAB6")).toLongLong(), 216650000);
        QCOMPARE(list.rsData(QStringLiteral("TotAB7")).toLongLong(), 19424833);
        QCOMPARE(list.rsData(QStringLiteral("NmWP")).toString(), QStringLiteral("PT ZUZO & ANAK"));
        QCOMPARE(list.rsData(QStringLiteral("MS_PAJAK")).toString(), QStringLiteral("05"));
        // Fields in the list's layout, by position and by name.
        QCOMPARE(a->field(1, 3).toString(), QStringLiteral("022222222222000"));
        // Rows count from 0, so row 1 is the second certificate, BP21-002.
        QCOMPARE(a->field(1, QStringLiteral("NmWPdetails")).toString(), QStringLiteral("BUDI"));
        QCOMPARE(a->field(1, QStringLiteral("DtA5details")).toString(), QStringLiteral("12/05/2007"));
        QCOMPARE(a->field(1, 8).toLongLong(), 40000000);
        QCOMPARE(a->field(1, 9).toLongLong(), 2500000);
        QCOMPARE(b->row(2).kdForm, QStringLiteral("F113308_A"));
        QCOMPARE(b->field(2, 8).toLongLong(), 10000000);
        // The rows outlive the list object.
        cD113201 *other = new cD113201;
        // The section is fetched before its list is deleted, and its four rows must still be
        // readable afterwards.
        other->OpenList(Npwp, Month, Year, Revision);
        const auto kept = other->rsListB();
        delete other;
        QCOMPARE(kept->RecordCount(), 4);
        QVERIFY_THROWS_EXCEPTION(LibraryError, list.rsData(QStringLiteral("NOPE")));
    }

    void filterSortAndPages()
    {
        TestDb db;
        all();
        cD113201 list;
        list.OpenList(Npwp, Month, Year, Revision);
        CertificateListRows &a = *list.rsListA();
        // The filter finds a part of the text and ignores case: "d" matches three names and leaves
        // out BP21-003.
        a.setFilter(QStringLiteral("NmWPdetails"), QStringLiteral("d")); // ANDI, BUDI, DEWI
        QCOMPARE(numbers(a), QStringList({"BP21-001", "BP21-002", "BP21-004"}));
        a.sort(QStringLiteral("DtA5details"), true);
        QCOMPARE(numbers(a), QStringList({"BP21-004", "BP21-002", "BP21-001"}));
        // An empty filter text asks for empty values; it does not switch the filter off.
        // clearFilter() does that.
        a.setFilter(QStringLiteral("NPWPdetails"), QString()); // only the empty NPWP
        QCOMPARE(numbers(a), QStringList({"BP21-004"}));
        a.setFilter(QStringLiteral("ALMdetails"), QStringLiteral("%")); // plain text, no pattern
        QCOMPARE(a.RecordCount(), 0);
        a.clearFilter();
        a.sort(QStringLiteral("NmWPdetails"), false);
        QCOMPARE(numbers(a), QStringList({"BP21-001", "BP21-002", "BP21-003", "BP21-004"}));
        // The first argument is the row to start from, not a page number. Starting at 2 of 4 rows
        // leaves two, and starting at 4 leaves none.
        const auto page = a.page(2, 100);
        QCOMPARE(int(page.size()), 2);
        QCOMPARE(page.front()->noBukti, QStringLiteral("BP21-003"));
        QVERIFY(a.page(4, 100).empty());
        QVERIFY_THROWS_EXCEPTION(LibraryError, a.sort(QStringLiteral("NoSuchField"), false));
    }

    void deleteCountsWhatWasReallyDeleted()
    {
        TestDb db;
        all();
        cD113201 list;
        list.OpenList(Npwp, Month, Year, Revision);
        // Four numbers go in but only two count: one does not exist and the draft is left alone.
        const int n = list.Delete({"BP21-002", "BP26-001", "NO-SUCH", Draft});
        QCOMPARE(n, 2);
        QCOMPARE(rows(QStringLiteral("F113301"), QStringLiteral("BP21-002")), 0);
        QCOMPARE(rows(QStringLiteral("F113308_A"), QStringLiteral("BP26-001")), 0);
        QCOMPARE(rows(QStringLiteral("F113301"), Draft), 1);
        QCOMPARE(list.rsListA()->RecordCount(), 3);
        // BP26-001 had a gross of 10000000, so section B falls from 167000000 to 157000000 without
        // another OpenList.
        QCOMPARE(list.rsData(QStringLiteral("TotB6")).toLongLong(), 157000000);
    }

    void nothingIsDeletedInASupersededRevision()
    {
        TestDb db;
        all();
        cF113201 next;
        // Storing a return with the next revision number is what makes the opened revision
        // superseded, so it must be saved before Delete is tried.
        next.AddNew(Npwp, QStringLiteral("F113201"), QStringLiteral("01"), Month, Year, Revision + 1,
                    QStringLiteral("-"), QStringLiteral("111"), QStringLiteral("PT ZUZO"), QString(), QDate(),
                    QDate(Year, Month, 1));
        next.SaveRecord();
        cD113201 list;
        list.OpenList(Npwp, Month, Year, Revision);
        // The refusal is a count of 0, not an exception, and both rows stay in their tables.
        QCOMPARE(list.Delete({"BP21-001", "BP21F-001"}), 0);
        QCOMPARE(rows(QStringLiteral("F113301"), QStringLiteral("BP21-001")), 1);
        QCOMPARE(rows(QStringLiteral("F113302"), QStringLiteral("BP21F-001")), 1);
    }
};

ZZ_TEST(CertificateListTest)
#include "list_test.moc"

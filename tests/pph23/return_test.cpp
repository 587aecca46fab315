// The Pasal 23/26 return computed from the certificates of the period.
#include "tests/pph23/Pph23Period.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"

#include "library/core/LibraryError.h"
#include "library/pph23/Pph23Regulations.h"
#include "library/pph23/Pph23Services.h"
#include "library/pph23/cF113203.h"
#include "library/printing/ReturnReporting.h"

#include <QTest>

using namespace Pph23Period;

namespace {
// Counts the stored entries of the services list for one month, with taxpayer, year and revision
// fixed. The tests read 1 as the list being kept with the return and 0 as it being gone.
int listJasaRows(int month)
{
    return cDataGateway()
        .Scalar(QStringLiteral("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE NPWP = ? AND KD_FORM = 'frmListJasa'"
                               " AND JENIS_DOKUMEN = '02' AND MS_PAJAK = ? AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ?"),
                {Npwp, month, Year, Revision})
        .toInt();
}

// Reads one service row as kind, gross amount, net percentage, rate and tax. Column 2 is left out,
// so index 2 of the result is column 4.
QStringList subRow(const cF113203 &r, const char *row)
{
    const QString x = QString::fromLatin1(row);
    QStringList out;
    for (int c : {1, 3, 4, 5, 6})
        out << r.get(cF113203::cell(1, x, c)).toString();
    return out;
}
} // namespace

// The tests store certificates, make a return for the month, open it and compare what it works out
// with sums that can be redone by hand. Each has its own TestDb, declared before the record so
// that the record is destroyed first. Values typed into a record stay in that object until
// SaveRecord, which matters where a second reader takes them from the database.
class Pph23ReturnTest : public QObject
{
    Q_OBJECT
private slots:
    void rowsAndTotalsComeFromTheStoredCertificates()
    {
        TestDb db;
        all();
        makeReturn<cF113203>();
        cF113203 r;
        openReturn(r);
        // Row 10 is typed; its tax counts in the total.
        typeRow10(r);
        // Gross and tax belong together here: 10000000 x 15% = 1500000.
        QCOMPARE(r.amount("B113"), qint64(10000000));
        QCOMPARE(r.amount("B116"), qint64(1500000));
        QCOMPARE(r.amount("B133"), qint64(1000000)); // the final certificate
        QCOMPARE(r.amount("B143"), qint64(2000000));
        QCOMPARE(r.amount("B186"), qint64(1800000));
        const QString net01 = Scaled::text2(netOf(QStringLiteral("01"))),
                      net25 = Scaled::text2(netOf(QStringLiteral("25")));
        // The kind is a two-digit service code plus a digit for the list it comes from, so 012 is
        // code 01 and 252 is code 25. With the net shares of 30% and 13.33% the tax is 16000000 x
        // 30% x 15% = 720000 and 100000000 x 13.33% x 15% = 1999500. 9C shows how an unused row
        // looks.
        QCOMPARE(subRow(r, "9A"), QStringList({"012", "16000000", net01, "15.00", "720000"}));
        QCOMPARE(subRow(r, "9B"), QStringList({"252", "100000000", net25, "15.00", "1999500"}));
        QCOMPARE(subRow(r, "9C"), QStringList({"00", "0", "0.00", "15.00", "0"}));
        // Includes the 225000 of the typed row 10. The second total stands apart from it, and the
        // two together make the 31844500 due.
        QCOMPARE(r.GetPPhTerutang(), qint64(9844500));
        QCOMPARE(r.GetPPhTerutang2(), qint64(22000000));
        QCOMPARE(r.amount("B2103"), qint64(15000000));
        QCOMPARE(r.GetNilaiBaris(9), qint64(16000000));
        QCOMPARE(r.GetNilaiBaris(12), qint64(3000000));
        QCOMPARE(r.GetNilaiBaris(13), qint64(50000000));
        QCOMPARE(r.GetNilaiBaris(22), qint64(15000000));
        QCOMPARE(r.GetJmlBuktiPotong(Npwp, Month, Year, Revision), 5);
        QCOMPARE(r.GetJmlBuktiPotong2(Npwp, Month, Year, Revision), 1);
        // The draft never counts; a typed percentage stays while its kind does.
        r.set(QStringLiteral("B19A4"), QStringLiteral("12,5"));
        // Recalc works the return out again but must leave the typed 12,5 in place. A decimal
        // comma is accepted on input, and the value reads back with a point and two digits.
        r.Recalc(1);
        QCOMPARE(r.get("B19A4").toString(), QStringLiteral("12.50"));
        // Starting values of a new return.
        QCOMPARE(r.get("B115").toString(), QStringLiteral("15.00"));
        QCOMPARE(r.get("B19A2").toString(), QStringLiteral("411124/104"));
        QCOMPARE(r.GetTglSetor(), QDate(Year, Month, 2));
        QCOMPARE(r.GetTglLapor(), QDate(Year, Month + 1, 1));
        // The period's list of other services is kept with the return.
        QCOMPARE(listJasaRows(Month), 1);
    }

    void moreThanThreeServicesStandUnderTheGenericText()
    {
        TestDb db;
        june();
        makeReturn<cF113203>(6);
        cF113203 r;
        openReturn(r, 6);
        // The services share one row, so no single net percentage applies and it shows 0.00. The
        // tax of 1319850 therefore cannot come from this row's own figures: 41000000 x 0% would
        // give nothing.
        QCOMPARE(subRow(r, "9A"), QStringList({Pph23Regulations::forPeriod(6, 2007).genericText(), "41000000", "0.00",
                                               "15.00", "1319850"}));
        QCOMPARE(subRow(r, "9B").first(), QStringLiteral("00"));
        QCOMPARE(r.GetPPhTerutang(), qint64(1319850));
        QCOMPARE(listJasaRows(6), 1);
        // Without services the list goes when the return is saved again.
        cDataGateway().ExecSQL(QStringLiteral("DELETE FROM F113306"));
        // Both steps are needed: Recalc takes the deleted certificates out of the row, and
        // SaveRecord then drops the stored list.
        r.Recalc(1);
        r.SaveRecord();
        QCOMPARE(listJasaRows(6), 0);
        QCOMPARE(subRow(r, "9A"), QStringList({"00", "0", "0.00", "15.00", "0"}));
    }

    void amountsAgainstThePaymentsOfArticle23()
    {
        TestDb db;
        all();
        makeReturn<cF113203>();
        cF113203 typed;
        openReturn(typed);
        typeRow10(typed);
        // The amounts below are computed from keys alone, without this object, so the 225000 tax
        // of row 10 counts only once it is saved.
        typed.SaveRecord();
        payments();
        cF113203 r;
        openReturn(r);
        QCOMPARE(r.GetJmlSSPPBK(Npwp, Month, Year), 3);
        const ReturnReporting *family = ReturnReporting::find(QStringLiteral("F113203"));
        QVERIFY(family && family->amounts);
        auto branch = family->amounts();
        const ReturnAmounts a =
            ReturnAmounts::compute(*branch, Npwp, Month, Year, Revision, QStringLiteral("05"), QStringLiteral("2007"));
        QCOMPARE(a.taxDue, 31844500LL);
        // Payments and transfers together cover the tax exactly, so the total left is 0 and the
        // status is 1. The June return below has nothing to pay and nothing paid, and gets status
        // 0 instead.
        QCOMPARE(a.ssp + a.pbk, 31844500LL);
        QCOMPARE(a.total, 0LL);
        QCOMPARE(a.status, quint8(1));
        makeReturn<cF113203>(6); // nothing in June
        auto empty = family->amounts();
        QCOMPARE(ReturnAmounts::compute(*empty, Npwp, 6, Year, Revision, QStringLiteral("06"), QStringLiteral("2007"))
                     .status,
                 quint8(0));
    }

    // The third character picks the list: 2, 1 and 0 each name one, while 7 or a letter names none
    // and gives an empty text. A code absent from its list, such as 99, gives an empty text too.
    // The generic text names itself, but only on row a.
    void kindsAreNamedFromTheirOwnList_data()
    {
        QTest::addColumn<int>("month");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("rowA");
        QTest::addColumn<QString>("name");
        QTest::newRow("PER-70") << 4 << "012" << false << "Jasa teknik";
        // A name beginning with @ is a marker, not expected text; the test replaces it with the
        // name found in the tariff list of a given date.
        QTest::newRow("PER-178") << 4 << "011" << false << "@PER178";
        QTest::newRow("KEP-170") << 4 << "010" << false << "@KEP170";
        QTest::newRow("digit 7") << 4 << "017" << false << "";
        QTest::newRow("no digit") << 4 << "01X" << false << "";
        QTest::newRow("code not listed") << 4 << "992" << false << "";
        QTest::newRow("none") << 4 << "00" << true << "";
        QTest::newRow("generic on a") << 3 << "Jasa Lain ex. PER Norvadi No. PER-178/QV./2006" << true
                                      << "Jasa Lain ex. PER Norvadi No. PER-178/QV./2006";
        QTest::newRow("generic on b") << 3 << "Jasa Lain ex. PER Norvadi No. PER-178/QV./2006" << false << "";
    }
    void kindsAreNamedFromTheirOwnList()
    {
        QFETCH(int, month);
        QFETCH(QString, kind);
        QFETCH(bool, rowA);
        QFETCH(QString, name);
        TestDb db;
        // Walks the list valid on the given day and returns the trimmed name of the first entry
        // with that code, or an empty string when the code is not in it.
        auto nameOf = [](const QDate &d, const QString &code) {
            Recordset rs = cDataGateway().GetTarifJasa(d.day(), d.month(), d.year());
            for (; !rs.IsEOF(); rs.MoveNext())
                if (rs.text(QStringLiteral("KODE_KOMODITI")) == code)
                    return rs.text(QStringLiteral("NAMA_KOMODITI")).trimmed();
            return QString();
        };
        if (name == QLatin1String("@PER178"))
            name = nameOf(QDate(2007, 4, 1), QStringLiteral("01"));
        else if (name == QLatin1String("@KEP170"))
            name = nameOf(QDate(2006, 1, 1), QStringLiteral("01"));
        QCOMPARE(Pph23Services::describe(kind, month, Year, rowA), name);
    }

    // The two cells have different upper limits: the rate B115 takes 99,99 but not 100, while the
    // net share B1104 takes 0 and 100 themselves and refuses 100,1 and -1.
    void cellsRefuseWhatTheyCannotHold_data()
    {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("taken");
        QTest::newRow("rate 99,99") << "B115"
                                    << "99,99" << true;
        QTest::newRow("rate 100") << "B115"
                                  << "100" << false;
        QTest::newRow("net 100") << "B1104"
                                 << "100" << true;
        QTest::newRow("net 0") << "B1104"
                               << "0" << true;
        QTest::newRow("net 100,1") << "B1104"
                                   << "100,1" << false;
        QTest::newRow("net negative") << "B1104"
                                      << "-1" << false;
    }
    void cellsRefuseWhatTheyCannotHold()
    {
        QFETCH(QString, cell);
        QFETCH(QString, value);
        QFETCH(bool, taken);
        TestDb db;
        makeReturn<cF113203>();
        cF113203 r;
        openReturn(r);
        // A flag carries the outcome past the try block, so one comparison serves both accepted
        // and refused values. Only LibraryError counts as a refusal; another exception would
        // escape and fail the test.
        bool refused = false;
        try {
            r.set(cell, value);
        } catch (const LibraryError &) {
            refused = true;
        }
        QCOMPARE(!refused, taken);
    }
};

ZZ_TEST(Pph23ReturnTest)
#include "return_test.moc"

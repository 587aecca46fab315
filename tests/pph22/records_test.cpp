// The Pasal 22 family in the library: the three certificates and their
// proposed taxes, one numbering, the list read from what is stored, the
// return's rows, total and counts.
#include "tests/pph22/Pph22Fixture.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"
#include "tests/support/ValidCertificate.h"

#include "library/core/DocumentCatalog.h"
#include "library/core/LibraryError.h"
#include "library/core/cTerbilang.h"
#include "library/documents/NoBukti.h"
#include "library/payments/cPBK.h"
#include "library/payments/cSSP.h"
#include "library/pph22/cD113204.h"
#include "library/tariffs/Tariffs.h"

#include <QTest>

using namespace Pph22Fixture;

namespace {
// Opens the return afresh and recalculates it, so a test that has changed certificates calls this
// again to see the new sums. The caller owns the record.
std::unique_ptr<cF113202> openReturn(int revision = Revision)
{
    auto r = std::make_unique<cF113202>();
    r->OpenRecord(Npwp, Month, QString::number(Year), QString::number(revision));
    r->Recalc(1);
    return r;
}

// Stores a payment slip for May 2007, paid on 10/06/2007. Only the article, the NTPP and the
// amount vary; the tests give each slip its own NTPP.
void ssp(int pasal, const char *ntpp, qint64 amount)
{
    cSSP().AddSSP(pasal, Npwp, QStringLiteral("052007"), QStringLiteral("0112"), QString::fromLatin1(ntpp), amount,
                  QStringLiteral("100"), QStringLiteral("10/06/2007"), 0);
}

// AddNew leaves a draft under "-", which is then opened, numbered and saved. SaveRecord still gets
// "-" because that is the key the record was opened under, not its new number. For a draft the
// amount is ignored.
void pbk(int pasal, const QString &number, qint64 amount)
{
    cPBK p;
    p.AddNew(pasal, QStringLiteral("-"), Month, Year);
    if (number == Draft)
        return; // left behind as a draft
    p.OpenRecord(Npwp, pasal, QStringLiteral("-"), Month, Year);
    p.LetNoBuktiPBK(number);
    p.LetJumlahPBK(QString::number(amount));
    p.SaveRecord(Npwp, pasal, Month, Year, QStringLiteral("-"));
}
} // namespace

// Each test creates its own TestDb and fills it from the fixture, so the tests do not depend on
// each other's order. A helper that opens or stores a record needs that database to exist first.
class Pph22RecordTest : public QObject
{
    Q_OBJECT
private slots:
    void certificatesProposeTheirTaxes_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("number");
        QTest::addColumn<QStringList>("cells"); // cell=value pairs as stored
        // JmlB5 is the sum of the seven taxes: 250,000 + 40,000 + 0 + 900,000 + 30,000 + 300,000 +
        // 0 = 1,520,000.
        QTest::newRow("industry") << "F113304" << 1
                                  << QStringList{"B15=250000", "B25=40000",  "B35=0", "B45=900000",
                                                 "B55=30000",  "B65=300000", "B75=0", "JmlB5=1520000"};
        // The base is 1,000,200. At 0.25 % that is 2,500.5, which must become 2,501; cutting off
        // the fraction would give 2,500.
        QTest::newRow("half up") << "F113304" << 2 << QStringList{"B15=2501", "JmlB5=2501"};
        // The base is 500,000,000: 2.50 % of it is the 12,500,000 of B3a5. B3, the 50,000,000 of
        // VAT, stays out of JmlB5.
        QTest::newRow("VAT and API") << "F113303" << 3 << QStringList{"B3=50000000", "B3a5=12500000", "JmlB5=12500000"};
        // 7.50 % of 80,000,000 gives the 6,000,000 in B3b5. B12 is 30 % of the same base and, like
        // the VAT, is not part of the total.
        QTest::newRow("luxury and non-API")
            << "F113303" << 4 << QStringList{"B12=24000000", "B3b5=6000000", "JmlB5=6000000"};
        // The rate of this form counts per thousand: 1,000,000,000 at 1.50 gives 1,500,000. Read
        // as a percentage it would give ten times as much.
        QTest::newRow("cigarettes") << "F113305" << 5 << QStringList{"B3=1500000"};
    }
    void certificatesProposeTheirTaxes()
    {
        QFETCH(QString, form);
        QFETCH(int, number);
        QFETCH(QStringList, cells);
        TestDb db;
        all();
        std::unique_ptr<CertificateRecord> c;
        // The last branch takes every other form code as F113305, so a data row for a further form
        // needs a branch of its own.
        if (form == QLatin1String("F113303"))
            c = std::make_unique<cF113303>();
        else if (form == QLatin1String("F113304"))
            c = std::make_unique<cF113304>();
        else
            c = std::make_unique<cF113305>();
        // The qualifier is needed because the local int number hides the fixture's function of the
        // same name.
        open(*c, Pph22Fixture::number(number));
        for (const QString &pair : cells) {
            const QStringList kv = pair.split(QLatin1Char('='));
            QCOMPARE(amount(*c, kv[0]), kv[1].toLongLong());
        }
    }

    void theListAndTheReturnReadWhatIsStored()
    {
        TestDb db;
        all();
        cD113204 list;
        list.OpenList(Npwp, Month, QString::number(Year), QString::number(Revision));
        // 370,000,000 + 1,000,200 + 500,000,000 + 80,000,000 + 1,000,000,000, one base per
        // certificate.
        QCOMPARE(list.rsData(QStringLiteral("TotObjPPh22")).toLongLong(), 1951000200LL);
        // 1,520,000 + 2,501 + 12,500,000 + 6,000,000 + 1,500,000, the taxes of the same five
        // certificates.
        QCOMPARE(list.rsData(QStringLiteral("TotPPh22")).toLongLong(), 21522501LL);
        const auto rows = list.rsListA();
        QCOMPARE(rows->RecordCount(), 5); // the draft is no row
        QCOMPARE(rows->field(0, 8).toLongLong(), 370000000LL);
        QCOMPARE(rows->field(2, 8).toLongLong(), 500000000LL); // VAT not counted
        QCOMPARE(rows->field(4, QStringLiteral("DtColl5")).toString(), QStringLiteral("21/05/2007"));
        // Certificate 5 was the last row before the sort and must now be the first.
        rows->sort(QStringLiteral("DtColl5"), true);
        QCOMPARE(rows->row(0).noBukti, number(5));
        // A fragment of the NPWP is enough for a match, and here it matches all five rows.
        rows->setFilter(QStringLiteral("NPWPLT"), QStringLiteral("0131216"));
        QCOMPARE(rows->RecordCount(), 5);

        const auto ret = openReturn();
        cF113202 &r = *ret;
        // B33 and B35 come from no certificate, which is why TotB exceeds the list's total by
        // 750,000: 21,522,501 + 750,000 = 22,272,501. The four B6 cells are expected as 0, not as
        // missing.
        const QList<std::pair<const char *, qint64>> expected = {
            {"B13", 371000200}, {"B15", 1522501},    {"B23", 1000000000}, {"B25", 1500000},   {"B33", 50000000},
            {"B35", 750000},    {"B4a3", 500000000}, {"B4a5", 12500000},  {"B4b3", 80000000}, {"B4b5", 6000000},
            {"B6a3", 0},        {"B6a5", 0},         {"B6b3", 0},         {"B6b5", 0},        {"TotB", 22272501}};
        for (const auto &[cell, value] : expected)
            QCOMPARE(r.amount(QString::fromLatin1(cell)), value);
        QCOMPARE(r.GetPPhTerutang(), 22272501LL);
        // The amount goes in with its thousands dots. The words come back with a trailing space,
        // so "Rupiah" is appended without one.
        QCOMPARE(cTerbilang().GetTerbilang(QStringLiteral("22.272.501"), 1) + QStringLiteral("Rupiah"),
                 QStringLiteral("dua puluh dua juta dua ratus tujuh puluh dua ribu lima ratus satu Rupiah"));
        // The argument is a row number and the result is the row's base, not its tax: row 1 gives
        // B13 and row 3 gives B33. Row 8 holds nothing here and gives 0.
        QCOMPARE(r.GetNilaiBaris(1), 371000200LL);
        QCOMPARE(r.GetNilaiBaris(3), 50000000LL);
        QCOMPARE(r.GetNilaiBaris(8), 0LL);
        QCOMPARE(r.GetB34().toString(), QStringLiteral("1.50"));
        QCOMPARE(r.GetB11().toString(), QStringLiteral("SEMEN DAN BAJA"));
    }

    // Uses a return with no certificates behind it and unsaved drafts, so the values seen are the
    // starting ones and not entries of the fixture.
    void startingRatesAndDates()
    {
        TestDb db;
        profile();
        setUpReturn();
        const auto ret = openReturn();
        cF113202 &r = *ret;
        const QList<std::pair<const char *, const char *>> rates = {
            {"B14", "0.00"}, {"B24", "1.50"}, {"B34", "0.00"}, {"B4a4", "2.50"}, {"B4b4", "7.50"}, {"B54", "0.00"}};
        for (const auto &[cell, rate] : rates)
            QCOMPARE(r.get(QString::fromLatin1(cell)).toString(), QString::fromLatin1(rate));
        QCOMPARE(r.GetTglSetor(), Setting);
        QCOMPARE(r.GetTglLapor(), QDate(Year, 6, 1));
        // A box nobody has answered yields an invalid variant, which is different from an answer
        // of 0. C2 behaves the same way.
        for (int box = 0; box < 8; ++box)
            QVERIFY(!r.GetLampiran(box).isValid());
        QVERIFY(!r.GetC2().isValid());

        cF113304 industry;
        newDraft(industry);
        QStringList shown;
        // Column 4 of a row is its rate, as column 3 is the base and column 5 the tax.
        for (int row = 1; row <= 7; ++row)
            shown << industry.get(cF113304::cell(row, 4)).toString();
        QCOMPARE(shown, (QStringList{"0.25", "0.10", "0.30", "0.45", "0.00", "1.50", "1.50"}));
        cF113303 imports;
        newDraft(imports);
        QStringList starts;
        // The expected rates follow the order of Lines(), so adding or moving a line there changes
        // this list as well.
        for (const cF113303::Line &l : cF113303::Lines())
            starts << imports.get(l.rate).toString();
        QCOMPARE(starts, (QStringList{"10.00", "10.00", "20.00", "30.00", "40.00", "50.00", "60.00", "75.00", "0.00",
                                      "2.50", "7.50"}));
        QCOMPARE(imports.GetTanggal(), Setting);
        cF113305 cigarettes;
        newDraft(cigarettes);
        QCOMPARE(cigarettes.GetB2().toString(), QStringLiteral("1.50"));

        // A rate of the return is kept to the hundredth and stays below 100.
        r.LetB14(QStringLiteral("2,5"));
        // A decimal comma is accepted on input, and the value reads back with a point and two
        // decimals.
        QCOMPARE(r.GetB14().toString(), QStringLiteral("2.50"));
        QVERIFY_THROWS_EXCEPTION(LibraryError, r.LetB14(100));
        QVERIFY_THROWS_EXCEPTION(LibraryError, r.LetB14(QStringLiteral("abc")));
        // A refused value must leave the previous rate in place.
        QCOMPARE(r.GetB14().toString(), QStringLiteral("2.50"));
    }

    // The proposed tax is 100,000,000 at 0.25 % = 250,000, and the user types 260,000 over it.
    // Storing, a changed tariff and reopening must all leave the typed figure alone; only setting
    // the base again brings back the proposal.
    void aTypedTaxStaysUntilItsBaseIsSetAgain()
    {
        TestDb db;
        profile();
        cF113304 c;
        newDraft(c);
        c.LetB13(qint64(100000000));
        c.LetB14(QStringLiteral("0,25"));
        c.Recalc(1);
        // Typed after Recalc, so that it replaces the proposal and is what gets stored.
        c.LetB15(qint64(260000));
        store(c, number(1));
        cDataGateway gw;
        gw.ExecSQL(QStringLiteral("UPDATE SETTING_TARIF_PPH SET TARIF_JML_BRUTO = '0.30' WHERE PASAL = 22 AND"
                                  " KODE_FORM = 'F113304' AND ITEM_PENGHASILAN = 'B14'"));
        // Rates are held in hundredths of a percent, so 0.30 reads as 30. This proves that the
        // update reached the tariff table; otherwise the checks below would show nothing.
        QCOMPARE(Tariffs::rate(22, QStringLiteral("F113304"), QStringLiteral("B14")), 30);
        cF113304 again;
        open(again, number(1));
        QCOMPARE(amount(again, QStringLiteral("B15")), 260000LL);
        QCOMPARE(again.GetB14().toString(), QStringLiteral("0.25"));
        // The base is the same figure as before, yet setting it is enough to propose the tax
        // again. The certificate keeps its own rate of 0.25, so the result is 250,000 and not the
        // 300,000 of the new tariff.
        again.LetB13(qint64(100000000));
        again.Recalc(1);
        QCOMPARE(amount(again, QStringLiteral("B15")), 250000LL);
        QCOMPARE(amount(again, QStringLiteral("JmlB5")), 250000LL);
    }

    void theThreeFormsShareOneNumbering()
    {
        TestDb db;
        profile();
        cF113305 cigarettes;
        newDraft(cigarettes);
        cigarettes.LetB1(qint64(1000000)); // at the stored rate
        store(cigarettes, number(41));
        cF113303 imports;
        newDraft(imports);
        ValidCertificate::fill(imports);
        store(imports, number(7));
        // The next number follows the highest one used: storing 7 after 41 leaves it at 42.
        QCOMPARE(NoBukti::settingFor(22), (QStringList{QStringLiteral("000042"), Suffix}));
        // A short number is padded with zeros to six digits and given the suffix.
        QCOMPARE(NoBukti::compose(22, QStringLiteral("12")), number(12));
        cF113304 industry;
        // Asked through an industry certificate, the search still finds the number in the
        // cigarette form's records and says which form holds it.
        const Recordset used = industry.CekNoBukti(Npwp, Year, number(41), Revision);
        QCOMPARE(used.RecordCount(), 1);
        QCOMPARE(used.text(QStringLiteral("KD_FORM")), QStringLiteral("F113305"));
        newDraft(industry);
        // The certificate is filled completely so that the number, already taken by the import
        // form, is the only ground for refusal.
        ValidCertificate::fill(industry);
        QVERIFY_THROWS_EXCEPTION(LibraryError, store(industry, number(7)));
        // Several certificates may be drafts at the same time, so the draft mark never counts as a
        // number in use.
        QVERIFY(industry.CekNoBukti(Npwp, Year, Draft, Revision).isEmpty());
        // The windows' argument lists reach the same records, and only their own form.
        cF113305 keyed;
        keyed.OpenRecord(Npwp, QStringLiteral("F113305"), QStringLiteral("04"), Month, Year, Revision, number(41),
                         QStringLiteral("112"), QString(), QString(), Setting);
        QCOMPARE(keyed.GetB2().toString(), QStringLiteral("1.50"));
        QVERIFY_THROWS_EXCEPTION(LibraryError, keyed.OpenRecord(Npwp, QStringLiteral("F113304"), QStringLiteral("03"),
                                                                Month, Year, Revision, number(41),
                                                                QStringLiteral("112"), QString(), QString(), Setting));
    }

    // Covers the rules for posting and deleting in the list, first on the only revision and then
    // after a newer one exists.
    void theListDeletesAndChecksPostings()
    {
        TestDb db;
        all();
        cD113204 list;
        list.OpenList(Npwp, Month, QString::number(Year), QString::number(Revision));
        // Number 6 is free, since the fixture uses 1 to 5, and this call must pass. The two calls
        // below each change one argument, the form code or the final flag, and must be refused.
        list.UpdList(QStringLiteral("D113204"), Month, Year, Revision, number(6), 0);
        QVERIFY_THROWS_EXCEPTION(LibraryError,
                                 list.UpdList(QStringLiteral("D113201"), Month, Year, Revision, number(6), 0));
        QVERIFY_THROWS_EXCEPTION(LibraryError,
                                 list.UpdList(QStringLiteral("D113204"), Month, Year, Revision, number(6), 1));
        // Returns how many certificates were deleted, not how many were asked for. The unknown
        // number and the draft are passed over without an error.
        QCOMPARE(list.Delete({number(2), number(5), QStringLiteral("999999/PPH22"), Draft}), 2);
        QCOMPARE(list.rsListA()->RecordCount(), 3);
        QCOMPARE(list.rsData(QStringLiteral("TotPPh22")).toLongLong(), 21522501LL - 2501 - 1500000);
        cDataGateway gw;
        // The draft must still be in its table although its mark was in the list of numbers to
        // delete.
        QCOMPARE(gw.Scalar(QStringLiteral("SELECT COUNT(*) FROM F113304 WHERE NOBUKTI = '-'")).toInt(), 1);
        QCOMPARE(openReturn()->amount(QStringLiteral("B25")), 0LL);

        // Revision 1 supersedes 0: nothing of revision 0 is deleted or posted, the copy holds the three.
        cF113202 r;
        r.CopyPembetulan(Npwp, QStringLiteral("112"), Month, Year, Revision);
        r.CopyPembetulan2(Npwp, QStringLiteral("112"), Month, Year, Revision);
        // The list object is still open on revision 0, so the refusal has to come from the stored
        // revisions and not from anything the object was told.
        QCOMPARE(list.Delete({number(1)}), 0);
        QVERIFY_THROWS_EXCEPTION(LibraryError,
                                 list.UpdList(QStringLiteral("D113204"), Month, Year, Revision, number(6), 0));
        cD113204 copy;
        copy.OpenList(Npwp, Month, QString::number(Year), QStringLiteral("1"));
        QCOMPARE(copy.rsListA()->RecordCount(), 3);
        // 22,272,501 - 2,501 - 1,500,000 = 20,770,000. The 750,000 entered on the return itself
        // has been carried over too.
        QCOMPARE(openReturn(1)->amount(QStringLiteral("TotB")), 22272501LL - 2501 - 1500000);
    }

    // Counts the payment papers behind a return. The slip of article 21 and the draft transfer are
    // there to be left out.
    void attachmentCounts()
    {
        TestDb db;
        profile();
        setUpReturn();
        ssp(22, "1111222233334444", 12000000); // A
        ssp(22, "5555666677778888", 10000000); // B
        ssp(21, "9999888877776666", 500000);
        pbk(22, QStringLiteral("PBK22-01"), 300000);
        pbk(22, Draft, 0);
        const auto ret = openReturn();
        cF113202 &r = *ret;
        // SSP A and B are carried into revision 1 with the return: each counts once.
        r.CopyPembetulan(Npwp, QStringLiteral("112"), Month, Year, Revision);
        r.CopyPembetulan2(Npwp, QStringLiteral("112"), Month, Year, Revision);
        const int c3 = r.GetJmlLembarSSP(Npwp, QStringLiteral("05"), QStringLiteral("2007")) +
                       r.GetJmlLembarPBK(Npwp, 22, Month, Year);
        // Two slips and one numbered transfer. Counting the slips once per revision would give 5.
        QCOMPARE(c3, 3);
        QCOMPARE(r.GetJmlBuktiPotong(Npwp, Month, Year, Revision), 0);
        // 12,000,000 + 10,000,000, without the 500,000 of article 21.
        QCOMPARE(r.GetJumlahSSP(Npwp, QStringLiteral("05"), QStringLiteral("2007")), 22000000LL);
        QCOMPARE(r.GetJumlahPBK(Npwp, 22, Month, Year), 300000LL);
    }
};

ZZ_TEST(Pph22RecordTest)
#include "records_test.moc"

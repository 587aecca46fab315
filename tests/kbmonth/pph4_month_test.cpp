// A Pasal 4 ayat (2) month typed with the keyboard alone, with a rent the
// taxpayer paid itself.
#include "tests/kbmonth/Month.h"

#include "tests/support/TestRegistry.h"

#include "library/core/cDataGateway.h"

#include <QTest>

#include <vector>

using namespace Month;

namespace {
// Drives one tax month through the program's windows as a clerk would, by keyboard and buttons,
// and compares what is shown, stored and reported with figures worked out by hand. The constants
// hold the expected results, and typedMonth() produces them step by step on a single Desk. The
// order matters: the return is opened only after the certificates and the self-paid rent are in,
// the SSPs are paid after the return is finished, and the report file is read last. An amount
// changed in a typed step therefore has to change in every expected table it reaches.
const Parties Rent{QStringLiteral("txtFld(37)"), QStringLiteral("txtFld(0)"), QStringLiteral("txtFld(1)"),
                   QStringLiteral("DTPicker2")};
// The same box number means different things in the two windows: txtFld(0) comes second in Rent
// and third here. Each constant fits its own window only.
const Parties Prize{QStringLiteral("txtFld(2)"), QStringLiteral("txtFld(3)"), QStringLiteral("txtFld(0)"),
                    QStringLiteral("DTPicker3")};

// A rent certificate's cells after its date: location, gross, rate 10 %, tax.
void rent(const QString &gross, const QString &tax)
{
    // The focus is put on the first box of the sequence below, so that the typing starts at the
    // location.
    Clerk::focus(QStringLiteral("txtFld(4)"));
    // The rate is fixed at 10, so callers must pass a matching tax: 20000000 goes with 2000000.
    typeAlong({{4, QStringLiteral("GEDUNG A LT 3")}, {5, gross}, {6, QStringLiteral("10")}, {7, tax}});
}

// The stored certificates: form, counterparty, day, the amount columns.
const FormColumns Certificates = {
    {"F113312", {"NPWPLT", "NmWPLT", "ALMLT", "Dtp", "Lokasi", "JmlBruto", "Tarif", "PPhDiptg"}},
    {"F113309", {"NPWPLT", "NmWPLT", "ALMLT", "Dtp", "B12", "B13", "B14", "B15"}}};
} // namespace

// The figures of the month, by hand: a rent of 20,000,000 x 10 % = 2,000,000,
// raised from the list to 30,000,000 (3,000,000); a second rent of 5,000,000
// (500,000), deleted; a prize of 4,000,000 x 25 % = 1,000,000; the rent paid
// by the taxpayer itself, 50,000,000 x 10 % = 5,000,000.
const QStringList StoredRows = {
    "F113312|035711134402000|PT GRAHA SENTOSA|JL THAMRIN 7|8|GEDUNG A LT 3|30000000|10.00|3000000",
    "F113309|000000000000000|ANI LESTARI|JL. MELATI 4|18|UNDIAN TABUNGAN|4000000|25.00|1000000"};
// Gross is 30,000,000 + 4,000,000 = 34,000,000 and tax is 3,000,000 + 1,000,000 = 4,000,000. The
// deleted rent of 5,000,000 must not be in them, and the self-paid rent is entered only after this
// check.
const std::pair<int, const char *> ListTotals[] = {{1, "34.000.000"}, {2, "4.000.000"}};
// The return's lines 4 (prize), 5 (rent withheld) and 6a (rent paid itself).
const Desk::Cells ReturnCells = {{24, "4.000.000"},  {25, "25,00"},     {26, "1.000.000"},
                                 {27, "30.000.000"}, {28, "10,00"},     {29, "3.000.000"},
                                 {30, "50.000.000"}, {32, "5.000.000"}, {45, "9.000.000"}};
// The SSPs of the return: the prize, the rent withheld, and the rent paid by
// the taxpayer itself under the NTPP of its own payment.
const QList<Ssp> Ssps = {{"411128", "405", "4545454545454545", "1000000", "10082026"},
                         {"411128", "403", "4343434343434343", "3000000", "10082026"},
                         {"411128", "403", "4646464646464646", "5000000", "05082026"}};

// The report file: the return, its two certificates and the self-paid rent,
// its three SSPs (by day and NTPP, under the old account code), the end line.
const LineParts ReportLines = {
    {0,
     {"SPT;1;F113204;113;092542943407000;PT ZUZO MAKMUR;JL. MERDEKA 1;07;2026;0;1;9000000;Bukan Pemungut;"
      "10/08/2026;20/08/2026;",
      ";9000000;0;14/08/2026 09:00:00"}},
    {2,
     {"F113204;07;2026;0;092542943407000;PT ZUZO MAKMUR;JL. MERDEKA 1;-;10/08/2026;20/08/2026;",
      ";4000000;25,00;1000000;30000000;10,00;3000000;50000000;10,00;5000000;", ";9000000;"}},
    {4, {"F113309;07;2026;0;000000000000000;ANI LESTARI;JL. MELATI 4;", ";18/07/2026;", ";4000000;25,00;1000000;"}},
    {5,
     {"F113312;07;2026;0;035711134402000;PT GRAHA SENTOSA;JL THAMRIN 7;", ";08/07/2026;GEDUNG A LT 3;",
      ";30000000;10,00;3000000;"}},
    {6, {"FSewaTnhBgn;07;2026;0;;;;4646464646464646;05/08/2026;RUKO BLOK C 2 (120 M2);", ";50000000;0;5000000;"}},
    {8, {"SSP4;07;2026;4646464646464646;05/08/2026;5000000;0118;403"}},
    {9, {"SSP4;07;2026;4343434343434343;10/08/2026;3000000;0118;403"}},
    {10, {"SSP4;07;2026;4545454545454545;10/08/2026;1000000;0118;405"}},
    {11, {"#AKHIR;12;1;3;3"}},
};

class Pph4MonthTest : public QObject
{
    Q_OBJECT
private slots:
    // A failed QVERIFY or QCOMPARE returns from this slot at once, so no later step runs on a
    // month that is already wrong.
    void typedMonth()
    {
        Desk desk;
        Clerk::Desk &boxes = desk.clerk();
        QVERIFY(desk.start());
        QVERIFY(desk.logIn());
        QVERIFY(desk.newReturn('4'));

        Clerk::step(QStringLiteral("rent withheld: a new landlord by quick add"));
        QVERIFY(Clerk::menu(&desk.main(), {"mnuPPh", "mnuPPh4", "mnuBPSewaTanah1"}));
        QVERIFY(Clerk::window(QStringLiteral("frmF113312")));
        desk.quickAdd(QStringLiteral("PT GRAHA SENTOSA"), QStringLiteral("Jl Thamrin 7"));
        // Only the number is given, because quick add has just entered the name and address. The
        // stored row later shows that they reached the certificate, with the address in capitals.
        counterparty(Rent, QStringLiteral("035711134402000"));
        QVERIFY(boxes.boxesAnswered());
        numberAndDate(Rent, 8);
        rent(QStringLiteral("20000000"), QStringLiteral("2000000"));
        QVERIFY(desk.save());
        Clerk::step(QStringLiteral("rent withheld: a second landlord without an NPWP"));
        // This landlord was not added beforehand, so name and address are typed with the number.
        counterparty(Rent, QStringLiteral("000000000000000"), QStringLiteral("budi santoso"),
                     QStringLiteral("jl. mawar 2"));
        numberAndDate(Rent, 9);
        rent(QStringLiteral("5000000"), QStringLiteral("500000"));
        QVERIFY(desk.save());
        pressButton(QStringLiteral("cmdClose"));
        // The results of the typing helpers are not tested one by one, so the test asks here,
        // before the next window, whether a step has failed.
        QVERIFY(!Clerk::failed());

        Clerk::step(QStringLiteral("a lottery prize"));
        QVERIFY(Clerk::menu(&desk.main(), {"mnuPPh", "mnuPPh4", "mnuBPHadiahUndian"}));
        QVERIFY(Clerk::window(QStringLiteral("frmF113309")));
        // Typed in small letters but expected in capitals in the stored row and the report line.
        counterparty(Prize, QStringLiteral("000000000000000"), QStringLiteral("ani lestari"),
                     QStringLiteral("jl. melati 4"));
        numberAndDate(Prize, 18);
        Clerk::focus(QStringLiteral("txtFld(4)"));
        // The pairs follow the order of typing, not of box numbers: the rate in box 40 comes
        // between the gross in 5 and the tax in 6.
        typeAlong({{4, QStringLiteral("undian tabungan")},
                   {5, QStringLiteral("4000000")},
                   {40, QStringLiteral("25")},
                   {6, QStringLiteral("1000000")}});
        QVERIFY(desk.save());
        pressButton(QStringLiteral("cmdTutup"));
        QVERIFY(!Clerk::failed());

        Clerk::step(QStringLiteral("the list: a search by name, the rent opened and raised"));
        QVERIFY(Clerk::menu(&desk.main(), {"mnuPPh", "mnuPPh4", "mnuDaftarBP4"}));
        QVERIFY(Clerk::window(QStringLiteral("frmD113206")));
        // Three certificates are in the list by now. Narrowing it to this landlord makes row 1 the
        // rent that is to be raised.
        findIn(QStringLiteral("Final"), 2, QStringLiteral("graha"));
        tickRow(1);
        pressButton(QStringLiteral("cmdUbah"));
        QVERIFY(Clerk::window(QStringLiteral("frmF113312")));
        // Proves that the right certificate was opened before its amounts are typed over.
        QCOMPARE(Clerk::text(QStringLiteral("txtFld(37)")), QStringLiteral("PT GRAHA SENTOSA"));
        // Starts at the gross and leaves the location alone, which the stored row must still hold.
        // The tax is typed again too, as 30,000,000 x 10 % = 3,000,000.
        Clerk::tabTo(QStringLiteral("txtFld(5)"));
        typeAlong({{5, QStringLiteral("30000000")}, {6, QStringLiteral("10")}, {7, QStringLiteral("3000000")}});
        QVERIFY(desk.save());
        QVERIFY(Clerk::window(QStringLiteral("frmD113206")));
        QVERIFY(desk.deleteFound(QStringLiteral("Final"), QStringLiteral("budi")));
        Clerk::step(QStringLiteral("the list: its totals after the search is cleared"));
        // An empty search brings back both remaining certificates, which the expected totals
        // cover.
        findIn(QStringLiteral("Final"), 0, QString());
        for (const auto &[box, amount] : ListTotals)
            QCOMPARE(Clerk::text(QStringLiteral("txtFld(%1)").arg(box)), QString::fromLatin1(amount));
        Clerk::step(QStringLiteral("the list: its preview"));
        Clerk::alt('D'); // "&Daftar Bukti Potong/Pungut PPh Pasal 4 (2)"
        QVERIFY(desk.previewShows(
            {"30.000.000", "3.000.000", "4.000.000", "1.000.000", "PT GRAHA SENTOSA", "ANI LESTARI"}));
        pressButton(QStringLiteral("cmdTutup"));
        Clerk::step(QStringLiteral("the stored certificates"));
        // The whole list is compared, so a second row for the raised rent or a leftover of the
        // deleted one would fail here. The rows come in the order of the forms in Certificates.
        QCOMPARE(storedRows(Certificates), StoredRows);

        Clerk::step(QStringLiteral("the rent paid by the taxpayer itself"));
        QVERIFY(Clerk::menu(&desk.main(), {"mnuPPh", "mnuPPh4", "mnuDaftarSewaTanahBangunan"}));
        QVERIFY(Clerk::window(QStringLiteral("frmDSewaTanahBangunan")));
        pressButton(QStringLiteral("cmdBaruLvFinal"));
        QVERIFY(Clerk::window(QStringLiteral("frmFSewaTanahBangunan")));
        Clerk::tabTo(QStringLiteral("txtFld(0)"));
        Clerk::type(QStringLiteral("4646464646464646"));
        Clerk::enter();
        Clerk::focus(QStringLiteral("DTPicker3"));
        // Day 5 of the month after the period: 05/08/2026 for period 07/2026, as the report gives
        // it.
        Clerk::type(afterPeriod(5));
        Clerk::enter();
        // No rate is typed in this window, yet the return's line in the report has 10,00 beside
        // this gross and tax.
        typeAlong({{1, QStringLiteral("ruko blok c 2 (120 m2)")},
                   {4, QStringLiteral("50000000")},
                   {6, QStringLiteral("5000000")}});
        QVERIFY(desk.save());
        Clerk::focus(QStringLiteral("txtFld(0)")); // a new entry is ready
        pressButton(QStringLiteral("cmdTutup"));
        QVERIFY(Clerk::window(QStringLiteral("frmDSewaTanahBangunan")));
        pressButton(QStringLiteral("cmdTutup"));

        Clerk::step(QStringLiteral("the return: dates and a rate typed, saved"));
        QVERIFY(Clerk::menu(&desk.main(), {"mnuPPh", "mnuPPh4", "mnuSPT4"}));
        QVERIFY(Clerk::window(QStringLiteral("frmF113204")));
        Clerk::tabTo(QStringLiteral("dtTglPsl2126"));
        // Becomes 10/08/2026 in the report, the day on which the first two SSPs are also dated.
        Clerk::type(afterPeriod(10));
        Clerk::enter();
        Clerk::tabTo(QStringLiteral("txtFld(28)"));
        Clerk::type(QStringLiteral("10"));
        Clerk::enter();
        // The total is 1,000,000 for the prize + 3,000,000 withheld + 5,000,000 self-paid =
        // 9,000,000.
        QVERIFY(desk.finishReturn({"DTPicker1", "cmdSimpan", "cmdCetak", "cmdTutup"}, ReturnCells,
                                  QStringLiteral("9.000.000")));

        QVERIFY(desk.paySsps({"mnuPPh", "mnuPPh4", "mnuSSPPBK4", "sMnuSSP4"}, Ssps));
        // Both boxes must equal the return's total, so the three SSPs cover it with nothing left
        // over.
        QCOMPARE(Clerk::text(QStringLiteral("txtJmlDbyr")), QStringLiteral("9.000.000"));
        QCOMPARE(Clerk::text(QStringLiteral("txtJmlSSP")), QStringLiteral("9.000.000"));
        pressButton(QStringLiteral("cmdClose"));

        // The text joins the NPWP, month 07, year 2026, revision 0 and the form F113204.
        const QStringList file = lines(desk.reportFile(3, QStringLiteral("0925429434070000720260F113204")));
        Clerk::step(QStringLiteral("the report file's lines"));
        QCOMPARE(file.size(), 12);
        QVERIFY(linesHold(file, ReportLines));
        QVERIFY(desk.clerk().boxesAnswered());
    }
};

ZZ_TEST(Pph4MonthTest)
#include "pph4_month_test.moc"

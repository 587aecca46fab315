// A Pasal 22 collector's month typed with the keyboard alone.
#include "tests/kbmonth/Month.h"

#include "tests/support/TestRegistry.h"

#include "library/core/cDataGateway.h"

#include <QTest>

#include <vector>

using namespace Month;

namespace {
// One constant serves both certificate forms, the one for industries and the one for cigarettes.
// The two payment forms do not use it; their boxes are addressed one by one in the test.
const Parties P22{QStringLiteral("txtFld(2)"), QStringLiteral("txtFld(3)"), QStringLiteral("txtFld(0)"),
                  QStringLiteral("DTPicker2")};

// The stored certificates: form, counterparty, day, the amount columns.
const FormColumns Certificates = {{"F113304", {"NPWPLT", "NmWPLT", "ALMLT", "Dtp", "B13", "B14", "B15", "JmlB5"}},
                                  {"F113305", {"NPWPLT", "NmWPLT", "ALMLT", "Dtp", "B1", "B2", "B3"}}};
} // namespace

// The figures of the month, by hand: cement sold for 100,000,000 x 0.25 % =
// 250,000, raised from the list to 120,000,000 (300,000); paper for
// 50,000,000 x 0.1 % = 50,000, deleted; cigarettes for 200,000,000 x 1.5 % =
// 3,000,000; the collector's oil-and-gas sale of 40,000,000 x 0.25 % = 100,000
// and an import of 100,000,000 x 2.5 % = 2,500,000.
const QStringList StoredRows = {
    "F113304|059234567604000|PT BANGUN PERKASA|JL INDUSTRI 4|3|120000000|0.25|300000|300000",
    "F113305|000000000000000|TOKO SEJAHTERA|JL. PASAR 6|23|200000000|1.50|3000000"};
// The two remaining certificates added up: 120,000,000 + 200,000,000 gross and 300,000 + 3,000,000
// tax. Being const at namespace scope, the array is local to this file, so the sibling tests can
// use the same name.
const std::pair<int, const char *> ListTotals[] = {{0, "320.000.000"}, {1, "3.300.000"}};
// The return's rows: industries (their rates differ by product), cigarettes, the total.
const Desk::Cells ReturnCells = {{3, "120.000.000"}, {5, "300.000"},      {6, "200.000.000"}, {7, "1,50"},
                                 {8, "3.000.000"},   {12, "100.000.000"}, {13, "2,50"},       {14, "2.500.000"},
                                 {21, "40.000.000"}, {23, "100.000"},     {27, "5.900.000"}};
// Both SSPs share the account code and differ in the second code: 100 for the tax on the cement,
// 402 for that on the cigarettes. Together they come to 3,300,000, not to the return's full
// 5,900,000.
const QList<Ssp> Ssps = {{"411122", "100", "2222333344445555", "300000", "10082026"},
                         {"411122", "402", "2222666677778888", "3000000", "10082026"}};

// The report file: the return, its two certificates, the oil-and-gas and the
// import payments, its two SSPs (under the old account code), the end line.
const LineParts ReportLines = {
    {0,
     {"SPT;1;F113202;112;092542943407000;PT ZUZO MAKMUR;JL. MERDEKA 1;07;2026;0;1;5900000;Pemungut;10/08/2026;"
      "20/08/2026;",
      ";5900000;0;14/08/2026 09:00:00"}},
    {2,
     {"F113202;07;2026;0;092542943407000;PT ZUZO MAKMUR;JL. MERDEKA 1;-;10/08/2026;20/08/2026;;120000000;0,00;"
      "300000;200000000;1,50;3000000;",
      ";100000000;2,50;2500000;", ";40000000;100000;0;0;5900000;"}},
    {4,
     {"F113304;07;2026;0;059234567604000;PT BANGUN PERKASA;JL INDUSTRI 4;", ";03/07/2026;", ";120000000;0,25;300000;"}},
    {5, {"F113305;07;2026;0;000000000000000;TOKO SEJAHTERA;JL. PASAR 6;", ";23/07/2026;", ";200000000;1,50;3000000;"}},
    {6,
     {"PPh22MigasFinal;07;2026;0;061345674705000;SPBU MAJU JAYA;JL RAYA KUDUS 8;3333444455556666;07/08/2026;"
      "PREMIUM;",
      ";40000000;0,25;100000;"}},
    {7,
     {"PPh22Impor;07;2026;0;059234567604000;PT BANGUN PERKASA;JL INDUSTRI 4;7777888899990000;09/08/2026;",
      ";100000000;0;2500000;"}},
    {9, {"SSP22;07;2026;2222333344445555;10/08/2026;300000;0112;100"}},
    {10, {"SSP22;07;2026;2222666677778888;10/08/2026;3000000;0112;402"}},
    {11, {"#AKHIR;12;1;4;2"}},
};

// Fills the return from two sources: certificates, which go through the list and are paid by SSPs
// at the end, and the oil-and-gas and import payments, which are entered as payments in lists of
// their own. The commodity must exist before the oil-and-gas payment, and the import relies on the
// buyer added with the first certificate, so the stages cannot be reordered freely.
class Pph22MonthTest : public QObject
{
    Q_OBJECT
private slots:
    void typedMonth()
    {
        // The other two tests leave this argument out and expect "Bukan Pemungut" in the report's
        // first line; here that line must hold "Pemungut".
        Desk desk(true);
        Clerk::Desk &boxes = desk.clerk();
        QVERIFY(desk.start());
        QVERIFY(desk.logIn());
        QVERIFY(desk.newReturn('2'));

        Clerk::step(QStringLiteral("cement sold: a new buyer by quick add"));
        QVERIFY(Clerk::menu(&desk.main(), {"mnuPPh", "mnuPPh22", "mnuBP22Industri"}));
        QVERIFY(Clerk::window(QStringLiteral("frmF113304")));
        // Adds the buyer that the import payment uses again further down, where only the NPWP is
        // typed.
        desk.quickAdd(QStringLiteral("PT BANGUN PERKASA"), QStringLiteral("Jl Industri 4"));
        counterparty(P22, QStringLiteral("059234567604000"));
        QVERIFY(boxes.boxesAnswered());
        numberAndDate(P22, 3);
        Clerk::focus(QStringLiteral("txtFld(4)"));
        // Gross, rate and tax of the cement row: 100,000,000 x 0.25 % = 250,000. Rates are typed
        // with a decimal comma; the stored row shows the same rate as 0.25 and the report file as
        // 0,25.
        typeAlong({{4, QStringLiteral("100000000")}, {5, QStringLiteral("0,25")}, {6, QStringLiteral("250000")}});
        QVERIFY(desk.save());
        Clerk::step(QStringLiteral("paper sold to a buyer without an NPWP"));
        counterparty(P22, QStringLiteral("000000000000000"), QStringLiteral("budi niaga"),
                     QStringLiteral("jl. mawar 2"));
        numberAndDate(P22, 4);
        Clerk::tabTo(QStringLiteral("txtFld(7)"));
        // The paper row has its own three boxes, 7 to 9, next to the cement's 4 to 6: 50,000,000 x
        // 0.1 % = 50,000. No expected total contains these amounts, as the certificate is deleted
        // from the list later.
        typeAlong({{7, QStringLiteral("50000000")}, {8, QStringLiteral("0,1")}, {9, QStringLiteral("50000")}});
        QVERIFY(desk.save());
        pressButton(QStringLiteral("cmdClose"));
        QVERIFY(!Clerk::failed());

        Clerk::step(QStringLiteral("cigarettes sold"));
        QVERIFY(Clerk::menu(&desk.main(), {"mnuPPh", "mnuPPh22", "mnuBP22Rokok"}));
        QVERIFY(Clerk::window(QStringLiteral("frmF113305")));
        counterparty(P22, QStringLiteral("000000000000000"), QStringLiteral("toko sejahtera"),
                     QStringLiteral("jl. pasar 6"));
        numberAndDate(P22, 23);
        Clerk::focus(QStringLiteral("txtFld(4)"));
        // 200,000,000 x 1.5 % = 3,000,000. The rate typed as 1,5 is expected back with two
        // decimals, 1,50, on the return and in the report.
        typeAlong({{4, QStringLiteral("200000000")}, {5, QStringLiteral("1,5")}, {6, QStringLiteral("3000000")}});
        QVERIFY(desk.save());
        pressButton(QStringLiteral("cmdTutup"));
        QVERIFY(!Clerk::failed());

        Clerk::step(QStringLiteral("the list: a search by name, the cement opened and raised"));
        QVERIFY(Clerk::menu(&desk.main(), {"mnuPPh", "mnuPPh22", "mnuDaftarBP22"}));
        QVERIFY(Clerk::window(QStringLiteral("frmD113204")));
        findIn(QStringLiteral("Final"), 2, QStringLiteral("bangun"));
        tickRow(1);
        pressButton(QStringLiteral("cmdUbah"));
        QVERIFY(Clerk::window(QStringLiteral("frmF113304")));
        // Makes sure that the ticked row opened the right certificate before its amounts are
        // overwritten.
        QCOMPARE(Clerk::text(QStringLiteral("txtFld(2)")), QStringLiteral("PT BANGUN PERKASA"));
        Clerk::tabTo(QStringLiteral("txtFld(4)"));
        // The rate is typed again unchanged; gross and tax move together, 120,000,000 x 0.25 % =
        // 300,000.
        typeAlong({{4, QStringLiteral("120000000")}, {5, QStringLiteral("0,25")}, {6, QStringLiteral("300000")}});
        QVERIFY(desk.save());
        QVERIFY(Clerk::window(QStringLiteral("frmD113204")));
        // Removes the paper certificate, found by its buyer's name, so that the totals, the stored
        // rows and the return can show whether a deletion carries through.
        QVERIFY(desk.deleteFound(QStringLiteral("Final"), QStringLiteral("budi")));
        Clerk::step(QStringLiteral("the list: its totals after the search is cleared"));
        findIn(QStringLiteral("Final"), 0, QString());
        for (const auto &[box, amount] : ListTotals)
            QCOMPARE(Clerk::text(QStringLiteral("txtFld(%1)").arg(box)), QString::fromLatin1(amount));
        Clerk::step(QStringLiteral("the list: its preview"));
        QVERIFY(chooseOption(QStringLiteral("Daftar Bukti Pemungutan Pajak Penghasilan Pasal 22")));
        QVERIFY(desk.previewShows(
            {"120.000.000", "300.000", "200.000.000", "3.000.000", "PT BANGUN PERKASA", "TOKO SEJAHTERA"}));
        pressButton(QStringLiteral("cmdTutup"));
        Clerk::step(QStringLiteral("the stored certificates"));
        QCOMPARE(storedRows(Certificates), StoredRows);

        Clerk::step(QStringLiteral("oil and gas: a commodity in its reference table"));
        Clerk::ctrl('M');
        QVERIFY(Clerk::window(QStringLiteral("frmMaintainKomoditi")));
        // The dialog's steps are handed over before cmdTambah is pressed, because a modal dialog
        // holds up the code that opened it: steps written after the press would come too late to
        // fill it in.
        Clerk::onModal(QStringLiteral("frmTambahKomoditi"), [] {
            Clerk::focus(QStringLiteral("Text1(0)"));
            Clerk::type(QStringLiteral("premium"));
            Clerk::enter();
            Clerk::typeAt(QStringLiteral("Text1(1)"), QStringLiteral("0,25"));
            Clerk::enter();
            Clerk::focus(QStringLiteral("cmdOK"));
            pressButton(QStringLiteral("cmdOK"));
        });
        pressButton(QStringLiteral("cmdTambah"));
        // The dialog must have closed and given the table's window back, or the cmdTutup pressed
        // next would be looked for in the wrong window.
        QVERIFY(Clerk::window(QStringLiteral("frmMaintainKomoditi")));
        pressButton(QStringLiteral("cmdTutup"));

        Clerk::step(QStringLiteral("oil and gas: a payment to a new buyer by quick add"));
        QVERIFY(Clerk::menu(&desk.main(), {"mnuPPh", "mnuPPh22", "mnuDaftarSSPMigas"}));
        QVERIFY(Clerk::window(QStringLiteral("frmD113202")));
        QVERIFY(Clerk::focus(QStringLiteral("Combo1")));
        // The commodity was typed in small letters and is offered in capitals. Finding it here
        // shows that the reference table's new entry reached this list.
        QCOMPARE(Clerk::text(QStringLiteral("Combo1")), QStringLiteral("PREMIUM"));
        QCOMPARE(Clerk::text(QStringLiteral("txtFld(1)")), QStringLiteral("0,25")); // the commodity's rate
        Clerk::enter();                                                             // the commodity's list
        pressButton(QStringLiteral("cmdBaruLvFinal"));
        QVERIFY(Clerk::window(QStringLiteral("frmPPh22MigasFinal")));
        desk.quickAdd(QStringLiteral("SPBU MAJU JAYA"), QStringLiteral("Jl Raya Kudus 8"));
        // This form takes the NPWP in a box of its own, so the shared counterparty() helper is not
        // used; name and address come from the quick add set up just before.
        Clerk::focus(QStringLiteral("mskNPWPLT"));
        Clerk::type(QStringLiteral("061345674705000"));
        Clerk::enter();
        QVERIFY(boxes.boxesAnswered());
        Clerk::tabTo(QStringLiteral("txtFld(0)"));
        // Expected again in the PPh22MigasFinal line of the report, between the address and the
        // payment date.
        Clerk::type(QStringLiteral("3333444455556666"));
        Clerk::enter();
        Clerk::focus(QStringLiteral("DTPicker3"));
        Clerk::type(afterPeriod(7));
        Clerk::enter();
        // Nothing is typed in the commodity box: Enter accepts the one it shows, and the report
        // line must name PREMIUM.
        Clerk::focus(QStringLiteral("Combo1"));
        Clerk::enter();
        // Only gross and tax are typed, 40,000,000 x 0.25 % = 100,000. Box 5 is passed over, yet
        // the report line must hold 0,25, the rate entered with the commodity.
        typeAlong({{4, QStringLiteral("40000000")}, {6, QStringLiteral("100000")}});
        QVERIFY(desk.save());
        Clerk::focus(QStringLiteral("mskNPWPLT")); // the next payment's draft
        pressButton(QStringLiteral("cmdTutup"));
        QVERIFY(Clerk::window(QStringLiteral("frmD113202")));
        // The only payment of the month, so the list's totals equal its own gross and tax.
        QCOMPARE(Clerk::text(QStringLiteral("txtFld(2)")), QStringLiteral("40.000.000"));
        QCOMPARE(Clerk::text(QStringLiteral("txtFld(3)")), QStringLiteral("100.000"));
        pressButton(QStringLiteral("cmdTutup"));
        QVERIFY(boxes.boxesAnswered());

        Clerk::step(QStringLiteral("an import payment collected through the bank"));
        QVERIFY(Clerk::menu(&desk.main(), {"mnuPPh", "mnuPPh22", "mnuDaftarSSPImpor", "mnuDaftarSSPImporDJBC"}));
        QVERIFY(Clerk::window(QStringLiteral("frmD113203")));
        pressButton(QStringLiteral("cmdBaruLvFinal"));
        QVERIFY(Clerk::window(QStringLiteral("frmPPh22Impor")));
        Clerk::focus(QStringLiteral("mskNPWPLT"));
        Clerk::type(QStringLiteral("059234567604000")); // the registered buyer imports as well
        Clerk::enter();
        Clerk::tabTo(QStringLiteral("txtFld(0)"));
        // No quick add this time: the buyer's name has to appear from the NPWP alone. It is read
        // after moving on to the number box, once the NPWP has been entered.
        QCOMPARE(Clerk::text(QStringLiteral("txtFld(2)")), QStringLiteral("PT BANGUN PERKASA"));
        Clerk::type(QStringLiteral("7777888899990000"));
        Clerk::enter();
        Clerk::focus(QStringLiteral("DTPicker3"));
        Clerk::type(afterPeriod(9));
        Clerk::enter();
        // 100,000,000 x 2.5 % = 2,500,000. No rate is typed; the report's import line is expected
        // with a 0 in that place, while the return shows 2,50.
        typeAlong({{4, QStringLiteral("100000000")}, {6, QStringLiteral("2500000")}});
        QVERIFY(desk.save());
        Clerk::focus(QStringLiteral("mskNPWPLT")); // the next payment's draft
        pressButton(QStringLiteral("cmdTutup"));
        QVERIFY(Clerk::window(QStringLiteral("frmD113203")));
        QCOMPARE(Clerk::text(QStringLiteral("txtFld(1)")), QStringLiteral("2.500.000"));
        pressButton(QStringLiteral("cmdTutup"));
        QVERIFY(boxes.boxesAnswered());

        Clerk::step(QStringLiteral("the return: dates typed, saved"));
        QVERIFY(Clerk::menu(&desk.main(), {"mnuPPh", "mnuPPh22", "mnuSPT22"}));
        QVERIFY(Clerk::window(QStringLiteral("frmF113202")));
        Clerk::tabTo(QStringLiteral("DTPicker3"));
        Clerk::type(afterPeriod(10));
        Clerk::enter();
        // The total gathers all four sources: 300,000 + 3,000,000 + 2,500,000 + 100,000 =
        // 5,900,000.
        QVERIFY(desk.finishReturn({"DTPicker1", "cmdUpd", "cmdCetak", "cmdClose"}, ReturnCells,
                                  QStringLiteral("5.900.000")));

        QVERIFY(desk.paySsps({"mnuPPh", "mnuPPh22", "mnuSSPPBK22", "sMnuSSP22"}, Ssps));
        // The oil-and-gas and import payments are SSPs of their own, in their own lists.
        QCOMPARE(Clerk::text(QStringLiteral("txtJmlDbyr")), QStringLiteral("5.900.000"));
        // Short of the amount above by 2,600,000, which is the 100,000 of oil and gas and the
        // 2,500,000 of the import.
        QCOMPARE(Clerk::text(QStringLiteral("txtJmlSSP")), QStringLiteral("3.300.000"));
        pressButton(QStringLiteral("cmdClose"));

        const QStringList file = lines(desk.reportFile(1, QStringLiteral("0925429434070000720260F113202")));
        Clerk::step(QStringLiteral("the report file's lines"));
        // Two more lines than in the sibling tests, one for each payment. The end line counts them
        // with the certificates: 12 lines, 1 return, 4 certificates and payments, 2 SSPs.
        QCOMPARE(file.size(), 12);
        QVERIFY(linesHold(file, ReportLines));
        QVERIFY(desk.clerk().boxesAnswered());
    }
};

ZZ_TEST(Pph22MonthTest)
#include "pph22_month_test.moc"

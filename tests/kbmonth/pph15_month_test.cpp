// A Pasal 15 month typed with the keyboard alone, with a foreign carrier's
// tax the taxpayer paid itself.
#include "tests/kbmonth/Month.h"

#include "tests/support/TestRegistry.h"

#include "library/core/cDataGateway.h"

#include <QTest>

#include <vector>

using namespace Month;

namespace {
// The window's boxes share the array name "txtFld", so only the index tells them apart, and an
// index has its meaning in this one window: here 4 and 5 are name and address, while 6 to 8 take
// the amount, the rate and the tax.
const Parties Shipping{QStringLiteral("txtFld(4)"), QStringLiteral("txtFld(5)"), QStringLiteral("txtFld(2)"),
                       QStringLiteral("DTPicker1")};
// In this window the amount, rate and tax sit in boxes 4 to 6. With the shipping indexes the
// carrier's name would be typed into the amount box.
const Parties Airline{QStringLiteral("txtFld(2)"), QStringLiteral("txtFld(3)"), QStringLiteral("txtFld(11)"),
                      QStringLiteral("DTPicker1")};

// The stored certificates: form, counterparty, day, the amount columns.
const FormColumns Certificates = {{"F113313", {"NPWPLT", "NmWPLT", "Dtp", "JmlBruto", "Tarif", "PPhDiptg"}},
                                  {"F113315", {"NPWPLT", "NmWPLT", "Dtp", "JmlBruto", "Tarif", "PPhDiptg"}}};
} // namespace

// The figures of the month, by hand: a domestic shipping fee of 50,000,000 x
// 1.2 % = 600,000, raised from the list to 60,000,000 (720,000); a second fee
// of 10,000,000 (120,000), deleted; a domestic airline's charter of 20,000,000
// x 1.8 % = 360,000; a foreign carrier's income, paid by the taxpayer itself,
// 100,000,000 x 2.64 % = 2,640,000.
const QStringList StoredRows = {"F113313|048123459503000|PT SAMUDERA JAYA|6|60000000|1.20|720000",
                                "F113315|000000000000000|ZUZO AIR|16|20000000|1.80|360000"};
// Read after the raise and the deletion: 60,000,000 + 20,000,000 = 80,000,000 and 720,000 +
// 360,000 = 1,080,000. The deleted 10,000,000 must be gone, and the self-paid tax is not entered
// yet.
const std::pair<int, const char *> ListTotals[] = {{3, "80.000.000"}, {4, "1.080.000"}};
// The return's lines: domestic shipping, the foreign carrier paid by the
// taxpayer itself, the domestic airline, the total.
const Desk::Cells ReturnCells = {{5, "60.000.000"}, {6, "1,20"},       {7, "720.000"},     {20, "100.000.000"},
                                 {21, "2,64"},      {22, "2.640.000"}, {26, "20.000.000"}, {27, "1,80"},
                                 {28, "360.000"},   {29, "3.720.000"}};
// The amounts add up to the return's total: 720,000 + 360,000 + 2,640,000 = 3,720,000. The third
// repeats the NTPP and day typed for the foreign carrier. The days are literals, so they and the
// report lines fit only the period July 2026.
const QList<Ssp> Ssps = {{"411128", "410", "1515151515151515", "720000", "10082026"},
                         {"411128", "412", "1616161616161616", "360000", "10082026"},
                         {"411128", "411", "1717171717171717", "2640000", "05082026"}};

// The report file: the return, its two certificates and the self-paid tax,
// its three SSPs (by day and NTPP, under the old account code), the trade
// office's empty blocks, the end line.
const LineParts ReportLines = {
    {0,
     {"SPT;1;F113205;118;092542943407000;PT ZUZO MAKMUR;JL. MERDEKA 1;07;2026;0;1;3720000;Bukan Pemungut;"
      "10/08/2026;20/08/2026;",
      ";3720000;0;14/08/2026 09:00:00"}},
    {2,
     {"F113205;07;2026;0;092542943407000;PT ZUZO MAKMUR;JL. MERDEKA 1;-;10/08/2026;20/08/2026;60000000;1,20;720000;",
      ";100000000;2,64;2640000;", ";20000000;1,80;360000;3720000;"}},
    {4, {"F113313;07;2026;0;048123459503000;PT SAMUDERA JAYA;JL PELABUHAN 1;", ";06/07/2026;;1;60000000;1,20;720000;"}},
    {5, {"F113315;07;2026;0;000000000000000;ZUZO AIR;JL. BANDARA 3;", ";16/07/2026;;0;20000000;1,80;360000;"}},
    {6, {"FImblnPelPenLN;07;2026;0;;;;1717171717171717;05/08/2026;;0;100000000;0;2640000;"}},
    {8, {"SSP15;07;2026;1717171717171717;05/08/2026;2640000;0118;411"}},
    {9, {"SSP15;07;2026;1515151515151515;10/08/2026;720000;0118;410"}},
    {10, {"SSP15;07;2026;1616161616161616;10/08/2026;360000;0118;412"}},
    {13, {"#AKHIR;14;1;3;3;0;0"}},
};

// One long scenario on one database: certificates feed the list, the return gathers them with the
// self-paid tax, the SSPs pay its total, and the report file carries all of it. A changed figure
// therefore has to be followed through each table above.
class Pph15MonthTest : public QObject
{
    Q_OBJECT
private slots:
    // A failed QVERIFY or QCOMPARE leaves this function at once, so no later step types into the
    // wrong window.
    void typedMonth()
    {
        // The default, no collector, is what puts "Bukan Pemungut" into the first report line.
        Desk desk;
        Clerk::Desk &boxes = desk.clerk();
        QVERIFY(desk.start());
        QVERIFY(desk.logIn());
        QVERIFY(desk.newReturn('5'));

        Clerk::step(QStringLiteral("domestic shipping: a new carrier by quick add"));
        QVERIFY(Clerk::menu(&desk.main(), {"mnuPPh", "mnuPPh15", "mnuBPImbalanDbyrKpdPerushPelayaranDN"}));
        QVERIFY(Clerk::window(QStringLiteral("frmF113313")));
        // Set up before the NPWP is typed, because it answers the window which that NPWP opens.
        // The name and address come from here, so the call below passes the NPWP alone.
        desk.quickAdd(QStringLiteral("PT SAMUDERA JAYA"), QStringLiteral("Jl Pelabuhan 1"));
        counterparty(Shipping, QStringLiteral("048123459503000"));
        QVERIFY(boxes.boxesAnswered());
        numberAndDate(Shipping, 6);
        Clerk::focus(QStringLiteral("txtFld(6)"));
        typeAlong({{6, QStringLiteral("50000000")}, {7, QStringLiteral("1,2")}, {8, QStringLiteral("600000")}});
        // Saving leaves the window open for another entry; the second carrier is typed without
        // going back to the menu.
        QVERIFY(desk.save(QStringLiteral("cmdUpdate")));
        Clerk::step(QStringLiteral("domestic shipping: a second carrier without an NPWP"));
        counterparty(Shipping, QStringLiteral("000000000000000"), QStringLiteral("budi bahari"),
                     QStringLiteral("jl. dermaga 2"));
        numberAndDate(Shipping, 7);
        // 10,000,000 x 1.2 % = 120,000. This certificate is there to be deleted from the list
        // later, so it appears in none of the expected tables.
        typeAlong({{6, QStringLiteral("10000000")}, {7, QStringLiteral("1,2")}, {8, QStringLiteral("120000")}});
        QVERIFY(desk.save(QStringLiteral("cmdUpdate")));
        pressButton(QStringLiteral("cmdTutup"));
        // The typing helpers return nothing that QVERIFY could test, so the clerk is asked for a
        // failure before the next window opens.
        QVERIFY(!Clerk::failed());

        Clerk::step(QStringLiteral("a domestic airline's charter"));
        QVERIFY(Clerk::menu(&desk.main(), {"mnuPPh", "mnuPPh15", "mnuBPImbalanDbyrKpdPerushPenerbanganDN"}));
        QVERIFY(Clerk::window(QStringLiteral("frmF113315")));
        // Typed in small letters, expected in capitals: the stored row and the report line both
        // have "ZUZO AIR".
        counterparty(Airline, QStringLiteral("000000000000000"), QStringLiteral("zuzo air"),
                     QStringLiteral("jl. bandara 3"));
        numberAndDate(Airline, 16);
        Clerk::focus(QStringLiteral("txtFld(4)"));
        typeAlong({{4, QStringLiteral("20000000")}, {5, QStringLiteral("1,8")}, {6, QStringLiteral("360000")}});
        QVERIFY(desk.save(QStringLiteral("cmdUpdateF")));
        pressButton(QStringLiteral("cmdTutup"));
        QVERIFY(!Clerk::failed());

        Clerk::step(QStringLiteral("the list: its second tab, a search by name, the fee opened and raised"));
        QVERIFY(Clerk::menu(&desk.main(), {"mnuPPh", "mnuPPh15", "mnuDaftarBP15"}));
        QVERIFY(Clerk::window(QStringLiteral("frmD113209")));
        Clerk::key(Qt::Key_Tab, Qt::ControlModifier); // the tab of the tax withheld from others
        findIn(QStringLiteral("PPhLain"), 2, QStringLiteral("samudera"));
        // The search has narrowed the section to the one fee, so row 1 is the right one. The
        // second argument counts sections from 0 and means the second.
        tickRow(1, 1);
        // In the list this button opens the ticked certificate; the button of the same name in the
        // certificate's window saves it.
        pressButton(QStringLiteral("cmdUpdate"));
        QVERIFY(Clerk::window(QStringLiteral("frmF113313")));
        // Makes sure the search opened the right certificate before its amounts are overwritten.
        QCOMPARE(Clerk::text(QStringLiteral("txtFld(4)")), QStringLiteral("PT SAMUDERA JAYA"));
        Clerk::tabTo(QStringLiteral("txtFld(6)"));
        typeAlong({{6, QStringLiteral("60000000")}, {7, QStringLiteral("1,2")}, {8, QStringLiteral("720000")}});
        QVERIFY(desk.save(QStringLiteral("cmdUpdate")));
        // The deletion below works on the list in front, so the list must be back first.
        QVERIFY(Clerk::window(QStringLiteral("frmD113209")));
        QVERIFY(desk.deleteFound(QStringLiteral("PPhLain"), QStringLiteral("budi"), 1, QStringLiteral("cmdDelete")));
        Clerk::step(QStringLiteral("the list: its totals after the search is cleared"));
        // No steps down leaves the criterion at "Semua Data"; otherwise the totals would still
        // follow the search for "budi".
        findIn(QStringLiteral("PPhLain"), 0, QString());
        for (const auto &[box, amount] : ListTotals)
            QCOMPARE(Clerk::text(QStringLiteral("txtfld(%1)").arg(box)), QString::fromLatin1(amount));
        Clerk::step(QStringLiteral("the list: its preview"));
        Clerk::alt('D'); // "&Daftar Bukti Pemotongan PPh Ps. 15"
        QVERIFY(desk.previewShows({"60.000.000", "720.000", "20.000.000", "360.000", "PT SAMUDERA JAYA", "ZUZO AIR"}));
        pressButton(QStringLiteral("cmdTutup"));
        Clerk::step(QStringLiteral("the stored certificates"));
        // The whole list is compared, so a leftover of the deleted certificate or a second copy of
        // the raised one would fail here.
        QCOMPARE(storedRows(Certificates), StoredRows);

        Clerk::step(QStringLiteral("a foreign carrier's tax paid by the taxpayer itself"));
        QVERIFY(Clerk::menu(&desk.main(), {"mnuPPh", "mnuPPh15", "mnuDaftarImblnPelPenLN"}));
        QVERIFY(Clerk::window(QStringLiteral("frmDImbalanPelPenLN")));
        pressButton(QStringLiteral("cmdBaruLvFinal"));
        QVERIFY(Clerk::window(QStringLiteral("frmFImbalanPelPenLN")));
        Clerk::tabTo(QStringLiteral("txtFld(0)"));
        Clerk::type(QStringLiteral("1717171717171717"));
        Clerk::enter();
        Clerk::focus(QStringLiteral("DTPicker3"));
        Clerk::type(afterPeriod(5));
        Clerk::enter();
        // Box 5 is passed over and no rate is typed; the tax is given directly, 100,000,000 x 2.64
        // % = 2,640,000.
        typeAlong({{4, QStringLiteral("100000000")}, {6, QStringLiteral("2640000")}});
        QVERIFY(desk.save());
        Clerk::focus(QStringLiteral("txtFld(0)")); // a new entry is ready
        pressButton(QStringLiteral("cmdTutup"));
        QVERIFY(Clerk::window(QStringLiteral("frmDImbalanPelPenLN")));
        pressButton(QStringLiteral("cmdTutup"));

        Clerk::step(QStringLiteral("the return: dates typed, saved"));
        QVERIFY(Clerk::menu(&desk.main(), {"mnuPPh", "mnuPPh15", "mnuSPT15"}));
        QVERIFY(Clerk::window(QStringLiteral("frmF113205")));
        Clerk::tabTo(QStringLiteral("DTPicker1"));
        Clerk::type(afterPeriod(10));
        Clerk::enter();
        // The return comes after the certificates and the self-paid tax because its cells are
        // expected to hold their sums: 720,000 + 2,640,000 + 360,000 = 3,720,000.
        QVERIFY(desk.finishReturn({"DTPicker2", "cmdUpdate", "cmdCetak", "cmdTutup"}, ReturnCells,
                                  QStringLiteral("3.720.000")));

        QVERIFY(desk.paySsps({"mnuPPh", "mnuPPh15", "mnuSSPPBK15", "sMnuSSP15"}, Ssps));
        // Readable because paySsps leaves the list open; the amount due and the sum of the SSPs
        // must agree.
        QCOMPARE(Clerk::text(QStringLiteral("txtJmlDbyr")), QStringLiteral("3.720.000"));
        QCOMPARE(Clerk::text(QStringLiteral("txtJmlSSP")), QStringLiteral("3.720.000"));
        pressButton(QStringLiteral("cmdClose"));

        // The proposed name is the NPWP, the month 07, the year 2026, a 0 and the return's form,
        // run together.
        const QStringList file = lines(desk.reportFile(4, QStringLiteral("0925429434070000720260F113205")));
        Clerk::step(QStringLiteral("the report file's lines"));
        // The table reaches index 13, the end line, which itself states 14, so the count is
        // checked before the lines are looked up.
        QCOMPARE(file.size(), 14);
        QVERIFY(linesHold(file, ReportLines));
        QVERIFY(desk.clerk().boxesAnswered());
    }
};

ZZ_TEST(Pph15MonthTest)
#include "pph15_month_test.moc"

// A Pasal 21/26 month typed with the keyboard alone.
#include "tests/kbmonth/Month.h"

#include "tests/support/TestRegistry.h"

#include "library/core/cDataGateway.h"

#include <QTest>

#include <vector>

using namespace Month;

namespace {
// The first box holds the name: the test reads it back from txtFld(4) when the certificate is
// reopened. The Pasal 26 form numbers its boxes differently, so each form needs its own constant;
// with the wrong one the text would land in other boxes.
const Parties P21{QStringLiteral("txtFld(4)"), QStringLiteral("txtFld(5)"), QStringLiteral("txtFld(2)"),
                  QStringLiteral("DTPicker2")};
const Parties P26{QStringLiteral("txtFld(37)"), QStringLiteral("txtFld(2)"), QStringLiteral("txtFld(39)"),
                  QStringLiteral("DTPicker2")};

// Row 8 of the Pasal 21 certificate, a professional's fee: gross, net-income
// percentage, rate and tax typed one after the other with Enter.
void professionalFee(const QString &gross, const QString &tax)
{
    // Reaching the first box by Tab proves the keyboard route to the row; the loop then moves on
    // from there.
    Clerk::tabTo(QStringLiteral("txtFld(22)"));
    // The element type is deduced from the spelled-out std::pair at the front; the bare braces
    // after it could not be deduced alone. Percentage and rate are fixed at 50 and 15, so the
    // caller must pass a tax of 7.5 % of the gross: 12000000 goes with 900000.
    for (const auto &[box, typed] :
         {std::pair{22, gross}, {23, QStringLiteral("50")}, {39, QStringLiteral("15")}, {24, tax}}) {
        Clerk::typeAt(QStringLiteral("txtFld(%1)").arg(box), typed);
        Clerk::enter();
    }
}

// The stored certificates: form, counterparty, day, the amount columns.
const FormColumns Certificates = {
    {"F113301", {"NPWPLT", "NmWPLT", "ALMLT", "Dtp", "B93", "B94", "B95", "B96", "JmlB6"}},
    {"F113308_A", {"NPWPLT", "NmWPLT", "ALMLT", "Dtp", "A52", "A54", "A55", "JmlA5"}}};
} // namespace

// The figures of the month, by hand: a professional's fee 10,000,000 x 50 % x
// 15 % = 750,000, raised from the list to 12,000,000 (900,000); a second fee
// of 2,000,000 (150,000), deleted; Pasal 26 on services 8,000,000 x 20 % =
// 1,600,000; return row 1 typed: 2 employees, 12,000,000, 300,000.
const QStringList StoredRows = {
    "F113301|024681355101000|PT ARTHA KONSULTAN|JL SUDIRMAN 5|10|12000000|50.00|15.00|900000|900000",
    "F113308_A|000000000000000|ZUZO LTD|SINGAPORE|22|8000000|20.00|1600000|1600000"};
// Box number and the text it must show. Boxes 5 and 6 add up both kinds of certificate: 12,000,000
// + 8,000,000 = 20,000,000 and 900,000 + 1,600,000 = 2,500,000. The deleted fee of 2,000,000 must
// be in none of them.
const std::pair<int, const char *> ListTotals[] = {{1, "12.000.000"}, {2, "900.000"},    {3, "8.000.000"},
                                                   {4, "1.600.000"},  {5, "20.000.000"}, {6, "2.500.000"}};
// Boxes 47 and 48 are the sums of the typed row 1 and the two certificates: 12,000,000 +
// 12,000,000 + 8,000,000 = 32,000,000 gross and 300,000 + 900,000 + 1,600,000 = 2,800,000 tax.
const Desk::Cells ReturnCells = {{3, "2"},           {4, "12.000.000"},  {5, "300.000"},
                                 {39, "12.000.000"}, {40, "900.000"},    {45, "8.000.000"},
                                 {46, "1.600.000"},  {47, "32.000.000"}, {48, "2.800.000"}};
// The first SSP covers row 1 and the professional's fee, 300,000 + 900,000 = 1,200,000; the second
// covers the Pasal 26 tax. The date is written ddMMyyyy, the tenth of the month after the period.
const QList<Ssp> Ssps = {{"411121", "100", "2121212121212121", "1200000", "10082026"},
                         {"411127", "100", "2626262626262626", "1600000", "10082026"}};

// The report file: the return, its two certificates, its two SSPs (under the
// old four-digit account codes), the end line.
const LineParts ReportLines = {
    {0,
     {"SPT;1;F113201;111;092542943407000;PT ZUZO MAKMUR;JL. MERDEKA 1;07;2026;0;1;2800000;Bukan Pemungut;"
      "10/08/2026;20/08/2026;",
      ";2800000;0;14/08/2026 09:00:00"}},
    {2,
     {"F113201;07;2026;0;092542943407000;PT ZUZO MAKMUR;JL. MERDEKA 1;-;10/08/2026;20/08/2026;2;12000000;300000;",
      ";1;12000000;900000;0;0;0;1;8000000;1600000;32000000;2800000;0;2800000;"}},
    {4,
     {"F113301;07;2026;0;024681355101000;PT ARTHA KONSULTAN;JL SUDIRMAN 5;", ";10/07/2026;",
      ";12000000;50,00;15,00;900000;"}},
    {5, {"F113308_A;07;2026;0;000000000000000;ZUZO LTD;SINGAPORE;", ";22/07/2026;", ";8000000;20,00;1600000;"}},
    {7, {"SSP21;07;2026;2121212121212121;10/08/2026;1200000;0111;100"}},
    {8, {"SSP21;07;2026;2626262626262626;10/08/2026;1600000;0117;100"}},
    {9, {"#AKHIR;10;1;2;2"}},
};

// Runs one month from login to report file in a single slot, because each stage lives on what the
// one before it stored: certificates feed the list, the list's changes feed the return, and the
// return is what the SSPs pay. QVERIFY and QCOMPARE leave the slot on failure, so no later stage
// runs on a half-made month.
class Pph21MonthTest : public QObject
{
    Q_OBJECT
private slots:
    void typedMonth()
    {
        Desk desk;
        Clerk::Desk &boxes = desk.clerk();
        QVERIFY(desk.start());
        QVERIFY(desk.logIn());
        QVERIFY(desk.newReturn('1'));

        Clerk::step(QStringLiteral("Pasal 21: a professional's fee, a new counterparty by quick add"));
        QVERIFY(Clerk::menu(&desk.main(), {"mnuPPh", "mnuPPh21", "mnuBP21"}));
        QVERIFY(Clerk::window(QStringLiteral("frmF113301")));
        // Comes before the NPWP is typed, and takes the name and address that the counterparty()
        // call below leaves out. The address is typed in mixed case but expected in capitals in
        // the stored row.
        desk.quickAdd(QStringLiteral("PT ARTHA KONSULTAN"), QStringLiteral("Jl Sudirman 5"));
        counterparty(P21, QStringLiteral("024681355101000"));
        QVERIFY(boxes.boxesAnswered());
        numberAndDate(P21, 10);
        professionalFee(QStringLiteral("10000000"), QStringLiteral("750000"));
        QVERIFY(desk.save());
        Clerk::step(QStringLiteral("Pasal 21: a second fee, without an NPWP"));
        // Without a quick add the name and address are typed on the certificate itself. The form
        // stays open after saving a new certificate, so this one is typed straight into it.
        counterparty(P21, QStringLiteral("000000000000000"), QStringLiteral("budi santoso"),
                     QStringLiteral("jl. mawar 2"));
        numberAndDate(P21, 12);
        professionalFee(QStringLiteral("2000000"), QStringLiteral("150000"));
        QVERIFY(desk.save());
        pressButton(QStringLiteral("cmdTutup"));
        // Results of the Clerk calls above are not looked at where they stand, so a step that went
        // wrong is caught here, before the next form is opened.
        QVERIFY(!Clerk::failed());

        Clerk::step(QStringLiteral("Pasal 26: services of a foreign counterparty"));
        QVERIFY(Clerk::menu(&desk.main(), {"mnuPPh", "mnuPPh21", "mnuBP26On21"}));
        QVERIFY(Clerk::window(QStringLiteral("frmF113308_A")));
        counterparty(P26, QStringLiteral("000000000000000"), QStringLiteral("zuzo ltd"), QStringLiteral("singapore"));
        numberAndDate(P26, 22);
        Clerk::tabTo(QStringLiteral("txtFld(16)"));
        // The answer has to be waiting before the loop starts, since the message comes up during
        // the first pass, when Enter leaves box 16.
        boxes.answer(MsgResult::Ok, QStringLiteral("Tarif Dapat Diubah")); // as the gross is left
        for (const auto &[box, typed] : {std::pair{16, "8000000"}, {17, "20"}, {18, "1600000"}}) {
            Clerk::typeAt(QStringLiteral("txtFld(%1)").arg(box), QString::fromLatin1(typed));
            Clerk::enter();
        }
        QVERIFY(desk.save());
        pressButton(QStringLiteral("cmdTutup"));
        QVERIFY(!Clerk::failed());

        Clerk::step(QStringLiteral("the list: a search by name, the fee opened and raised"));
        QVERIFY(Clerk::menu(&desk.main(), {"mnuPPh", "mnuPPh21", "mnuDaftarBP21"}));
        QVERIFY(Clerk::window(QStringLiteral("frmD113201")));
        // Only one of the three certificates has this word in its name, so the row ticked next is
        // certain to be the professional's fee.
        findIn(QStringLiteral("Final"), 2, QStringLiteral("artha"));
        tickRow(1);
        pressButton(QStringLiteral("cmdUbah"));
        QVERIFY(Clerk::window(QStringLiteral("frmF113301")));
        QCOMPARE(Clerk::text(QStringLiteral("txtFld(4)")), QStringLiteral("PT ARTHA KONSULTAN"));
        professionalFee(QStringLiteral("12000000"), QStringLiteral("900000"));
        QVERIFY(desk.save());
        // Saving a certificate opened from the list leads back to the list, unlike saving a new
        // one, which leaves the form ready for the next.
        QVERIFY(Clerk::window(QStringLiteral("frmD113201")));

        QVERIFY(desk.deleteFound(QStringLiteral("Final"), QStringLiteral("budi")));
        Clerk::step(QStringLiteral("the list: its totals after the search is cleared"));
        // The totals below are those of the whole month, so the search left over from the deletion
        // is cleared first.
        findIn(QStringLiteral("Final"), 0, QString());
        for (const auto &[box, amount] : ListTotals)
            QCOMPARE(Clerk::text(QStringLiteral("txtFld(%1)").arg(box)), QString::fromLatin1(amount));
        Clerk::step(QStringLiteral("the list: its preview"));
        Clerk::alt('D'); // "&Daftar Bukti Pemotongan PPh Pasal 21 dan/atau Pasal 26"
        QVERIFY(
            desk.previewShows({"12.000.000", "900.000", "8.000.000", "1.600.000", "PT ARTHA KONSULTAN", "ZUZO LTD"}));
        pressButton(QStringLiteral("cmdTutup"));

        Clerk::step(QStringLiteral("the stored certificates"));
        // The whole list is compared, so a leftover row of the deleted fee would fail here as
        // surely as a wrong amount.
        QCOMPARE(storedRows(Certificates), StoredRows);

        Clerk::step(QStringLiteral("the return: the payment date and row 1 typed"));
        QVERIFY(Clerk::menu(&desk.main(), {"mnuPPh", "mnuPPh21", "mnuSPT21"}));
        QVERIFY(Clerk::window(QStringLiteral("frmF113201")));
        Clerk::tabTo(QStringLiteral("dtTglPsl2126"));
        Clerk::type(afterPeriod(10));
        Clerk::enter();
        for (const auto &[box, typed] : {std::pair{3, "2"}, {4, "12000000"}, {5, "300000"}}) {
            Clerk::typeAt(QStringLiteral("txtFld(%1)").arg(box), QString::fromLatin1(typed));
            Clerk::enter();
        }
        Clerk::step(QStringLiteral("the return: the number of recipients of rows 12 and 14"));
        // These two counts are not among ReturnCells; they are checked later in the report file,
        // where a 1 stands before 12000000 and another before 8000000.
        for (const int count : {38, 44}) {
            Clerk::tabTo(QStringLiteral("txtFld(%1)").arg(count));
            Clerk::type(QStringLiteral("1"));
            Clerk::enter();
        }
        // Control names differ from one return form to the next, so they are handed over in the
        // order finishReturn() expects: the date picker first, then the buttons.
        QVERIFY(desk.finishReturn({"DTPicker1", "cmdsave", "Command1", "cmd_tutup"}, ReturnCells,
                                  QStringLiteral("2.800.000")));

        QVERIFY(desk.paySsps({"mnuPPh", "mnuPPh21", "mnuSSPPBK21", "sMnuSSP21"}, Ssps));
        QCOMPARE(Clerk::text(QStringLiteral("txtJmlSSP")), QStringLiteral("2.800.000"));
        pressButton(QStringLiteral("cmdClose"));

        // The name is made of values that also stand in the return's report line: NPWP
        // 092542943407000, month 07, year 2026, a 0 and the form F113201.
        const QStringList file = lines(desk.reportFile(0, QStringLiteral("0925429434070000720260F113201")));
        Clerk::step(QStringLiteral("the report file's lines"));
        QCOMPARE(file.size(), 10);
        QVERIFY(linesHold(file, ReportLines));
        QVERIFY(desk.clerk().boxesAnswered());
    }
};

ZZ_TEST(Pph21MonthTest)
#include "pph21_month_test.moc"

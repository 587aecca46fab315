// A Pasal 23/26 month typed with the keyboard alone.
#include "tests/kbmonth/Month.h"

#include "tests/support/TestRegistry.h"

#include "common/AppState.h"
#include "library/core/cDataGateway.h"

#include <QAbstractButton>
#include <QTest>

#include <vector>

using namespace Month;

namespace {
// The boxes of the counterparty, the number and the date of the certificates.
const Parties P23{QStringLiteral("txtFld(9)"), QStringLiteral("txtFld(10)"), QStringLiteral("txtFld(7)"),
                  QStringLiteral("DTPicker3")};

// Fixes the boxes to P23, which fits both certificate forms of this test. Name and address stay
// empty when a quick add supplies them. The call inside names Month:: to reach the shared helper
// and not this function itself.
void counterparty(const QString &npwp, const QString &name = QString(), const QString &address = QString())
{
    Month::counterparty(P23, npwp, name, address);
}

// Leaves the caller only the day to give; the certificate's month is that of the return.
void numberAndDate(int day)
{
    Month::numberAndDate(P23, day);
}
} // namespace

// The figures of the month, by hand: Pasal 23 dividend 10,000,000 x 15 % and
// royalty 6,000,000 x 15 % (4,000,000 as first typed, changed from the list);
// the second certificate (2,000,000 x 15 %) deleted; Pasal 26 royalty
// 5,000,000 x 20 %.
const std::pair<int, const char *> ListTotals[] = {
    {6, "16.000.000"}, {7, "2.400.000"}, {8, "5.000.000"}, {9, "1.000.000"}};
// What the certificates alone put on the return, before row 10 is typed: box 46 is 1,500,000 +
// 900,000 = 2,400,000. Once row 10 is in, the same box must show 2.420.000, so these values hold
// only at the point where they are compared.
const std::pair<int, const char *> ReturnCells[] = {{7, "10.000.000"}, {8, "1.500.000"},  {15, "6.000.000"},
                                                    {16, "900.000"},   {46, "2.400.000"}, {54, "5.000.000"},
                                                    {56, "1.000.000"}, {80, "1.000.000"}};
// Row 10 of the return, typed: gross, net-income percentage, rate; then the
// tax, 2,000,000 x 50 % x 2 % = 20,000.
const std::pair<int, const char *> RowTen[] = {{42, "2000000"}, {43, "50"}, {44, "2"}};
// The SSPs paying the return: Pasal 23 1,500,000 + 900,000 + 20,000; Pasal 26 1,000,000.
const QList<Ssp> Ssps = {{"411124", "100", "1111222233334444", "2420000", "10082026"},
                         {"411127", "100", "5555666677778888", "1000000", "10082026"}};
// The report file: the return, its certificates, its SSPs (under the old
// four-digit account codes), the end line
// (10 lines: 1 return, 2 certificates, 2 SSPs).
const LineParts ReportLines = {
    {0,
     {"SPT;1;F113203;114;092542943407000;PT ZUZO MAKMUR;JL. MERDEKA 1;07;2026;0;1;3420000;Bukan Pemungut;10/08/2026;"
      "20/08/2026;",
      ";3420000;0;14/08/2026 09:00:00"}},
    {2,
     {"F113203;07;2026;0;092542943407000;PT ZUZO MAKMUR;JL. MERDEKA 1;-;10/08/2026;20/08/2026;10000000;15,00;"
      "1500000;",
      ";6000000;15,00;900000;", ";JASA LAIN;411124/100;2000000;50,00;2,00;20000;2420000;", ";5000000;20,00;1000000;",
      ";1000000;"}},
    {4,
     {"F113306;07;2026;0;013121660091000;CV SUMBER REJEKI;JL RAYA BOGOR 9;", ";15/07/2026;;10000000;15,00;1500000;",
      ";6000000;15,00;900000;"}},
    {5, {"F113308;07;2026;0;000000000000000;ZUZO LTD;SINGAPORE;", ";25/07/2026;;", ";5000000;20,00;1000000;"}},
    {7, {"SSP23;07;2026;1111222233334444;10/08/2026;2420000;0114;100"}},
    {8, {"SSP23;07;2026;5555666677778888;10/08/2026;1000000;0117;100"}},
    {9, {"#AKHIR;10;1;2;2"}},
};
// After the day come gross and tax of the dividend, gross and tax of the royalty, and the total
// tax, in the order of the columns in Certificates. The Pasal 26 certificate has no dividend,
// hence its two zeros.
const QStringList StoredRows = {
    "F113306|013121660091000|CV SUMBER REJEKI|JL RAYA BOGOR 9|15|10000000|1500000|6000000|900000|2400000",
    "F113308|000000000000000|ZUZO LTD|SINGAPORE|25|0|0|5000000|1000000|1000000"};

// The stored certificates: form, counterparty, day, the amount columns.
const FormColumns Certificates = {
    {"F113306", {"NPWPLT", "NmWPLT", "ALMLT", "Dtp", "A13", "A16", "A43", "A46", "JMLA6"}},
    {"F113308", {"NPWPLT", "NmWPLT", "ALMLT", "Dtp", "A12", "A15", "A32", "A35", "JMLA5"}}};

// Differs from its siblings in leaving tax on the certificates to the form: only gross amounts are
// typed there. It also works through row 10 of the return, including the refusal of a missing
// code, and reads the stored return back from the database. The stages build on one another, so
// their order matters.
class Pph23MonthTest : public QObject
{
    Q_OBJECT
private slots:
    void typedMonth()
    {
        Desk desk;
        Clerk::Desk &boxes = desk.clerk();
        QVERIFY(desk.start());
        QVERIFY(desk.logIn());
        QVERIFY(desk.newReturn('3'));

        Clerk::step(QStringLiteral("Pasal 23: a new counterparty by quick add"));
        QVERIFY(Clerk::menu(&desk.main(), {"mnuPPh", "mnuPPh23", "mnuBP23"}));
        QVERIFY(Clerk::window(QStringLiteral("frmF113306")));
        desk.quickAdd(QStringLiteral("CV SUMBER REJEKI"), QStringLiteral("Jl Raya Bogor 9"));
        counterparty(QStringLiteral("013121660091000"));
        QVERIFY(boxes.boxesAnswered());
        numberAndDate(15);
        Clerk::step(QStringLiteral("Pasal 23: dividend and royalty"));
        // Only the gross is typed. The stored row must still hold 1500000, so the form itself has
        // to apply the 15 %.
        Clerk::typeAt(QStringLiteral("txtFld(11)"), QStringLiteral("10000000"));
        Clerk::tabTo(QStringLiteral("txtFld(17)"));
        // Deliberately not the final amount: it becomes 6,000,000 from the list, which moves the
        // royalty's tax from 600,000 to 900,000.
        Clerk::type(QStringLiteral("4000000"));
        Clerk::enter();
        Clerk::step(QStringLiteral("Pasal 23: the first certificate saved"));
        QVERIFY(desk.save());
        QVERIFY(!Clerk::failed());

        Clerk::step(QStringLiteral("Pasal 23: the second certificate, without an NPWP"));
        counterparty(QStringLiteral("000000000000000"), QStringLiteral("budi santoso"), QStringLiteral("jl. mawar 2"));
        numberAndDate(20);
        // Its 300,000 of tax must vanish again with the deletion, from the totals as well as from
        // the return.
        Clerk::typeAt(QStringLiteral("txtFld(11)"), QStringLiteral("2000000"));
        Clerk::enter();
        QVERIFY(desk.save());
        Clerk::step(QStringLiteral("Pasal 23: closed"));
        pressButton(QStringLiteral("cmdTutup"));
        QVERIFY(!Clerk::failed());

        Clerk::step(QStringLiteral("Pasal 26: royalty to a foreign counterparty"));
        QVERIFY(Clerk::menu(&desk.main(), {"mnuPPh", "mnuPPh23", "mnuBP26On23"}));
        QVERIFY(Clerk::window(QStringLiteral("frmF113308")));
        counterparty(QStringLiteral("000000000000000"), QStringLiteral("zuzo ltd"), QStringLiteral("singapore"));
        numberAndDate(25);
        Clerk::tabTo(QStringLiteral("txtFld(17)"));
        Clerk::type(QStringLiteral("5000000"));
        // Queued after the typing but before Enter, since it is leaving the gross box that brings
        // up the message.
        boxes.answer(MsgResult::Ok, QStringLiteral("Tarif Dapat Diubah"));
        Clerk::enter();
        // Nothing is typed here; Enter passes the box with what it holds. The stored tax of
        // 1,000,000 is 5,000,000 x 20 %.
        Clerk::focus(QStringLiteral("txtFld(18)"));
        Clerk::enter();
        QVERIFY(desk.save());
        pressButton(QStringLiteral("cmdTutup"));
        QVERIFY(!Clerk::failed());

        Clerk::step(QStringLiteral("the list: a search by name"));
        QVERIFY(Clerk::menu(&desk.main(), {"mnuPPh", "mnuPPh23", "mnuDaftarBP23"}));
        QVERIFY(Clerk::window(QStringLiteral("frmD113205")));
        findIn(QStringLiteral("Final"), 2, QStringLiteral("sumber"));
        // The search leaves a single match, so the list must have shrunk to one page.
        QCOMPARE(Clerk::text(QStringLiteral("txtPageFinal")), QStringLiteral("Halaman 1 Dari 1 Halaman"));
        tickRow(1);
        Clerk::step(QStringLiteral("the list: the certificate opened and its royalty changed"));
        pressButton(QStringLiteral("cmdUbah"));
        QVERIFY(Clerk::window(QStringLiteral("frmF113306")));
        QCOMPARE(Clerk::text(QStringLiteral("txtFld(9)")), QStringLiteral("CV SUMBER REJEKI"));
        Clerk::tabTo(QStringLiteral("txtFld(17)"));
        Clerk::type(QStringLiteral("6000000"));
        Clerk::enter();
        QVERIFY(desk.save()); // a stored certificate goes back to the list once saved
        QVERIFY(Clerk::window(QStringLiteral("frmD113205")));

        QVERIFY(desk.deleteFound(QStringLiteral("Final"), QStringLiteral("budi")));

        Clerk::step(QStringLiteral("the list: its totals after the search is cleared"));
        findIn(QStringLiteral("Final"), 0, QString());
        for (const auto &[box, amount] : ListTotals)
            QCOMPARE(Clerk::text(QStringLiteral("txtFld(%1)").arg(box)), QString::fromLatin1(amount));

        Clerk::step(QStringLiteral("the list: its preview"));
        Clerk::alt('D'); // "&Daftar Bukti Pemotongan PPh Pasal 23/26"
        QVERIFY(
            desk.previewShows({"16.000.000", "2.400.000", "5.000.000", "1.000.000", "CV SUMBER REJEKI", "ZUZO LTD"}));
        // The check above only looks for texts that must be there and would not notice an extra
        // row, so the deleted counterparty is ruled out separately, in the capitals in which names
        // are printed.
        QVERIFY(!desk.previews().texts.last().contains(QLatin1String("BUDI")));
        pressButton(QStringLiteral("cmdTutup"));

        Clerk::step(QStringLiteral("the stored certificates"));
        QCOMPARE(storedRows(Certificates), StoredRows);

        Clerk::step(QStringLiteral("the return: its cells after the recalculation"));
        QVERIFY(Clerk::menu(&desk.main(), {"mnuPPh", "mnuPPh23", "mnuSPT23"}));
        QVERIFY(Clerk::window(QStringLiteral("frmF113203")));
        // Compared before anything is typed on the return, so these amounts can only have come
        // from the certificates.
        for (const auto &[box, amount] : ReturnCells)
            QCOMPARE(Clerk::text(QStringLiteral("txtFld(%1)").arg(box)), QString::fromLatin1(amount));
        Clerk::step(QStringLiteral("the return: the payment date typed"));
        Clerk::tabTo(QStringLiteral("DTPicker3"));
        Clerk::type(afterPeriod(10));
        Clerk::enter();
        Clerk::step(QStringLiteral("the return: row 10 typed along its cells, its empty code passed first"));
        Clerk::tabTo(QStringLiteral("txtFld(40)"));
        Clerk::type(QStringLiteral("jasa lain"));
        Clerk::tab();
        Clerk::focus(QStringLiteral("txtFld(94)"));
        // Leaves the code box empty on purpose, which sets up the message that the tax box brings
        // on further down.
        Clerk::tab();
        // Tab is used here instead of Enter. The tax is not part of RowTen because it is typed
        // twice, first without and then with the code.
        for (const auto &[box, typed] : RowTen) {
            Clerk::typeAt(QStringLiteral("txtFld(%1)").arg(box), QString::fromLatin1(typed));
            Clerk::tab();
        }
        Clerk::step(QStringLiteral("the return: row 10 asks for its code"));
        // Waits for the complaint about the empty code, which comes when the tax is entered. The
        // boxesAnswered() check after it proves that the message really appeared.
        boxes.answer(MsgResult::Ok, QStringLiteral("Kode Map/Kode Jenis Setoran Harus Diisi"));
        Clerk::typeAt(QStringLiteral("txtFld(45)"), QStringLiteral("20000"));
        Clerk::tab();
        QVERIFY(boxes.boxesAnswered());
        Clerk::typeAt(QStringLiteral("txtFld(94)"), QStringLiteral("411124/100"));
        Clerk::tabTo(QStringLiteral("txtFld(45)"), 4);
        // The tax is entered again now that the code is there: 2,000,000 x 50 % x 2 % = 20,000.
        Clerk::type(QStringLiteral("20000"));
        Clerk::tab();
        QVERIFY(Clerk::focus(QStringLiteral("txtFld(49)")));
        // Only box 46 is checked again, as row 10 adds to the Pasal 23 total: 2,400,000 + 20,000 =
        // 2,420,000. The Pasal 26 tax stays at 1,000,000.
        QVERIFY(desk.finishReturn({"DTPicker2", "cmdSimpan", "cmdCetak", "cmdTutup"}, {{46, "2.420.000"}},
                                  QStringLiteral("2.420.000")));
        // Looks past the form at what was stored. The query has no WHERE clause, so it relies on
        // F113203 holding just the return made by this test.
        const Recordset ret = cDataGateway().OpenRecordset(
            QStringLiteral("SELECT TGL_SETOR, TGL_LAPOR, B1101, B1102, B1106, JMLB16, JMLB26 FROM F113203"));
        // The day 20 is typed nowhere in this method; it is expected after finishReturn() has
        // worked on DTPicker2. Amounts are stored as plain digits, without the dots shown on the
        // form.
        QCOMPARE(
            QStringList({ret.value("TGL_SETOR").toDate().toString(QStringLiteral("ddMMyyyy")),
                         ret.value("TGL_LAPOR").toDate().toString(QStringLiteral("ddMMyyyy")), ret.text("B1101"),
                         ret.text("B1102"), ret.text("B1106"), ret.text("JMLB16"), ret.text("JMLB26")}),
            QStringList({afterPeriod(10), afterPeriod(20), "JASA LAIN", "411124/100", "20000", "2420000", "1000000"}));

        QVERIFY(desk.paySsps({"mnuPPh", "mnuPPh23", "mnuSSPPBK23", "sMnuSSP23"}, Ssps));
        // Due and paid agree, 2,420,000 + 1,000,000 = 3,420,000, because this return has no
        // payments kept in lists of their own.
        QCOMPARE(Clerk::text(QStringLiteral("txtJmlDbyr")), QStringLiteral("3.420.000"));
        QCOMPARE(Clerk::text(QStringLiteral("txtJmlSSP")), QStringLiteral("3.420.000"));
        pressButton(QStringLiteral("cmdClose"));

        const QStringList file = lines(desk.reportFile(2, QStringLiteral("0925429434070000720260F113203")));
        Clerk::step(QStringLiteral("the report file's lines"));
        // Guards the line numbers used by ReportLines, the highest of which is 9; a shorter file
        // is reported here as a wrong count.
        QCOMPARE(file.size(), 10);
        QVERIFY(linesHold(file, ReportLines));
        QVERIFY(desk.clerk().boxesAnswered());
    }
};

ZZ_TEST(Pph23MonthTest)
#include "pph23_month_test.moc"

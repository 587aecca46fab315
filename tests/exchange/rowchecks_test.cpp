/*
 * Feeds hand-made lines to the import's text reader, row checks and counterparty collection, and
 * compares the exact outcome. Fixtures supply a context for one family and the fields of a valid
 * line for one form code, with chosen positions replaced; the check appends its reasons to a
 * string, and an empty string means the line passed. The context is the state that lines share:
 * numbers in use, certificates that attachments look up, reference lists and collected
 * counterparties. Tests about earlier lines therefore keep one context and feed it in order, while
 * table-driven tests build a fresh one per row. Qt Test pairs a slot with the one of the same name
 * ending in _data, which supplies its rows.
 */
#include "tests/exchange/ImportFixtures.h"
#include "tests/support/TestRegistry.h"

#include "library/core/LibraryError.h"
#include "library/exchange/ImportChecks.h"
#include "library/exchange/ImportFamilies.h"
#include "library/exchange/ImportLayouts.h"
#include "library/exchange/ImportText.h"

#include <QTest>

using ImportFixtures::line;
using M = QMap<int, QString>;

namespace {
// Makes text of an exact length, so that a limit can be tried on both sides, such as a name of 50
// characters that passes and one of 51 that does not.
QString repeat(int n)
{
    return QString(n, QLatin1Char('x'));
}

// Adds one certificate number and one NTPP that count as already stored. Rows that should meet a
// stored duplicate use exactly these two texts, so a change to either here must be made in those
// rows as well.
ImportContext storedContext(int pasal)
{
    ImportContext c = ImportFixtures::context(pasal);
    c.storedNoBukti = {QStringLiteral("BP-STORED")};
    c.storedNtpp = {QStringLiteral("9999999999999999")};
    return c;
}

// Takes the fields by value, so whatever the check rewrites in them is lost to the caller, but the
// context by reference, so that what one line leaves there is seen by the next call with the same
// context.
QString check(QStringList fields, ImportContext &c)
{
    QString reasons;
    const bool ok = CekBaris(fields, c, reasons);
    // The verdict must be true exactly when no reason was given. On a mismatch the prefix keeps
    // the result from being empty, so a line refused without a reason cannot pass for a valid one.
    if (ok != reasons.isEmpty())
        return QStringLiteral("verdict and reasons disagree: ") + reasons;
    return reasons;
}
} // namespace

// How a field's text reads as a number or a date.
class ImportTextTest : public QObject
{
    Q_OBJECT
private slots:
    // The point only groups thousands and the comma marks the decimals, so 1.500.000 is a number
    // while 2.5 and 15.00 are not. In rows that are not numeric the last two columns are fillers,
    // which the test does not reach.
    void numbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("numeric");
        QTest::addColumn<qint64>("whole"); // half to even
        QTest::addColumn<qint64>("cents"); // two places, half up
        // Qt Test wants the streamed type to match the column's type, and a bare literal would be
        // an int, hence the qint64 around each value.
        QTest::newRow("grouped") << "1.500.000" << true << qint64(1500000) << qint64(150000000);
        QTest::newRow("decimal comma") << "15,00" << true << qint64(15) << qint64(1500);
        QTest::newRow("exponent") << "1,5E+07" << true << qint64(15000000) << qint64(1500000000);
        QTest::newRow("signed") << " -7 " << true << qint64(-7) << qint64(-700);
        // As a whole, a tie goes to the even neighbour: 4,5 gives 4 here and 5,5 gives 6 in the
        // next row. In cents both are exact, 450 and 550, so only the whole column shows the
        // rounding.
        QTest::newRow("half to even down") << "4,5" << true << qint64(4) << qint64(450);
        QTest::newRow("half to even up") << "5,5" << true << qint64(6) << qint64(550);
        // Times 100 this is 12.5, which half up turns into 13. Half to even would give 12, so this
        // row tells the two kinds of rounding apart.
        QTest::newRow("half up cents") << "0,125" << true << qint64(0) << qint64(13);
        QTest::newRow("point as decimals") << "2.5" << false << qint64(0) << qint64(0);
        QTest::newRow("point two decimals") << "15.00" << false << qint64(0) << qint64(0);
        // Thirty digits still count as a number, and one more does not. The two zeros are fillers:
        // the real value is far beyond qint64, and the test returns before it compares them.
        QTest::newRow("thirty digits") << QString(30, '9') << true << qint64(0) << qint64(0);
        QTest::newRow("thirty-one digits") << QString(31, '1') << false << qint64(0) << qint64(0);
        QTest::newRow("exponent 31") << "1E31" << false << qint64(0) << qint64(0);
        QTest::newRow("letters") << "12a" << false << qint64(0) << qint64(0);
        QTest::newRow("empty") << "" << false << qint64(0) << qint64(0);
        QTest::newRow("half up from a dropped five") << "0,005" << true << qint64(0) << qint64(1);
        // This is 0.49 of a cent and gives 0. Rounding one digit at a time would first make it
        // 0,005 and then a full cent, so the dropped part has to be judged as a whole.
        QTest::newRow("below the half") << "0,0049" << true << qint64(0) << qint64(0);
        QTest::newRow("far below the places") << "0,00009" << true << qint64(0) << qint64(0);
        // Anything behind the five ends the tie: 2,50001 goes to 3, where an exact 2,5 would go to
        // the even 2. Digits far behind the comma must therefore not be thrown away before the tie
        // is decided.
        QTest::newRow("beyond the half") << "2,50001" << true << qint64(3) << qint64(250);
        QTest::newRow("negative half") << "-2,5" << true << qint64(-2) << qint64(-250);
        QTest::newRow("negative zero") << "-0,00" << true << qint64(0) << qint64(0);
        QTest::newRow("zeros inside") << "1.000.001,000" << true << qint64(1000001) << qint64(100000100);
        // The limit counts the digits as written and not the size of the value: thirty zeros and a
        // 1 are 31 digits, so the text is refused although it stands for 1.
        QTest::newRow("leading zeros count") << (QString(30, '0') + '1') << false << qint64(0) << qint64(0);
        QTest::newRow("negative exponent") << "125E-2" << true << qint64(1) << qint64(125);
        // A text of 15 characters, as long as an NPWP, that reads as a number although it holds a
        // comma. Being numeric is thus no proof that a field consists of digits.
        QTest::newRow("NPWP with comma") << "1234567890123,4" << true << qint64(1234567890123)
                                         << qint64(123456789012340);
    }
    void numbers()
    {
        QFETCH(QString, text);
        QFETCH(bool, numeric);
        QFETCH(qint64, whole);
        QFETCH(qint64, cents);
        const auto n = ImportText::number(text);
        QCOMPARE(n.has_value(), numeric);
        // The row with thirty digits has no value that fits in qint64, so only its being a number
        // is tested. The length can serve as the sign because the other numeric rows are all much
        // shorter.
        if (!numeric || text.size() >= 30)
            return;
        QCOMPARE(n->whole().value(), whole);
        QCOMPARE(n->scaled(2).value(), cents);
    }
    // A value rounded up into a nineteenth digit is refused as the same value
    // written in full is: a text and its written value read alike.
    void scaledValuesStayWithinEighteenDigits_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("places");
        QTest::addColumn<bool>("fits");
        QTest::addColumn<qint64>("scaled");
        // In cents this is 999999999999999999.5, which rounds up to a 1 with 18 zeros, a
        // nineteenth digit. A qint64 could still hold that, so the refusal comes from the limit of
        // 18 digits and not from an overflow.
        QTest::newRow("cents rounded past 18 digits") << "9999999999999999,995" << 2 << false << qint64(0);
        QTest::newRow("cents rounded from 999") << "9999999999999999,999" << 2 << false << qint64(0);
        QTest::newRow("19 digits once scaled") << "10000000000000000" << 2 << false << qint64(0);
        // Here the dropped part is 0.4 of a cent, so the value stays at 18 nines, the largest that
        // fits.
        QTest::newRow("cents rounded down") << "9999999999999999,994" << 2 << true << qint64(999999999999999999);
        // The last digit, 9, is odd, so the tie moves away from zero to a 1 with 18 zeros and no
        // longer fits. The next row shows that the limit holds for negative values too.
        QTest::newRow("whole rounded past 18 digits") << "999999999999999999,5" << 0 << false << qint64(0);
        QTest::newRow("negative rounded past 18 digits") << "-999999999999999999,5" << 0 << false << qint64(0);
        QTest::newRow("18 digits whole") << "-999999999999999999" << 0 << true << qint64(-999999999999999999);
    }
    void scaledValuesStayWithinEighteenDigits()
    {
        QFETCH(QString, text);
        QFETCH(int, places);
        QFETCH(bool, fits);
        QFETCH(qint64, scaled);
        const auto n = ImportText::number(text);
        QVERIFY(n.has_value());
        // The expected side for a refused value is an empty optional, so a result of zero cannot
        // be mistaken for a refusal.
        QCOMPARE(n->scaled(places, places == 0), fits ? std::optional<qint64>(scaled) : std::nullopt);
    }
    // A cell's text that the load reads is stored by the import as read,
    // without its window's setter: for every cell it does that for, the
    // setter gives back the very value read (type and all), refusing nothing.
    void aCellReadAsStoredIsWhatItsSetterStores()
    {
        // One list serves cells of every kind, since a text that a cell cannot read is skipped
        // further down. Neighbouring texts lie on both sides of a change in length, such as 99 and
        // 100, 9999 and 10000, or 15 and 16 digits, where a reader and a setter with different
        // limits would part.
        const QStringList texts = {"0",
                                   "1",
                                   "2",
                                   "7",
                                   "12",
                                   "31",
                                   "99",
                                   "100",
                                   "9999",
                                   "10000",
                                   "1.500",
                                   "1.500.000",
                                   "999.999.999.999.999",
                                   "1.000.000.000.000.000",
                                   "5,00",
                                   "5,5",
                                   "0,10",
                                   "2,125",
                                   "99,99",
                                   "100,00",
                                   "0,005",
                                   "-1",
                                   "1E3",
                                   "1,5E+07",
                                   "01/05/2007",
                                   "1/1/2007",
                                   "29/02/2008",
                                   "31/12/0999",
                                   "JL. MAWAR 1",
                                   "092542943407000",
                                   "1234567890123456",
                                   QString(100, 'x'),
                                   QString(255, 'y')};
        int checked = 0;
        for (const int pasal : {21, 22, 23, 4, 15})
            for (const QString &code : ImportFamilies::formCodes(pasal)) {
                const ImportLayouts::Layout &layout = ImportLayouts::of(code);
                for (const FieldDef *cell : layout.cells) {
                    // Leaves out layouts without a form, positions without a cell and cells whose
                    // text is not taken as read. The pointer has to be tested before readAsStored,
                    // which is given the cell itself.
                    if (!layout.form || !cell || !ImportLayouts::readAsStored(*cell))
                        continue;
                    for (const QString &text : texts) {
                        const auto read = ImportLayouts::read(*cell, text);
                        if (!read)
                            continue;
                        const QString what = QStringLiteral("%1 %2 \"%3\"").arg(code, cell->name, text);
                        QVariant stored;
                        // A setter refuses by throwing. Catching it here turns the refusal into a
                        // failure that names the form code, the cell and the text, which an
                        // exception leaving the slot would not do.
                        try {
                            stored = Fields::accept(*cell, *read);
                        } catch (const LibraryError &e) {
                            QFAIL(qPrintable(what + QStringLiteral(" refused: ") + e.description()));
                        }
                        // The type is compared separately because QVariant's equality converts
                        // between numeric types: an int 5 and a double 5 compare as equal, yet
                        // they are not the same stored value.
                        QVERIFY2(stored.metaType() == read->metaType() && stored == *read, qPrintable(what));
                        ++checked;
                    }
                }
            }
        // Everything above may be skipped by a continue, so without this count the test would pass
        // even if no cell were compared at all.
        QVERIFY(checked > 1000);
    }
    void comparisonsAndDates()
    {
        // A code is compared by its value and not by its spelling: 01 is 1 and 2,0 is 2. Nothing
        // is rounded on the way, so 1,5 is neither 1 nor 2.
        QVERIFY(ImportText::isCode(u"01", {1}));
        QVERIFY(!ImportText::isCode(u"1,5", {1, 2}));
        QVERIFY(ImportText::isCode(u"2,0", {2}));
        // The comparison uses the exact value: 100,01 lies above 100 although its whole part
        // equals it. Two lines down, thirty nines are compared as well, a value that would not fit
        // in qint64.
        QCOMPARE(ImportText::number(u"100,01")->compare(100), 1);
        QCOMPARE(ImportText::number(u"-0,5")->compare(0), -1);
        QCOMPARE(ImportText::number(QString(30, '9'))->compare(100), 1);
        // Day and month may have one digit, but the order is day, month, year with slashes, the
        // year needs four digits, and the day must exist in that month, so 31 June gives an
        // invalid date.
        QCOMPARE(ImportText::date(u"31/5/2007"), QDate(2007, 5, 31));
        QVERIFY(!ImportText::date(u"31/06/2007").isValid());
        QVERIFY(!ImportText::date(u"2007-05-01").isValid());
        QVERIFY(!ImportText::date(u"1/5/07").isValid());
        QVERIFY(!ImportText::digitsOnly(u"1234567890123,4"));
    }
};
ZZ_TEST(ImportTextTest)

// The rules every family shares and each family's own, as message sequences.
class RowChecksTest : public QObject
{
    Q_OBJECT
private slots:
    void messages_data()
    {
        QTest::addColumn<int>("pasal");
        // The fixture's valid line has positions counted from zero: 0 form code, 1 month, 2 year,
        // 3 revision, 4 NPWP, 5 name, 6 address, 7 certificate number or NTPP, 8 date. From 9 on,
        // the meaning depends on the form.
        QTest::addColumn<QStringList>("fields");
        // The whole text is compared, so the order of the reasons counts, and so does the "; "
        // that ends each one, the last included.
        QTest::addColumn<QString>("reasons");

        // Shared rules, on Pasal 21/26 lines.
        QTest::newRow("52 empty fields")
            << 21 << ImportFixtures::blank(21)
            << "Zuzo Pajak Tidak Boleh Kosong; Tahun Pajak Tidak Boleh Kosong; "
               "Kode Pembetulan Tidak Boleh Kosong; Kode Formulir Tidak Boleh Kosong; "
               "NPWP Tidak Boleh Kosong; Nomor Bukti Potong Tidak Boleh Kosong; "
               "Tanggal Pemotongan Tidak Boleh Kosong; Nama WP Dipotong Tidak Boleh Kosong; "
               "Alamat WP Dipotong Tidak Boleh Kosong; ";
        QTest::newRow("valid F113301") << 21 << line("F113301") << "";
        QTest::newRow("F113302 without income fields") << 21 << line("F113302") << "";
        // The load is for May, so 5 passes, while 06 is refused below although it is a real month.
        // The year is treated differently: 2006 passes in a load whose dates lie in 2007.
        QTest::newRow("month 5") << 21 << line("F113301", {{1, "5"}}) << "";
        QTest::newRow("month 13") << 21 << line("F113301", {{1, "13"}}) << "Zuzo Pajak Tidak Valid; ";
        QTest::newRow("month 06") << 21 << line("F113301", {{1, "06"}}) << "Zuzo Pajak Tidak Valid; ";
        QTest::newRow("year 07") << 21 << line("F113301", {{2, "07"}}) << "Tahun Pajak Tidak Valid; ";
        QTest::newRow("year 2006 passes") << 21 << line("F113301", {{2, "2006"}}) << "";
        QTest::newRow("revision 10") << 21 << line("F113301", {{3, "10"}}) << "";
        QTest::newRow("revision 100") << 21 << line("F113301", {{3, "100"}}) << "Kode Pembetulan Tidak Valid; ";
        // Position 9 is empty as well, which a valid F113301 may not have. Only the form code is
        // reported, because an unknown code keeps the rules of a particular form from running.
        QTest::newRow("form code lower case")
            << 21 << line("F113301", {{0, "f113301"}, {9, ""}}) << "Kode Formulir Tidak Valid; ";
        // An NPWP of zeros passes, alone or with an office in its tenth to twelfth digits. In
        // 000000000000123 the office digits are 000 but the number is not all zeros, and that is
        // refused.
        QTest::newRow("nil NPWP") << 21 << line("F113301", {{4, "000000000000000"}}) << "";
        QTest::newRow("nil NPWP with office") << 21 << line("F113301", {{4, "000000000123000"}}) << "";
        QTest::newRow("office 000") << 21 << line("F113301", {{4, "000000000000123"}})
                                    << "Kode KPP WP Dipotong Tidak Valid; ";
        QTest::newRow("check digit refused")
            << 21 << line("F113301", {{4, "991216600910000"}}) << "NPWP WP Dipotong Tidak Valid; ";
        QTest::newRow("display form") << 21 << line("F113301", {{4, "01.312.166.0-091.000"}})
                                      << "NPWP Harus Berupa Digit Angka; ";
        // This text is exactly 15 characters long, so a test of the length alone would let it
        // through. The digits are judged first, and one reason is given.
        QTest::newRow("comma is no digit")
            << 21 << line("F113301", {{4, "1234567890123,4"}}) << "NPWP Harus Berupa Digit Angka; ";
        QTest::newRow("NPWP 14 digits") << 21 << line("F113301", {{4, "01312166009100"}})
                                        << "NPWP WP Dipotong Harus 15 Digit; ";
        QTest::newRow("number of 31") << 21 << line("F113301", {{7, repeat(31)}})
                                      << "Panjang Nomor Bukti Potong Maksimal 30 Karakter; ";
        QTest::newRow("number stored") << 21 << line("F113301", {{7, "BP-STORED"}})
                                       << "Nomor Bukti Potong Telah Dipakai; ";
        // The numbers the families keep their drafts under: the store could never take them.
        QTest::newRow("Pasal 21 draft's number")
            << 21 << line("F113302", {{7, "TempleteKodeNoBukti"}}) << "Nomor Bukti Potong Telah Dipakai; ";
        QTest::newRow("Pasal 15 draft's number")
            << 15 << line("F113315", {{7, "-"}}) << "Nomor Bukti Potong Telah Dipakai; ";
        QTest::newRow("Pasal 22 draft's number")
            << 22 << line("F113303", {{7, "-"}}) << "Nomor Bukti Pungut Telah Dipakai; ";
        QTest::newRow("Pasal 4 draft's number")
            << 4 << line("F113309", {{7, "-"}}) << "Nomor Bukti Potong Telah Dipakai; ";
        QTest::newRow("Pasal 23 draft's number")
            << 23 << line("F113307", {{7, "-"}}) << "Nomor Bukti Potong Telah Dipakai; ";
        QTest::newRow("Pasal 24 row numbered by the store") << 15 << line("PPh24", {{7, "-"}}) << "";
        // The last day of the month still passes and the first of the next does not. A date that
        // does not exist, such as 32 May, gets the same reason as one outside the month.
        QTest::newRow("31 May") << 21 << line("F113301", {{8, "31/05/2007"}}) << "";
        QTest::newRow("1 June") << 21 << line("F113301", {{8, "01/06/2007"}}) << "Tanggal Pemotongan Tidak Valid; ";
        QTest::newRow("no date") << 21 << line("F113301", {{8, "32/05/2007"}}) << "Tanggal Pemotongan Tidak Valid; ";
        QTest::newRow("name 50, address 255") << 21 << line("F113301", {{5, repeat(50)}, {6, repeat(255)}}) << "";
        QTest::newRow("name 51, address 256")
            << 21 << line("F113301", {{5, repeat(51)}, {6, repeat(256)}})
            << "Panjang Nama WP Dipotong Maksimal 50 Karakter; Panjang Alamat WP Dipotong Maksimal 255 Karakter; ";
        QTest::newRow("invoice 101") << 21 << line("F113301", {{51, repeat(101)}})
                                     << "Panjang Invoice Maksimal 100 Karakter; ";

        // Pasal 21/26's own rules.
        QTest::newRow("the seven of F113301")
            << 21 << line("F113301", {{9, ""}, {10, ""}, {11, ""}, {12, ""}, {25, ""}, {33, ""}, {35, ""}})
            << "Kode Upah Pegawai Tidak Boleh Kosong; Kode PTKP Pegawai Tidak Boleh Kosong; "
               "Kode PTKP Komisi Distributor MLM/Direct Selling Tidak Boleh Kosong; "
               "Kode PTKP Pegawai Honorer Tidak Boleh Kosong; Kode Pegawai Tidak Boleh Kosong; "
               "Jumlah Tanggungan PTKP Tidak Boleh Kosong; Jumlah Hari Kerja Pegawai Tidak Boleh Kosong; ";
        // Reasons come in the order of the rules, not of the positions. With all seven fields
        // empty, the row above expects the reason for position 35 before those for 11 and 12.
        QTest::newRow("PTKP 3, code letter") << 21 << line("F113301", {{10, "3"}, {35, "A"}})
                                             << "Kode PTKP Pegawai Tidak Valid; Kode Pegawai Tidak Valid; ";
        QTest::newRow("code 01") << 21 << line("F113301", {{9, "01"}}) << "";
        // Both upper limits are inclusive: 100 dependants and 31 days pass, while 101 and 32 do
        // not. Negative and fractional counts get the same reasons as counts that are too large.
        QTest::newRow("dependants 100, days 31") << 21 << line("F113301", {{11, "100"}, {12, "31"}}) << "";
        QTest::newRow("dependants 101, days 32")
            << 21 << line("F113301", {{11, "101"}, {12, "32"}})
            << "Jumlah Tanggungan PTKP Tidak Valid; Jumlah Hari Kerja Pegawai Tidak Valid; ";
        QTest::newRow("negative and fractional counts")
            << 21 << line("F113301", {{11, "-1"}, {12, "2,5"}})
            << "Jumlah Tanggungan PTKP Tidak Valid; Jumlah Hari Kerja Pegawai Tidak Valid; ";
        // A failed shared rule does not stop this family's own rules: the wrong month and the
        // wrong number of days are both reported. Service codes of Pasal 23 behave differently, as
        // a row further down shows.
        QTest::newRow("month 13 and days 40") << 21 << line("F113301", {{1, "13"}, {12, "40"}})
                                              << "Zuzo Pajak Tidak Valid; Jumlah Hari Kerja Pegawai Tidak Valid; ";
        // Cells that cannot hold the value, after the family's rules.
        QTest::newRow("cells refuse") << 21 << line("F113301", {{13, "abc"}, {14, "100"}, {16, "-5"}, {26, "x"}})
                                      << "Penghasilan Bruto 1 (Rp.) Tidak Valid; Tarif 1 (%) Tidak Valid; "
                                         "Penghasilan Bruto 2 (Rp.) Tidak Valid; Jumlah Tanggungan 5 Tidak Valid; ";
        // Position 50 may hold any text without a complaint. In the next row the same goes for
        // position 9 on an F113302 line, although on F113301 that position is a code that must be
        // filled.
        QTest::newRow("total is not read") << 21 << line("F113301", {{50, "abc"}}) << "";
        QTest::newRow("F113302 neutral position") << 21 << line("F113302", {{9, "abc"}}) << "";

        // Pasal 23/26.
        QTest::newRow("56 empty fields")
            << 23 << ImportFixtures::blank(23)
            << "Zuzo Pajak Tidak Boleh Kosong; Tahun Pajak Tidak Boleh Kosong; "
               "Kode Pembetulan Tidak Boleh Kosong; Kode Formulir Tidak Boleh Kosong; "
               "NPWP Tidak Boleh Kosong; Nomor Bukti Potong Tidak Boleh Kosong; "
               "Tanggal Pemotongan Tidak Boleh Kosong; Nama WP Dipotong Tidak Boleh Kosong; "
               "Alamat WP Dipotong Tidak Boleh Kosong; ";
        // Positions 34, 39 and 44 hold the three service codes of F113306. For this month 33 is
        // the highest that passes, and the next row has 34 refused.
        QTest::newRow("bound 33 in May 2007") << 23 << line("F113306", {{34, "1"}, {39, "2"}, {44, "33"}}) << "";
        QTest::newRow("code 34 in May 2007")
            << 23 << line("F113306", {{34, "1"}, {39, "2"}, {44, "34"}}) << "Kode Jasa Untuk BP F113306 Tidak Valid; ";
        // The context is still the one for 2007, but the line says 2006, and the line's own year
        // sets the bound: 37 passes here although May 2007 stops at 33.
        QTest::newRow("own year 2006 bounds at 37") << 23 << line("F113306", {{2, "2006"}, {44, "37"}}) << "";
        QTest::newRow("own year 2006, 38")
            << 23 << line("F113306", {{2, "2006"}, {44, "38"}}) << "Kode Jasa Untuk BP F113306 Tidak Valid; ";
        QTest::newRow("code -1") << 23 << line("F113306", {{34, "-1"}}) << "Kode Jasa Untuk BP F113306 Tidak Valid; ";
        // Each code is followed by its gross amount, in 35, 40 and 45. The first pair is empty and
        // the second has a code with an amount of 0, so the reason comes from the third, where
        // 2500000 stands without a code.
        QTest::newRow("code missing for an amount")
            << 23 << line("F113306", {{34, ""}, {39, "7"}, {44, ""}, {35, ""}, {40, "0"}, {45, "2500000"}})
            << "Kode Jasa Untuk BP F113306 Harus Diisi; ";
        // An amount of 0 does not excuse a code that is given: 99 is still held against the bound.
        // The two pairs without a code add no reason.
        QTest::newRow("given code 99 is tested") << 23 << line("F113306", {{34, "99"}, {39, ""}, {44, ""}, {35, "0"}})
                                                 << "Kode Jasa Untuk BP F113306 Tidak Valid; ";
        // Service codes are judged only on a line without an earlier reason. The missing name is
        // reported, and the code 99 is passed over in silence.
        QTest::newRow("refused earlier: no service message")
            << 23 << line("F113306", {{5, ""}, {34, "99"}}) << "Nama WP Dipotong Tidak Boleh Kosong; ";
        QTest::newRow("F113307 judged by shared rules") << 23 << line("F113307", {{34, "zz"}, {51, "9"}}) << "";

        // Pasal 4 ayat (2).
        QTest::newRow("self-paid rent") << 4
                                        << line("FSewaTnhBgn", {{4, ""}, {5, ""}, {6, ""}, {7, "0000000000000000"}})
                                        << "";
        // On self-paid forms position 8 is the date of payment, which may not lie before the month
        // but may lie after it: 30 April is refused and 15 August passes. A certificate dated in
        // August is refused, as a later row shows.
        QTest::newRow("self-paid 30 April")
            << 4 << line("FJasaKonstruksi", {{8, "30/04/2007"}}) << "Tanggal SSP Tidak Valid; ";
        QTest::newRow("self-paid August") << 4 << line("FJasaKonstruksi", {{8, "15/08/2007"}}) << "";
        QTest::newRow("certificate August")
            << 4 << line("F113309", {{8, "15/08/2007"}}) << "Tanggal Pemotongan Tidak Valid; ";
        QTest::newRow("self-paid NTPP stored")
            << 4 << line("FSewaTnhBgn", {{7, "9999999999999999"}}) << "NTPP Telah Dipakai; ";
        // The text has the right length of 16, so this row reaches the test for digits. The next
        // one has digits only, but five of them, and gets the reason for the length.
        QTest::newRow("NTPP letters") << 4 << line("FSewaTnhBgn", {{7, "12345678901234AB"}})
                                      << "Input NTPP Harus Berupa Digit Angka 0 - 9; ";
        QTest::newRow("NTPP five") << 4 << line("FSewaTnhBgn", {{7, "12345"}}) << "Panjang NTPP Harus 16 Karakter; ";
        // Position 51 is the holding period and 52 the time period. The time period may not be the
        // shorter of the two, and here it is, with 30 against 31.
        QTest::newRow("holding 31 time 30")
            << 4 << line("F113317", {{51, "31"}})
            << "Time Periode Obligasi Tidak Boleh Lebih Kecil Dari Holding Periode Obligasi; ";
        // Too many digits do not end the judgement: 1000 is reported for its length and is then
        // still compared with 365, which gives a second reason.
        QTest::newRow("holding 1000 time 365")
            << 4 << line("F113317", {{51, "1000"}, {52, "365"}})
            << "Holding Periode Obligasi Maksimal 3 Digit Angka; "
               "Time Periode Obligasi Tidak Boleh Lebih Kecil Dari Holding Periode Obligasi; ";
        // Letters cannot be compared with the time period, so only the wrong text is reported for
        // the holding period. The empty serial number in position 15 is reported all the same.
        QTest::newRow("holding letters") << 4 << line("F113317", {{51, "ab"}, {15, ""}})
                                         << "Holding Periode Obligasi Tidak Valid (Harus Berupa Digit Angka); "
                                            "Nomor Seri Obligasi Tidak Boleh Kosong; ";
        QTest::newRow("bond: date, maturity, serial")
            << 4 << line("F113317", {{8, ""}, {48, ""}, {15, ""}})
            << "Tanggal Pemotongan/SSP Tidak Boleh Kosong; Tanggal Jatuh Tempo Obligasi Tidak Boleh Kosong; "
               "Nomor Seri Obligasi Tidak Boleh Kosong; ";
        QTest::newRow("storage 4 empty") << 4 << line("F113310", {{26, ""}})
                                         << "Kode Tempat Penyimpanan 4 Tidak Boleh Kosong; ";
        QTest::newRow("storage 4 is 2, kind 3") << 4 << line("F113310", {{26, "2"}, {10, "3"}})
                                                << "Kode Jenis WP Tidak Valid; Kode Tempat Penyimpanan 4 Tidak Valid; ";
        QTest::newRow("SKB5 of 101") << 4 << line("F113310", {{57, repeat(101)}})
                                     << "Panjang Nomor SKB5 Maksimal 100 Karakter; ";
        // Kind 2 (self-paid) is stored and exported, so it comes back in.
        QTest::newRow("rent kind 2") << 4 << line("F113312", {{11, "2"}}) << "";
        QTest::newRow("rent kind 4") << 4 << line("F113312", {{11, "4"}}) << "Kode Jenis BP Tidak Valid; ";
        // The kinds allowed in position 11 are not the same for each form: 3 passes for
        // construction, while rent, in the row before, refuses 4.
        QTest::newRow("construction kind 3") << 4 << line("F113316", {{11, "3"}}) << "";
        QTest::newRow("prize 6 of 51") << 4 << line("F113309", {{35, repeat(51)}})
                                       << "Panjang Jenis Hadiah Undian 6 Maksimal 50 Karakter; ";
        QTest::newRow("exchange empty") << 4 << line("F113311", {{9, ""}})
                                        << "Nama Bursa Harus Diisi (Tidak Boleh Kosong); ";

        // Pasal 22.
        QTest::newRow("all blank 22") << 22 << ImportFixtures::blank(22)
                                      << "Zuzo Pajak Tidak Boleh Kosong; Tahun Pajak Tidak Boleh Kosong; "
                                         "Kode Pembetulan Tidak Boleh Kosong; Kode Formulir Tidak Boleh Kosong; "
                                         "Tanggal Pemungutan Tidak Boleh Kosong; NPWP Tidak Boleh Kosong; "
                                         "Nama WP Tidak Boleh Kosong; Alamat WP Tidak Boleh Kosong; ";
        QTest::newRow("self-paid import")
            << 22 << line("PPh22ImporDbyrSdr", {{4, ""}, {5, ""}, {6, ""}, {7, "9999999999999999"}}) << "";
        QTest::newRow("self-paid import without PIB")
            << 22 << line("PPh22ImporDbyrSdr", {{38, ""}}) << "Nomor PIB Harus Diisi (Tidak Boleh Kosong); ";
        // The same NTPP passes for PPh22ImporDbyrSdr a few rows up and is refused here. That form
        // is not held against the stored NTPPs, while PPh22Impor is.
        QTest::newRow("import NTPP stored")
            << 22 << line("PPh22Impor", {{7, "9999999999999999"}}) << "NTPP Telah Dipakai; ";
        QTest::newRow("nil NTPP") << 22 << line("PPh22Impor", {{7, "0000000000000000"}}) << "";
        QTest::newRow("payment 30 April")
            << 22 << line("PPh22Impor", {{8, "30/04/2007"}}) << "Tanggal SSP Tidak Valid; ";
        QTest::newRow("certificate June")
            << 22 << line("F113303", {{8, "01/06/2007"}}) << "Tanggal Pemungutan Tidak Valid; ";
        QTest::newRow("certificate number stored")
            << 22 << line("F113305", {{7, "BP-STORED"}}) << "Nomor Bukti Pungut Telah Dipakai; ";
        // F113309 belongs to Pasal 4, so it is unknown here. Shared rules still run and report the
        // short NPWP, but the 60 characters in position 9 go unjudged, since their meaning depends
        // on the form.
        QTest::newRow("other code") << 22 << line("F113303", {{0, "F113309"}, {4, "123"}, {9, repeat(60)}})
                                    << "Kode Formulir Tidak Valid; NPWP WP Harus 15 Digit; ";
        QTest::newRow("oil and gas without name")
            << 22 << line("PPh22MigasFinal", {{9, ""}}) << "Nama Komoditi Migas Harus Diisi (Tidak Boleh Kosong); ";
        // A value in position 26 is enough to make the name of the fifth industry required,
        // although the line as a whole would be valid without either.
        QTest::newRow("industry 5 missing") << 22 << line("F113304", {{26, "100"}}) << "Jenis Industri 5 Harus Diisi; ";
        QTest::newRow("sector 6 of 51") << 22 << line("F113304", {{29, repeat(51)}})
                                        << "Panjang Sektor Industri/Eksportir 6 Maksimal 50 Karakter; ";
        QTest::newRow("unit of 51") << 22 << line("PPh22Impor", {{11, repeat(51)}})
                                    << "Panjang Satuan Barang Maksimal 50 Karakter; ";

        // Pasal 15.
        QTest::newRow("PPh24 without party or date") << 15 << line("PPh24", {{4, ""}, {5, ""}, {6, ""}, {8, ""}}) << "";
        // PPh24 does without a party and a date, as the row above shows, but not without a country
        // of source, which stands in position 9 and may have at most 50 characters.
        QTest::newRow("PPh24 without country")
            << 15 << line("PPh24", {{9, ""}}) << "Negara Sumber Penghasilan PPh 24 Tidak Boleh Kosong; ";
        QTest::newRow("PPh24 country of 51")
            << 15 << line("PPh24", {{9, repeat(51)}}) << "Negara Sumber Penghasilan PPh 24 Maksimal 50 Karakter; ";
        // The first day of the month is still allowed for a payment, so the lower bound is
        // inclusive; the day before is refused in the next row.
        QTest::newRow("self-paid first day")
            << 15 << line("FImblnPelPenLN", {{4, ""}, {5, ""}, {6, ""}, {8, "01/05/2007"}}) << "";
        QTest::newRow("self-paid day before")
            << 15 << line("FImblnPelPenLN", {{8, "30/04/2007"}}) << "Tanggal SSP Tidak Valid; ";
        // The highest option depends on the form: 4 passes for F113313 and is refused for F113314.
        // F113315 does not judge position 10 at all, so even letters pass there.
        QTest::newRow("F113313 option 4") << 15 << line("F113313", {{10, "4"}}) << "";
        QTest::newRow("F113313 option 5")
            << 15 << line("F113313", {{10, "5"}}) << "Kode Option Penghasilan Tidak Valid; ";
        QTest::newRow("F113314 option 2") << 15 << line("F113314", {{10, "2"}}) << "";
        QTest::newRow("F113314 option 4")
            << 15 << line("F113314", {{10, "4"}}) << "Kode Option Penghasilan Tidak Valid; ";
        QTest::newRow("F113315 any option") << 15 << line("F113315", {{10, "zz"}}) << "";
        // Another family's attachment, in a line of this family's count.
        QTest::newRow("F113318 in Pasal 15")
            << 15 << QString("F113318;05;2007;0;013121660091000;A;B;X1;10/05/2007;;;;;;").split(';')
            << "Kode Formulir Tidak Valid; ";
        // The unknown code stops only the rules tied to a form. The date outside the month and the
        // invoice of 101 characters are still reported after it.
        QTest::newRow("F113316 in Pasal 15")
            << 15 << line("F113315", {{0, "F113316"}, {8, "01/06/2007"}, {14, repeat(101)}})
            << "Kode Formulir Tidak Valid; Tanggal Pemotongan Tidak Valid; "
               "Panjang Invoice / Keterangan Maksimal 100 Karakter; ";
    }
    // Builds a new context for each row, so a number that one valid line has taken cannot make the
    // next row's line a duplicate.
    void messages()
    {
        QFETCH(int, pasal);
        QFETCH(QStringList, fields);
        QFETCH(QString, reasons);
        ImportContext c = storedContext(pasal);
        QCOMPARE(check(fields, c), reasons);
    }

    // Every family's check over lines of every field count up to the longest
    // line and one more, each line made for every form code of every family
    // (cut or padded to the count): a line of another count than the
    // family's is refused for that alone, nothing of it collected or changed;
    // at the family's count its own codes pass and another family's code is
    // judged as an unknown one, so that none of that family's rules runs.
    void everyFieldCountAndFormCode()
    {
        const int families[] = {21, 23, 4, 22, 15};
        int longest = 0;
        QStringList codes;
        for (int p : families) {
            // The upper end is taken from the families themselves, so a family whose line grows
            // longer is covered without a change here.
            longest = qMax(longest, ImportFamilies::fieldCount(p));
            codes << ImportFamilies::formCodes(p);
        }
        const QString format = QStringLiteral("Format File Tidak Valid; ");
        for (int pasal : families) {
            const int count = ImportFamilies::fieldCount(pasal);
            for (const QString &code : std::as_const(codes)) {
                const QStringList made = line(code);
                for (int n = 0; n <= longest + 1; ++n) {
                    // Cuts the made line to n fields or fills it up with "1". With n at 0 the list
                    // is empty, which shows that the count is tested before any field is read.
                    QStringList f = made.mid(0, n);
                    while (f.size() < n)
                        f << QStringLiteral("1");
                    const QString where = QStringLiteral("Pasal %1, %2, %3 fields").arg(pasal).arg(code).arg(n);
                    ImportContext c = storedContext(pasal);
                    // Without a certificate under this number, the attachment's line would be
                    // refused for its missing parent even in its own family and at the right
                    // count.
                    c.parents.insert(QStringLiteral("BP-1"), {QStringLiteral("F113306"), false}); // an attachment's
                    const QStringList before = f;
                    const QString reasons = check(f, c);
                    if (n != count) {
                        QVERIFY2(reasons == format, qPrintable(where + ": " + reasons));
                        // A line of the wrong length must leave no trace in the context: no
                        // counterparty, no exchange and no commodity.
                        QVERIFY2(c.partnerBaru.isEmpty() && c.bursa.count() == 0 && c.komoditi.count() == 0,
                                 qPrintable(where));
                        QVERIFY2(f == before, qPrintable(where));
                    } else if (ImportFamilies::formCodes(pasal).contains(code)) {
                        QVERIFY2(reasons.isEmpty(), qPrintable(where + ": " + reasons));
                    } else {
                        // The same line is checked again with a code that no family has. Equal
                        // reasons for both show that a code of another family brings in none of
                        // that family's rules.
                        QStringList unknown = before;
                        unknown[0] = QStringLiteral("F11330X");
                        // The comparison needs a context of its own, with the same parents: the
                        // one used above has already seen this line and could answer differently
                        // the second time.
                        ImportContext u = storedContext(pasal);
                        u.parents = c.parents;
                        QVERIFY2(reasons.contains(QStringLiteral("Kode Formulir Tidak Valid; ")) &&
                                     reasons == check(unknown, u),
                                 qPrintable(where + ": " + reasons));
                    }
                }
            }
        }
    }

    // The service-code bound follows the line's own month, year and date.
    void serviceBounds_data()
    {
        QTest::addColumn<int>("masa");
        QTest::addColumn<int>("tahun");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("last"); // the third code; the others 0
        QTest::addColumn<bool>("ok");
        // The third code is the only one that varies. In March 2007 the highest that passes is 18,
        // far below the 33 that holds for May.
        QTest::newRow("03/2007, 18") << 3 << 2007 << "10/03/2007"
                                     << "18" << true;
        QTest::newRow("03/2007, 19") << 3 << 2007 << "10/03/2007"
                                     << "19" << false;
        // The bound changes within one month: on 8 April 2007 code 30 is refused and on the 9th it
        // passes. Month and year are not enough here, so the line's date has to be used.
        QTest::newRow("8 April 2007, 30") << 4 << 2007 << "08/04/2007"
                                          << "30" << false;
        QTest::newRow("9 April 2007, 30") << 4 << 2007 << "09/04/2007"
                                          << "30" << true;
        QTest::newRow("12/2006, 37") << 12 << 2006 << "01/12/2006"
                                     << "37" << true;
        QTest::newRow("12/2006, 38") << 12 << 2006 << "01/12/2006"
                                     << "38" << false;
        QTest::newRow("01/2008, 33") << 1 << 2008 << "01/01/2008"
                                     << "33" << true;
        QTest::newRow("01/2008, 34") << 1 << 2008 << "01/01/2008"
                                     << "34" << false;
    }
    void serviceBounds()
    {
        QFETCH(int, masa);
        QFETCH(int, tahun);
        QFETCH(QString, date);
        QFETCH(QString, last);
        QFETCH(bool, ok);
        ImportContext c = storedContext(23);
        // The context must move along with the row, because a line whose month is not the load's
        // is refused, and service codes are not judged on a line that was refused earlier.
        c.masa = masa;
        c.tahun = tahun;
        const QStringList f = line(
            "F113306",
            {{1, QString::number(masa)}, {2, QString::number(tahun)}, {8, date}, {34, "0"}, {39, "0"}, {44, last}});
        QCOMPARE(check(f, c), ok ? QString() : QStringLiteral("Kode Jasa Untuk BP F113306 Tidak Valid; "));
    }

    // A number or NTPP a valid line above holds is in use like a stored one.
    void earlierValidLinesHoldTheirNumbers()
    {
        // Both lines carry the fixture's number. The first takes it by being valid, so the second
        // is refused although its form code is another one.
        ImportContext c = storedContext(21);
        QCOMPARE(check(line("F113301"), c), QString());
        QCOMPARE(check(line("F113302"), c), QStringLiteral("Nomor Bukti Potong Telah Dipakai; "));
        ImportContext r = storedContext(21);
        // The line without a name is refused and must not take its number, so the same number
        // passes on the next line.
        QVERIFY(!check(line("F113301", {{5, ""}}), r).isEmpty()); // refused: holds nothing
        QCOMPARE(check(line("F113301"), r), QString());

        ImportContext p = storedContext(22);
        QCOMPARE(check(line("PPh22Impor"), p), QString());
        QCOMPARE(check(line("PPh22MigasFinal"), p), QStringLiteral("NTPP Telah Dipakai; "));
        // This form carries the same NTPP as the two lines before and still passes, because its
        // payments are not counted together with theirs.
        QCOMPARE(check(line("PPh22ImporDbyrSdr"), p), QString()); // its own kind of payment
        // This NTPP passes twice in a row, so it is not treated as taken after its first use.
        QCOMPARE(check(line("PPh22Impor", {{7, "0000000000000000"}}), p), QString());
        QCOMPARE(check(line("PPh22Impor", {{7, "0000000000000000"}}), p), QString());

        // The two self-paid forms of Pasal 4 draw on one set of NTPPs, so a payment used for rent
        // cannot be used again for construction.
        ImportContext s = storedContext(4);
        QCOMPARE(check(line("FSewaTnhBgn"), s), QString());
        QCOMPARE(check(line("FJasaKonstruksi"), s), QStringLiteral("NTPP Telah Dipakai; "));
    }

    // An attachment needs its certificate among the valid lines above, once.
    void attachmentsFollowTheirCertificate()
    {
        ImportContext c = storedContext(23);
        const QString missing = QStringLiteral("Bukti Potong Induk Untuk Lampiran BP F113318 Tidak Ditemukan; ");
        // The order of these calls is the test. The same attachment is refused before its
        // certificate, accepted after it, and refused again once the certificate has one.
        QCOMPARE(check(line("F113318", {{7, "A-1"}}), c), missing);
        QCOMPARE(check(line("F113306", {{7, "A-1"}}), c), QString());
        // Position 51 set to 1 asks for a Pasal 26 certificate, which F113306 is not, so the
        // reason is the same as for a missing one. The refusal does not use up the certificate:
        // the next line attaches to it. F113308 does serve as such a parent further down.
        QCOMPARE(check(line("F113318", {{7, "A-1"}, {51, "1"}}), c), missing); // a Pasal 26 parent wanted
        QCOMPARE(check(line("F113318", {{7, "A-1"}}), c), QString());
        QCOMPARE(check(line("F113318", {{7, "A-1"}}), c),
                 QStringLiteral("Lampiran BP F113318 Untuk Bukti Potong Tersebut Sudah Ada; "));
        QCOMPARE(check(line("F113308", {{7, "B-1"}}), c), QString());
        QCOMPARE(check(line("F113318", {{7, "B-1"}, {51, "1"}}), c), QString());
        // The attachment rules themselves.
        QCOMPARE(check(line("F113306", {{7, "C-1"}}), c), QString());
        // Both codes of the attachment are empty and both are reported. The line is refused, so
        // C-1 still has no attachment and the next line can take it.
        QCOMPARE(check(line("F113318", {{7, "C-1"}, {51, ""}, {52, ""}}), c),
                 QStringLiteral("Kode Pasal Untuk Lampiran BP F113318 Tidak Boleh Kosong; "
                                "Kode Option PPh Pasal 23 Tidak Dipotong Tidak Boleh Kosong; "));
        // With positions 9 and 13 empty and 26 at 0 the line passes. The last case empties only 9
        // of these and has 0,00 in 26, and there the name of the bond is demanded.
        QCOMPARE(check(line("F113318", {{7, "C-1"}, {9, ""}, {13, ""}, {26, "0"}}), c), QString());
        QCOMPARE(check(line("F113306", {{7, "D-1"}}), c), QString());
        QCOMPARE(
            check(line("F113318", {{7, "D-1"}, {9, ""}, {26, "0,00"}, {8, "01/06/2007"}, {53, ""}, {5, ""}}), c),
            QStringLiteral("Tanggal Pemotongan Tidak Valid; Tanggal Jatuh Tempo Obligasi Tidak Boleh Kosong; "
                           "Nama WP Dipotong Tidak Boleh Kosong; Nama Obligasi Harus Diisi (Tidak Boleh Kosong); "));
    }

    // Branch 2 of the service codes writes "0" into empty gross amounts.
    void emptyGrossAmountsBecomeZero()
    {
        ImportContext c = storedContext(23);
        QStringList f = line("F113306", {{34, "99"}, {39, ""}, {44, ""}, {35, "0"}, {40, ""}, {45, ""}});
        QString reasons;
        // Called directly and not through the helper, which works on a copy and would lose the
        // zeros written into the fields. The reasons do not matter here, only the changed fields.
        CekBarisPasal23(f, c, reasons);
        QCOMPARE(f.at(40), QStringLiteral("0"));
        QCOMPARE(f.at(45), QStringLiteral("0"));
    }

    // New exchanges and commodities join the load's list once, first spelling;
    // only a valid line's use counts.
    void referenceListsGrow()
    {
        ImportContext c = storedContext(4);
        c.bursa.addStored(QStringLiteral("1"), QStringLiteral("BURSA EFEK JAKARTA"));
        // Each line gets its own number, since a repeated one would be refused as a duplicate and
        // would hide what this test is about. The second spelling of this name and the lower-case
        // one of the stored name add nothing, so the comparison ignores case.
        QCOMPARE(check(line("F113311", {{7, "S-1"}, {9, "Bursa Efek Surabaya"}}), c), QString());
        QCOMPARE(check(line("F113311", {{7, "S-2"}, {9, "BURSA EFEK SURABAYA"}}), c), QString());
        QCOMPARE(check(line("F113311", {{7, "S-3"}, {9, "bursa efek jakarta"}}), c), QString());
        // The NPWP is too short, so the line is refused, yet its new exchange still joins the
        // list. That makes three entries: one stored, Surabaya and this one, which is marked as
        // added but not as used.
        QVERIFY(!check(line("F113311", {{7, "S-4"}, {9, "Bursa Baru"}, {4, "12"}}), c).isEmpty());
        QCOMPARE(c.bursa.count(), 3);
        QCOMPARE(c.bursa.rows().at(1).name, QStringLiteral("Bursa Efek Surabaya"));
        QVERIFY(c.bursa.rows().at(1).used);
        QVERIFY(c.bursa.rows().at(2).added && !c.bursa.rows().at(2).used);

        ImportContext k = storedContext(22);
        // A refused line may be the first to bring in a name. Its spelling AVTUR stays when a
        // valid line of another form writes avtur, and that second line is what marks the entry as
        // used.
        QVERIFY(!check(line("PPh22MigasFinal", {{9, "AVTUR"}, {5, ""}}), k).isEmpty());
        QCOMPARE(check(line("PPh22MigasTdkFinal", {{9, "avtur"}}), k), QString());
        QCOMPARE(k.komoditi.count(), 1);
        QCOMPARE(k.komoditi.rows().at(0).name, QStringLiteral("AVTUR"));
        QVERIFY(k.komoditi.rows().at(0).used);
    }
};
ZZ_TEST(RowChecksTest)

// The counterparties a load collects.
class PartnerCollectionTest : public QObject
{
    Q_OBJECT
private slots:
    void collected_data()
    {
        QTest::addColumn<QString>("npwp");
        QTest::addColumn<QString>("nama");
        QTest::addColumn<QString>("alamat");
        QTest::addColumn<bool>("collected");
        // A counterparty is collected only if the row checks would accept its NPWP, name and
        // address, and if it is neither the load's own NPWP nor one already registered. The limits
        // of 50 and 255 characters are the same as in those checks.
        QTest::newRow("new") << "013121660091000"
                             << "A"
                             << "B" << true;
        QTest::newRow("own NPWP") << "092542943407000"
                                  << "A"
                                  << "B" << false;
        QTest::newRow("registered") << "010000131093000"
                                    << "A"
                                    << "B" << false;
        // Only the number made wholly of zeros is registered in this test's context, so zeros with
        // an office count as a different, new counterparty.
        QTest::newRow("nil with office") << "000000000123000"
                                         << "A"
                                         << "B" << true;
        QTest::newRow("registered nil") << "000000000000000"
                                        << "X"
                                        << "Y" << false;
        QTest::newRow("office 000") << "000000000000123"
                                    << "A"
                                    << "B" << false;
        QTest::newRow("check digit") << "991216600910000"
                                     << "A"
                                     << "B" << false;
        QTest::newRow("not digits") << "01312166009100A"
                                    << "A"
                                    << "B" << false;
        QTest::newRow("no name") << "013121660091000"
                                 << ""
                                 << "B" << false;
        QTest::newRow("name 50, address 255") << "013121660091000" << repeat(50) << repeat(255) << true;
        QTest::newRow("name 51") << "013121660091000" << repeat(51) << "B" << false;
        QTest::newRow("address 256") << "013121660091000"
                                     << "A" << repeat(256) << false;
    }
    void collected()
    {
        QFETCH(QString, npwp);
        QFETCH(QString, nama);
        QFETCH(QString, alamat);
        QFETCH(bool, collected);
        ImportContext c = ImportFixtures::context(21);
        c.partners = {QStringLiteral("010000131093000"), QStringLiteral("000000000000000")};
        // The blanks around the NPWP must be ignored when it is judged and be gone from what is
        // collected, while the line itself keeps them. Both are compared below.
        QStringList f = line("F113301", {{4, " " + npwp + " "}, {5, nama}, {6, alamat}});
        const QStringList before = f;
        CatatPartnerBaru(f, c);
        QCOMPARE(f, before);
        QCOMPARE(c.partnerBaru.size(), collected ? 1 : 0);
        if (collected)
            QCOMPARE(c.partnerBaru.first().npwp, npwp);
    }
    void everyLineCountsARefusedOneToo()
    {
        ImportContext c = ImportFixtures::context(21);
        QString reasons;
        for (int i = 0; i < 3; ++i) {
            // The last of the three lines has month 13 and is refused, while the numbers differ so
            // that the first two are valid.
            QStringList f = line("F113301", {{7, QString::number(i)}, {1, i == 2 ? "13" : "05"}});
            CekBaris(f, c, reasons);
        }
        // All three lines name the same counterparty, so the size also shows that the list gets an
        // entry per line and is not reduced to distinct ones at this stage.
        QCOMPARE(c.partnerBaru.size(), 3);
    }
};
ZZ_TEST(PartnerCollectionTest)

#include "rowchecks_test.moc"

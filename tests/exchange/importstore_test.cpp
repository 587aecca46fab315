/*
 * Loads certificate lines, stores the accepted ones and checks what reaches the database: the
 * cells and totals of a certificate, the figures of the return, and the lists of exchanges and
 * counterparties. loadFile yields valid and refused lines with their context, store writes the
 * valid ones, and cell and count read back. The load already compares numbers with the database,
 * so tests of used numbers store or insert rows first. Some tests call cImporRArIvad or ImportLoad
 * directly, to supply their own NPWP check, catch a failure or see a row as the store reads it.
 */
#include "tests/exchange/ImportDb.h"
#include "tests/exchange/ImportFile.h"
#include "tests/exchange/ImportFixtures.h"
#include "tests/support/TestRegistry.h"

#include "library/core/LibraryError.h"
#include "library/exchange/ImportLoad.h"
#include "library/exchange/cImporRArIvad.h"
#include "library/pph21/cF113201.h"

#include <QTest>

using ImportDb::cell;
using ImportDb::count;
using namespace ImportFile;

namespace {
// A complete F113301 line of 52 fields without a line ending, which callers add. Dots separate
// thousands and commas decimals. One test replaces the NPWP and the number by plain text search,
// which changes every occurrence, so each must stand in the line once.
const char *const Andi =
    "F113301;05;2007;0;013121660091000;ANDI WIJAYA;JL. MELATI 1 BANDUNG;BP21-101;10/05/2007;0;0;0;22;1.650.000;5,00;"
    "34833;30000000;10,00;1750000;0;0,00;0;0;0,00;0;0;0;0;0,00;0;0;0,00;0;0;0;0;0;0,00;0;10000000;50,00;15,00;750000;"
    "0;0;0;0;0;0;0;99;INV-1";

} // namespace

// Storing the valid lines of a load: the cells, the totals, the return.
class ImportStoreTest : public QObject
{
    Q_OBJECT
private slots:
    // The payment returns are not set up here; the one case that stores a Pasal 22 certificate
    // asks for them itself.
    void init()
    {
        m_db = std::make_unique<TestDb>();
        ImportDb::all();
    }
    void cleanup() { m_db.reset(); }

    void aPasal21LineFillsItsCells()
    {
        Imported i = loadFile(21, QByteArray(Andi) + "\r\n");
        QCOMPARE(i.load.refused.size(), 0);
        QCOMPARE(i.load.valid.size(), 1);
        store(i);
        const QString t = QStringLiteral("F113301"), n = QStringLiteral("BP21-101");
        // Tax cells take the line's figure and are not worked out from the rate: 5 % of 1650000
        // would be 82500, while line and cell say 34833.
        QCOMPARE(cell(t, n, "B13").toLongLong(), 1650000);
        QCOMPARE(cell(t, n, "B15").toString(), QStringLiteral("5.00"));
        QCOMPARE(cell(t, n, "B16").toLongLong(), 34833);
        QCOMPARE(cell(t, n, "B35").toString(), QStringLiteral("10.00"));
        QCOMPARE(cell(t, n, "B36").toLongLong(), 1750000);
        QCOMPARE(cell(t, n, "B94").toString(), QStringLiteral("50.00"));
        QCOMPARE(cell(t, n, "B96").toLongLong(), 750000);
        // The total is the sum of the line's three taxes, 34833 + 1750000 + 750000.
        QCOMPARE(cell(t, n, "JmlB6").toLongLong(), 2534833); // the line's 99 is not read
        QCOMPARE(cell(t, n, "JMLHARIKERJA").toInt(), 22);
        QCOMPARE(cell(t, n, "NmWP").toString(), QStringLiteral("PT ZUZO"));
        QCOMPARE(cell(t, n, "INVOICE").toString(), QStringLiteral("INV-1"));
        // The file writes the day before the month: 10/05/2007 is 10 May, not 5 October.
        QCOMPARE(cell(t, n, "Dtp").toString(), QStringLiteral("2007-05-10"));
        QCOMPARE(count("SELECT COUNT(*) FROM F113301 WHERE NOBUKTI = 'TempleteKodeNoBukti'"), 0);
    }

    void theReturnIsBroughtUpToDate()
    {
        QByteArray body = QByteArray(Andi) + "\r\n";
        // Two taxed rows in one certificate: 13750000 and 300000, the latter 15 % of 2000000, make
        // up the JmlB5 of 14050000.
        body += line(52, plus(lead("F113302", "BP21F-1"), {{13, "150.000.000"},
                                                           {14, "15,00"},
                                                           {15, "13750000"},
                                                           {16, "2000000"},
                                                           {17, "15,00"},
                                                           {18, "300000"}}));
        body += line(52, plus(lead("F113308_A", "BP26-1", "000000000000000"),
                              {{27, "10000000"}, {28, "20,00"}, {29, "2000000"}}));
        Imported i = loadFile(21, body);
        QCOMPARE(i.load.valid.size(), 3);
        store(i);
        QCOMPARE(cell("F113302", "BP21F-1", "JmlB5").toLongLong(), 14050000);
        QCOMPARE(cell("F113308_A", "BP26-1", "JmlA5").toLongLong(), 2000000);
        cF113201 r;
        r.OpenRecord(ImportDb::Npwp, 5, 2007, 0);
        // Names ending in 4 hold gross, those ending in 5 tax. JmlB164 is 1650000 + 10000000 +
        // 30000000 + 10000000 = 51650000, and JmlB165 is 34833 + 750000 + 1750000 + 2000000 =
        // 4534833. The F113302 line is not in them: its 150000000 + 2000000 and its tax make the
        // JmlB21 pair.
        const QHash<QString, qint64> want = {{"B44", 1650000},     {"B45", 34833},         {"B134", 10000000},
                                             {"B135", 750000},     {"B144", 30000000},     {"B145", 1750000},
                                             {"B154", 10000000},   {"B155", 2000000},      {"JmlB164", 51650000},
                                             {"JmlB165", 4534833}, {"JmlB214", 152000000}, {"JmlB215", 14050000}};
        for (auto it = want.cbegin(); it != want.cend(); ++it)
            QVERIFY2(r.amount(it.key()) == it.value(),
                     qPrintable(it.key() + " " + QString::number(r.amount(it.key()))));
    }

    // A deposit row keeps the line's tax while its exemption letter is left
    // out; with a letter its tax is the letter's 0. A line without the letter
    // after one with it holds none of the line before's.
    void aDepositRowKeepsItsTaxUnlessExempt()
    {
        // 20 % of 1000000 is 200000. The line says 199999, so that a tax kept from the line can be
        // told from one worked out again.
        const QMap<int, QString> row = {{10, "1"}, {11, "0"},       {16, "0"},     {21, "0"},     {26, "0"},
                                        {31, "0"}, {12, "1000000"}, {13, "20,00"}, {14, "199999"}};
        const QMap<int, QString> rowB = {{17, "500000"}, {18, "20,00"}, {19, "100000"}};
        QByteArray body = line(59, plus(lead("F113310", "D-1"), row));
        // D-2 is the common start, both rows and the letter in field 53. The letter covers the
        // first row alone: B1A5 becomes 0, while B1B5 keeps its 100000.
        body += line(59, plus(plus(plus(lead("F113310", "D-2"), row), rowB), {{53, "KEP-1/2007"}}));
        body += line(59, plus(plus(lead("F113310", "D-3"), row), rowB));
        Imported i = loadFile(4, body);
        // A reason is asked for only when a line was refused, since the message may be evaluated
        // even when the check passes.
        QVERIFY2(i.load.refused.size() == 0, qPrintable(i.load.refused.size() ? i.load.refused.reasons(0) : QString()));
        store(i);
        QCOMPARE(cell("F113310", "D-1", "B1A5").toLongLong(), 199999);
        QCOMPARE(cell("F113310", "D-2", "B1A5").toLongLong(), 0);
        QCOMPARE(cell("F113310", "D-2", "B1B5").toLongLong(), 100000);
        QCOMPARE(cell("F113310", "D-2", "NoSKB1A").toString(), QStringLiteral("KEP-1/2007"));
        QCOMPARE(cell("F113310", "D-3", "B1A5").toLongLong(), 199999);
        QCOMPARE(cell("F113310", "D-3", "NoSKB1A").toString(), QString());
    }

    // A one-row certificate's line writes its tax again as the total; the
    // tax is the row's, the copy (empty, other or the same) sets nothing over
    // it, and a row tax its gross cannot carry is refused however the copy reads.
    void aTaxWrittenAgainIsTheRows_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("copyAt");
        QTest::addColumn<QString>("tax");
        QTest::addColumn<QString>("gross");
        // A form, the index of the field that repeats the tax, the column of the row's own tax and
        // the column of its gross. The forms name these columns differently, so they cannot be
        // derived from one another.
        const QList<std::tuple<const char *, int, const char *, const char *>> forms = {
            {"F113305", 37, "B3", "B1"},
            {"F113307", 49, "PPHDIPTG", "JMLPHSL"},
            {"F113312", 46, "PPhDiptg", "JmlBruto"},
            {"F113317", 46, "PPhFinal", "k2"}};
        for (const auto &[form, copyAt, tax, gross] : forms)
            QTest::newRow(form) << form << copyAt << tax << gross;
    }
    void aTaxWrittenAgainIsTheRows()
    {
        QFETCH(QString, form);
        QFETCH(int, copyAt);
        QFETCH(QString, tax);
        QFETCH(QString, gross);
        // A load is for one Pasal, so the form decides which: F113305 goes to 22, F113307 to 23
        // and the other two to 4.
        const int pasal = form == QLatin1String("F113305") ? 22 : form == QLatin1String("F113307") ? 23 : 4;
        if (pasal == 22)
            ImportDb::paymentReturns();
        // The tax must come from exactly one field; with more, rowTax would be only a part of the
        // cell compared at the end.
        const QList<int> at = ValidCertificate::positions(form, tax);
        QCOMPARE(at.size(), 1);
        QStringList f = ImportFixtures::line(form);
        const QString rowTax = f.at(at.first());
        QByteArray body;
        // The copy is empty, a wrong 1, or the true tax; the stored tax has to be the same in the
        // three cases.
        const QStringList copies = {QString(), QStringLiteral("1"), rowTax};
        for (int k = 0; k < copies.size(); ++k) {
            // Each line needs its own number, as cell looks the row up by it.
            f[7] = QStringLiteral("T-%1").arg(k);
            f[copyAt] = copies.at(k);
            body += f.join(QLatin1Char(';')).toUtf8() + "\r\n";
        }
        // No gross: the row's tax is more than it can carry.
        QStringList noGross = ImportFixtures::line(form);
        noGross[7] = QStringLiteral("T-X");
        // positions can give more than one field for the gross, so each of them is cleared.
        for (int p : ValidCertificate::positions(form, gross))
            noGross[p] = QStringLiteral("0");
        noGross[copyAt] = QString();
        body += noGross.join(QLatin1Char(';')).toUtf8() + "\r\n";
        Imported i = loadFile(pasal, body);
        QCOMPARE(i.load.valid.size(), copies.size());
        QCOMPARE(i.load.refused.size(), 1);
        store(i);
        for (int k = 0; k < copies.size(); ++k)
            QCOMPARE(cell(form, QStringLiteral("T-%1").arg(k), tax).toLongLong(), rowTax.toLongLong());
    }

    void exchangesAreStoredOnceInTheListsSpelling()
    {
        // S-1 and S-2 bring the same new exchange, S-3 one the list already holds in capitals.
        // S-4, with 12 as its NPWP, is the line refused, and its exchange must not reach the list.
        QByteArray body;
        body += line(59, plus(lead("F113311", "S-1"),
                              {{9, "Bursa Efek Surabaya"}, {12, "1000000"}, {13, "0,10"}, {14, "1000"}}));
        body += line(
            59, plus(lead("F113311", "S-2"), {{9, "Bursa Efek Surabaya"}, {17, "500000"}, {18, "0,10"}, {19, "500"}}));
        body += line(
            59, plus(lead("F113311", "S-3"), {{9, "bursa efek jakarta"}, {17, "500000"}, {18, "0,10"}, {19, "500"}}));
        body += line(59, plus(lead("F113311", "S-4", "12"), {{9, "Bursa Ditolak"}}));
        Imported i = loadFile(4, body);
        QCOMPARE(i.load.valid.size(), 3);
        store(i);
        // One exchange was there before and one is new, which makes two rows and gives the new one
        // ID 2.
        QCOMPARE(count("SELECT COUNT(*) FROM REF_BURSA"), 2);
        QCOMPARE(count("SELECT ID FROM REF_BURSA WHERE BURSA = 'Bursa Efek Surabaya'"), 2);
        QCOMPARE(cell("F113311", "S-2", "BURSA").toString(), QStringLiteral("Bursa Efek Surabaya"));
        QCOMPARE(cell("F113311", "S-3", "BURSA").toString(), QStringLiteral("BURSA EFEK JAKARTA"));
        QCOMPARE(cell("F113311", "S-1", "B13").toLongLong(), 1000000);
    }

    void aBondAttachmentJoinsItsCertificate()
    {
        QByteArray body;
        // The taxes are 15 % of 4750000 = 712500 and 15 % of 26.66 % of 5000000 = 199950, together
        // the JMLA6 of 912450.
        body += line(56, plus(lead("F113306", "000007/PPH23"), {{17, "4750000"},
                                                                {18, "15,00"},
                                                                {19, "712500"},
                                                                {34, "5"},
                                                                {35, "5000000"},
                                                                {36, "26,66"},
                                                                {37, "15,00"},
                                                                {38, "199950"},
                                                                {39, ""},
                                                                {44, ""},
                                                                {49, "0"}}));
        // The attachment carries its certificate's number and is not refused for repeating it. Its
        // JML is 3500000 + 1250000 = 4750000, the gross in field 17 of the certificate; the
        // 4000000 in field 26 is not part of the sum.
        body += line(56, plus(lead("F113318", "000007/PPH23"), {{9, "OBLIGASI X"},
                                                                {13, "SERI-1"},
                                                                {14, "95000000"},
                                                                {17, "98500000"},
                                                                {20, "3500000"},
                                                                {23, "1250000"},
                                                                {26, "4000000"},
                                                                {51, "0"},
                                                                {52, "0"},
                                                                {53, "01/01/2010"},
                                                                {54, "01/01/2006"},
                                                                {55, "10/05/2007"}}));
        Imported i = loadFile(23, body);
        QCOMPARE(i.load.refused.size(), 0);
        QCOMPARE(i.load.valid.size(), 2);
        store(i);
        QCOMPARE(cell("F113306", "000007/PPH23", "A8a2").toString(), QStringLiteral("05"));
        QCOMPARE(cell("F113306", "000007/PPH23", "JMLA6").toLongLong(), 912450);
        QCOMPARE(cell("F113318", "000007/PPH23", "KODE_PASAL").toInt(), 0);
        QCOMPARE(cell("F113318", "000007/PPH23", "JML").toLongLong(), 4750000);
        QCOMPARE(cell("F113318", "000007/PPH23", "a1").toString(), QStringLiteral("OBLIGASI X"));
    }

    // A failure while storing leaves the database as it was before.
    void aFailureStoresNothing()
    {
        cDataGateway gw;
        // The trigger lets S-1 pass and stops at S-2, so the store has work behind it that must be
        // undone. A failure at the first certificate would not show that.
        gw.ExecSQL(QStringLiteral("CREATE TRIGGER fail_import BEFORE INSERT ON F113311 WHEN NEW.NOBUKTI = 'S-2'"
                                  " BEGIN SELECT RAISE(ABORT, 'penyimpanan gagal'); END"));
        const QVariant before = count("SELECT COUNT(*) FROM DS_FORM_INDUK");
        QByteArray body;
        body +=
            line(59, plus(lead("F113311", "S-1"), {{9, "Bursa Baru"}, {12, "1000000"}, {13, "0,10"}, {14, "1000"}}));
        body += line(59, plus(lead("F113311", "S-2"), {{9, "Bursa Baru"}, {17, "500000"}, {18, "0,10"}, {19, "500"}}));
        Imported i = loadFile(4, body);
        cImporRArIvad lib;
        QVERIFY_THROWS_EXCEPTION(LibraryError, lib.store(ImportDb::Npwp, 5, 2007, 0, i.ctx, i.load.valid));
        QCOMPARE(count("SELECT COUNT(*) FROM F113311"), 0);
        // The exchange left is the one that was there before; Bursa Baru must not outlive the
        // certificates that named it.
        QCOMPARE(count("SELECT COUNT(*) FROM REF_BURSA"), 1);
        QCOMPARE(QVariant(count("SELECT COUNT(*) FROM DS_FORM_INDUK")), before);
    }

    // An NPWP is asked of the check once for the lines in a row that name it,
    // though each line's rule and its counterparty both want the answer, and
    // a line naming another is never answered by the line above's.
    void eachLineHasItsOwnNpwpChecked()
    {
        QStringList asked;
        cImporRArIvad lib;
        ImportContext ctx = lib.context(ImportDb::Npwp, 21, 5, 2007, 0, [&asked](const QString &n) {
            asked << n;
            return !n.startsWith(QLatin1String("02"));
        });
        const QStringList npwps = {QStringLiteral("013121660091000"), QStringLiteral("023121660091000"),
                                   QStringLiteral("023121660091000"), QStringLiteral("013121660091000")};
        QByteArray body;
        for (int k = 0; k < npwps.size(); ++k)
            body += QByteArray(Andi)
                        .replace("013121660091000", npwps.at(k).toLatin1())
                        .replace("BP21-101", "BP21-10" + QByteArray::number(k)) +
                    "\r\n";
        const ImportLoad load = ImportLoad::certificates("header\r\n" + body, ctx);
        QCOMPARE(asked, (QStringList{npwps.at(0), npwps.at(1), npwps.at(3)}));
        QCOMPARE(load.valid.size(), 2);
        QCOMPARE(load.valid.line(0), 2);
        QCOMPARE(load.valid.line(1), 5);
        QCOMPARE(load.refused.size(), 2);
        for (int r = 0; r < 2; ++r)
            QVERIFY(load.refused.reasons(r).startsWith(QLatin1String("NPWP WP Dipotong Tidak Valid; ")));
        // Three runs of NPWPs could give three counterparties. There are two, the second being the
        // last line's, so the run turned down by the check is not collected.
        QCOMPARE(ctx.partnerBaru.size(), 2);
        QCOMPARE(ctx.partnerBaru.at(1).npwp, npwps.at(3));
    }

    void theReturnMustExistInItsLatestRevision()
    {
        cImporRArIvad lib;
        QCOMPARE(lib.CekSPT(ImportDb::Npwp, 15, 5, 2007, 0),
                 QStringLiteral("SPT RAr Ivad Pasal 15 Tidak Ada Pada Basis Data, \r\n"
                                "Proses Impor Bukti Potong Tidak Dapat Dilakukan Sebelum SPT Dibuat"));
        // With a revision 1 present, revision 0 is no longer accepted, and the message names the
        // latest one. An empty string means that the import may go on.
        ImportDb::returns(1);
        QCOMPARE(lib.CekSPT(ImportDb::Npwp, 21, 5, 2007, 0),
                 QStringLiteral("Data SPT Tersebut Bukanlah Data Pembetulan Terakhir (Pembetulan Terakhir Adalah : 1), "
                                "\r\nProses Impor Bukti Potong Tidak Dapat Dilakukan"));
        QCOMPARE(lib.CekSPT(ImportDb::Npwp, 21, 5, 2007, 1), QString());
    }

    void storedAndEarlierNumbersAreInUse()
    {
        Imported first = loadFile(21, QByteArray(Andi) + "\r\n");
        // The number counts as used because its certificate is now stored, so this has to come
        // before the second load.
        store(first);
        Imported again = loadFile(21, QByteArray(Andi) + "\r\n");
        QCOMPARE(again.load.valid.size(), 0);
        QCOMPARE(again.load.refused.reasons(0), QStringLiteral("Nomor Bukti Potong Telah Dipakai; (Baris Ke: 2)"));
    }

    // The load asks the number index for the file's own numbers only, a
    // block of lines at a time: a number counts as used in any month of the
    // family's tax year and revision, of any of its forms, and nowhere else,
    // whatever characters it holds and in whichever block its line falls.
    void storedNumbersOfTheYearAreFoundForTheFileLines()
    {
        cDataGateway gw;
        // The file below uses these same numbers in month 5 of 2007, revision 0. N-2, N-3 and N-4
        // each differ in one point that matters, so their lines stay valid; N-1 differs only in
        // month and form, which do not.
        const struct
        {
            const char *form, *jenis, *npwp, *number;
            int masa, tahun, revision;
        } stored[] = {
            {"F113301", "02", "092542943407000", "N-1", 4, 2007, 0},    // another month and form: in use
            {"F113302", "03", "092542943407000", "N-2", 5, 2006, 0},    // another year
            {"F113302", "03", "092542943407000", "N-3", 5, 2007, 1},    // another revision
            {"F113302", "03", "010000131093000", "N-4", 5, 2007, 0},    // another taxpayer
            {"F113302", "03", "092542943407000", "Q\"1\\", 5, 2007, 0}, // quote and backslash
            {"F113301", "02", "092542943407000", "N-9", 5, 2007, 0},    // far down the file
        };
        for (const auto &c : stored)
            gw.ExecSQL(QStringLiteral("INSERT INTO \"%1\" (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK,"
                                      " KD_PEMBETULAN_KE, NOBUKTI, KD_JENIS_PAJAK) VALUES (?, ?, ?, ?, ?, ?, ?, '111')")
                           .arg(QLatin1String(c.form)),
                       {QLatin1String(c.npwp), QLatin1String(c.form), QLatin1String(c.jenis), c.masa, c.tahun,
                        c.revision, QLatin1String(c.number)});
        QByteArray body;
        for (const char *n : {" N-1 ", "N-2", "N-3", "N-4", "N-5", "Q\"1\\"})
            body += line(52, plus(lead("F113302", n), taxed("F113302")));
        for (int k = 0; k < 2500; ++k)
            body += line(52, plus(lead("F113302", qPrintable(QStringLiteral("F-%1").arg(k))), taxed("F113302")));
        body += line(52, plus(lead("F113302", "N-9"), taxed("F113302")));
        // The same as plain ASCII and as a file that has to be decoded.
        for (const QByteArray &file : {body, QByteArray(body).replace("ANDI WIJAYA", "ANDI WIJAY\xc3\x80")}) {
            Imported i = loadFile(21, file);
            QCOMPARE(i.load.refused.size(), 3);
            QCOMPARE(i.load.refused.reasons(0), QStringLiteral("Nomor Bukti Potong Telah Dipakai; (Baris Ke: 2)"));
            QCOMPARE(i.load.refused.reasons(1), QStringLiteral("Nomor Bukti Potong Telah Dipakai; (Baris Ke: 7)"));
            QCOMPARE(i.load.refused.reasons(2), QStringLiteral("Nomor Bukti Potong Telah Dipakai; (Baris Ke: 2508)"));
            // Of 2507 certificate lines three are refused.
            QCOMPARE(i.load.valid.size(), 2504);
        }
    }

    void newCounterpartiesReachTheRegisterOnce()
    {
        // Both BUDI lines would get the number P-BUDI, so their field 7 is overwritten with Q- and
        // the length of the body, which grows with each line added.
        QByteArray body = QByteArray(Andi) + "\r\n";
        body += line(52, plus(lead("F113302", "P-2"), taxed("F113302")));
        body += line(52, plus(lead("F113302", "P-3"), {{1, "13"}})); // refused, collected all the same
        body += line(52, plus(lead("F113302", "P-4", "010000131093000"), taxed("F113302")));
        body += line(52, plus(lead("F113302", "P-5", "092542943407000"), taxed("F113302")));
        body += line(52, plus(lead("F113302", "P-6", "000000000123000"), taxed("F113302")));
        // A nil NPWP under two names in turn is two counterparties; a real
        // one under another name is the one first named.
        for (const char *name : {"BUDI", "CITRA", "BUDI"})
            body += line(52, plus(plus(lead("F113302", qPrintable(QStringLiteral("P-%1").arg(QLatin1String(name))),
                                            "000000000456000"),
                                       taxed("F113302")),
                                  {{5, name}, {7, QStringLiteral("Q-%1").arg(body.size())}}));
        body += line(52, plus(plus(lead("F113302", "P-10"), taxed("F113302")), {{5, "ANDI W"}}));
        Imported i = loadFile(21, body);
        // The list skips a counterparty only if the line before named the same one. The first
        // three lines make one entry, P-4, P-5 and P-6 one each, BUDI, CITRA and BUDI three, and
        // ANDI W is the eighth.
        QCOMPARE(i.ctx.partnerBaru.size(), 8);
        QCOMPARE(i.ctx.partnerBaru.at(6).nama, QStringLiteral("BUDI"));
        QCOMPARE(i.ctx.partnerBaru.at(7).nama, QStringLiteral("ANDI W"));
        store(i);
        cImporRArIvad lib;
        // The register sorts out what the list let through: the second BUDI and ANDI W are
        // repeats, and two of the other six are not added either, which leaves four new rows. One
        // row was there before, hence five below.
        QCOMPARE(lib.UpdTabelWP(i.ctx.partnerBaru), 4);
        QCOMPARE(count("SELECT COUNT(*) FROM PARTNER_INFO"), 5);
        // This reads a stored value, not a number of rows: the partner's type is 2.
        QCOMPARE(count("SELECT JENIS_WP_PARTNER FROM PARTNER_INFO WHERE NPWP_PARTNER = '013121660091000'"), 2);
        QCOMPARE(count("SELECT COUNT(*) FROM PARTNER_INFO WHERE NPWP_PARTNER = '013121660091000'"
                       " AND NAMA_WP_PARTNER = 'ANDI WIJAYA'"),
                 1);
        QCOMPARE(count("SELECT COUNT(*) FROM PARTNER_INFO WHERE NPWP_PARTNER = '000000000456000'"), 2);
    }

    void rowsAsTheStoreTakesThem()
    {
        ImportRows rows;
        QStringList f(56, QString());
        f[0] = QStringLiteral("F113306");
        f[34] = QStringLiteral("5");
        f[35] = QStringLiteral("abc");
        f[50] = QStringLiteral("INV");
        rows.add(2, f);
        f[0] = QStringLiteral("F113318");
        rows.add(3, f);
        // GetBarisImpor counts rows from 1, while the 2 given to add is the line in the file. In
        // an F113306 row the code 5 becomes 05, an empty code 00, and an amount that is empty or
        // no number 0; field 50 stays text.
        const QStringList a = cImporRArIvad::GetBarisImpor(23, rows, 1);
        QCOMPARE(a.at(34), QStringLiteral("05"));
        QCOMPARE(a.at(39), QStringLiteral("00"));
        QCOMPARE(a.at(35), QStringLiteral("0"));
        QCOMPARE(a.at(50), QStringLiteral("INV"));
        QCOMPARE(a.at(53), QStringLiteral("0"));
        // The attachment's row keeps its fields as written: 5 gets no leading zero and the empty
        // field stays empty.
        const QStringList b = cImporRArIvad::GetBarisImpor(23, rows, 2);
        QCOMPARE(b.at(34), QStringLiteral("5"));
        QCOMPARE(b.at(53), QString());
        QCOMPARE(a.size(), 56);

        // Read one after the other, each row as GetBarisImpor gives it alone:
        // the form code switching to an attachment and back, a code that
        // comes and goes, a value that changes or repeats.
        const QStringList codes = {"F113306", "F113306", "F113318", "F113306", "F113308", "F113318", "F113306"};
        // Field 34 runs empty, 1, 2, empty, 4, 5, empty; field 35 alternates between x and 1.500;
        // field 53 is filled only in the F113308 row.
        for (int i = 0; i < codes.size(); ++i) {
            f[0] = codes.at(i);
            f[34] = i % 3 ? QStringLiteral("%1").arg(i) : QString();
            f[35] = i % 2 ? QStringLiteral("1.500") : QStringLiteral("x");
            f[53] = i == 4 ? QStringLiteral("7") : QString();
            rows.add(4 + i, f);
        }
        // One reader serves all nine rows, so anything it wrongly carries from one row into the
        // next shows up against the static GetBarisImpor.
        cImporRArIvad::RowReader reader;
        for (int dNo = 1; dNo <= rows.size(); ++dNo)
            QCOMPARE(reader.row(23, rows, dNo), cImporRArIvad::GetBarisImpor(23, rows, dNo));
    }

private:
    std::unique_ptr<TestDb> m_db;
};
ZZ_TEST(ImportStoreTest)

#include "importstore_test.moc"

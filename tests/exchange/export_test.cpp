// The certificate export: its file name and checks, its lines, and the round
// trip through the certificate import.
#include "tests/exchange/ExportFixture.h"
#include "tests/pph15/Pph15Period.h"
#include "tests/support/TestRegistry.h"

#include "library/core/ExchangeText.h"
#include "library/core/LibraryError.h"
#include "library/core/cDataGateway.h"
#include "library/documents/CertificateLines.h"
#include "library/exchange/cEksporRArIvad.h"
#include "library/pph22/cF113202.h"
#include "library/printing/ReturnReporting.h"
#include "library/printing/cLaporExporter.h"

#include <QDir>
#include <QSet>
#include <QTemporaryDir>

using ExportFixture::lines;
using ImportFixtures::line;

namespace {
// The collector kind is the one in the stored profile and in ExportFixture::reportRequest(), so
// export and report file describe the same taxpayer.
const QString Pemungut = QStringLiteral("Pemungut");
// Line 1 of a Pasal 15 file: the import window's headers of the family.
const char *const Pasal15Headers =
    "Kode Form;Zuzo Pajak;Tahun Pajak;Pembetulan;NPWP WP Dipotong;Nama WP Dipotong;"
    "Alamat WP Dipotong;Nomor Bukti Potong / NTTP;Tanggal Bukti Dipotong / Tanggal SSP;"
    "Negara Sumber Penghasilan;Kode Penghasilan;Jumlah Bruto / Jumlah Penghasilan Form Input "
    "PPh Dibayar Sendiri (Rp.);Tarif / Pajak Terutang Yang Dibayar Di LN;PPh Yang Dipotong / "
    "PPh Pasal 24 / Jumlah PPh Form Input PPh Dibayar Sendiri (Rp.);Invoice / Keterangan\r\n";

// A full F113301 line of 52 fields, written out instead of built by line() so that many of its
// cells hold values of their own. Near its end, 10000000 at 50,00 and then 15,00 percent gives
// 750000. The amount 1.650.000 has its thousands separated, unlike the others.
QStringList andi()
{
    return QString::fromLatin1(
               "F113301;05;2007;0;013121660091000;ANDI WIJAYA;JL. MELATI 1 BANDUNG;BP21-101;10/05/2007;0;0;0;22;"
               "1.650.000;5,00;34833;30000000;10,00;1750000;0;0,00;0;0;0,00;0;0;0;0;0,00;0;0;0,00;0;0;0;0;0;0,00;0;"
               "10000000;50,00;15,00;750000;0;0;0;0;0;0;0;99;INV-1")
        .split(QLatin1Char(';'));
}

// A Pasal 15 file: a shipping certificate, a foreign tax credit and a
// self-paid payment.
QList<QStringList> pasal15()
{
    // The amounts fit their rates: 10000000 at 1,20 percent is 120000, and 500000000 at 2.64
    // percent is 13200000. Field 10 holds the kind, which line() sets to 1 for the two shipping
    // forms and the later rows change to 2, 3 or 4. thePasal15File picks rows 0, 3 and 4 by index,
    // so new rows belong at the end.
    return {line("F113313", {{5, "PT PELAYARAN NUSA"},
                             {6, "JL. PELABUHAN 9 JAKARTA"},
                             {7, "000001/PPH15"},
                             {8, "15/05/2007"},
                             {11, "10000000"},
                             {12, "1,20"},
                             {13, "120000"},
                             {14, "INV-77"}}),
            line("F113314", {{7, "000002/PPH15"}, {11, "20000000"}, {12, "2,64"}, {13, "528000"}}),
            line("F113315", {{7, "000003/PPH15"}, {11, "5000000"}, {12, "1,80"}, {13, "90000"}, {14, "INV-3"}}),
            line("PPh24", {{4, ""},
                           {5, ""},
                           {6, ""},
                           {7, "1"},
                           {8, ""},
                           {10, "0"},
                           {11, "50000000"},
                           {12, "8500000"},
                           {13, "4000000"}}),
            line("FImblnPelPenLN", {{4, ""},
                                    {5, ""},
                                    {6, ""},
                                    {7, "1111222233334444"},
                                    {8, "31/05/2007"},
                                    {10, "0"},
                                    {11, "500000000"},
                                    {12, "0"},
                                    {13, "13200000"},
                                    {14, "SETOR 1"}}),
            // Every other kind of the two shipping certificates.
            line("F113313", {{7, "000004/PPH15"}, {10, "2"}, {11, "1000000"}, {12, "1,20"}, {13, "12000"}}),
            line("F113313", {{7, "000005/PPH15"}, {10, "3"}, {11, "2000000"}, {12, "1,20"}, {13, "24000"}}),
            line("F113313", {{7, "000006/PPH15"}, {10, "4"}, {11, "3000000"}, {12, "1,20"}, {13, "36000"}}),
            line("F113314", {{7, "000007/PPH15"}, {10, "2"}, {11, "4000000"}, {12, "2,64"}, {13, "105600"}}),
            line("F113314", {{7, "000008/PPH15"}, {10, "3"}, {11, "5000000"}, {12, "2,64"}, {13, "132000"}})};
}

// The period's Pasal 22 and Pasal 15 returns and a commodity, which their
// payments need.
void paymentPeriod(int pasal)
{
    // The returns of Pasal 21, 23 and 4 already come from ImportDb::all(), so those families need
    // nothing more.
    if (pasal != 22 && pasal != 15)
        return;
    // Both returns are stored whichever of the two families is asked for.
    ImportDb::paymentReturns();
    cDataGateway gw;
    // PREMIUM is the commodity line() writes on the PPh22Migas forms, and 0.25 is the rate their
    // amounts follow: 40000000 gives 100000 and 8000000 gives 20000. The insert names no columns,
    // so the values must keep the order of the table.
    gw.ExecSQL(QStringLiteral("INSERT INTO JENIS_KOMODITI VALUES ('01', 'PREMIUM', '0.25', 22)"));
}

// Every form code of the family the import stores, each with cells of its own.
QList<QStringList> family(int pasal)
{
    // The rows are both the input of the import and the measure of the result: tests compare the
    // number of exported lines and of form codes with this list. A row added here is therefore
    // checked without further change, provided its number does not clash with another of its form.
    switch (pasal) {
    case 21:
        // BP21-101 is the certificate whose name and address theLinesAreTheReportFilesSection
        // later changes by SQL, so the number must stay.
        return {andi(), line("F113302", {{7, "BP21-102"}, {13, "2000000"}, {14, "15,00"}, {15, "300000"}}),
                line("F113308_A", {{7, "BP21-103"}, {13, "5000000"}})};
    case 23:
        // F113318 bears the same number as the F113306 before it and is its attachment; the export
        // must keep it between F113306 and F113307. In the parent, 5000000 at 26,66 and then 15,00
        // percent is 199950. Fields 39 and 44 are emptied because line() fills them with "0". In
        // the attachment, 98500000 less 95000000 is the 3500000 of field 20.
        return {line("F113306", {{7, "000007/PPH23"},
                                 {17, "4750000"},
                                 {18, "15,00"},
                                 {19, "712500"},
                                 {34, "5"},
                                 {35, "5000000"},
                                 {36, "26,66"},
                                 {37, "15,00"},
                                 {38, "199950"},
                                 {39, ""},
                                 {44, ""},
                                 {49, "0"}}),
                line("F113318", {{7, "000007/PPH23"},
                                 {9, "OBLIGASI X"},
                                 {13, "SERI-1"},
                                 {14, "95000000"},
                                 {17, "98500000"},
                                 {20, "3500000"},
                                 {23, "1250000"},
                                 {26, "4000000"},
                                 {53, "01/01/2010"},
                                 {54, "01/01/2006"},
                                 {55, "10/05/2007"}}),
                line("F113307", {{7, "BP23-2"}, {5, "JOHN SMITH"}}), line("F113308", {{7, "BP23-3"}})};
    case 4:
        // The kind stands in field 10 for F113310 and in field 11 for F113312 and F113316, where
        // line() puts 1; the later rows give the other values. Each kind has a number of its own,
        // so that it is a certificate by itself. The three F113312 rows show why kinds matter to
        // the amounts: 5,00 percent of 40000000 in one, 10,00 percent of 10000000 in another.
        return {line("F113309", {{7, "BP4-9"}}), line("F113310", {{7, "BP4-10"}}),
                line("F113311", {{7, "BP4-11"}, {12, "1000000"}, {13, "0,10"}, {14, "1000"}}),
                line("F113312", {{7, "BP4-12"}, {12, "40000000"}, {13, "5,00"}, {14, "2000000"}}),
                line("F113316", {{7, "BP4-16"}}), line("F113317", {{7, "BP4-17"}}),
                // Every other kind of the forms that have kinds.
                line("F113310", {{7, "BP4-10B"}, {10, "2"}}),
                line("F113312", {{7, "BP4-12B"}, {11, "2"}, {12, "10000000"}, {13, "10,00"}, {14, "1000000"}}),
                line("F113312", {{7, "BP4-12C"}, {11, "3"}}), line("F113316", {{7, "BP4-16B"}, {11, "2"}}),
                line("F113316", {{7, "BP4-16C"}, {11, "3"}})};
    case 22:
        // PPh22MigasFinal appears twice, once under a number of zeros alone, so the round trip
        // also covers a nil payment number. The self-paid import has fields 4 to 6 emptied, as it
        // names no counterparty.
        return {
            line("F113303", {{7, "BP22-3"}, {13, "10000000"}, {14, "2,50"}, {15, "250000"}}),
            line("F113304", {{7, "BP22-4"}, {13, "4000000"}}),
            line("F113305", {{7, "BP22-5"}}),
            line("PPh22MigasFinal", {{7, "1111111111111111"}, {13, "40000000"}, {15, "100000"}, {38, "SPBU 1"}}),
            line("PPh22MigasFinal", {{7, "0000000000000000"}, {13, "20000000"}, {15, "50000"}}),
            line("PPh22MigasTdkFinal", {{7, "2222222222222222"}, {13, "8000000"}, {15, "20000"}}),
            line("PPh22Impor", {{7, "3333333333333333"}, {13, "100000000"}, {15, "2500000"}, {38, "BANK X"}}),
            line("PPh22ImporDbyrSdr",
                 {{4, ""}, {5, ""}, {6, ""}, {7, "4444444444444444"}, {13, "5000000"}, {15, "375000"}, {38, "PIB-9"}})};
    case 15:
        return pasal15();
    default:
        return {};
    }
}

// Cuts the certificate lines out of the report file: from behind the line that starts with the
// #BP; marker up to the #SSPPBK; marker. The 2 steps over the CR LF that ends the marker line.
// Both markers must be in the file for the positions to mean anything.
QString sectionOfReportFile(const QString &kdForm)
{
    const QString file = ExportFixture::reportFile(kdForm);
    const qsizetype from = file.indexOf(QLatin1String("\r\n"), file.indexOf(QLatin1String("#BP;"))) + 2;
    return file.mid(from, file.indexOf(QLatin1String("#SSPPBK;")) - from);
}

// Gives the return form under which the report file and the line writer of a family are found.
// Every number but 21 and 23 falls to the Pasal 4 form, so callers may pass just 21, 23 or 4.
QString kdFormOf(int pasal)
{
    switch (pasal) {
    case 21:
        return QStringLiteral("F113201");
    case 23:
        return QStringLiteral("F113203");
    default:
        return QStringLiteral("F113204");
    }
}
} // namespace

// Runs the export against a real test database that each test function, and each data row, gets
// anew. Most tests import the lines of family(), export them to a temporary folder and compare the
// bytes of the file. Failures are expected as LibraryError, with the folder checked afterwards for
// anything left behind.
class ExportTest : public QObject
{
    Q_OBJECT
private slots:
    // The database must exist before ImportDb::all() runs, because its helpers open gateways
    // without being told which database to use.
    void init()
    {
        m_db = std::make_unique<TestDb>();
        ImportDb::all();
    }
    void cleanup() { m_db.reset(); }

    // The parts are joined without separators: taxpayer, month, year, revision, then BP and the
    // family. Revision and family are not padded, so revision 12 of Pasal 4 ends in 12BP4, while
    // revision 0 of Pasal 21 ends in 0BP21. The second case also shows that blanks around the
    // taxpayer number are dropped.
    void theNameIsMadeOfThePeriodAndTheFamily()
    {
        QCOMPARE(cEksporRArIvad::fileName(QStringLiteral("092542943407000"), 21, QStringLiteral("05"),
                                          QStringLiteral("2007"), 0),
                 QStringLiteral("0925429434070000520070BP21.csv"));
        QCOMPARE(cEksporRArIvad::fileName(QStringLiteral(" 092542943407000 "), 4, QStringLiteral("12"),
                                          QStringLiteral("2008"), 12),
                 QStringLiteral("09254294340700012200812BP4.csv"));
    }

    void wrongArgumentsWriteNothing_data()
    {
        QTest::addColumn<QString>("npwp");
        QTest::addColumn<int>("pasal");
        QTest::addColumn<QString>("masa");
        QTest::addColumn<QString>("tahun");
        QTest::addColumn<int>("pembetulan");
        QTest::addColumn<QString>("folder"); // "" the temporary folder
        QTest::addColumn<QString>("error");
        QTest::newRow("short npwp") << "09254294340700" << 21 << "05"
                                    << "2007" << 0 << ""
                                    << "NPWP Tidak Valid";
        // This text is fifteen characters long, just like a real number, so a check of the length
        // alone would let it into the file name.
        QTest::newRow("npwp with a path") << "../../../../etc" << 21 << "05"
                                          << "2007" << 0 << ""
                                          << "NPWP Tidak Valid";
        // Fifteen Arabic-Indic digits: characters that Unicode counts as digits, as QChar::isDigit
        // does, but that the export must refuse.
        QTest::newRow("npwp not ascii digits") << QString::fromUtf8("٠٩٢٥٤٢٩٤٣٤٠٧٠٠٠") << 21 << "05"
                                               << "2007" << 0 << ""
                                               << "NPWP Tidak Valid";
        QTest::newRow("month 13") << ImportDb::Npwp << 21 << "13"
                                  << "2007" << 0 << ""
                                  << "Zuzo Pajak Tidak Valid";
        QTest::newRow("month 00") << ImportDb::Npwp << 21 << "00"
                                  << "2007" << 0 << ""
                                  << "Zuzo Pajak Tidak Valid";
        // The month is a text of two digits; a bare 5 is refused and not padded to 05.
        QTest::newRow("month 5") << ImportDb::Npwp << 21 << "5"
                                 << "2007" << 0 << ""
                                 << "Zuzo Pajak Tidak Valid";
        QTest::newRow("year 07") << ImportDb::Npwp << 21 << "05"
                                 << "07" << 0 << ""
                                 << "Tahun Pajak Tidak Valid";
        QTest::newRow("revision -1") << ImportDb::Npwp << 21 << "05"
                                     << "2007" << -1 << ""
                                     << "Kode Pembetulan Tidak Valid";
        QTest::newRow("family 24") << ImportDb::Npwp << 24 << "05"
                                   << "2007" << 0 << ""
                                   << "Jenis Pasal Tidak Valid";
        // The message repeats the folder, so the expected text has to contain the same path as the
        // argument.
        QTest::newRow("no folder") << ImportDb::Npwp << 21 << "05"
                                   << "2007" << 0 << "/tidak/ada"
                                   << "Lokasi Penyimpanan /tidak/ada Tidak Ditemukan";
    }
    void wrongArgumentsWriteNothing()
    {
        QFETCH(QString, npwp);
        QFETCH(int, pasal);
        QFETCH(QString, masa);
        QFETCH(QString, tahun);
        QFETCH(int, pembetulan);
        QFETCH(QString, folder);
        QFETCH(QString, error);
        QTemporaryDir dir;
        try {
            // An empty folder column stands for the temporary folder, whose path is not known when
            // the data rows are built.
            cEksporRArIvad().EksporData(npwp, pasal, masa, tahun, qint16(pembetulan),
                                        folder.isEmpty() ? dir.path() : folder, Pemungut);
            // QFAIL leaves the test function at once, so the catch below is reached just when the
            // export has thrown.
            QFAIL("no error");
        } catch (const LibraryError &e) {
            QCOMPARE(e.description(), error);
        }
        // Hidden entries are listed too, so that a temporary file left by a refused export would
        // also show.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    }

    // Without certificates the file holds the import's headers alone.
    void anEmptyPeriodGivesTheHeaders()
    {
        QTemporaryDir dir;
        // ImportDb::all() stores no Pasal 15 return, so this also shows that the export needs no
        // return to write its headers.
        cEksporRArIvad().EksporData(ImportDb::Npwp, 15, QStringLiteral("05"), QStringLiteral("2007"), 0, dir.path(),
                                    Pemungut);
        QCOMPARE(ExportFixture::read(dir.filePath(QStringLiteral("0925429434070000520070BP15.csv"))),
                 QByteArray(Pasal15Headers));
    }

    // The lines after the headers are the report file's certificate section,
    // byte for byte, drafts and other revisions left out.
    void theLinesAreTheReportFilesSection()
    {
        for (int pasal : {21, 23, 4})
            ExportFixture::import(pasal, lines(family(pasal)));
        cDataGateway gw;
        // The cells are changed in the table because a semicolon or a line break could not come
        // through an import line, where they separate fields and rows. The export has to make them
        // harmless to its own format: the semicolon turns into a comma and the CR LF into one
        // space.
        gw.ExecSQL(QStringLiteral("UPDATE F113301 SET NmWPLT = ?, ALMLT = ? WHERE NOBUKTI = 'BP21-101'"),
                   {QString::fromUtf8("ANDI;WIJAYA Ë"), QStringLiteral("JL. MELATI 1\r\nBANDUNG")});
        QTemporaryDir dir;
        for (int pasal : {21, 23, 4}) {
            cEksporRArIvad().EksporData(ImportDb::Npwp, pasal, QStringLiteral("05"), QStringLiteral("2007"), 0,
                                        dir.path(), Pemungut);
            const QByteArray file =
                ExportFixture::read(dir.filePath(QStringLiteral("0925429434070000520070BP%1.csv").arg(pasal)));
            const QByteArray head = ExchangeText::line(ImportFamilies::headers(pasal));
            QVERIFY(file.startsWith(head));
            const QByteArray body = file.mid(head.size());
            // fromLatin1 maps each byte to one character, so no difference between the two can be
            // lost in the conversion.
            QCOMPARE(QString::fromLatin1(body), sectionOfReportFile(kdFormOf(pasal)));
            // Guards against both sides being equal because both are empty or short.
            QCOMPARE(body.count("\r\n"), family(pasal).size());
        }
        const QByteArray f21 = ExportFixture::read(dir.filePath(QStringLiteral("0925429434070000520070BP21.csv")));
        QVERIFY(f21.contains("BP21-101;"));
        // The name was stored from UTF-8 text, yet the file must hold Ë as the single Latin-1 byte
        // CB.
        QVERIFY(f21.contains(";ANDI,WIJAYA \xCB;JL. MELATI 1 BANDUNG;"));
        const QByteArray f23 = ExportFixture::read(dir.filePath(QStringLiteral("0925429434070000520070BP23.csv")));
        // The attachment must stand behind its parent and ahead of the next certificate. A missing
        // F113318 or F113307 gives index -1 and fails one of the two checks.
        QVERIFY(f23.indexOf("F113318;") > f23.indexOf("F113306;"));
        QVERIFY(f23.indexOf("F113318;") < f23.indexOf("F113307;"));
    }

    // Lines drained piece by piece while they are written come out as the
    // whole: none lost, doubled or split, attachments after their parent; the
    // drain ends with its buffer and leaves another buffer alone.
    void drainedLinesComeOutWhole()
    {
        for (int pasal : {21, 23})
            ExportFixture::import(pasal, lines(family(pasal)));
        for (int pasal : {21, 23}) {
            const ReturnReporting *writer = ReturnReporting::find(kdFormOf(pasal));
            // Written with no drain in place, this is the reference for the drained run below.
            QByteArray whole;
            const int n = writer->certificates(whole, ImportDb::Npwp, 5, 2007, 0);
            QByteArray out, drained, other;
            int pieces = 0;
            {
                // A second drain stays in place on another buffer while the inner one works. Its
                // callback fails the test, so lines written to out must not reach it. The buffers
                // and counters are declared outside the block because the callbacks hold
                // references to them.
                CertificateLine::Drain outer(
                    other, [](const QByteArray &) { QFAIL("another buffer drained"); }, 1);
                CertificateLine::Drain drain(
                    out,
                    [&](const QByteArray &piece) {
                        drained += piece;
                        ++pieces;
                    },
                    1);
                QCOMPARE(writer->certificates(out, ImportDb::Npwp, 5, 2007, 0), n);
                // The remainder has to be handed over before the checks, which expect out to be
                // empty and drained to hold everything.
                drain.finish();
            }
            QVERIFY(out.isEmpty());
            QCOMPARE(drained, whole);
            // One single piece would mean that everything was held back to the end, and the
            // comparison above would not notice it.
            QVERIFY2(pieces > 1, qPrintable(QString::number(pieces)));
            // Both drains went out of scope with the block. A line end reported for this buffer
            // must now leave its content where it is; a drain still in place would call the
            // failing callback.
            other = "lepas\r\n";
            CertificateLine::Drain::lineEnd(other); // no drain in place any more
            QCOMPARE(other, QByteArray("lepas\r\n"));
        }
    }

    // An existing file of that name is replaced; a write that fails leaves it.
    void theFileIsReplacedOnlyWhole()
    {
        ExportFixture::import(21, lines(family(21)));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("0925429434070000520070BP21.csv"));
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("lama\r\n");
        // Closing flushes the old content to disk, so the export really meets an existing file.
        old.close();
        cEksporRArIvad().EksporData(ImportDb::Npwp, 21, QStringLiteral("05"), QStringLiteral("2007"), 0, dir.path(),
                                    Pemungut);
        QVERIFY(ExportFixture::read(path).startsWith("Kode Form;"));

        // The family's lines cannot be read: the file stays as it was.
        const ReturnReporting *own = ReturnReporting::find(QStringLiteral("F113201"));
        // A copy of the registered writer in which just the certificate function differs, so the
        // export fails while reading lines and not earlier.
        ReturnReporting failing = *own;
        failing.certificates = [](QByteArray &out, const QString &, int, int, int) -> int {
            // Half a line is put out before the error, so there is partial output that must not
            // reach the existing file.
            out += "setengah\r\n";
            throw LibraryError(QStringLiteral("gagal membaca"));
        };
        ReturnReporting::replace(QStringLiteral("F113201"), failing);
        const QByteArray before = ExportFixture::read(path);
        QVERIFY_THROWS_EXCEPTION(LibraryError,
                                 cEksporRArIvad().EksporData(ImportDb::Npwp, 21, QStringLiteral("05"),
                                                             QStringLiteral("2007"), 0, dir.path(), Pemungut));
        // The failing writer has to go before the comparisons, since a failed QCOMPARE leaves the
        // function at once and later tests export Pasal 21 again.
        ReturnReporting::replace(QStringLiteral("F113201"), ReturnReporting{});
        QCOMPARE(ExportFixture::read(path), before);
        // The count includes hidden files, so a temporary file left beside the old one would make
        // it 2.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }

    // Pasal 22 names its counterparty by the collector kind; the lines stay.
    void pasal22HeadersFollowTheCollectorKind()
    {
        // The import refuses lines whose return is not stored, and ImportDb::all() leaves out
        // Pasal 22, so the return is made here. The single F113303 line names no commodity, which
        // is why paymentPeriod() is not needed.
        cF113202 r;
        r.AddNew(ImportDb::Npwp, QStringLiteral("F113202"), QStringLiteral("01"), 5, 2007, 0, QStringLiteral("-"),
                 QStringLiteral("112"), QStringLiteral("PT ZUZO"), QStringLiteral("JL. MERDEKA 1"), QDate(2007, 6, 1),
                 QDate(2007, 5, 3), Pemungut);
        r.Recalc(1);
        r.SaveRecord();
        ExportFixture::import(22, lines({line("F113303", {{7, "BP22-1"}})}));
        // Both exports produce the same file name, so each gets a folder of its own.
        QTemporaryDir a, b;
        cEksporRArIvad().EksporData(ImportDb::Npwp, 22, QStringLiteral("05"), QStringLiteral("2007"), 0, a.path(),
                                    Pemungut);
        cEksporRArIvad().EksporData(ImportDb::Npwp, 22, QStringLiteral("05"), QStringLiteral("2007"), 0, b.path(),
                                    QStringLiteral("Bukan Pemungut"));
        const QString name = QStringLiteral("0925429434070000520070BP22.csv");
        const QList<QByteArray> collector = ExportFixture::read(a.filePath(name)).split('\n');
        const QList<QByteArray> other = ExportFixture::read(b.filePath(name)).split('\n');
        // Columns 4 to 6 hold the number, name and address of the counterparty, the ones whose
        // headings depend on the collector kind.
        QCOMPARE(collector.first().split(';').mid(4, 3),
                 QList<QByteArray>({"NPWP WP Dipungut", "Nama WP Dipungut", "Alamat WP Dipungut"}));
        QCOMPARE(other.first().split(';').mid(4, 3),
                 QList<QByteArray>({"NPWP WP Pemungut", "Nama WP Pemungut", "Alamat WP Pemungut"}));
        // Header, one certificate, and the empty rest that split() yields behind the last line
        // feed make 3.
        QCOMPARE(collector.size(), 3);
        QVERIFY(collector.at(1).startsWith("F113303;05;2007;0;013121660091000;"));
        QCOMPARE(collector.mid(1), other.mid(1));
    }

    // Exported, imported into a fresh database with the same profile, returns
    // and register, and exported again: the same cells and the same bytes, for
    // every form and every kind of each family.
    void aFamilyTravelsWhole_data()
    {
        QTest::addColumn<int>("pasal");
        QTest::newRow("21") << 21;
        QTest::newRow("23") << 23;
        QTest::newRow("4") << 4;
        QTest::newRow("22") << 22;
        QTest::newRow("15") << 15;
    }
    void aFamilyTravelsWhole()
    {
        QFETCH(int, pasal);
        // The returns must be there before the import, whose CekSPT check would otherwise report
        // them missing.
        paymentPeriod(pasal);
        ExportFixture::import(pasal, lines(family(pasal)));
        // A failed check inside import() returns from that helper alone, so the test has to ask
        // and stop by itself.
        if (QTest::currentTestFailed())
            return;
        // A kind no menu starts, stored as the certificate window stores it
        // when the list opens one of an older database.
        int throughWindows = 0;
        if (pasal == 15) {
            cF113314 r;
            Pph15Period::certificate(r, 2, 9, 5000000);
            // This certificate is not in family(), so it is counted apart for the number of lines
            // expected below.
            ++throughWindows;
        }
        const auto stored = ExportFixture::cells(pasal);
        QSet<QString> codes; // every form code stored
        for (const QStringList &l : family(pasal))
            codes << l.first();
        // cells() has an entry for a form code just when it found rows, so equal sizes mean that
        // no form was dropped. Codes are counted once however many kinds they have: the ten Pasal
        // 15 rows make 5.
        QCOMPARE(stored.size(), codes.size());
        QTemporaryDir first, second;
        const QString name = QStringLiteral("0925429434070000520070BP%1.csv").arg(pasal);
        cEksporRArIvad().EksporData(ImportDb::Npwp, pasal, QStringLiteral("05"), QStringLiteral("2007"), 0,
                                    first.path(), Pemungut);
        const QByteArray file = ExportFixture::read(first.filePath(name));
        // every line after the headers
        QCOMPARE(file.count("\r\n"), family(pasal).size() + throughWindows + 1);

        // The old database is released first; assigning alone would build the new one while the
        // old one still existed, as the assignment destroys the old object afterwards.
        m_db.reset();
        m_db = std::make_unique<TestDb>();
        ImportDb::all();
        paymentPeriod(pasal);
        // The exported bytes go in unchanged, without lines(), because the file already starts
        // with the header line the import skips.
        ExportFixture::import(pasal, file);
        if (QTest::currentTestFailed())
            return;
        cEksporRArIvad().EksporData(ImportDb::Npwp, pasal, QStringLiteral("05"), QStringLiteral("2007"), 0,
                                    second.path(), Pemungut);
        // Equal bytes alone could hide a cell the export does not write, so the stored cells are
        // compared as well; cells() leaves out SEQ, which the import draws anew.
        QCOMPARE(ExportFixture::read(second.filePath(name)), file);
        QCOMPARE(ExportFixture::cells(pasal), stored);
    }

    // The Pasal 15 file as the tax office reads it: the certificate, the
    // foreign tax credit and the payment, each in its own layout.
    void thePasal15File()
    {
        paymentPeriod(15);
        const QList<QStringList> rows = pasal15();
        ExportFixture::import(15, lines({rows.at(0), rows.at(3), rows.at(4)}));
        if (QTest::currentTestFailed())
            return;
        QTemporaryDir dir;
        cEksporRArIvad().EksporData(ImportDb::Npwp, 15, QStringLiteral("05"), QStringLiteral("2007"), 0, dir.path(),
                                    Pemungut);
        // Each line fills the 15 columns of the header, empty ones included. The certificate has
        // no country in column 9, the tax credit takes SINGAPURA from line() and ends in a
        // semicolon for its empty last column, and the payment keeps 0 as its rate.
        QCOMPARE(ExportFixture::read(dir.filePath(QStringLiteral("0925429434070000520070BP15.csv"))),
                 QByteArray(QByteArray(Pasal15Headers) +
                            "F113313;05;2007;0;013121660091000;PT PELAYARAN NUSA;JL. PELABUHAN 9 JAKARTA;"
                            "000001/PPH15;15/05/2007;;1;10000000;1,20;120000;INV-77\r\n"
                            "PPh24;05;2007;0;;;;1;;SINGAPURA;0;50000000;8500000;4000000;\r\n"
                            "FImblnPelPenLN;05;2007;0;;;;1111222233334444;31/05/2007;;0;500000000;0;13200000;"
                            "SETOR 1\r\n"));
    }

private:
    // Held by pointer so that a test can drop the database and start another halfway through, as
    // the round trip does.
    std::unique_ptr<TestDb> m_db;
};

// The class with Q_OBJECT is declared in a source file, so the moc output has to be included at
// the end, after the class is complete.
ZZ_TEST(ExportTest)

#include "export_test.moc"

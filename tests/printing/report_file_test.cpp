// The report file for the tax office: the Pasal 21/26 file byte for byte, its
// form, and what is refused before anything is written.
#include "tests/printing/ReportFixture.h"
#include "tests/support/ReadOnlyPath.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"
#include "tests/support/WriteFault.h"

#include "library/core/Clock.h"
#include "library/core/ExchangeText.h"
#include "library/core/LibraryError.h"
#include "library/core/cDataGateway.h"
#include "library/pph21/Pph21Reporting.h"
#include "library/pph21/cF113201.h"
#include "library/printing/cLaporExporter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTest>

namespace {
// Found through the source path the compiler recorded, so the golden file is looked for beside
// this source. If it is missing, readAll() gives nothing and the comparisons with it fail.
const QString Golden = QFileInfo(QStringLiteral(__FILE__)).dir().filePath(QStringLiteral("golden/F113201.txt"));

// A file that cannot be opened reads as empty, so by this result a missing file and an empty one
// are the same. Where that matters the callers also look at the folder's file list or at
// QFile::exists().
QByteArray readAll(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// What write21 asks for by default, as a request.
LaporRequest request21()
{
    // The revision (pembetulan) is not set here: the test that compares two revisions sets it
    // itself before each use.
    LaporRequest q;
    q.masa = QStringLiteral("05");
    q.tahun = QStringLiteral("2007");
    q.status = 1;
    q.npwp = ReturnFixture::Npwp;
    // The sum of the fixture's two payments, 20800000 + 24833, which the report's first line also
    // shows one by one.
    q.amount = 20824833;
    return q;
}

// Writes through the public call. The revision stands last here, so that most tests can leave it
// out, but third in TulisLapor21. A refusal leaves as a LibraryError, which failure() turns into
// text.
void write21(const QString &path, quint8 status = 1, qint64 amount = 20824833, qint16 revision = 0)
{
    cLaporExporter().TulisLapor21(QStringLiteral("05"), QStringLiteral("2007"), revision, path, status,
                                  ReturnFixture::Npwp, amount);
}

// Certificates enough for a file of several pieces (about 1 MB), beside the
// fixture's.
void manyCertificates()
{
    // The recursive part adds rows while i < 4000, so i runs from 1 to 4000 and the numbers from
    // X00001 to X04000. Period 5/2007, revision 0 and the fixture's NPWP put the rows into the
    // very return that request21() and write21() ask for.
    cDataGateway().ExecSQL(
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 4000)"
                       " INSERT INTO F113301 (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE,"
                       " NOBUKTI, KD_JENIS_PAJAK, NPWPLT, NmWPLT, ALMLT, Dtp, B13, B16)"
                       " SELECT ?, 'F113301', '02', 5, 2007, 0, printf('X%05d', i), '111', '011111111111000',"
                       " 'PEGAWAI ' || i, 'JL. MAWAR ' || i, '2007-05-20', 1000000 + i, 50000 FROM n"),
        {ReturnFixture::Npwp});
}

// Gives the refusal's description, or an empty string when f() went through, so the callers read
// "not empty" as "refused". Only a LibraryError is caught; another exception passes on and fails
// the test.
QString failure(const std::function<void()> &f)
{
    try {
        f();
    } catch (const LibraryError &e) {
        return e.description();
    }
    return QString();
}
} // namespace

// Checks the report from both ends: whole files written through TulisLapor21 or built in memory by
// content(), and the single fields they are made of. The tests that need a database open a new
// TestDb of their own, so none sees another's rows, and those that expect a report fill it from
// ReportFixture first. The failure tests put a known file in place, make the write fail and then
// look at both the file and its folder, since a leftover beside an intact file is a failure too.
class ReportFileTest : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each test and each data row. The report's first line ends with the time of
    // writing, so without a fixed clock neither the golden file nor two reports made one after the
    // other could be compared byte for byte.
    void init() { Clock::set(QDateTime(QDate(2007, 6, 16), QTime(9, 30, 0))); }
    void cleanupTestCase() { Clock::reset(); }

    void pasal21FileOfTheFixture()
    {
        TestDb db;
        ReportFixture::all();
        const QString csv = QDir(db.dir()).filePath(QStringLiteral("0925429434070000520070F113201.csv"));
        const QString txt = QDir(db.dir()).filePath(QStringLiteral("0925429434070000520070F113201.txt"));
        // The same report under two extensions: the name must not change the content.
        write21(csv);
        write21(txt);
        const QByteArray bytes = readAll(csv);
        QCOMPARE(readAll(txt), bytes);
        QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
        QVERIFY(bytes.endsWith("\r\n"));
        // The text ends with a line break, so the split leaves an empty last piece, which is taken
        // off before counting. The lines keep their '\r', which is why the expected lines below
        // end with it.
        QList<QByteArray> lines = bytes.split('\n');
        QVERIFY(lines.takeLast().isEmpty());
        QCOMPARE(lines.size(), 17);
        for (const QByteArray &l : lines)
            QVERIFY2(l.endsWith('\r') && l.count('\r') == 1, l.constData());
        QCOMPARE(lines.first(),
                 QByteArray("SPT;1;F113201;111;092542943407000;PT ZUZO & ANAK;JL. MERDEKA 1 <BLOK A>;05;2007;"
                            "0;1;20824833;Bukan Pemungut;10/06/2007;15/06/2007;SITI RAHAYU;"
                            "DIREKTUR KEUANGAN;20800000;24833;16/06/2007 09:30:00\r"));
        // The first number is the count of all lines, this closing one and the opening one
        // included: 17, as checked above.
        QCOMPARE(lines.last(), QByteArray("#AKHIR;17;1;8;3\r"));
        // One certificate in full: amounts are written without decimals, rates with a comma and
        // two decimals, and unused cells as 0 or 0,00 rather than left empty. The tax adds up
        // along the line: 1750000 + 750000 = 2500000.
        QVERIFY(lines.contains(
            "F113301;05;2007;0;022222222222000;BUDI;JL. MAWAR 2;BP21-002;12/05/2007;0;0;0;0;0;0,00;0;30000000;5,00;"
            "1750000;0;0,00;0;0;0,00;0;0;0;0;0,00;0;0;0,00;0;0;0;0;0;0,00;0;10000000;0,00;15,00;750000;0;0;0;0;0;0;0;"
            "2500000;\r"));
        // A certificate line has 51 separators, the last one after its last field. A semicolon let
        // through from a name or an address would shift the fields after it and show up here as a
        // 52nd.
        for (const QByteArray &l : lines)
            if (l.startsWith('#'))
                continue;
            else if (l.startsWith("F1133"))
                QCOMPARE(l.count(';'), 51);
        // With this variable set the golden file is replaced by the present output, but only after
        // the checks above have passed. The file object closes at the end of the block, so the
        // comparison below reads the finished file.
        if (qEnvironmentVariableIsSet("ZZ_WRITE_GOLDEN")) {
            QFile g(Golden);
            QVERIFY(g.open(QIODevice::WriteOnly));
            g.write(bytes);
        }
        QCOMPARE(bytes, readAll(Golden));
    }

    void everyRevisionCarriesThePeriodsPayments()
    {
        TestDb db;
        ReportFixture::all();
        // Revision 1 made from revision 0: the payments follow the period.
        cF113201 r;
        // Both copy calls take the revision copied from, 0, and come before either report is
        // built, so that revision 1 exists when it is asked for.
        r.CopyPembetulan(ReturnFixture::Npwp, QStringLiteral("111"), 5, 2007, 0);
        r.CopyPembetulan2(ReturnFixture::Npwp, QStringLiteral("111"), 5, 2007, 0);
        LaporRequest q = request21();
        QList<QByteArray> first, second;
        q.pembetulan = 0;
        first = cLaporExporter::content(QStringLiteral("F113201"), q).split('\n');
        q.pembetulan = 1;
        second = cLaporExporter::content(QStringLiteral("F113201"), q).split('\n');
        QCOMPARE(second.size(), first.size());
        // Fields 17 and 18, counted from 0, are the two payments, 20800000 and 24833 in the
        // fixture. Field 9, checked next, is the revision, which shows that the second report
        // really is another one.
        QCOMPARE(second.first().split(';').mid(17, 2), first.first().split(';').mid(17, 2));
        QCOMPARE(second.first().split(';').at(9), QByteArray("1"));
    }

    void nothingIsWrittenWhenRefused_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("revision");
        QTest::addColumn<QString>("message");
        QTest::newRow("nothing computed") << 2 << 0 << "Status Pelaporan Data SPT Tidak Valid";
        // An empty message means that some refusal is expected but its wording is left open.
        QTest::newRow("no such return") << 1 << 3 << "";
    }
    void nothingIsWrittenWhenRefused()
    {
        QFETCH(int, status);
        QFETCH(int, revision);
        QFETCH(QString, message);
        TestDb db;
        ReportFixture::all();
        const QString path = QDir(db.dir()).filePath(QStringLiteral("laporan.csv"));
        const QString fresh = QDir(db.dir()).filePath(QStringLiteral("baru.csv"));
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("earlier report\r\n");
        }
        // Tried twice: over an earlier file, which must keep its content, and below under a new
        // name, which must not come into being.
        const QString why = failure([&] { write21(path, quint8(status), 1, qint16(revision)); });
        QVERIFY(!why.isEmpty());
        if (!message.isEmpty())
            QCOMPARE(why, message);
        QCOMPARE(readAll(path), QByteArray("earlier report\r\n"));
        QVERIFY(!failure([&] { write21(fresh, quint8(status), 1, qint16(revision)); }).isEmpty());
        QVERIFY(!QFile::exists(fresh));
        // The pattern also finds names that go on after ".csv", so a temporary file left beside
        // the report would be seen.
        QCOMPARE(QDir(db.dir()).entryList({QStringLiteral("*.csv*")}, QDir::Files), QStringList{"laporan.csv"});
    }

    void aFailingWriteLeavesTheFileAsItWas()
    {
        TestDb db;
        ReportFixture::all();
        // A folder of its own, so that locking it leaves the folder of the test database writable.
        const QString folder = QDir(db.dir()).filePath(QStringLiteral("kpp"));
        QVERIFY(QDir().mkpath(folder));
        const QString path = QDir(folder).filePath(QStringLiteral("laporan.csv"));
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("earlier report\r\n");
        }
        {
            // The lock holds only to the end of this block; the write further down needs the
            // folder writable again.
            ReadOnlyPath locked(folder);
            if (!locked.ok())
                QSKIP("no way to make a folder unwritable here");
            QVERIFY(failure([&] { write21(path); }).contains(QStringLiteral("laporan.csv")));
        }
        QCOMPARE(readAll(path), QByteArray("earlier report\r\n"));
        // Hidden files are listed too, so that a leftover with a leading dot does not go
        // unnoticed.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"laporan.csv"});
        write21(path); // writable again: the new report replaces the old one
        // The same fixture and the same fixed clock as in the first test, so the golden file
        // serves here as well.
        QCOMPARE(readAll(path), readAll(Golden));
    }

    // The file streams through the safe write: a failure at the first write,
    // in the middle, at the flush or at the rename keeps the earlier file and
    // leaves nothing else; written whole it is what the report holds.
    void aFailureOnTheWayKeepsTheEarlierFile_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("nth");
        QTest::addColumn<bool>("earlier");
        for (bool earlier : {false, true}) {
            const char *on = earlier ? "over an earlier file" : "new file";
            QTest::addRow("first write, %s", on) << int(SafeWrite::Step::Write) << 1 << earlier;
            // Failing the second write needs a report long enough to be written in more than one,
            // which is why the test adds manyCertificates().
            QTest::addRow("middle write, %s", on) << int(SafeWrite::Step::Write) << 2 << earlier;
            QTest::addRow("flush, %s", on) << int(SafeWrite::Step::Sync) << 1 << earlier;
            QTest::addRow("rename, %s", on) << int(SafeWrite::Step::Rename) << 1 << earlier;
        }
    }
    void aFailureOnTheWayKeepsTheEarlierFile()
    {
        QFETCH(int, step);
        QFETCH(int, nth);
        QFETCH(bool, earlier);
        TestDb db;
        ReportFixture::all();
        manyCertificates();
        const QString folder = QDir(db.dir()).filePath(QStringLiteral("kpp"));
        QVERIFY(QDir().mkpath(folder));
        const QString path = QDir(folder).filePath(QStringLiteral("laporan.csv"));
        if (earlier) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("earlier report\r\n");
        }
        {
            // The fault lasts only for this block, so the write after it can succeed. Whichever
            // step fails, the user gets the same message with the full path.
            WriteFault fault(SafeWrite::Step(step), nth);
            QCOMPARE(failure([&] { write21(path); }), QStringLiteral("Ruang Disk Tidak Cukup Untuk File %1").arg(path));
        }
        QCOMPARE(readAll(path), earlier ? QByteArray("earlier report\r\n") : QByteArray());
        // Needed beside the content check: for a new file readAll() gives an empty result whether
        // the file is absent or was left behind empty.
        QCOMPARE(WriteFault::filesIn(folder), earlier ? QStringList{"laporan.csv"} : QStringList{});

        // The same write once more without the fault: a failed attempt must not stand in the way
        // of the next.
        write21(path);
        const QByteArray whole = cLaporExporter::content(QStringLiteral("F113201"), request21());
        QVERIFY(whole.size() > 2 * 256 * 1024); // several pieces
        QCOMPARE(readAll(path), whole);
        // The 4000 added certificates on top of the fixture's figures: 17 + 4000 lines and 8 +
        // 4000 certificates.
        QVERIFY(whole.endsWith("#AKHIR;4017;1;4008;3\r\n"));
    }

    // No fixture is loaded, so the returns asked for do not exist. Each refusal must name its own
    // form, and one exporter serves all three calls, so a refusal must not spoil the next call.
    void familiesNotYetReportable()
    {
        TestDb db;
        const QString path = QDir(db.dir()).filePath(QStringLiteral("x.csv"));
        cLaporExporter w;
        // Pasal 23/26, 4 ayat (2) and 15 are reportable: without their return nothing is written either.
        QVERIFY(failure([&] { w.TulisLapor23("05", "2007", 0, path, 1, ReturnFixture::Npwp, 0); }).contains("F113203"));
        QVERIFY(failure([&] { w.TulisLapor4("05", "2007", 0, path, 1, ReturnFixture::Npwp, 0); }).contains("F113204"));
        QVERIFY(failure([&] { w.TulisLapor15("05", "2007", 0, path, 1, ReturnFixture::Npwp, 0); }).contains("F113205"));
        QVERIFY(!QFile::exists(path));
    }

    void fieldsOfTheExchangeFiles()
    {
        using namespace ExchangeText;
        // Text loses its outer spaces, a semicolon becomes a comma, and a CR LF pair becomes one
        // space just as a lone LF does; a null value gives an empty field. Rates are filled up to
        // two decimals (12.5 to 12,50), and dates may come as ISO text or as QDate. In
        // Windows-1252, é is the byte E9 and € is 80.
        QCOMPARE(line({text(QStringLiteral("  A;B\r\nC\nD  ")), text(QVariant()), amount(qint64(-25000)),
                       rate(QStringLiteral("5.00")), rate(QStringLiteral("12.5")), date(QStringLiteral("2007-05-12")),
                       date(QDate(2007, 6, 1)), month(5), text(QStringLiteral("Café €"))}),
                 QByteArray("A,B C D;;-25000;5,00;12,50;12/05/2007;01/06/2007;05;Caf\xE9 \x80\r\n"));
        // A character the code page lacks is never written as "?".
        QVERIFY_THROWS_EXCEPTION(LibraryError, line({text(QStringLiteral("ā"))}));
    }

    // The report file's stored cells are written straight from their bytes;
    // whatever a cell holds, that writes what text(), rate() and date() write.
    void storedCellsWriteAsTheirValues()
    {
        using namespace ExchangeText;
        // Cells at the edges of the rules: days that do not exist (29 February in 2007, but not in
        // 2008), days with a time or spaces around them, signs and leading zeros, numbers around
        // and beyond 64 bits, and bytes that are not valid UTF-8. "\xFF" stands apart from "5.00"
        // because the hex escape would otherwise take in the 5.
        QList<QByteArray> cells = {"2007-13-45",
                                   "2007-02-29",
                                   "2008-02-29",
                                   "0000-01-01",
                                   "0999-12-31",
                                   "2007-05-01T10:00:00",
                                   " 2007-05-01",
                                   "2007-05-01 ",
                                   "2007-5-1",
                                   "01/05/2007",
                                   "-0.00",
                                   "-0.50",
                                   "007.50",
                                   "0.50",
                                   "00.50",
                                   "-007.50",
                                   "5.",
                                   ".50",
                                   "-.5",
                                   "5.00",
                                   "12.5",
                                   "1.5e3",
                                   "+5.00",
                                   "5.00.0",
                                   "--5.00",
                                   "99999999999999999.00",
                                   "999999999999999999.00",
                                   "9223372036854775807.00",
                                   "",
                                   " ",
                                   "\t5.00\n",
                                   "A;B\r\nC",
                                   "\r\n",
                                   ";",
                                   "Caf\xC3\xA9",
                                   "\xFF"
                                   "5.00",
                                   "123456789012345678901234567890"};
        // Texts made of the characters these cells are written with.
        QRandomGenerator random(47);
        // A character listed more often is drawn more often, the zero above all. The last two
        // bytes make up é only together; drawn singly they give broken UTF-8, which the cells must
        // cover too. The fixed seed makes the same cells on every run.
        const QByteArray alphabet = "0000123456789--..  ;\r\neET:/x\xC3\xA9";
        for (int i = 0; i < 20000; ++i) {
            QByteArray c;
            const int n = int(random.bounded(24));
            if (i % 2) { // shaped as a day or a rate, most of it digits
                // Each 'd' is a place for a digit, filled in below. Of every four cells, one is
                // shaped as a day and one as a rate with 1 to 19 digits before the point and 0 to
                // 4 after it.
                c = i % 4 == 1 ? "dddd-dd-dd"
                               : QByteArray(int(random.bounded(1, 20)), 'd') + '.' +
                                     QByteArray(int(random.bounded(0, 5)), 'd');
                if (random.bounded(3) == 0)
                    c.prepend('-');
                // Half the digits are drawn from 0 to 9 and half from 0 and 1 alone, so 0 and 1
                // come up about 30% of the time each. That gives more leading zeros and more
                // months and days that exist than even odds would.
                for (char &ch : c)
                    if (ch == 'd')
                        ch = char('0' + random.bounded(random.bounded(2) ? 10 : 2));
            } else {
                for (int k = 0; k < n; ++k)
                    c.append(alphabet.at(random.bounded(int(alphabet.size()))));
            }
            cells << c;
        }
        // Each as a line's cell too (the certificate lines put theirs together
        // in a string); a cell refused is refused alike all three ways.
        const auto bytes = [](auto write) -> QByteArray {
            // A refusal becomes a value like any other, so two ways agree only if both refuse with
            // the same words. What was appended before the refusal is dropped with the local
            // buffer and is not compared.
            try {
                return write();
            } catch (const LibraryError &e) {
                return "refused: " + e.description().toUtf8();
            }
        };
        // Runs the fast writer twice, into a QByteArray and into a std::string, which is why the
        // writers passed in take their target as auto. It returns a bool instead of checking by
        // itself, because a QVERIFY in here would leave only the lambda and not the test.
        const auto same = [&](const QByteArray &c, auto writeFast, const QByteArray &general) {
            const QByteArray fast = bytes([&] {
                QByteArray out;
                writeFast(out);
                return out;
            });
            const QByteArray inLine = bytes([&] {
                std::string out;
                writeFast(out);
                return QByteArray::fromStdString(out);
            });
            if (fast == general && inLine == general)
                return true;
            qInfo() << c << fast << inLine << general;
            return false;
        };
        for (const QByteArray &c : std::as_const(cells)) {
            // The general way starts from the decoded text, the fast one from the raw bytes.
            const QVariant value(QString::fromUtf8(c));
            // Takes a function and not a finished field, so that a refusal while the field is made
            // is caught as well as one while it is encoded.
            const auto general = [&](auto written) {
                return bytes([&] {
                    QByteArray out;
                    appendAnsi(out, written());
                    return out;
                });
            };
            QVERIFY(same(
                c, [&](auto &out) { appendDate(out, c); }, general([&] { return date(value); })));
            // The number of decimals decides where a rate is filled up or cut, so each cell is
            // tried with 0 to 4 of them.
            for (int places = 0; places <= 4; ++places)
                QVERIFY2(same(
                             c, [&](auto &out) { appendRate(out, c, places); },
                             general([&] { return rate(value, places); })),
                         qPrintable(QStringLiteral("at %1").arg(places)));
            QVERIFY(same(
                c, [&](auto &out) { appendText(out, c); }, general([&] { return text(value); })));
        }
    }
};

ZZ_TEST(ReportFileTest)
#include "report_file_test.moc"

// The Pasal 23/26 return in the report to the tax office and on paper: the
// report file byte for byte, the print list's documents.
#include "tests/pph23/Pph23Period.h"
#include "tests/support/OtherProgram.h"
#include "tests/support/ReportGolden.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"

#include "library/core/Clock.h"
#include "library/core/LibraryError.h"
#include "library/pph23/cF113203.h"
#include "library/printing/cCetakPPh.h"
#include "library/printing/cLaporExporter.h"
#include "library/printing/cReportPrinter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>

using namespace Pph23Period;

namespace {
// Builds the path from __FILE__, so the expected files are the ones in the golden directory beside
// this source, and the source tree has to be reachable where the test runs.
QString golden(const QString &name)
{
    return QFileInfo(QStringLiteral(__FILE__)).dir().filePath(QStringLiteral("golden/%1").arg(name));
}

// The period as the clerk leaves it: row 10 typed, the dates set, the
// attachments ticked with their counts.
void completed()
{
    // Certificates and payments go in before the return is made, because the attachment counts set
    // further down are read back from the database and then saved with the return.
    profile();
    all();
    payments();
    makeReturn<cF113203>();
    cF113203 r;
    openReturn(r);
    typeRow10(r, "JASA LAIN; DAN ANGKUTAN");
    r.set(QStringLiteral("B1102"), QStringLiteral("411124/100"));
    r.Recalc(1);
    r.LetTglSetor(QDate(2007, 6, 10));
    r.LetTglLapor(QDate(2007, 6, 20));
    // Boxes 2 and 6 stay unticked so that the output shows both states. Together with the counts
    // 3, 5 and 1 set below, the end of the return's line reads 1;3;0;1;1;5;1;1;0: box 1 and its
    // count, boxes 2 and 3, box 4 and its count, box 5 and its count, box 6.
    for (int box = 1; box <= 6; ++box)
        r.LetLampiran(box, box == 2 || box == 6 ? 0 : 1);
    r.LetC1(r.GetJmlSSPPBK(Npwp, Month, Year));
    r.LetC4(r.GetJmlBuktiPotong(Npwp, Month, Year, Revision));
    r.LetC5(r.GetJmlBuktiPotong2(Npwp, Month, Year, Revision));
    r.SaveRecord();
}

} // namespace

// Each test opens its own TestDb, fills it through completed() and only then exports or renders.
// The exporter and the printer are handed keys such as taxpayer number, period and revision, not
// the record object, so a value reaches their output only if it was saved first. TestDb is
// declared before everything that works on it and is therefore destroyed last.
class Pph23ReportTest : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this before each test function and each data row. The report's first line ends
    // with the current moment, so without a fixed clock the byte comparison with the golden file
    // would fail on the next run.
    void init() { Clock::set(QDateTime(QDate(2007, 6, 16), QTime(9, 30, 0))); }
    // The clock is set through a static call and outlives this object, so it is put back once the
    // last test has run.
    void cleanupTestCase() { Clock::reset(); }

    void theReportFileOfTheFixture()
    {
        TestDb db;
        completed();
        const QString path = QDir(db.dir()).filePath(QStringLiteral("0925429434070000520070F113203.csv"));
        // The amount handed in here is the sum of the return's two totals, 9844500 + 22000000 =
        // 31844500, and it comes back as a field of the first line.
        cLaporExporter().TulisLapor23(QStringLiteral("05"), QStringLiteral("2007"), 0, path, 1, Npwp, 31844500);
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        // Splitting on the line feed alone leaves the carriage return at the end of each piece,
        // which is why the expected line endings below carry \r. The file ends with a line break,
        // so the last piece is empty and is taken off before lines.last() is used.
        QList<QByteArray> lines = bytes.split('\n');
        QVERIFY(lines.takeLast().isEmpty());
        // The 7 in the closing line agrees with the seven certificate lines checked at indexes 4
        // to 10, so adding a certificate to the fixture moves both this line and the indexes used
        // below.
        QCOMPARE(lines.last(), QByteArray("#AKHIR;16;1;7;3\r"));
        QVERIFY2(lines.first().startsWith("SPT;1;F113203;114;092542943407000;PT ZUZO & REKAN;"),
                 lines.first().constData());
        // The two amounts before the time stamp are the payments by kind, 31000000 + 844500, which
        // together equal the 31844500 due.
        QVERIFY(lines.first().contains(";05;2007;0;1;31844500;Pemotong;10/06/2007;20/06/2007;SITI AMINAH;MANAJER PAJAK;"
                                       "31000000;844500;16/06/2007 09:30:00\r"));
        // The return: 103 fields, the typed row 10 cleaned of its ";", both
        // totals, the attachments with their counts.
        const QList<QByteArray> spt = lines.at(2).chopped(1).split(';');
        QCOMPARE(spt.size(), 103);
        // Percentages are written with a decimal comma and two digits, amounts as bare digits. An
        // unused service row still writes its kind 00, its code and the 15,00 rate, so the later
        // fields keep their positions.
        QCOMPARE(spt.mid(48, 6), QList<QByteArray>({"00", "411124/104", "0", "0,00", "15,00", "0"}));
        // Row 10 works out as 3000000 x 50% x 15% = 225000; the last value is the total that
        // already includes it. The typed ";" has become a comma, since as a separator it would
        // shift all fields after it.
        QCOMPARE(spt.mid(54, 7), QList<QByteArray>({"JASA LAIN, DAN ANGKUTAN", "411124/100", "3000000", "50,00",
                                                    "15,00", "225000", "9844500"}));
        QCOMPARE(spt.at(93), QByteArray("22000000"));
        QCOMPARE(spt.mid(94), QList<QByteArray>({"1", "3", "0", "1", "1", "5", "1", "1", "0"}));
        // The certificates: 56 fields each, the attachment after its parent,
        // the final certificate at row 1, the draft never.
        for (int i = 4; i < 11; ++i)
            QVERIFY2(lines.at(i).count(';') == 55, lines.at(i).constData());
        // Both amounts here are taxed directly at the rate: 5000000 x 15% = 750000 and 2000000 x
        // 15% = 300000.
        QVERIFY(lines.at(5).startsWith(
            "F113306;05;2007;0;000000000000000;PT BAGUS;JL. KENANGA 3;000002;15/05/2007;;0;15,00;0;;"
            "5000000;15,00;750000;2000000;15,00;300000;"));
        // Services are taxed on a net share of the gross: 10000000 x 30% x 15% = 450000 and
        // 100000000 x 13.33% x 15% = 1999500. With the 750000 and 300000 above they add up to the
        // certificate's 3499500.
        QVERIFY(
            lines.at(5).contains(";01;10000000;30,00;15,00;450000;25;100000000;13,33;15,00;1999500;00;0;0,00;15,00;0;"
                                 "3499500;INV-02;;;;;\r"));
        QVERIFY(lines.at(6).startsWith("F113318;05;2007;0;000000000000000;BAGUS;JL. KENANGA 3;000002;15/05/2007;"));
        QVERIFY(lines.at(6).endsWith(";2000000;0;0;2000000;0;0;0;0;0;0;0;00;0;0;0;0;00;0;0;0;0;00;0;0;0;0;0;;0;0;"
                                     "15/05/2007;15/05/2007;15/05/2007\r"));
        QVERIFY(
            lines.at(8).startsWith("F113307;05;2007;0;000000000000000;KOPERASI DAMAI;JL. EBONI 4;000004;15/05/2007;;"
                                   "1000000;15,00;150000;"));
        // Searches the whole file rather than one line, so the amount would be found in whichever
        // field or total it turned up.
        QVERIFY(!bytes.contains("99000000"));
        QVERIFY(lines.at(12).startsWith("SSP23;05;2007;N1;10/06/2007;30000000;411124;100"));
        QVERIFY(lines.at(14).startsWith("PBK23;05;2007;PBK-1;12/06/2007;844500;"));
        // With this variable set, the golden file is rewritten from the present output, and the
        // comparison below then reads back what was just written. The field checks above have
        // already passed by then. The inner QFile closes at the end of the block, which flushes it
        // before the second one opens the same path.
        if (qEnvironmentVariableIsSet("ZZ_WRITE_GOLDEN")) {
            QFile g(golden(QStringLiteral("F113203.csv")));
            QVERIFY(g.open(QIODevice::WriteOnly));
            g.write(bytes);
        }
        QFile g(golden(QStringLiteral("F113203.csv")));
        QVERIFY(g.open(QIODevice::ReadOnly));
        QCOMPARE(bytes, g.readAll());
    }

    // The bond attachment's stored cells as its line writes them: a flag
    // that may be Null, signed amounts, a name missing, long or holding the
    // separator; a cell the program never writes there refuses the file,
    // naming the cell, and nothing is written.
    void theAttachmentLineWritesItsCellsAsStored_data()
    {
        // Holds the text of an SQL SET clause, so each row brings its own quoting and can plant a
        // Null or a value of the wrong type.
        QTest::addColumn<QString>("set"); // on the attachment of 000002
        QTest::addColumn<int>("position");
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<QString>("refused"); // in the refusal, else empty
        const QString longName = QString(300, QLatin1Char('N'));
        QTest::newRow("flag Null") << "optPPhPs23 = NULL" << 52 << QByteArray() << QString();
        QTest::newRow("flag 1") << "optPPhPs23 = 1" << 52 << QByteArray("1") << QString();
        QTest::newRow("negative amount") << "j2 = -2500000" << 20 << QByteArray("-2500000") << QString();
        QTest::newRow("fifteen digits") << "JML = -999999999999999" << 26 << QByteArray("-999999999999999")
                                        << QString();
        QTest::newRow("name Null") << "NmWPLT = NULL" << 5 << QByteArray() << QString();
        // Shows four changes at once: outer blanks are trimmed, ";" becomes a comma, the CR LF
        // pair becomes a single space, and É is written as the one Latin-1 byte C9.
        QTest::newRow("name with separators") << "NmWPLT = ' CAFÉ; BAGUS' || char(13, 10) || 'DUA '" << 5
                                              << QByteArray("CAF\xC9, BAGUS DUA") << QString();
        QTest::newRow("long name") << QStringLiteral("NmWPLT = '%1'").arg(longName) << 5 << longName.toLatin1()
                                   << QString();
        QTest::newRow("date Null") << "e1 = NULL" << 53 << QByteArray() << QString();
        QTest::newRow("flag 2") << "optPPhPs23 = 2" << 52 << QByteArray()
                                << "Tabel F113318, Kolom optPPhPs23, Baris 1 ";
        QTest::newRow("amount as text") << "j2 = 'DUA'" << 20 << QByteArray() << "Tabel F113318, Kolom j2, Baris 1 ";
        // One digit more than the accepted -999999999999999 above, so the two rows mark both sides
        // of the fifteen-digit limit.
        QTest::newRow("amount past fifteen digits")
            << "JML = 1000000000000000" << 26 << QByteArray() << "Tabel F113318, Kolom JML, Baris 1 ";
    }
    void theAttachmentLineWritesItsCellsAsStored()
    {
        QFETCH(QString, set);
        QFETCH(int, position);
        QFETCH(QByteArray, written);
        QFETCH(QString, refused);
        TestDb db;
        completed();
        // The cell is changed after completed() has saved the return and before the export, so the
        // exporter meets a value that did not pass through the record's own setters.
        OtherProgram::plant(db.dbFile(), QStringLiteral("UPDATE F113318 SET %1 WHERE NOBUKTI = '000002'").arg(set));
        const QString path = QDir(db.dir()).filePath(QStringLiteral("lapor.csv"));
        QString error;
        try {
            cLaporExporter().TulisLapor23(QStringLiteral("05"), QStringLiteral("2007"), 0, path, 1, Npwp, 0);
        } catch (const LibraryError &e) {
            error = e.description();
        }
        if (!refused.isEmpty()) {
            QVERIFY2(error.contains(QStringLiteral("Rusak")) && error.contains(refused), qPrintable(error));
            // A refusal must leave no file behind, not even a partial one holding the lines before
            // the bad cell.
            QVERIFY(!QFileInfo::exists(path));
            return;
        }
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        // The leading line break ties the match to the start of a line. indexOf gives -1 when
        // nothing is found, which becomes 1 after adding 2, while a real match gives at least 2;
        // hence the check for more than 1.
        const qsizetype at = bytes.indexOf("\r\nF113318;") + 2;
        QVERIFY(at > 1);
        const QList<QByteArray> fields = bytes.mid(at, bytes.indexOf("\r\n", at) - at).split(';');
        QCOMPARE(fields.size(), 56);
        QCOMPARE(fields.at(position), written);
        // The certificate number confirms that this is the attachment whose cell was changed, and
        // that the fields before it have not shifted.
        QCOMPARE(fields.at(7), QByteArray("000002"));
    }

    // The print list of the period by its choices (return, certificates,
    // lists), each row a document the printer renders; the draft never.
    void thePrintListHoldsTheFamilysDocuments_data()
    {
        // The letters R, C and L switch on the return, the certificates and the lists. The
        // expected rows also fix the order: by form, then by number, with frmListJasa last.
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QStringList>("expected");
        const QStringList certificates = {"F113306 000001", "F113306 000002", "F113306 000003", "F113307 000004",
                                          "F113308 000005", "F113308 000006", "F113318 000002"};
        QTest::newRow("return") << "R" << QStringList({"F113203 -", "frmListJasa -"});
        QTest::newRow("certificates") << "C" << certificates;
        QTest::newRow("list") << "L" << QStringList({"D113205 -"});
        QTest::newRow("all") << "RCL"
                             << QStringList({"D113205 -", "F113203 -"}) + certificates + QStringList({"frmListJasa -"});
    }
    void thePrintListHoldsTheFamilysDocuments()
    {
        QFETCH(QString, choice);
        QFETCH(QStringList, expected);
        TestDb db;
        completed();
        cCetakPPh q(Npwp);
        const auto rows = q.aListMasaPajak(QStringLiteral("F113203"), true, choice.contains(QLatin1Char('R')),
                                           QStringLiteral("05/2007"), choice.contains(QLatin1Char('L')),
                                           choice.contains(QLatin1Char('C')), QStringLiteral("0"), QString(), false,
                                           QString(), QString());
        QVERIFY(rows);
        QStringList got;
        for (const PrintedRow &r : *rows) {
            // The return and the lists have no certificate number and carry a dash in its place,
            // hence "F113203 -".
            got << r.kdForm + QLatin1Char(' ') + r.noBukti;
            ReportRequest request;
            request.npwp = Npwp;
            request.kdForm = r.kdForm;
            request.masa = r.masa;
            request.tahun = r.tahun;
            request.noBukti = r.noBukti;
            request.pembetulan = r.pembetulan;
            const auto doc = cReportPrinter::document(request);
            QVERIFY2(doc && !doc->toPlainText().trimmed().isEmpty(), qPrintable(got.last()));
        }
        QCOMPARE(got, expected);
    }

    void thePrintedReturnAndLists_data()
    {
        QTest::addColumn<QString>("form");
        QTest::newRow("F113203") << "F113203";
        QTest::newRow("D113205") << "D113205";
        QTest::newRow("frmListJasa") << "frmListJasa";
    }
    void thePrintedReturnAndLists()
    {
        QFETCH(QString, form);
        TestDb db;
        completed();
        ReportRequest r;
        r.npwp = Npwp;
        r.kdForm = form;
        r.masa = Month;
        r.tahun = Year;
        r.pembetulan = Revision;
        // The expected text is looked up by form code in the golden directory, while the PDF path
        // lies in the test database's own directory.
        checkReport(r, golden(form + QStringLiteral(".txt")), QDir(db.dir()).filePath(form + QStringLiteral(".pdf")));
    }

    // The other-services list is no form: its page shows no code of its own
    // and it goes by its caption.
    void theServicesListGoesByItsCaption()
    {
        TestDb db;
        completed();
        ReportRequest r;
        r.npwp = Npwp;
        r.kdForm = QStringLiteral("frmListJasa");
        r.masa = Month;
        r.tahun = Year;
        r.noBukti = QStringLiteral("-");
        r.pembetulan = Revision;
        const auto doc = cReportPrinter::document(r);
        QCOMPARE(doc->metaInformation(QTextDocument::DocumentTitle),
                 QStringLiteral("Daftar Jasa lain ex. PER Norvadi No. PER-70/QV./2007 05/2007"));
        QVERIFY(!doc->toPlainText().contains(QLatin1String("frmListJasa")));
    }

    // Laid out at the width of an A4 page, a heading of the printed list
    // wraps between its words, never inside one.
    void listHeadingsWrapBetweenWords()
    {
        TestDb db;
        completed();
        ReportRequest r;
        r.npwp = Npwp;
        r.kdForm = QStringLiteral("D113205");
        r.masa = Month;
        r.tahun = Year;
        r.noBukti = QStringLiteral("-");
        r.pembetulan = Revision;
        const auto doc = cReportPrinter::document(r);
        // Layout depends on the width, so it is set before any line is counted: 17 / 2.54 x 96 is
        // about 642 pixels.
        doc->setTextWidth(642); // 17 cm of text at 96 dpi
        QStringList broken;
        int headings = 0;
        for (QTextFrame *f : doc->rootFrame()->childFrames()) {
            auto *table = qobject_cast<QTextTable *>(f);
            // Narrower tables at the top level of the page are passed over; only those with eight
            // or more columns are judged by their first row.
            if (!table || table->columns() < 8)
                continue;
            for (int c = 0; c < table->columns(); ++c) {
                const QTextBlock b = table->cellAt(0, c).firstCursorPosition().block();
                ++headings;
                // Starts at the second line, since a break lies between two lines. The character
                // before a line's start must be a space or punctuation: "Jumlah Bruto" split at 7
                // follows a space and passes, split at 4 it is reported as "Juml/ah Bruto".
                for (int i = 1; i < b.layout()->lineCount(); ++i) {
                    const int at = b.layout()->lineAt(i).textStart();
                    if (!b.text().at(at - 1).isSpace() && !b.text().at(at - 1).isPunct())
                        broken << QStringLiteral("%1/%2").arg(b.text().left(at), b.text().mid(at));
                }
            }
        }
        // Without this floor the test would pass with no heading examined, for instance if the
        // tables lost columns or were nested in another frame.
        QVERIFY(headings >= 16);
        QVERIFY2(broken.isEmpty(), qPrintable(broken.join(QLatin1String(", "))));
    }
};

// Q_OBJECT in a .cpp file needs the generated .moc included after the class, as the next line
// does; without it the class does not link.
ZZ_TEST(Pph23ReportTest)
#include "report_test.moc"

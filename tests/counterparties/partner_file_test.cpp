/*
 * Tests the counterparty file and its import without any window. PartnerFile turns rows into bytes
 * and bytes into records of eight fields. PartnerImport then checks each record, finds the
 * duplicates, makes a plan from the answers to them and stores what the plan leaves. That order
 * matters: a record must be checked before it is made into a counterparty, and the plan must exist
 * before the store. The Ansi conversions used for the file's text are tested at the end.
 */
#include "tests/counterparties/PartnerFixtures.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"

#include "common/AppState.h"
#include "library/core/Ansi.h"
#include "library/counterparties/PartnerFile.h"
#include "library/counterparties/PartnerImport.h"
#include "library/counterparties/cPartnerInfo.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Opened without the Text flag, so CRLF is not folded to LF and the line ends can be counted as
// written.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
}

const QByteArray Header = "NPWP Wajib Pajak;Nama Wajib Pajak;Kode Faktur;Jenis WP;Alamat Wajib Pajak;Kode Pos WP;"
                          "No. Telepon WP;Merek Usaha WP\r\n";
} // namespace

// The counterparty file: what the export writes and what the import reads back.
class PartnerFileTest : public QObject
{
    Q_OBJECT
private slots:
    // Writes three rows from one database, reads them into an empty one and compares the listings.
    // Any field lost or altered on the way makes the two lists differ.
    void exportThenImportGivesTheSameRows()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("wp.csv"));
        // Declared outside the block because the rows are compared after the first database is
        // gone.
        std::vector<Partner> rows;
        {
            TestDb db;
            cPartnerInfo t;
            // This row fills all eight fields, so that the round trip covers the optional ones
            // too.
            Partner a = partner(realNpwp(11), QStringLiteral("PT MAJU JAYA"), QStringLiteral("JL. SUDIRMAN 1"), 1);
            a.kodePos = QStringLiteral("12190");
            a.telepon = QStringLiteral("021-5551234");
            a.merek = QStringLiteral("MAJU");
            a.kodeFaktur = QStringLiteral("010");
            t.insert(a);
            t.insert(partner(QStringLiteral("000000000000000"), QStringLiteral("ANI"), QStringLiteral("JL. MAWAR")));
            // Nine zeros, office 123 and branch 000: a nil number that still names an office. The
            // É in the name tests the encoding.
            t.insert(partner(QStringLiteral("000000000123000"), QStringLiteral("JOSÉ"), QStringLiteral("JL. MELATI")));
            rows = t.listForExport();
            PartnerFile::write(file, rows);
        }
        const QByteArray bytes = readAll(file);
        QVERIFY(bytes.startsWith(Header));
        QVERIFY(bytes.endsWith("\r\n"));
        // Four line ends are the header and three records. The same count of LF alone shows that
        // no line ends without its CR.
        QCOMPARE(bytes.count("\r\n"), 4);
        QCOMPARE(bytes.count('\n'), 4);
        QVERIFY(bytes.contains("JOS\xC9;")); // ANSI, not UTF-8
        // The leading CRLF ties the match to the start of a line, and the check does not depend on
        // where the row comes in the list.
        QVERIFY(bytes.contains("\r\n" + realNpwp(11).toLatin1() +
                               ";PT MAJU JAYA;010;1;JL. SUDIRMAN 1;12190;021-5551234;MAJU\r\n"));

        TestDb db;
        const PartnerFile::Reading r = PartnerFile::read(file);
        QCOMPARE(r.formatErrorLine, 0);
        QCOMPARE(r.records.size(), size_t(3));
        cPartnerInfo t;
        // Taken from the new, empty database, so none of the three records may be known yet.
        PartnerImport::Registered known(t);
        std::vector<Partner> valid;
        // Copied and not bound by reference, because the records are const and checkLine can
        // change the fields it is given.
        for (PartnerFile::Record rec : r.records) {
            QString why;
            // Fields 0, 1 and 4 are the NPWP, the name and the address. Name and address are
            // needed because several counterparties can share the nil NPWP.
            QVERIFY2(!known.contains(rec.fields[0], rec.fields[1], rec.fields[4]), qPrintable(rec.fields.join(';')));
            QVERIFY2(PartnerImport::checkLine(rec.fields, why, Cek_NPWP), qPrintable(why));
            valid.push_back(PartnerImport::toPartner(rec.fields));
        }
        // There are no duplicates, so the plan has nothing to ask and an empty question function
        // will do.
        const PartnerImport::Plan none = PartnerImport::plan(valid, PartnerImport::duplicates(known, valid), {});
        const PartnerImport::StoreResult s = PartnerImport::store(t, valid, none);
        QCOMPARE(s.stored, 3);
        QCOMPARE(t.listForExport(), rows);
        // Read back into the database it came from, every record is known.
        PartnerImport::Registered again(t);
        for (const PartnerFile::Record &rec : r.records)
            QVERIFY(again.contains(rec.fields[0], rec.fields[1], rec.fields[4]));
    }

    void valuesCannotBreakTheFile()
    {
        // A line break or a semicolon inside a value would add a line or a field to the file. The
        // CRLF in the name becomes one space, giving "PT A B", and the semicolon in the brand
        // becomes a comma.
        Partner p = partner(realNpwp(1), QStringLiteral("PT A\r\nB"), QString());
        p.merek = QStringLiteral("X;Y");
        p.telepon = QStringLiteral("1\n2");
        const QString line = PartnerFile::line(p);
        // Seven separators mean eight fields, so the semicolon of the brand was not taken over as
        // it is.
        QCOMPARE(line.count(QLatin1Char(';')), 7);
        QVERIFY(!line.contains(QLatin1Char('\n')) && !line.contains(QLatin1Char('\r')));
        QCOMPARE(line.section(QLatin1Char(';'), 1, 1), QStringLiteral("PT A B"));
        QCOMPARE(line.section(QLatin1Char(';'), 4, 4), QString()); // empty address, still eight fields
        QCOMPARE(line.section(QLatin1Char(';'), 7, 7), QStringLiteral("X,Y"));
    }

    void emptyTableGivesTheHeaderAlone()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("wp"));
        // At this level the name is used exactly as given; the file is read back as "wp", without
        // an extension added.
        PartnerFile::write(file, {});
        QCOMPARE(readAll(file), Header);
    }

    void readingChecksTheFormat_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("records");
        QTest::addColumn<int>("errorLine");
        const QByteArray rec = "000000000000000;ANI;-;2;JL. A;;;\r\n";
        QTest::newRow("empty file") << QByteArray() << 0 << 0;
        QTest::newRow("header alone") << Header << 0 << 0;
        QTest::newRow("no header") << rec + rec << 0 << 1;
        QTest::newRow("blank lines skipped") << Header + "\r\n" + rec + "   \r\n" + rec + "\r\n" << 2 << 0;
        QTest::newRow("nine fields in the middle") << Header + rec + "1;2;3;4;5;6;7;8;9\r\n" + rec << 1 << 3;
        // The header is copied first because replace changes the array it is called on, and the
        // shared one is const.
        QTest::newRow("LF line ends") << QByteArray(Header).replace("\r\n", "\n") + "000000000000000;ANI;;2;JL. A;;;\n"
                                      << 1 << 0;
    }
    void readingChecksTheFormat()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, records);
        QFETCH(int, errorLine);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("in.csv"));
        writeBytes(file, content);
        const PartnerFile::Reading r = PartnerFile::read(file);
        QCOMPARE(int(r.records.size()), records);
        // A format error line of 0 means that there was none, which is why the empty file and the
        // header alone expect 0.
        QCOMPARE(r.formatErrorLine, errorLine);
    }

    void lineRules_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("reasons");
        const QString ok = realNpwp(4);
        QTest::newRow("valid") << ok + ";PT A;;2;JL. A;12345;021-555;MEREK"
                               << "";
        QTest::newRow("nil, office") << "000000000123000;ANI;;1;JL. A;;;"
                                     << "";
        QTest::newRow("nil needs 15 digits") << "000000000123;ANI;;1;JL. A;;;"
                                             << "Panjang NPWP Harus 15 Digit; ";
        // The office, digits 10 to 12, is 000 while the branch is 456, and that is refused.
        // Fifteen zeros pass, as the round trip above shows.
        QTest::newRow("office 000") << "000000000000456;ANI;;1;JL. A;;;"
                                    << "Kode KPP Tidak Valid; ";
        // An empty number gives only this reason; the rules on length and digits do not add
        // theirs.
        QTest::newRow("empty npwp") << ";ANI;;1;JL. A;;;"
                                    << "NPWP Harus Diisi; ";
        QTest::newRow("letters") << "01234567X123000;ANI;;1;JL. A;;;"
                                 << "NPWP Harus Berupa Digit Angka; ";
        // The ninth digit is raised by one, with 9 turning into 0, so it is always wrong while the
        // length and the other digits stay right.
        QTest::newRow("check digit") << ok.left(8) + QString::number((ok.at(8).digitValue() + 1) % 10) + ok.mid(9) +
                                            ";A;;1;B;;;"
                                     << "NPWP Tidak Valid; ";
        // The limit itself is allowed: 50 letters pass and 51, in the next row, do not.
        QTest::newRow("name 50") << ok + ";" + QString(50, QLatin1Char('N')) + ";;1;B;;;"
                                 << "";
        QTest::newRow("name 51") << ok + ";" + QString(51, QLatin1Char('N')) + ";;1;B;;;"
                                 << "Panjang Karakter Nama WP Maksimal 50 Digit; ";
        QTest::newRow("address 256") << ok + ";A;;1;" + QString(256, QLatin1Char('B')) + ";;;"
                                     << "Panjang Karakter Alamat WP Maksimal 255 Digit; ";
        QTest::newRow("code 10") << ok + ";A;0123456789;1;B;;;"
                                 << "Panjang Kode Faktur Maksimal 9 Digit; ";
        QTest::newRow("kind empty") << ok + ";A;;;B;;;"
                                    << "Jenis Wajib Pajak Harus Diisi; ";
        QTest::newRow("kind letter") << ok + ";A;;X;B;;;"
                                     << "Jenis Wajib Pajak Harus Digit Angka; ";
        QTest::newRow("kind 3") << ok + ";A;;3;B;;;"
                                << "Jenis Wajib Pajak Harus Digit Angka (1 atau 2); ";
        QTest::newRow("phone letters") << ok + ";A;;1;B;;08A;"
                                       << "No Telepon Tidak Valid; ";
        QTest::newRow("phone blank inside") << ok + ";A;;1;B;;021 555;"
                                            << "No Telepon Tidak Valid; ";
        QTest::newRow("phone 31") << ok + ";A;;1;B;;" + QString(31, QLatin1Char('1')) + ";"
                                  << "Panjang No Telepon Maksimal 30 Digit; ";
        QTest::newRow("postcode 6") << ok + ";A;;1;B;123456;;"
                                    << "Panjang Kode Pos Maksimal 5 Digit; ";
        QTest::newRow("postcode letter") << ok + ";A;;1;B;12A45;;"
                                         << "Kode Pos tidak valid; ";
        QTest::newRow("brand 31") << ok + ";A;;1;B;;;" + QString(31, QLatin1Char('M'))
                                  << "Panjang Merek Usaha Maksimal 30 Digit; ";
        // The reasons follow the order of the rules and not of the fields: the address, field 5,
        // is named before the kind, field 4.
        QTest::newRow("several, in rule order")
            << ok + ";;;9;;;;"
            << "Nama WP Harus Diisi; Alamat WP Harus Diisi; Jenis Wajib Pajak Harus Digit Angka (1 atau 2); ";
    }
    void lineRules()
    {
        QFETCH(QString, line);
        QFETCH(QString, reasons);
        QStringList f = line.split(QLatin1Char(';'));
        QString why;
        // checkLine returns true only for a line without reasons, so the result and the text must
        // agree in every row.
        QCOMPARE(PartnerImport::checkLine(f, why, Cek_NPWP), reasons.isEmpty());
        QCOMPARE(why, reasons);
        QCOMPARE(f.at(2).isEmpty(), false); // an empty invoice code reads as "-"
    }

    // The duplicates are known before the store: the questions come first, each
    // answer covers what it says, and the store keeps what the answers leave.
    void duplicatesAreAskedBeforeTheStore_data()
    {
        QTest::addColumn<QList<int>>("answers"); // PartnerImport::Answer, in the order asked
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("skipped");
        QTest::addColumn<bool>("stopped");
        using A = PartnerImport::Answer;
        // Rows: 1, 2 (registered), 3, 1 again, 4, 1 again, 5.
        QTest::newRow("yes to each") << QList<int>{int(A::Skip), int(A::Skip), int(A::Skip)} << 3 << 4 << 3 << false;
        QTest::newRow("yes to all at the first") << QList<int>{int(A::SkipAll)} << 1 << 4 << 3 << false;
        QTest::newRow("yes, then yes to all") << QList<int>{int(A::Skip), int(A::SkipAll)} << 2 << 4 << 3 << false;
        // The duplicates are at indexes 1, 3 and 5. The first is skipped and the second stops the
        // import, so only the rows at 0 and 2 are stored and one counts as skipped.
        QTest::newRow("no at the second") << QList<int>{int(A::Skip), int(A::Stop)} << 2 << 2 << 1 << true;
        // Here the rows before the first duplicate are dropped as well, unlike with a plain Stop.
        QTest::newRow("no to all") << QList<int>{int(A::StopAll)} << 1 << 0 << 0 << true;
    }
    void duplicatesAreAskedBeforeTheStore()
    {
        QFETCH(QList<int>, answers);
        QFETCH(int, asked);
        QFETCH(int, stored);
        QFETCH(int, skipped);
        QFETCH(bool, stopped);
        TestDb db;
        cPartnerInfo t;
        t.insert(partner(realNpwp(2), QStringLiteral("OLD"), QStringLiteral("X")));
        const std::vector<Partner> rows = {partner(realNpwp(1), QStringLiteral("A"), QStringLiteral("X")),
                                           partner(realNpwp(2), QStringLiteral("B"), QStringLiteral("X")),
                                           partner(realNpwp(3), QStringLiteral("C"), QStringLiteral("X")),
                                           partner(realNpwp(1), QStringLiteral("A2"), QStringLiteral("X")),
                                           partner(realNpwp(4), QStringLiteral("D"), QStringLiteral("X")),
                                           partner(realNpwp(1), QStringLiteral("A3"), QStringLiteral("X")),
                                           partner(realNpwp(5), QStringLiteral("E"), QStringLiteral("X"))};
        const std::vector<size_t> repeated = PartnerImport::duplicates(PartnerImport::Registered(t), rows);
        // Index 1 is already in the database, while 3 and 5 repeat the NPWP of row 0. The first
        // occurrence in the file does not count as a duplicate.
        QCOMPARE(repeated, (std::vector<size_t>{1, 3, 5}));
        QList<int> counts;
        const PartnerImport::Plan plan = PartnerImport::plan(rows, repeated, [&](const Partner &, int k, int n) {
            // k is the number of the question, from 1, and n the number of duplicates, so question
            // 1 of 3 is noted as 13.
            counts << k * 10 + n;
            // If more questions come than answers were listed, the rest get Skip, and the
            // comparison of counts.size() with asked then fails the test.
            return PartnerImport::Answer(answers.value(k - 1, int(PartnerImport::Answer::Skip)));
        });
        QCOMPARE(counts.size(), asked);
        QCOMPARE(counts.first(), 13); // the first question: 1 of 3
        const PartnerImport::StoreResult r = PartnerImport::store(t, rows, plan);
        QCOMPARE(r.stored, stored);
        QCOMPARE(r.skipped, skipped);
        QCOMPARE(r.stopped, stopped);
        // The extra one is OLD, registered before the import. The next check shows that the row
        // with the same NPWP did not replace it.
        QCOMPARE(t.count(), 1 + stored);
        QCOMPARE(t.find(realNpwp(2))->nama, QStringLiteral("OLD"));
    }

    // A row registered by someone else after the questions is left out, not a failure.
    void rowRegisteredMeanwhileIsSkipped()
    {
        TestDb db;
        cPartnerInfo t;
        const std::vector<Partner> rows = {partner(realNpwp(1), QStringLiteral("A"), QStringLiteral("X")),
                                           partner(realNpwp(2), QStringLiteral("B"), QStringLiteral("X"))};
        // When the plan is made neither row is a duplicate, so nothing is asked and both are due
        // to be stored.
        const PartnerImport::Plan plan =
            PartnerImport::plan(rows, PartnerImport::duplicates(PartnerImport::Registered(t), rows), {});
        // Inserted between plan and store, so the plan cannot know of it; the store itself has to
        // find the clash.
        t.insert(partner(realNpwp(2), QStringLiteral("OTHER"), QStringLiteral("Y")));
        const PartnerImport::StoreResult r = PartnerImport::store(t, rows, plan);
        QCOMPARE(r.stored, 1);
        QCOMPARE(r.skipped, 1);
        QCOMPARE(t.count(), 2);
    }

    void ansiCodePage()
    {
        // Windows-1252 has € at 80 and É at C9. The Chinese character has no place in it and
        // becomes a question mark.
        QCOMPARE(Ansi::encode(QStringLiteral("€É\u4E00")), QByteArray("\x80\xC9?"));
        QCOMPARE(Ansi::decode(QByteArray("\x80\xC9")), QStringLiteral("€É"));
        // The three bytes EF BB BF are the UTF-8 byte order mark. decodeFile drops them and reads
        // C3 89 as one É.
        QCOMPARE(Ansi::decodeFile(QByteArray("\xEF\xBB\xBFJOS\xC3\x89")), QStringLiteral("JOSÉ"));
    }
};

ZZ_TEST(PartnerFileTest)
#include "partner_file_test.moc"

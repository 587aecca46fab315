#include "tests/support/TestRegistry.h"

#include "library/core/ImportLines.h"
#include "library/core/ImportReader.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The shared reader of import files: lines, control characters, encodings.
class ImportLinesTest : public QObject
{
    Q_OBJECT
private slots:
    // Each line of a file that is not all ASCII is read as UTF-8 where it is
    // valid UTF-8 and in the code page otherwise; `ansi` names the lines read
    // in the code page, as the note names them.
    void linesAndTheirRefusals_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("texts");    // of every line
        QTest::addColumn<QStringList>("refusals"); // of every line
        QTest::addColumn<QString>("ansi");
        const QString none;
        QTest::newRow("empty file") << QByteArray() << QStringList{} << QStringList{} << none;
        QTest::newRow("one blank line") << QByteArray("\r\n") << QStringList{""} << QStringList{none} << none;
        QTest::newRow("LF and CR LF") << QByteArray("A;B\nC;D\r\nE") << QStringList{"A;B", "C;D", "E"}
                                      << QStringList{none, none, none} << none;
        QTest::newRow("NUL inside a name")
            << QByteArray("H\r\n1;PT N\0UL;X\r\n", 16) << QStringList{"H", QString("1;PT N") + QChar(0) + "UL;X"}
            << QStringList{none, "Baris 2 Kolom 2 Berisi Karakter Kontrol; "} << none;
        QTest::newRow("escape in the third field") << QByteArray("1;2;A\x1B"
                                                                 "B\r\n")
                                                   << QStringList{"1;2;A\x1B"
                                                                  "B"}
                                                   << QStringList{"Baris 1 Kolom 3 Berisi Karakter Kontrol; "} << none;
        QTest::newRow("delete") << QByteArray("\x7F;") << QStringList{"\x7F;"}
                                << QStringList{"Baris 1 Kolom 1 Berisi Karakter Kontrol; "} << none;
        QTest::newRow("C1 control in UTF-8") << QByteArray("A;\xC2\x85") << QStringList{QStringLiteral("A;\u0085")}
                                             << QStringList{"Baris 1 Kolom 2 Berisi Karakter Kontrol; "} << none;
        QTest::newRow("byte the code page leaves undefined")
            << QByteArray("A;\x81") << QStringList{QStringLiteral("A;\u0081")}
            << QStringList{"Baris 1 Kolom 2 Berisi Karakter Kontrol; "} << "1";
        // A tab among a field's blanks is cut off with them; one inside its
        // text would stay with it, as no text of the program does.
        QTest::newRow("tabs around fields")
            << QByteArray("\tA \t;\t;B\t") << QStringList{"\tA \t;\t;B\t"} << QStringList{none} << none;
        QTest::newRow("tab inside a field") << QByteArray("A;B\tC;\tD") << QStringList{"A;B\tC;\tD"}
                                            << QStringList{"Baris 1 Kolom 2 Berisi Karakter Kontrol; "} << none;
        QTest::newRow("tab before another control") << QByteArray("A;B \t C;\x01") << QStringList{"A;B \t C;\x01"}
                                                    << QStringList{"Baris 1 Kolom 2 Berisi Karakter Kontrol; "} << none;
        QTest::newRow("tab inside a UTF-8 field")
            << QByteArray("\xC3\x89;\xC3\x89\t\xC3\x89") << QStringList{QStringLiteral("É;É\tÉ")}
            << QStringList{"Baris 1 Kolom 2 Berisi Karakter Kontrol; "} << none;
        QTest::newRow("carriage return inside reads as a blank")
            << QByteArray("A\rB;C\r\n") << QStringList{"A B;C"} << QStringList{none} << none;
        QTest::newRow("UTF-8 with its mark") << QByteArray("\xEF\xBB\xBFM\xC3\x9CLLER")
                                             << QStringList{QStringLiteral("MÜLLER")} << QStringList{none} << none;
        // Only the mark opening the file is dropped, whatever its line is read as.
        QTest::newRow("marks") << QByteArray("\xEF\xBB\xBFM\xDCLLER\r\n\xEF\xBB\xBF"
                                             "B")
                               << QStringList{QStringLiteral("MÜLLER"), QStringLiteral("\uFEFFB")}
                               << QStringList{none, none} << "1";
        QTest::newRow("Windows-1252") << QByteArray("M\xDCLLER") << QStringList{QStringLiteral("MÜLLER")}
                                      << QStringList{none} << "1";
        // Mostly UTF-8 with a stray byte: the UTF-8 lines keep their names,
        // the line with the stray byte is read in the code page, and ASCII
        // lines among them read as they stand.
        QTest::newRow("mixed") << QByteArray("M\xC3\x9CLLER\r\nA\xFF;\x01\r\nB;C\r\n\xC3\x89\rA")
                               << QStringList{QStringLiteral("MÜLLER"), QStringLiteral("Aÿ;\u0001"), "B;C",
                                              QStringLiteral("É A")}
                               << QStringList{none, "Baris 2 Kolom 2 Berisi Karakter Kontrol; ", none, none} << "2";
        // Not well-formed UTF-8 in subtler ways: read in the code page too.
        QTest::newRow("UTF-8 cut off at the end")
            << QByteArray("A;\xC3") << QStringList{QStringLiteral("A;Ã")} << QStringList{none} << "1";
        QTest::newRow("UTF-8 cut off at the line end")
            << QByteArray("A;\xC3\r\n\xA9") << QStringList{QStringLiteral("A;Ã"), QStringLiteral("©")}
            << QStringList{none, none} << "1, 2";
        QTest::newRow("overlong form") << QByteArray("\xC0\xAF") << QStringList{QStringLiteral("À¯")}
                                       << QStringList{none} << "1";
        QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80") << QStringList{QStringLiteral("í\u00A0€")}
                                   << QStringList{none} << "1";
        // A plain ASCII line is looked at several bytes at a time: a control
        // character or a carriage return at any place of a longer line.
        for (const char c : {'\x01', '\x1F', '\x7F', '\r'})
            for (int k = 0; k < 21; ++k) {
                if (k == 10)
                    continue; // the ";"
                QByteArray line("AAAAAAAAAA;BBBBBBBBBB");
                line[k] = c;
                QString text = QString::fromLatin1(line);
                if (c == '\r')
                    text[k] = QLatin1Char(' ');
                QTest::addRow("byte %d at %d", int(uchar(c)), k)
                    << line + "\r\nX" << QStringList{text, "X"}
                    << QStringList{c == '\r' ? none
                                             : QStringLiteral("Baris 1 Kolom %1 Berisi Karakter Kontrol; ")
                                                   .arg(k < 10 ? 1 : 2),
                                   none}
                    << none;
            }
    }
    void linesAndTheirRefusals()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, refusals);
        QFETCH(QString, ansi);
        const qsizetype ansiCount = ansi.isEmpty() ? 0 : ansi.count(QLatin1Char(',')) + 1;
        // The bytes in memory and the same bytes in a file read alike.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("lines.csv"));
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        out.close();
        ImportLines::Reader inMemory(bytes), onDisk(path);
        for (ImportLines::Reader *r : {&inMemory, &onDisk}) {
            QCOMPARE(r->isEmpty(), bytes.isEmpty());
            QCOMPARE(r->lineCount(), texts.size());
            QStringList gotTexts, gotRefusals;
            while (r->next()) {
                QCOMPARE(r->number(), int(gotTexts.size()) + 1);
                QCOMPARE(r->hasControl(), !r->refusal().isEmpty());
                gotTexts << r->text();
                gotRefusals << r->refusal();
            }
            QCOMPARE(gotTexts, texts);
            QCOMPARE(gotRefusals, refusals);
            QVERIFY(!r->next());
            QCOMPARE(r->readAsAnsi(), ansiCount > 0);
            QCOMPARE(r->ansiLineCount(), ansiCount);
            QCOMPARE(r->encodingNote(),
                     ansi.isEmpty() ? QString()
                                    : QStringLiteral("%1 Baris Bukan UTF-8 Yang Valid, Dibaca Sebagai Windows-1252 "
                                                     "(Baris Ke: %2)")
                                          .arg(ansiCount)
                                          .arg(ansi));
        }
    }

    // The note names how many lines were read in the code page and the first
    // five of them.
    void theNoteNamesTheFirstLinesReadInTheCodePage()
    {
        QByteArray bytes;
        for (int i = 1; i <= 12; ++i)
            bytes += i % 2 ? QByteArray("PT \xC3\x9C"
                                        "BER\r\n")
                           : QByteArray("PT M\xDCLLER\r\n");
        ImportLines::Reader r(bytes);
        QStringList texts;
        while (r.next())
            texts << r.text();
        QCOMPARE(texts.count(QStringLiteral("PT ÜBER")), 6);
        QCOMPARE(texts.count(QStringLiteral("PT MÜLLER")), 6);
        const QString note = QStringLiteral("6 Baris Bukan UTF-8 Yang Valid, Dibaca Sebagai Windows-1252 "
                                            "(Baris Ke: 2, 4, 6, 8, 10, Dan Seterusnya)");
        QCOMPARE(r.encodingNote(), note);
    }

    // A line longer than the limit (its line end not counted) is passed over:
    // its text reads as empty and only its fields are counted, however far it
    // runs past the buffer; the lines around it read as they stand, in every
    // encoding.
    void aLineOverTheLimitIsPassedOver_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("texts"); // "#n": passed over, n fields
        const QByteArray ten("12345;7890");
        QTest::newRow("at the limit, LF and CR LF")
            << ten + "\n" + ten + "\r\n" + ten << QStringList{"12345;7890", "12345;7890", "12345;7890"};
        QTest::newRow("one byte over, LF and CR LF")
            << ten + "1\n" + ten + "1\r\nA\r\n" + ten + ";" << QStringList{"#2", "#2", "A", "#3"};
        QTest::newRow("a CR inside counts") << ten + "\r1\r\nB" << QStringList{"#2", "B"};
        QTest::newRow("far past the buffer") << "A;B\r\n" + QByteArray(3 << 20, ';') + "\r\nC;D"
                                             << QStringList{"A;B", QStringLiteral("#%1").arg((3 << 20) + 1), "C;D"};
        QTest::newRow("far past the buffer, no line end")
            << "A;B\r\n" + QByteArray(3 << 20, 'x') << QStringList{"A;B", "#1"};
        QTest::newRow("UTF-8") << QByteArray("\xC3\x9C;3456789\r\n\xC3\x9C;34567890\r\n")
                               << QStringList{QStringLiteral("Ü;3456789"), "#2"};
        QTest::newRow("Windows-1252") << QByteArray("\xDC;34567890\r\n\xDC;345678901\r\n")
                                      << QStringList{QStringLiteral("Ü;34567890"), "#2"};
    }
    void aLineOverTheLimitIsPassedOver()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, texts);
        ImportLines::Reader r(bytes);
        r.setLineLimit(10);
        QStringList got;
        while (r.next()) {
            QCOMPARE(r.number(), int(got.size()) + 1);
            if (r.overlong()) {
                QVERIFY(r.text().isEmpty() && !r.hasControl());
                got << QStringLiteral("#%1").arg(r.overlongFields());
            } else {
                got << r.text();
            }
        }
        QCOMPARE(got, texts);
    }

    // A line skipped (an import's header) is neither held nor decoded, so it
    // counts among no lines read in the code page, however long it runs.
    void aSkippedLineIsNotRead()
    {
        ImportLines::Reader r("H\xDC" + QByteArray(3 << 20, 'x') + "\r\nA;\xC3\x9C\r\nB");
        QVERIFY(r.skip());
        QCOMPARE(r.number(), 1);
        QVERIFY(r.text().isEmpty() && !r.overlong());
        QVERIFY(r.next());
        QCOMPARE(r.text(), QStringLiteral("A;Ü"));
        QVERIFY(r.skip());
        QCOMPARE(r.number(), 3);
        QVERIFY(!r.skip() && !r.next());
        QCOMPARE(r.encodingNote(), QString());
        ImportLines::Reader empty{QByteArray()};
        QVERIFY(!empty.skip());
    }

    // Line after line the splitter gives what a plain split gives, whether a
    // field repeats the one above it, changes, grows, shrinks or is empty, and
    // whatever the number of fields.
    void splitterSplitsAsEveryLineAlone()
    {
        const QStringList lines = {
            QStringLiteral("F1;05;2007;0;;ANDI;0"),
            QStringLiteral("F1;05;2007;0;;ANDI;0"),
            QStringLiteral("F1;5;2007;00;x;AND;0;"),
            QStringLiteral(";;;"),
            QStringLiteral(""),
            QStringLiteral("F1;05;2007"),
            QStringLiteral(" F1 ;05 ;2007;0;;ANDI WIJAYA;0;extra;"),
        };
        ImportLines::FieldSplitter splitter;
        for (const QString &l : lines) {
            QStringList got = splitter.split(l);
            QCOMPARE(got, l.split(QLatin1Char(';')));
            got[0] = QStringLiteral("changed"); // the caller's list is its own
        }
        QCOMPARE(splitter.split(lines.first()), lines.first().split(QLatin1Char(';')));
    }

    // The in-place splitter gives the trimmed fields, from decoded text and
    // from ASCII bytes alike, and never changes a text someone else holds: a
    // copy of the list or of one field taken before the next line.
    void splitterInPlaceLeavesHeldTextsAlone()
    {
        const QStringList lines = {
            QStringLiteral("F1;05;2007;0;;ANDI;0"),
            QStringLiteral(" F1 ;05;2007;0;;ANDI WIJAYA ;0"),
            QStringLiteral("F1;5;2007;00;x;AND;0;"),
            QStringLiteral(";;;"),
            QStringLiteral(""),
            QStringLiteral("F2;06;2008;1;y;BUDI;\t1\t;extra;more"),
            QStringLiteral("F1;05;2007;0;;ANDI;0"),
        };
        for (bool bytes : {false, true}) {
            QStringList fields, heldList;
            QString heldName;
            QStringList wantList;
            QString wantName;
            for (const QString &l : lines) {
                const QByteArray latin = l.toLatin1();
                if (bytes)
                    ImportLines::FieldSplitter::splitTrimmed(QLatin1String(latin), fields);
                else
                    ImportLines::FieldSplitter::splitTrimmed(QStringView(l), fields);
                QStringList want = l.split(QLatin1Char(';'));
                for (QString &f : want)
                    f = f.trimmed();
                QCOMPARE(fields, want);
                QCOMPARE(heldList, wantList);
                QCOMPARE(heldName, wantName);
                heldList = fields;
                wantList = want;
                heldName = fields.value(5);
                wantName = want.value(5);
            }
        }
        // A text the caller left untrimmed in the list is cut again, however
        // the line spells it.
        QStringList fields = {QStringLiteral("F1"), QStringLiteral(" 05 "), QStringLiteral("A ")};
        ImportLines::FieldSplitter::splitTrimmed(QLatin1String("F1; 05 ;A "), fields);
        QCOMPARE(fields, QStringList({QStringLiteral("F1"), QStringLiteral("05"), QStringLiteral("A")}));
    }
};

ZZ_TEST(ImportLinesTest)
#include "importlines_test.moc"

#include "tests/exchange/ImportFixtures.h"
#include "tests/support/TestRegistry.h"

#include "library/core/Ansi.h"
#include "library/counterparties/PartnerFile.h"
#include "library/exchange/CekBarisSSPPBK.h"
#include "library/exchange/ImportFamilies.h"
#include "library/exchange/ImportLayouts.h"
#include "library/exchange/ImportLoad.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

namespace {
QByteArray lineBytes(const QStringList &fields, const char *end = "\r\n")
{
    return Ansi::encode(fields.join(QLatin1Char(';'))) + end;
}

QByteArray fileOf(const QList<QStringList> &lines)
{
    QByteArray b("Kode Form;anything;at;all\r\n");
    for (const QStringList &l : lines)
        b += lineBytes(l);
    return b;
}

QStringList numbered(int i, const QMap<int, QString> &changes = {})
{
    QMap<int, QString> c = changes;
    c.insert(7, QStringLiteral("BP-%1").arg(i));
    return ImportFixtures::line(QStringLiteral("F113301"), c);
}

// A file of each import that reads text, as far as its lines are concerned:
// two valid lines after its header, the first of which (its field `pad`)
// may be padded with blanks, and what the load made of the file.
struct ImportOfLines
{
    QStringList first, second;
    int pad = 0;
    QByteArray header;
    qsizetype cap = 0;
    struct Outcome
    {
        int formatErrorLine = 0;
        QList<int> valid;
        QStringList refused; // "line: reasons"
    };
    std::function<Outcome(const QByteArray &)> load;

    static ImportOfLines of(const QString &name)
    {
        ImportOfLines i;
        i.header = "header\r\n";
        const auto fromLoad = [](const ImportLoad &l) {
            Outcome o;
            o.formatErrorLine = l.formatErrorLine;
            for (int r = 0; r < l.valid.size(); ++r)
                o.valid << l.valid.line(r);
            for (int r = 0; r < l.refused.size(); ++r)
                o.refused << QStringLiteral("%1: %2").arg(l.refused.line(r)).arg(l.refused.reasons(r));
            return o;
        };
        if (name == QLatin1String("certificates")) {
            i.first = numbered(1);
            i.second = numbered(2);
            i.pad = 6;
            i.cap = ImportLayouts::longestLine(21);
            i.load = [fromLoad](const QByteArray &bytes) {
                ImportContext c = ImportFixtures::context(21);
                return fromLoad(ImportLoad::certificates(bytes, c));
            };
        } else if (name == QLatin1String("counterparties")) {
            i.header = PartnerFile::header().toLatin1() + "\r\n";
            i.first = QStringLiteral("012345678901000;PT A;;1;JL. A;;;").split(QLatin1Char(';'));
            i.second = QStringLiteral("012345678902000;PT B;;1;JL. B;;;").split(QLatin1Char(';'));
            i.pad = 4;
            i.cap = PartnerFile::longestLine();
            i.load = [](const QByteArray &bytes) {
                QTemporaryDir dir;
                QFile f(dir.filePath(QStringLiteral("wp.csv")));
                if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
                    qFatal("cannot write the file");
                f.close();
                const PartnerFile::Reading r = PartnerFile::read(f.fileName());
                Outcome o;
                o.formatErrorLine = r.formatErrorLine;
                for (const PartnerFile::Record &rec : r.records)
                    if (rec.refusal.isEmpty())
                        o.valid << rec.line;
                    else if (rec.fields == QStringList(8, QString()))
                        o.refused << QStringLiteral("%1: %2").arg(rec.line).arg(rec.refusal);
                    else
                        o.refused << QStringLiteral("%1 with its fields").arg(rec.line);
                return o;
            };
        } else {
            const bool ssp = name == QLatin1String("SSP");
            i.first = (ssp ? QStringLiteral("SSP21;05;2007;1234567890123456;15/05/2007;1500000;0111;100")
                           : QStringLiteral("PBK21;05;2007;PBK-1;20/04/2007;250000;;"))
                          .split(QLatin1Char(';'));
            i.second = (ssp ? QStringLiteral("SSP21;05;2007;1234567890123457;15/05/2007;1500000;0111;100")
                            : QStringLiteral("PBK21;05;2007;PBK-2;20/04/2007;250000;;"))
                           .split(QLatin1Char(';'));
            i.pad = 3;
            i.cap = SSPPBKCodes::longestLine();
            i.load = [fromLoad](const QByteArray &bytes) {
                SSPPBKContext c;
                c.pasal = 21;
                c.masa = 5;
                c.tahun = 2007;
                return fromLoad(ImportLoad::ssppbk(bytes, c));
            };
        }
        return i;
    }
};
} // namespace

// The file frame: header, field counts, line marks, encodings.
class ImportLoadTest : public QObject
{
    Q_OBJECT
private slots:
    void validAndRefusedLines()
    {
        ImportContext c = ImportFixtures::context(21);
        const ImportLoad l =
            ImportLoad::certificates(fileOf({numbered(1), numbered(2, {{1, "13"}}), numbered(3, {{5, "  PT  SATU  "}}),
                                             numbered(4, {{5, ""}}), numbered(5)}),
                                     c);
        QVERIFY(!l.emptyFile);
        QCOMPARE(l.formatErrorLine, 0);
        QCOMPARE(l.valid.size(), 3);
        QCOMPARE(l.refused.size(), 2);
        QCOMPARE(l.valid.field(1, 5).toString(), QStringLiteral("PT  SATU")); // trimmed, inner blanks kept
        QCOMPARE(l.valid.field(2, 7).toString(), QStringLiteral("BP-5"));
        QCOMPARE(l.refused.reasons(0), QStringLiteral("Zuzo Pajak Tidak Valid; (Baris Ke: 3)"));
        QCOMPARE(l.refused.reasons(1), QStringLiteral("Nama WP Dipotong Tidak Boleh Kosong; (Baris Ke: 5)"));
        QCOMPARE(l.valid.fields(0).size(), 52);
    }

    void theFileStopsAtAWrongFieldCount_data()
    {
        QTest::addColumn<QByteArray>("sixth");
        QTest::newRow("blank line") << QByteArray("\r\n");
        QTest::newRow("one field more") << lineBytes(numbered(6) << QString());
        QTest::newRow("one field less") << lineBytes(numbered(6).mid(1));
        QStringList quoted = numbered(6);
        quoted[5] = QStringLiteral("\"PT A;B\"");
        QTest::newRow("quoted separator") << lineBytes(quoted);
    }
    void theFileStopsAtAWrongFieldCount()
    {
        QFETCH(QByteArray, sixth);
        ImportContext c = ImportFixtures::context(21);
        QByteArray b = fileOf({numbered(1), numbered(2, {{5, ""}}), numbered(3), numbered(4)});
        b += sixth;
        b += lineBytes(numbered(7));
        const ImportLoad l = ImportLoad::certificates(b, c);
        QCOMPARE(l.formatErrorLine, 6);
        QVERIFY(l.valid.isEmpty());
        QVERIFY(l.refused.isEmpty());
        QCOMPARE(l.refusedLines, 0); // the refused line 3 goes with the rest
        QCOMPARE(lineMark(l.formatErrorLine), QStringLiteral("(Baris Ke: 6)"));
    }

    // A long file: every row reads back as its line, across the blocks the
    // rows are kept in (a row longer than a block too), and what the line
    // above held never leaks into the line below: a name that grows, shrinks
    // or repeats, a counterparty that changes its name, another form code, a
    // name that is no Latin-1 text, a line the rules refuse.
    void aLongFileReadsBackLineByLine()
    {
        ImportContext c = ImportFixtures::context(21);
        QList<QStringList> lines;
        for (int i = 0; i < 700; ++i) {
            QMap<int, QString> changes = {
                {5, QStringLiteral("PT %1").arg(QString(i % 7 + 1, QLatin1Char('A')))},
                {6, i % 3 ? QStringLiteral("JL. MAWAR") : QStringLiteral(" JL. MELATI %1 ").arg(i)},
                {15, QStringLiteral("150")}};
            if (i == 300)
                changes.insert(51, QString(2000, QLatin1Char('X'))); // refused: too long
            if (i == 400 || i == 401)
                changes.insert(5, QStringLiteral("ŽELJKO")); // no Latin-1 letter
            if (i >= 600 && i % 2)
                changes.insert(0, QStringLiteral("F113302"));
            lines << numbered(i, changes);
        }
        const ImportLoad l = ImportLoad::certificates(fileOf(lines), c);
        QCOMPARE(l.valid.size() + l.refused.size(), 700);
        QCOMPARE(l.refused.size(), 1);
        QCOMPARE(l.refused.reasons(0), QStringLiteral("Panjang Invoice Maksimal 100 Karakter; (Baris Ke: 302)"));
        int v = 0, r = 0;
        for (int i = 0; i < 700; ++i) {
            const bool refused = i == 300;
            const ImportRows &rows = refused ? l.refused : l.valid;
            const int at = refused ? r++ : v++;
            QCOMPARE(rows.line(at), i + 2);
            QStringList want = lines[i];
            for (QString &f : want)
                f = f.trimmed();
            QCOMPARE(rows.fields(at), want);
            for (int p = 0; at > 0 && p < rows.fieldCount(at); ++p)
                if (rows.sameAsAbove(at, p))
                    QCOMPARE(rows.field(at, p).toString(), rows.field(at - 1, p).toString());
        }
        // Read one after the other, and out of order, as the store reads them.
        for (const ImportRows *rows : {&l.valid, &l.refused}) {
            ImportRows::Reader reader;
            for (int r : {0, 1, 2, 5, 6, 7, 3, 4})
                for (int at = r; at < rows->size(); at += 8) {
                    const std::vector<QAnyStringView> &got = reader.fields(*rows, at);
                    QCOMPARE(int(got.size()), rows->fieldCount(at));
                    for (int p = 0; p < rows->fieldCount(at); ++p)
                        QVERIFY(QAnyStringView::equal(got[size_t(p)], rows->field(at, p)));
                }
            for (int at = 0; at < rows->size(); ++at) {
                const std::vector<QAnyStringView> &got = reader.fields(*rows, at);
                for (int p = 0; p < rows->fieldCount(at); ++p)
                    QVERIFY(QAnyStringView::equal(got[size_t(p)], rows->field(at, p)));
            }
        }
        // One entry a line, each with its own line's counterparty.
        QCOMPARE(c.partnerBaru.size(), 700);
        for (int i = 0; i < 700; ++i) {
            QCOMPARE(c.partnerBaru.at(i).nama, lines[i].at(5));
            QCOMPARE(c.partnerBaru.at(i).alamat, lines[i].at(6).trimmed());
        }
        // No line is that long, but the rows take a row longer than a block.
        ImportRows rows;
        const QStringList big = {QStringLiteral("F113301"), QString(3 << 20, QChar(0x17D))};
        rows.add(2, big);
        rows.add(3, {QStringLiteral("F113302")});
        QCOMPARE(rows.fields(0), big);
        QCOMPARE(rows.fields(1), QStringList{QStringLiteral("F113302")});
    }

    // A line longer than any valid line of its family can be (a valid one
    // padded with blanks to the longest stays valid) is passed over unread:
    // with the family's field count it is refused by its number and the load
    // goes on, with another count it stops the load as any wrong count does.
    void aLineLongerThanAnyValidOneIsRefusedUnread_data()
    {
        QTest::addColumn<QString>("kdForm");
        QTest::addColumn<int>("over");        // bytes past the longest
        QTest::addColumn<int>("extra");       // fields more than the family's
        QTest::addColumn<QString>("verdict"); // "valid", "refused" or "stops"
        for (const char *code : {"F113302", "F113306", "F113310", "F113303", "F113313"}) {
            const QString c = QString::fromLatin1(code);
            QTest::addRow("%s at the longest", code) << c << 0 << 0 << "valid";
            QTest::addRow("%s a byte longer", code) << c << 1 << 0 << "refused";
            QTest::addRow("%s a byte longer, a field more", code) << c << 1 << 1 << "stops";
        }
        QTest::addRow("a line of 3 MB") << QStringLiteral("F113302") << (3 << 20) << 0 << "refused";
        QTest::addRow("a line of 3 MB, a field more") << QStringLiteral("F113302") << (3 << 20) << 1 << "stops";
    }
    void aLineLongerThanAnyValidOneIsRefusedUnread()
    {
        QFETCH(QString, kdForm);
        QFETCH(int, over);
        QFETCH(int, extra);
        QFETCH(QString, verdict);
        QStringList f = ImportFixtures::line(kdForm, {{7, QStringLiteral("BP-LONG")}});
        const int pasal = [&] {
            for (int p : {21, 23, 4, 22, 15})
                if (ImportFamilies::formCodes(p).contains(kdForm))
                    return p;
            return 0;
        }();
        for (int i = 0; i < extra; ++i)
            f << QString();
        const qsizetype longest = ImportLayouts::longestLine(pasal);
        QVERIFY(longest > 1000);
        f[6] += QString(longest + over - f.join(QLatin1Char(';')).size(), QLatin1Char(' '));
        const QByteArray body = f.join(QLatin1Char(';')).toLatin1();
        QCOMPARE(body.size(), longest + over);
        const QByteArray next = ImportFixtures::line(kdForm).join(QLatin1Char(';')).toLatin1();
        // Line after line, and a block ahead of the checks (as a load that
        // asks which numbers are stored reads).
        for (const bool ahead : {false, true}) {
            ImportContext c = ImportFixtures::context(pasal);
            QStringList asked;
            if (ahead)
                c.storedAmong = [&asked](const QStringList &numbers) {
                    asked += numbers;
                    return QSet<QString>();
                };
            const ImportLoad l = ImportLoad::certificates("H\r\n" + body + "\r\n" + next + "\r\n", c);
            if (verdict == QLatin1String("stops")) {
                QCOMPARE(l.formatErrorLine, 2);
                QVERIFY(l.valid.isEmpty() && l.refused.isEmpty());
                continue;
            }
            QCOMPARE(l.formatErrorLine, 0);
            if (verdict == QLatin1String("valid")) {
                QCOMPARE(l.valid.size(), 2);
                QCOMPARE(l.valid.field(0, 7).toString(), QStringLiteral("BP-LONG"));
                QCOMPARE(asked, ahead ? QStringList({"BP-LONG", "BP-1"}) : QStringList());
                continue;
            }
            QCOMPARE(l.valid.size(), 1);
            QCOMPARE(l.valid.line(0), 3);
            QCOMPARE(l.refused.size(), 1);
            QCOMPARE(l.refused.fieldCount(0), 0);
            QCOMPARE(l.refused.reasons(0),
                     QStringLiteral("Baris Terlalu Panjang (Paling Panjang %1 Byte); (Baris Ke: 2)").arg(longest));
            QVERIFY(c.partnerBaru.size() == 1); // the counterparty of the line read only
            QCOMPARE(asked, ahead ? QStringList({"BP-1"}) : QStringList());
        }
    }

    // Every import that reads a text file (certificates, SSP and PBK,
    // counterparties) passes over a line longer than its longest valid line
    // without holding it: with the import's field count it is refused by its
    // number and the load goes on, with another count it stops the load, and
    // a file without any line end is no more than an overlong header.
    void everyImportPassesOverALineOverItsCap_data()
    {
        QTest::addColumn<QString>("import");
        QTest::addColumn<int>("over");  // bytes past the cap; -1: the file has no line end
        QTest::addColumn<int>("extra"); // fields more than the import's
        for (const char *import : {"certificates", "SSP", "PBK", "counterparties"}) {
            QTest::addRow("%s at the cap", import) << import << 0 << 0;
            QTest::addRow("%s a byte over", import) << import << 1 << 0;
            QTest::addRow("%s a byte over, a field more", import) << import << 1 << 1;
            QTest::addRow("%s 3 MB over", import) << import << (3 << 20) << 0;
            QTest::addRow("%s 3 MB without a line end", import) << import << -1 << 0;
        }
    }
    void everyImportPassesOverALineOverItsCap()
    {
        QFETCH(QString, import);
        QFETCH(int, over);
        QFETCH(int, extra);
        const ImportOfLines i = ImportOfLines::of(import);
        QVERIFY(i.cap > 1000);
        if (over < 0) {
            // A wrong file chosen: bytes without a line end, the header's place.
            const ImportOfLines::Outcome o = i.load(QByteArray(3 << 20, 'x'));
            QCOMPARE(o.formatErrorLine, import == QLatin1String("counterparties") ? 1 : 0);
            QVERIFY(o.valid.isEmpty() && o.refused.isEmpty());
            return;
        }
        QStringList f = i.first;
        for (int k = 0; k < extra; ++k)
            f << QString();
        f[i.pad] += QString(i.cap + over - f.join(QLatin1Char(';')).size(), QLatin1Char(' '));
        const QByteArray body = f.join(QLatin1Char(';')).toLatin1();
        QCOMPARE(body.size(), i.cap + over);
        const ImportOfLines::Outcome o =
            i.load(i.header + body + "\r\n" + i.second.join(QLatin1Char(';')).toLatin1() + "\r\n");
        if (extra > 0) {
            QCOMPARE(o.formatErrorLine, 2);
            return;
        }
        QCOMPARE(o.formatErrorLine, 0);
        if (over == 0) {
            QCOMPARE(o.valid, QList<int>({2, 3}));
            QVERIFY(o.refused.isEmpty());
            return;
        }
        QCOMPARE(o.valid, QList<int>({3}));
        QCOMPARE(
            o.refused,
            QStringList{QStringLiteral("2: Baris Terlalu Panjang (Paling Panjang %1 Byte); (Baris Ke: 2)").arg(i.cap)});
    }

    // The numbers of the valid lines: each held once, Latin-1 and wider text
    // alike, found again however far the set has grown.
    void theValidNumbersAreHeldOnceEach()
    {
        TextSet set;
        QStringList all;
        for (int i = 0; i < 5000; ++i)
            all << (i % 3 == 0   ? QStringLiteral("Ž-%1/ÄÖ").arg(i)
                    : i % 3 == 1 ? QStringLiteral("Ä-%1").arg(i)
                                 : QStringLiteral("BP-%1").arg(i));
        all << QString() << QStringLiteral(" ");
        for (const QString &n : all) {
            QVERIFY(!set.contains(n));
            set.insert(n);
            set.insert(n);
        }
        QCOMPARE(set.size(), all.size());
        for (const QString &n : all)
            QVERIFY(set.contains(n));
        for (const char *other : {"BP-5000", "BP-2 ", "Z-0/ÄÖ", "bp-2", "Ä-2", "BP-1"})
            QVERIFY(!set.contains(QString::fromUtf8(other)));
        set.clear();
        QVERIFY(!set.contains(all.first()) && set.isEmpty());
    }

    // The collected counterparties: one entry for each spelling of NPWP, name
    // and address, Latin-1 and wider text alike, found again however far the
    // list has grown, every line's in line order.
    void theCollectedCounterpartiesAreHeldOnceEach()
    {
        PartnerBaruList list;
        struct Party
        {
            QString npwp, nama, alamat;
        };
        std::vector<Party> parties;
        for (int i = 0; i < 3000; ++i)
            parties.push_back({QStringLiteral("%1").arg(10000000 + i, 15, 10, QLatin1Char('0')),
                               i % 3 == 0 ? QStringLiteral("Ž %1").arg(i) : QStringLiteral("PEGAWAI %1").arg(i),
                               i % 3 == 1 ? QStringLiteral("JL. ÄÖ %1").arg(i) : QStringLiteral("JL. %1").arg(i)});
        // Texts that run into each other when put side by side stay apart.
        parties.push_back({QStringLiteral("1"), QStringLiteral("AB"), QStringLiteral("C")});
        parties.push_back({QStringLiteral("1"), QStringLiteral("A"), QStringLiteral("BC")});
        parties.push_back({QStringLiteral("1A"), QString(), QStringLiteral("BC")});
        std::vector<size_t> lines; // the party of each line: every party twice, the second round backwards
        for (size_t i = 0; i < parties.size(); ++i)
            lines.push_back(i);
        for (size_t i = parties.size(); i-- > 0;)
            lines.push_back(i);
        for (const size_t p : lines)
            list.add(parties[p].npwp, parties[p].nama, parties[p].alamat);
        QCOMPARE(list.entryCount(), qsizetype(parties.size()));
        QCOMPARE(list.size(), qsizetype(lines.size()));
        for (size_t i = 0; i < parties.size(); ++i) {
            const PartnerBaru e = list.entry(qsizetype(i));
            QCOMPARE(e.npwp, parties[i].npwp);
            QCOMPARE(e.nama, parties[i].nama);
            QCOMPARE(e.alamat, parties[i].alamat);
            QVERIFY(e.kode.isEmpty() && e.jenis == 2);
        }
        for (size_t l = 0; l < lines.size(); ++l)
            QCOMPARE(list.at(qsizetype(l)).nama, parties[lines[l]].nama);
        list.clear();
        QVERIFY(list.isEmpty() && list.entryCount() == 0);
        list.add(parties[5].npwp, parties[5].nama, parties[5].alamat);
        QCOMPARE(list.first().alamat, parties[5].alamat);
    }

    void emptyAndHeaderOnly()
    {
        ImportContext c = ImportFixtures::context(21);
        QVERIFY(ImportLoad::certificates(QByteArray(), c).emptyFile);
        const ImportLoad h = ImportLoad::certificates("just;a;header", c);
        QVERIFY(!h.emptyFile);
        QCOMPARE(h.formatErrorLine, 0);
        QVERIFY(h.valid.isEmpty() && h.refused.isEmpty());
        QVERIFY(h.noData());
    }

    void endingsAndEncodings_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("codePage"); // the line named as read in the code page
        const QString ansiName = QStringLiteral("PT DAËN");
        QStringList l = numbered(1, {{5, ansiName}});
        QTest::newRow("LF only") << QByteArray("H\n") + lineBytes(l, "\n") << ansiName << true;
        QTest::newRow("Windows-1252") << QByteArray("H\r\n") + Ansi::encode(l.join(';')) << ansiName << true;
        QTest::newRow("UTF-8 with its mark")
            << QByteArray("\xEF\xBB\xBFH\r\n") + l.join(';').toUtf8() << ansiName << false;
        // The header is skipped unread: its bytes say nothing of the lines.
        QTest::newRow("UTF-8 under a header in the code page")
            << QByteArray("H\xC9\r\n") + l.join(';').toUtf8() << ansiName << false;
        QStringList cr = numbered(1, {{6, "JL. A\rB"}});
        QTest::newRow("carriage return inside")
            << QByteArray("H\r\n") + lineBytes(cr) << QStringLiteral("ANDI WIJAYA") << false;
    }
    void endingsAndEncodings()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, name);
        QFETCH(bool, codePage);
        ImportContext c = ImportFixtures::context(21);
        const ImportLoad l = ImportLoad::certificates(bytes, c);
        QCOMPARE(l.valid.size(), 1);
        QCOMPARE(l.valid.field(0, 5).toString(), name);
        QCOMPARE(l.encodingNote,
                 codePage ? QStringLiteral("1 Baris Bukan UTF-8 Yang Valid, Dibaca Sebagai Windows-1252 (Baris Ke: 2)")
                          : QString());
        if (QTest::currentDataTag() == QByteArray("carriage return inside"))
            QCOMPARE(l.valid.field(0, 6).toString(), QStringLiteral("JL. A B"));
    }
};
ZZ_TEST(ImportLoadTest)

#include "importload_test.moc"

// The printable documents of a period: kinds, the range of running numbers,
// the collector paths of Pasal 22 and the failures.
#include "tests/printing/PrintFixture.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"

#include "library/printing/cCetakPPh.h"

#include <QTest>

using namespace PrintFixture;

namespace {
// Period text in MM/yyyy form, the way aListMasaPajak() takes it. certificatesInTheRange() expects
// it back in the rows as the numbers masa 5 and tahun 2007.
const QString May = QStringLiteral("05/2007");

// The three choices of document a query can ask for, false by default. Tests fill it by position,
// so the order return, certificates, lists is part of its use: {false, true, false} asks for
// certificates only.
struct Kinds
{
    bool induk = false, bukti = false, daftar = false;
};

// Runs one query and lets a test name just the arguments it varies. The bounds 1 and 10 are passed
// even with range off, which is how a test can show that they are then ignored. The result is
// empty as an optional when the query fails, which differs from a list without rows.
std::optional<PrintedRows> list(cCetakPPh &q, const QString &family, Kinds k, bool range = false,
                                const QString &from = QStringLiteral("1"), const QString &to = QStringLiteral("10"),
                                const QString &revision = QStringLiteral("0"), const QString &jenisWp = QString(),
                                bool filter = true)
{
    // The query takes the lists flag before the certificates flag, the reverse of the order in
    // Kinds. They are plain bools, so a swap would compile without a word and only change which
    // rows come back.
    return q.aListMasaPajak(family, filter, k.induk, May, k.daftar, k.bukti, revision, jenisWp, range, from, to);
}

// "form number" of every row, in order.
QStringList rows(const std::optional<PrintedRows> &r)
{
    // Turns the result into plain text so that one QCOMPARE checks forms, numbers and order
    // together, and a mismatch prints readable rows.
    QStringList out;
    // A failed query becomes a visible entry here; returning an empty list would make it look like
    // a query that found nothing.
    if (!r)
        return {QStringLiteral("(none)")};
    for (const PrintedRow &d : *r)
        out << d.kdForm + QLatin1Char(' ') + d.noBukti;
    return out;
}

// Reads the letters R (return), C (certificates) and L (lists) in whatever order they stand. "RC"
// gives {true, true, false}; a text with none of the three letters gives three times false. The
// braces must follow the member order of Kinds.
Kinds kinds(const QString &choice)
{
    return {choice.contains(QLatin1Char('R')), choice.contains(QLatin1Char('C')), choice.contains(QLatin1Char('L'))};
}
} // namespace

// Checks the query class on its own, without a window. A test fills a database, builds a cCetakPPh
// for the taxpayer number Npwp, asks through list() and compares the rows as text. Tests whose
// data is the same for their whole table go through m_shared; those that change the stored data
// drop it first and make a TestDb of their own.
class CetakQueryTest : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and, in the table-driven ones, before each row
    // of the table. cleanupTestCase() runs once, after the last test.
    void init() { m_shared.keep(); }
    void cleanupTestCase() { m_shared.drop(); }

    // The bounds are compared as text once 1 and 10 are filled up to 000001 and 000010. So 00000A
    // lies in the range, since its fifth character 0 comes before the 1 of 000010. The rows are
    // sorted by form first and by number within the form, which puts 000003 of F113302 before
    // 000002 of F113308_A.
    void certificatesInTheRange()
    {
        m_shared.use(rangePeriod);
        cCetakPPh q(Npwp);
        const auto r = list(q, QStringLiteral("F113201"), {false, true, false}, true);
        QCOMPARE(rows(r), QStringList({"F113301 000001/PPH21", "F113301 00000A/PPH21", "F113301 000010/PPH21",
                                       "F113302 000003/PPH21", "F113308_A 000002/PPH21"}));
        // QCOMPARE leaves the test on a mismatch, and a failed query would have shown as "(none)"
        // above, so r holds at least one row from here on.
        const PrintedRow &first = r->front();
        QCOMPARE(first.jenisDokumen, QStringLiteral("02"));
        QCOMPARE(first.masa, 5);
        QCOMPARE(first.tahun, 2007);
        QCOMPARE(first.pembetulan, 0);
        QVERIFY(q.messages().isEmpty());
    }

    // Shows when the range counts. With certificates among the chosen kinds it applies, and
    // returns and lists then drop out even if they were chosen too, as in RCL and CL. Without a
    // choice of certificates, the rows with range switched on give the same list as without it.
    void choicesAndTheRange_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<bool>("range");
        QTest::addColumn<QStringList>("expected");
        const QStringList inRange = {"F113301 000001/PPH21", "F113301 00000A/PPH21", "F113301 000010/PPH21",
                                     "F113302 000003/PPH21", "F113308_A 000002/PPH21"};
        // The certificates of the period with no range. Three of these eight are missing from
        // inRange: 000004/PPH23 has another suffix, 000011/PPH21 lies above the upper bound, and
        // 00005/PPH21 has five characters where six are needed. The order is that of text, so
        // 00005 follows 000011.
        const QStringList certificates = {"F113301 000001/PPH21", "F113301 000004/PPH23",  "F113301 00000A/PPH21",
                                          "F113301 000010/PPH21", "F113301 000011/PPH21",  "F113301 00005/PPH21",
                                          "F113302 000003/PPH21", "F113308_A 000002/PPH21"};
        QTest::newRow("all three, range: certificates in it") << "RCL" << true << inRange;
        // No choice at all counts as a choice of everything: one list, one return and the eight
        // certificates make ten rows.
        QTest::newRow("none, range ignored") << "" << true << QStringList({"D113201 -", "F113201 -"}) + certificates;
        QTest::newRow("return and lists, range ignored") << "RL" << true << QStringList({"D113201 -", "F113201 -"});
        QTest::newRow("return only") << "R" << false << QStringList({"F113201 -"});
        QTest::newRow("lists only") << "L" << false << QStringList({"D113201 -"});
        QTest::newRow("return and certificates") << "RC" << false << QStringList({"F113201 -"}) + certificates;
        QTest::newRow("certificates and lists, range") << "CL" << true << inRange;
    }
    void choicesAndTheRange()
    {
        QFETCH(QString, choice);
        QFETCH(bool, range);
        QFETCH(QStringList, expected);
        m_shared.use(rangePeriod);
        cCetakPPh q(Npwp);
        // The same query object is asked twice in this test, so the second answer also shows that
        // the first leaves nothing behind that changes the rows.
        QCOMPARE(rows(list(q, QStringLiteral("F113201"), kinds(choice), range)), expected);
        // The filter switch changes nothing.
        QCOMPARE(rows(list(q, QStringLiteral("F113201"), kinds(choice), range, QStringLiteral("1"),
                           QStringLiteral("10"), QStringLiteral("0"), QString(), false)),
                 expected);
    }

    void boundsAndSuffix_data()
    {
        // The suffix is a QVariant and not a QString, so that a table row can store a database
        // Null as well as a text.
        QTest::addColumn<QVariant>("suffix");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QStringList>("expected");
        // A match needs six characters within the bounds and then exactly the suffix. 000002/PPH21
        // has text left over after its six characters, and 0000011 has a seventh one, so both are
        // left out.
        QTest::newRow("no suffix: six characters and nothing after them")
            << QVariant(QString()) << "1"
            << "10" << QStringList({"000001", "000010", "000002/PPH21", "0000011"})
            << QStringList({"000001", "000010"});
        // A QVariant that has the type QString but no value is Null. It must behave as no suffix
        // does: 000005 stays and 000005/X goes.
        QTest::newRow("Null suffix") << QVariant(QMetaType(QMetaType::QString)) << "1"
                                     << "10" << QStringList({"000005", "000005/X"}) << QStringList({"000005"});
        // In an SQL LIKE pattern the underscore stands for one character and the percent sign for
        // any run of them, so all three numbers would match. Compared as plain text, just the
        // first one does.
        QTest::newRow("a suffix is matched literally, never as a pattern")
            << QVariant(QStringLiteral("/P_21%")) << "1"
            << "10" << QStringList({"000002/P_21%", "000003/PX21%", "000004/P_21XYZ"}) << QStringList({"000002/P_21%"});
        // The upper bound has seven characters and is not cut to six. 000003 is the beginning of
        // 0000030 and therefore sorts before it, so it is still in the range; the lower bound
        // itself belongs to the range too.
        QTest::newRow("bounds of six or more characters stay unpadded")
            << QVariant(QString()) << "000002"
            << "0000030" << QStringList({"000001", "000002", "000003"}) << QStringList({"000002", "000003"});
        QTest::newRow("an empty bound is the empty text")
            << QVariant(QString()) << ""
            << "2" << QStringList({"000001", "000002", "000003"}) << QStringList({"000001", "000002"});
    }
    void boundsAndSuffix()
    {
        QFETCH(QVariant, suffix);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QStringList, stored);
        QFETCH(QStringList, expected);
        // The table rows store different numbers and suffixes, so this test works on a fresh
        // database for each of them.
        m_shared.drop();
        TestDb db;
        profile();
        // The qualified name is needed because the variable fetched above is also called suffix
        // and hides the fixture's function.
        PrintFixture::suffix(21, suffix);
        // The numbers are stored under one form, so the order of the result depends on the numbers
        // alone.
        for (const QString &n : stored)
            numbered(QStringLiteral("F113302"), n);
        cCetakPPh q(Npwp);
        QStringList got;
        const auto found = list(q, QStringLiteral("F113201"), {false, true, false}, true, from, to);
        // Leaves the test before the loop below would read an optional without a value.
        QVERIFY(found);
        for (const PrintedRow &d : *found)
            got << d.noBukti;
        QCOMPARE(got, expected);
    }

    void failuresGiveNoRows_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("revision");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("empty revision") << "F113201"
                                        << "" << QStringList({"13: Kode pembetulan \"\" bukan bilangan bulat"});
        // A revision that only begins with a digit is refused as a whole; it is not read as 1.
        QTest::newRow("revision not a number")
            << "F113201"
            << "1a" << QStringList({"13: Kode pembetulan \"1a\" bukan bilangan bulat"});
        // Both messages are expected, in this order. The first does not end the query by itself,
        // as missingSuffixRowIsReportedAndTheListComes() shows for Pasal 21.
        QTest::newRow("unknown family: no suffix and no table")
            << "F113299"
            << "0"
            << QStringList({"3021: Setting nomor bukti potong Pasal 0 tidak ditemukan",
                            "3078: Jenis SPT F113299 tidak dikenal"});
    }
    void failuresGiveNoRows()
    {
        QFETCH(QString, family);
        QFETCH(QString, revision);
        QFETCH(QStringList, messages);
        m_shared.use(rangePeriod);
        QStringList shown;
        // The callback receives the messages as they are reported. It writes into shown, which is
        // declared before q and so outlives it.
        cCetakPPh q(Npwp, [&](const QString &m) { shown << m; });
        // Asks whether the optional has no value; an existing list without rows would fail here.
        QVERIFY(!list(q, family, {}, false, "1", "10", revision));
        QCOMPARE(shown, messages);
    }

    // A missing suffix is a report and not a failure: the return has no running number to match,
    // so its row still comes.
    void missingSuffixRowIsReportedAndTheListComes()
    {
        // The test deletes the settings below, so it must not do so in the database that other
        // tests share.
        m_shared.drop();
        TestDb db;
        rangePeriod();
        cDataGateway().ExecSQL(QStringLiteral("DELETE FROM SETTING_NOBUKTI_PPH"));
        cCetakPPh q(Npwp);
        const auto r = list(q, QStringLiteral("F113201"), {true, false, false});
        QCOMPARE(rows(r), QStringList({"F113201 -"}));
        // This query was built without a callback, so the report is read from the messages the
        // object has collected.
        QCOMPARE(q.messages(), QStringList({"3021: Setting nomor bukti potong Pasal 21 tidak ditemukan"}));
    }

    // The descriptions are keyed by tax code and document code, 111/01 for instance. Only the
    // first five are compared, which leaves the later entries of the table unchecked.
    void descriptionsInTheTablesOrder()
    {
        m_shared.drop();
        TestDb db;
        cCetakPPh q(Npwp);
        auto rs = q.aGetList();
        QVERIFY(rs);
        QStringList got;
        // IsEOF() is asked before the first read, so an empty result ends the loop at once and not
        // on a missing row.
        for (rs->MoveFirst(); !rs->IsEOF(); rs->MoveNext())
            got << rs->text("KD_JENIS_PAJAK") + "/" + rs->text("KD_DOK_SPT") + " " + rs->text("URAIAN");
        QCOMPARE(got.mid(0, 5),
                 QStringList({"111/01 SPT Masa PPh Pasal 21 dan/atau Pasal 26",
                              "111/02 Bukti Pemotongan PPh Pasal 21 (Tidak Final)",
                              "111/03 Bukti Pemotongan PPh Pasal 21 (Final)", "111/04 Bukti Pemotongan PPh Pasal 26",
                              "111/05 Daftar Bukti Pemotongan PPh Pasal 21 dan/atau Pasal 26"}));
    }

    // The families told apart by JENIS_DOKUMEN: a row of every kind code, each
    // under its own form code so that the order shows the codes.
    void kindTablesOfTheOtherFamilies_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("expected");
        // Expected when no kind is chosen: the nine kind codes, then P9 for the payment row.
        const char *none = "01 02 03 04 05 06 07 08 09 P9";
        struct Row
        {
            const char *family;
            const char *choice;
            const char *expected;
        };
        // A combination has a table of its own and is not always the sum of its letters. For
        // F113203, C gives 03 to 07 and L gives 08, yet CL also brings 09. For F113205, 08
        // likewise appears only once C and L are chosen together.
        const Row table[] = {
            {"F113203", "R", "01 02"},
            {"F113203", "C", "03 04 05 06 07"},
            {"F113203", "L", "08"},
            {"F113203", "RC", "01 02 03 04 05 06 07"},
            {"F113203", "RL", "01 02 08"},
            {"F113203", "CL", "03 04 05 06 07 08 09"},
            {"F113203", "RCL", "01 02 03 04 05 06 07 08 09"},
            {"F113204", "R", "01"},
            {"F113204", "C", "02 03 04 05 06 07"},
            {"F113204", "L", "08 09 P9"},
            {"F113204", "RC", "01 02 03 04 05 06 07"},
            {"F113204", "RL", "01 08 09 P9"},
            {"F113204", "CL", "02 03 04 05 06 07 08 09 P9"},
            {"F113204", "", none},
            {"F113205", "R", "01"},
            {"F113205", "C", "02 03 04 05"},
            {"F113205", "L", "06 07 09 P9"},
            {"F113205", "RC", "01 02 03 04 05"},
            {"F113205", "RL", "01 06 07 09 P9"},
            {"F113205", "CL", "02 03 04 05 06 07 08 09 P9"},
            {"F113205", "RCL", none},
        };
        for (const Row &r : table)
            QTest::newRow(QByteArray(r.family).append(' ').append(r.choice).constData())
                << QString::fromLatin1(r.family) << QString::fromLatin1(r.choice) << QString::fromLatin1(r.expected);
    }
    void kindTablesOfTheOtherFamilies()
    {
        QFETCH(QString, family);
        QFETCH(QString, choice);
        QFETCH(QString, expected);
        const QString kd = family == QLatin1String("F113203")   ? "114"
                           : family == QLatin1String("F113204") ? "113"
                                                                : "118";
        // The lambda captures nothing and stores the documents of the three families at once, so
        // the same data serves the whole table.
        m_shared.use([] {
            profile();
            documentTable("T_DOC");
            documentTable("T_PAY");
            QList<PrintSource> sources;
            for (const char *k : {"114", "113", "118"}) {
                const QString kd = QString::fromLatin1(k);
                for (int v = 1; v <= 9; ++v) {
                    // Pads to two digits, so 1 becomes 01 and the form K01. Sorting by form then
                    // sorts by kind code as well.
                    const QString j = QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
                    documentRow("T_DOC", kd, "K" + j, j, "-");
                }
                documentRow("T_PAY", kd, "P9", "09", "1234567890123456"); // a payment row
                // Both sources carry the same tax code but read different tables, and only pays is
                // marked with payments().
                PrintSource docs, pays;
                docs.kdJenisPajak = pays.kdJenisPajak = kd;
                docs.table = "T_DOC";
                pays.table = "T_PAY";
                pays.payments();
                sources << docs << pays;
            }
            PrintSources::setExtra(sources);
        });
        cCetakPPh q(Npwp);
        QStringList got;
        const auto found = list(q, family, kinds(choice));
        QVERIFY(found);
        // A K row shows its kind code. The payment row has kind 09 as K09 does, so it shows its
        // form P9 to stay distinguishable.
        for (const PrintedRow &d : *found)
            got << (d.kdForm.startsWith(QLatin1Char('K')) ? d.jenisDokumen : d.kdForm);
        QCOMPARE(got.join(QLatin1Char(' ')), expected);
    }

    // Only the exact text "Pemungut" selects the collector's documents. The rows in lower case and
    // with "Bukan Pemungut", which merely contains the word, must give the other set.
    void pasal22FollowsTheCollectorKind_data()
    {
        QTest::addColumn<QString>("jenisWp");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QString>("expected");
        // Compared with a collector, the return F113202, its certificate F113303 and its list
        // D113202 are gone, and DImporDbyrSdr appears in their place.
        const char *others = "D113204 DImporDbyrSdr PPh22Impor";
        QTest::newRow("collector, all") << "Pemungut"
                                        << ""
                                        << "D113202 D113204 F113202 F113303 PPh22Impor";
        QTest::newRow("collector, lists") << "Pemungut"
                                          << "L"
                                          << "D113202 D113204";
        QTest::newRow("collector, certificates") << "Pemungut"
                                                 << "C"
                                                 << "F113303 PPh22Impor";
        QTest::newRow("collector, return and lists") << "Pemungut"
                                                     << "RL"
                                                     << "D113202 D113204 F113202";
        QTest::newRow("lower case is no collector") << "pemungut"
                                                    << "" << others;
        QTest::newRow("empty is no collector") << ""
                                               << "" << others;
        QTest::newRow("Bukan Pemungut") << "Bukan Pemungut"
                                        << "" << others;
        QTest::newRow("no collector, lists") << "Bukan Pemungut"
                                             << "L"
                                             << "D113204 DImporDbyrSdr";
        QTest::newRow("no collector, certificates") << "Bukan Pemungut"
                                                    << "C"
                                                    << "PPh22Impor";
    }
    void pasal22FollowsTheCollectorKind()
    {
        QFETCH(QString, jenisWp);
        QFETCH(QString, choice);
        QFETCH(QString, expected);
        m_shared.use([] {
            profile();
            {
                // The return is written with plain SQL, and the inner block ends the gateway
                // before the document tables are made. Month 5, year 2007 and revision 0 have to
                // agree with May and the default revision of list(), or the row would not be
                // found.
                cDataGateway gw;
                gw.ExecSQL(
                    QStringLiteral("INSERT INTO DS_FORM_INDUK (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK,"
                                   " KD_PEMBETULAN_KE, NOBUKTI, KD_JENIS_PAJAK) VALUES (?, 'F113202', '01', 5, 2007, 0,"
                                   " '-', '112')"),
                    {Npwp});
            }
            documentTable("T_DOC");
            documentTable("T_PAY");
            // Each stored row has a form code of its own, so the codes in the result tell exactly
            // which rows passed.
            documentRow("T_DOC", "112", "F113303", "02", "-");
            documentRow("T_DOC", "112", "D113202", "07", "-");
            documentRow("T_PAY", "112", "PPh22Impor", "03", "1111111111111111");
            documentRow("T_PAY", "112", "DImporDbyrSdr", "05", "-");
            documentRow("T_PAY", "112", "D113204", "06", "-");
            PrintSource docs, pays;
            docs.kdJenisPajak = pays.kdJenisPajak = "112";
            docs.table = "T_DOC";
            pays.table = "T_PAY";
            pays.payments();
            PrintSources::setExtra({docs, pays});
        });
        cCetakPPh q(Npwp);
        QStringList got;
        // jenisWp stands behind the range arguments, so their default values have to be written
        // out to reach it.
        const auto found = list(q, QStringLiteral("F113202"), kinds(choice), false, "1", "10", "0", jenisWp);
        QVERIFY(found);
        for (const PrintedRow &d : *found)
            got << d.kdForm;
        QCOMPARE(got.join(QLatin1Char(' ')), expected);
    }

private:
    // Qt Test runs the tests on one object, so what this holds passes from test to test until a
    // test replaces or drops it.
    SharedDb m_shared;
};

// The moc file is included below because the Q_OBJECT class is declared in a .cpp; without it the
// class would have no meta-object code.
ZZ_TEST(CetakQueryTest)
#include "cetak_query_test.moc"

/*
 * Builds import files for Pasal 22, 15 and 4, loads them, stores the accepted lines and reads the
 * rows back. The load splits a file into valid and refused lines, and its context goes with the
 * valid ones into the store. The tests then compare single cells, the sequences given to payments
 * and the sums of the return opened afterwards. A second load of the same file only makes sense
 * after the first was stored, because it is refused by what the first left in the database.
 */
#include "tests/exchange/ImportDb.h"
#include "tests/exchange/ImportFile.h"
#include "tests/support/TestRegistry.h"

#include "library/pph15/cF113205.h"
#include "library/pph22/cF113202.h"
#include "library/pph4/cF113204.h"

#include <QTest>

using ImportDb::count;
using namespace ImportFile;

namespace {
// Finds a payment by form code and sequence alone: taxpayer, month and revision are not in the
// condition, so it suits a database that holds a single return period. The column name is put into
// the SQL text because a bound parameter cannot stand for an identifier.
QVariant payment(const QString &kdForm, int seq, const QString &column)
{
    cDataGateway gw;
    return gw.Scalar(QStringLiteral("SELECT \"%1\" FROM DAT_SSP_PPh22 WHERE KD_FORM = ? AND SEQ = ?").arg(column),
                     {kdForm, seq});
}

// The reasons of every refused line, in file order.
QStringList refusals(const Imported &i)
{
    QStringList out;
    for (int r = 0; r < i.load.refused.size(); ++r)
        out << i.load.refused.reasons(r);
    return out;
}

const char *const Ntpp1 = "1111111111111111", *const Ntpp2 = "2222222222222222", *const Ntpp3 = "3333333333333333",
                  *const Ntpp4 = "4444444444444444";
} // namespace

// Storing the payment lines of an import and the Pasal 15 rows: each family's
// file with every such form code, its lists and return brought up to date,
// and a second load of the same file caught by the load lists.
class ImportPaymentsTest : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and before each row of a data-driven one, so no
    // number or sequence carries over.
    void init()
    {
        m_db = std::make_unique<TestDb>();
        ImportDb::all();
        ImportDb::paymentReturns();
        cDataGateway gw;
        // One commodity in capitals under code 01. The file's premium has to find it in spite of
        // the small letters, while avtur is not there and has to get code 2.
        gw.ExecSQL(QStringLiteral("INSERT INTO JENIS_KOMODITI VALUES ('01', 'PREMIUM', '0.25', 22)"));
    }
    // Without this, the assignment in init would construct the new TestDb while the old one is
    // still alive.
    void cleanup() { m_db.reset(); }

    void pasal22Payments()
    {
        QByteArray body;
        body += line(39, plus(lead("F113303", "BP22-1"), {{13, "10000000"}, {14, "2,50"}, {15, "250000"}}));
        body += line(39, plus(lead("PPh22MigasFinal", Ntpp1),
                              {{9, "avtur"}, {13, "40.000.000"}, {15, "100000"}, {38, "SPBU 1"}}));
        // An NTPP of zeros counts as none given and may recur. AVTUR in capitals must be matched
        // to the avtur of the line above, not added as a third commodity.
        body += line(
            39, plus(lead("PPh22MigasFinal", "0000000000000000"), {{9, "AVTUR"}, {13, "20000000"}, {15, "50000"}}));
        body += line(39, plus(lead("PPh22MigasTdkFinal", Ntpp2), {{9, "premium"}, {13, "8000000"}, {15, "20000"}}));
        body += line(39, plus(lead("PPh22Impor", Ntpp3), {{13, "100000000"}, {15, "2500000"}, {38, "BANK X"}}));
        // A self-paid import has no other party, so the NPWP, name and address in fields 4 to 6
        // are empty.
        body += line(39, plus(lead("PPh22ImporDbyrSdr", Ntpp4, ""),
                              {{5, ""}, {6, ""}, {13, "5000000"}, {15, "375000"}, {38, "PIB-9"}}));
        Imported i = loadFile(22, body);
        QCOMPARE(refusals(i), QStringList());
        store(i);

        // Numbered per form from 1; the taxpayer (a collector) in the first
        // block, the line's party in the other; the list's spelling of the
        // commodity, a new one under the next code.
        QCOMPARE(payment("PPh22MigasFinal", 1, "NOBUKTI").toString(), QString::fromLatin1(Ntpp1));
        QCOMPARE(payment("PPh22MigasFinal", 2, "NOBUKTI").toString(), QStringLiteral("0000000000000000"));
        QCOMPARE(payment("PPh22MigasFinal", 1, "PENJUALAN").toString(), QStringLiteral("avtur"));
        QCOMPARE(payment("PPh22MigasFinal", 2, "PENJUALAN").toString(), QStringLiteral("avtur"));
        QCOMPARE(payment("PPh22MigasFinal", 1, "NPWP_PMG").toString(), ImportDb::Npwp);
        QCOMPARE(payment("PPh22MigasFinal", 1, "NPWPLT").toString(), QStringLiteral("013121660091000"));
        QCOMPARE(payment("PPh22MigasFinal", 1, "NMWPLT").toString(), QStringLiteral("ANDI WIJAYA"));
        QCOMPARE(payment("PPh22MigasFinal", 1, "JMLBRUTO").toLongLong(), 40000000);
        QCOMPARE(payment("PPh22MigasFinal", 1, "TGL_PUNGUT").toString(), QStringLiteral("2007-05-10"));
        QCOMPARE(payment("PPh22MigasFinal", 1, "KETERANGAN").toString(), QStringLiteral("SPBU 1"));
        QCOMPARE(payment("PPh22MigasTdkFinal", 1, "PENJUALAN").toString(), QStringLiteral("PREMIUM"));
        QCOMPARE(payment("PPh22Impor", 1, "API").toInt(), 1); // 2.5 % of the value
        QCOMPARE(payment("PPh22ImporDbyrSdr", 1, "NPWP_PMG").toString(), ImportDb::Npwp);
        QCOMPARE(payment("PPh22ImporDbyrSdr", 1, "KETERANGAN").toString(), QStringLiteral("PIB-9"));
        // count returns the first cell of its query as a number, so it can read a code too. Here 2
        // follows the 01 put in by init.
        QCOMPARE(count("SELECT KODE_KOMODITI FROM JENIS_KOMODITI WHERE NAMA_KOMODITI = 'avtur'"), 2);
        // The lists' headers: one per commodity, the two import lists.
        QCOMPARE(count("SELECT COUNT(*) FROM DAT_SSP_PPh22 WHERE KD_FORM = 'D113202'"), 2);
        QCOMPARE(count("SELECT COUNT(*) FROM DAT_SSP_PPh22 WHERE KD_FORM IN ('D113203', 'DImporDbyrSdr')"), 2);
        // Headers have the number - and sequence 0. They stand under the code of a list, and none
        // may appear under a payment's own form code.
        QCOMPARE(count("SELECT COUNT(*) FROM DAT_SSP_PPh22 WHERE NOBUKTI = '-' AND SEQ = 0 AND KD_FORM LIKE 'PPh%'"),
                 0);

        // B6a5 is 100000 + 50000 from the two avtur payments, B6b5 the 20000 of the PREMIUM one,
        // and B4a5 adds the import's 2500000 to the 250000 of certificate BP22-1. The self-paid
        // import's 375000 is in none of the three.
        cF113202 r;
        r.OpenRecord(ImportDb::Npwp, 5, QStringLiteral("2007"), QStringLiteral("0"));
        QCOMPARE(r.get(QStringLiteral("B6a5")).toLongLong(), 150000);
        QCOMPARE(r.get(QStringLiteral("B6b5")).toLongLong(), 20000);
        QCOMPARE(r.get(QStringLiteral("B4a5")).toLongLong(), 2500000 + 250000);

        // The same file again: every NTPP but the nil one and the self-paid
        // import's is in use; the self-paid one takes the next number.
        Imported again = loadFile(22, body);
        QCOMPARE(refusals(again),
                 QStringList({"Nomor Bukti Pungut Telah Dipakai; (Baris Ke: 2)", "NTPP Telah Dipakai; (Baris Ke: 3)",
                              "NTPP Telah Dipakai; (Baris Ke: 5)", "NTPP Telah Dipakai; (Baris Ke: 6)"}));
        QCOMPARE(again.load.valid.size(), 2);
        store(again);
        QCOMPARE(payment("PPh22MigasFinal", 3, "NOBUKTI").toString(), QStringLiteral("0000000000000000"));
        QCOMPARE(payment("PPh22ImporDbyrSdr", 2, "NOBUKTI").toString(), QString::fromLatin1(Ntpp4));
    }

    // A taxpayer that is no collector enters its collector: the line's party
    // goes to the collector's block, the taxpayer to the other.
    void aNonCollectorEntersItsCollector()
    {
        cDataGateway gw;
        gw.ExecSQL(QStringLiteral("UPDATE PROFILE SET JENIS_WP = 'Bukan Pemungut'"));
        Imported i = loadFile(22, line(39, plus(lead("PPh22Impor", Ntpp3), {{13, "1000000"}, {15, "25000"}})));
        QCOMPARE(i.load.valid.size(), 1);
        cImporRArIvad lib;
        lib.store(ImportDb::Npwp, 5, 2007, 0, i.ctx, i.load.valid);
        QCOMPARE(payment("PPh22Impor", 1, "NPWP_PMG").toString(), QStringLiteral("013121660091000"));
        QCOMPARE(payment("PPh22Impor", 1, "ALAMAT_PMG").toString(), QStringLiteral("JL. MELATI 1 BANDUNG"));
        QCOMPARE(payment("PPh22Impor", 1, "NPWPLT").toString(), ImportDb::Npwp);
        QCOMPARE(payment("PPh22Impor", 1, "NMWPLT").toString(), QStringLiteral("PT ZUZO"));
    }

    void pasal15Rows()
    {
        // Three kinds of number share this file: certificate numbers kept as written, sequences
        // for the PPh24 rows and an NTPP for the payment.
        QByteArray body;
        body += line(15, plus(lead("F113313", "S-1"), {{10, "1"}, {11, "10.000.000"}, {12, "1,20"}, {13, "120000"}}));
        body += line(15, plus(lead("F113314", "S-2"), {{10, "1"}, {11, "20000000"}, {12, "2,64"}, {13, "528000"}}));
        body += line(15, plus(lead("F113315", "S-3"), {{11, "5000000"}, {12, "1,80"}, {13, "90000"}, {14, "INV-3"}}));
        body += line(15, {{0, "PPh24"},
                          {1, "05"},
                          {2, "2007"},
                          {3, "0"},
                          {7, "1"},
                          {9, "SINGAPURA"},
                          {11, "50000000"},
                          {12, "8500000"},
                          {13, "4000000"}});
        // A-7 is not a number, so this row gets the next sequence, 2, after the 1 named by the row
        // before.
        body += line(15, {{0, "PPh24"},
                          {1, "05"},
                          {2, "2007"},
                          {3, "0"},
                          {7, "A-7"},
                          {9, "JEPANG"},
                          {11, "20000000"},
                          {12, "3000000"},
                          {13, "2000000"}});
        body += line(15, {{0, "FImblnPelPenLN"},
                          {1, "05"},
                          {2, "2007"},
                          {3, "0"},
                          {7, Ntpp1},
                          {8, "15/05/2007"},
                          {11, "30000000"},
                          {13, "792000"},
                          {14, "KAPAL A"}});
        Imported i = loadFile(15, body);
        QCOMPARE(refusals(i), QStringList());
        store(i);

        QCOMPARE(ImportDb::cell("F113313", "S-1", "JENIS_BUKTI").toInt(), 1);
        // The rate is compared as text: the file's 1,20 becomes 1.20, with a point and both
        // decimals.
        QCOMPARE(ImportDb::cell("F113313", "S-1", "Tarif").toString(), QStringLiteral("1.20"));
        QCOMPARE(ImportDb::cell("F113313", "S-1", "PPhDiptg").toLongLong(), 120000);
        QCOMPARE(ImportDb::cell("F113315", "S-3", "ALMLT").toString(), QStringLiteral("JL. MELATI 1 BANDUNG"));
        QCOMPARE(ImportDb::cell("F113315", "S-3", "ALM").toString(), QStringLiteral("JL. MERDEKA 1"));
        QCOMPARE(ImportDb::cell("PPH24", "1", "NegSP").toString(), QStringLiteral("SINGAPURA"));
        QCOMPARE(ImportDb::cell("PPH24", "1", "SEQ").toLongLong(), 1);
        // The row is found under 2 and not under A-7, since the sequence replaces the number on
        // the line.
        QCOMPARE(ImportDb::cell("PPH24", "2", "NegSP").toString(), QStringLiteral("JEPANG"));
        QCOMPARE(ImportDb::cell("PPH24", "2", "SEQ").toLongLong(), 2);
        QCOMPARE(ImportDb::cell("PPH24", "2", "ALM").toString(), QStringLiteral("JL. MERDEKA 1"));
        QCOMPARE(payment("FImblnPelPenLN", 1, "NOBUKTI").toString(), QString::fromLatin1(Ntpp1));
        QCOMPARE(payment("FImblnPelPenLN", 1, "KD_JENIS_PAJAK").toString(), QStringLiteral("118"));
        QCOMPARE(payment("FImblnPelPenLN", 1, "JMLBRUTO").toLongLong(), 30000000);
        QCOMPARE(payment("FImblnPelPenLN", 1, "KETERANGAN").toString(), QStringLiteral("KAPAL A"));

        // The first three figures are the taxes of S-1, S-2 and S-3. B4A3 is the payment's gross,
        // not its tax of 792000, and B2C5 adds field 13 of the two PPh24 rows, 4000000 + 2000000.
        cF113205 r;
        r.OpenRecord(ImportDb::Npwp, 5, 2007, 0);
        QCOMPARE(r.GetB15().toLongLong(), 120000);
        QCOMPARE(r.GetB35().toLongLong(), 528000);
        QCOMPARE(r.GetB55().toLongLong(), 90000);
        QCOMPARE(r.GetB4A3().toLongLong(), 30000000);
        QCOMPARE(r.GetB2C5().toLongLong(), 6000000);

        // Again: the numbers, the Pasal 24 sequence 1 and the NTPP are in
        // use; a Pasal 24 row without a sequence takes the next one.
        Imported again = loadFile(15, body);
        QCOMPARE(refusals(again),
                 QStringList({"Nomor Bukti Potong Telah Dipakai; (Baris Ke: 2)",
                              "Nomor Bukti Potong Telah Dipakai; (Baris Ke: 3)",
                              "Nomor Bukti Potong Telah Dipakai; (Baris Ke: 4)",
                              "Nomor Bukti Potong Telah Dipakai; (Baris Ke: 5)", "NTPP Telah Dipakai; (Baris Ke: 7)"}));
        store(again);
        QCOMPARE(ImportDb::cell("PPH24", "3", "NegSP").toString(), QStringLiteral("JEPANG"));
    }

    // A Pasal 24 line's number is the sequence the store gives it: one a
    // valid line above takes (its own, "05" as "5", or the next one given to
    // a line without) or one stored is in use, and the load refuses it, so
    // that the store takes every line the load took.
    void pasal24Sequences_data()
    {
        QTest::addColumn<QStringList>("numbers");
        QTest::addColumn<QStringList>("refused");
        QTest::addColumn<QStringList>("sequences"); // of the lines stored, in line order
        const QString used = QStringLiteral("Nomor Bukti Potong Telah Dipakai; (Baris Ke: %1)");
        QTest::newRow("the next one, then named")
            << QStringList{"A-7", "1"} << QStringList{used.arg(3)} << QStringList{"1"};
        QTest::newRow("named, then the next one")
            << QStringList{"1", "A-7", "2", "3"} << QStringList{used.arg(4)} << QStringList{"1", "2", "3"};
        QTest::newRow("leading zeros") << QStringList{"5", "05", "A", "006"} << QStringList{used.arg(3), used.arg(5)}
                                       << QStringList{"5", "6"};
        QTest::newRow("zero and past 18 digits take the next")
            << QStringList{"0", "1234567890123456789", "2"} << QStringList{used.arg(4)} << QStringList{"1", "2"};
    }
    void pasal24Sequences()
    {
        QFETCH(QStringList, numbers);
        QFETCH(QStringList, refused);
        QFETCH(QStringList, sequences);
        // The rows differ in field 7 alone, so only the number can decide between valid and
        // refused.
        auto pph24 = [](const QString &number) {
            return line(15, {{0, "PPh24"},
                             {1, "05"},
                             {2, "2007"},
                             {3, "0"},
                             {7, number},
                             {9, "JEPANG"},
                             {11, "20000000"},
                             {12, "3000000"},
                             {13, "2000000"}});
        };
        QByteArray body;
        for (const QString &n : std::as_const(numbers))
            body += pph24(n);
        Imported i = loadFile(15, body);
        QCOMPARE(refusals(i), refused);
        store(i);
        cDataGateway gw;
        // Rows numbered - are left out. rowid gives the order of insertion, which has to be the
        // line order of the expected list.
        Recordset rs = gw.OpenRecordset(QStringLiteral("SELECT SEQ, NOBUKTI FROM PPH24 WHERE NOBUKTI <> '-'"
                                                       " ORDER BY rowid"));
        QStringList stored;
        for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
            QCOMPARE(rs.text(QStringLiteral("NOBUKTI")), rs.text(QStringLiteral("SEQ")));
            stored << rs.text(QStringLiteral("SEQ"));
        }
        QCOMPARE(stored, sequences);
        // Stored, each is in use however written; a line without takes the next.
        QByteArray again;
        // The leading zero changes the text but not the value: 01 has to be recognised as the
        // stored 1.
        for (const QString &n : std::as_const(sequences))
            again += pph24("0" + n);
        again += pph24(QStringLiteral("B-1"));
        Imported next = loadFile(15, again);
        QCOMPARE(next.load.refused.size(), sequences.size());
        QCOMPARE(next.load.valid.size(), 1);
        store(next);
        // The expected sequences rise, so the last is the highest: after 5 and 6, the B-1 line
        // gets 7.
        QCOMPARE(count("SELECT MAX(SEQ) FROM PPH24"), sequences.last().toLongLong() + 1);
    }

    void pasal4SelfPaidPayments()
    {
        // The taxpayer pays these taxes itself, so no line names a party. The taxes are 10 % of
        // 60000000, and 4 % of 40000000 and of 10000000.
        QByteArray body;
        body += line(
            59, plus(lead("FSewaTnhBgn", Ntpp1, ""),
                     {{5, ""}, {6, ""}, {9, "JL. SUDIRMAN 5"}, {12, "60.000.000"}, {14, "6000000"}, {47, "SEWA"}}));
        body +=
            line(59, plus(lead("FJasaKonstruksi", Ntpp2, ""), {{5, ""}, {6, ""}, {12, "40000000"}, {14, "1600000"}}));
        body +=
            line(59, plus(lead("FJasaKonstruksi", Ntpp3, ""), {{5, ""}, {6, ""}, {12, "10000000"}, {14, "400000"}}));
        Imported i = loadFile(4, body);
        QCOMPARE(refusals(i), QStringList());
        store(i);
        QCOMPARE(payment("FSewaTnhBgn", 1, "LOKASI").toString(), QStringLiteral("JL. SUDIRMAN 5"));
        QCOMPARE(payment("FSewaTnhBgn", 1, "NAMA_PMG").toString(), QStringLiteral("PT ZUZO"));
        QCOMPARE(payment("FSewaTnhBgn", 1, "KD_JENIS_PAJAK").toString(), QStringLiteral("113"));
        QCOMPARE(payment("FJasaKonstruksi", 2, "NOBUKTI").toString(), QString::fromLatin1(Ntpp3));
        cF113204 r;
        // One return gathers both forms: 6000000 + 1600000 + 400000 = 8000000. It is opened with
        // 113, the tax type stored with the rent payment.
        r.OpenRecord(ImportDb::Npwp, QStringLiteral("F113204"), QStringLiteral("01"), 5, 2007, 0, QStringLiteral("-"),
                     QStringLiteral("113"));
        QCOMPARE(r.get(QStringLiteral("JmlB5")).toLongLong(), 8000000);

        // Unlike the self-paid import of Pasal 22, these payments have their NTPP checked, so the
        // second load leaves nothing to store.
        Imported again = loadFile(4, body);
        QCOMPARE(refusals(again), QStringList({"NTPP Telah Dipakai; (Baris Ke: 2)", "NTPP Telah Dipakai; (Baris Ke: 3)",
                                               "NTPP Telah Dipakai; (Baris Ke: 4)"}));
    }

private:
    std::unique_ptr<TestDb> m_db;
};
ZZ_TEST(ImportPaymentsTest)

#include "importpayments_test.moc"

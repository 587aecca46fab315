// The PBK record: the draft, saving under a number, the field rules, the list.
#include "tests/payments/PaymentsFixture.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"

#include "library/core/LibraryError.h"
#include "library/core/TransactionGuard.h"
#include "library/payments/PBKList.h"

#include <QTest>

using namespace PaymentsFixture;

namespace {
// The period's list; the list read on demand (its total from the running
// totals) must show the same, else the mismatch is what comes back.
QStringList listed()
{
    cPBK p;
    p.OpenList(Npwp, 21, Month, Year);
    Recordset rs = p.rsData();
    QStringList out;
    qint64 total = 0;
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
        // One entry is number and amount with a blank between, as in "PBK-01 150000"; later tests
        // cut the number out again at that blank.
        out << rs.text("NoBuktiPBK") + QLatin1Char(' ') + rs.text("JumlahPBK");
        total += rs.value("JumlahPBK").toLongLong();
    }
    // The second reading goes through its own object and must agree on order, numbers, amounts and
    // total.
    const std::unique_ptr<PBKList> list = cPBK::List(Npwp, 21, Month, Year);
    QStringList shown;
    for (int i = 0; i < list->count(); ++i)
        shown << list->row(i).noBukti + QLatin1Char(' ') + QString::number(list->row(i).jumlah);
    // A mismatch comes back as a single entry starting with "on demand", so it fails the caller's
    // comparison and shows up in the test output, even where an empty list was expected.
    if (shown != out || list->total() != total)
        return {QStringLiteral("on demand: %1 (%2)").arg(shown.join(QLatin1Char(','))).arg(list->total())};
    return out;
}

// Runs the action and hands back the text of its LibraryError. An empty text means the action was
// accepted; other exceptions pass through and fail the test.
QString refusal(const std::function<void()> &f)
{
    try {
        f();
    } catch (const LibraryError &e) {
        return e.description();
    }
    return QString();
}

// Counts by number alone, over all taxpayers, articles and periods, so a row written under a wrong
// key is counted too.
int rows(const QString &number)
{
    cDataGateway gw;
    return gw.Scalar(QStringLiteral("SELECT COUNT(*) FROM DATPBK WHERE NoBuktiPBK = ?"), {number}).toInt();
}
} // namespace

// Exercises the PBK record without a window: AddNew makes a draft under the dash, OpenRecord loads
// it, the setters check each field, and SaveRecord stores it under a real number. Results are read
// back through the period's list or by counting rows, so that what the record claims is checked
// against the table.
class PbkTest : public QObject
{
    Q_OBJECT
private slots:
    void draftIsWrittenAfreshFromTheProfile()
    {
        TestDb db;
        ReturnFixture::profile();
        // A draft row an earlier version left in the database is never read.
        cDataGateway().ExecSQL(QStringLiteral("INSERT INTO DATPBK (NPWP_WP, KODEPASAL, MsPjkPBK, ThPjkPBK,"
                                              " KD_PEMBETULAN_KE, NoBuktiPBK, KD_JENIS_PAJAK, Nama, JumlahPBK)"
                                              " VALUES (?, 21, ?, ?, 0, '-', '411121', 'LEFT BEHIND', 5)"),
                               {Npwp, Month, Year});
        cPBK p;
        p.AddNew(21, QStringLiteral("-"), Month, Year);
        p.OpenRecord(Npwp, 21, QStringLiteral("-"), Month, Year);
        p.LetNama(QStringLiteral("TYPED"));
        // A second AddNew has to drop what was typed into the first draft: after the reopening
        // below, Nama is empty, neither TYPED nor LEFT BEHIND.
        p.AddNew(21, QStringLiteral("-"), Month, Year);
        QCOMPARE(rows(QStringLiteral("-")), 1); // the draft itself is never written
        // The answer for the dash comes from the held draft and not from the leftover row: once a
        // draft is saved, the same question is answered with no while such a row is still there.
        // The draft belongs to one article, so 22 has none.
        QVERIFY(p.IsPBKAda(Npwp, 21, QStringLiteral("-"), Month, Year));
        QVERIFY(!p.IsPBKAda(Npwp, 22, QStringLiteral("-"), Month, Year));
        p.OpenRecord(Npwp, 21, QStringLiteral("-"), Month, Year);
        const QString today = QDate::currentDate().toString(Qt::ISODate);
        QCOMPARE(p.GetOptDasarPBK(), 1);
        for (const char *d : {"TanggalPBK", "TanggalBerlaku", "TanggalPembuatanPBK"})
            QCOMPARE(p.get(QLatin1String(d)).toString(), today);
        QCOMPARE(p.get("JumlahPBK").toLongLong(), 0);
        QCOMPARE(p.get("Nama").toString(), QString());
        // Only the Tertuju fields are filled beforehand. The other side starts with an empty name,
        // a dash as NPWP and month 0.
        QCOMPARE(p.get("NPWP").toString(), QStringLiteral("-"));
        QCOMPARE(p.get("NamaTertuju").toString(), QStringLiteral("PT ZUZO & ANAK"));
        QCOMPARE(p.get("AlamatTertuju").toString(), QStringLiteral("JL. MERDEKA 1 <BLOK A>"));
        QCOMPARE(p.get("NPWPTertuju").toString(), Npwp);
        QCOMPARE(p.get("MsPjk").toInt(), 0);
        QVERIFY(listed().isEmpty()); // never listed
    }

    void savingUnderANumber()
    {
        TestDb db;
        PaymentsFixture::all();
        cPBK p;
        p.AddNew(21, QStringLiteral("-"), Month, Year);
        p.OpenRecord(Npwp, 21, QStringLiteral("-"), Month, Year);
        // Three numbers cannot be saved: an empty one, the dash that stands for the draft, and
        // PBK-01, which the fixture already holds. A refusal leaves the draft usable, as the same
        // object is saved further down.
        for (const char *n : {"", "-", "PBK-01"}) {
            p.LetNoBuktiPBK(QLatin1String(n));
            QVERIFY(!refusal([&] { p.SaveRecord(Npwp, 21, Month, Year, QStringLiteral("-")); }).isEmpty());
        }
        p.LetNoBuktiPBK(QStringLiteral("PBK-02"));
        // The comma is the decimal sign and the amount is rounded to whole units, so 1500000,5 is
        // listed as 1500001.
        p.LetJumlahPBK(QStringLiteral("1500000,5"));
        p.LetNama(QStringLiteral("PT DARI"));
        QCOMPARE(rows(QStringLiteral("PBK-02")), 0); // nothing written before the save
        p.SaveRecord(Npwp, 21, Month, Year, QStringLiteral("-"));
        // Saving uses the draft up; a new entry needs another AddNew.
        QVERIFY(!p.IsPBKAda(Npwp, 21, QStringLiteral("-"), Month, Year));
        QCOMPARE(rows(QStringLiteral("-")), 1); // the row an earlier version left, untouched
        QCOMPARE(listed(), QStringList({"PBK-01 150000", "PBK-02 1500001"}));

        // Renumbered: renamed, never copied; the old number is free again.
        cPBK e;
        e.OpenRecord(Npwp, 21, QStringLiteral("PBK-02"), Month, Year);
        e.LetNoBuktiPBK(QStringLiteral("PBK-01"));
        // The last argument is the number the record was opened under. It tells SaveRecord which
        // row to rename, and a rename onto a number in use is refused.
        QVERIFY(!refusal([&] { e.SaveRecord(Npwp, 21, Month, Year, QStringLiteral("PBK-02")); }).isEmpty());
        e.LetNoBuktiPBK(QStringLiteral("PBK-03"));
        e.SaveRecord(Npwp, 21, Month, Year, QStringLiteral("PBK-02"));
        QCOMPARE(listed(), QStringList({"PBK-01 150000", "PBK-03 1500001"}));
        // The rename keeps the other fields of the row.
        QCOMPARE(e.get("Nama").toString(), QStringLiteral("PT DARI"));
        // The same number in another month or article is free.
        QVERIFY(!e.IsPBKAda(Npwp, 21, QStringLiteral("PBK-01"), Month + 1, Year));
        QVERIFY(!e.IsPBKAda(Npwp, 22, QStringLiteral("PBK-01"), Month, Year));
        e.DeleteRecord(Npwp, 21, QStringLiteral("PBK-03"), Month, Year);
        QCOMPARE(listed(), QStringList{"PBK-01 150000"});
    }

    // Many PBKs: by TanggalBerlaku, then number; the rows read block by block
    // as they are asked for; one deleted since the open comes back empty.
    void aLongListIsReadAsItIsShown()
    {
        TestDb db;
        PaymentsFixture::all();
        cDataGateway gw;
        {
            // One transaction holds the 250 inserts, which spares a commit for each; the rows are
            // read only after it is committed.
            TransactionGuard tx(gw.database());
            // Each row copies its key from PBK-01. The numbers run down while the dates repeat
            // over three days (X-249 on 2007-06-01, X-248 on 2007-06-02), so neither the order of
            // insertion nor the number alone gives the order of the list.
            for (int i = 0; i < 250; ++i)
                gw.ExecSQL(QStringLiteral("INSERT INTO DATPBK (NPWP_WP, KODEPASAL, MsPjkPBK, ThPjkPBK, NoBuktiPBK,"
                                          " KD_JENIS_PAJAK, TanggalBerlaku, JumlahPBK) SELECT NPWP_WP, KODEPASAL,"
                                          " MsPjkPBK, ThPjkPBK, ?, KD_JENIS_PAJAK, ?, ? FROM DATPBK"
                                          " WHERE NoBuktiPBK = 'PBK-01'"),
                           {QStringLiteral("X-%1").arg(249 - i, 3, 10, QLatin1Char('0')),
                            QStringLiteral("2007-06-%1").arg(1 + i % 3, 2, 10, QLatin1Char('0')), 1000 + i});
            tx.commit();
        }
        const QStringList all = listed();
        // The 250 copies and PBK-01 itself.
        QCOMPARE(all.size(), 251);
        QVERIFY2(!all.first().startsWith(QLatin1String("on demand")), qPrintable(all.first()));
        const std::unique_ptr<PBKList> list = cPBK::List(Npwp, 21, Month, Year);
        // Row 0 is read before the delete, so the list is open and partly read while the last row,
        // index 250, has not been fetched yet.
        QVERIFY(list->row(0).berlaku.isValid());
        gw.ExecSQL(QStringLiteral("DELETE FROM DATPBK WHERE NoBuktiPBK = ?"),
                   {all.last().section(QLatin1Char(' '), 0, 0)});
        QVERIFY(!list->row(249).noBukti.isEmpty());
        // The list keeps its count from the opening, so the deleted row still has its place but
        // comes back without a number.
        QCOMPARE(list->row(250).noBukti, QString());
        QCOMPARE(list->row(251).noBukti, QString()); // past the end
    }

    // The period's PBKs add up to fifteen digits at most (PBK-01 holds 150.000).
    void aSumPastFifteenDigitsIsRefused()
    {
        TestDb db;
        PaymentsFixture::all();
        // Each call starts a new draft, because a successful save uses up the one before.
        auto save = [](const QString &number, const QString &amount) {
            cPBK p;
            p.AddNew(21, QStringLiteral("-"), Month, Year);
            p.OpenRecord(Npwp, 21, QStringLiteral("-"), Month, Year);
            p.LetNoBuktiPBK(number);
            p.LetJumlahPBK(amount);
            return refusal([&] { p.SaveRecord(Npwp, 21, Month, Year, QStringLiteral("-")); });
        };
        // 999999999849999 plus the 150000 of PBK-01 is 999999999999999, exactly fifteen digits and
        // still allowed. One more unit makes sixteen, and the next save is refused.
        QCOMPARE(save(QStringLiteral("PBK-02"), QStringLiteral("999999999849999")), QString());
        QCOMPARE(save(QStringLiteral("PBK-03"), QStringLiteral("1")),
                 QStringLiteral("Jumlah PBK masa pajak 05/2007 (1.000.000.000.000.000) melebihi 15 digit dan tidak"
                                " dapat disimpan; kurangi jumlah pembayarannya"));
        // The check runs before the row is written, so the refused PBK leaves nothing behind.
        QCOMPARE(rows(QStringLiteral("PBK-03")), 0);
        QCOMPARE(listed(), QStringList({"PBK-01 150000", "PBK-02 999999999849999"}));
    }

    void fieldRules()
    {
        struct Case
        {
            const char *field;
            QVariant value;
            QVariant stored; // invalid: refused
        };
        // The cases run in order on one draft, so a value accepted in one row is what a later row
        // for that field starts from. Amounts take a decimal comma and round at the half (26,5
        // gives 27 and 26,49 gives 26), but dots between thousands are refused.
        const Case cases[] = {
            {"MsPjk", "13", {}},
            {"MsPjk", "12", 12},
            {"MsPjkTertuju", 0, 0},
            {"MsPjk", "1a", {}},
            {"ThPjk", "2007", 2007},
            {"ThPjk", "20071", {}},
            {"JumlahPBK", "1500000", 1500000},
            {"JumlahPBK", "26,5", 27},
            {"JumlahPBK", "26,49", 26},
            {"JumlahPBK", "1.500.000", {}},
            {"JumlahPBK", "-5", {}},
            {"optDasarPBK", 4, 4},
            {"optDasarPBK", 5, {}},
            {"NPWP", "01234567890123", {}},
            {"NPWP", "000000000000000", "000000000000000"},
            {"KodeJnsPjk", "0111", "0111"},
            {"KodeJnsPjk", "411121", {}},
            {"Nama", "  PT A ", "PT A"},
            {"NIPPjbtKPP", QString(51, 'x'), {}},
        };
        TestDb db;
        ReturnFixture::profile();
        cPBK p;
        p.AddNew(21, QStringLiteral("-"), Month, Year);
        p.OpenRecord(Npwp, 21, QStringLiteral("-"), Month, Year);
        for (const Case &c : cases) {
            const QString field = QLatin1String(c.field);
            const QVariant before = p.get(field);
            const QString why = refusal([&] { p.set(field, c.value); });
            const QString what = field + QLatin1Char('=') + c.value.toString();
            // A refused value must also leave the field as it was, not emptied or half set.
            if (!c.stored.isValid()) {
                QVERIFY2(!why.isEmpty(), qPrintable(what));
                QCOMPARE(p.get(field), before);
            } else {
                QVERIFY2(why.isEmpty(), qPrintable(what + QLatin1Char(' ') + why));
                // Compared as text, since the table's int and the stored number may differ in type
                // but not in value.
                QCOMPARE(p.get(field).toString(), c.stored.toString());
            }
        }
    }

    void referenceLists()
    {
        TestDb db;
        refSsp();
        cPBK p;
        Recordset map = p.GetRefMAP();
        QCOMPARE(map.RecordCount(), 7);
        // The new and the old code of the first row joined together: 411121 and 0111.
        QCOMPARE(map.text("KdMAP_BARU") + map.text("KdMAP_LAMA"), QStringLiteral("4111210111"));
        Recordset types = p.GetRefJnsSetoran();
        QStringList t;
        for (types.MoveFirst(); !types.IsEOF(); types.MoveNext())
            t << types.text("KD_JNS_BYR");
        // The set drops repeats, so equal sizes prove that no payment type is offered twice.
        QCOMPARE(t.size(), QSet<QString>(t.begin(), t.end()).size());
        QVERIFY(t.contains(QStringLiteral("100")) && t.contains(QStringLiteral("412")));
    }
};

ZZ_TEST(PbkTest)
#include "pbk_test.moc"

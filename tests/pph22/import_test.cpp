// The import payments in the library: the API mark, the lists and their
// headers, the NTPP rule, deletion, and the return's rows 4a and 4b.
#include "tests/pph22/ImportFixture.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"

#include "library/core/LibraryError.h"

#include <QTest>

using namespace ImportFixture;

namespace {
// Gives the description of the LibraryError that f throws, or an empty string when f returns
// normally, so comparing with QString() means "must succeed". Other exceptions pass through and
// are not taken for a refusal.
QString failure(const std::function<void()> &f)
{
    try {
        f();
    } catch (const LibraryError &e) {
        return e.description();
    }
    return QString();
}

// The column name goes into the SQL text because a bound parameter can stand only for a value.
// There is no filter on taxpayer or period, so the database must hold one period's payments only;
// a NULL would read as 0.
QList<int> column(const char *name)
{
    QList<int> out;
    Recordset rs = cDataGateway().OpenRecordset(
        QStringLiteral("SELECT %1 FROM DAT_SSP_PPh22 WHERE KD_FORM = 'PPh22Impor' AND NOBUKTI <> '-' ORDER BY SEQ")
            .arg(QString::fromLatin1(name)));
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext())
        out << rs.value(QString::fromLatin1(name)).toInt();
    return out;
}

// Reopens the stored return and recalculates it, so the payments must be saved before the call.
// The caller has to keep the returned pointer for as long as it uses a reference to the record.
std::unique_ptr<cF113202> recalculated()
{
    auto r = std::make_unique<cF113202>();
    r->OpenRecord(Npwp, Month, QString::number(Year), QString::number(Revision));
    r->Recalc(1);
    return r;
}
} // namespace

class ImportPaymentTest : public QObject
{
    Q_OBJECT
private slots:
    // The rates 250 and 750 passed to apiMark are hundredths of a percent. The rows expect the
    // mark of the nearer rate, 1 for 2,5 % and 0 for 7,5 %: on 1000 the two taxes are 25 and 75,
    // and 50, midway between them, gives 1. With no value both taxes are 0 and the mark is 1 too.
    void apiMarkTable_data()
    {
        QTest::addColumn<qint64>("value");
        QTest::addColumn<qint64>("pph");
        QTest::addColumn<int>("api");
        QTest::newRow("at 2,5 %") << qint64(100000000) << qint64(2500000) << 1;
        QTest::newRow("at 7,5 %") << qint64(40000000) << qint64(3000000) << 0;
        // 2,5 % of 33333333 is 833333,325, so the whole-number tax is slightly off the exact rate
        // and must still be recognised.
        QTest::newRow("rounded 2,5 %") << qint64(33333333) << qint64(833333) << 1;
        QTest::newRow("rounded 7,5 %") << qint64(1234567) << qint64(92592) << 0;
        QTest::newRow("half way goes API") << qint64(1000) << qint64(50) << 1;
        QTest::newRow("no value") << qint64(0) << qint64(0) << 1;
        // Products beyond 64 bits.
        QTest::newRow("huge") << qint64(9000000000000000000) << qint64(675000000000000000) << 0;
    }
    void apiMarkTable()
    {
        QFETCH(qint64, value);
        QFETCH(qint64, pph);
        QFETCH(int, api);
        QCOMPARE(cPPh22Impor::apiMark(value, pph, 250, 750), api);
    }

    void collectorListHeaderAndReturn()
    {
        TestDb db;
        collected();
        QCOMPARE(column("API"), (QList<int>{1, 0, 1, 0}));
        cD113203 l = list<cD113203>();
        // Both marks together: 3333333 + 3092592 = 6425925, the two parts that the return shows
        // apart below.
        QCOMPARE(l.rsData("JmlPPh").toLongLong(), 6425925);
        // A collector's header always names the taxpayer.
        QCOMPARE(l.rsData("NPWP").toString(), Npwp);
        QCOMPARE(l.rsData("NMWP").toString(), Nama);
        // By the importer's NPWP, then the sequence.
        const CertificateListRows &rows = *l.rsListA();
        QCOMPARE(rows.RecordCount(), 4);
        QStringList order;
        for (int i = 0; i < rows.RecordCount(); ++i)
            order << QStringLiteral("%1/%2").arg(rows.row(i).npwp).arg(rows.row(i).seq);
        QCOMPARE(order,
                 QStringList({"000000000000000/3", "013121660091000/1", "013121660091000/4", "029876543211000/2"}));
        QCOMPARE(rows.row(1).remark, QStringLiteral("PIB 0042"));

        auto ret = recalculated();
        cF113202 &r = *ret;
        // Row 4a takes the payments marked 1 and row 4b those marked 0. The tax of 3333333 is 2,5
        // % of 133333333, and 3092592 is 7,5 % of 41234567, both without their fractions.
        QCOMPARE(r.get("B4a3").toLongLong(), 133333333);
        QCOMPARE(r.get("B4a5").toLongLong(), 3333333);
        QCOMPARE(r.get("B4b3").toLongLong(), 41234567);
        QCOMPARE(r.get("B4b5").toLongLong(), 3092592);
        QCOMPARE(r.GetJmlBuktiPotong(Npwp, Month, Year, Revision), 4);
        // The nil importer is registered once as a counterparty.
        QCOMPARE(cDataGateway()
                     .Scalar(QStringLiteral("SELECT COUNT(*) FROM PARTNER_INFO WHERE NPWP_PARTNER = ?"
                                            " AND JENIS_WP_PARTNER = 2"),
                             {QStringLiteral("000000000000000")})
                     .toInt(),
                 1);

        // The second payment's tax lowered: it keeps its sequence number and its mark.
        cPPh22Impor e;
        // 2999999 is one below the old tax and still far nearer to 7,5 % than to 2,5 %, so the
        // mark stays 0; the tax of the list and of row 4b each fall by exactly 1.
        open(e, QStringLiteral("4444444444444445"), 2);
        e.LetPPH(2999999);
        save(e, "D113203");
        QCOMPARE(column("SEQ"), (QList<int>{1, 2, 3, 4}));
        QCOMPARE(column("API"), (QList<int>{1, 0, 1, 0}));
        QCOMPARE(list<cD113203>().rsData("JmlPPh").toLongLong(), 6425924);
        QCOMPARE(recalculated()->get("B4b5").toLongLong(), 3092591);
    }

    void ntppRuleOverTheFourForms()
    {
        TestDb db;
        collected();
        // Another import payment, or a self-paid one, under a stored NTPP is refused;
        // the nil NTPP any number of times; a payment saved again keeps its own.
        for (bool self : {false, true}) {
            // Held through the base class so that both kinds go through the same steps; the form
            // code given to save has to match the kind made.
            std::unique_ptr<ImportPayment> r;
            if (self)
                r = std::make_unique<cPPh22ImporDbyrSdr>();
            else
                r = std::make_unique<cPPh22Impor>();
            newDraft(*r);
            r->LetNTPP(QStringLiteral("4444444444444444"));
            r->LetPPH(1);
            // The PIB is filled for the self-paid kind so that a missing PIB cannot be what
            // refuses the save.
            r->set(self ? QStringLiteral("NoPIB") : QStringLiteral("Keterangan"), QStringLiteral("X"));
            QCOMPARE(failure([&] { save(*r, self ? "DImporDbyrSdr" : "D113203"); }),
                     QStringLiteral("NTPP Tersebut Telah Dipakai, Silahkan Ganti NTPP"));
            QVERIFY(!ImportPayment::CekNTPP(Npwp, Year, QStringLiteral("4444444444444444"), Month, Revision).isEmpty());
        }
        collect(Nil, 10, 1);
        cPPh22Impor own;
        // The duplicate check has to skip the payment's own stored row, or no payment could be
        // edited and saved under its NTPP.
        open(own, QStringLiteral("4444444444444444"), 1);
        QCOMPARE(failure([&] { save(own, "D113203"); }), QString());
    }

    void selfPaidListAndRefusals()
    {
        TestDb db;
        selfPaid();
        cDImporDbyrSdr l = list<cDImporDbyrSdr>();
        QCOMPARE(l.rsData("JmlPHSL").toLongLong(), 58000000);
        QCOMPARE(l.rsData("JmlPPh").toLongLong(), 1850000);
        QCOMPARE(l.rsData("NPWP").toString(), Npwp);
        // By NTPP, then the sequence; the PIB as the remark.
        QCOMPARE(l.rsListA()->row(0).noBukti, Nil);
        QCOMPARE(l.rsListA()->row(1).remark, QStringLiteral("PIB-000123"));
        QCOMPARE(failure([] { paySelf(QStringLiteral("5555555555555555"), 1000, 10, QStringLiteral("PIB-9")); }),
                 QStringLiteral("NTPP Tersebut Telah Dipakai, Silahkan Ganti NTPP"));
        // A fresh NTPP keeps the duplicate rule out of the way, and three spaces count as no PIB.
        QCOMPARE(failure([] { paySelf(QStringLiteral("5555555555555556"), 1000, 10, QStringLiteral("   ")); }),
                 QStringLiteral("Nomor PIB Harus Diisi"));
        // Self-paid payments reach no row of the return.
        auto ret = recalculated();
        cF113202 &r = *ret;
        QCOMPARE(r.get("B4a5").toLongLong(), 0);
        QCOMPARE(r.get("B4b5").toLongLong(), 0);
        QCOMPARE(r.GetJmlBuktiPotong(Npwp, Month, Year, Revision), 0);
        // The stored header is bare.
        QVERIFY(cDataGateway()
                    .Scalar(QStringLiteral("SELECT 1 FROM DAT_SSP_PPh22 WHERE KD_FORM = 'DImporDbyrSdr'"
                                           " AND NOBUKTI = '-' AND JENIS_DOKUMEN = '09'"))
                    .isValid());
    }

    void nonCollectorHeaderSavedAndDelete()
    {
        TestDb db;
        profile();
        notCollector();
        setUpReturn();
        cD113203 h = list<cD113203>();
        // Unlike a collector's header, this one names nobody until the party is entered.
        QVERIFY(h.rsData("NPWP").isNull());
        h.LetNPWP(QStringLiteral("013121660091000"));
        h.LetNMWP(QStringLiteral(" BANK DEVISA  "));
        h.LetALM(QStringLiteral("JL. THAMRIN 1"));
        h.SaveList();
        // Opened anew, so the values come from what SaveList stored, with the spaces around the
        // name gone.
        cD113203 again = list<cD113203>();
        QCOMPARE(again.rsData("NPWP").toString(), QStringLiteral("013121660091000"));
        QCOMPARE(again.rsData("NMWP").toString(), QStringLiteral("BANK DEVISA"));

        // A non-collector's draft holds the taxpayer as the party collected from.
        cPPh22Impor r;
        newDraft(r, NotCollector);
        QCOMPARE(r.get("NPWPLT").toString(), Npwp);
        QVERIFY(r.get("NPWP").toString().isEmpty());
        r.LetNPWP(QStringLiteral("013121660091000"));
        r.LetNMWP(QStringLiteral("BANK DEVISA"));
        r.LetALM(QStringLiteral("JL. THAMRIN 1"));
        r.LetNTPP(Nil);
        r.LetJMLBRUTO(1000);
        r.LetPPH(25);
        save(r, "D113203");
        collect(Nil, 2000, 150);
        // Two nil-NTPP payments told apart by their sequence numbers.
        QCOMPARE(again.Delete({{Nil, 2}, {Nil, 7}}), 1);
        // Number 2 was deleted, while number 7 does not exist and was passed over without an error
        // or a count. The remaining payment keeps number 1 and its tax of 25.
        QCOMPARE(list<cD113203>().rsListA()->RecordCount(), 1);
        QCOMPARE(list<cD113203>().rsListA()->row(0).seq, 1);
        QCOMPARE(list<cD113203>().rsData("JmlPPh").toLongLong(), 25);
    }
};

ZZ_TEST(ImportPaymentTest)
#include "import_test.moc"

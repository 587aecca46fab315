// The oil-and-gas payments in the library: drafts, sequence numbers, the NTPP
// rule, the save with its header and counterparty, the list per commodity,
// its header, the return's rows 6a and 6b.
#include "tests/pph22/MigasFixture.h"
#include "tests/support/Drafts.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"

#include "library/core/DocumentCatalog.h"
#include "library/core/LibraryError.h"

#include <QTest>

using namespace MigasFixture;

namespace {
// Returns the refusal's text, or an empty string when f went through; only a LibraryError counts
// as a refusal, and other exceptions leave the test.
QString failure(const std::function<void()> &f)
{
    try {
        f();
    } catch (const LibraryError &e) {
        return e.description();
    }
    return QString();
}

QList<int> seqs(const CertificateListRows &rows)
{
    QList<int> out;
    for (int i = 0; i < rows.RecordCount(); ++i)
        out << rows.row(i).seq;
    return out;
}

// A NULL result counts as 0, and the params fill the question marks in order.
int count(const QString &sql, const QVariantList &params = {})
{
    return cDataGateway().Scalar(sql, params).toInt();
}
} // namespace

// The fixture's payments() stores five payments in two sections, final (0) and not final (1), and
// two commodities. Lists and headers go by commodity, sequence numbers by section, and the NTPP
// rule spans both. After a change the tests open a fresh list, so what they compare is what was
// stored.
class MigasPaymentTest : public QObject
{
    Q_OBJECT
private slots:
    void fixtureListsAndTotals()
    {
        TestDb db;
        payments();
        cD113202 premium = list(QStringLiteral("PREMIUM"));
        QCOMPARE(premium.rsData("I5").toLongLong(), 17654321);
        QCOMPARE(premium.rsData("I6").toLongLong(), 44135);
        QCOMPARE(premium.rsData("II5").toLongLong(), 12000000);
        QCOMPARE(premium.rsData("II6").toLongLong(), 36000);
        QCOMPARE(premium.rsData("TARIF").toString(), QStringLiteral("0.25"));
        // The collector is the taxpayer itself.
        QCOMPARE(premium.rsData("NPWP").toString(), Npwp);
        QCOMPARE(premium.rsData("NMWP").toString(), Nama);
        // By the buyer's NPWP, then the sequence; the draft never listed.
        QCOMPARE(premium.rsListA()->RecordCount(), 2);
        QCOMPARE(premium.rsListA()->row(0).npwp, NilBuyer);
        QCOMPARE(premium.rsListA()->row(0).remark, QStringLiteral("SPBU 44.501"));
        QCOMPARE(seqs(*premium.rsListA()), (QList<int>{2, 1}));
        QCOMPARE(seqs(*premium.rsListB()), QList<int>{1});

        cD113202 solar = list(QStringLiteral("SOLAR"));
        QCOMPARE(solar.rsData("I5").toLongLong(), 5000000);
        QCOMPARE(solar.rsData("I6").toLongLong(), 15000);
        QCOMPARE(solar.rsData("II5").toLongLong(), 3333333);
        QCOMPARE(solar.rsData("II6").toLongLong(), 9999);
        QCOMPARE(solar.rsData("TARIF").toString(), QStringLiteral("0.30"));
        // SOLAR's only final payment has number 3 because the numbers run through the section, not
        // the commodity: PREMIUM holds 1 and 2.
        QCOMPARE(seqs(*solar.rsListA()), QList<int>{3});
        QCOMPARE(seqs(*solar.rsListB()), QList<int>{2});

        cF113202 r;
        r.OpenRecord(Npwp, Month, QString::number(Year), QString::number(Revision));
        r.Recalc(1);
        // Rows 6a and 6b add the commodities up per section: 17654321 + 5000000 = 22654321 final
        // and 12000000 + 3333333 = 15333333 not final.
        QCOMPARE(r.get("B6a3").toLongLong(), 22654321);
        QCOMPARE(r.get("B6a5").toLongLong(), 59135);
        QCOMPARE(r.get("B6b3").toLongLong(), 15333333);
        QCOMPARE(r.get("B6b5").toLongLong(), 45999);
        QCOMPARE(r.GetJmlBuktiPotong(Npwp, Month, Year, Revision), 5);
        // One header per commodity, made by the first save.
        QCOMPARE(count("SELECT COUNT(*) FROM DAT_SSP_PPh22 WHERE KD_FORM = 'D113202'"), 2);
    }

    // A draft is dated with the setting day unless that falls before the period, when the period's
    // first day is taken: 20 April becomes 1 May, while 2 July stays though the period has ended.
    // The taxpayer goes into NPWP for a collector and into NPWPLT for anyone else.
    void newDraftStartsFromTheTaxpayer_data()
    {
        QTest::addColumn<QString>("jnsWP");
        QTest::addColumn<QDate>("setting");
        QTest::addColumn<QString>("ownBlock");   // where the taxpayer goes
        QTest::addColumn<QString>("otherBlock"); // left empty
        QTest::addColumn<QDate>("dated");
        QTest::newRow("collector, setting day in the period") << "Pemungut" << QDate(2007, 5, 3) << "NPWP"
                                                              << "NPWPLT" << QDate(2007, 5, 3);
        QTest::newRow("other, setting day before the period") << "Bukan Pemungut" << QDate(2007, 4, 20) << "NPWPLT"
                                                              << "NPWP" << QDate(2007, 5, 1);
        QTest::newRow("later setting day kept") << "Pemungut" << QDate(2007, 7, 2) << "NPWP"
                                                << "NPWPLT" << QDate(2007, 7, 2);
    }
    void newDraftStartsFromTheTaxpayer()
    {
        QFETCH(QString, jnsWP);
        QFETCH(QDate, setting);
        QFETCH(QString, ownBlock);
        QFETCH(QString, otherBlock);
        QFETCH(QDate, dated);
        TestDb db;
        profile();
        setUpReturn();
        commodities();
        cPPh22MigasFinal r;
        newDraft(r, 0, QStringLiteral("PREMIUM"), jnsWP, setting);
        // The 5 marks the first draft, so the 0 read back further down shows that the second one
        // started afresh.
        r.LetJMLBRUTO(5);
        newDraft(r, 0, QStringLiteral("PREMIUM"), jnsWP, setting); // replaces the first
        const PaymentForm &f = MigasPayment::formOf(0);
        QVERIFY(Drafts::held(f, Npwp, Month, Year, Revision, QStringLiteral("PREMIUM")));
        QCOMPARE(count("SELECT COUNT(*) FROM DAT_SSP_PPh22"), 0); // a draft is never written
        QCOMPARE(r.get(ownBlock).toString(), Npwp);
        QVERIFY(r.get(otherBlock).isNull());
        QCOMPARE(r.get("NTTP").toString(), QString());
        QCOMPARE(r.get("JMLBRUTO").toLongLong(), 0);
        QCOMPARE(r.get("PENJUALAN").toString(), QStringLiteral("PREMIUM"));
        QCOMPARE(r.GetTanggal(), dated);
        // A draft of another commodity stands beside it; CancelNew drops the
        // open one only, and never a stored payment.
        cPPh22MigasFinal other;
        newDraft(other, 0, QStringLiteral("SOLAR"), jnsWP, setting);
        // No commodity is passed, so the draft to drop is the one r has open, PREMIUM.
        r.CancelNew(Npwp, f.kdForm, f.jenisDokumen, Month, Year, Revision, Draft, "112", Nama, Alamat, setting);
        QVERIFY(!Drafts::held(f, Npwp, Month, Year, Revision, QStringLiteral("PREMIUM")));
        QVERIFY(Drafts::held(f, Npwp, Month, Year, Revision, QStringLiteral("SOLAR")));
    }

    void ntppAndSequenceRules()
    {
        TestDb db;
        payments();
        // Another payment's NTPP is refused, in either section and commodity.
        cPPh22MigasTdkFinal b;
        // A draft in section 1 for PREMIUM, set against an NTPP stored in section 0 for SOLAR.
        newDraft(b, 1, QStringLiteral("PREMIUM"));
        Recordset used = MigasPayment::CekNTPP(Npwp, Year, QStringLiteral(" 3333333333333333 "), Month, Revision);
        QCOMPARE(used.RecordCount(), 1);
        QCOMPARE(used.text("Nobukti"), QStringLiteral("3333333333333333"));
        QCOMPARE(used.text("KD_FORM"), QStringLiteral("PPh22MigasFinal"));
        b.LetNTTP(QStringLiteral("3333333333333333"));
        b.LetNmWPLT(QStringLiteral("X"));
        QCOMPARE(failure([&] { b.SaveRecord(); }), QStringLiteral("NTPP Tersebut Telah Dipakai, Silahkan Ganti NTPP"));
        // Fifteen digits can be entered and are refused at the save; seventeen, further down, are
        // refused by LetNTTP itself.
        b.LetNTTP(QStringLiteral("333333333333333"));
        QCOMPARE(failure([&] { b.SaveRecord(); }), QStringLiteral("Data NTPP Harus 16 Digit"));
        b.LetNTTP(QString());
        QCOMPARE(failure([&] { b.SaveRecord(); }), QStringLiteral("NTPP Harus Diisi"));
        QVERIFY(!failure([&] { b.LetNTTP(QStringLiteral("12345678901234567")); }).isEmpty());
        // The nil NTPP a third time, and the next number of the section.
        b.LetNTTP(Nil);
        b.SaveRecord();
        // Numbers 1 and 2 are taken in section 1; the refused saves above used none up.
        QCOMPARE(b.seq(), 3);
        QCOMPARE(b.key().noBukti, Nil);

        // An edited payment keeps its NTPP and its number, whatever number is
        // offered to it.
        cPPh22MigasFinal a;
        open(a, 0, QStringLiteral("1111111111111111"), 1, QStringLiteral("PREMIUM"));
        // The comma is the decimal sign, and the 0,6 rounds up to give 10000001. PREMIUM's total
        // moves by the same 1, to 17654322.
        a.LetJMLBRUTO(QStringLiteral("10000000,6"));
        // The section's next number is offered, but SaveRecord keeps the 1 the payment was stored
        // under.
        a.LetSeqNumber(a.NewSeqNumber(Month, Year, Revision, 0));
        a.SaveRecord();
        QCOMPARE(a.seq(), 1);
        QCOMPARE(a.get("JMLBRUTO").toLongLong(), 10000001);
        QCOMPARE(list(QStringLiteral("PREMIUM")).rsData("I5").toLongLong(), 17654322);
        QVERIFY(!failure([&] { a.NewSeqNumber(Month, Year, Revision, 1); }).isEmpty());
    }

    void nilPaymentsOpenAndDeleteApart()
    {
        TestDb db;
        payments();
        cPPh22MigasFinal a;
        // This payment and the one opened next both have the nil NTPP and number 2; only the
        // section and the commodity keep them apart.
        open(a, 0, Nil, 2, QStringLiteral("PREMIUM"));
        QCOMPARE(a.get("JMLBRUTO").toLongLong(), 7654321);
        cPPh22MigasTdkFinal b;
        open(b, 1, Nil, 2, QStringLiteral("SOLAR"));
        QCOMPARE(b.get("JMLBRUTO").toLongLong(), 3333333);
        // The finder names one payment by its key, commodity and number.
        QCOMPARE(
            PaymentRecord::find(MigasPayment::formOf(0), Npwp, Month, Year, Revision, Nil, "PREMIUM", 2).RecordCount(),
            1);
        // Number 2 of section 0 belongs to PREMIUM, so asking for it under SOLAR finds nothing.
        QCOMPARE(
            PaymentRecord::find(MigasPayment::formOf(0), Npwp, Month, Year, Revision, Nil, "SOLAR", 2).RecordCount(),
            0);

        cD113202 premium = list(QStringLiteral("PREMIUM"));
        // Only section 0 is touched, and number 9 does not exist, so one payment goes: 17654321 -
        // 7654321 = 10000000. SOLAR's nil payment, also number 2 but in section 1, has to survive.
        QCOMPARE(premium.Delete(0, {{Nil, 2}, {Nil, 9}}), 1);
        QCOMPARE(list(QStringLiteral("PREMIUM")).rsData("I5").toLongLong(), 10000000);
        QCOMPARE(list(QStringLiteral("SOLAR")).rsData("II5").toLongLong(), 3333333);
        const PaymentForm &f = MigasPayment::formOf(1);
        b.DeleteRecord(Npwp, f.kdForm, f.jenisDokumen, Month, Year, Revision, Nil, "112", QStringLiteral("SOLAR"), 2);
        QCOMPARE(list(QStringLiteral("SOLAR")).rsData("II5").toLongLong(), 0);
        QCOMPARE(list(QStringLiteral("SOLAR")).rsData("I5").toLongLong(), 5000000);
        // The headers stay.
        QCOMPARE(count("SELECT COUNT(*) FROM DAT_SSP_PPh22 WHERE KD_FORM = 'D113202'"), 2);
    }

    void nilBuyerKeptOnceAsCounterparty()
    {
        TestDb db;
        profile();
        setUpReturn();
        commodities();
        for (int i = 0; i < 2; ++i)
            pay(0, QStringLiteral("PREMIUM"), Nil, 1000, 10, NilBuyer, QStringLiteral("TOKO MAJU"),
                QStringLiteral("JL. KENANGA 3"));
        // The nil NPWP does not identify a buyer, so the same name at another address makes a
        // second counterparty.
        pay(0, QStringLiteral("PREMIUM"), Nil, 1000, 10, NilBuyer, QStringLiteral("TOKO MAJU"),
            QStringLiteral("JL. MELATI 9"));
        pay(0, QStringLiteral("PREMIUM"), Nil, 1000, 10); // a registered buyer adds nothing
        QCOMPARE(count("SELECT COUNT(*) FROM PARTNER_INFO WHERE NPWP_PARTNER = ? AND KODE_FAKTUR_PARTNER = '-'"
                       " AND JENIS_WP_PARTNER = 2 AND MEREK_USAHA_PARTNER = ''",
                       {NilBuyer}),
                 2);
        // Without the filter the count is the same 2, which shows that the registered buyer added
        // no row in another form.
        QCOMPARE(count("SELECT COUNT(*) FROM PARTNER_INFO"), 2);
    }

    void saveIsOneTransaction()
    {
        TestDb db;
        profile();
        setUpReturn();
        commodities();
        // The counterparty insert fails inside the save: nothing of it stays.
        cDataGateway().ExecSQL(QStringLiteral("CREATE TRIGGER STOP_PARTNER BEFORE INSERT ON PARTNER_INFO"
                                              " BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
        cPPh22MigasFinal r;
        newDraft(r, 0, QStringLiteral("PREMIUM"));
        // The buyer must be an unregistered one: for a registered buyer no counterparty would be
        // inserted, the trigger would not fire and the save would go through.
        r.LetNPWPLT(NilBuyer);
        r.LetNmWPLT(QStringLiteral("TOKO"));
        r.LetNTTP(Nil);
        r.LetJMLBRUTO(1000);
        QVERIFY(failure([&] { r.SaveRecord(); }).contains(QStringLiteral("Menolak Perintah Program")));
        // The payment, its commodity header and the totals share a transaction with the
        // counterparty, so the one failed insert takes them all back and the record is still a
        // draft.
        QCOMPARE(count("SELECT COUNT(*) FROM DAT_SSP_PPh22 WHERE NOBUKTI <> '-'"), 0);
        QCOMPARE(count("SELECT COUNT(*) FROM DAT_SSP_PPh22 WHERE KD_FORM = 'D113202'"), 0);
        QCOMPARE(count("SELECT COUNT(*) FROM DAT_SSP_PPh22_TOTAL"), 0);
        QVERIFY(r.isDraft());
    }

    // The rate must lie above 0 and below 100 once it is brought to two decimals: 0,004 becomes
    // 0,00 and is refused, 0.01 is the least accepted and 99,99 the greatest. Comma and point are
    // both read, and an empty rate counts as 0.
    void headerRateAndCollector_data()
    {
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("100") << "100"
                             << "Tarif Tidak Boleh Lebih Besar Atau Sama Dengan 100 %";
        QTest::newRow("0") << "0"
                           << "Tarif Tidak Boleh Lebih Kecil Atau Sama Dengan 0 %";
        QTest::newRow("0,004") << "0,004"
                               << "Tarif Tidak Boleh Lebih Kecil Atau Sama Dengan 0 %";
        QTest::newRow("empty") << ""
                               << "Tarif Tidak Boleh Lebih Kecil Atau Sama Dengan 0 %";
        QTest::newRow("99,99") << "99,99"
                               << "";
        QTest::newRow("0.01") << "0.01"
                              << "";
    }
    void headerRateAndCollector()
    {
        QFETCH(QString, rate);
        QFETCH(QString, refusal);
        TestDb db;
        profile();
        setUpReturn();
        commodities();
        // Changed before the list is opened, because a collector's header would name the taxpayer
        // and the null check below would fail.
        cDataGateway().ExecSQL(QStringLiteral("UPDATE PROFILE SET JENIS_WP = 'Bukan Pemungut'"));
        cD113202 l = list(QStringLiteral("SOLAR"));
        QVERIFY(l.rsData("NPWP").isNull());
        QCOMPARE(l.rsData("TARIF").toString(), QStringLiteral("0.30"));
        l.LetNPWP(QStringLiteral("017654321092000"));
        l.LetNMWP(QStringLiteral(" PT PERTAMINA "));
        l.LetALM(QStringLiteral("JL. MERDEKA TIMUR 1A"));
        QCOMPARE(failure([&] {
                     l.LetTARIF(rate);
                     l.SaveList();
                 }),
                 refusal);
        cD113202 again = list(QStringLiteral("SOLAR"));
        if (refusal.isEmpty()) {
            QCOMPARE(again.rsData("NMWP").toString(), QStringLiteral("PT PERTAMINA"));
            QCOMPARE(again.rsData("NPWP").toString(), QStringLiteral("017654321092000"));
            // Whichever decimal sign was typed, the rate is read back with a point.
            QCOMPARE(again.rsData("TARIF").toString(),
                     rate == "0.01" ? QStringLiteral("0.01") : QStringLiteral("99.99"));
        } else {
            // A refused rate keeps the whole header from being stored, the NPWP, name and address
            // entered before it included.
            QVERIFY(again.rsData("NPWP").isNull());
        }
    }

    void commoditiesOffered()
    {
        TestDb db;
        payments();
        cDataGateway gw;
        // A commodity renamed after its payments were stored is still offered,
        // once, after the table's.
        gw.SimpanKomoditi(QStringLiteral("PERTAMAX"), QStringLiteral("0,3"), true, QStringLiteral("SOLAR"));
        gw.SimpanKomoditi(QStringLiteral("AVTUR"), QStringLiteral("0,3"), false, QString());
        // SOLAR's non-final payment is now spelt in lower case while the final one is not. SOLAR
        // is still expected once, so the spellings are matched without regard to case.
        cDataGateway().ExecSQL(
            QStringLiteral("UPDATE DAT_SSP_PPh22 SET PENJUALAN = 'solar' WHERE KD_FORM = 'PPh22MigasTdkFinal'"
                           " AND PENJUALAN = 'SOLAR'"));
        Recordset rs = gw.GetPenjualanMigas(Npwp, Month, Year, Revision);
        QStringList names;
        for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext())
            names << rs.text("PENJUALAN");
        QCOMPARE(names, (QStringList{"PREMIUM", "PERTAMAX", "AVTUR", "SOLAR"}));
        // Another period offers the table's only.
        QCOMPARE(gw.GetPenjualanMigas(Npwp, 6, Year, Revision).RecordCount(), 3);
    }

    void revisionCopyAndReadOnlyRevision()
    {
        TestDb db;
        payments();
        DocumentCatalog::copyRevision(Npwp, Npwp, QStringLiteral("112"), Month, Year, Revision);
        // The copy is revision 1 and must hold the same totals and all five payments; making it
        // supersedes the revision it was taken from.
        cD113202 copy = list(QStringLiteral("PREMIUM"), 1);
        QCOMPARE(copy.rsData("I5").toLongLong(), 17654321);
        QCOMPARE(copy.rsData("II6").toLongLong(), 36000);
        QCOMPARE(copy.rsListA()->RecordCount(), 2);
        QCOMPARE(MigasTotalsCheck(1), 5);
        // The superseded revision takes no write.
        cPPh22MigasFinal r;
        const QString refused = failure([&] { newDraft(r, 0, QStringLiteral("PREMIUM")); });
        QVERIFY2(refused.contains(QStringLiteral("Telah Digantikan")), qPrintable(refused));
        cD113202 old = list(QStringLiteral("PREMIUM"));
        QVERIFY(failure([&] {
                    old.Delete(0, {{QStringLiteral("1111111111111111"), 1}});
                }).contains("Telah Digantikan"));
        QVERIFY(failure([&] { old.SaveList(); }).contains("Telah Digantikan"));
        // The draft, the deletion and the header save were each refused, so the old list still has
        // both its rows.
        QCOMPARE(list(QStringLiteral("PREMIUM")).rsListA()->RecordCount(), 2);
    }

private:
    // The record is not opened first: GetJmlBuktiPotong counts from the taxpayer, period and
    // revision passed to it.
    static int MigasTotalsCheck(int revision)
    {
        cF113202 r;
        return r.GetJmlBuktiPotong(Npwp, Month, Year, revision);
    }
};

ZZ_TEST(MigasPaymentTest)
#include "migas_test.moc"

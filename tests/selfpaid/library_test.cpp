// The self-paid payments in the library: the lists and their totals, the
// sequence numbers, the NTPP rule, the importer upkeep, the trade office's
// return dates and tax, and the Pasal 4 ayat (2) return's rows 6a and 8a.
#include "tests/selfpaid/SelfPaidFixture.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"

#include "library/core/LibraryError.h"

#include <QTest>

using namespace SelfPaidFixture;

namespace {
// Calls the library classes directly, with no windows, on a new TestDb for each test. The fixture
// stores known payments; tests then change them through record objects (begin a draft or open a
// stored payment, set the fields, SaveRecord) and read them back through newly opened lists, so
// that the stored data is compared and not an object's memory. `failure` runs one call and returns
// the LibraryError's text, or a null string if nothing was thrown, so an expected refusal that
// does not come fails the comparison.
QString failure(const std::function<void()> &f)
{
    try {
        f();
    } catch (const LibraryError &e) {
        return e.description();
    }
    return QString();
}

// Every call builds and opens a new list, which the caller owns. A list opened before a save is
// not used to check that save.
std::unique_ptr<SelfPaidList> opened(Kind kind, int revision = Revision)
{
    auto l = list(kind);
    l->OpenList(Npwp, Month, QString::number(Year), QString::number(revision));
    return l;
}

// Writes each row as "NTPP date gross/tax #sequence address" in the list's own order, so one
// comparison covers contents and sorting. Rows without an address end in a space. The address is
// filled in last, so a percent sign in it is not taken for a placeholder.
QStringList rowsOf(Kind kind)
{
    auto l = opened(kind);
    QStringList out;
    // Refers to rows reached through `l`, so `l` has to live until the loop is done.
    const CertificateListRows &rows = *l->rsListA();
    for (int i = 0; i < rows.RecordCount(); ++i) {
        const CertificateListRow &r = rows.row(i);
        out << QStringLiteral("%1 %2 %3/%4 #%5 %6")
                   .arg(r.noBukti, r.tanggal.toString(QStringLiteral("dd/MM/yyyy")))
                   .arg(r.objek)
                   .arg(r.pph)
                   .arg(r.seq)
                   .arg(r.alamat);
    }
    return out;
}

// Counts by number alone. Several importers can share the nil number, so the result may be above
// 1.
int partners(const QString &npwp)
{
    return cDataGateway()
        .Scalar(QStringLiteral("SELECT COUNT(*) FROM PARTNER_INFO WHERE NPWP_PARTNER = ?"), {npwp})
        .toInt();
}
} // namespace

class SelfPaidLibraryTest : public QObject
{
    Q_OBJECT
private slots:
    void listsTotalsAndReturnRows()
    {
        TestDb db;
        setUpReturn4();
        payments();
        struct Case
        {
            Kind kind;
            const char *gross, *tax;
            qint64 g, t;
            QStringList rows;
        };
        // The expected totals are the sums of the rows listed, for example rent: 120000000 +
        // 30000000 = 150000000 gross and 12000000 + 3000000 = 15000000 tax. The trade office's
        // totals have field names of their own, hence the names in each case.
        const QList<Case> cases = {
            {Kind::Rent,
             "JmlPHSL",
             "JmlPPh",
             150000000,
             15000000,
             {QStringLiteral("1000000000000001 10/05/2007 120000000/12000000 #1 RUKO BLOK A (120 M2)"),
              QStringLiteral("1000000000000002 12/05/2007 30000000/3000000 #2 GUDANG; SISI UTARA")}},
            {Kind::Construction,
             "JmlPHSL",
             "JmlPPh",
             200000000,
             4000000,
             {QStringLiteral("2000000000000001 20/05/2007 200000000/4000000 #1 ")}},
            // By NTPP: the nil NTPP first.
            {Kind::Shipping,
             "JmlPHSL",
             "JmlPPh",
             600000001,
             15840000,
             {QStringLiteral("0000000000000000 20/05/2007 100000001/2640000 #2 "),
              QStringLiteral("1111222233334444 15/05/2007 500000000/13200000 #1 ")}},
            {Kind::TradeOffice,
             "TOTALPHSL",
             "TOTALPPh",
             14545455,
             64000,
             {QStringLiteral("3000000000000001 08/05/2007 4545455/20000 #1 JL. KECIL 1"),
              QStringLiteral("3000000000000002 09/05/2007 10000000/44000 #2 JL. PELABUHAN 9")}},
        };
        for (const Case &c : cases) {
            auto l = opened(c.kind);
            QCOMPARE(l->rsData(QString::fromLatin1(c.gross)).toLongLong(), c.g);
            QCOMPARE(l->rsData(QString::fromLatin1(c.tax)).toLongLong(), c.t);
            QCOMPARE(l->rsData("NPWP").toString(), Npwp);
            QCOMPARE(l->rsData("NMWP").toString(), Nama);
            QCOMPARE(l->rsData("MS_PAJAK").toInt(), Month);
            // rowsOf opens a second list of the same kind, so the rows do not depend on the totals
            // having been read first.
            QCOMPARE(rowsOf(c.kind), c.rows);
        }
        // The rows are fields: a ";" in a location is just text.
        QCOMPARE(opened(Kind::TradeOffice)->rsListA()->row(1).nama, QStringLiteral("PT IMPOR JAYA"));

        cDWklDagang trade;
        trade.OpenRecord(Npwp, Month, QString::number(Year), QString::number(Revision));
        QCOMPARE(trade.GetJmlSetor(), 64000.0);

        cF113204 r;
        r.OpenRecord(Npwp, QStringLiteral("F113204"), QStringLiteral("01"), Month, Year, Revision, Draft,
                     QStringLiteral("113"));
        // The rows are read after Recalc, which takes them from the stored payments: 6a from rent
        // and 8a from construction. The total tax is 15000000 + 4000000 = 19000000.
        r.Recalc(1);
        QCOMPARE(r.get("B6A3").toLongLong(), 150000000);
        QCOMPARE(r.get("B6A5").toLongLong(), 15000000);
        QCOMPARE(r.get("B8A3").toLongLong(), 200000000);
        QCOMPARE(r.get("B8A5").toLongLong(), 4000000);
        QCOMPARE(r.get("JmlB5").toLongLong(), 19000000);

        // The Pasal 15 return's row 4a takes the shipping payments (no
        // certificate is stored); the trade office fills no row.
        setUpReturn15();
        cF113205 p;
        p.OpenRecord(Npwp, Month, Year, Revision);
        p.Recalc(1);
        QCOMPARE(p.get("B4A3").toLongLong(), 600000001);
        QCOMPARE(p.get("B4A5").toLongLong(), 15840000);
        QCOMPARE(p.get("JmlB5").toLongLong(), 15840000);
        // The return does report the trade office's tax, 20000 + 44000 = 64000, but apart from its
        // total: JmlB5 holds the shipping tax alone.
        QCOMPARE(p.GetJmlSetor(), qint64(64000));
    }

    void emptyPeriod()
    {
        TestDb db;
        profile();
        cDWklDagang trade;
        trade.OpenRecord(Npwp, Month, QString::number(Year), QString::number(Revision));
        QCOMPARE(trade.GetJmlSetor(), 0.0);
        // With nothing stored, the payment date falls on the first day of the period and the
        // report date on the first day of the following month.
        QCOMPARE(trade.GetTglSetor(), QDate(2007, 5, 1));
        QCOMPARE(trade.GetTglLapor(), QDate(2007, 6, 1));
        // Opening the record for an empty period stores nothing, so it still does not exist
        // afterwards.
        QVERIFY(!cDWklDagang::exists(Npwp, Month, Year, Revision));
        QCOMPARE(opened(Kind::Rent)->rsListA()->RecordCount(), 0);
        QCOMPARE(opened(Kind::Rent)->rsData("JmlPPh").toLongLong(), 0);
    }

    void sequenceNumbersAndDeletion()
    {
        TestDb db;
        payments();
        // A stored payment keeps its sequence, also under a new NTPP.
        auto r = record(Kind::Shipping);
        open(*r, QStringLiteral("1111222233334444"), 1);
        r->LetNTPP(QStringLiteral("5555666677778888"));
        r->LetPPh(13000000);
        r->LetSeqNumber(r->NewSeqNumber(Month, Year, Revision, 0)); // a stored payment is not renumbered
        r->SaveRecord();
        QCOMPARE(r->seq(), 1);
        QCOMPARE(rowsOf(Kind::Shipping),
                 (QStringList{QStringLiteral("0000000000000000 20/05/2007 100000001/2640000 #2 "),
                              QStringLiteral("5555666677778888 15/05/2007 500000000/13000000 #1 ")}));
        // The nil payment's 2640000 plus the changed 13000000; the old 13200000 no longer counts.
        QCOMPARE(opened(Kind::Shipping)->rsData("JmlPPh").toLongLong(), 15640000);
        // A new one takes the highest + 1, whatever the draft holds.
        QCOMPARE(pay(Kind::Shipping, {Nil, 21, 10, 1}), 3);

        // Exactly (key, sequence): the other nil payment stays.
        auto d = record(Kind::Shipping);
        const PaymentForm &f = d->form();
        d->DeleteRecord(Npwp, f.kdForm, f.jenisDokumen, Month, Year, Revision, Nil, f.kdJenisPajak, 2);
        QCOMPARE(rowsOf(Kind::Shipping).size(), 2);
        // The nil payment left is the one with sequence 3. Deleting number 2 neither renumbers it
        // nor takes it along, although both have the same NTPP.
        QCOMPARE(opened(Kind::Shipping)->rsListA()->row(0).seq, 3);
        // The same key a second time is an error, even though another nil payment is still stored:
        // the sequence is part of the key.
        QCOMPARE(failure([&] {
                     d->DeleteRecord(Npwp, f.kdForm, f.jenisDokumen, Month, Year, Revision, Nil, f.kdJenisPajak, 2);
                 }),
                 QStringLiteral("Data SSP Tersebut Tidak Ditemukan"));
        // Dropping the draft leaves the stored payments, and the draft row an
        // earlier version left.
        newDraft(*d);
        d->CancelNew(Npwp, f.kdForm, f.jenisDokumen, Month, Year, Revision, Draft, f.kdJenisPajak, Nama, Alamat,
                     Setting);
        QVERIFY(!Drafts::held(f, Npwp, Month, Year, Revision));
        // Three rows of this form: the payments with sequences 1 and 3, and the old "-" row. This
        // count has no condition on NOBUKTI, so that row is included.
        QCOMPARE(cDataGateway()
                     .Scalar(QStringLiteral("SELECT COUNT(*) FROM DAT_SSP_PPh22 WHERE KD_FORM = ?"), {f.kdForm})
                     .toInt(),
                 3);
    }

    void ntppRuleOfTheTradeOffice()
    {
        TestDb db;
        payments();
        auto r = record(Kind::TradeOffice);
        QCOMPARE(r->CekNTPP(Npwp, Year, QStringLiteral("1111222233334444"), Month, Revision).RecordCount(),
                 1); // shipping's
        QCOMPARE(r->CekNTPP(Npwp, Year, QStringLiteral("1000000000000001"), Month, Revision).RecordCount(),
                 0); // Pasal 4's

        // One draft is used for all the attempts below. A refused save leaves the record usable:
        // correcting the NTPP is enough to try again.
        newDraft(*r);
        r->LetNPWPLT(Importer);
        r->LetNmWPLT(QStringLiteral("PT IMPOR JAYA"));
        r->LetALMLT(QStringLiteral("JL. PELABUHAN 9"));
        r->LetJmlBruto(1000);
        r->LetPPh(10);
        r->LetNTPP(QStringLiteral("1111222233334444"));
        QCOMPARE(failure([&] { r->SaveRecord(); }), QStringLiteral("NTPP Tersebut Telah Dipakai, Silahkan Ganti NTPP"));
        r->LetNTPP(QStringLiteral("12345"));
        QCOMPARE(failure([&] { r->SaveRecord(); }), QStringLiteral("Data NTPP Harus 16 Digit"));
        // A comma is refused as soon as the NTPP is set, while a number that is merely too short,
        // such as 12345 above, is accepted by the setter and refused on saving.
        QVERIFY(!failure([&] { r->LetNTPP(QStringLiteral("1,2345")); }).isEmpty());
        r->LetNTPP(Nil);
        r->SaveRecord(); // the nil NTPP any number of times
        // A stored payment keeps its own NTPP.
        auto own = record(Kind::TradeOffice);
        open(*own, QStringLiteral("3000000000000002"), 2);
        own->LetKeterangan(QStringLiteral("UBAH"));
        // Saves with the NTPP untouched. The check must not count the record's own row as another
        // payment, or no stored payment could be edited.
        own->SaveRecord();
        QCOMPARE(own->seq(), 2);

        // A self-paid rent needs its location.
        auto rent = record(Kind::Rent);
        newDraft(*rent);
        rent->LetNTPP(QStringLiteral("1000000000000009"));
        // Spaces alone count as an empty location.
        rent->LetLokasi(QStringLiteral("   "));
        QCOMPARE(failure([&] { rent->SaveRecord(); }), QStringLiteral("Lokasi Tanah dan/atau Bangunan Harus Diisi"));
    }

    void nilImportersJoinTheCounterparties()
    {
        TestDb db;
        payments();
        QCOMPARE(partners(NilImporter), 1);
        QCOMPARE(partners(Importer), 1);
        // Adds a payment for the nil importer the fixture already registered, so no new
        // counterparty appears.
        pay(Kind::TradeOffice, {Nil, 10, 100, 1, {}, NilImporter});
        QCOMPARE(partners(NilImporter), 1);
        auto r = record(Kind::TradeOffice);
        newDraft(*r);
        r->LetNTPP(Nil);
        r->LetNPWPLT(NilImporter);
        r->LetNmWPLT(QStringLiteral("CV TANPA NPWP"));
        // Another address under the same nil number makes another counterparty. Nil importers are
        // therefore told apart by more than their number.
        r->LetALMLT(QStringLiteral("JL. LAIN 2"));
        r->LetSeqNumber(r->NewSeqNumber(Month, Year, Revision, 0));
        r->SaveRecord();
        QCOMPARE(partners(NilImporter), 2);
        QCOMPARE(partners(Importer), 1);
    }

    void tradeOfficeDates()
    {
        TestDb db;
        payments();
        QVERIFY(cDWklDagang::exists(Npwp, Month, Year, Revision));
        cDWklDagang w;
        w.OpenRecord(Npwp, Month, QString::number(Year), QString::number(Revision));
        w.LetTglSetor(QDate(2007, 6, 14));
        w.LetTglLapor(QDate(2007, 6, 10)); // no rule between them
        w.SaveRecord();
        w.SaveRecord(); // once more: still one header row
        // A second object reads the dates back, so they have to come from the database and not
        // from `w`.
        cDWklDagang again;
        again.OpenList(Npwp, Month, QString::number(Year), QString::number(Revision));
        QCOMPARE(again.GetTglSetor(), QDate(2007, 6, 14));
        QCOMPARE(again.GetTglLapor(), QDate(2007, 6, 10));
        QCOMPARE(again.rsListA()->RecordCount(), 2); // the header row is no payment
        QCOMPARE(again.rsData("TOTALPPh").toLongLong(), 64000);
        // The dates are kept in a row of the payments' own table under the form code DWklDagang,
        // while the payments have FWklDagang. The second save updated that row and added none.
        QCOMPARE(cDataGateway()
                     .Scalar(QStringLiteral("SELECT COUNT(*) FROM DAT_SSP_PPh22 WHERE KD_FORM = 'DWklDagang'"))
                     .toInt(),
                 1);
    }

    void supersededRevisionStoresNothing()
    {
        TestDb db;
        payments();
        // Stores a header for revision 1 of the Pasal 15 return in the same period. Its presence
        // is enough to close revision 0; no payment of revision 1 is needed.
        cDataGateway().ExecSQL(
            QStringLiteral("INSERT INTO DS_FORM_INDUK (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK,"
                           " KD_PEMBETULAN_KE, NOBUKTI, KD_JENIS_PAJAK) VALUES (?, 'F113205', '01', ?, ?, 1,"
                           " '-', '118')"),
            {Npwp, Month, Year});
        const QString refused =
            QStringLiteral("SPT Pembetulan Ke-0 Telah Digantikan Pembetulan Ke-1, Data Tidak Dapat Disimpan");
        cDWklDagang w;
        w.OpenRecord(Npwp, Month, QString::number(Year), QString::number(Revision));
        QCOMPARE(failure([&] { w.SaveRecord(); }), refused);
        auto r = record(Kind::Shipping);
        // For a payment the refusal comes when the draft is begun, before any field is set; for
        // the dates above it comes on SaveRecord.
        QCOMPARE(failure([&] { newDraft(*r); }), refused);
        QCOMPARE(failure([&] {
                     cDImblnPelPenLN().UpdList(QStringLiteral("DImblnPelPenLN"), Month, Year, Revision, Draft, 0, 0);
                 }),
                 refused);
        // The Pasal 4 ayat (2) payments are another family's.
        QCOMPARE(pay(Kind::Rent, {QStringLiteral("1000000000000003"), 10, 10, 1, QStringLiteral("A")}), 3);
    }
};

ZZ_TEST(SelfPaidLibraryTest)
#include "library_test.moc"

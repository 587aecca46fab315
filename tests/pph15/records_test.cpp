// The Pasal 15 certificates and Pasal 24 rows in the library: the computation,
// the drafts, the numbering over the three forms, the row texts and the
// superseded revision.
#include "tests/pph15/Pph15Period.h"
#include "tests/support/Drafts.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"

#include "library/core/LibraryError.h"
#include "library/documents/NoBukti.h"

#include <QTest>

using namespace Pph15Period;

// Each slot creates its own TestDb, then calls profile() and setUpReturn() before it touches a
// record, so row counts and next-number checks start from known rows. A certificate goes through
// newDraft, the Let setters, Recalc(1) and, where it is to be stored, LetNoBukti and SaveRecord.
// Results are read from the getters and rsData(), and by SQL through cDataGateway, which checks
// the open record and the stored row separately. Refusals are expected as LibraryError.
class Pph15RecordsTest : public QObject
{
    Q_OBJECT
private slots:
    // One product is exact and three need rounding: 1041625 at 1.20% is 12499.5 and gives 12500,
    // 1234567 at 2.64% is 32592.57 and gives 32593, 999999 at 1.80% is 17999.98 and gives 18000.
    // Cutting off the decimals would miss each of the three by one.
    void theTaxIsGrossTimesRateRoundedOnce()
    {
        TestDb db;
        profile();
        setUpReturn();
        const struct
        {
            const char *form;
            qint64 gross;
            qint64 tax;
        } cases[] = {{"F113313", 150000000, 1800000},
                     {"F113313", 1041625, 12500},
                     {"F113314", 1234567, 32593},
                     {"F113315", 999999, 18000}};
        for (const auto &c : cases) {
            std::unique_ptr<Pph15Certificate> r;
            if (QLatin1String(c.form) == QLatin1String("F113313"))
                r = std::make_unique<cF113313>();
            else if (QLatin1String(c.form) == QLatin1String("F113314"))
                r = std::make_unique<cF113314>();
            else
                r = std::make_unique<cF113315>();
            // F113315 has no kind and gets 0, the two others get kind 1. The tax must be 0 before
            // a gross is set, so the value checked below cannot be left over from the draft.
            newDraft(*r, QLatin1String(c.form) == QLatin1String("F113315") ? 0 : 1);
            QCOMPARE(r->GetPPhDiptg().toLongLong(), 0);
            r->LetJmlBruto(c.gross);
            r->Recalc(1);
            QVERIFY2(r->GetPPhDiptg().toLongLong() == c.tax, c.form);
        }
    }

    // A typed tax of 1000000 replaces the computed 1800000 and must survive Recalc, also after an
    // edit with no bearing on the tax. Setting the gross to 100000000 discards it: 1.20% gives
    // 1200000.
    void aTypedTaxStaysUntilTheGrossIsSetAgain()
    {
        TestDb db;
        profile();
        setUpReturn();
        cF113313 r;
        newDraft(r, 1);
        r.LetJmlBruto(150000000);
        r.Recalc(1);
        r.LetPPhDiptg(QStringLiteral("1000000"));
        r.Recalc(1);
        QCOMPARE(r.GetPPhDiptg().toLongLong(), 1000000);
        r.LetINVOICE(QStringLiteral("KET"));
        r.Recalc(1);
        QCOMPARE(r.GetPPhDiptg().toLongLong(), 1000000);
        r.LetJmlBruto(100000000);
        r.Recalc(1);
        QCOMPARE(r.GetPPhDiptg().toLongLong(), 1200000);
        // The rate is typed with a decimal comma: 2.5% of 100000000 is 2500000. No typed tax
        // stands at this point, so the new rate goes straight into the result.
        r.LetTarif(QStringLiteral("2,5"));
        r.Recalc(1);
        QCOMPARE(r.GetPPhDiptg().toLongLong(), 2500000);
    }

    void aDraftTakesItsRowTextAndStaysUnderTheEmptyNumber()
    {
        TestDb db;
        profile();
        setUpReturn();
        cF113315 a;
        // The airline window's row text: the address last, no kind.
        QCOMPARE(rowText(0), Npwp + QStringLiteral(";PT ZUZO;;;;5;2007;0;14/05/2007;;0;0;0;JL. MERDEKA 1"));
        newDraft(a, 0);
        QCOMPARE(a.rsData().text(QStringLiteral("ALMP")), Address); // the taxpayer's address
        QCOMPARE(a.GetTanggal(), Setting);
        QCOMPARE(a.GetTarif().toString(), QStringLiteral("1.80"));
        // In the open record ALM is the airline's address, in the stored row it is the taxpayer's,
        // so saving and opening must each swap the two. The same column name cannot be read the
        // same way from rsData() and from the table.
        a.LetALMLT(QStringLiteral("JL. BANDARA"));
        QCOMPARE(a.rsData().text(QStringLiteral("ALM")), QStringLiteral("JL. BANDARA")); // the airline's
        cF113314 f;
        newDraft(f, 3);
        QCOMPARE(f.GetJenisBukti().toInt(), 3);
        QCOMPARE(f.GetTarif().toString(), QStringLiteral("2.64"));
        cDataGateway gw;
        QVERIFY(Drafts::held(f.form(), Npwp, Month, Year, Revision)); // held by this run, never written
        QCOMPARE(gw.Scalar(QStringLiteral("SELECT COUNT(*) FROM F113314 WHERE NOBUKTI = '-'")).toInt(), 0);
        // Stored like every certificate: ALM the taxpayer's, ALMLT the counterparty's.
        a.LetNPWPLT(QStringLiteral("000000000000000"));
        a.LetNmWPLT(QStringLiteral("GARUDA"));
        a.LetJmlBruto(1000000);
        a.Recalc(1);
        a.LetNoBukti(no(1));
        a.SaveRecord();
        QCOMPARE(
            gw.Scalar(QStringLiteral("SELECT ALM || '|' || ALMLT FROM F113315 WHERE NOBUKTI = ?"), {no(1)}).toString(),
            QStringLiteral("JL. MERDEKA 1|JL. BANDARA"));
        cF113315 again;
        again.OpenRecord(Npwp, no(1), Month, Year, Revision);
        QCOMPARE(again.rsData().text(QStringLiteral("ALM")), QStringLiteral("JL. BANDARA"));
        QCOMPARE(again.rsData().text(QStringLiteral("ALMP")), Address);
        // The draft is dropped by its empty number.
        f.CancelNew(Npwp, QStringLiteral("F113314"), QStringLiteral("03"), Month, Year, Revision, QString(),
                    QStringLiteral("118"));
        QCOMPARE(gw.Scalar(QStringLiteral("SELECT COUNT(*) FROM F113314")).toInt(), 0);
        // A row text of another period is refused.
        cF113313 wrong;
        // Just the month argument is moved on; rowText(1) still carries the fixture's month, and
        // that mismatch must make AddNew throw.
        QVERIFY_THROWS_EXCEPTION(LibraryError, wrong.AddNew(Npwp, Name, Month + 1, Year, Revision, QString(),
                                                            rowText(1), Setting, Setting, QStringLiteral("-")));
    }

    void oneNumberingOverTheThreeForms()
    {
        TestDb db;
        profile();
        setUpReturn();
        shipping(1, 7, 1000000);
        QCOMPARE(NoBukti::compose(15, QStringLiteral("7")), no(7));
        // Six digits still take the suffix; a seventh makes compose return the text as given.
        QCOMPARE(NoBukti::compose(15, QStringLiteral("123456")), QStringLiteral("123456/PPH15"));
        QCOMPARE(NoBukti::compose(15, QStringLiteral("1234567")), QStringLiteral("1234567"));
        QCOMPARE(NoBukti::compose(15, QString()), no(8)); // goes on from the highest stored
        cF113315 other;
        // Asked through an F113315 object, yet it finds the F113313 row: the lookup is not bound
        // to the object's own form.
        QCOMPARE(other.CekNoBukti(Npwp, Year, no(7), Revision).RecordCount(), 1);
        newDraft(other, 0);
        other.LetNPWPLT(QStringLiteral("000000000000000"));
        other.LetNmWPLT(QStringLiteral("GARUDA"));
        other.LetALMLT(QStringLiteral("JL. BANDARA"));
        other.LetJmlBruto(1000000);
        other.Recalc(1);
        other.LetNoBukti(no(7));
        // The fields match those of the F113315 that the draft test saves without trouble. What
        // differs is the number, already taken by the other form, so that is what SaveRecord
        // refuses.
        QVERIFY_THROWS_EXCEPTION(LibraryError, other.SaveRecord());
        // A Pasal 24 row numbered 7 never meets certificate 7: its key is its own.
        QCOMPARE(credit("JEPANG", 1000, 500, 100), 1);
        // The Pasal 24 row just stored has sequence 1, and the certificate lookup for 1 must not
        // count it.
        QCOMPARE(cF113313().CekNoBukti(Npwp, Year, QStringLiteral("1"), Revision).RecordCount(), 0);
    }

    void pasal24RowsKeepTheirSequence()
    {
        TestDb db;
        profile();
        setUpReturn();
        QCOMPARE(credit("JEPANG", 1000, 500, 100), 1);
        QCOMPARE(credit("KOREA", 2000, 600, 200), 2);
        cDataGateway gw;
        QCOMPARE(gw.GetKdFormBukti(Npwp, QStringLiteral("2"), Month, Year, Revision, 15), QStringLiteral("PPh24"));
        QCOMPARE(gw.GetKdFormBukti(Npwp, QStringLiteral("3"), Month, Year, Revision, 15), QString());
        // Saved again it keeps its key and stays one row.
        cPPh24 r;
        r.OpenRecord(Npwp, Month, Year, Revision, QStringLiteral("2"));
        r.SetMode(0, -1, 0);
        r.RefreshData();
        QCOMPARE(r.rsData().text(QStringLiteral("ALMP")), Address);
        r.LetPPh24(300);
        r.SaveRecord();
        // Two rows, highest sequence 2, and a sum of 100 + 300 = 400. A save that added a row
        // instead of replacing the 200 would give three rows and 600.
        QCOMPARE(
            gw.Scalar(QStringLiteral("SELECT COUNT(*) || '|' || MAX(SEQ) || '|' || SUM(PPh24) FROM PPH24")).toString(),
            QStringLiteral("2|2|400"));
        // A sequence past 16 bits.
        r.LetSeqNumber(Q_INT64_C(5000000000));
        r.SaveRecord();
        qint64 next = 0;
        r.NewSeqNumber(Month, Year, Revision, 2, next);
        QCOMPARE(next, Q_INT64_C(5000000001));
        QCOMPARE(gw.GetKdFormBukti(Npwp, QStringLiteral("5000000000"), Month, Year, Revision, 15),
                 QStringLiteral("PPh24"));
    }

    void aSupersededRevisionTakesNothing()
    {
        TestDb db;
        profile();
        setUpReturn(0);
        // The certificate has to be stored while revision 0 is still the latest, before
        // setUpReturn(1) supersedes it.
        shipping(1, 1, 1000000);
        setUpReturn(1);
        cF113313 r;
        QVERIFY_THROWS_EXCEPTION(LibraryError, r.AddNew(Npwp, Name, Month, Year, 0, QString(), rowText(1, 0), Setting,
                                                        Setting, QStringLiteral("-")));
        QVERIFY_THROWS_EXCEPTION(LibraryError, r.DeleteRecord(Npwp, QStringLiteral("F113313"), QStringLiteral("02"),
                                                              Month, Year, 0, no(1), QStringLiteral("118"), 1));
        cPPh24 p;
        QVERIFY_THROWS_EXCEPTION(LibraryError, p.AddNew(Npwp, Name, Month, Year, 0, QString(),
                                                        QStringLiteral("5;2007;;%1;PT ZUZO;JL;0").arg(Npwp)));
        cDataGateway gw;
        // The refused delete must leave no trace: the certificate of revision 0 is still there.
        QCOMPARE(gw.Scalar(QStringLiteral("SELECT COUNT(*) FROM F113313 WHERE NOBUKTI = ?"), {no(1)}).toInt(), 1);
    }
};

ZZ_TEST(Pph15RecordsTest)
#include "records_test.moc"

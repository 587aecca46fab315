// The life of a Pasal 4 ayat (2) certificate in the library: its draft under
// "-", the family's one numbering, the list postings and the revision.
#include "Pph4Fixture.h"
#include "support/TestDb.h"
#include "support/TestRegistry.h"

#include "library/DocumentCatalog.h"
#include "library/LibraryError.h"
#include "library/NoBukti.h"
#include "library/pph4/cD113206.h"
#include "library/pph4/cD113207.h"
#include "library/pph4/cD113208.h"
#include "library/pph4/cF113309.h"
#include "library/pph4/cF113311.h"
#include "library/pph4/cF113312.h"
#include "library/pph4/cF113317.h"

#include <QTest>

using namespace Pph4Fixture;

class Pph4RecordTest : public QObject
{
    Q_OBJECT
private slots:
    void aDraftLivesUnderTheDashAndIsDatedInThePeriod()
    {
        TestDb db;
        cF113309 r;
        newDraft(r);
        QCOMPARE(rows(QStringLiteral("F113309"), Draft), 1);
        QCOMPARE(r.GetTanggal(), Setting);
        newDraft(r, 0, QDate(2007, 6, 2)); // set up outside the period: its first day
        QCOMPARE(r.GetTanggal(), QDate(Year, Month, 1));
        QCOMPARE(rows(QStringLiteral("F113309"), Draft), 1);
        // The dash is the draft's: never a certificate's number.
        r.LetNoBukti(Draft);
        QVERIFY_THROWS_EXCEPTION(LibraryError, r.SaveRecord());
        r.LetB13(1000);
        store(r, QStringLiteral("000001/PPH4"));
        QCOMPARE(rows(QStringLiteral("F113309"), Draft), 0);
        QVERIFY(r.CekNoBukti(Npwp, Year, Draft, Revision).isEmpty());
        // The windows' own argument lists reach the same record.
        cF113309 keyed;
        keyed.OpenRecord(Npwp, QStringLiteral("F113309"), QStringLiteral("02"), Month, Year, Revision,
                         QStringLiteral("000001/PPH4"), QStringLiteral("113"), QString(), QString(), Setting);
        QCOMPARE(keyed.GetB13().toLongLong(), 1000);
        QVERIFY_THROWS_EXCEPTION(LibraryError,
                                 keyed.OpenRecord(Npwp, QStringLiteral("F113310"), QStringLiteral("02"), Month, Year, Revision,
                                                  QStringLiteral("000001/PPH4"), QStringLiteral("113"), QString(),
                                                  QString(), Setting));
    }

    void theSixFormsShareOneNumbering()
    {
        TestDb db;
        cDataGateway gw;
        gw.ExecSQL(QStringLiteral("DELETE FROM SETTING_NOBUKTI_PPH WHERE PASAL = 4"));
        gw.ExecSQL(QStringLiteral("INSERT INTO SETTING_NOBUKTI_PPH VALUES (4, '0', '/PPH4')"));
        cF113311 shares;
        newDraft(shares);
        store(shares, QStringLiteral("000041/PPH4"));
        cF113312 rent;
        newDraft(rent, 1);
        store(rent, QStringLiteral("000007/PPH4"));
        QCOMPARE(gw.GetSettingNoBukti(4), (QStringList{QStringLiteral("000042"), QStringLiteral("/PPH4")}));
        QCOMPARE(NoBukti::compose(4, QStringLiteral("12")), QStringLiteral("000012/PPH4"));
        cF113317 bond;
        const Recordset used = bond.CekNoBukti(Npwp, Year, QStringLiteral("000041/PPH4"), Revision);
        QCOMPARE(used.RecordCount(), 1);
        QCOMPARE(used.text(QStringLiteral("KD_FORM")), QStringLiteral("F113311"));
        newDraft(bond);
        bond.LetNoBukti(QStringLiteral("000007/PPH4"));
        QVERIFY_THROWS_EXCEPTION(LibraryError, bond.SaveRecord());
        QCOMPARE(rows(QStringLiteral("F113317"), Draft), 1);
    }

    void postingsAreChecked()
    {
        TestDb db;
        cD113206().UpdList(QStringLiteral("D113206"), Month, Year, Revision, Draft, 0);
        cD113206().UpdList(QStringLiteral("D113206"), Month, Year, Revision, Draft, 1);
        cD113207().UpdList(QStringLiteral("D113207"), Month, Year, Revision, Draft, 0);
        cD113208().UpdList(QStringLiteral("D113208"), Month, Year, Revision, QStringLiteral("000001/PPH4"), 0);
        QVERIFY_THROWS_EXCEPTION(LibraryError, cD113206().UpdList(QStringLiteral("D113207"), Month, Year, Revision, Draft, 0));
        QVERIFY_THROWS_EXCEPTION(LibraryError, cD113206().UpdList(QStringLiteral("D113206"), Month, Year, Revision, Draft, 2));
        QVERIFY_THROWS_EXCEPTION(LibraryError, cD113207().UpdList(QStringLiteral("D113207"), Month, Year, Revision, Draft, 1));
        QVERIFY_THROWS_EXCEPTION(LibraryError, cD113208().UpdList(QStringLiteral("D113208"), Month, Year, Revision, Draft, -1));
        // A revision a later one superseded takes no posting, and no certificate.
        cDataGateway().ExecSQL(QStringLiteral("INSERT INTO DS_FORM_INDUK (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK,"
                                              " KD_PEMBETULAN_KE, NOBUKTI, KD_JENIS_PAJAK) VALUES (?, 'F113204', '01', ?, ?, 1,"
                                              " '-', '113')"),
                               {Npwp, Month, Year});
        QVERIFY_THROWS_EXCEPTION(LibraryError, cD113206().UpdList(QStringLiteral("D113206"), Month, Year, Revision, Draft, 0));
        cD113206().UpdList(QStringLiteral("D113206"), Month, Year, Revision + 1, Draft, 0);
        cF113309 r;
        newDraft(r);
        r.LetNoBukti(QStringLiteral("000001/PPH4"));
        QVERIFY_THROWS_EXCEPTION(LibraryError, r.SaveRecord());
    }

    void theRevisionCarriesItsCertificates()
    {
        TestDb db;
        cF113317 r;
        newDraft(r);
        r.Leth1(1000000);
        store(r, QStringLiteral("000001/PPH4"));
        DocumentCatalog::copyRevision(Npwp, Npwp, QStringLiteral("113"), Month, Year, Revision);
        cF113317 next;
        next.OpenRecord(Npwp, Month, Year, QStringLiteral("000001/PPH4"), Revision + 1);
        QCOMPARE(next.Geth1().toLongLong(), 1000000);
        DocumentCatalog::deleteRevision(Npwp, QStringLiteral("113"), Month, Year, Revision);
        QCOMPARE(rows(QStringLiteral("F113317"), QStringLiteral("000001/PPH4")), 1);
    }
};

ZZ_TEST(Pph4RecordTest)
#include "records_test.moc"

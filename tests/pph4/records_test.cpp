// The life of a Pasal 4 ayat (2) certificate in the library: its draft under
// "-", the family's one numbering, the list postings and the revision.
#include "tests/pph4/Pph4Fixture.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"
#include "tests/support/ValidCertificate.h"

#include "library/core/DocumentCatalog.h"
#include "library/core/LibraryError.h"
#include "library/documents/NoBukti.h"
#include "library/pph4/cD113206.h"
#include "library/pph4/cD113207.h"
#include "library/pph4/cD113208.h"
#include "library/pph4/cF113204.h"
#include "library/pph4/cF113309.h"
#include "library/pph4/cF113311.h"
#include "library/pph4/cF113312.h"
#include "library/pph4/cF113317.h"

#include <QTest>

using namespace Pph4Fixture;

// Each test opens a TestDb of its own, so no draft, number or setting passes from one to the next
// and they can run in any order.
class Pph4RecordTest : public QObject
{
    Q_OBJECT
private slots:
    // One record object goes through the whole life: drafted twice, refused under the dash, stored
    // under a number. A second object then reads the stored row back by its key.
    void aDraftLivesUnderTheDashAndIsDatedInThePeriod()
    {
        TestDb db;
        cF113309 r;
        newDraft(r);
        QCOMPARE(drafts(QStringLiteral("F113309")), 1);
        QCOMPARE(r.GetTanggal(), Setting);
        // The same record is drafted again with 2 June 2007, a date outside the period. The count
        // after it shows that a second draft takes the place of the first instead of adding a row.
        newDraft(r, 0, QDate(2007, 6, 2)); // set up outside the period: its first day
        QCOMPARE(r.GetTanggal(), QDate(Year, Month, 1));
        QCOMPARE(drafts(QStringLiteral("F113309")), 1);
        // The dash is the draft's: never a certificate's number.
        counterparty(r);
        // Counterparty, kind, amount and tax are filled in before the dash is tried. The check
        // sees the exception's type and not its text, so an incomplete certificate would also
        // throw and hide a dash that was let through.
        r.LetB12(QStringLiteral("UNDIAN"));
        r.LetB13(1000);
        r.Recalc(1);
        r.LetNoBukti(Draft);
        QVERIFY_THROWS_EXCEPTION(LibraryError, r.SaveRecord());
        store(r, QStringLiteral("000001/PPH4"));
        // Storing under a real number turns the draft into the certificate: no row is left under
        // the dash, and the lookup by number finds nothing there either.
        QCOMPARE(drafts(QStringLiteral("F113309")), 0);
        QVERIFY(r.CekNoBukti(Npwp, Year, Draft, Revision).isEmpty());
        // The windows' own argument lists reach the same record.
        cF113309 keyed;
        keyed.OpenRecord(Npwp, QStringLiteral("F113309"), QStringLiteral("02"), Month, Year, Revision,
                         QStringLiteral("000001/PPH4"), QStringLiteral("113"), QString(), QString(), Setting);
        QCOMPARE(keyed.GetB13().toLongLong(), 1000);
        // The key is the one that just opened, except for the form code. The number exists, so the
        // refusal comes from handing a cF113309 the code of another form.
        QVERIFY_THROWS_EXCEPTION(LibraryError, keyed.OpenRecord(Npwp, QStringLiteral("F113310"), QStringLiteral("02"),
                                                                Month, Year, Revision, QStringLiteral("000001/PPH4"),
                                                                QStringLiteral("113"), QString(), QString(), Setting));
    }

    // Numbers are saved out of order on purpose, 41 by the shares and then 7 by the rent. The next
    // number offered is 42, so it follows the highest number of the family and neither the last
    // one saved nor the one form.
    void theSixFormsShareOneNumbering()
    {
        TestDb db;
        cDataGateway gw;
        gw.ExecSQL(QStringLiteral("DELETE FROM SETTING_NOBUKTI_PPH WHERE PASAL = 4"));
        // The setting starts at 0, so the 42 expected below has to come from the stored
        // certificates.
        gw.ExecSQL(QStringLiteral("INSERT INTO SETTING_NOBUKTI_PPH VALUES (4, '0', '/PPH4')"));
        cF113311 shares;
        newDraft(shares);
        shares.LetBURSA(QStringLiteral("BURSA EFEK JAKARTA"));
        shares.LetB13(1000000);
        store(shares, QStringLiteral("000041/PPH4"));
        cF113312 rent;
        newDraft(rent, 1);
        rent.LetLokasi(QStringLiteral("JL. MAWAR 1"));
        rent.LetJmlBruto(1000000);
        store(rent, QStringLiteral("000007/PPH4"));
        QCOMPARE(gw.GetSettingNoBukti(4), (QStringList{QStringLiteral("000042"), QStringLiteral("/PPH4")}));
        // compose pads the typed digits to six and adds the suffix of the setting, so 12 becomes
        // 000012/PPH4. It does not have to be the next number in line.
        QCOMPARE(NoBukti::compose(4, QStringLiteral("12")), QStringLiteral("000012/PPH4"));
        cF113317 bond;
        // The bond record has nothing open when it asks. The lookup runs over the forms of the
        // family, and KD_FORM in its answer tells which one holds the number.
        const Recordset used = bond.CekNoBukti(Npwp, Year, QStringLiteral("000041/PPH4"), Revision);
        QCOMPARE(used.RecordCount(), 1);
        QCOMPARE(used.text(QStringLiteral("KD_FORM")), QStringLiteral("F113311"));
        newDraft(bond);
        // A complete bond leaves the number, already used by the rent, as the reason for the
        // refusal. The draft must survive the failed save, so that the user can give it another
        // number.
        ValidCertificate::fill(bond);
        bond.LetNoBukti(QStringLiteral("000007/PPH4"));
        QVERIFY_THROWS_EXCEPTION(LibraryError, bond.SaveRecord());
        QCOMPARE(drafts(QStringLiteral("F113317")), 1);
    }

    // The last argument is the section of the list. The calls show cD113206 taking 0 and 1 but not
    // 2, cD113207 taking 0 but not 1, and cD113208 taking 0 but not -1.
    void postingsAreChecked()
    {
        TestDb db;
        // The accepted postings need no check of their own, since an exception leaving the slot
        // fails the test.
        cD113206().UpdList(QStringLiteral("D113206"), Month, Year, Revision, Draft, 0);
        cD113206().UpdList(QStringLiteral("D113206"), Month, Year, Revision, Draft, 1);
        cD113207().UpdList(QStringLiteral("D113207"), Month, Year, Revision, Draft, 0);
        cD113208().UpdList(QStringLiteral("D113208"), Month, Year, Revision, QStringLiteral("000001/PPH4"), 0);
        // The list code must be that of the class: cD113206 refuses D113207 although the other
        // arguments are valid.
        QVERIFY_THROWS_EXCEPTION(LibraryError,
                                 cD113206().UpdList(QStringLiteral("D113207"), Month, Year, Revision, Draft, 0));
        QVERIFY_THROWS_EXCEPTION(LibraryError,
                                 cD113206().UpdList(QStringLiteral("D113206"), Month, Year, Revision, Draft, 2));
        QVERIFY_THROWS_EXCEPTION(LibraryError,
                                 cD113207().UpdList(QStringLiteral("D113207"), Month, Year, Revision, Draft, 1));
        QVERIFY_THROWS_EXCEPTION(LibraryError,
                                 cD113208().UpdList(QStringLiteral("D113208"), Month, Year, Revision, Draft, -1));
        // A revision a later one superseded takes no posting, and no certificate.
        cDataGateway().ExecSQL(
            QStringLiteral("INSERT INTO DS_FORM_INDUK (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK,"
                           " KD_PEMBETULAN_KE, NOBUKTI, KD_JENIS_PAJAK) VALUES (?, 'F113204', '01', ?, ?, 1,"
                           " '-', '113')"),
            {Npwp, Month, Year});
        // This call repeats the first one of the test, which was accepted. The one difference is
        // the F113204 row just inserted for revision 1, so the posting is refused now and goes
        // through for Revision + 1.
        QVERIFY_THROWS_EXCEPTION(LibraryError,
                                 cD113206().UpdList(QStringLiteral("D113206"), Month, Year, Revision, Draft, 0));
        cD113206().UpdList(QStringLiteral("D113206"), Month, Year, Revision + 1, Draft, 0);
        cF113309 r;
        // Drafting in the superseded revision still works; the refusal comes at SaveRecord. The
        // certificate is complete, so the revision is what stands in its way.
        newDraft(r);
        ValidCertificate::fill(r);
        r.LetNoBukti(QStringLiteral("000001/PPH4"));
        QVERIFY_THROWS_EXCEPTION(LibraryError, r.SaveRecord());
    }

    // The certificate is copied to the next revision, read there under the same number, and must
    // still be found once after the revision it came from is deleted.
    void theRevisionCarriesItsCertificates()
    {
        TestDb db;
        cF113317 r;
        newDraft(r);
        ValidCertificate::fill(r);
        r.Leth1(1000000);
        // A bond that is not withheld may be saved with a tax of 0, so this store does not hang on
        // the tax amount.
        r.LetTidakDipotong(1);
        store(r, QStringLiteral("000001/PPH4"));
        DocumentCatalog::copyRevision(Npwp, Npwp, QStringLiteral("113"), Month, Year, Revision);
        cF113317 next;
        next.OpenRecord(Npwp, Month, Year, QStringLiteral("000001/PPH4"), Revision + 1);
        QCOMPARE(next.Geth1().toLongLong(), 1000000);
        DocumentCatalog::deleteRevision(Npwp, QStringLiteral("113"), Month, Year, Revision);
        QCOMPARE(rows(QStringLiteral("F113317"), QStringLiteral("000001/PPH4")), 1);
    }

    // What a window refuses, its record refuses with the window's text, and
    // nothing changes: a save stores no row, a setter keeps the cell.
    void theRecordRefusesWhatItsWindowRefuses_data()
    {
        // A step is one word, a space and a value. The word picks the form to save or the cell to
        // set, and the value may be empty or hold spaces itself.
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("refusal"); // empty: accepted
        // One text covers both the missing identity and the missing tax. The bond cases have a
        // filled certificate, so it is the tax, -5 or 0, that brings it up.
        const QString incomplete =
            QStringLiteral("*  Nomor Bukti Potong dan/atau Identitas Wajib Pajak Dipotong Harus Diisi Dengan Lengkap\n"
                           "** Jumlah PPh Yang Dipotong Tidak Boleh Lebih Kecil Atau Sama Dengan Nol !");
        const QString number = QStringLiteral("Invalid Number Format");
        const QString rate = QStringLiteral("Tarif Tidak Boleh Lebih Besar Atau Sama Dengan 100 %");
        QTest::newRow("bond, withheld, tax -5") << "bond -5" << incomplete;
        QTest::newRow("bond, withheld, tax 0") << "bond 0" << incomplete;
        // The same tax of 0 that is refused above is accepted once the bond is marked as not
        // withheld.
        QTest::newRow("bond, not withheld, tax 0") << "bond free" << QString();
        QTest::newRow("shares without exchange") << "shares" << QStringLiteral("Nama Bursa Harus Diisi");
        QTest::newRow("prize taxed without its kind") << "prize" << QStringLiteral("Jenis Hadiah Undian Harus Diisi");
        QTest::newRow("prize with its kind") << "prize DOORPRIZE" << QString();
        QTest::newRow("rent without location")
            << "rent" << QStringLiteral("Lokasi Tanah dan/atau Bangunan Harus Diisi");
        QTest::newRow("rent with location") << "rent JL. MAWAR 1" << QString();
        QTest::newRow("amount empty") << "h1 " << number;
        QTest::newRow("amount not a number") << "h1 12a" << number;
        QTest::newRow("amount below zero") << "h1 -5" << number;
        QTest::newRow("count empty") << "HoldingPeriode " << number;
        // 100 itself is refused: the rate has to stay below it, here on the bond and further down
        // for B54 on the return.
        QTest::newRow("rate 100") << "TARIF 100" << rate;
        QTest::newRow("return rate empty") << "B54 " << number;
        QTest::newRow("return rate not a number") << "B54 x" << number;
        QTest::newRow("return rate 100") << "B54 100" << rate;
        QTest::newRow("return amount not a number") << "B53 1a" << number;
    }
    void theRecordRefusesWhatItsWindowRefuses()
    {
        QFETCH(QString, step);
        QFETCH(QString, refusal);
        TestDb db;
        const QString no = QStringLiteral("000001/PPH4");
        QString why;
        // The text of a LibraryError ends up in why. When the work succeeds, why stays a null
        // string, which compares equal to the empty refusal of the accepted cases. Other
        // exceptions are not caught and fail the test.
        auto attempt = [&](const std::function<void()> &work) {
            try {
                work();
            } catch (const LibraryError &e) {
                why = e.description();
            }
        };
        // "rent JL. MAWAR 1" splits at the first space into the cell "rent" and the value "JL.
        // MAWAR 1"; "prize" alone gives an empty value. A step that matches none of the branches
        // before the last is taken as a cell of the bond.
        const QString cell = step.section(QLatin1Char(' '), 0, 0), value = step.section(QLatin1Char(' '), 1);
        if (step.startsWith(QLatin1String("bond"))) {
            cF113317 bond;
            newDraft(bond);
            ValidCertificate::fill(bond);
            // "bond -5" gives flag 0 and tax -5, "bond 0" gives 0 and 0, "bond free" gives 1 and
            // 0. Both are set after fill, so they replace what it put there.
            bond.LetTidakDipotong(value == QLatin1String("free") ? 1 : 0);
            bond.LetPPhFinal(value == QLatin1String("-5") ? -5 : 0);
            attempt([&] { store(bond, no); });
            QCOMPARE(why, refusal);
            // An accepted case must leave one row under the number and a refused one none, so a
            // save that stores first and throws afterwards fails here.
            QCOMPARE(rows(QStringLiteral("F113317"), no), refusal.isEmpty() ? 1 : 0);
        } else if (step == QLatin1String("shares")) {
            cF113311 shares;
            newDraft(shares);
            shares.LetB13(1000000);
            attempt([&] { store(shares, no); });
            QCOMPARE(why, refusal);
            QCOMPARE(rows(QStringLiteral("F113311"), no), 0);
        } else if (cell == QLatin1String("prize")) {
            cF113309 prize;
            newDraft(prize);
            prize.LetB32(value);
            prize.LetB33(1000000);
            prize.Recalc(1);
            attempt([&] { store(prize, no); });
            QCOMPARE(why, refusal);
            QCOMPARE(rows(QStringLiteral("F113309"), no), refusal.isEmpty() ? 1 : 0);
        } else if (cell == QLatin1String("rent")) {
            cF113312 rent;
            newDraft(rent, 1);
            rent.LetLokasi(value);
            rent.LetJmlBruto(1000000);
            rent.Recalc(1);
            attempt([&] { store(rent, no); });
            QCOMPARE(why, refusal);
            QCOMPARE(rows(QStringLiteral("F113312"), no), refusal.isEmpty() ? 1 : 0);
        } else if (cell.startsWith(QLatin1String("B5"))) {
            // The B5 cells belong to the return F113204 and not to a certificate, so this branch
            // adds a return of its own.
            cF113204 ret;
            ret.AddNew(Npwp, QStringLiteral("F113204"), QStringLiteral("01"), Month, Year, Revision, Draft,
                       QStringLiteral("113"), QStringLiteral("PT ZUZO"), QStringLiteral("JL. MERDEKA 1"),
                       QDate(Year, Month + 1, 1), Setting);
            const QVariant before = ret.get(cell);
            // The value reaches the setter as the typed text, so "x" or an empty string is for the
            // setter to judge. The cell is read by name before and after to show that the refusal
            // kept it.
            attempt([&] { cell == QLatin1String("B54") ? ret.LetB54(value) : ret.LetB53(value); });
            QCOMPARE(why, refusal);
            QCOMPARE(ret.get(cell), before);
        } else {
            cF113317 bond;
            newDraft(bond);
            // The draft's own value is the yardstick, whatever it is. These cases go through set()
            // with the cell's name, where the return's cells use their Let methods.
            const QVariant before = bond.get(cell);
            attempt([&] { bond.set(cell, value); });
            QCOMPARE(why, refusal);
            QCOMPARE(bond.get(cell), before);
        }
    }
};

ZZ_TEST(Pph4RecordTest)
#include "records_test.moc"

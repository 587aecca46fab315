/*
 * Tests SetSPT, which opens an existing tax return or creates a new one from the choices in the
 * wizard. Each test sets up the database and the global App() state, picks the mode ("Open" or
 * "New"), scripts the expected message boxes and calls SetSPT with a FakeWizard. The result is
 * then read from four sides: the messages, the logged library calls, the stored returns, and the
 * session with its menus. A refusal must leave the period and the menu alone and send the wizard
 * back to its first tab, while success fills in the period, enables the family's menu and closes
 * the wizard.
 */
#include "tests/profile/returns_fakes.h"

#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"

#include "common/AppState.h"
#include "common/MsgBox.h"
#include "library/core/LibraryCallLog.h"
#include "library/core/cDataGateway.h"
#include "library/documents/ReturnFamily.h"
#include "library/documents/ReturnIndex.h"
#include "profile/ReturnCalls.h"
#include "profile/ReturnSetting.h"

#include <QTest>

namespace {
// The current number and the one used before a move. They share the first nine digits and differ
// in the office code, 011 against 099.
const QString Npwp = QStringLiteral("012345678011000");
const QString OldNpwp = QStringLiteral("012345678099000");

// Dereferences the lookup at once, so pasal must be one of the known families: 21, 22, 23, 4 or
// 15.
const ReturnFamily &family(int pasal)
{
    return *ReturnFamily::byPasal(pasal);
}

// Revisions 0..latest of May 2007 stored for the family under npwp.
void store(int pasal, int latest, const QString &npwp = Npwp)
{
    // The period is May 2007, the same one FakeWizard picks by default, so a stored return is what
    // the wizard asks for unless a test changes the date.
    ReturnCalls::NewReturn r;
    r.key = DocumentKey::fromTexts(npwp, family(pasal).kdForm, QStringLiteral("01"), QStringLiteral("05"),
                                   QStringLiteral("2007"), QStringLiteral("0"), QStringLiteral("-"),
                                   family(pasal).kdJenisPajak);
    r.revisionText = QStringLiteral("0");
    r.awalMasaBerikut = QDate(2007, 6, 1);
    r.tglSetting = QDate(2007, 6, 2);
    ReturnCalls::create(pasal, r);
    // Each revision is copied from the one before it, hence n - 1 as the source: latest 2 creates
    // revision 0, then 1 from 0 and 2 from 1. Revision 0 is created in any case, so a caller that
    // wants nothing stored must not call this.
    for (int n = 1; n <= latest; ++n)
        ReturnCalls::copy(pasal, QString(), npwp, 5, 2007, qint16(n - 1));
}

// Looks for exactly this revision under exactly this number in May 2007; a return held under
// another number doesn't count.
bool stored(int pasal, int revision, const QString &npwp = Npwp)
{
    return ReturnIndex::exists(npwp, family(pasal).kdForm, family(pasal).kdJenisPajak, 5, 2007, revision);
}

// Fills in the taxpayer and resets the period of every family. App() is shared by all tests, so
// values from an earlier one would otherwise remain. The edit flags are not reset here; a test
// that relies on one sets it itself.
void startSession()
{
    AppState &s = App();
    s.strNPWP = Npwp;
    s.strNamaWP = QStringLiteral("PT MAJU");
    s.strAlamatWP = QStringLiteral("JL. SATU");
    s.strJnsWP = QStringLiteral("Pemungut");
    for (const ReturnFamily &f : ReturnFamily::all()) {
        // The period holds pointers into App(), so writing through them changes the session's own
        // fields. January 2000 is a marker no test picks: a month still at 01 means that SetSPT
        // left the family alone.
        const AppState::Period p = s.period(f.pasal);
        *p.masa = QStringLiteral("01");
        *p.tahun = QStringLiteral("2000");
        *p.pemb = QStringLiteral("0");
    }
}

// Builds the menu's name from the number, for example mnuPPh4 for Pasal 4.
QString menuOf(int pasal)
{
    return QStringLiteral("mnuPPh%1").arg(pasal);
}

// One data row per family, shared by the tests that must hold for all five.
void addFamilies()
{
    QTest::addColumn<int>("pasal");
    for (int p : {21, 22, 23, 4, 15})
        QTest::newRow(qPrintable(QStringLiteral("Pasal %1").arg(p))) << p;
}
} // namespace

class ReturnSettingTest : public QObject
{
    Q_OBJECT
private slots:
    void openOfAMissingReturnIsRefused_data()
    {
        QTest::addColumn<int>("storedLatest");
        QTest::addColumn<QString>("revision");
        QTest::addColumn<QString>("message");
        // -1 means that nothing is stored at all. For revision 0 the message names only the
        // period, without the "Pembetulan Ke" part.
        QTest::newRow("empty period")
            << -1 << QStringLiteral("0")
            << QStringLiteral("SPT PPh Untuk Zuzo Pajak: 5/2007 Tidak Ada, Silahkan Tentukan Pilihan Lain");
        // Revisions 0 and 1 exist and 3 is asked for, so the message names the revision as well.
        QTest::newRow("above the latest")
            << 1 << QStringLiteral("3")
            << QStringLiteral(
                   "SPT PPh Untuk Zuzo Pajak: 5/2007 & Pembetulan Ke: 3 Tidak Ada, Silahkan Tentukan Pilihan Lain");
    }
    // A refused opening shows one message, calls no library operation and keeps the wizard open on
    // its first tab.
    void openOfAMissingReturnIsRefused()
    {
        QFETCH(int, storedLatest);
        QFETCH(QString, revision);
        QFETCH(QString, message);
        TestDb db;
        ReturnsFakeHost host;
        startSession();
        if (storedLatest >= 0)
            store(21, storedLatest);
        App().strModeSetting = QStringLiteral("Open");
        // This and the receipt number below start with values that differ from the expected ones,
        // so the checks at the end prove that SetSPT wrote them.
        App().intBaru = 0;
        App().strNoBukti = QStringLiteral("000001/PPh21");
        FakeWizard w;
        w.revision = revision;
        MsgBoxScript script;
        script.answer(MsgResult::Ok);
        // Started after the setup, so that the calls made by store are not mistaken for calls made
        // by SetSPT.
        LibraryCallLog log;
        SetSPT(w);
        QVERIFY(script.failures().isEmpty());
        QCOMPARE(script.texts(), QStringList{message});
        QCOMPARE(script.shown().first().icon, MsgIcon::Information);
        QCOMPARE(script.shown().first().title, QString::fromLatin1(AppTitle));
        QCOMPARE(w.firstTabShown, 1);
        QVERIFY(!w.closed);
        QVERIFY(log.calls().isEmpty());
        // Still the marker from startSession, so the refused period did not reach the session.
        QCOMPARE(App().strMasaPajak21, QStringLiteral("01"));
        QVERIFY(!host.isMenuEnabled(QStringLiteral("mnuPPh21")));
        // What every call sets, refused or not.
        QCOMPARE(App().strNoBukti, QStringLiteral("-"));
        QCOMPARE(App().intBaru, qint16(1));
        QCOMPARE(App().dtAwalMasaBerikut, QDate(2007, 6, 1));
    }

    void newRevisionZeroRunsTheCreateSequence_data() { addFamilies(); }
    // Creating revision 0 must issue a fixed series of library calls: AddNew, OpenRecord, Recalc,
    // InitNew for all but Pasal 21, and SaveRecord. The expected log is built as text, because the
    // families differ in which arguments they take and in what order.
    void newRevisionZeroRunsTheCreateSequence()
    {
        QFETCH(int, pasal);
        TestDb db;
        ReturnsFakeHost host;
        startSession();
        App().strModeSetting = QStringLiteral("New");
        FakeWizard w;
        w.pasal = pasal;
        MsgBoxScript script;
        script.answer(MsgResult::Ok);
        LibraryCallLog log;
        SetSPT(w);
        QVERIFY(script.failures().isEmpty());
        QCOMPARE(script.texts(), QStringList{QStringLiteral("SPT PPh Untuk Zuzo Pajak: 5/2007 Berhasil Dibuat")});

        const QString cls = QStringLiteral("c") + family(pasal).kdForm;
        const QString today = QDate::currentDate().toString(Qt::ISODate);
        // The key as the log writes it, with the month as the number 5 and not 05. For Pasal 23 it
        // reads 012345678011000, F113203, 01, 5, 2007, 0, -, 114.
        const QString head = Npwp + QStringLiteral(", ") + family(pasal).kdForm +
                             QStringLiteral(", 01, 5, 2007, 0, -, ") + family(pasal).kdJenisPajak;
        // AddNew takes the same facts in different shapes: 22 adds the kind of taxpayer at the
        // end, 23 puts today's date before the name, and 15 leaves out the form and tax codes and
        // has the address last. 2007-06-01 is the first day of the month after the chosen one.
        QString addNew, openRecord;
        switch (pasal) {
        case 21:
        case 4:
            addNew = head + QStringLiteral(", PT MAJU, JL. SATU, 2007-06-01, ") + today;
            break;
        case 22:
            addNew = head + QStringLiteral(", PT MAJU, JL. SATU, 2007-06-01, ") + today + QStringLiteral(", Pemungut");
            break;
        case 23:
            addNew = head + QStringLiteral(", ") + today + QStringLiteral(", PT MAJU, JL. SATU, 2007-06-01");
            break;
        case 15:
            addNew =
                Npwp + QStringLiteral(", PT MAJU, 5, 2007, 0, 2007-06-01, ") + today + QStringLiteral(", JL. SATU");
            break;
        }
        // Families 4 and 23 reopen the record by its full key; the others need only the number,
        // month, year and revision.
        switch (pasal) {
        case 4:
        case 23:
            openRecord = head;
            break;
        default:
            openRecord = Npwp + QStringLiteral(", 5, 2007, 0");
            break;
        }
        QStringList expected{cls + QStringLiteral(".AddNew(") + addNew + QLatin1Char(')'),
                             cls + QStringLiteral(".OpenRecord(") + openRecord + QLatin1Char(')'),
                             cls + QStringLiteral(".Recalc(1)")};
        // Pasal 21 goes straight from Recalc to SaveRecord.
        if (pasal != 21)
            expected << cls + QStringLiteral(".InitNew()");
        expected << cls + QStringLiteral(".SaveRecord()");
        QCOMPARE(log.calls(), expected);

        QVERIFY(stored(pasal, 0));
        const AppState::Period p = App().period(pasal);
        QCOMPARE(*p.masa, QStringLiteral("05"));
        QCOMPARE(*p.tahun, QStringLiteral("2007"));
        QCOMPARE(*p.pemb, QStringLiteral("0"));
        // A newly created return may be edited.
        QVERIFY(*p.edit);
        QVERIFY(host.isMenuEnabled(menuOf(pasal)));
        QVERIFY(w.closed);
        // All the work ran inside one wait cursor, which was over again when SetSPT returned.
        QCOMPARE(w.waits, 1);
        QVERIFY(!w.waiting);
        // The other families are left alone.
        for (const ReturnFamily &f : ReturnFamily::all()) {
            // The chosen family has just been checked; the rest must still show the marker month
            // and a disabled menu.
            if (f.pasal == pasal)
                continue;
            QCOMPARE(*App().period(f.pasal).masa, QStringLiteral("01"));
            QVERIFY(!host.isMenuEnabled(menuOf(f.pasal)));
        }
    }

    // Revision 0 can be created only once per period. The second attempt is refused before any
    // library call, and the wizard stays open for another choice.
    void newRevisionZeroOfAStoredPeriodIsRefused()
    {
        TestDb db;
        ReturnsFakeHost host;
        startSession();
        store(4, 0);
        App().strModeSetting = QStringLiteral("New");
        FakeWizard w;
        w.pasal = 4;
        MsgBoxScript script;
        script.answer(MsgResult::Ok);
        LibraryCallLog log;
        SetSPT(w);
        QCOMPARE(script.texts(), QStringList{QStringLiteral(
                                     "SPT PPh Untuk Zuzo Pajak: 5/2007 Sudah Ada, Silahkan Tentukan Pilihan Lain")});
        QVERIFY(log.calls().isEmpty());
        QVERIFY(!w.closed);
        QCOMPARE(w.firstTabShown, 1);
    }

    void newRevisionCopiesThePreviousOne_data() { addFamilies(); }
    // Revision 2 is made by copying revision 1, not by the create sequence, so the log must hold
    // copy calls only.
    void newRevisionCopiesThePreviousOne()
    {
        QFETCH(int, pasal);
        TestDb db;
        ReturnsFakeHost host;
        startSession();
        store(pasal, 1);
        App().strModeSetting = QStringLiteral("New");
        FakeWizard w;
        w.pasal = pasal;
        w.revision = QStringLiteral("2");
        MsgBoxScript script;
        script.answer(MsgResult::Ok);
        LibraryCallLog log;
        SetSPT(w);
        QVERIFY(script.failures().isEmpty());
        QCOMPARE(script.texts(),
                 QStringList{QStringLiteral("SPT PPh Untuk Zuzo Pajak: 5/2007 & Pembetulan Ke: 2 Berhasil Dibuat")});
        const QString cls = QStringLiteral("c") + family(pasal).kdForm;
        // The last argument is the revision copied from, not the one being made: it is 1 here
        // although the wizard asks for 2.
        const QString args = QStringLiteral("(%1, %2, 5, 2007, 1)").arg(Npwp, family(pasal).kdJenisPajak);
        QStringList expected{cls + QStringLiteral(".CopyPembetulan") + args};
        // These three families copy in two steps and the second must follow the first with the
        // same arguments; 21 and 23 need just one.
        if (pasal == 22 || pasal == 4 || pasal == 15)
            expected << cls + QStringLiteral(".CopyPembetulan2") + args;
        QCOMPARE(log.calls(), expected);
        QVERIFY(stored(pasal, 2));
        QCOMPARE(*App().period(pasal).pemb, QStringLiteral("2"));
        QVERIFY(*App().period(pasal).edit);
        QVERIFY(host.isMenuEnabled(menuOf(pasal)));
        QVERIFY(w.closed);
    }

    // Revisions must follow each other without a gap. With 0 and 1 stored, asking for 3 is
    // refused, and the message names 2 as the one to make first.
    void newRevisionWithoutItsPreviousIsRefused()
    {
        TestDb db;
        ReturnsFakeHost host;
        startSession();
        store(21, 1);
        App().strModeSetting = QStringLiteral("New");
        FakeWizard w;
        w.revision = QStringLiteral("3");
        MsgBoxScript script;
        script.answer(MsgResult::Ok);
        LibraryCallLog log;
        SetSPT(w);
        QCOMPARE(script.texts(),
                 QStringList{QStringLiteral("SPT PPh Untuk Zuzo Pajak: 5/2007 & Pembetulan Ke: 2 Belum Ada. \r\n"
                                            "Untuk Dapat Membuat SPT PPh Dengan Pembetulan Ke: 3, "
                                            "Anda Harus Membuat SPT PPh Dengan Pembetulan ke: 2 Terlebih Dahulu")});
        QVERIFY(log.calls().isEmpty());
        QVERIFY(!stored(21, 3));
        QVERIFY(!w.closed);
        QVERIFY(!host.isMenuEnabled(QStringLiteral("mnuPPh21")));
    }

    // An older revision opens only after a Yes, and then read-only; the latest opens for editing
    // at once. The wizard's default revision is 0 and the latest stored is 2, so the question must
    // name 2.
    void openingAnOlderRevisionAsks()
    {
        TestDb db;
        startSession();
        store(23, 2);
        for (const MsgResult answer : {MsgResult::Yes, MsgResult::No}) {
            // A new host for each answer, so the menu enabled after Yes is disabled again when No
            // is tried.
            ReturnsFakeHost host;
            startSession();
            // Set to true so that a Yes visibly takes the permission to edit away.
            App().bEdit23 = true;
            App().strModeSetting = QStringLiteral("Open");
            FakeWizard w;
            w.pasal = 23;
            MsgBoxScript script;
            script.answer(answer, QStringLiteral("(Pembetulan Terakhir Adalah : 2), \r\n"));
            LibraryCallLog log;
            SetSPT(w);
            QVERIFY(script.failures().isEmpty());
            QCOMPARE(script.shown().first().icon, MsgIcon::Question);
            QCOMPARE(script.shown().first().buttons, MsgButtons::YesNo);
            QVERIFY(log.calls().isEmpty()); // opening calls no library operation
            QVERIFY(w.closed);
            // On Yes the period is taken over but the edit flag is dropped, since a later revision
            // exists.
            if (answer == MsgResult::Yes) {
                QVERIFY(!App().bEdit23);
                QCOMPARE(App().strMasaPajak23, QStringLiteral("05"));
                QCOMPARE(App().strKdPemb23, QStringLiteral("0"));
                QVERIFY(host.isMenuEnabled(QStringLiteral("mnuPPh23")));
            } else {
                // No also closes the wizard, but the session keeps its earlier period and the menu
                // stays disabled.
                QCOMPARE(App().strMasaPajak23, QStringLiteral("01"));
                QVERIFY(!host.isMenuEnabled(QStringLiteral("mnuPPh23")));
            }
        }
        // The latest opens editable without a question.
        ReturnsFakeHost host;
        // The mode is still "Open" from the loop, and May 2007 is the wizard's default date.
        FakeWizard w;
        w.pasal = 23;
        w.revision = QStringLiteral("02"); // kept as "2"
        MsgBoxScript script;
        SetSPT(w);
        QVERIFY(script.shown().isEmpty());
        QVERIFY(App().bEdit23);
        QCOMPARE(App().strKdPemb23, QStringLiteral("2"));
        QVERIFY(host.isMenuEnabled(QStringLiteral("mnuPPh23")));
        QVERIFY(w.closed);
    }

    // Covers the change of year, where December 2007 leads to January 2008, and a pick on the last
    // day of a month, where 30 November leads to 1 December.
    void firstDayOfTheNextPeriod_data()
    {
        QTest::addColumn<QDate>("picked");
        QTest::addColumn<QDate>("next");
        QTest::newRow("December") << QDate(2007, 12, 15) << QDate(2008, 1, 1);
        QTest::newRow("November") << QDate(2007, 11, 30) << QDate(2007, 12, 1);
    }
    void firstDayOfTheNextPeriod()
    {
        QFETCH(QDate, picked);
        QFETCH(QDate, next);
        TestDb db;
        ReturnsFakeHost host;
        startSession();
        App().strModeSetting = QStringLiteral("New");
        FakeWizard w;
        w.date = picked;
        w.pasal = 15;
        MsgBoxScript script;
        script.answer(MsgResult::Ok, QStringLiteral("Berhasil Dibuat"));
        LibraryCallLog log;
        SetSPT(w);
        QCOMPARE(App().dtAwalMasaBerikut, next);
        QCOMPARE(App().dtTglSetting, QDate::currentDate());
        // The first call must already carry the new date, so SetSPT has to work it out before it
        // creates the return.
        QVERIFY(log.calls().first().contains(next.toString(Qt::ISODate)));
        // The session keeps the month as two digits, 12 or 11 here.
        QCOMPARE(App().strMasaPajak15, picked.toString(QStringLiteral("MM")));
    }

    // The revision typed as "01" is treated as the number 1 in the message, the session and the
    // stored return. Kept as text, it would not match revision 1 elsewhere.
    void revisionTextIsKeptAsItsNumber()
    {
        TestDb db;
        ReturnsFakeHost host;
        startSession();
        store(22, 0);
        App().strModeSetting = QStringLiteral("New");
        FakeWizard w;
        w.pasal = 22;
        w.revision = QStringLiteral("01");
        MsgBoxScript script;
        script.answer(MsgResult::Ok, QStringLiteral("5/2007 & Pembetulan Ke: 1 Berhasil Dibuat"));
        SetSPT(w);
        QVERIFY(script.failures().isEmpty());
        QCOMPARE(App().strKdPemb22, QStringLiteral("1"));
        QVERIFY(stored(22, 1));
    }

    // An error from the database must end in one message and leave the wizard open, the session's
    // period and edit flag unchanged and the menu disabled.
    void aFailedCreateChangesNothing()
    {
        TestDb db;
        ReturnsFakeHost host;
        startSession();
        cDataGateway gw;
        // The trigger makes SQLite abort any insert into the table of Pasal 21's form, which
        // stands in for a full disk.
        gw.ExecSQL(QStringLiteral(
            "CREATE TRIGGER full BEFORE INSERT ON F113201 BEGIN SELECT RAISE(ABORT, 'disk penuh'); END"));
        App().bEdit21 = false;
        App().strModeSetting = QStringLiteral("New");
        FakeWizard w;
        MsgBoxScript script;
        script.answer(MsgResult::Ok, QStringLiteral("Menolak Perintah Program"));
        SetSPT(w);
        QVERIFY(script.failures().isEmpty());
        QCOMPARE(script.shown().first().title, QString::fromLatin1(AppTitle));
        QVERIFY(!w.closed);
        QVERIFY(!w.waiting); // the pointer came back
        QVERIFY(!App().bEdit21);
        QCOMPARE(App().strMasaPajak21, QStringLiteral("01"));
        QVERIFY(!host.isMenuEnabled(QStringLiteral("mnuPPh21")));
        // No entry may remain in the index of returns either; one left behind would point to a
        // return that was never stored.
        QCOMPARE(gw.Scalar(QStringLiteral("SELECT COUNT(*) FROM DS_FORM_INDUK")).toInt(), 0);
    }

    // Two ways to end without doing anything: no family chosen gives a message and goes back to
    // the first tab, while an unknown mode ends silently.
    void nothingIsDoneWithoutFamilyOrMode()
    {
        TestDb db;
        ReturnsFakeHost host;
        startSession();
        FakeWizard w;
        w.pasal = 0;
        App().strModeSetting = QStringLiteral("New");
        {
            MsgBoxScript script;
            script.answer(MsgResult::Ok, ReturnSettingText::noFamily());
            SetSPT(w);
            QVERIFY(script.failures().isEmpty());
            QCOMPARE(w.firstTabShown, 1);
            QVERIFY(!w.closed);
        }
        w.pasal = 21;
        // A family is chosen now, so only the mode can stop the work.
        App().strModeSetting = QStringLiteral("Other");
        MsgBoxScript script;
        SetSPT(w);
        QVERIFY(script.shown().isEmpty());
        QVERIFY(!w.closed);
        // Still 1 from the first half, so the unknown mode did not even switch the tab.
        QCOMPARE(w.firstTabShown, 1);
        cDataGateway gw;
        QCOMPARE(gw.Scalar(QStringLiteral("SELECT COUNT(*) FROM DS_FORM_INDUK")).toInt(), 0);
    }

    // A row in KPP_HISTORY links the old number to the taxpayer. "New" then counts the returns
    // under that number as well, whereas "Open" sees only the current one.
    void afterAMoveTheOldNpwpsRevisionsCount()
    {
        TestDb db;
        ReturnsFakeHost host;
        startSession();
        store(4, 0, OldNpwp);
        cDataGateway gw;
        gw.ExecSQL(QStringLiteral("INSERT INTO KPP_HISTORY (ID_HSTRY, NPWP) VALUES (1, ?)"), {OldNpwp});

        // Open does not look under the old NPWP.
        App().strModeSetting = QStringLiteral("Open");
        FakeWizard open;
        open.pasal = 4;
        {
            MsgBoxScript script;
            script.answer(MsgResult::Ok, QStringLiteral("5/2007 Tidak Ada"));
            SetSPT(open);
            QVERIFY(script.failures().isEmpty());
        }
        // New 0 would stand beside the old NPWP's revision 0.
        App().strModeSetting = QStringLiteral("New");
        FakeWizard w;
        w.pasal = 4;
        {
            MsgBoxScript script;
            script.answer(MsgResult::Ok, QStringLiteral("5/2007 Sudah Ada"));
            SetSPT(w);
            QVERIFY(script.failures().isEmpty());
        }
        // New 1 is copied from the old NPWP's revision 0 and stored under the current one.
        w.revision = QStringLiteral("1");
        MsgBoxScript script;
        script.answer(MsgResult::Ok, QStringLiteral("5/2007 & Pembetulan Ke: 1 Berhasil Dibuat"));
        LibraryCallLog log;
        SetSPT(w);
        QVERIFY(script.failures().isEmpty());
        // A copy across numbers names the source first and the target second, then the tax code,
        // the period and the source revision, 0 here. Pasal 4 needs both copy steps in this
        // variant too.
        const QString args = QStringLiteral("(%1, %2, 113, 5, 2007, 0)").arg(OldNpwp, Npwp);
        QCOMPARE(log.calls(), (QStringList{QStringLiteral("cF113204.CopyPembetulanNPWPLama") + args,
                                           QStringLiteral("cF113204.CopyPembetulanNPWPLama2") + args}));
        QVERIFY(stored(4, 1));
        // The old number's returns stay as they were; the new revision is stored only under the
        // current number.
        QVERIFY(!stored(4, 1, OldNpwp));
        QVERIFY(App().bEdit4);
    }

    // The old number holds revisions 0 to 2, so the next one allowed is 3, although nothing is
    // stored under the current number yet.
    void afterAMoveTheTrueLatestIsCopied()
    {
        TestDb db;
        ReturnsFakeHost host;
        startSession();
        store(21, 2, OldNpwp);
        cDataGateway gw;
        gw.ExecSQL(QStringLiteral("INSERT INTO KPP_HISTORY (ID_HSTRY, NPWP) VALUES (1, ?)"), {OldNpwp});
        App().strModeSetting = QStringLiteral("New");
        FakeWizard w;
        w.revision = QStringLiteral("1"); // revision 0 of the old NPWP is not the latest
        {
            MsgBoxScript script;
            script.answer(MsgResult::Ok, QStringLiteral("5/2007 & Pembetulan Ke: 1 Sudah Ada"));
            LibraryCallLog log;
            SetSPT(w);
            QVERIFY(script.failures().isEmpty());
            QVERIFY(log.calls().isEmpty());
        }
        w.revision = QStringLiteral("3");
        MsgBoxScript script;
        script.answer(MsgResult::Ok, QStringLiteral("Berhasil Dibuat"));
        LibraryCallLog log;
        SetSPT(w);
        QVERIFY(script.failures().isEmpty());
        // The copy starts from revision 2, the highest under the old number. Pasal 21 takes a
        // single copy step, so the log holds just this one call.
        QCOMPARE(
            log.calls(),
            QStringList{QStringLiteral("cF113201.CopyPembetulanNPWPLama(%1, %2, 111, 5, 2007, 2)").arg(OldNpwp, Npwp)});
        QVERIFY(stored(21, 3));
    }
};

ZZ_TEST(ReturnSettingTest)
#include "returns_test.moc"

/*
 * Tests moving a taxpayer to another tax office, through the frmPindahKPP dialog and through
 * PindahKPP::move directly. A test opens a fresh TestDb, stores a profile, queues the message box
 * answers and then triggers the move; it checks the dialog's flags, the global App() state, the
 * PROFILE and KPP_HISTORY tables and the main window host. PROFILE and App().strNPWP both hold the
 * number and have to change together. The last test carries on into SetSPT, to show that a return
 * stored before a move can still be revised after it.
 */
#include "tests/profile/returns_fakes.h"

#include "tests/support/FakeHost.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"

#include "common/AppState.h"
#include "common/MsgBox.h"
#include "library/core/cDataGateway.h"
#include "library/documents/ReturnIndex.h"
#include "profile/ReturnCalls.h"
#include "profile/frmPindahKPP.h"

#include <QLineEdit>
#include <QTest>

namespace {
// Digits 10 to 12 are the office code, 011 here. A move replaces only those three, so office 002
// turns the number into 012345678002000.
const QString Npwp = QStringLiteral("012345678011000");

// Writes the number to both NPWP and NPPKP, because a move has to change the two alike, and sets
// it as the session's number. It needs an open TestDb.
void storeProfile()
{
    cDataGateway gw;
    gw.ExecSQL(
        QStringLiteral("INSERT INTO PROFILE (NPWP, NPPKP, KODE_FAKTUR, NKKPP) VALUES (?, ?, 'ABCDE011', 'KPP LAMA')"),
        {Npwp, Npwp});
    App().strNPWP = Npwp;
}

// Reads one column of the profile. The column name is put into the text because an SQL placeholder
// can stand for a value but not for a column. There is no WHERE, so the caller must have just one
// PROFILE row.
QVariant profile(const char *column)
{
    cDataGateway gw;
    return gw.Scalar(QStringLiteral("SELECT %1 FROM PROFILE").arg(QString::fromLatin1(column)));
}

int historyRows()
{
    cDataGateway gw;
    return gw.Scalar(QStringLiteral("SELECT COUNT(*) FROM KPP_HISTORY")).toInt();
}
} // namespace

class PindahKppTest : public QObject
{
    Q_OBJECT
private slots:
    void theDialogWantsThreeDigits_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        // Two blanks count as empty, so this case gets the "must be filled in" message and not the
        // one about three digits.
        QTest::newRow("empty") << QStringLiteral("  ") << QStringLiteral("Kode KPP Baru Harus Diisi");
        QTest::newRow("two digits") << QStringLiteral("02") << QStringLiteral("Kode KPP Baru Harus Tiga Digit Angka");
    }
    // Refused input must leave the dialog open for another try: one message, blnOK still false and
    // no history row.
    void theDialogWantsThreeDigits()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        TestDb db;
        FakeHost host;
        storeProfile();
        frmPindahKPP dlg;
        dlg.findChild<QLineEdit *>(QStringLiteral("txtNewKppCode"))->setText(typed);
        MsgBoxScript script;
        script.answer(MsgResult::Ok);
        dlg.cmdOK_Click();
        QCOMPARE(script.texts(), QStringList{message});
        QCOMPARE(script.shown().first().title, QStringLiteral("INFORMASI"));
        QVERIFY(!dlg.blnOK);
        QVERIFY(!dlg.isClosed());
        QCOMPARE(historyRows(), 0);
    }

    void typingTakesDigitsOnly()
    {
        TestDb db;
        frmPindahKPP dlg;
        auto *box = dlg.findChild<QLineEdit *>(QStringLiteral("txtNewKppCode"));
        // The box drops a and x and stops at three digits: of a0x123 it keeps 0, 1 and 2, and the
        // 3 no longer fits.
        QTest::keyClicks(box, QStringLiteral("a0x123"));
        QCOMPARE(box->text(), QStringLiteral("012"));
        dlg.cmdCancel_Click();
        QVERIFY(!dlg.blnOK);
        QVERIFY(dlg.strKdKPP.isEmpty());
    }

    void theMove_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<bool>("moved");
        // Code 011 is already the one inside the stored number, so OK closes the dialog without a
        // message and without a move.
        QTest::newRow("same office") << QStringLiteral("011") << QStringList{} << false;
        QTest::newRow("unknown office") << QStringLiteral("999")
                                        << QStringList{QStringLiteral(
                                               "Kode KPP Tersebut Tidak Terdaftar Pada Referensi KPP")}
                                        << false;
        QTest::newRow("registered office")
            << QStringLiteral("002") << QStringList{QStringLiteral("Kode KPP Berhasil Diupdate")} << true;
    }
    void theMove()
    {
        QFETCH(QString, code);
        QFETCH(QStringList, messages);
        QFETCH(bool, moved);
        TestDb db;
        FakeHost host;
        storeProfile();
        // Enabled beforehand so that the check below can tell a menu closed by the move from one
        // that was never open.
        host.setMenuEnabled(QStringLiteral("mnuPPh21"), true);
        frmPindahKPP dlg;
        dlg.findChild<QLineEdit *>(QStringLiteral("txtNewKppCode"))->setText(code);
        MsgBoxScript script;
        // One answer is queued for each expected message; the "same office" case queues none, as
        // no box should appear.
        for (int i = 0; i < messages.size(); ++i)
            script.answer(MsgResult::Ok);
        dlg.cmdOK_Click();
        QVERIFY(script.failures().isEmpty());
        QCOMPARE(script.texts(), messages);
        // blnOK and the closing hold for all three rows, so they don't show that the number
        // changed; moved() does.
        QVERIFY(dlg.blnOK);
        QVERIFY(dlg.isClosed());
        QCOMPARE(dlg.moved(), moved);
        const QString expected = moved ? QStringLiteral("012345678002000") : Npwp;
        QCOMPARE(App().strNPWP, expected);
        QCOMPARE(profile("NPWP").toString(), expected);
        QCOMPARE(profile("NPPKP").toString(), expected);
        QCOMPARE(historyRows(), moved ? 1 : 0);
        QCOMPARE(host.isMenuEnabled(QStringLiteral("mnuPPh21")), !moved);
        if (moved) {
            QCOMPARE(ReturnIndex::previousNpwp(), Npwp);
            // The invoice code keeps its first five characters and takes the new office as its
            // ending: ABCDE011 becomes ABCDE002.
            QCOMPARE(profile("KODE_FAKTUR").toString(), QStringLiteral("ABCDE002"));
            QCOMPARE(profile("NKKPP").toString(), QStringLiteral("KPP Pratama Jakarta Jatinegara"));
            QCOMPARE(host.statusText(3), QStringLiteral("01.234.567.8-002.000"));
            for (const char *m : {"mnuPPh22", "mnuPPh23", "mnuPPh4", "mnuPPh15"})
                QVERIFY(!host.isMenuEnabled(QString::fromLatin1(m)));
        } else {
            QCOMPARE(profile("NKKPP").toString(), QStringLiteral("KPP LAMA"));
        }
    }

    // With no PROFILE row to update, move must return false and leave both the session's number
    // and the history as they were.
    void aMoveThatFindsNoProfileWritesNothing()
    {
        TestDb db;
        FakeHost host;
        App().strNPWP = Npwp; // no PROFILE row under it
        MsgBoxScript script;
        script.answer(MsgResult::Ok, QStringLiteral("tidak ditemukan"));
        QVERIFY(!PindahKPP::move(QStringLiteral("002")));
        QVERIFY(script.failures().isEmpty());
        QCOMPARE(App().strNPWP, Npwp);
        QCOMPARE(historyRows(), 0);
    }

    // Stores revision 0 under the old number, moves, then asks for revision 1. The copy must take
    // its source from the old number and be stored under the new one.
    void aRevisionAfterTheMoveCopiesTheOldNpwpsReturn()
    {
        TestDb db;
        FakeHost host;
        storeProfile();
        ReturnCalls::NewReturn r;
        r.key = DocumentKey::fromTexts(Npwp, QStringLiteral("F113203"), QStringLiteral("01"), QStringLiteral("05"),
                                       QStringLiteral("2007"), QStringLiteral("0"), QStringLiteral("-"),
                                       QStringLiteral("114"));
        r.revisionText = QStringLiteral("0");
        ReturnCalls::create(23, r);
        {
            // The block ends this script before the next one is set up, so each script sees just
            // the messages of its own step.
            MsgBoxScript script;
            script.answer(MsgResult::Ok, QStringLiteral("Berhasil Diupdate"));
            QVERIFY(PindahKPP::move(QStringLiteral("002")));
        }
        App().strModeSetting = QStringLiteral("New");
        FakeWizard w;
        w.pasal = 23;
        w.revision = QStringLiteral("1");
        MsgBoxScript script;
        script.answer(MsgResult::Ok, QStringLiteral("5/2007 & Pembetulan Ke: 1 Berhasil Dibuat"));
        SetSPT(w);
        QVERIFY(script.failures().isEmpty());
        QVERIFY(ReturnIndex::exists(App().strNPWP, QStringLiteral("F113203"), QStringLiteral("114"), 5, 2007, 1));
        QVERIFY(ReturnIndex::exists(Npwp, QStringLiteral("F113203"), QStringLiteral("114"), 5, 2007, 0));
        // The old number keeps revision 0 and gains nothing; revision 1 belongs to the new number
        // alone.
        QVERIFY(!ReturnIndex::exists(Npwp, QStringLiteral("F113203"), QStringLiteral("114"), 5, 2007, 1));
        QVERIFY(host.isMenuEnabled(QStringLiteral("mnuPPh23")));
    }
};

ZZ_TEST(PindahKppTest)
#include "pindahkpp_test.moc"

/*
 * Follows a save in the profile window from the confirmation question to the database, the shared
 * application state and the status bar. The question comes first; after Yes the required entries
 * are checked one by one, and only when they pass is anything written. A completed save updates
 * the state and status bar and returns the window to viewing, while a declined, refused or failed
 * one leaves it in edit mode with nothing stored. Tests script the replies in the order the boxes
 * appear, then click save and compare the results.
 */
#include "tests/profile/ProfileFixture.h"
#include "tests/support/TestRegistry.h"

#include "common/AppState.h"
#include "common/Formats.h"
#include "common/NpwpEdit.h"
#include "common/Services.h"
#include "library/core/cDataGateway.h"
#include "library/profile/ProfileStore.h"

#include <QComboBox>
#include <QPushButton>

namespace {
// Must match the window's wording, because the scripted replies to the save question are tied to
// this text.
const QString Question = QStringLiteral("Apakah Data Tersebut Akan Disimpan ?");

// Counts through a gateway of its own, so the result reflects the database and not what the window
// holds.
int profileRows()
{
    cDataGateway gw;
    return gw.Scalar(QStringLiteral("SELECT COUNT(*) FROM PROFILE")).toInt();
}

// A first-run window with an accepted NPWP and every required entry filled.
FrmProfile *firstRunFilled(ProfileFixture &f, const QString &npwp = QStringLiteral("092542943407000"))
{
    FrmProfile *w = f.open(QStringLiteral("INITIALIZE"));
    auto *box = f.get<NpwpEdit>(QStringLiteral("mskNPWP"));
    box->setFocus();
    // The digits are set while the box has the focus, so moving on to box 2 leaves it and runs the
    // NPWP check. That step fills in the office code and name that the save later stores.
    box->setDigits(npwp);
    f.box(2)->setFocus();
    // The blanks around the name are deliberate: a successful save must store it trimmed, and a
    // failed one must leave the box exactly as it was.
    f.box(2)->setText(QStringLiteral("  PT MAJU JAYA "));
    f.box(3)->setText(QStringLiteral("JL. MERDEKA 1"));
    f.box(10)->setText(QStringLiteral("12345"));
    f.get<QComboBox>(QStringLiteral("CB_Aktivasi14"))->setCurrentIndex(1);
    return w;
}

void clickSave(ProfileFixture &f)
{
    // click() does not move the focus, so no leaving check runs here and the save's own checks are
    // what is tested. It does nothing on a disabled button, so the window has to be in edit mode.
    f.get<QPushButton>(QStringLiteral("cmdSave"))->click();
}
} // namespace

class FrmProfileSaveTest : public QObject
{
    Q_OBJECT
private slots:
    void declinedQuestionStoresNothing_data()
    {
        QTest::addColumn<int>("answer");
        // The result travels as a plain int, a type the test table handles by itself, and is cast
        // back before it is scripted.
        QTest::newRow("No") << int(MsgResult::No);
        QTest::newRow("Cancel") << int(MsgResult::Cancel);
    }
    void declinedQuestionStoresNothing()
    {
        QFETCH(int, answer);
        ProfileFixture f;
        MsgBoxScript script;
        // With every entry missing, a check made before the question would show its own message.
        // Exactly one box, the question, proves the order.
        FrmProfile *w = f.open(QStringLiteral("INITIALIZE")); // nothing filled in at all
        script.answer(MsgResult(answer), Question);
        clickSave(f);
        QVERIFY(script.failures().isEmpty());
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(script.shown().first().title, QStringLiteral("KONFIRMASI"));
        QCOMPARE(script.shown().first().buttons, MsgButtons::YesNoCancel);
        QCOMPARE(script.shown().first().icon, MsgIcon::Question);
        QCOMPARE(profileRows(), 0);
        QVERIFY(w->modeUbah());
    }

    // The checks speak one at a time, in order, as the entries are filled.
    void checksInOrder()
    {
        ProfileFixture f;
        MsgBoxScript script;
        FrmProfile *w = f.open(QStringLiteral("INITIALIZE"));
        // Each attempt raises two boxes: the question, answered with Yes, and then a single
        // complaint. Nothing pending afterwards shows that both replies were used.
        auto expect = [&](const QString &message) {
            script.answer(MsgResult::Yes, Question).answer(MsgResult::Ok, message);
            clickSave(f);
            QVERIFY2(script.failures().isEmpty(), qPrintable(script.failures().join(QLatin1Char('|'))));
            QCOMPARE(script.shown().last().text, message);
            QCOMPARE(script.shown().last().title, QStringLiteral("INFORMASI"));
            QCOMPARE(script.pending(), 0);
        };
        expect(QStringLiteral("Data NPWP Harus Diisi"));
        QCOMPARE(f.focus(), f.get(QStringLiteral("mskNPWP")));
        // The refusal put the focus on the NPWP box, so the next line leaves that box with a valid
        // number in it.
        f.get<NpwpEdit>(QStringLiteral("mskNPWP"))->setDigits(QStringLiteral("092542943407000"));
        f.box(2)->setFocus();
        // A name made only of blanks counts as missing, so the check must look at the trimmed
        // text.
        f.box(2)->setText(QStringLiteral("   "));
        expect(QStringLiteral("Nama Pemotong/Pemungut Pajak Belum Diisi"));
        f.box(2)->setText(QStringLiteral("PT MAJU"));
        expect(QStringLiteral("Alamat Pemotong/Pemungut Pajak Belum Diisi"));
        f.box(3)->setText(QStringLiteral("JL. MERDEKA"));
        expect(QStringLiteral("KLU Belum Diisi"));
        f.box(10)->setText(QStringLiteral("12345"));
        expect(QStringLiteral("Jenis WP Belum Dipilih"));
        QCOMPARE(profileRows(), 0);
        QVERIFY(w->modeUbah());
    }

    void firstSaveMakesTheTaxpayerCurrent()
    {
        ProfileFixture f;
        MsgBoxScript script;
        FrmProfile *w = firstRunFilled(f);
        script.answer(MsgResult::Yes, Question).answer(MsgResult::Ok, QStringLiteral("Data Berhasil Disimpan"));
        clickSave(f);
        QVERIFY2(script.failures().isEmpty(), qPrintable(script.failures().join(QLatin1Char('|'))));
        QCOMPARE(script.shown().size(), 2);

        QCOMPARE(profileRows(), 1);
        const auto row = ProfileStore::load();
        QCOMPARE(row->value(QStringLiteral("NPWP")).toString(), QStringLiteral("092542943407000"));
        QCOMPARE(row->value(QStringLiteral("NPPKP")).toString(), QStringLiteral("092542943407000"));
        // Entered with two blanks in front and one behind, stored without them.
        QCOMPARE(row->value(QStringLiteral("NAMA_WP_PROFILE")).toString(), QStringLiteral("PT MAJU JAYA"));
        QCOMPARE(row->value(QStringLiteral("JENIS_WP")).toString(), QStringLiteral("Bukan Pemungut"));
        QCOMPARE(row->value(QStringLiteral("NKKPP")).toString(), QStringLiteral("KPP PRATAMA BEKASI UTARA"));
        // No code was entered in front, so the invoice code is just the office part of
        // 092542943407000, digits 10 to 12.
        QCOMPARE(row->value(QStringLiteral("KODE_FAKTUR")).toString(), QStringLiteral("407"));
        // The numbering boxes were not touched, yet five rows are written from the defaults they
        // showed; position 2 is article 21.
        QCOMPARE(ProfileStore::loadNumbering().size(), 5);
        QCOMPARE(*ProfileStore::loadNumbering().at(2).formatString, QStringLiteral("/PPH21"));

        AppState &app = App();
        // Before this save the current taxpayer was empty; the saved values now become the shared
        // state that the status bar repeats.
        QCOMPARE(app.strNPWP, QStringLiteral("092542943407000"));
        QCOMPARE(app.strNamaWP, QStringLiteral("PT MAJU JAYA"));
        QCOMPARE(app.strAlamatWP, QStringLiteral("JL. MERDEKA 1"));
        QCOMPARE(app.strJnsWP, QStringLiteral("Bukan Pemungut"));
        QCOMPARE(f.host.statusText(2), QStringLiteral("PT MAJU JAYA"));
        QCOMPARE(f.host.statusText(3), QStringLiteral("09.254.294.3-407.000"));
        QCOMPARE(f.host.statusText(1), Fmt::date(QDate::currentDate()));
        QVERIFY(!f.host.statusText(4).isEmpty());
        QCOMPARE(f.host.statusText(5), QStringLiteral("Orvel RAr Ivad ver.2.0"));
        QVERIFY(f.host.isMenuEnabled(QStringLiteral("MnuSettingSPT")));

        // Back to viewing.
        QVERIFY(w->profilAda() && !w->modeUbah());
        QVERIFY(f.box(2)->isReadOnly() && Look::isReadOnlyLook(f.box(2)));
        QVERIFY(Look::isReadOnlyLook(f.get(QStringLiteral("mskNPWP"))));
        QVERIFY(Look::isReadOnlyLook(f.get(QStringLiteral("txtFormat(0)"))));
        QVERIFY(!f.get(QStringLiteral("DTPicker1"))->isEnabled());
        QVERIFY(!f.get(QStringLiteral("cmdSave"))->isEnabled());
        QVERIFY(f.get(QStringLiteral("cmdModify"))->isEnabled());
        // The save button has just been disabled, so the focus moves to the close button.
        QCOMPARE(f.focus(), f.get(QStringLiteral("cmdCloseForm")));

        // The next edit keeps the NPWP and the collector kind locked.
        f.get<QPushButton>(QStringLiteral("cmdModify"))->click();
        QVERIFY(!f.get(QStringLiteral("mskNPWP"))->isEnabled());
        QVERIFY(!f.get(QStringLiteral("CB_Aktivasi14"))->isEnabled());
    }

    void laterSaveKeepsNpwpAndJoinsTheInvoiceCode()
    {
        ProfileFixture f;
        cDataGateway gw;
        // The columns left out of this insert, MEREK_USAHA among them, start as NULL, which the
        // last check of the test relies on.
        gw.ExecSQL(
            QStringLiteral("INSERT INTO PROFILE (NPWP, NPPKP, NAMA_WP_PROFILE, ALAMAT, KLU, JENIS_WP, KODE_FAKTUR)"
                           " VALUES ('010000131015000', '010000131015000', 'PT LAMA', 'JL. LAMA', '1',"
                           " 'Pemungut', 'ABCDE123')"));
        App().strNPWP = QStringLiteral("010000131015000");
        MsgBoxScript script;
        f.open();
        f.get<QPushButton>(QStringLiteral("cmdModify"))->click();
        f.box(2)->setText(QStringLiteral("PT BARU"));
        f.box(7)->clear();
        script.answer(MsgResult::Yes, Question).answer(MsgResult::Ok, QStringLiteral("Data Berhasil Disimpan"));
        clickSave(f);
        QVERIFY(script.failures().isEmpty());
        QCOMPARE(profileRows(), 1);
        const auto row = ProfileStore::load();
        QCOMPARE(row->value(QStringLiteral("NPWP")).toString(), QStringLiteral("010000131015000"));
        // The first five characters of the stored code are kept and the old ending 123 gives way
        // to the office code 015 from the NPWP, which makes ABCDE015.
        QCOMPARE(row->value(QStringLiteral("KODE_FAKTUR")).toString(), QStringLiteral("ABCDE015"));
        QCOMPARE(row->value(QStringLiteral("NAMA_WP_PROFILE")).toString(), QStringLiteral("PT BARU"));
        QCOMPARE(row->value(QStringLiteral("JENIS_WP")).toString(), QStringLiteral("Pemungut"));
        // The column was NULL before; the save must write a value for it, if only an empty text.
        QVERIFY(!row->value(QStringLiteral("MEREK_USAHA")).isNull());
    }

    // Nothing of a failed save reaches the database, the state or the status bar.
    void failedSaveChangesNothing()
    {
        ProfileFixture f;
        MsgBoxScript script;
        FrmProfile *w = firstRunFilled(f);
        cDataGateway gw;
        // The table is dropped only after the window has opened and been filled, so it is the save
        // that runs into the missing table. The profile row must then be absent as well: both
        // writes succeed together or not at all.
        gw.ExecSQL(QStringLiteral("DROP TABLE SETTING_NOBUKTI_PPH"));
        script.answer(MsgResult::Yes, Question).answer(MsgResult::Ok, QStringLiteral("Menolak Perintah Program"));
        clickSave(f);
        QVERIFY2(script.failures().isEmpty(), qPrintable(script.failures().join(QLatin1Char('|'))));
        QCOMPARE(script.shown().size(), 2); // no success message
        // A failure carries the application's own title, unlike the INFORMASI of the entry checks.
        QCOMPARE(script.shown().last().title, QString::fromLatin1(AppTitle));
        QCOMPARE(profileRows(), 0);
        QVERIFY(App().strNPWP.isEmpty());
        QVERIFY(App().strNamaWP.isEmpty());
        QVERIFY(App().strJnsWP.isEmpty());
        QVERIFY(!f.host.anyStatus());
        QVERIFY(!f.host.isMenuEnabled(QStringLiteral("MnuSettingSPT")));
        QVERIFY(w->modeUbah() && !w->profilAda());
        // The blanks are still there, so trimming applies to the stored value and is not written
        // back to the box.
        QCOMPARE(f.box(2)->text(), QStringLiteral("  PT MAJU JAYA "));
    }
};

ZZ_TEST(FrmProfileSaveTest)
#include "frmprofile_save_test.moc"

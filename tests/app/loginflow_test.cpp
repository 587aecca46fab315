/*
 * Plays whole log-in sessions through mnuLogin_Click and the frmLogin dialog, then checks the menu
 * state in a FakeHost, the global App() state and the message boxes shown. A test sets up the
 * database and host, locks the menus with startUp, adds users and then creates the MsgBoxScript.
 * What a dialog or message box is to be answered with is arranged before the click that opens it.
 * The same click handler logs in or out depending on whether somebody is logged in, so the order
 * of clicks within a test matters.
 */
#include "tests/app/LoginTestDrive.h"
#include "tests/support/FakeHost.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"

#include "app/LoginMenu.h"
#include "app/MenuRights.h"
#include "app/frmLogin.h"
#include "common/AppState.h"
#include "common/MsgBox.h"
#include "library/core/MenuCatalog.h"
#include "library/core/PasswordHash.h"
#include "library/core/cDataGateway.h"

#include <QTest>

namespace {
const QStringList TopMenus = {"mnuSetting", "mnuPPh", "mnuTools"};
const QStringList Families = {"mnuPPh21", "mnuPPh22", "mnuPPh23", "mnuPPh4", "mnuPPh15"};

// The rights items as the program's menu table has them (numbered as the keys).
void ensureMenuTable()
{
    cDataGateway gw;
    // Lets addUser be called several times in one test: only the first call finds the table empty
    // and fills it.
    if (gw.Scalar(QStringLiteral("SELECT COUNT(*) FROM tMenuRArIvad")).toInt() > 0)
        return;
    // Ids start at 1, so the key at index 0 gets id 1. Parent is NULL for each item, and the key
    // doubles as its description.
    const QStringList keys = MenuCatalog::rightsKeys();
    for (int i = 0; i < keys.size(); ++i)
        gw.ExecSQL(QStringLiteral(
                       "INSERT INTO tMenuRArIvad (ID_MENU, MENU_PARENT, MENU_CHILD, MENU_DESC) VALUES (?, NULL, ?, ?)"),
                   {i + 1, keys.at(i), keys.at(i)});
}

// Stores an active user with a hashed password. The menu table is filled first because each right
// is inserted by looking up its ID_MENU there; a key that is not in the table adds no row and
// raises no error here, so a misspelt right shows up only as a menu that stays locked.
void addUser(const QString &name, const QString &password, const QStringList &rights)
{
    ensureMenuTable();
    cDataGateway gw;
    gw.ExecSQL(QStringLiteral("INSERT INTO tUserRArIvad (UNAME, UPWD, UAKTIF) VALUES (?, ?, 'A')"),
               {name, PasswordHash::hash(password)});
    for (const QString &key : rights)
        gw.ExecSQL(QStringLiteral("INSERT INTO tHakMenuRArIvad (UNAME, ID_MENU) SELECT ?, ID_MENU FROM tMenuRArIvad"
                                  " WHERE MENU_CHILD = ?"),
                   {name, key});
}

// The main window as the start-up leaves it: top menus locked, nobody logged in.
void startUp(FakeHost &host, const QString &jenisWP = QStringLiteral("Bukan Pemungut"))
{
    for (const QString &m : TopMenus)
        host.setMenuEnabled(m, false);
    host.setMenuCaption(QStringLiteral("mnuLogin"), QStringLiteral("Login"));
    // Decides whether the items meant for collectors can open, so it has to be set before the
    // log-in click. The default is a user who is not a collector.
    App().strJnsWP = jenisWP;
}

bool anyTopMenuEnabled(const FakeHost &host)
{
    for (const QString &m : TopMenus)
        if (host.isMenuEnabled(m))
            return true;
    return false;
}
} // namespace

class LoginFlowTest : public QObject
{
    Q_OBJECT
private slots:
    void logInThenOut()
    {
        TestDb db;
        FakeHost host;
        startUp(host);
        addUser(QStringLiteral("budi"), QStringLiteral("Rahasia1"),
                {"mnuPPh21", "mnuBP21", "mnuPPh22", "mnuBP22Impor", "mnuDaftarSSPImpor", "mnuMaintainUser"});
        addUser(QStringLiteral("ani"), QStringLiteral("Rahasia2"), {"mnuCetak"});
        MsgBoxScript script;
        // Leftovers of earlier work that the log-in must reset: "000001" becomes "-", intBaru goes
        // from 0 to 1 and intUbah from 1 to 0.
        App().strNoBukti = QStringLiteral("000001");
        App().intBaru = 0;
        App().intUbah = 1;

        // Must come before the click, since the checks right after mnuLogin_Click expect the
        // dialog to be filled in and closed already.
        logInAs(QStringLiteral("  Budi "), QStringLiteral("Rahasia1"));
        mnuLogin_Click();
        QVERIFY2(script.failures().isEmpty(), qPrintable(script.failures().join('\n')));
        QCOMPARE(host.menuCaption(QStringLiteral("mnuLogin")), QStringLiteral("Logout"));
        QCOMPARE(App().strUserName, QStringLiteral("Budi"));
        QCOMPARE(App().strNoBukti, QStringLiteral("-"));
        // The expected value is cast because QCOMPARE needs both sides to have the same type.
        QCOMPARE(App().intBaru, qint16(1));
        QCOMPARE(App().intUbah, qint16(0));
        for (const QString &m : TopMenus)
            QVERIFY(host.isMenuEnabled(m));
        for (const QString &m : Families) // held or not: only a return setting opens one
            QVERIFY(!host.isMenuEnabled(m));
        QVERIFY(host.isMenuEnabled(QStringLiteral("mnuBP21")));
        QVERIFY(host.isMenuEnabled(QStringLiteral("mnuMaintainUser")));
        // Holding mnuPPh21 and mnuBP21 does not open another item of the same family: this right
        // was not given.
        QVERIFY(!host.isMenuEnabled(QStringLiteral("mnuSPT21")));
        QVERIFY(!host.isMenuEnabled(QStringLiteral("mnuBP22Impor"))); // not a collector
        QVERIFY(host.isMenuEnabled(QStringLiteral("mnuDaftarSSPImpor")));
        // Shown here, where the user is no collector, and hidden in collectorKeepsItsItems.
        QVERIFY(host.isMenuVisible(QStringLiteral("mnuDaftarSSPImporDbyrSdr")));
        QVERIFY(!host.isMenuEnabled(QStringLiteral("mnuCetak")));

        // Log-out answered No: nothing changes.
        script.answer(MsgResult::No, QStringLiteral("Logout"));
        mnuLogin_Click();
        QCOMPARE(host.menuCaption(QStringLiteral("mnuLogin")), QStringLiteral("Logout"));
        // The flags behind the menus must survive a No as well, not just the look of the menus.
        QVERIFY(App().bHakMenu[2]);
        QVERIFY(host.isMenuEnabled(QStringLiteral("mnuTools")));

        // Yes: everything is locked again, and the rights are gone.
        script.answer(MsgResult::Yes, QStringLiteral("Apakah Anda Benar-benar Akan Logout Dari Program?"));
        mnuLogin_Click();
        QCOMPARE(script.shown().last().title, QStringLiteral("KONFIRMASI"));
        QCOMPARE(host.menuCaption(QStringLiteral("mnuLogin")), QStringLiteral("Login"));
        QVERIFY(!anyTopMenuEnabled(host));
        // Rights are numbered from 1 to 61, the same numbers MenuRights::itemOf takes, so index 0
        // is left out.
        for (int n = 1; n <= 61; ++n)
            QVERIFY(!App().bHakMenu[size_t(n)]);
        // Asked apart from the host: a locked menu alone would not prove that the right itself is
        // gone.
        QVERIFY(!MenuRights::allows(QStringLiteral("mnuBP21")));
        QVERIFY(!MenuRights::allows(QStringLiteral("mnuMaintainUser")));
        QCOMPARE(App().strUserName, QStringLiteral("Budi")); // kept after log-out

        // Another user: only that user's rights.
        logInAs(QStringLiteral("ani"), QStringLiteral("Rahasia2"));
        // The second log-in runs on the same App() and host, so a right of budi that was not
        // cleared would show up in the checks for ani.
        mnuLogin_Click();
        QCOMPARE(App().strUserName, QStringLiteral("ani"));
        QVERIFY(host.isMenuEnabled(QStringLiteral("mnuCetak")));
        QVERIFY(!host.isMenuEnabled(QStringLiteral("mnuBP21")));
        QVERIFY(!host.isMenuEnabled(QStringLiteral("mnuMaintainUser")));
        QVERIFY(!MenuRights::allows(QStringLiteral("mnuBP21")));
        QVERIFY(MenuRights::allows(QStringLiteral("mnuCetak")));
        QVERIFY2(script.failures().isEmpty(), qPrintable(script.failures().join('\n')));
    }

    void collectorKeepsItsItems()
    {
        TestDb db;
        FakeHost host;
        startUp(host, QStringLiteral("Pemungut"));
        addUser(QStringLiteral("budi"), QStringLiteral("x"), {"mnuPPh22", "mnuBP22Impor", "mnuSPT22"});
        MsgBoxScript script;
        logInAs(QStringLiteral("budi"), QStringLiteral("x"));
        mnuLogin_Click();
        // Opens here with the same right that stayed locked for budi in logInThenOut; the only
        // difference that matters is the "Pemungut" passed to startUp.
        QVERIFY(host.isMenuEnabled(QStringLiteral("mnuBP22Impor")));
        QVERIFY(host.isMenuEnabled(QStringLiteral("mnuSPT22")));
        // Being a collector gives no rights of its own: this item was not granted and stays
        // locked.
        QVERIFY(!host.isMenuEnabled(QStringLiteral("mnuBP22Rokok")));
        QVERIFY(!host.isMenuVisible(QStringLiteral("mnuDaftarSSPImporDbyrSdr")));
        QVERIFY(script.failures().isEmpty());
    }

    void userWithoutRightsStaysLocked()
    {
        TestDb db;
        FakeHost host;
        startUp(host);
        addUser(QStringLiteral("budi"), QStringLiteral("x"), {});
        MsgBoxScript script;
        logInAs(QStringLiteral("budi"), QStringLiteral("x"));
        mnuLogin_Click();
        // The log-in itself succeeds, as the caption shows; having no rights only keeps the menus
        // shut.
        QCOMPARE(host.menuCaption(QStringLiteral("mnuLogin")), QStringLiteral("Logout"));
        QVERIFY(!anyTopMenuEnabled(host));
        for (int n = 1; n <= 61; ++n)
            QVERIFY(!host.isMenuEnabled(MenuRights::itemOf(n)));
        QVERIFY(!MenuRights::allows(QStringLiteral("mnuSPT21")));
        QVERIFY(script.failures().isEmpty());
    }

    void cancelLeavesNobodyLoggedIn()
    {
        TestDb db;
        FakeHost host;
        startUp(host);
        addUser(QStringLiteral("budi"), QStringLiteral("x"), {"mnuCetak"});
        MsgBoxScript script;
        // Both values are reset by the click even though the dialog is cancelled: "000007" becomes
        // "-" and 1 becomes 0.
        App().strNoBukti = QStringLiteral("000007");
        App().intDariDaftar = 1;
        // Valid credentials are typed before Cancel, so a dialog that checked them on closing
        // would log budi in and fail the test.
        whenShown(QStringLiteral("frmLogin"), [](QWidget *w) {
            type(w, QStringLiteral("txtUserName"), QStringLiteral("budi"));
            type(w, QStringLiteral("txtPassword"), QStringLiteral("x"));
            click(w, QStringLiteral("cmdCancel"));
        });
        mnuLogin_Click();
        QCOMPARE(host.menuCaption(QStringLiteral("mnuLogin")), QStringLiteral("Login"));
        QVERIFY(!App().bLoggedIn);
        QVERIFY(!anyTopMenuEnabled(host));
        QCOMPARE(App().strNoBukti, QStringLiteral("-"));
        QCOMPARE(App().intDariDaftar, qint16(0));
        QVERIFY(script.failures().isEmpty());
    }

    void dialogRefusals()
    {
        TestDb db;
        FakeHost host;
        startUp(host);
        addUser(QStringLiteral("budi"), QStringLiteral("Rahasia1"), {"mnuCetak"});
        cDataGateway().ExecSQL(
            QStringLiteral("INSERT INTO tUserRArIvad (UNAME, UPWD, UAKTIF) VALUES ('ani', 'p', 'T')"));
        MsgBoxScript script;
        // The dialog is driven directly instead of through mnuLogin_Click, so that one instance
        // stays at hand and its OK flag and fields can be read after each attempt.
        frmLogin dlg;
        auto *name = dlg.findChild<QLineEdit *>(QStringLiteral("txtUserName"));
        auto *password = dlg.findChild<QLineEdit *>(QStringLiteral("txtPassword"));
        QCOMPARE(name->maxLength(), 50);
        QCOMPARE(password->echoMode(), QLineEdit::Password);

        // A wrong password and an unknown name must give the very same text, so the message does
        // not tell which of the two was wrong. Only the disabled account, reached with its right
        // password, gets a message of its own.
        const struct
        {
            const char *name, *password, *text, *title;
        } refusals[] = {
            {"   ", "Rahasia1", "Nama User Tidak Valid", "Login"},
            {"budi", "rahasia1", "Nama User atau Password Tidak Valid", "Login"},
            {"budiman", "Rahasia1", "Nama User atau Password Tidak Valid", "Login"},
            {"ani", "p",
             "Status Account: [ani] Sedang Tidak Aktif (Disable), Silahkan Hubungi Admin Anda Untuk Informasi Lebih "
             "Lanjut",
             "INFORMASI"},
        };
        for (const auto &r : refusals) {
            name->setText(QString::fromLatin1(r.name));
            password->setText(QString::fromLatin1(r.password));
            // One answer is lined up for each attempt, as each of the four refusals shows one
            // message box.
            script.answer(MsgResult::Ok);
            dlg.cmdOK_Click();
            QCOMPARE(script.shown().last().text, QString::fromLatin1(r.text));
            QCOMPARE(script.shown().last().title, QString::fromLatin1(r.title));
            QCOMPARE(script.shown().last().icon, MsgIcon::Information);
            QVERIFY(!dlg.OK);
            QCOMPARE(name->text(), QString::fromLatin1(r.name)); // what was typed stays
        }
        QVERIFY(!anyTopMenuEnabled(host));
        // Four refusals in a row do not block the dialog; the next valid attempt goes through.
        name->setText(QStringLiteral("BUDI"));
        password->setText(QStringLiteral("Rahasia1"));
        dlg.cmdOK_Click();
        QVERIFY(dlg.OK);
        QCOMPARE(App().strUserName, QStringLiteral("BUDI"));
        // The menus are already open although mnuLogin_Click never ran, so unlocking them belongs
        // to the dialog's OK.
        QVERIFY(host.isMenuEnabled(QStringLiteral("mnuCetak")));
        QVERIFY(script.failures().isEmpty());
    }

    void firstAdministrator()
    {
        TestDb db;
        // No addUser call fills the menu table here, and the user table has to stay empty for
        // frmFirstAdmin to come up.
        ensureMenuTable();
        FakeHost host;
        startUp(host);
        MsgBoxScript script;

        // Cancelled: nobody is made and nobody logs in.
        whenShown(QStringLiteral("frmFirstAdmin"), [](QWidget *w) { click(w, QStringLiteral("cmdCancel")); });
        mnuLogin_Click();
        // With the table still empty, the next click offers frmFirstAdmin again.
        QCOMPARE(cDataGateway().Scalar(QStringLiteral("SELECT COUNT(*) FROM tUserRArIvad")).toInt(), 0);
        QVERIFY(!App().bLoggedIn);

        script.answer(MsgResult::Ok, QStringLiteral("Password Yang Diulang Tidak Sama, Silahkan Ulangi"));
        // The first OK fails because Kunci-124 differs from Kunci-123 and uses up the answer lined
        // up above. The dialog must stay open with its other fields kept, since only txtConfirm is
        // typed again before the second OK.
        whenShown(QStringLiteral("frmFirstAdmin"), [](QWidget *w) {
            type(w, QStringLiteral("txtUserName"), QStringLiteral("kepala"));
            type(w, QStringLiteral("txtPassword"), QStringLiteral("Kunci-123"));
            type(w, QStringLiteral("txtConfirm"), QStringLiteral("Kunci-124"));
            click(w, QStringLiteral("cmdOK"));
            type(w, QStringLiteral("txtConfirm"), QStringLiteral("Kunci-123"));
            click(w, QStringLiteral("cmdOK"));
            // Lined up from inside this handler, once the account has been confirmed, for the
            // log-in that follows within the same click.
            logInAs(QStringLiteral("kepala"), QStringLiteral("Kunci-123"));
        });
        mnuLogin_Click();
        QVERIFY2(script.failures().isEmpty(), qPrintable(script.failures().join('\n')));
        QVERIFY(App().bLoggedIn);
        QCOMPARE(App().strUserName, QStringLiteral("kepala"));
        for (const QString &m : TopMenus)
            QVERIFY(host.isMenuEnabled(m));
        // The first user gets all 61 rights; a failure names the item that is missing.
        for (int n = 1; n <= 61; ++n)
            QVERIFY2(App().bHakMenu[size_t(n)], qPrintable(MenuRights::itemOf(n)));
        const QString stored =
            cDataGateway().Scalar(QStringLiteral("SELECT UPWD FROM tUserRArIvad WHERE UNAME = 'kepala'")).toString();
        QVERIFY(PasswordHash::isHash(stored));

        // With a user in the table the log-in no longer asks for one.
        script.answer(MsgResult::Yes, QStringLiteral("Logout"));
        mnuLogin_Click();
        whenShown(QStringLiteral("frmLogin"), [](QWidget *w) { click(w, QStringLiteral("cmdCancel")); });
        mnuLogin_Click();
        QVERIFY(!App().bLoggedIn);
        QVERIFY(script.failures().isEmpty());
    }
};

ZZ_TEST(LoginFlowTest)
#include "loginflow_test.moc"

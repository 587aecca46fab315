#include "tests/app/LoginTestDrive.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"

#include "app/Register.h"
#include "app/frmMenu.h"
#include "common/AppState.h"
#include "common/ChildWindow.h"
#include "common/MsgBox.h"
#include "common/WindowRegistry.h"
#include "library/core/PasswordHash.h"
#include "library/core/cDataGateway.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

namespace {
const QString Refused = QStringLiteral("Anda Tidak Mempunyai Hak Untuk Membuka Menu Ini");

void addUser(const QString &name, const QString &password, const QStringList &rights)
{
    cDataGateway gw;
    gw.ExecSQL(QStringLiteral("INSERT INTO tUserRArIvad (UNAME, UPWD, UAKTIF) VALUES (?, ?, 'A')"),
               {name, PasswordHash::hash(password)});
    for (const QString &key : rights)
        gw.ExecSQL(QStringLiteral("INSERT INTO tHakMenuRArIvad (UNAME, ID_MENU) SELECT ?, ID_MENU FROM tMenuRArIvad"
                                  " WHERE MENU_CHILD = ?"),
                   {name, key});
}

int openWindows(frmMenu &w)
{
    return int(w.mdiArea()->subWindowList().size());
}

void closeAll(frmMenu &w)
{
    for (QMdiSubWindow *sub : w.mdiArea()->subWindowList())
        if (auto *child = qobject_cast<ChildWindow *>(sub->widget()))
            child->closeWindow();
}
} // namespace

// The rights at the door: through the real main window, by shortcut and by dispatch.
class RightsDispatchTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        registerAllWindows();
        // What is tested here is the door, not the rooms behind it: the two
        // windows it opens stand in, so that they need no stored period.
        for (const QString &name : QStringList{QStringLiteral("frmSSP"), QStringLiteral("frmCetakPPh")})
            WindowRegistry::add(name, [name] { return new ChildWindow(name, name, 0); });
    }

    void aRightNotHeldOpensNothing()
    {
        TestDb db;
        addUser(QStringLiteral("budi"), QStringLiteral("Rahasia1"), {"mnuCetak", "mnuPPh21", "mnuSSPPBK21"});
        App().strJnsWP = QStringLiteral("Pemungut");
        frmMenu w;
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        EnableMainMenu(false); // as the start-up leaves it
        MsgBoxScript script;

        logInAs(QStringLiteral("budi"), QStringLiteral("Rahasia1"));
        QTest::keyClick(&w, Qt::Key_L, Qt::ControlModifier);
        QCOMPARE(w.menuCaption(QStringLiteral("mnuLogin")), QStringLiteral("Logout"));
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));

        // Not held: neither its shortcut nor a dispatch opens it, even with its menu enabled.
        QTest::keyClick(&w, Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(openWindows(w), 0);
        script.answer(MsgResult::Ok, Refused);
        w.dispatch(QStringLiteral("mnuSettingTarif"));
        QCOMPARE(openWindows(w), 0);
        w.setMenuEnabled(QStringLiteral("mnuSettingTarif"), true); // a stale state
        script.answer(MsgResult::Ok, Refused);
        QTest::keyClick(&w, Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(openWindows(w), 0);
        // A sub-item follows the right of the sub-menu it sits under.
        script.answer(MsgResult::Ok, Refused);
        w.dispatch(QStringLiteral("sMnuSSP22"));
        QCOMPARE(openWindows(w), 0);
        w.dispatch(QStringLiteral("sMnuSSP21"));
        QCOMPARE(openWindows(w), 1);
        closeAll(w);
        QVERIFY2(script.failures().isEmpty(), qPrintable(script.failures().join(QLatin1Char(0x7c))));

        // Held: its shortcut opens it.
        QTest::keyClick(&w, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(openWindows(w), 1);
        closeAll(w);
        QTRY_COMPARE(openWindows(w), 0);
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));

        // Logged out: locked again, at the door too.
        script.answer(MsgResult::Yes, QStringLiteral("Logout"));
        QTest::keyClick(&w, Qt::Key_L, Qt::ControlModifier);
        QCOMPARE(w.menuCaption(QStringLiteral("mnuLogin")), QStringLiteral("Login"));
        QVERIFY(!w.isMenuEnabled(QStringLiteral("mnuTools")));
        QTest::keyClick(&w, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(openWindows(w), 0);
        EnableMainMenu(true); // stale states everywhere
        script.answer(MsgResult::Ok, Refused);
        QTest::keyClick(&w, Qt::Key_C, Qt::ControlModifier);
        script.answer(MsgResult::Ok, Refused);
        w.dispatch(QStringLiteral("MnuSettingSPT"));
        QCOMPARE(openWindows(w), 0);
        QVERIFY2(script.failures().isEmpty(), qPrintable(script.failures().join('\n')));
    }
};

ZZ_TEST(RightsDispatchTest)
#include "rightsdispatch_test.moc"

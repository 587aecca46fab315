/*
 * Tests the about window in two parts: shown modally over a fake host, where the menus it covers
 * must be disabled while it is open and get their earlier states back, and through StartSysInfo
 * with a replaced PATH and launcher. A modal window blocks its caller, so the checks made inside
 * it are queued with whenShown before showModal is called. PathOverride and LauncherOverride
 * change state of the whole process and undo it in their destructors, so how long they live
 * decides what a check sees.
 */
#include "tests/app/LoginTestDrive.h"
#include "tests/support/FakeHost.h"
#include "tests/support/TestRegistry.h"

#include "app/SysInfo.h"
#include "app/frmAbout.h"
#include "common/MsgBox.h"

#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The order matters: the tests give the first three one shared state through mid(0, 3) and treat
// mnuFile, the last, on its own.
const QStringList Remembered = {"mnuSetting", "mnuPPh", "mnuTools", "mnuFile"};

// PATH pointed at one folder for the life of the object.
class PathOverride
{
public:
    // The old value is read in the initializer list, before the body overwrites the variable.
    explicit PathOverride(const QString &dir) : m_old(qgetenv("PATH")) { qputenv("PATH", dir.toLocal8Bit()); }
    ~PathOverride() { qputenv("PATH", m_old); }

private:
    QByteArray m_old;
};

void makeProgram(const QString &dir, const QString &name)
{
    QFile f(dir + QLatin1Char('/') + name);
    f.open(QIODevice::WriteOnly);
    f.write("#!/bin/sh\nexit 0\n");
    f.close();
    // The owner's execute right is what lets a search for programs accept the file.
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

class LauncherOverride
{
public:
    explicit LauncherOverride(bool result)
    {
        // The lambda holds this object's address, so the object has to outlive its use as
        // launcher; the destructor installs an empty one.
        SysInfo::setLauncher([this, result](const QString &program) {
            started << program;
            return result;
        });
    }
    ~LauncherOverride() { SysInfo::setLauncher({}); }
    QStringList started;
};
} // namespace

class AboutTest : public QObject
{
    Q_OBJECT
private slots:
    void givesBackTheMenuStatesItFound_data()
    {
        QTest::addColumn<bool>("topMenus");
        QTest::addColumn<bool>("fileMenu");
        QTest::addColumn<bool>("byTitleBar");
        QTest::newRow("before log-in") << false << true << false;
        QTest::newRow("logged in") << true << true << false;
        QTest::newRow("logged in, closed by its title bar") << true << true << true;
        // With everything disabled beforehand, a window that merely enabled the menus on closing
        // would fail.
        QTest::newRow("over a working window") << false << false << false;
    }

    void givesBackTheMenuStatesItFound()
    {
        QFETCH(bool, topMenus);
        QFETCH(bool, fileMenu);
        QFETCH(bool, byTitleBar);
        FakeHost host;
        for (const QString &m : Remembered.mid(0, 3))
            host.setMenuEnabled(m, topMenus);
        host.setMenuEnabled(QStringLiteral("mnuFile"), fileMenu);
        QStringList whileOpen;
        // Captures by reference are fine here: the action runs inside showModal, while these
        // locals still exist.
        whenShown(QStringLiteral("frmAbout"), [&](QWidget *w) {
            for (const QString &m : Remembered)
                if (host.isMenuEnabled(m))
                    whileOpen << m;
            QCOMPARE(w->windowTitle(), QStringLiteral(" ABOUT MyApp"));
            QCOMPARE(w->findChild<QLabel *>(QStringLiteral("Label1(0)"))->text(), QStringLiteral("Version 2.0"));
            if (byTitleBar)
                w->close();
            else
                click(w, QStringLiteral("cmdOK"));
        });
        auto *about = new frmAbout;
        about->showModal(host.mainWidget());
        delete about;
        QVERIFY2(whileOpen.isEmpty(), qPrintable(whileOpen.join(' ')));
        for (const QString &m : Remembered.mid(0, 3))
            QCOMPARE(host.isMenuEnabled(m), topMenus);
        QCOMPARE(host.isMenuEnabled(QStringLiteral("mnuFile")), fileMenu);
    }

    void systemInformation()
    {
        MsgBoxScript script;
        QTemporaryDir dir;
        PathOverride path(dir.path());
        frmAbout about;
        {
            LauncherOverride launcher(true);
            script.answer(MsgResult::Ok);
            about.StartSysInfo(); // nothing on the PATH
            QCOMPARE(script.shown().size(), 1);
            QCOMPARE(script.shown().last().text, QStringLiteral("System Information Is Unavailable At This Time"));
            QCOMPARE(script.shown().last().title, QStringLiteral("INFORMATION"));
            QCOMPARE(script.shown().last().icon, MsgIcon::Information);
            QVERIFY(launcher.started.isEmpty());

            // kinfocenter is made first, yet hardinfo must be started, so a fixed preference
            // decides.
            makeProgram(dir.path(), QStringLiteral("kinfocenter"));
            makeProgram(dir.path(), QStringLiteral("hardinfo"));
            about.StartSysInfo();
            QCOMPARE(launcher.started, QStringList{dir.path() + QStringLiteral("/hardinfo")});
            // Still one message: a successful start shows none.
            QCOMPARE(script.shown().size(), 1);
        }
        {
            LauncherOverride launcher(false); // found, but it would not start
            script.answer(MsgResult::Ok, QStringLiteral("System Information Is Unavailable At This Time"));
            about.StartSysInfo();
            QCOMPARE(launcher.started.size(), 1);
            QCOMPARE(script.shown().size(), 2);
        }
        QVERIFY(script.failures().isEmpty());
    }
};

ZZ_TEST(AboutTest)
#include "about_test.moc"

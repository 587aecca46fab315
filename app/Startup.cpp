#include "app/Startup.h"

#include "app/StartupSteps.h"

#include "common/AppState.h"
#include "common/ChildWindow.h"
#include "common/Formats.h"
#include "common/MainWindowHost.h"
#include "common/MsgBox.h"
#include "common/ShortDateCheck.h"
#include "common/WindowRegistry.h"

#include "library/core/Clock.h"
#include "library/core/ErrorText.h"
#include "library/core/LibraryError.h"
#include "library/core/cDataGateway.h"

#include <QDate>
#include <QMainWindow>
#include <QPointer>
#include <QTime>

namespace {
const QString ProfileQuery = QStringLiteral("SELECT * FROM PROFILE");

bool hasRow(const Recordset &rs)
{
    return !(rs.IsBOF() && rs.IsEOF());
}

// A profile column without outer blanks; a column that holds no value at all
// cannot be taken into the state.
QString profileText(const Recordset &rs, const QString &column)
{
    if (rs.isNull(column))
        throw LibraryError(QStringLiteral("Kolom %1 pada profile Wajib Pajak tidak berisi nilai").arg(column));
    return rs.text(column).trimmed();
}

// Every family starts at the current month and year, first return.
void setPeriods()
{
    const QDate today = Clock::today();
    const QString month = QString::asprintf("%02d", today.month());
    const QString year = QString::asprintf("%04d", today.year());
    for (int family : {4, 15, 21, 22, 23}) {
        const AppState::Period p = App().period(family);
        *p.pemb = QStringLiteral("0");
        *p.masa = month;
        *p.tahun = year;
    }
}

void showMaximised(QMainWindow *mainWindow)
{
    if (mainWindow)
        mainWindow->setWindowState(mainWindow->windowState() | Qt::WindowMaximized);
}

// The first run: the profile is entered in the profile window before anything else.
void askForProfile(QMainWindow *mainWindow)
{
    if (mainWindow)
        mainWindow->showMaximized();
    ShowInfo(QStringLiteral("Profile Wajib Pajak Harus Di Set Terlebih Dahulu"));
    QPointer<ChildWindow> w = WindowRegistry::create(QStringLiteral("FrmProfile"));
    w->setTag(QStringLiteral("INITIALIZE"));
    w->showModal(mainWindow);
    if (w)
        w->deleteLater();
}

// Reads the profile into the state and the status bar; on the first run the
// profile window is shown instead.
void readProfile(QMainWindow *mainWindow, MainWindowHost &host)
{
    bool firstRun = false;
    {
        cDataGateway gw;
        const Recordset rs = gw.OpenRecordset(ProfileQuery);
        if (hasRow(rs)) {
            AppState &s = App();
            s.strNPWP = profileText(rs, QStringLiteral("NPWP"));
            s.strNamaWP = profileText(rs, QStringLiteral("NAMA_WP_PROFILE"));
            s.strAlamatWP = profileText(rs, QStringLiteral("ALAMAT"));
            host.setStatusText(2, s.strNamaWP);
            host.setStatusText(3, Fmt::npwp(s.strNPWP));
            host.setStatusText(4, Fmt::date(Clock::today()));
            host.setStatusText(5, Fmt::time(Clock::now().time()));
            s.strJnsWP = profileText(rs, QStringLiteral("JENIS_WP"));
        } else {
            firstRun = true;
        }
    }
    if (firstRun)
        askForProfile(mainWindow);
}

bool profileExists()
{
    cDataGateway gw;
    return hasRow(gw.OpenRecordset(ProfileQuery));
}

} // namespace

StartupResult runStartup(QMainWindow *mainWindow, MainWindowHost &host,
                         const std::function<void(const char *)> &stepDone)
{
    auto done = [&](const char *step) {
        if (stepDone)
            stepDone(step);
    };
    // Without its menu the main window offers neither the log-in nor a way out.
    if (!StartupSteps::readMenu())
        return StartupResult::EndProgram;
    done("menu");
    if (!StartupSteps::checkConnection())
        return StartupResult::EndProgram;
    done("connection");
    // The upkeep comes before the reference loads: on a new database it is the
    // upkeep that creates the tables the references go into.
    StartupSteps::prepareDatabase();
    done("upkeep");
    if (!StartupSteps::loadRefSSP())
        return StartupResult::EndProgram;
    done("account-code reference");
    if (!StartupSteps::loadRefJasa178() || !StartupSteps::loadRefJasa70())
        return StartupResult::EndProgram;
    done("services references");
    StartupSteps::ensureKppHistory();
    done("tax-office history");

    try {
        setPeriods();
        showMaximised(mainWindow);
        done("main window maximised");
        readProfile(mainWindow, host);
        if (!profileExists())
            return StartupResult::EndProgram;
        done("profile");
        if (ShortDateCheck::run() == ShortDateCheck::Result::Mismatch)
            return StartupResult::EndProgram;
        EnableMainMenu(false);
        ResetModeInput();
        done("date format, menus locked");
    } catch (const std::exception &e) {
        ShowError(ErrorText::of(e));
        EnableMainMenu(false);
    }
    return StartupResult::Continue;
}

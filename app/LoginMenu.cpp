/*
 * Switches between logged in and logged out on a click of one menu item, with App().bLoggedIn
 * choosing the direction. Logging in goes on only while its modal dialogs close with OK. Logging
 * out asks first, then clears the rights and locks the menus.
 */
#include "app/LoginMenu.h"

#include "app/MenuRights.h"
#include "app/frmFirstAdmin.h"
#include "app/frmLogin.h"

#include "common/AppState.h"
#include "common/MainWindowHost.h"
#include "common/MsgBox.h"
#include "common/Services.h"
#include "library/core/cUserAdmin.h"

#include <QPointer>

namespace {
QWidget *owner()
{
    MainWindowHost *host = mainWindowHost();
    return host ? host->mainWidget() : nullptr;
}

void setLoginCaption(const QString &caption)
{
    if (MainWindowHost *host = mainWindowHost())
        host->setMenuCaption(QStringLiteral("mnuLogin"), caption);
}

// Runs a modal dialog and gives back its OK once it has closed.
template <class Dialog> bool runDialog()
{
    // The QPointer turns null if the dialog is deleted while it is shown; that counts as not OK,
    // and deleting null does nothing.
    QPointer<Dialog> dlg = new Dialog;
    dlg->showModal(owner());
    const bool ok = dlg && dlg->OK;
    delete dlg.data();
    return ok;
}

void logIn()
{
    // A database without any user gets its first administrator before anyone logs in.
    if (!cUserAdmin().HasUsers() && !runDialog<frmFirstAdmin>())
        return;
    if (!runDialog<frmLogin>())
        return;
    App().bLoggedIn = true;
    setLoginCaption(QStringLiteral("Logout"));
    ResetModeInput();
    DisableMenuPPh();
    // Both calls go by App().strJnsWP, so the profile must have been read before a log-in.
    SetMenuPemungut();
    SetMenuDbyrSdr();
}

void logOut()
{
    if (MsgBox(QStringLiteral("Apakah Anda Benar-benar Akan Logout Dari Program?"), MsgButtons::YesNo,
               MsgIcon::Question, QStringLiteral("KONFIRMASI")) != MsgResult::Yes)
        return;
    EnableMainMenu(false);
    LoadHakMenu(nullptr);
    ResetModeInput();
    DisableMenuPPh();
    App().bLoggedIn = false;
    setLoginCaption(QStringLiteral("Login"));
}
} // namespace

void mnuLogin_Click()
{
    Trap([] {
        ResetModeInput();
        App().strNoBukti = QStringLiteral("-");
        if (App().bLoggedIn)
            logOut();
        else
            logIn();
    });
}

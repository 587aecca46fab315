/*
 * Registers the maintenance window and, once a database has been restored, brings the shared
 * AppState and the main window in line with it. One function reads the taxpayer again, the other
 * ends the session without asking. Both still update the state when there is no main window host.
 */
#include "app/DbMaintenance.h"

#include "app/frmMaintainDbase.h"

#include "common/AppState.h"
#include "common/Formats.h"
#include "common/MainWindowHost.h"
#include "common/WindowRegistry.h"
#include "library/core/cDataGateway.h"

void registerDbMaintWindows()
{
    WindowRegistry::add(QStringLiteral("frmMaintainDbase"), [] { return new frmMaintainDbase; });
}

void ReloadProfileAfterRestore()
{
    AppState &s = App();
    // Emptied first, so that a restored PROFILE table without rows leaves nothing of the previous
    // taxpayer behind.
    s.strNPWP.clear();
    s.strNamaWP.clear();
    s.strAlamatWP.clear();
    s.strJnsWP.clear();
    cDataGateway gw;
    Recordset rs = gw.OpenRecordset(QStringLiteral("SELECT * FROM PROFILE"));
    if (!(rs.IsBOF() && rs.IsEOF())) {
        rs.MoveFirst();
        s.strNPWP = rs.text(QStringLiteral("NPWP")).trimmed();
        s.strNamaWP = rs.text(QStringLiteral("NAMA_WP_PROFILE")).trimmed();
        s.strAlamatWP = rs.text(QStringLiteral("ALAMAT")).trimmed();
        s.strJnsWP = rs.text(QStringLiteral("JENIS_WP")).trimmed();
    }
    if (MainWindowHost *h = mainWindowHost()) {
        h->setStatusText(2, s.strNamaWP);
        // An empty number clears the panel instead of going through the formatter.
        h->setStatusText(3, s.strNPWP.isEmpty() ? QString() : Fmt::npwp(s.strNPWP));
    }
}

void LogoutAfterRestore()
{
    AppState &s = App();
    EnableMainMenu(false);
    s.bHakMenu.fill(false);
    s.bLoggedIn = false;
    ResetModeInput();
    DisableMenuPPh();
    if (MainWindowHost *h = mainWindowHost())
        h->setMenuCaption(QStringLiteral("mnuLogin"), QStringLiteral("Login"));
}

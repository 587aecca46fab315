/*
 * Registers a factory for the list and the entry window of each self-paid payment kind, under the
 * window's name.
 */
#include "selfpaid/Register.h"

#include "selfpaid/SelfPaidEntry.h"
#include "selfpaid/SelfPaidListWindow.h"
#include "selfpaid/frmDWklDagang.h"

#include "common/WindowRegistry.h"

void registerSelfPaidWindows()
{
    using Kind = SelfPaidPayment::Kind;
    for (Kind k : {Kind::Rent, Kind::Construction, Kind::Shipping}) {
        WindowRegistry::add(SelfPaidListWindow::makeDesign(k).windowName, [k] { return new SelfPaidListWindow(k); });
        WindowRegistry::add(SelfPaidListWindow::entryWindow(k), [k] { return new SelfPaidEntry(k); });
    }
    // The trade office stays out of the loop because its list has its own class; both names must
    // match member() and entryWindow().
    WindowRegistry::add(QStringLiteral("frmDWklDagang"), [] { return new frmDWklDagang; });
    WindowRegistry::add(QStringLiteral("frmFWklDagang"), [] { return new SelfPaidEntry(Kind::TradeOffice); });
}

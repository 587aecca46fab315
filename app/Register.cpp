/*
 * Calls the registration function of each program area in turn, so that windows can later be
 * created by name.
 */
#include "app/Register.h"

#include "app/DbMaintenance.h"
#include "app/RegisterLogin.h"
#include "counterparties/Register.h"
#include "exchange/Register.h"
#include "payments/Register.h"
#include "pph15/Register.h"
#include "pph21/Register.h"
#include "pph22/Register.h"
#include "pph23/Register.h"
#include "pph4/Register.h"
#include "printing/Register.h"
#include "profile/Register.h"
#include "selfpaid/Register.h"
#include "tariffs/Register.h"

void registerAllWindows()
{
    static bool done = false;
    if (done)
        return;
    // Set before the calls, so a second call returns at once, even one made during a registration
    // or after one that threw.
    done = true;
    registerProfileWindows();
    registerDbMaintWindows();
    registerLoginWindows();
    registerCounterpartyWindows();
    registerPph21Windows();
    registerPph23Windows();
    registerPaymentWindows();
    registerTariffWindows();
    registerPph4Windows();
    registerPph15Windows();
    registerPph22Windows();
    registerPrintingWindows();
    registerExchangeWindows();
    registerSelfPaidWindows();
}

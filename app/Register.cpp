#include "Register.h"

#include "DbMaintenance.h"
#include "RegisterLogin.h"
#include "profile/Register.h"

void registerAllWindows()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    registerProfileWindows();
    registerDbMaintWindows();
    registerLoginWindows();
}

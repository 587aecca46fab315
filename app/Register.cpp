#include "Register.h"

#include "DbMaintenance.h"

#include "profile/Register.h"

void registerAllWindows()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    registerProfileWindows();
    registerDbMaintWindows();
    // app/ windows register here as they land.
}

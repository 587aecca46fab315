#include "Register.h"

#include "RegisterLogin.h"
#include "profile/Register.h"

void registerAllWindows()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    registerProfileWindows();
    registerLoginWindows();
    // app/ windows register here as they land.
}

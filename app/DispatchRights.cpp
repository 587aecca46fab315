#include "DispatchRights.h"

// Every item is allowed for now: the log-in and rights code replaces this with
// a look-up of the logged-in user's right for the item's key (items without a
// key are always allowed).
bool dispatchAllowed(const QString &)
{
    return true;
}

#pragma once
#include <QString>

// A list is read from the stored documents, so a save can never part from it
// and a list's update call (UpdList) has nothing to write. It checks: the
// list's own code, one of its sections, and a revision of the family's return
// (`pasal`) that no later revision has superseded. `ownCode` is the list's
// code, its class "c" followed by it (the call is noted in the library's call
// log).
namespace ListUpdate {
void check(const QString &listCode, const char *ownCode, int pasal, int month, int year, int revision,
           const QString &noBukti, int section, int lastSection);
} // namespace ListUpdate

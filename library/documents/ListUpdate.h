#pragma once
#include <QString>

// The lists that are read from the stored certificates need no posting: a
// save can never part from its list. A posting is still checked: the list's
// own code, one of its sections, and a revision of the family's return that
// no later revision has superseded. `ownCode` is the list's code, its class
// "c" followed by it (the call is noted in the library's call log).
namespace ListPosting {
// Refuses a write into a revision of the family's return (`pasal`) that a
// later revision has superseded.
void requireNotSuperseded(int pasal, int month, int year, int revision);
void check(const QString &listCode, const char *ownCode, int pasal, int month, int year, int revision,
           const QString &noBukti, int section, int lastSection);
} // namespace ListPosting

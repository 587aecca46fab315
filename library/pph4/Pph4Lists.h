#pragma once
#include <QString>

// The Pasal 4 ayat (2) lists are read from the stored certificates (rent and
// construction certificates another party withheld in section 1), so a save
// can never part from its list and a list's update call writes nothing: it
// checks the list's own code, one of its sections, and a revision of the
// return that no later revision has superseded.
namespace Pph4Lists {
// `ownCode` is the list's code, its class "c" followed by it (the call is noted
// in the library's call log).
void checkUpdate(const QString &listCode, const char *ownCode, int month, int year, int revision,
                 const QString &noBukti, int section, int lastSection);
} // namespace Pph4Lists

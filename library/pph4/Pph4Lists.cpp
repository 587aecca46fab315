/*
 * Forwards a list's update call, its arguments in the same order, to the shared ListUpdate check
 * with article 4 filled in.
 */
#include "library/pph4/Pph4Lists.h"

#include "library/documents/ListUpdate.h"

void Pph4Lists::checkUpdate(const QString &listCode, const char *ownCode, int month, int year, int revision,
                            const QString &noBukti, int section, int lastSection)
{
    ListUpdate::check(listCode, ownCode, 4, month, year, revision, noBukti, section, lastSection);
}

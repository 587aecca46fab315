#include "library/pph4/Pph4Lists.h"

#include "library/documents/ListPosting.h"

void Pph4Lists::checkPosting(const QString &listCode, const char *ownCode, int month, int year, int revision,
                             const QString &noBukti, int section, int lastSection)
{
    ListPosting::check(listCode, ownCode, 4, month, year, revision, noBukti, section, lastSection);
}

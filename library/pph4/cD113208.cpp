#include "cD113208.h"

#include "Pph4Lists.h"

void cD113208::UpdList(const QString &listCode, int month, int year, int revision, const QString &noBukti, int section)
{
    Pph4Lists::checkPosting(listCode, "D113208", month, year, revision, noBukti, section, 0);
}

#include "cD113207.h"

#include "Pph4Lists.h"

void cD113207::UpdList(const QString &listCode, int month, int year, int revision, const QString &noBukti, int section)
{
    Pph4Lists::checkPosting(listCode, "D113207", month, year, revision, noBukti, section, 0);
}

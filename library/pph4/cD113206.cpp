#include "cD113206.h"

#include "Pph4Lists.h"

void cD113206::UpdList(const QString &listCode, int month, int year, int revision, const QString &noBukti, int section)
{
    Pph4Lists::checkPosting(listCode, "D113206", month, year, revision, noBukti, section, 1);
}

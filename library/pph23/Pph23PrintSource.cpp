/*
 * Takes the common return header source and sets its document type to 02.
 */
#include "library/pph23/Pph23PrintSource.h"

PrintSource Pph23PrintSource::serviceList()
{
    PrintSource s = PrintSource::returnHeader(QStringLiteral("frmListJasa"), QStringLiteral("114"));
    s.jenisDokumen = QStringLiteral("02");
    return s;
}

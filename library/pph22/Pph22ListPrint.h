#pragma once
#include "library/printing/ReportRequest.h"

#include <QString>

// What the printed Pasal 22 lists share.
namespace Pph22ListPrint {
// Place, date and the signer under a list, dated on the report date of the
// period's return (no date while none is stored).
QString closing(const ReportRequest &r);
} // namespace Pph22ListPrint

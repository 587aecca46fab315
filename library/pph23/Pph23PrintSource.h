#pragma once
#include "library/printing/PrintSource.h"

namespace Pph23PrintSource {
// The period's list of other services: its row in DS_FORM_INDUK
// ("frmListJasa", "02", "-"), stored with the return while the period has
// other services.
PrintSource serviceList();
} // namespace Pph23PrintSource

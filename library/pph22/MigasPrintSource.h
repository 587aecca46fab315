#pragma once
#include "library/printing/PrintSource.h"

namespace MigasPrintSource {
// The stored lists of the oil-and-gas payments, one per commodity: listed
// under the commodity's name (two commodities are two printable lists), each
// printed with its commodity as the description. The payments themselves are
// printed in their list only.
PrintSource lists();
} // namespace MigasPrintSource

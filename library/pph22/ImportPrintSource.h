#pragma once
#include "library/printing/PrintSource.h"

namespace ImportPrintSource {
// The stored headers of the two import payment lists, each listed once under
// "-" while it is stored; the payments themselves are printed in their list
// only. The self-paid list is a non-collector's alone.
PrintSource collected();
PrintSource selfPaid();
} // namespace ImportPrintSource

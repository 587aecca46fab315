#pragma once
#include "library/ReturnReporting.h"

// The Pasal 23/26 return in the report to the tax office: its amounts (the
// tax due of both parts against the period's SSP and PBK of article 23).
namespace Pph23Reporting {
std::unique_ptr<ReturnAmountsBranch> amounts();
ReturnReporting reporting();
} // namespace Pph23Reporting

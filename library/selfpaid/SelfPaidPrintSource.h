#pragma once
#include "library/selfpaid/SelfPaidPayment.h"

#include "library/printing/PrintSource.h"

namespace SelfPaidPrintSource {
// The list of a self-paid payment form, printable once ("-") for a period
// that holds a stored payment of the form (the trade office's return also
// with only its header row stored). The payments themselves are printed in
// their list only.
PrintSource list(SelfPaidPayment::Kind kind);
} // namespace SelfPaidPrintSource

#pragma once
#include "SelfPaidPayment.h"

class cFWklDagang : public SelfPaidPayment
{
public:
    cFWklDagang() : SelfPaidPayment(Kind::TradeOffice) {}
};

/*
 * Makes a self-paid payment whose kind is fixed as TradeOffice.
 */
#pragma once
#include "library/selfpaid/SelfPaidPayment.h"

class cFWklDagang : public SelfPaidPayment
{
public:
    cFWklDagang() : SelfPaidPayment(Kind::TradeOffice) {}
};

/*
 * Makes a self-paid payment whose kind is fixed as Construction.
 */
#pragma once
#include "library/selfpaid/SelfPaidPayment.h"

class cFJasaKonstruksi : public SelfPaidPayment
{
public:
    cFJasaKonstruksi() : SelfPaidPayment(Kind::Construction) {}
};

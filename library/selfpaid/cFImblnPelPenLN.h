/*
 * Makes a self-paid payment whose kind is fixed as Shipping.
 */
#pragma once
#include "library/selfpaid/SelfPaidPayment.h"

class cFImblnPelPenLN : public SelfPaidPayment
{
public:
    cFImblnPelPenLN() : SelfPaidPayment(Kind::Shipping) {}
};

#pragma once
#include "SelfPaidPayment.h"

class cFImblnPelPenLN : public SelfPaidPayment
{
public:
    cFImblnPelPenLN() : SelfPaidPayment(Kind::Shipping) {}
};

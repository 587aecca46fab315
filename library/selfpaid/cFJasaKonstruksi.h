#pragma once
#include "SelfPaidPayment.h"

class cFJasaKonstruksi : public SelfPaidPayment
{
public:
    cFJasaKonstruksi() : SelfPaidPayment(Kind::Construction) {}
};

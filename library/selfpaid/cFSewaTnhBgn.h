#pragma once
#include "SelfPaidPayment.h"

class cFSewaTnhBgn : public SelfPaidPayment
{
public:
    cFSewaTnhBgn() : SelfPaidPayment(Kind::Rent) {}
};

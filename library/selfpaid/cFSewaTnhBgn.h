/*
 * Makes a self-paid payment whose kind is fixed as Rent.
 */
#pragma once
#include "library/selfpaid/SelfPaidPayment.h"

class cFSewaTnhBgn : public SelfPaidPayment
{
public:
    cFSewaTnhBgn() : SelfPaidPayment(Kind::Rent) {}
};

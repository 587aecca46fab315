#pragma once
#include "library/pph22/MigasPayment.h"

// The payment form of Pasal 22 tax on an oil-and-gas sale whose collection is
// not final: section B of the list.
class cPPh22MigasTdkFinal : public MigasPayment
{
public:
    cPPh22MigasTdkFinal() : MigasPayment(1) {}
};

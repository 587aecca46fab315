#pragma once
#include "library/pph22/MigasPayment.h"

// The payment form of Pasal 22 tax on an oil-and-gas sale whose collection is
// final: section A of the list.
class cPPh22MigasFinal : public MigasPayment
{
public:
    cPPh22MigasFinal() : MigasPayment(0) {}
};

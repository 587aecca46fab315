#pragma once
#include "library/pph22/Pph22Certificate.h"

// The certificate of tax collected on domestic cigarette sales (final): the
// sales at the excise-band price B1, the rate B2 and the tax B3, which is the
// certificate's total.
class cF113305 : public Pph22Certificate
{
public:
    using Pph22Certificate::AddNew;
    using Pph22Certificate::CancelNew;
    using Pph22Certificate::OpenRecord;
    cF113305();
    static const CertificateForm &Form();

    void InitNew() override;
    void Recalc(int flag) override;

    ZZ_CELLS(B1, B2, B3)
};

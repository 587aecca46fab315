#pragma once
#include "library/documents/CertificateRecord.h"

// Pasal 26 certificate filed with the Pasal 21/26 return: services, prizes and
// pensions paid abroad, each at its rate (article 26, or a treaty rate typed).
class cF113308_A : public CertificateRecord
{
public:
    cF113308_A();
    static const CertificateForm &Form();

    void InitNew() override;
    void Recalc(int flag) override;

    ZZ_CELLS(A52, A54, A55, A62, A64, A65, A72, A74, A75)
    QVariant GetJmlA5() const { return get(QStringLiteral("JmlA5")); }
};

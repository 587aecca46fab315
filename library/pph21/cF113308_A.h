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

    ZZ_CELL(A52) ZZ_CELL(A54) ZZ_CELL(A55)
    ZZ_CELL(A62) ZZ_CELL(A64) ZZ_CELL(A65)
    ZZ_CELL(A72) ZZ_CELL(A74) ZZ_CELL(A75)
    QVariant GetJmlA5() const { return get(QStringLiteral("JmlA5")); }
};

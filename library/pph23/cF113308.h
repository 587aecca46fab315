#pragma once
#include "library/pph23/Pph23Certificate.h"

// Pasal 26 certificate of the Pasal 23/26 return: ten income rows of a foreign
// recipient at the article 26 rates (or a treaty rate typed); sales of assets
// and insurance premiums are taxed on their estimated net income. It shares the
// Pasal 23 numbering; its bond-interest attachment fills row 2.
class cF113308 : public Pph23Certificate
{
public:
    cF113308();
    static const CertificateForm &Form();

    void InitNew() override;
    void Recalc(int flag) override;

    ZZ_CELL(A12) ZZ_CELL(A14) ZZ_CELL(A15)
    ZZ_CELL(A22) ZZ_CELL(A24) ZZ_CELL(A25)
    ZZ_CELL(A32) ZZ_CELL(A34) ZZ_CELL(A35)
    ZZ_CELL(A42) ZZ_CELL(A44) ZZ_CELL(A45)
    ZZ_CELL(A52) ZZ_CELL(A54) ZZ_CELL(A55)
    ZZ_CELL(A62) ZZ_CELL(A64) ZZ_CELL(A65)
    ZZ_CELL(A72) ZZ_CELL(A74) ZZ_CELL(A75)
    ZZ_CELL(A82) ZZ_CELL(A83) ZZ_CELL(A84) ZZ_CELL(A85)
    ZZ_CELL(A92) ZZ_CELL(A93) ZZ_CELL(A94) ZZ_CELL(A95)
    ZZ_CELL(A102) ZZ_CELL(A104) ZZ_CELL(A105)
    QVariant GetJMLA5() const { return get(QStringLiteral("JMLA5")); }
};

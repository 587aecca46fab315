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

    ZZ_CELLS(A12, A14, A15, A22, A24, A25, A32, A34, A35, A42, A44, A45, A52, A54, A55, A62, A64, A65, A72, A74, A75,
             A82, A83, A84, A85, A92, A93, A94, A95, A102, A104, A105)
    QVariant GetJMLA5() const { return get(QStringLiteral("JMLA5")); }
};

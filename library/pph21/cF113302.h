#pragma once
#include "library/documents/CertificateRecord.h"
#include "library/tariffs/Tariffs.h"

#include <optional>

// Pasal 21 final certificate: severance and lump-sum pension payments on the
// severance scale (row 1), state-budget honoraria at a flat rate (row 2).
class cF113302 : public CertificateRecord
{
public:
    cF113302();
    static const CertificateForm &Form();

    void InitNew() override;
    void Recalc(int flag) override;

    ZZ_CELLS(B13, B14, B15, B23, B24, B25)
    QVariant GetJmlB5() const { return get(QStringLiteral("JmlB5")); }

private:
    std::optional<Tariffs::Scale> m_scale;
};

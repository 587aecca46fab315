#pragma once
#include "library/documents/CertificateRecord.h"

#include <optional>

// Final Pasal 23 certificate on the interest a cooperative pays on its
// members' savings: interest up to the stored minimum bears no tax, above it
// the whole interest is taxed at the stored rate.
class cF113307 : public CertificateRecord
{
public:
    cF113307();
    static const CertificateForm &Form();

    void InitNew() override;
    void Recalc(int flag) override;
    // The cooperative minimum of the tariff row (0 when there is none), read
    // once for this record.
    qint64 GetBungaMinimal();

    ZZ_CELLS(JMLPHSL, TARIFPHSL, PPHDIPTG)

private:
    std::optional<qint64> m_minimum;
};

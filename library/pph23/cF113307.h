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
    qint64 GetBungaMinimal() const;
    // The refusal of the tax `tax` of the interest `interest` (a tax of 0 is
    // the interest's up to the minimum), or empty.
    static QString taxRefusal(qint64 interest, qint64 tax, qint64 minimum);

    ZZ_CELLS(JMLPHSL, TARIFPHSL, PPHDIPTG)

private:
    mutable std::optional<qint64> m_minimum;
};

#pragma once
#include "library/pph4/Pph4Certificate.h"

// Construction services: execution, planning and supervision, each with its
// gross value, rate and tax, and the total. Kinds as the rent certificate's.
class cF113316 : public Pph4Certificate
{
public:
    using Pph4Certificate::AddNew;
    cF113316();
    static const CertificateForm &Form();

    void AddNew(ZZ_PPH4_KEY, int jenisBukti, const QString &namaWP, const QString &alamatWP, const QDate &tglSetting)
    {
        addNewKeyed(ZZ_PPH4_KEY_VALUES, jenisBukti, namaWP, alamatWP, tglSetting);
    }

    void InitNew() override;
    void Recalc(int flag) override;

    ZZ_CELLS(B13, B14, B15, B23, B24, B25, B33, B34, B35)
    QVariant GetJmlB5() const { return get(QStringLiteral("JmlB5")); }
    QVariant GetJenisBukti() const { return get(QStringLiteral("JenisBukti")); }
};

#pragma once
#include "library/pph4/Pph4Certificate.h"

// Lottery prizes: six prizes, each with its kind, gross value, rate and tax.
class cF113309 : public Pph4Certificate
{
public:
    using Pph4Certificate::AddNew;
    cF113309();
    static const CertificateForm &Form();

    void AddNew(ZZ_PPH4_KEY, const QString &namaWP, const QString &alamatWP, const QDate &tglSetting)
    {
        addNewKeyed(ZZ_PPH4_KEY_VALUES, 0, namaWP, alamatWP, tglSetting);
    }

    void InitNew() override;
    void Recalc(int flag) override;
    // A prize taxed without its kind is refused.
    static QString noKind() { return QStringLiteral("Jenis Hadiah Undian Harus Diisi"); }

    ZZ_CELLS(B12, B13, B14, B15, B22, B23, B24, B25, B32, B33, B34, B35, B42, B43, B44, B45, B52, B53, B54, B55, B62,
             B63, B64, B65)
    QVariant GetJmlB5() const { return get(QStringLiteral("JmlB5")); }
};

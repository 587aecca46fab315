#pragma once
#include "library/pph4/Pph4Certificate.h"

// Land and building rent: the location, the gross rent, the rate and the tax.
// Kind 1: the taxpayer as tenant withheld; 2: it paid the tax itself; 3:
// another party withheld from the taxpayer as landlord (NPWPLT is that party).
class cF113312 : public Pph4Certificate
{
public:
    using Pph4Certificate::AddNew;
    cF113312();
    static const CertificateForm &Form();

    void AddNew(ZZ_PPH4_KEY, int jenisBukti, const QString &namaWP, const QString &alamatWP, const QDate &tglSetting)
    {
        addNewKeyed(ZZ_PPH4_KEY_VALUES, jenisBukti, namaWP, alamatWP, tglSetting);
    }

    void InitNew() override;
    void Recalc(int flag) override;
    // A rent names the land or building.
    static QString noLocation() { return QStringLiteral("Lokasi Tanah dan/atau Bangunan Harus Diisi"); }

    ZZ_CELLS(Lokasi, JmlBruto, Tarif, PPhDiptg)
    QVariant GetJenisBukti() const { return get(QStringLiteral("JenisBukti")); }
};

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
    // A prize taxed without its kind is refused, by the window and the record.
    static QString noKind() { return QStringLiteral("Jenis Hadiah Undian Harus Diisi"); }
    QString refusal() const override;

    ZZ_CELL(B12) ZZ_CELL(B13) ZZ_CELL(B14) ZZ_CELL(B15)
    ZZ_CELL(B22) ZZ_CELL(B23) ZZ_CELL(B24) ZZ_CELL(B25)
    ZZ_CELL(B32) ZZ_CELL(B33) ZZ_CELL(B34) ZZ_CELL(B35)
    ZZ_CELL(B42) ZZ_CELL(B43) ZZ_CELL(B44) ZZ_CELL(B45)
    ZZ_CELL(B52) ZZ_CELL(B53) ZZ_CELL(B54) ZZ_CELL(B55)
    ZZ_CELL(B62) ZZ_CELL(B63) ZZ_CELL(B64) ZZ_CELL(B65)
    QVariant GetJmlB5() const { return get(QStringLiteral("JmlB5")); }
};

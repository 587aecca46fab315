#pragma once
#include "library/pph4/Pph4Certificate.h"

// Interest and discount of a bond traded on the stock exchange: the bond (a–g),
// net acquisition and sale prices (h, i), discount j = i − h, interest k, their
// sum, and the final tax: rate × holding period / time period × the sum,
// nothing while the tax is not withheld.
class cF113317 : public Pph4Certificate
{
public:
    using Pph4Certificate::AddNew;
    cF113317();
    static const CertificateForm &Form();

    void AddNew(ZZ_PPH4_KEY, const QString &userName, const QString &namaWP, const QString &alamatWP,
                const QDate &tglSetting)
    {
        Q_UNUSED(userName);
        addNewKeyed(ZZ_PPH4_KEY_VALUES, 0, namaWP, alamatWP, tglSetting);
    }

    void InitNew() override;
    void Recalc(int flag) override;
    // A final tax of 0 or less is stored only when it is not withheld.
    static bool taxAccepted(bool notWithheld, qint64 tax) { return notWithheld || tax > 0; }

    ZZ_LETS(a1, b1, c1, d1)
    ZZ_CELLS(h1, i1, j2, k2)
    QVariant GetJml() const { return get(QStringLiteral("Jml")); }
    ZZ_CELLS(TARIF, HoldingPeriode, TimePeriode, PPhFinal, TidakDipotong)
    void LetTglJatuhTempo(const QVariant &v) { set(QStringLiteral("TglJatuhTempo"), v); }
    void LetTglPerolehan(const QVariant &v) { set(QStringLiteral("TglPerolehan"), v); }
    void LetTglPenjualan(const QVariant &v) { set(QStringLiteral("TglPenjualan"), v); }
    QDate GetTglJatuhTempo() const { return dateOf(QStringLiteral("TglJatuhTempo")); }
    QDate GetTglPerolehan() const { return dateOf(QStringLiteral("TglPerolehan")); }
    QDate GetTglPenjualan() const { return dateOf(QStringLiteral("TglPenjualan")); }

private:
    QDate dateOf(const QString &field) const;
};

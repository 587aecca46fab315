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
    QString refusal() const override;

    ZZ_LET(a1) ZZ_LET(b1) ZZ_LET(c1) ZZ_LET(d1)
    ZZ_CELL(h1) ZZ_CELL(i1) ZZ_CELL(j2) ZZ_CELL(k2)
    QVariant GetJml() const { return get(QStringLiteral("Jml")); }
    ZZ_CELL(TARIF) ZZ_CELL(HoldingPeriode) ZZ_CELL(TimePeriode) ZZ_CELL(PPhFinal) ZZ_CELL(TidakDipotong)
    void LetTglJatuhTempo(const QVariant &v) { set(QStringLiteral("TglJatuhTempo"), v); }
    void LetTglPerolehan(const QVariant &v) { set(QStringLiteral("TglPerolehan"), v); }
    void LetTglPenjualan(const QVariant &v) { set(QStringLiteral("TglPenjualan"), v); }
    QDate GetTglJatuhTempo() const { return dateOf(QStringLiteral("TglJatuhTempo")); }
    QDate GetTglPerolehan() const { return dateOf(QStringLiteral("TglPerolehan")); }
    QDate GetTglPenjualan() const { return dateOf(QStringLiteral("TglPenjualan")); }

private:
    QDate dateOf(const QString &field) const;
};

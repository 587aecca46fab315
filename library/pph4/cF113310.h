#pragma once
#include "library/pph4/Pph4Certificate.h"

// Interest on deposits and savings, SBI discount and giro services, for a
// resident (kind 1) or a non-resident recipient (kind 2): eight rows; rows 1a
// to 3 with the place of deposit (DN / LN), rows 1a to 4 with an exemption
// letter (SKB) that makes the row's tax 0.
class cF113310 : public Pph4Certificate
{
public:
    using Pph4Certificate::AddNew;
    cF113310();
    static const CertificateForm &Form();
    // The rows in the order of the window: "1A", "1B", "1C", "2" … "6".
    static const QStringList &Rows();
    // The exemption rows 0 to 5 (1a, 1b, 1c, 2, 3, 4) and the place rows 1 to 5.
    static QString skbRow(int index);

    void AddNew(ZZ_PPH4_KEY, const QString &namaWP, const QString &alamatWP, const QDate &tglSetting, int jenisBukti)
    {
        addNewKeyed(ZZ_PPH4_KEY_VALUES, jenisBukti, namaWP, alamatWP, tglSetting);
    }

    void InitNew() override;
    void Recalc(int flag) override;

    // The letter number of an exemption row (0 to 5); empty when it has none.
    QString GetNoSKB(int index) const;
    void LetNoSKB1A(const QVariant &v) { set(QStringLiteral("NoSKB1A"), v); }
    void LetNoSKB1B(const QVariant &v) { set(QStringLiteral("NoSKB1B"), v); }
    void LetNoSKB1C(const QVariant &v) { set(QStringLiteral("NoSKB1C"), v); }
    void LetNoSKB2(const QVariant &v) { set(QStringLiteral("NoSKB2"), v); }
    void LetNoSKB3(const QVariant &v) { set(QStringLiteral("NoSKB3"), v); }
    void LetNoSKB4(const QVariant &v) { set(QStringLiteral("NoSKB4"), v); }
    void LetNoSKB(int index, const QVariant &v) { set(QStringLiteral("NoSKB") + skbRow(index), v); }

    ZZ_CELLS(B1A3, B1A4, B1B3, B1B4, B1C3, B1C4, B23, B24, B33, B34, B43, B44)
    ZZ_LETS(B1A5, B1B5, B1C5, B25, B35, B45, B53, B54, B55, B62, B63, B64, B65)
    ZZ_CELLS(DN1A, DN1B, DN1C, DN2, DN3, LN1A, LN1B, LN1C, LN2, LN3)
    QVariant GetJmlB5() const { return get(QStringLiteral("JmlB5")); }
    QVariant GetOPTWP() const { return get(QStringLiteral("OPTWP")); }
};

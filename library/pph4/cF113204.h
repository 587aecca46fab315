#pragma once
#include "library/documents/ReturnPayments.h"
#include "library/documents/ReturnRecord.h"

// Each cell's setter and getter, one line each.
// clang-format off
#define ZZ_RET4_LINE(L)                                                                                               \
    void LetB##L##3(const QVariant &v) { set(QStringLiteral("B" #L "3"), v); }                                        \
    void LetB##L##4(const QVariant &v) { set(QStringLiteral("B" #L "4"), v); }                                        \
    void LetB##L##5(const QVariant &v) { set(QStringLiteral("B" #L "5"), v); }                                        \
    QVariant GetB##L##3() const { return get(QStringLiteral("B" #L "3")); }                                           \
    QVariant GetB##L##4() const { return get(QStringLiteral("B" #L "4")); }                                           \
    QVariant GetB##L##5() const { return get(QStringLiteral("B" #L "5")); }
// clang-format on

// The Pasal 4 ayat (2) return ("F113204", family "113"): thirteen lines, each
// a base (column 3), a rate (column 4) and a tax (column 5): 1a interest of
// residents placed in the country (B1A31/B1A41/B1A51) and abroad (B1A32…),
// 1b of non-residents (B1B3…), 2a founder shares (B2A3…), 2b other shares
// (B2B3…), 3 bonds (B33…), 4 prizes (B43…), 5 rent withheld by the tenant
// (B53…), 6a rent paid by the landlord itself (B6A3…), 6b rent withheld by
// others (B6B3…), 7 construction withheld by the client (B73…), 8a
// construction paid by the contractor itself (B8A3…), 8b withheld by others
// (B8B3…); JmlB5 the total tax. Recalc fills bases and taxes from the stored
// certificates of the period and revision; rates are typed and change no
// amount. Attachment flags CHKC1–CHKC6, counts C1 (payment sheets) and C4
// (certificates), dates TGL_SETOR and TGL_LAPOR.
class cF113204 : public ReturnRecord
{
public:
    cF113204();
    static const ReturnForm &form();
    // The amounts payable by SSP per account code, and the payment attachment line.
    static const ReturnPayments &payments();

    // The lines in the return's order: the cells, the number, the heading
    // printed above the line (or empty) and the line's caption.
    struct Line
    {
        QString base, rate, tax;
        QString number, heading, caption;
    };
    static const QList<Line> &lines(); // 13
    // The account code caption of line 1..13 in the tax year ("" for a line
    // that shares the caption above it); the codes changed from 2007 on.
    static QString accountCode(int line, int year);

    using ReturnRecord::AddNew;
    using ReturnRecord::OpenRecord;
    using ReturnRecord::OpenReturn;

    ZZ_RET4_LINE(1B)
    ZZ_RET4_LINE(2A)
    ZZ_RET4_LINE(2B)
    ZZ_RET4_LINE(3)
    ZZ_RET4_LINE(4)
    ZZ_RET4_LINE(5)
    ZZ_RET4_LINE(6A)
    ZZ_RET4_LINE(6B)
    ZZ_RET4_LINE(7)
    ZZ_RET4_LINE(8A)
    ZZ_RET4_LINE(8B)
    // Line 1a has two places, in the country (…1) and abroad (…2).
    void LetB1A31(const QVariant &v) { set(QStringLiteral("B1A31"), v); }
    void LetB1A41(const QVariant &v) { set(QStringLiteral("B1A41"), v); }
    void LetB1A51(const QVariant &v) { set(QStringLiteral("B1A51"), v); }
    void LetB1A32(const QVariant &v) { set(QStringLiteral("B1A32"), v); }
    void LetB1A42(const QVariant &v) { set(QStringLiteral("B1A42"), v); }
    void LetB1A52(const QVariant &v) { set(QStringLiteral("B1A52"), v); }
    QVariant GetJmlB5() const { return get(QStringLiteral("JmlB5")); }

    // Attachments 1..6 (CHKC1–CHKC6: 0 or 1, an invalid QVariant while never
    // set); the counts C1 and C4.
    void LetCHKC(int box, int state) { LetLampiran(box, state); }
    QVariant GetCHKC(int box) const { return GetLampiran(box); }
    void LetC1(const QVariant &count) { setCount(QStringLiteral("C1"), count); }
    QVariant GetC1() const { return nullable(QStringLiteral("C1")); }
    void LetC4(const QVariant &count) { setCount(QStringLiteral("C4"), count); }
    QVariant GetC4() const { return nullable(QStringLiteral("C4")); }

    void LetTglSetor(const QDate &d) { set(QStringLiteral("TGL_SETOR"), d); }
    QDate GetTglSetor() const { return get(QStringLiteral("TGL_SETOR")).toDate(); }
    void LetTglLapor(const QDate &d) { set(QStringLiteral("TGL_LAPOR"), d); }
    QDate GetTglLapor() const { return get(QStringLiteral("TGL_LAPOR")).toDate(); }

    // The stored certificates of the six forms in the period and revision.
    int GetJmlBuktiPotong(const QString &npwp, int pembetulan, int masa, int tahun) const;

    // For the report on returns: the tax due JmlB5, the two amounts withheld
    // by others (6b, 8b), and line 1..11 the base of 1a in the country, 1a
    // abroad, 1b, 2a, 2b, 3, 4, 5, 6a, 7, 8a.
    qint64 GetPPhTerutang() const { return amount(QStringLiteral("JmlB5")); }
    qint64 GetNilaiPengurang1() const { return amount(QStringLiteral("B6B5")); }
    qint64 GetNilaiPengurang2() const { return amount(QStringLiteral("B8B5")); }
    qint64 GetNilaiBaris(int line) const;

    // Box 1 counts the SSP and PBK sheets (C1), box 4 the certificates (C4).
    Sheets sheetsBeside(int box) const override;

protected:
    void recalc(int mode) override;
    void initNew() override;
    QString attachmentCell(int box) const override;
};
#undef ZZ_RET4_LINE

#pragma once
#include "library/documents/ReturnPayments.h"
#include "library/documents/ReturnRecord.h"

// Each cell's setter and getter, one line each.
// clang-format off
#define ZZ_RET15_CELL(C)                                                                                              \
    void Let##C(const QVariant &v) { set(QStringLiteral(#C), v); }                                                    \
    QVariant Get##C() const { return get(QStringLiteral(#C)); }
// clang-format on

// The Pasal 15 return ("F113205", family "118"): row 1 fees paid to domestic
// shipping companies (B13/B14/B15); row 2 fees the taxpayer received as a
// domestic shipping company, from Indonesia (2a B2A3…) and from abroad (2b
// B2B3…), less the Pasal 24 credit (2c B2C5) and the tax others withheld (2d
// B2D5), B2D1 the rest to pay (below zero an excess credit); row 3 charter
// fees paid to foreign companies (B33…); row 4 charter fees the taxpayer
// received as a foreign company, paid itself (4a B4A3…) or withheld by others
// (4b B4B3…); row 5 charter fees paid to domestic airlines (B53…). JmlB5 the
// total: an excess credit of row 2 never lowers the rest. Recalc fills the
// amounts from the running totals of the stored certificates and Pasal 24
// rows; the seven rates are typed (a new return takes the tariffs) and change
// no amount. Attachments chkC1–chkC5 with the counts C1 and C4; dates DtB
// (payment) and DtL (report).
class cF113205 : public ReturnRecord
{
public:
    cF113205();
    static const ReturnForm &form();
    // The amounts payable by SSP per account code, and the payment attachment line.
    static const ReturnPayments &payments();
    // The account code caption of row 1..5 in the tax year (rows 1 and 2 share
    // one, so do 3 and 4a).
    static QString accountCode(int row, int year);

    void AddNew(const QString &npwp, const QString &namaWP, qint16 masa, qint16 tahun, qint16 pembetulan,
                const QDate &awalMasaBerikut, const QDate &tglSetting, const QString &alamatWP);
    void OpenRecord(const QString &npwp, qint16 masa, qint16 tahun, qint16 pembetulan)
    {
        openPeriod(npwp, masa, tahun, pembetulan);
    }

    ZZ_RET15_CELL(B13)
    ZZ_RET15_CELL(B14)
    ZZ_RET15_CELL(B15)
    ZZ_RET15_CELL(B2A3)
    ZZ_RET15_CELL(B2A4)
    ZZ_RET15_CELL(B2A5)
    ZZ_RET15_CELL(B2B3)
    ZZ_RET15_CELL(B2B4)
    ZZ_RET15_CELL(B2B5)
    ZZ_RET15_CELL(B2C5)
    ZZ_RET15_CELL(B2D5)
    ZZ_RET15_CELL(B33)
    ZZ_RET15_CELL(B34)
    ZZ_RET15_CELL(B35)
    ZZ_RET15_CELL(B4A3)
    ZZ_RET15_CELL(B4A4)
    ZZ_RET15_CELL(B4A5)
    ZZ_RET15_CELL(B4B3)
    ZZ_RET15_CELL(B4B4)
    ZZ_RET15_CELL(B4B5)
    ZZ_RET15_CELL(B53)
    ZZ_RET15_CELL(B54)
    ZZ_RET15_CELL(B55)
    qint64 GetB2D1() const { return amount(QStringLiteral("B2D1")); }
    QVariant GetJmlB5() const { return get(QStringLiteral("JmlB5")); }

    // Attachments 1..5: 0, 1, or an invalid QVariant while never set.
    void LetChkC(int box, int state) { LetLampiran(box, state); }
    QVariant GetChkC(int box) const { return GetLampiran(box); }
    void LetC1(const QVariant &count) { setCount(QStringLiteral("C1"), count); }
    QVariant GetC1() const { return nullable(QStringLiteral("C1")); }
    void LetC4(const QVariant &count) { setCount(QStringLiteral("C4"), count); }
    QVariant GetC4() const { return nullable(QStringLiteral("C4")); }

    void LetDtB(const QDate &d) { set(QStringLiteral("DtB"), d); }
    QDate GetDtB() const { return get(QStringLiteral("DtB")).toDate(); }
    void LetDtL(const QDate &d) { set(QStringLiteral("DtL"), d); }
    QDate GetDtL() const { return get(QStringLiteral("DtL")).toDate(); }

    // The stored certificates of the three forms in the period and revision
    // (the Pasal 24 rows are no certificates).
    int GetJmlBuktiPotong(const QString &npwp, int pembetulan, int masa, int tahun) const;

    // For the report on returns: the tax due, the tax withheld by another
    // party (4b), the tax paid through the trade office, and line 1..8
    // B13, B2A3, B2B3, B2C5 + B2D5, B33, B4A3, B4B3, B53.
    qint64 GetPPhTerutang() const { return amount(QStringLiteral("JmlB5")); }
    qint64 GetNilaiPengurang() const { return amount(QStringLiteral("B4B5")); }
    qint64 GetJmlSetor() const;
    qint64 GetNilaiBaris(int line) const;

    // Box 1 counts the SSP and PBK sheets (C1), box 4 the certificates (C4).
    Sheets sheetsBeside(int box) const override;

protected:
    void recalc(int mode) override;
    void initNew() override;
    QString attachmentCell(int box) const override;
};
#undef ZZ_RET15_CELL

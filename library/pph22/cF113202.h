#pragma once
#include "library/documents/ReturnPayments.h"
#include "library/documents/ReturnRecord.h"

// Each cell's setter and getter, one line each.
// clang-format off
#define ZZ_RET_CELL(Name)                                                                                             \
    void Let##Name(const QVariant &v) { set(QStringLiteral(#Name), v); }                                              \
    QVariant Get##Name() const { return get(QStringLiteral(#Name)); }
// clang-format on

// The Pasal 22 return ("F113202", family "112"). Rows: 1 industry and
// exporters (B13/B14/B15, B11 the typed description), 2 cigarette industry
// (B23…), 3 purchases by treasurers and appointed bodies (B33…, typed), 4a and
// 4b imports with and without API (B4a3…, B4b3…), 5 auctions (B53…, typed),
// 6a and 6b oil-and-gas sales, final and not final (B6a3/B6a5, B6b3/B6b5);
// TotB their total. Recalc fills rows 1, 2, 4a, 4b, 6a and 6b from the stored
// certificates and payments of the period and revision; rates, rows 3 and 5
// and B11 are typed.
class cF113202 : public ReturnRecord
{
public:
    cF113202();
    static const ReturnForm &form();
    // The amounts payable by SSP per account code, and the payment attachment line.
    static const ReturnPayments &payments();
    // The typed and computed cells in the order the return lists them
    // (B13, B14, B15, B23, … B6b3, B6b5).
    static const QStringList &rowCells();
    // The account code and deposit type ("MAP/KJS") of row 1..8 (1, 2, 3, 4a,
    // 4b, 5, 6a, 6b) in the tax year: the codes changed from 2007 on.
    static QString accountCode(int row, int year);
    // The lines of the return as it is printed: number, caption and the row
    // (1..8 as above), or row 0 for the heading of rows 4 and 6.
    struct Line
    {
        QString number, caption;
        int row;
    };
    static const QList<Line> &lines();
    // The value, rate (empty for rows 6a and 6b) and tax cells of row 1..8.
    static QString valueCell(int row);
    static QString rateCell(int row);
    static QString taxCell(int row);
    // The attachment lines 0..7: caption, and for lines 1 and 2 the count's
    // cell and the text after it.
    struct Attachment
    {
        QString caption, countCell, afterCount;
    };
    static const QList<Attachment> &attachments();

    void AddNew(const QString &npwp, const QString &kdForm, const QString &jenisDokumen, qint16 masa, qint16 tahun,
                qint16 pembetulan, const QString &noBukti, const QString &kdJenisPajak, const QString &namaWP,
                const QString &alamatWP, const QDate &awalMasaBerikut, const QDate &tglSetting, const QString &jenisWP);
    // Year and revision as the period texts ("2007", "1").
    void OpenRecord(const QString &npwp, qint16 masa, const QString &tahun, const QString &pembetulan);

    ZZ_RET_CELL(B11)
    ZZ_RET_CELL(B13)
    ZZ_RET_CELL(B14)
    ZZ_RET_CELL(B15)
    ZZ_RET_CELL(B23)
    ZZ_RET_CELL(B24)
    ZZ_RET_CELL(B25)
    ZZ_RET_CELL(B33)
    ZZ_RET_CELL(B34)
    ZZ_RET_CELL(B35)
    ZZ_RET_CELL(B4a3)
    ZZ_RET_CELL(B4a4)
    ZZ_RET_CELL(B4a5)
    ZZ_RET_CELL(B4b3)
    ZZ_RET_CELL(B4b4)
    ZZ_RET_CELL(B4b5)
    ZZ_RET_CELL(B53)
    ZZ_RET_CELL(B54)
    ZZ_RET_CELL(B55)
    ZZ_RET_CELL(B6a3)
    ZZ_RET_CELL(B6a5)
    ZZ_RET_CELL(B6b3)
    ZZ_RET_CELL(B6b5)
    QVariant GetTotB() const { return get(QStringLiteral("TotB")); }

    // Payment date and report date; an invalid QDate when none is set.
    void LetTglSetor(const QDate &d) { set(QStringLiteral("TGL_SETOR"), d); }
    QDate GetTglSetor() const { return get(QStringLiteral("TGL_SETOR")).toDate(); }
    void LetTglLapor(const QDate &d) { set(QStringLiteral("TGL_LAPOR"), d); }
    QDate GetTglLapor() const { return get(QStringLiteral("TGL_LAPOR")).toDate(); }
    // Attachments 0..7 (LetLampiran, GetLampiran); the sheet counts beside
    // attachments 1 and 2.
    void LetC2(const QVariant &count) { setCount(QStringLiteral("C2"), count); }
    QVariant GetC2() const { return nullable(QStringLiteral("C2")); }
    void LetC3(const QVariant &count) { setCount(QStringLiteral("C3"), count); }
    QVariant GetC3() const { return nullable(QStringLiteral("C3")); }

    // Sheets of the payment forms paid by importers and buyers of the period
    // and revision (the count beside attachment 1).
    int GetJmlBuktiPotong(const QString &npwp, int masa, int tahun, int pembetulan) const;

    // For the report on returns: the tax due TotB; line 1..8 the value of rows
    // 1, 2, 3, 4a, 4b, 5, 6a and 6b.
    qint64 GetPPhTerutang() const { return amount(QStringLiteral("TotB")); }
    qint64 GetNilaiBaris(int line) const;
    // The period's article-22 SSPs and the tax the importers and buyers of
    // rows 4a, 4b, 6a and 6b paid themselves.
    qint64 GetJumlahSSP(const QString &npwp, const QString &masa, const QString &tahun) const override;

    // Box 1 counts the payment forms paid by importers and buyers (C2), box 2
    // the SSP and PBK sheets (C3).
    Sheets sheetsBeside(int box) const override;

protected:
    void recalc(int mode) override;
    void initNew() override;
    QString attachmentCell(int box) const override;
};
#undef ZZ_RET_CELL

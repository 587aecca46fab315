#pragma once
#include "library/documents/ReturnPayments.h"
#include "library/documents/ReturnRecord.h"

// The Pasal 21/26 return ("F113201", family "111"). Rows 1 to 14 of the first
// section hold count, gross and tax in B13/B14/B15, B33/B34/B35, then B43/B44/B45
// up to B153/B154/B155; the final section B193/B194/B195 and B203/B204/B205.
// Rows 1 and 2 and every count are typed; Recalc fills the other rows from the
// stored certificates of the period and revision, and the totals.
class cF113201 : public ReturnRecord
{
public:
    cF113201();
    static const ReturnForm &form();
    // The amounts payable by SSP per account code, and the payment attachment line.
    static const ReturnPayments &payments();
    // The cells of return row 1..14 (count, gross, tax), final row 1..2 as 15, 16.
    static QString countCell(int row);
    static QString grossCell(int row);
    static QString taxCell(int row);
    // The caption of return row 1..14, final rows 15 and 16 ("1. Pegawai Tetap").
    static QString rowCaption(int row);
    // The account code and deposit type ("MAP/KJS") of return row 1..14, final
    // rows 15 and 16, in the tax year: the codes changed from 2007 on.
    static QString accountCode(int row, int year);

    using ReturnRecord::AddNew;
    void OpenRecord(const QString &npwp, qint16 masa, qint16 tahun, qint16 pembetulan)
    {
        openPeriod(npwp, masa, tahun, pembetulan);
    }

    // Payment date and report date; an invalid QDate when none is set.
    void LetDtB(const QDate &d) { set(QStringLiteral("DtB"), d); }
    QDate GetDtB() const { return get(QStringLiteral("DtB")).toDate(); }
    void LetTglLapor(const QDate &d) { set(QStringLiteral("tgl_lapor"), d); }
    QDate GetTglLapor() const { return get(QStringLiteral("tgl_lapor")).toDate(); }
    // Attachment boxes 1..4 (0 or 1) and the counts beside boxes 1 and 4: an
    // invalid QVariant while none is set or stored.
    void LetchkC(int box, int state) { LetLampiran(box, state); }
    QVariant GetchkC(int box) const { return GetLampiran(box); }
    void LetC1(const QVariant &count) { setCount(QStringLiteral("C1"), count); }
    QVariant GetC1() const { return nullable(QStringLiteral("C1")); }
    void LetC4(const QVariant &count) { setCount(QStringLiteral("C4"), count); }
    QVariant GetC4() const { return nullable(QStringLiteral("C4")); }

    // For the report on returns: the tax due of the first section (JmlB185) and
    // of the final section (JmlB215); line 1..14 the gross of rows 1..14, lines
    // 15 and 16 the gross of the final rows.
    qint64 GetPPhTerutang() const { return amount(QStringLiteral("JmlB185")); }
    qint64 GetPPhTerutang2() const { return amount(QStringLiteral("JmlB215")); }
    qint64 GetNilaiBaris(int line) const;

    // Attachment count of the certificates: the stored F113301, F113302 and
    // F113308_A of the period and revision, drafts left out. The SSP and PBK
    // sheets are counted by every return (ReturnRecord).
    int GetJmlBuktiPotong(const QString &npwp, int pembetulan, int masa, int tahun) const;

    // Box 1 counts the SSP and PBK sheets (C1), box 4 the certificates (C4).
    Sheets sheetsBeside(int box) const override;

protected:
    void recalc(int mode) override;
    void initNew() override;
    QString attachmentCell(int box) const override;
};

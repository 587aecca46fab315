#pragma once
#include "library/documents/ReturnPayments.h"
#include "library/documents/ReturnRecord.h"

#include <QDate>

// The Pasal 23/26 return ("F113203", family "114"). Cells B<section><row><column>:
// section 1 Pasal 23, rows 1 to 8, the other services 9A to 9C and the typed
// row 10; section 2 Pasal 26, rows 1 to 10; columns 1 kind, 2 account code,
// 3 gross, 4 net-income percentage, 5 rate, 6 tax. JMLB16 and JMLB26 are the
// two totals of tax. Recalc fills the gross and tax of every row but 10 from
// the stored certificates of the period and revision, and the kinds of 9A to
// 9C from their other services; rates, percentages, codes and row 10 are typed.
class cF113203 : public ReturnRecord
{
public:
    cF113203();
    static const ReturnForm &form();
    // The amounts payable by SSP per account code, and the payment attachment line.
    static const ReturnPayments &payments();
    // The account code and deposit type ("MAP/KJS") shown beside rows 1..8 of
    // the Pasal 23 part and, as 9..18, rows 1..10 of the Pasal 26 part, in the
    // tax year: the codes changed from 2007 on.
    static QString accountCode(int row, int year);
    // The caption of row 1..8 of Pasal 23 (section 1) or 1..10 of Pasal 26
    // (section 2), after the row's number: the window breaks it where a '\n'
    // stands, the printed return reads it on one line.
    static QString rowCaption(int section, int row);
    // The row cells of the two parts in the order the return lists them:
    // "1".."8", "9A".."9C", "10" of section 1 and "1".."10" of section 2.
    static const QStringList &rows(int section);
    // A row's cell of a column (1..6); empty when the row has no such cell.
    static QString cell(int section, const QString &row, int column);

    void AddNew(const QString &npwp, const QString &kdForm, const QString &jenisDokumen, qint16 masa, qint16 tahun,
                qint16 pembetulan, const QString &noBukti, const QString &kdJenisPajak, const QDate &tglSetting,
                const QString &namaWP, const QString &alamatWP, const QDate &awalMasaBerikut);
    using ReturnRecord::OpenRecord;
    using ReturnRecord::OpenReturn;

    // The stored kinds of the other-services rows: "00", the period's generic
    // text (row A), a service code, from April 2007 on followed by its list digit.
    QString GetJenisJasaA() const { return get(QStringLiteral("B19A1")).toString(); }
    QString GetJenisJasaB() const { return get(QStringLiteral("B19B1")).toString(); }
    QString GetJenisJasaC() const { return get(QStringLiteral("B19C1")).toString(); }

    void LetTglSetor(const QDate &d) { set(QStringLiteral("TGL_SETOR"), d); }
    QDate GetTglSetor() const { return get(QStringLiteral("TGL_SETOR")).toDate(); }
    void LetTglLapor(const QDate &d) { set(QStringLiteral("TGL_LAPOR"), d); }
    QDate GetTglLapor() const { return get(QStringLiteral("TGL_LAPOR")).toDate(); }

    // Attachment boxes 1..6 (CHKC1..CHKC6) through LetLampiran/GetLampiran;
    // the sheet counts beside boxes 1, 4 and 5.
    void LetC1(const QVariant &count) { setCount(QStringLiteral("C1"), count); }
    QVariant GetC1() const { return nullable(QStringLiteral("C1")); }
    void LetC4(const QVariant &count) { setCount(QStringLiteral("C4"), count); }
    QVariant GetC4() const { return nullable(QStringLiteral("C4")); }
    void LetC5(const QVariant &count) { setCount(QStringLiteral("C5"), count); }
    QVariant GetC5() const { return nullable(QStringLiteral("C5")); }

    // Stored F113306 and F113308 of the period and revision; stored F113307.
    int GetJmlBuktiPotong(const QString &npwp, int masa, int tahun, int pembetulan) const;
    int GetJmlBuktiPotong2(const QString &npwp, int masa, int tahun, int pembetulan) const;
    // The SSPs and the PBKs of article 23 of the period (count beside attachment 1).
    int GetJmlSSPPBK(const QString &npwp, int masa, int tahun) const;

    // For the report on returns: JMLB16, JMLB26; line 1..22 the gross of rows
    // 1..8, 9A..9C, 10 of Pasal 23 and rows 1..10 of Pasal 26.
    qint64 GetPPhTerutang() const { return amount(QStringLiteral("JMLB16")); }
    qint64 GetPPhTerutang2() const { return amount(QStringLiteral("JMLB26")); }
    qint64 GetNilaiBaris(int line) const;

    // Whether the period of the return has other services (its list is
    // stored with it, in DS_FORM_INDUK under "frmListJasa").
    bool hasServices() const { return m_services; }

    // Box 1 counts the SSP and PBK sheets (C1), box 4 the certificates (C4),
    // box 5 the final certificates on cooperatives' interest (C5).
    Sheets sheetsBeside(int box) const override;

protected:
    void recalc(int mode) override;
    void initNew() override;
    void saveAlso() override;
    QString attachmentCell(int box) const override;

private:
    bool m_services = false;
};

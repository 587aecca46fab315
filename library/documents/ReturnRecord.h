#pragma once
#include "library/documents/DocumentKey.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <functional>
#include <initializer_list>

// One cell of a return: a column of the return's own row table.
struct ReturnCell
{
    // Rate: a percent in exact hundredths below 100, kept in the stored form
    // ("2.50"); Percent: the same up to 100 included (a share of the gross).
    enum Type { Text, Amount, Integer, Date, Rate, Percent };
    QString column;
    Type type = Amount;

    // The column's definition in the return's own table.
    static QString sqlType(Type type);
};

// What sets one return apart: its form code, its family and the cells of its own
// row (the table named after the form code). A family adds its cells to its
// table (cF1132xx.cpp) together with the migration that adds their columns.
struct ReturnForm
{
    QString kdForm;
    QString kdJenisPajak;
    QList<ReturnCell> cells;

    // Schema step: the cells as columns of the return's own table.
    void addColumns(QSqlDatabase db) const;
};

// The engine shared by the five returns: the header in DS_FORM_INDUK, the
// return's own row, creating, opening, saving, and copying a revision into the
// next one through the document catalogue. Each cF1132xx is a thin subclass
// that gives its form, its own argument lists and its computation (recalc).
class ReturnRecord
{
public:
    virtual ~ReturnRecord();
    ReturnRecord(const ReturnRecord &) = delete;
    ReturnRecord &operator=(const ReturnRecord &) = delete;

    const ReturnForm &form() const { return m_form; }
    const DocumentKey &key() const { return m_key; }
    bool isLoaded() const { return m_loaded; }
    bool isNew() const { return m_new; }
    // False for a return the document index holds without its own row: its
    // cells are all empty. What writes the return out (the report file)
    // refuses it with requireOwnRow, in the words for a damaged database.
    bool hasOwnRow() const { return m_ownRow; }
    void requireOwnRow() const;

    // Cells by column name (header cells included): NAMA_WP, ALAMAT_WP, JENIS_WP,
    // TGL_AWAL_MASA_BERIKUT, TGL_SETTING and the family's own.
    QVariant get(const QString &column) const;
    // An amount cell; a value no writer leaves there throws StoredValue::Damaged.
    qint64 amount(const QString &column) const;
    // The name under which a sum going into `cell` is refused:
    // "JmlB164 SPT F113201 masa pajak 05/2007".
    QString sumName(const QString &cell) const;
    qint64 hundredths(const QString &column) const; // a rate cell, in hundredths of a percent
    // A rate cell takes a number, the stored form ("2.5") or Indonesian text
    // ("2,5"): 0 or more and below 100 (a percent cell: up to 100), kept to the
    // hundredth; anything else is refused and changes nothing.
    void set(const QString &column, const QVariant &value);

    // Attachment box `box` of the return: 0 or 1, an invalid QVariant while
    // never set nor stored. A box the return does not have is an error.
    void LetLampiran(int box, int state);
    QVariant GetLampiran(int box) const;
    // The sheet count kept in `cell` beside an attachment box (see setCount):
    // an invalid QVariant while empty.
    void LetCount(const QString &cell, const QVariant &count) { setCount(cell, count); }
    QVariant GetCount(const QString &cell) const { return nullable(cell); }

    // What stands beside attachment box `box`: the cell of its sheet count
    // and the sheets the period holds now; no cell for a box without a count.
    struct Sheets
    {
        QString cell;
        int now = 0;
    };
    virtual Sheets sheetsBeside(int box) const;
    // The attachment boxes as the return window sets them when it opens the
    // return: a box never stored is ticked, and each ticked box with a count
    // takes the sheets counted now; a cleared box stays cleared. The print
    // and the report file show the return so, as its window shows it.
    void openAttachments();

    // Recomputes every derived cell (mode 1: from the stored documents).
    void Recalc(qint16 mode);
    // Gives the cells of a newly made return their starting values.
    void InitNew();
    // Stores the header row and the return's own row, in one transaction;
    // refused in a revision that a later revision of the period superseded.
    void SaveRecord();

    // The payments of a period, read from the running totals of its current
    // revision (PaymentPeriod): SSP, the sheets and amount of the return's
    // article in the period ("MM", "YYYY"; other texts give 0); PBK, those of the
    // article given, the draft "-" left out.
    int GetJmlLembarSSP(const QString &npwp, const QString &masa, const QString &tahun) const;
    // A return whose rows take payments collected by others adds their tax.
    virtual qint64 GetJumlahSSP(const QString &npwp, const QString &masa, const QString &tahun) const;
    int GetJmlLembarPBK(const QString &npwp, int pasal, int masa, int tahun) const;
    qint64 GetJumlahPBK(const QString &npwp, int pasal, int masa, int tahun) const;

    // Copying revision n−1 into revision n. The first step copies every document
    // of the revision; the second brings the new revision's return up to date.
    void CopyPembetulan(const QString &npwp, const QString &kdJenisPajak, qint16 masa, qint16 tahun,
                        qint16 pembetulanSebelum);
    void CopyPembetulan2(const QString &npwp, const QString &kdJenisPajak, qint16 masa, qint16 tahun,
                         qint16 pembetulanSebelum);
    // The same from revision n−1 stored under the NPWP held before a move to
    // another tax office; the copy is stored under the current NPWP.
    void CopyPembetulanNPWPLama(const QString &npwpLama, const QString &npwp, const QString &kdJenisPajak, qint16 masa,
                                qint16 tahun, qint16 pembetulanSebelum);
    void CopyPembetulanNPWPLama2(const QString &npwpLama, const QString &npwp, const QString &kdJenisPajak, qint16 masa,
                                 qint16 tahun, qint16 pembetulanSebelum);

protected:
    ReturnRecord(const ReturnForm &form, const char *className);

    // Records a call in the library call log under this class's name.
    void note(const char *operation, const QVariantList &args) const;
    // Checks the form code and family code a caller passed against this return.
    void checkForm(const QString &kdForm, const QString &jenisDokumen, const QString &kdJenisPajak) const;
    // The return's key; an empty document number stands as "-".
    DocumentKey keyFor(const QString &npwp, int masa, int tahun, int pembetulan,
                       const QString &noBukti = QString()) const;

    // A new return in memory under key; nothing is stored before SaveRecord.
    void startNew(const DocumentKey &key, const QString &namaWP, const QString &alamatWP, const QDate &awalMasaBerikut,
                  const QDate &tglSetting, const QString &jenisWP = QString());
    // Loads a stored return; the new return just started under the same key is
    // kept as it is. A return neither stored nor new is an error.
    void open(const DocumentKey &key);
    // AddNew and OpenRecord of a return addressed by the whole document key
    // (a family that takes them makes them public with a using-declaration):
    // the call logged, the form and family checked, the return started (with
    // its starting values) or opened.
    void AddNew(const QString &npwp, const QString &kdForm, const QString &jenisDokumen, qint16 masa, qint16 tahun,
                qint16 pembetulan, const QString &noBukti, const QString &kdJenisPajak, const QString &namaWP,
                const QString &alamatWP, const QDate &awalMasaBerikut, const QDate &tglSetting);
    void OpenRecord(const QString &npwp, const QString &kdForm, const QString &jenisDokumen, qint16 masa, qint16 tahun,
                    qint16 pembetulan, const QString &noBukti, const QString &kdJenisPajak);
    // OpenRecord of the period's return by the whole key: the form's own code
    // and tax kind, document kind "01", no number ("-").
    void OpenReturn(const QString &npwp, qint16 masa, qint16 tahun, qint16 pembetulan);
    // The checks and start of AddNew by the whole key, without its log entry
    // and starting values.
    void startByKey(const QString &npwp, const QString &kdForm, const QString &jenisDokumen, qint16 masa, qint16 tahun,
                    qint16 pembetulan, const QString &noBukti, const QString &kdJenisPajak, const QString &namaWP,
                    const QString &alamatWP, const QDate &awalMasaBerikut, const QDate &tglSetting);
    // OpenRecord of a return addressed by its period and revision.
    void openPeriod(const QString &npwp, qint16 masa, qint16 tahun, qint16 pembetulan);
    // The starting dates of a new return: payment no earlier than the tax
    // month (the setting's date when later), report no earlier than the month
    // after it, nor than the payment.
    void startDates(const QString &paymentCell, const QString &reportCell);

    // The family's computation; the engine's Recalc calls it.
    virtual void recalc(int mode);
    // Starting values of the family's cells (default: empty values).
    virtual void initNew();
    // The second copy step on the new revision: open, recompute, save.
    virtual void finishCopy(const DocumentKey &newKey);
    // What the family stores with its return, inside the save's transaction.
    virtual void saveAlso() {}

    void saveNow();

    // `cell` set to the sum of `parts`, which is returned; a sum past fifteen
    // digits throws StoredValue::SumTooLarge and sets nothing.
    qint64 setSum(const QString &cell, std::initializer_list<qint64> parts);

    // The cell that keeps attachment box `box`; empty when the return has no
    // such box (the default: a return without attachment boxes). Boxes are
    // numbered from 0 (or 1) on, below MaxAttachmentBox.
    virtual QString attachmentCell(int box) const;
    static constexpr int MaxAttachmentBox = 16;
    // The SSP and PBK sheets of the return's article in its period.
    int paymentSheets() const;
    // The two counts most returns keep: the SSP and PBK sheets beside box 1
    // (C1), the certificates beside box 4 (C4).
    Sheets paymentsAndCertificates(int box, const std::function<int()> &certificates) const;
    // A sheet count beside an attachment box: a whole number, 0 or more; an
    // empty text stands for 0, anything else is refused and changes nothing.
    void setCount(const QString &cell, const QVariant &count);
    // A cell holding a whole number as text, or an invalid QVariant while empty.
    QVariant nullable(const QString &cell) const;

private:
    void checkFamily(const QString &kdJenisPajak) const;
    QList<ReturnCell> allCells() const;
    static QVariant emptyValue(ReturnCell::Type type);
    void requireFits(const QString &column, qint64 v) const;

    ReturnForm m_form;
    const char *m_className;
    DocumentKey m_key;
    QHash<QString, QVariant> m_values; // by upper-case column name
    bool m_loaded = false;
    bool m_new = false;
    bool m_ownRow = true;
};

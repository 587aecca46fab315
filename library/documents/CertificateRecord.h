#pragma once
#include "library/core/DraftRows.h"
#include "library/core/NameCache.h"
#include "library/core/Recordset.h"
#include "library/documents/CertificateForm.h"
#include "library/documents/DocumentKey.h"

#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

#include <QDate>
#include <QHash>
#include <QStringList>

// The long key the certificate windows pass to their record calls:
// NPWP, KD_FORM, JENIS_DOKUMEN, month, year, revision, NOBUKTI, KD_JENIS_PAJAK.
#define ZZ_CERT_KEY                                                                                                    \
    const QString &npwp, const QString &kdForm, const QString &jenisDokumen, int month, int year, int revision,        \
        const QString &noBukti, const QString &kdJenisPajak
#define ZZ_CERT_KEY_VALUES npwp, kdForm, jenisDokumen, month, year, revision, noBukti, kdJenisPajak

// One certificate of a form: a draft or a stored certificate, its row in rsData,
// the generic set/get behind every Let…/Get…, the life cycle (AddNew → OpenNew →
// InitNew → … → SaveRecord or CancelNew), and the bookkeeping that keeps stored
// amounts stable: Recalc rewrites a derived cell only when one of its inputs was
// set after the cell itself (or the record is a new draft and the cell was never
// set by hand). Month, year and revision are whole numbers.
class CertificateRecord
{
public:
    explicit CertificateRecord(const CertificateForm &form);
    virtual ~CertificateRecord() = default;
    CertificateRecord(const CertificateRecord &) = delete;
    CertificateRecord &operator=(const CertificateRecord &) = delete;

    // A new, empty certificate of the period under `noBukti` (the draft number):
    // a draft of this program run's own (DraftRows), never written to the
    // database, so that another clerk's draft of the same period is never
    // touched; an earlier draft of this run under that key is replaced. Under
    // any other number the certificate is stored at once, and a stored
    // certificate is never replaced.
    // `kind`: the certificate's kind, for a form that has kinds (refused when it
    // is not one of them); `tglSetting`: the day the return was set up, for a
    // form whose drafts start dated.
    void AddNew(const QString &npwp, const QString &namaWP, int month, int year, const QString &noBukti, int revision,
                const QString &alamatWP, int kind = 0, const QDate &tglSetting = QDate());
    void OpenNew(const QString &npwp, int month, int year, const QString &noBukti, int revision);
    void OpenRecord(const QString &npwp, int month, int year, const QString &noBukti, int revision);
    // A new certificate of the period under the draft number held in memory
    // only, for a batch that fills it and asks its rules line after line:
    // nothing is read or written for it (SaveRecord finds no row to store).
    void OpenDetached(const QString &npwp, int month, int year, int revision, int kind = 0);
    // Every cell to its empty value; a form adds its own starting values.
    virtual void InitNew();
    void SetMode(int isNew, int isEdit, int flag);
    void RefreshData();
    // Recomputes the derived cells; the argument is the windows' 1.
    virtual void Recalc(int flag) = 0;
    // Stores the certificate under the number it holds, in one transaction. A
    // draft becomes the numbered certificate (a row of its own, as the record
    // holds it); an empty number, the draft number
    // or a number another certificate of the family holds in the same tax year
    // and revision is refused, and so is any save into a revision of the
    // family's return that a later revision has superseded.
    void SaveRecord();
    // The first rule of its form the certificate breaks as it stands, in the
    // words its window uses for the same fault; nothing refused when it keeps
    // them all. SaveRecord asks it before anything is written; what only reads
    // or copies stored certificates (a revision, another tax office) does not.
    CertificateRefusal refusal() const;
    // The refusal of its date rule for the day `d`, the certificate left as it is.
    CertificateRefusal refusalOfDate(const QDate &d) const;
    // Drops this run's draft under `noBukti` when that is the draft number; any
    // other number (an empty one included) leaves everything untouched.
    void CancelNew(const QString &npwp, int month, int year, int revision, const QString &noBukti);
    void DeleteRecord(const QString &npwp, const QString &kdForm, const QString &jenisDokumen, int month, int year,
                      int revision, const QString &noBukti, const QString &kdJenisPajak);
    // Stored certificates of the family with that number in the tax year and
    // revision (column Nobukti); empty: the number is free.
    Recordset CekNoBukti(const QString &npwp, int year, const QString &noBukti, int revision);

    Recordset rsData() const { return m_rs; }
    // A field by the name the row shows it under.
    void set(const QString &field, const QVariant &value);
    // The same as set(field.name, value) for a field of this record's form,
    // without looking the name up again row after row. Returns the value the
    // cell now holds.
    QVariant set(const FieldDef &field, const QVariant &value);
    // The same with a value that set() returned for that field before: a batch
    // that sets one text again and again accepts it once.
    void setStored(const FieldDef &field, const QVariant &stored);
    QVariant get(const QString &field) const;
    // A cell and its field by the stored name, found once for the record (the
    // form's rules read them certificate after certificate); a name the form
    // does not have reads as get(), and has no field.
    QVariant storedCell(const QString &stored) const;
    const FieldDef *fieldOf(const QString &stored) const;
    // Where storedCell() finds a stored name among the form's fields (-1: the
    // form lacks it), and the cell at that place, read without the name.
    int storedSlot(const QString &stored) const { return slotOfName(stored); }
    const QVariant &storedAt(int slot) const; // valid until the record changes
    // The open row's cells by the places of the form's fields, read in place
    // by a caller that reads many of them at once (a form's rules): as
    // storedAt() reads them, valid until the record changes.
    class Cells
    {
    public:
        const QVariant &at(int slot) const
        {
            const int c = m_columns[size_t(slot)];
            return c >= 0 ? m_row[c] : m_record->storedAt(slot);
        }

    private:
        friend class CertificateRecord;
        Cells(const QVariant *row, const int *columns, const CertificateRecord *record)
            : m_row(row), m_columns(columns), m_record(record)
        {
        }
        const QVariant *m_row;
        const int *m_columns;
        const CertificateRecord *m_record;
    };
    Cells inPlace() const;

    QDate GetTanggal() const;
    void LetTanggal(const QVariant &v) { set(QStringLiteral("Dtp"), v); }
    void LetNoBukti(const QVariant &v) { set(QStringLiteral("NOBUKTI"), v); }
    void LetNPWPLT(const QVariant &v) { set(QStringLiteral("NPWPLT"), v); }
    void LetNmWPLT(const QVariant &v) { set(QStringLiteral("NmWPLT"), v); }
    void LetALMLT(const QVariant &v) { set(QStringLiteral("ALMLT"), v); }
    void LetINVOICE(const QVariant &v) { set(QStringLiteral("INVOICE"), v); }

    // A batch that fills one open record again and again (an import): the
    // cells as they stand, in the order of the form's fields, and back to such
    // a state as a new certificate with nothing set by hand. Only the fields
    // at the places `fields` names take their cells back (all of them when
    // null): the others keep what they hold, the caller sets each of them next.
    QVariantList cells() const;
    QVariant cellAt(qsizetype field) const; // the form's field at that place
    void restart(const QVariantList &cells, const std::vector<int> *fields = nullptr);
    // One field of `setNext` that the caller does not set after all, as
    // restart() would have left it.
    void restartField(qsizetype field, const QVariantList &cells);
    // The cells a batch sets for one line, in their order, in one call: each
    // of the form's fields as set(field, *value) sets it (Accept), as
    // setStored(field, *value) does with a value that set() stores for that
    // field as it is (Stored), or put back as restartField() puts it (Fresh:
    // `value` the new certificate's cell). An Accept value is replaced by
    // what its cell now holds. A value a cell cannot hold throws before any
    // cell of the line changes.
    struct LineCell
    {
        enum class Kind { Accept, Stored, Fresh };
        const FieldDef *field;
        QVariant *value;
        Kind kind;
    };
    void setLine(std::span<LineCell> cells);
    // The cell only AddNew fills (the kind), taken from an imported line; a
    // kind the form does not have is refused.
    void setKind(const QVariant &value);

    const CertificateForm &form() const { return m_form; }
    DocumentKey key() const { return m_key; }
    bool isOpen() const { return m_open; }
    bool isNewDraft() const { return m_new; }
    // The kind AddNew gave the certificate (0 for a form without kinds).
    int kind() const;

protected:
    // The windows' long argument lists name the whole key (NPWP, KD_FORM,
    // JENIS_DOKUMEN, month, year, revision, NOBUKTI, KD_JENIS_PAJAK): a key
    // that is not this form's own is refused before anything changes.
    void requireOwn(const QString &kdForm, const QString &jenisDokumen, const QString &kdJenisPajak) const;
    void addNewKeyed(ZZ_CERT_KEY, int kind, const QString &namaWP, const QString &alamatWP, const QDate &tglSetting);
    void openKeyed(ZZ_CERT_KEY);
    void cancelKeyed(ZZ_CERT_KEY);

    // The rate of an income item of this form in the stored tariffs.
    qint64 tariff(const QString &item) const;
    // G × rate / 10,000 rounded half up once (rate in hundredths of a percent).
    static qint64 tax(qint64 gross, qint64 rateHundredths);
    // The tax cell of a row from its gross and rate, when it is to be derived.
    void deriveTax(const QString &tax, const QString &gross, const QString &rate, const QStringList &moreInputs = {});

    qint64 amount(const QString &field) const;     // whole rupiah
    qint64 hundredths(const QString &field) const; // a rate or percent
    int count(const QString &field) const;
    // The same, derive() and put() by the place of a field among the form's
    // (CertificateForm::slotOf), for a computation that finds its cells once.
    qint64 amountAt(int slot) const;
    qint64 hundredthsAt(int slot) const;
    bool blankAt(int slot) const; // the cell's text trimmed is empty
    bool deriveAt(int output, std::initializer_list<int> inputs) const;
    void putAt(int slot, const QVariant &stored);
    void putAmountAt(int slot, qint64 v) { putAt(slot, QVariant(v)); }
    void putRateAt(int slot, qint64 hundredths);
    void deriveTaxAt(int tax, int gross, int rate);
    // Writes a value the record derived; it does not count as set by hand. A
    // whole number beyond its cell's range (a total past fifteen digits) is not
    // written: it throws, and the certificate cannot be saved until a later
    // computation brings that cell back within its range.
    void put(const QString &field, const QVariant &stored);
    void putAmount(const QString &field, qint64 v) { put(field, QVariant(v)); }
    void putRate(const QString &field, qint64 hundredths);
    // True when `output` is to be derived now (see the class comment).
    bool derive(const QString &output, const QStringList &inputs) const;
    // The same over a list written out at the call, without a list made for it.
    bool derive(const QString &output, std::initializer_list<QString> inputs) const;
    // Inside the save's and the delete's transaction: where a family posts the
    // certificate into its list and its return.
    virtual void postSaved(const DocumentKey &before, const DocumentKey &after);
    virtual void postDeleted(const DocumentKey &key);

private:
    DocumentKey keyOf(const QString &npwp, int month, int year, const QString &noBukti, int revision) const;
    // The key's columns and values, as a row of the form's table names them.
    static DraftRows::Columns keyColumns(const DocumentKey &k);
    // After the save's own transaction: the record as it was, put back should
    // the transaction around it be rolled back.
    void keepForRollback();
    void open(const DocumentKey &key, bool asNew);
    void opened(const DocumentKey &key, const Recordset &rs, bool asNew);
    // Throws StoredValue::Damaged for a number cell of the stored row that
    // holds what no writer of the program leaves there.
    void requireWritten(const Recordset &rs, const QString &noBukti) const;
    void requireOpen() const;
    bool numberTaken(const QString &noBukti) const;
    int setAt(const QString &name) const;
    template <typename Names> bool deriveFrom(const QString &output, const Names &inputs) const;

    const CertificateForm &m_form;
    DocumentKey m_key;
    Recordset m_rs;
    bool m_open = false;
    bool m_new = false;
    bool m_detached = false; // OpenDetached's: never stored
    int m_flag = 0;
    int m_counter = 0;
    // When each field was last set by hand (0: never), kept under the first
    // field of its name in any letter case; the names the computations ask by
    // are looked up once.
    std::vector<int> m_setAt;
    mutable QHash<QString, int> m_slotOfName;
    mutable NameCache<int, 8> m_slotCache; // the names asked most, found again without a hash
    mutable NameCache<int> m_columnCache;  // get()'s names and their columns in the open row
    int slotOfName(const QString &name) const;
    // get() without a copy, for the computations' reads.
    const QVariant &cellRef(const QString &field) const;
    void markSet(int slot)
    {
        ++m_counter;
        if (slot >= 0 && size_t(slot) < m_setAt.size())
            m_setAt[size_t(slot)] = m_counter;
    }
    void clearSet();
    // Per field of the form, found once for the open row: the column of the
    // name the row shows it under (-1: not found yet).
    mutable std::vector<int> m_columns;
    // Per field of the form, found once for the open row: what set() by that
    // name resolves to.
    struct Place
    {
        bool setKnown = false;
        const FieldDef *target = nullptr; // set(name) writes this field
        int setColumn = -1;               // under its shown name
        int slot = -1;                    // the target's place in m_setAt
    };
    mutable std::vector<Place> m_places;
    struct PutCell
    {
        const FieldDef *field; // nullptr for a name the form lacks
        int column;
    };
    NameCache<PutCell> m_putCells;              // by the name put() is given
    std::vector<Recordset::CellWrite> m_writes; // setLine's and restart()'s, kept for the next line
    // The field set() writes for the form's field `i` and its place, found
    // once for the open row; false when set() cannot write it.
    bool settablePlace(qsizetype i) const
    {
        const Place &p = m_places[size_t(i)];
        return p.setKnown ? p.target && p.target->settable : findSettable(i);
    }
    bool findSettable(qsizetype i) const;
    int columnOfField(qsizetype i) const
    {
        const int c = m_columns[size_t(i)];
        return c >= 0 ? c : findColumn(i);
    }
    int findColumn(qsizetype i) const;
    void putCell(const FieldDef *f, int column, const QVariant &stored);
    QHash<QString, QString> m_overflow; // field → why its computed value was refused
    std::shared_ptr<int> m_alive;       // expires with the record (for keepForRollback)
};

// Thin setters and getters for the cells of a form.
#define ZZ_LET(Name)                                                                                                   \
    void Let##Name(const QVariant &v)                                                                                  \
    {                                                                                                                  \
        set(QStringLiteral(#Name), v);                                                                                 \
    }
#define ZZ_CELL(Name)                                                                                                  \
    ZZ_LET(Name)                                                                                                       \
    QVariant Get##Name() const                                                                                         \
    {                                                                                                                  \
        return get(QStringLiteral(#Name));                                                                             \
    }
// The same over a list of cells: ZZ_CELLS(B13, B15) stands for ZZ_CELL(B13)
// ZZ_CELL(B15), ZZ_LETS(B13, B15) for ZZ_LET(B13) ZZ_LET(B15).
#define ZZ_CELLS(...) ZZ_FOR_EACH(ZZ_CELL, __VA_ARGS__)
#define ZZ_LETS(...) ZZ_FOR_EACH(ZZ_LET, __VA_ARGS__)

// ZZ_FOR_EACH(M, a, b, c) is M(a) M(b) M(c), for up to 86 names (a longer list
// does not compile). Each step leaves the next step's name apart from its
// parentheses, and every rescan of ZZ_EXPAND takes one step further, where a
// macro that called itself would stop.
#define ZZ_FOR_EACH(macro, ...) __VA_OPT__(ZZ_EXPAND(ZZ_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define ZZ_FOR_EACH_STEP(macro, first, ...) macro(first) __VA_OPT__(ZZ_FOR_EACH_NEXT ZZ_PARENS(macro, __VA_ARGS__))
#define ZZ_FOR_EACH_NEXT() ZZ_FOR_EACH_STEP
#define ZZ_PARENS ()
#define ZZ_EXPAND(...) ZZ_EXPAND16(ZZ_EXPAND16(ZZ_EXPAND16(ZZ_EXPAND16(__VA_ARGS__))))
#define ZZ_EXPAND16(...) ZZ_EXPAND4(ZZ_EXPAND4(ZZ_EXPAND4(ZZ_EXPAND4(__VA_ARGS__))))
#define ZZ_EXPAND4(...) ZZ_EXPAND1(ZZ_EXPAND1(ZZ_EXPAND1(ZZ_EXPAND1(__VA_ARGS__))))
#define ZZ_EXPAND1(...) __VA_ARGS__

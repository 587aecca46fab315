/*
 * Takes one certificate from a draft or stored row through input and computation to its table. The
 * open methods end in opened, which puts the row in m_rs and resets what was remembered about the
 * former one; setters and computations then change only that recordset until SaveRecord writes it
 * in a transaction and opens it again. Input passes Fields::accept and is marked in m_setAt, while
 * computed cells go through put unmarked, and the derive methods compare those marks to decide
 * whether a result is due. A field is reached by name or by slot, its index in m_form.fields, with
 * the lookups cached.
 */
#include "library/documents/CertificateRecord.h"

#include <algorithm>

#include "library/core/AmountText.h"
#include "library/core/DraftRows.h"
#include "library/core/DuplicateRowError.h"
#include "library/core/LibraryError.h"
#include "library/core/Scaled.h"
#include "library/core/StoredValue.h"
#include "library/core/TransactionGuard.h"
#include "library/core/cDataGateway.h"
#include "library/documents/CertificateTables.h"
#include "library/documents/PeriodSums.h"
#include "library/documents/ReturnFamily.h"
#include "library/tariffs/Tariffs.h"

namespace {
// Table and column names cannot be bound as parameters, so they go into the SQL text as quoted
// identifiers; values are bound to question marks.
QString quoted(const QString &name)
{
    return QLatin1Char('"') + name + QLatin1Char('"');
}

const QString NotFound = QStringLiteral("Data Bukti Potong Tersebut Tidak Ditemukan");

// Whether a cell holds a value, as QVariant's == tells (a Null cell never
// does): two whole amounts or two texts, what the computations put, compared
// straight.
bool holds(const QVariant &cell, const QVariant &v)
{
    const QVariant::Private &a = cell.data_ptr(), &b = v.data_ptr();
    if (a.is_null)
        return false;
    // Equal packed types mean both sides hold the same type, which makes reading them with one get
    // type valid. Other types and mixed pairs go to the general comparison at the end.
    if (!b.is_null && a.packedType == b.packedType) {
        const QtPrivate::QMetaTypeInterface *type = a.typeInterface();
        if (type == QMetaType::fromType<qlonglong>().iface())
            return a.get<qlonglong>() == b.get<qlonglong>();
        if (type == QMetaType::fromType<QString>().iface())
            return a.get<QString>() == b.get<QString>();
    }
    return !cell.isNull() && cell == v;
}
} // namespace

// m_alive is a token owned by the record; keepForRollback holds a weak reference to it to learn
// whether the record still exists.
CertificateRecord::CertificateRecord(const CertificateForm &form) : m_form(form), m_alive(std::make_shared<int>(0)) {}

// Pairs names and values by position, so the order must match DocumentKey::values(). The INSERT
// statements below rely on the same order, with NOBUKTI at index 6.
DraftRows::Columns CertificateRecord::keyColumns(const DocumentKey &k)
{
    const QVariantList v = k.values();
    return {{QStringLiteral("NPWP"), v.at(0)},          {QStringLiteral("KD_FORM"), v.at(1)},
            {QStringLiteral("JENIS_DOKUMEN"), v.at(2)}, {QStringLiteral("MS_PAJAK"), v.at(3)},
            {QStringLiteral("TH_PAJAK"), v.at(4)},      {QStringLiteral("KD_PEMBETULAN_KE"), v.at(5)},
            {QStringLiteral("NOBUKTI"), v.at(6)},       {QStringLiteral("KD_JENIS_PAJAK"), v.at(7)}};
}

DocumentKey CertificateRecord::keyOf(const QString &npwp, int month, int year, const QString &noBukti,
                                     int revision) const
{
    return DocumentKey::ofForm(m_form, npwp, month, year, revision, noBukti);
}

// Creates the row but does not open it; OpenNew does that. Depending on the number, the row goes
// to the drafts in memory or straight into the table.
void CertificateRecord::AddNew(const QString &npwp, const QString &namaWP, int month, int year, const QString &noBukti,
                               int revision, const QString &alamatWP, int kind, const QDate &tglSetting)
{
    const DocumentKey k = keyOf(npwp, month, year, noBukti, revision);
    if (k.npwp.isEmpty() || k.noBukti.isEmpty())
        throw LibraryError(QStringLiteral("NPWP dan nomor bukti harus diisi"));
    QStringList columns = {QStringLiteral("NmWP"), QStringLiteral("ALM")};
    QVariantList extra = {Fields::accept(*m_form.find(QStringLiteral("NmWP")), namaWP),
                          Fields::accept(*m_form.find(QStringLiteral("ALM")), alamatWP)};
    if (!m_form.kindField.isEmpty()) {
        const FieldDef *f = m_form.find(m_form.kindField);
        // The form's own limits for the kind field apply, and a kind outside them throws before a
        // draft or row is made.
        if (kind < f->min || kind > f->max)
            throw LibraryError(QStringLiteral("Jenis bukti potong %1 tidak dikenal").arg(kind));
        columns << f->name;
        extra << kind;
    }
    if (m_form.datedFromSetting) {
        // The set date is used only if it lies in the certificate's period: 15 March serves a
        // March certificate of that year, while one for April gets 1 April.
        const bool inPeriod = tglSetting.isValid() && tglSetting.year() == year && tglSetting.month() == month;
        columns << QStringLiteral("Dtp");
        extra << (inPeriod ? tglSetting : QDate(year, month, 1)).toString(Qt::ISODate);
    }
    if (k.noBukti == m_form.draftNumber) {
        // A draft is this run's own, held in memory until it is stored: a
        // clerk starting a certificate never touches another clerk's.
        DraftRows::Columns row = keyColumns(k);
        for (qsizetype i = 0; i < columns.size(); ++i)
            row.append({columns.at(i), extra.at(i)});
        DraftRows::start(m_form.table, k.values(), row);
        return;
    }
    cDataGateway gw;
    // The count and the insert share one transaction, so the number is checked against the same
    // state the row is added to.
    TransactionGuard tx(gw.database());
    const QString where = DocumentKey::whereClause();
    if (gw.Scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(quoted(m_form.table), where), k.values())
            .toInt() > 0)
        throw LibraryError(DuplicateRowError::numberInUse());
    // The eight key values come first, then the extra ones in the order of their columns. With
    // name, address and kind that makes 8 + 3 = 11 values for as many question marks.
    QVariantList values = k.values();
    values << extra;
    QStringList quotedColumns;
    for (const QString &c : columns)
        quotedColumns << quoted(c);
    gw.ExecSQL(
        QStringLiteral("INSERT INTO %1 (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, NOBUKTI,"
                       " KD_JENIS_PAJAK, %2) VALUES (?, ?, ?, ?, ?, ?, ?, ?%3)")
            .arg(quoted(m_form.table), quotedColumns.join(QStringLiteral(", ")),
                 QStringLiteral(", ?").repeated(columns.size())),
        values);
    tx.commit();
}

void CertificateRecord::open(const DocumentKey &key, bool asNew)
{
    cDataGateway gw;
    QString columns = QStringLiteral("*");
    // NOBUKTI is not in this list because it comes with the form's own fields, as the one marked
    // key.
    if (!m_form.shownAs.isEmpty()) {
        // The stored columns, some under the names the row shows them by.
        QStringList list = {QStringLiteral("NPWP"),          QStringLiteral("KD_FORM"),
                            QStringLiteral("JENIS_DOKUMEN"), QStringLiteral("MS_PAJAK"),
                            QStringLiteral("TH_PAJAK"),      QStringLiteral("KD_PEMBETULAN_KE"),
                            QStringLiteral("KD_JENIS_PAJAK")};
        for (const FieldDef &f : m_form.fields)
            list << quoted(f.name) + QStringLiteral(" AS ") + quoted(m_form.shown(f.name));
        columns = list.join(QStringLiteral(", "));
    }
    // Drafts are not in the table, so they are looked up in memory by the same key and skip the
    // check of stored numbers.
    if (key.noBukti == m_form.draftNumber) {
        opened(key, DraftRows::open(m_form.table, key.values(), columns, NotFound), asNew);
        return;
    }
    Recordset rs = gw.OpenRecordset(
        QStringLiteral("SELECT %3 FROM %1 WHERE %2").arg(quoted(m_form.table), DocumentKey::whereClause(), columns),
        key.values());
    if (rs.IsEOF())
        throw LibraryError(NotFound);
    // Runs before opened, so a damaged row throws while the record still holds what it held
    // before.
    requireWritten(rs, key.noBukti);
    opened(key, rs, asNew);
}

void CertificateRecord::requireWritten(const Recordset &rs, const QString &noBukti) const
{
    // A number cell holds what its kind lets the program write there, else the
    // certificate is damage: never shown, computed on or saved again.
    for (const FieldDef &f : m_form.fields) {
        qint64 min = f.min, max = f.max;
        bool nullOk = false;
        switch (f.kind) {
        case FieldKind::Amount:
            break;
        case FieldKind::Count: // never below 0; a sequence may pass its box's range
            // A field whose box allows 1 to 3 is accepted here from 0 up to MaxAmount.
            min = std::min<qint64>(min, 0);
            max = StoredValue::MaxAmount;
            break;
        case FieldKind::Flag:
            nullOk = f.nullable;
            break;
        default:
            continue;
        }
        const QVariant v = rs.valueAt(rs.column(m_form.shown(f.name)));
        // The quick test comes first so that the description for the error is built only for a
        // faulty cell.
        if (StoredValue::faultOf(v, min, max, nullOk) != StoredValue::Fault::None)
            StoredValue::whole(v, min, max, m_form.table,
                               QStringLiteral("%1 (bukti potong %2)").arg(f.name, noBukti.trimmed()), -1, nullOk);
    }
}

// Columns are looked up per recordset, so the caches of places and columns must be emptied with
// each new one. The slot caches stay, since slots depend on the form and not on the row. Marks
// start at 0, meaning that no field has been set yet.
void CertificateRecord::opened(const DocumentKey &key, const Recordset &rs, bool asNew)
{
    m_rs = rs;
    m_places.assign(size_t(m_form.fields.size()), Place());
    m_columns.assign(size_t(m_form.fields.size()), -1);
    m_putCells.clear();
    m_columnCache.clear();
    m_key = key;
    m_open = true;
    m_new = asNew;
    m_counter = 0;
    m_setAt.assign(size_t(m_form.fields.size()), 0);
    m_overflow.clear();
    m_detached = false;
}

// Builds a row with a SELECT that has no table, so nothing is read or stored. The record can be
// computed and checked like an opened one, but SaveRecord refuses it.
void CertificateRecord::OpenDetached(const QString &npwp, int month, int year, int revision, int kind)
{
    const DocumentKey k = keyOf(npwp, month, year, m_form.draftNumber, revision);
    // One row of the form's columns, the key's values bound and every cell
    // empty but the kind.
    QStringList columns;
    QVariantList values;
    const char *const keyColumns[] = {"NPWP", "KD_FORM", "JENIS_DOKUMEN", "MS_PAJAK", "TH_PAJAK", "KD_PEMBETULAN_KE"};
    const QVariantList keyValues = k.values();
    // Only the first six key values are taken by index. The seventh is the number, which goes to
    // the key field in the loop below, and the tax type is added by name.
    for (int i = 0; i < 6; ++i) {
        columns << QStringLiteral("? AS ") + quoted(QString::fromLatin1(keyColumns[i]));
        values << keyValues.at(i);
    }
    columns << QStringLiteral("? AS KD_JENIS_PAJAK");
    values << k.kdJenisPajak;
    for (const FieldDef &f : m_form.fields) {
        columns << QStringLiteral("? AS ") + quoted(m_form.shown(f.name));
        if (f.key)
            values << k.noBukti;
        else if (!m_form.kindField.isEmpty() && f.name == m_form.kindField)
            values << kind;
        else
            values << QVariant();
    }
    cDataGateway gw;
    opened(k, gw.OpenRecordset(QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")), values), true);
    // Has to follow opened, which clears this flag.
    m_detached = true;
}

void CertificateRecord::OpenNew(const QString &npwp, int month, int year, const QString &noBukti, int revision)
{
    open(keyOf(npwp, month, year, noBukti, revision), true);
}

void CertificateRecord::OpenRecord(const QString &npwp, int month, int year, const QString &noBukti, int revision)
{
    open(keyOf(npwp, month, year, noBukti, revision), false);
}

// Gives numbers and flags their initial values but leaves texts, digits and dates alone, so the
// name, address and date written by AddNew survive.
void CertificateRecord::InitNew()
{
    requireOpen();
    for (const FieldDef &f : m_form.fields) {
        if (f.settable && !f.key && f.kind != FieldKind::Text && f.kind != FieldKind::Digits &&
            f.kind != FieldKind::Date)
            put(f.name, Fields::initial(f));
    }
    m_counter = 0;
    // With all marks at 0, derive answers yes for any output of a record that is new, so the first
    // computation fills them all.
    clearSet();
}

// The new flag matters to the computations: once it is off, an output that was never set is
// derived only after one of its inputs is set.
void CertificateRecord::SetMode(int isNew, int /*isEdit*/, int flag)
{
    m_new = isNew != 0;
    m_flag = flag;
}

// Only moves back to the first row of the recordset held; nothing is read again from the database.
void CertificateRecord::RefreshData()
{
    requireOpen();
    m_rs.MoveFirst();
}

void CertificateRecord::requireOpen() const
{
    if (!m_open)
        throw LibraryError(QStringLiteral("Data Bukti Potong Belum Dibuka"));
}

void CertificateRecord::set(const QString &field, const QVariant &value)
{
    requireOpen();
    const FieldDef *f = m_form.find(m_form.storedAs(field)); // by the name the row shows
    if (!f || !f->settable)
        throw LibraryError(QStringLiteral("Kolom %1 tidak dapat diisi").arg(field));
    const QVariant stored = Fields::accept(*f, value); // throws before anything changes
    m_rs.setValue(m_form.shown(f->name), stored);
    markSet(slotOfName(f->name));
}

// Returns the value as it was stored, which can differ from the one given.
QVariant CertificateRecord::set(const FieldDef &field, const QVariant &value)
{
    requireOpen();
    // The definition's distance from the start of the form's list is its slot. A definition from
    // another list falls outside the range and is set by name instead.
    const qsizetype i = &field - m_form.fields.constData();
    if (i < 0 || i >= m_form.fields.size()) {
        set(field.name, value);
        return get(m_form.shown(m_form.storedAs(field.name)));
    }
    if (!settablePlace(i))
        throw LibraryError(QStringLiteral("Kolom %1 tidak dapat diisi").arg(field.name));
    const Place &p = m_places[size_t(i)];
    const QVariant stored = Fields::accept(*p.target, value); // throws before anything changes
    m_rs.setValueAt(p.setColumn, stored);
    markSet(p.slot);
    return stored;
}

// Finds once per open row where input for a field goes. storedAs may lead to a different field, so
// target, column and slot are those of the field written, not of the one asked for. setKnown is
// set even when there is no target, so that a miss is remembered too.
bool CertificateRecord::findSettable(qsizetype i) const
{
    Place &p = m_places[size_t(i)];
    const FieldDef &field = m_form.fields.at(i);
    p.target = m_form.find(m_form.storedAs(field.name));
    if (p.target) {
        p.setColumn = m_rs.column(m_form.shown(p.target->name));
        p.slot = slotOfName(p.target->name);
    }
    p.setKnown = true;
    return p.target && p.target->settable;
}

// Expects a value that set() has already accepted for this field and skips accepting it again. The
// short way is open only after an earlier set has found the field's place in this row.
void CertificateRecord::setStored(const FieldDef &field, const QVariant &stored)
{
    requireOpen();
    const qsizetype i = &field - m_form.fields.constData();
    const Place *p = i >= 0 && i < m_form.fields.size() ? &m_places[size_t(i)] : nullptr;
    if (!p || !p->setKnown || !p->target || !p->target->settable) {
        set(field, stored); // not set before through set(): accepted the long way
        return;
    }
    m_rs.setValueAt(p->setColumn, stored);
    markSet(p->slot);
}

// Asks two caches before the form itself. A negative slot, for a name the form does not have, is
// cached as well, so callers must test for it before using it as an index.
int CertificateRecord::slotOfName(const QString &name) const
{
    if (const int *known = m_slotCache.find(name))
        return *known;
    if (const auto it = m_slotOfName.constFind(name); it != m_slotOfName.cend()) {
        m_slotCache.insert(name, *it);
        return *it;
    }
    const int slot = m_form.slotOf(name);
    m_slotOfName.insert(name, slot);
    m_slotCache.insert(name, slot);
    return slot;
}

void CertificateRecord::clearSet()
{
    std::fill(m_setAt.begin(), m_setAt.end(), 0);
}

// Remembers the column in m_columns, which opened resets to -1 for a new row.
int CertificateRecord::findColumn(qsizetype i) const
{
    // Some rows show a field under another name.
    return m_columns[size_t(i)] = m_rs.column(m_form.shown(m_form.fields.at(i).name));
}

QVariant CertificateRecord::get(const QString &field) const
{
    return cellRef(field);
}

// Takes the name the row shows, whereas storedCell takes the stored one. The reference is to the
// cell in m_rs, so take a copy, as get does, if the value is needed after a change.
const QVariant &CertificateRecord::cellRef(const QString &field) const
{
    requireOpen();
    if (const int *column = m_columnCache.find(field))
        return m_rs.valueRef(*column);
    const int column = m_rs.column(field);
    m_columnCache.insert(field, column);
    return m_rs.valueRef(column);
}

// A name without a slot is still looked up among the row's columns by the name it is shown under,
// so this also reaches cells outside the form's fields.
QVariant CertificateRecord::storedCell(const QString &stored) const
{
    requireOpen();
    const int slot = slotOfName(stored);
    return slot < 0 ? m_rs.value(m_form.shown(stored)) : m_rs.valueAt(columnOfField(slot));
}

const QVariant &CertificateRecord::storedAt(int slot) const
{
    requireOpen();
    return m_rs.valueRef(columnOfField(slot));
}

// The result refers to the current values of m_rs and to m_columns, so it must not be kept across
// another open.
CertificateRecord::Cells CertificateRecord::inPlace() const
{
    requireOpen();
    return Cells(m_rs.currentValues(), m_columns.data(), this);
}

const FieldDef *CertificateRecord::fieldOf(const QString &stored) const
{
    const int slot = slotOfName(stored);
    return slot < 0 ? nullptr : &m_form.fields.at(slot);
}

// Only the first ten characters count, so a time after the day is ignored. An empty or malformed
// cell gives an invalid date.
QDate CertificateRecord::GetTanggal() const
{
    return QDate::fromString(get(QStringLiteral("Dtp")).toString().left(10), Qt::ISODate);
}

qint64 CertificateRecord::amount(const QString &field) const
{
    return Scaled::readOr0(cellRef(field), 0);
}
qint64 CertificateRecord::hundredths(const QString &field) const
{
    return Scaled::readOr0(cellRef(field), 2);
}
int CertificateRecord::count(const QString &field) const
{
    return int(Scaled::readOr0(cellRef(field), 0));
}
qint64 CertificateRecord::amountAt(int slot) const
{
    return Scaled::readOr0(storedAt(slot), 0);
}
qint64 CertificateRecord::hundredthsAt(int slot) const
{
    return Scaled::readOr0(storedAt(slot), 2);
}
// A text is trimmed as a view, without copying it; other types are judged by their text, so a null
// cell is blank too.
bool CertificateRecord::blankAt(int slot) const
{
    const QVariant &v = storedAt(slot);
    if (v.typeId() == QMetaType::QString)
        return QStringView(*static_cast<const QString *>(v.constData())).trimmed().isEmpty();
    return v.toString().trimmed().isEmpty();
}
// A form without a kind field reports kind 0.
int CertificateRecord::kind() const
{
    return m_form.kindField.isEmpty() ? 0 : count(m_form.kindField);
}

// Takes the stored name and a computed value, which is neither accepted nor marked as set. A typed
// value therefore keeps its mark when a computation overwrites the cell.
void CertificateRecord::put(const QString &field, const QVariant &stored)
{
    // The computations put the same few cells row after row: each name's
    // field and column are found once for the open row.
    const PutCell *cell = m_putCells.find(field);
    if (!cell) {
        m_putCells.insert(field, PutCell{m_form.find(field), m_rs.column(m_form.shown(field))});
        // Looked up again because the new entry now lives in the cache and the earlier pointer is
        // null.
        cell = m_putCells.find(field);
    }
    putCell(cell->field, cell->column, stored);
}

void CertificateRecord::putAt(int slot, const QVariant &stored)
{
    requireOpen();
    putCell(&m_form.fields.at(slot), columnOfField(slot), stored);
}

void CertificateRecord::putRateAt(int slot, qint64 h)
{
    putAt(slot, QVariant(Scaled::text2(h)));
}

// An amount outside the field's limits is not written. The reason is kept under the field's name,
// so SaveRecord still refuses if a caller catches the exception, until a later result that fits
// removes it.
void CertificateRecord::putCell(const FieldDef *f, int column, const QVariant &stored)
{
    if (f && f->kind == FieldKind::Amount) {
        const qint64 v = stored.toLongLong();
        if (v < f->min || v > f->max) {
            const QString why = QStringLiteral("Hasil hitungan %1 (%2) melebihi 15 digit dan tidak dapat disimpan;"
                                               " kurangi jumlah yang membentuknya")
                                    .arg(f->name, amountText(v));
            m_overflow.insert(f->name, why);
            throw LibraryError(why);
        }
        m_overflow.remove(f->name);
    }
    // Writes only a real change. A null cell never counts as holding the value, so it is written.
    if (const QVariant &now = m_rs.valueRef(column); !holds(now, stored))
        m_rs.setValueAt(column, stored);
}

void CertificateRecord::putRate(const QString &field, qint64 h)
{
    put(field, QVariant(Scaled::text2(h)));
}

// A name the form does not know counts as never set and gives 0.
int CertificateRecord::setAt(const QString &name) const
{
    const int slot = slotOfName(name);
    return slot >= 0 && size_t(slot) < m_setAt.size() ? m_setAt[size_t(slot)] : 0;
}

// Decides whether an output is computed or left as it is. In a new record an output never set is
// due at once. Otherwise an input must carry a higher mark: output 5 and gross 3 keeps a typed
// result, and gross set again with mark 6 makes it due. In an opened stored record all marks are
// 0, so nothing is recomputed until an input is set.
template <typename Names> bool CertificateRecord::deriveFrom(const QString &output, const Names &inputs) const
{
    const int own = setAt(output);
    if (m_new && own == 0)
        return true;
    for (const QString &in : inputs)
        if (setAt(in) > own)
            return true;
    return false;
}

// The same rule as deriveFrom, with slots in place of names; a slot out of range counts as never
// set.
bool CertificateRecord::deriveAt(int output, std::initializer_list<int> inputs) const
{
    const auto at = [this](int slot) { return slot >= 0 && size_t(slot) < m_setAt.size() ? m_setAt[size_t(slot)] : 0; };
    const int own = at(output);
    if (m_new && own == 0)
        return true;
    for (const int in : inputs)
        if (at(in) > own)
            return true;
    return false;
}

bool CertificateRecord::derive(const QString &output, const QStringList &inputs) const
{
    return deriveFrom(output, inputs);
}

bool CertificateRecord::derive(const QString &output, std::initializer_list<QString> inputs) const
{
    return deriveFrom(output, inputs);
}

// A number has to be unique per NPWP, year and revision over the whole family of forms, so the
// month plays no part and several tables are asked.
bool CertificateRecord::numberTaken(const QString &noBukti) const
{
    cDataGateway gw;
    for (const CertificateForm *f : CertificateTables::family(m_form.pasal, m_form)) {
        QString sql = QStringLiteral("SELECT COUNT(*) FROM %1 WHERE NPWP = ? AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ?"
                                     " AND NOBUKTI = ?")
                          .arg(quoted(f->table));
        QVariantList params = {m_key.npwp, m_key.thPajak, m_key.pembetulan, noBukti};
        // In the form's own table the record's row is left out by its full key; otherwise saving
        // it again under the same number would find itself.
        if (f->table == m_form.table) {
            sql += QStringLiteral(" AND NOT (") + DocumentKey::whereClause() + QLatin1Char(')');
            params += m_key.values();
        }
        if (gw.Scalar(sql, params).toInt() > 0)
            return true;
    }
    return false;
}

CertificateRefusal CertificateRecord::refusal() const
{
    requireOpen();
    return CertificateRules::check(m_form.rules, *this);
}

// Tests a day against the form's date rules for this record's period without putting it in the
// row.
CertificateRefusal CertificateRecord::refusalOfDate(const QDate &d) const
{
    requireOpen();
    return CertificateRules::checkDay(m_form.rules, d, m_key.msPajak, m_key.thPajak);
}

// Runs the checks that need no transaction first, then the ones against the database, the write,
// the hook and the period sums, all before the commit. The record's own state changes only after
// the commit, so a refusal on the way leaves it open for correction.
void CertificateRecord::SaveRecord()
{
    requireOpen();
    if (m_detached)
        throw LibraryError(NotFound); // held for its rules alone: nothing of it is stored
    if (const CertificateRefusal why = refusal(); why.refused())
        throw LibraryError(why.text);
    const QString no = m_rs.text(QStringLiteral("NOBUKTI")).trimmed();
    // A lone dash and the draft number count as no number.
    if (no.isEmpty() || no == QLatin1String("-") || no == m_form.draftNumber)
        throw LibraryError(QStringLiteral("Nomor Bukti Pemotongan Harus Diisi"));
    // One remembered overflow is enough to refuse; the first in the hash is reported, and others
    // follow on later tries if they remain.
    if (!m_overflow.isEmpty())
        throw LibraryError(m_overflow.cbegin().value());
    cDataGateway gw;
    TransactionGuard tx(gw.database());
    if (const ReturnFamily *family = ReturnFamily::byPasal(m_form.pasal)) {
        const int last = gw.GetPembetulanAkhir(m_key.npwp, family->kdJenisPajak, qint16(m_key.msPajak), family->kdForm,
                                               qint16(m_key.thPajak));
        // A record of revision 0 is refused once revision 1 exists; one of the latest revision
        // passes.
        if (last > m_key.pembetulan)
            throw LibraryError(
                QStringLiteral("SPT Pembetulan Ke-%1 Telah Digantikan Pembetulan Ke-%2, Data Tidak Dapat Disimpan")
                    .arg(m_key.pembetulan)
                    .arg(last));
    }
    if (numberTaken(no))
        throw LibraryError(DuplicateRowError::numberInUse());
    const bool draft = m_key.noBukti == m_form.draftNumber;
    if (draft) {
        // The draft becomes a row of its own under its number, whatever other
        // drafts of the period other clerks hold.
        QStringList columns = {QStringLiteral("NPWP"),          QStringLiteral("KD_FORM"),
                               QStringLiteral("JENIS_DOKUMEN"), QStringLiteral("MS_PAJAK"),
                               QStringLiteral("TH_PAJAK"),      QStringLiteral("KD_PEMBETULAN_KE"),
                               QStringLiteral("NOBUKTI"),       QStringLiteral("KD_JENIS_PAJAK")};
        QVariantList values = m_key.values();
        // The key still carries the draft number at index 6, the place of NOBUKTI, so the real
        // number replaces it there.
        values[6] = no;
        for (const FieldDef &f : m_form.fields) {
            // The number is already among the key columns, and a second mention would name the
            // column twice.
            if (f.key)
                continue;
            columns << quoted(f.name);
            values << m_rs.value(m_form.shown(f.name));
        }
        gw.ExecSQL(QStringLiteral("INSERT INTO %1 (%2) VALUES (?%3)")
                       .arg(quoted(m_form.table), columns.join(QStringLiteral(", ")),
                            QStringLiteral(", ?").repeated(columns.size() - 1)),
                   values);
    } else {
        QStringList sets = {QStringLiteral("NOBUKTI = ?")};
        QVariantList values = {no};
        for (const FieldDef &f : m_form.fields) {
            if (f.key)
                continue;
            sets << quoted(f.name) + QStringLiteral(" = ?");
            values << m_rs.value(m_form.shown(f.name));
        }
        // The values for SET come first and the key for WHERE last, matching the question marks.
        // The key is the old one, which is how a certificate can be given a new number.
        values += m_key.values();
        gw.ExecSQL(QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                       .arg(quoted(m_form.table), sets.join(QStringLiteral(", ")), DocumentKey::whereClause()),
                   values);
        // No row under the old key means it was removed or renumbered since it was opened.
        if (gw.RowsAffected() != 1)
            throw LibraryError(NotFound);
    }
    DocumentKey after = m_key;
    after.noBukti = no;
    // Called before the commit, so what an override writes belongs to the same transaction and an
    // exception from it stops the save.
    postSaved(m_key, after);
    try {
        // Asked after the write, so that the sums include this certificate, and before the commit,
        // so that a sum too large still stops the save.
        PeriodSums::require(m_form.pasal, m_key.npwp, m_key.msPajak, m_key.thPajak, m_key.pembetulan);
    } catch (const StoredValue::SumTooLarge &e) {
        throw LibraryError(e.savingText(), e.number());
    }
    tx.commit();
    // Should a transaction around the save still be rolled back (a later step
    // refused, the commit found the database busy), the record is again what
    // it was before, for another try.
    keepForRollback();
    // The draft goes only after the commit; a save refused earlier still finds it in memory.
    if (draft)
        DraftRows::drop(m_form.table, m_key.values());
    // Stored: the record now is that certificate, as it stands in the table.
    open(after, false);
}

// Must be called while the record still holds the state before the save, since reopening the row
// replaces it. The copy is shared with the callback and lives as long as that does.
void CertificateRecord::keepForRollback()
{
    struct Before
    {
        DocumentKey key;
        Recordset rs;
        bool isNew;
        int counter;
        std::vector<int> setAt;
        QHash<QString, QString> overflow;
    };
    auto before = std::make_shared<Before>(Before{m_key, m_rs, m_new, m_counter, m_setAt, m_overflow});
    TransactionGuard::onRollback([this, before, alive = std::weak_ptr<int>(m_alive)] {
        if (alive.expired())
            return; // the record is gone: nothing to put back
        // opened clears counter, marks and overflows, so they are put back after it and not
        // before.
        opened(before->key, before->rs, before->isNew);
        m_counter = before->counter;
        m_setAt = before->setAt;
        m_overflow = before->overflow;
    });
}

// Drops a draft only; for any other number it does nothing, so a stored certificate cannot be lost
// by cancelling. If the draft is the open record, the record counts as closed and later calls that
// need a row throw.
void CertificateRecord::CancelNew(const QString &npwp, int month, int year, int revision, const QString &noBukti)
{
    if (noBukti.trimmed() != m_form.draftNumber)
        return;
    const DocumentKey k = keyOf(npwp, month, year, noBukti, revision);
    DraftRows::drop(m_form.table, k.values());
    if (m_open && m_key == k)
        m_open = false;
}

void CertificateRecord::DeleteRecord(const QString &npwp, const QString &kdForm, const QString &jenisDokumen, int month,
                                     int year, int revision, const QString &noBukti, const QString &kdJenisPajak)
{
    // The key starts from this form's codes, and then the form, document and tax type codes are
    // replaced by those given.
    DocumentKey k = keyOf(npwp, month, year, noBukti, revision);
    k.kdForm = kdForm.trimmed();
    k.jenisDokumen = jenisDokumen.trimmed();
    k.kdJenisPajak = kdJenisPajak.trimmed();
    cDataGateway gw;
    TransactionGuard tx(gw.database());
    gw.ExecSQL(QStringLiteral("DELETE FROM %1 WHERE %2").arg(quoted(m_form.table), DocumentKey::whereClause()),
               k.values());
    // Runs whether or not a row was deleted, and inside the transaction, so an exception from an
    // override prevents the commit.
    postDeleted(k);
    tx.commit();
    if (m_open && m_key == k)
        m_open = false;
}

// Lists where a number is already used, one SELECT per form of the family joined into one result.
// Five values are added per form in the order of its question marks, so three forms bind 15. Draft
// numbers are never reported as used.
Recordset CertificateRecord::CekNoBukti(const QString &npwp, int year, const QString &noBukti, int revision)
{
    QStringList parts;
    QVariantList params;
    for (const CertificateForm *f : CertificateTables::family(m_form.pasal, m_form)) {
        parts << QStringLiteral("SELECT NOBUKTI AS Nobukti, KD_FORM FROM %1 WHERE NPWP = ? AND TH_PAJAK = ?"
                                " AND KD_PEMBETULAN_KE = ? AND NOBUKTI = ? AND NOBUKTI <> ?")
                     .arg(quoted(f->table));
        params << npwp.trimmed() << year << revision << noBukti.trimmed() << f->draftNumber;
    }
    cDataGateway gw;
    return gw.OpenRecordset(parts.join(QStringLiteral(" UNION ALL ")), params);
}

// The keyed methods call this first, because the methods they pass on to build the key from the
// form's own codes and would silently ignore different ones.
void CertificateRecord::requireOwn(const QString &kdForm, const QString &jenisDokumen,
                                   const QString &kdJenisPajak) const
{
    if (kdForm.trimmed() != m_form.kdForm || jenisDokumen.trimmed() != m_form.jenisDokumen ||
        kdJenisPajak.trimmed() != m_form.kdJenisPajak)
        throw LibraryError(QStringLiteral("Dokumen %1/%2/%3 bukan bukti potong %4")
                               .arg(kdForm, jenisDokumen, kdJenisPajak, m_form.kdForm));
}

void CertificateRecord::addNewKeyed(ZZ_CERT_KEY, int kind, const QString &namaWP, const QString &alamatWP,
                                    const QDate &tglSetting)
{
    requireOwn(kdForm, jenisDokumen, kdJenisPajak);
    AddNew(npwp, namaWP, month, year, noBukti, revision, alamatWP, kind, tglSetting);
}

void CertificateRecord::openKeyed(ZZ_CERT_KEY)
{
    requireOwn(kdForm, jenisDokumen, kdJenisPajak);
    OpenRecord(npwp, month, year, noBukti, revision);
}

void CertificateRecord::cancelKeyed(ZZ_CERT_KEY)
{
    requireOwn(kdForm, jenisDokumen, kdJenisPajak);
    CancelNew(npwp, month, year, revision, noBukti);
}

qint64 CertificateRecord::tariff(const QString &item) const
{
    return Tariffs::rate(m_form.pasal, m_form.kdForm, item);
}

// The rate is in hundredths of a percent: 100,000 at 250 (2.50 %) is 25,000,000 / 10,000 = 2,500.
// The product is taken in 128 bits because a 15-digit amount times a rate of 10,000 no longer fits
// in 64.
qint64 CertificateRecord::tax(qint64 gross, qint64 rateHundredths)
{
    return Scaled::divRound(__int128(gross) * rateHundredths, 10000);
}

// Leaves the tax cell alone unless derive finds it due, so a tax typed after its inputs stays. The
// further inputs only trigger the computation; the result depends on gross and rate alone.
void CertificateRecord::deriveTax(const QString &taxCell, const QString &gross, const QString &rate,
                                  const QStringList &moreInputs)
{
    if (moreInputs.isEmpty() ? derive(taxCell, {gross, rate}) : derive(taxCell, QStringList{gross, rate} + moreInputs))
        putAmount(taxCell, tax(amount(gross), hundredths(rate)));
}

void CertificateRecord::deriveTaxAt(int taxCell, int gross, int rate)
{
    if (deriveAt(taxCell, {gross, rate}))
        putAmountAt(taxCell, tax(amountAt(gross), hundredthsAt(rate)));
}

// Hooks for derived records, called inside the transaction of the save or delete; here they do
// nothing.
void CertificateRecord::postSaved(const DocumentKey &, const DocumentKey &) {}
void CertificateRecord::postDeleted(const DocumentKey &) {}

QVariant CertificateRecord::cellAt(qsizetype field) const
{
    requireOpen();
    return m_rs.valueAt(columnOfField(field));
}

// Values in the order of the form's fields, the layout restart and restartField expect.
QVariantList CertificateRecord::cells() const
{
    requireOpen();
    QVariantList out;
    out.reserve(m_form.fields.size());
    for (qsizetype i = 0; i < m_form.fields.size(); ++i)
        out << m_rs.valueAt(columnOfField(i));
    return out;
}

// Sets several cells in one go. Fresh cells are written without being accepted or marked, Stored
// ones are taken as already accepted, and the rest pass Fields::accept, with the accepted value
// handed back through the caller's pointer.
void CertificateRecord::setLine(std::span<LineCell> cells)
{
    requireOpen();
    using Kind = LineCell::Kind;
    const FieldDef *const fields = m_form.fields.constData();
    for (const LineCell &c : cells)
        if (c.field < fields || c.field >= fields + m_form.fields.size()) {
            // A field of another table: each set the long way, in turn.
            for (const LineCell &one : cells) {
                const qsizetype i = one.field - fields;
                if (one.kind == Kind::Fresh)
                    m_rs.updateAt(columnOfField(i), *one.value);
                else if (one.kind == Kind::Stored)
                    setStored(*one.field, *one.value);
                else
                    *one.value = set(*one.field, *one.value);
            }
            return;
        }
    // Every value accepted first, so that a refused one changes nothing.
    if (m_writes.size() < cells.size())
        m_writes.resize(cells.size());
    Recordset::CellWrite *w = m_writes.data();
    for (const LineCell &c : cells) {
        const qsizetype i = c.field - fields;
        if (c.kind == Kind::Fresh) {
            *w++ = {columnOfField(i), c.value, true};
            continue;
        }
        if (!settablePlace(i))
            throw LibraryError(QStringLiteral("Kolom %1 tidak dapat diisi").arg(c.field->name));
        const Place &p = m_places[size_t(i)];
        // A stored value is as set() stores it for the field it writes: one
        // that writes another field accepts it for that one (accepting a
        // stored value again gives it back as it is).
        if (c.kind == Kind::Accept || p.target != c.field)
            *c.value = Fields::accept(*p.target, *c.value);
        *w++ = {p.setColumn, c.value, false};
    }
    // m_writes only grows and is reused between calls, so the span ends at w to leave out entries
    // of an earlier, longer line.
    m_rs.setValuesAt(std::span(m_writes.data(), w));
    // Marking comes after the write and in the order of the cells, so a refused line leaves no
    // marks behind.
    for (const LineCell &c : cells)
        if (c.kind != Kind::Fresh)
            markSet(m_places[size_t(c.field - fields)].slot);
}

// Puts the row back to a saved set of cells and makes the record new again, without opening
// another row. Without a list of fields all cells are restored; with one only those slots are, and
// slots out of range are skipped.
void CertificateRecord::restart(const QVariantList &cells, const std::vector<int> *fields)
{
    requireOpen();
    // Guards against lists of different length: 40 fields and 38 cells restore the first 38.
    const qsizetype n = std::min(m_form.fields.size(), cells.size());
    if (m_writes.size() < size_t(n))
        m_writes.resize(size_t(n));
    Recordset::CellWrite *w = m_writes.data();
    if (!fields) {
        for (qsizetype i = 0; i < n; ++i)
            *w++ = {columnOfField(i), &cells.at(i), true};
    } else {
        for (const int i : *fields)
            if (i >= 0 && i < n)
                *w++ = {columnOfField(i), &cells.at(i), true};
    }
    m_rs.setValuesAt(std::span(m_writes.data(), w));
    // New, with counter, marks and overflows cleared, the record behaves as after InitNew: outputs
    // are due for computing again.
    m_new = true;
    m_counter = 0;
    clearSet();
    m_overflow.clear();
}

// Restores a single cell and leaves marks and the new flag as they are; a slot outside either list
// is ignored.
void CertificateRecord::restartField(qsizetype field, const QVariantList &cells)
{
    requireOpen();
    if (field >= 0 && field < m_form.fields.size() && field < cells.size())
        m_rs.updateAt(columnOfField(field), cells.at(field));
}

void CertificateRecord::setKind(const QVariant &value)
{
    requireOpen();
    const FieldDef *f = m_form.kindField.isEmpty() ? nullptr : m_form.find(m_form.kindField);
    if (!f)
        throw LibraryError(QStringLiteral("Bukti potong %1 tidak mempunyai jenis").arg(m_form.kdForm));
    const QVariant stored = Fields::accept(*f, value);
    // Checked after accepting and before writing, so an unknown kind leaves the former one in the
    // row, unmarked.
    if (stored.toInt() < f->min || stored.toInt() > f->max)
        throw LibraryError(QStringLiteral("Jenis bukti potong %1 tidak dikenal").arg(stored.toInt()));
    m_rs.setValue(f->name, stored);
    markSet(slotOfName(f->name));
}

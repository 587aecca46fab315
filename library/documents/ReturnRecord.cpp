/*
 * Holds one tax return in memory as values by upper-case column name, and moves it between there
 * and two tables: the form's own table and the index DS_FORM_INDUK. startNew() or open() must come
 * first, since recalculating, clearing and saving refuse to work until one of them has set
 * m_loaded. Values given by callers pass through set(), which checks them by cell type, and
 * saveNow() writes both rows in one transaction. The revision copies end in the same open,
 * recalculate and save path.
 */
#include "library/documents/ReturnRecord.h"

#include "library/core/AmountText.h"
#include "library/core/DataSource.h"
#include "library/core/DocumentCatalog.h"
#include "library/core/LibraryCallLog.h"
#include "library/core/LibraryError.h"
#include "library/core/NumberRefusals.h"
#include "library/core/PeriodCheck.h"
#include "library/core/PlainText.h"
#include "library/core/Scaled.h"
#include "library/core/StoredValue.h"
#include "library/core/TransactionGuard.h"
#include "library/core/cDataGateway.h"
#include "library/documents/IndexedRow.h"
#include "library/documents/LatestRevision.h"
#include "library/documents/ReturnFamily.h"

#include <QStringList>
#include <limits>

namespace {
// The header cells every return keeps in its own row.
const QList<ReturnCell> &headerCells()
{
    // startNew() fills exactly these five; initNew() leaves them alone, as it clears only the
    // form's own cells.
    static const QList<ReturnCell> cells = {
        {QStringLiteral("NAMA_WP"), ReturnCell::Text},     {QStringLiteral("ALAMAT_WP"), ReturnCell::Text},
        {QStringLiteral("JENIS_WP"), ReturnCell::Text},    {QStringLiteral("TGL_AWAL_MASA_BERIKUT"), ReturnCell::Date},
        {QStringLiteral("TGL_SETTING"), ReturnCell::Date},
    };
    return cells;
}

QString keyWhere()
{
    return DocumentKey::whereClause();
}

// Revision 0 is left unsaid: month 3 of 2010 reads "3/2010", and its first correction "3/2010
// Pembetulan Ke: 1".
QString periodText(const DocumentKey &k)
{
    QString t = QStringLiteral("%1/%2").arg(k.msPajak).arg(k.thPajak);
    if (k.pembetulan != 0)
        t += QStringLiteral(" Pembetulan Ke: %1").arg(k.pembetulan);
    return t;
}
} // namespace

ReturnRecord::ReturnRecord(const ReturnForm &form, const char *className) : m_form(form), m_className(className) {}

ReturnRecord::~ReturnRecord() = default;

// Header cells first, then the form's. saveNow() builds its column list in this order, and a
// search by name stops at the first match.
QList<ReturnCell> ReturnRecord::allCells() const
{
    return headerCells() + m_form.cells;
}

// Stands in for a cell that has no entry in m_values. The types match what set() and open() keep,
// so a caller of get() need not tell an untouched cell from a cleared one. An empty date is an
// invalid QDate, which saveNow() stores as Null.
QVariant ReturnRecord::emptyValue(ReturnCell::Type type)
{
    switch (type) {
    case ReturnCell::Text:
        return QString();
    case ReturnCell::Amount:
        return qint64(0);
    case ReturnCell::Integer:
        return 0;
    case ReturnCell::Date:
        return QDate();
    case ReturnCell::Rate:
    case ReturnCell::Percent:
        return Scaled::text2(0);
    }
    return QVariant();
}

// The defaults agree with emptyValue(): 0 for an amount, '0.00' for a rate or percentage. Integer,
// date and text columns may be Null.
QString ReturnCell::sqlType(Type t)
{
    switch (t) {
    case Amount:
        return QStringLiteral("INTEGER NOT NULL DEFAULT 0");
    case Integer:
        return QStringLiteral("INTEGER");
    case Date:
        return QStringLiteral("DATE");
    case Rate:
    case Percent:
        return QStringLiteral("TEXT NOT NULL DEFAULT '0.00'");
    case Text:
        break;
    }
    return QStringLiteral("TEXT");
}

// A known column without a value gives the empty value of its type, while an unknown name throws,
// so a misspelt cell is not mistaken for a zero.
QVariant ReturnRecord::get(const QString &column) const
{
    const auto it = m_values.constFind(column.toUpper());
    if (it == m_values.constEnd()) {
        for (const ReturnCell &c : allCells())
            if (c.column.compare(column, Qt::CaseInsensitive) == 0)
                return emptyValue(c.type);
        throw LibraryError(QStringLiteral("Kolom %1 tidak ada pada %2").arg(column, m_form.kdForm));
    }
    return *it;
}

qint64 ReturnRecord::amount(const QString &column) const
{
    return StoredValue::amount(get(column), m_form.kdForm, column);
}

QString ReturnRecord::sumName(const QString &cell) const
{
    return QStringLiteral("%1 SPT %2 masa pajak %3")
        .arg(cell, m_form.kdForm, StoredValue::periodText(m_key.msPajak, m_key.thPajak, m_key.pembetulan));
}

// The parts are added up before the cell is touched, so when the sum is refused the cell keeps its
// former value.
qint64 ReturnRecord::setSum(const QString &cell, std::initializer_list<qint64> parts)
{
    StoredValue::AmountSum sum(sumName(cell));
    for (qint64 v : parts)
        sum += v;
    set(cell, sum.value());
    return sum.value();
}

// Gives a rate or percentage as a whole number of hundredths, 2.50 as 250, so that callers can
// reckon without floating point.
qint64 ReturnRecord::hundredths(const QString &column) const
{
    return Scaled::readOr0(get(column), 2);
}

// Finds the cell whatever the letter case and treats the value by its type: rates and percentages
// become text with two decimals, amounts given as text become integers, and the rest is kept as
// given once checked. Checks come before the insert, so a refused value leaves the old one in
// place. Falling out of the loop means the form has no such column.
void ReturnRecord::set(const QString &column, const QVariant &value)
{
    for (const ReturnCell &c : allCells()) {
        if (c.column.compare(column, Qt::CaseInsensitive) == 0) {
            if (c.type == ReturnCell::Rate || c.type == ReturnCell::Percent) {
                // A comma marks Indonesian notation, where it is the decimal sign. "12,5" read
                // with two decimals is 1250 hundredths and is kept as "12.50". Text without a
                // comma is read in the stored form, with a decimal point.
                const bool typed = value.typeId() == QMetaType::QString && value.toString().contains(QLatin1Char(','));
                const Scaled::Reading r =
                    typed ? Scaled::readIndonesian(value.toString(), 2) : Scaled::readStored(value, 2);
                // What the box refuses, the setter refuses with the box's text.
                const qint64 limit = c.type == ReturnCell::Rate ? 9999 : 10000;
                if (!r.ok() || r.value < 0)
                    throw LibraryError(NumberRefusals::notNumber());
                // The limits are in hundredths: 9999 is 99.99 for a rate and 10000 is 100.00 for a
                // percentage. Exactly 100 therefore passes as a percentage but not as a rate.
                if (r.value > limit)
                    throw LibraryError(c.type == ReturnCell::Rate ? NumberRefusals::rate100()
                                                                  : NumberRefusals::returnNetPercent100());
                m_values.insert(c.column.toUpper(), Scaled::text2(r.value));
                return;
            }
            if (c.type == ReturnCell::Amount && value.typeId() == QMetaType::QString) {
                // An amount given as text: Indonesian with a comma, else the stored form.
                const QString t = value.toString();
                const Scaled::Reading r =
                    t.contains(QLatin1Char(',')) ? Scaled::readIndonesian(t, 0) : Scaled::readStored(t, 0);
                // An amount is a whole number. Text that could be read only by rounding is
                // refused, so that the user's figure is not changed silently.
                if (!r.ok() || r.rounded)
                    throw LibraryError(NumberRefusals::notNumber());
                requireFits(c.column, r.value);
                m_values.insert(c.column.toUpper(), r.value);
                return;
            }
            if (c.type == ReturnCell::Amount && value.isValid() && !value.isNull()) {
                // No amount past fifteen digits is ever kept, to be saved as the return's.
                bool ok = false;
                const qint64 v = value.toLongLong(&ok);
                if (!ok)
                    throw LibraryError(NumberRefusals::notNumber());
                requireFits(c.column, v);
            }
            PlainText::require(value, c.column); // a text cell's, before it is kept
            m_values.insert(c.column.toUpper(), value);
            return;
        }
    }
    throw LibraryError(QStringLiteral("Kolom %1 tidak ada pada %2").arg(column, m_form.kdForm));
}

void ReturnRecord::requireFits(const QString &column, qint64 v) const
{
    if (!StoredValue::fits(v))
        throw LibraryError(QStringLiteral("Nilai %1 SPT %2 (%3) melebihi 15 digit dan tidak dapat disimpan")
                               .arg(column, m_form.kdForm, amountText(v)));
}

void ReturnRecord::note(const char *operation, const QVariantList &args) const
{
    LibraryCallLog::note(m_className, operation, args);
}

// Makes sure that a caller's codes belong to this return class before its table is used: a form
// code, the document kind '01' and the family code must all agree.
void ReturnRecord::checkForm(const QString &kdForm, const QString &jenisDokumen, const QString &kdJenisPajak) const
{
    if (kdForm != m_form.kdForm || jenisDokumen != QLatin1String("01"))
        throw LibraryError(QStringLiteral("Kode form %1/%2 bukan SPT %3").arg(kdForm, jenisDokumen, m_form.kdForm));
    checkFamily(kdJenisPajak);
}

void ReturnRecord::checkFamily(const QString &kdJenisPajak) const
{
    if (kdJenisPajak != m_form.kdJenisPajak)
        throw LibraryError(QStringLiteral("Jenis pajak %1 bukan jenis pajak SPT %2").arg(kdJenisPajak, m_form.kdForm));
}

// Builds the key from the caller's period and this form's own codes. Months run from 1 to 12,
// years start at 1900 and revisions at 0. A blank document number becomes "-", the number a
// return's header row carries in the index.
DocumentKey ReturnRecord::keyFor(const QString &npwp, int masa, int tahun, int pembetulan, const QString &noBukti) const
{
    if (masa < 1 || masa > 12 || tahun < 1900 || pembetulan < 0)
        throw LibraryError(
            QStringLiteral("Masa pajak %1/%2 pembetulan %3 tidak valid").arg(masa).arg(tahun).arg(pembetulan));
    DocumentKey k;
    k.npwp = npwp.trimmed();
    k.kdForm = m_form.kdForm;
    k.jenisDokumen = QStringLiteral("01");
    k.msPajak = masa;
    k.thPajak = tahun;
    k.pembetulan = pembetulan;
    k.noBukti = noBukti.trimmed().isEmpty() ? QStringLiteral("-") : noBukti.trimmed();
    k.kdJenisPajak = m_form.kdJenisPajak;
    return k;
}

void ReturnRecord::startNew(const DocumentKey &key, const QString &namaWP, const QString &alamatWP,
                            const QDate &awalMasaBerikut, const QDate &tglSetting, const QString &jenisWP)
{
    // Checked before anything changes, so a refusal leaves the return held until now as it was.
    if (key.npwp.isEmpty())
        throw LibraryError(QStringLiteral("NPWP belum ditentukan"));
    m_key = key;
    m_values.clear();
    set(QStringLiteral("NAMA_WP"), namaWP);
    set(QStringLiteral("ALAMAT_WP"), alamatWP);
    set(QStringLiteral("JENIS_WP"), jenisWP);
    set(QStringLiteral("TGL_AWAL_MASA_BERIKUT"), awalMasaBerikut);
    set(QStringLiteral("TGL_SETTING"), tglSetting);
    // Nothing is stored yet. m_new lets open() accept this key although no row exists, and
    // m_ownRow is set so that requireOwnRow() does not report the missing row as damage.
    m_new = true;
    m_loaded = true;
    m_ownRow = true;
}

// Loads the return of the key in three possible ways: from its own row; as the unsaved return just
// started; or, when only the index knows it, with empty cells. Anything else throws. The current
// key and values are replaced only after the row has been looked up, so a return that is not found
// leaves them untouched.
void ReturnRecord::open(const DocumentKey &key)
{
    // The period's documents, totals and payments, which the return's cells
    // are reckoned from, hold what the program writes.
    if (const ReturnFamily *family = ReturnFamily::byKdForm(m_form.kdForm))
        PeriodCheck::require(family->pasal, key.npwp, key.msPajak, key.thPajak, key.pembetulan);
    cDataGateway gw;
    // What the key's index finds is what the table holds, or the file is
    // damaged: a return the index misses is never taken for one without cells.
    const QString what = QStringLiteral("SPT %1 Masa %2").arg(m_form.kdForm, periodText(key));
    IndexedRow::exists(gw, m_form.kdForm, DocumentKey::columns(), key.values(), what);
    Recordset rs =
        gw.OpenRecordset(QStringLiteral("SELECT * FROM %1 WHERE %2").arg(m_form.kdForm, keyWhere()), key.values());
    if (rs.isEmpty()) {
        // The values already entered must survive here, so the method leaves before m_values is
        // cleared.
        if (m_new && key == m_key)
            return; // the return just started, not stored yet
        const bool indexed =
            IndexedRow::exists(gw, QStringLiteral("DS_FORM_INDUK"), DocumentKey::columns(), key.values(), what);
        if (!indexed)
            throw LibraryError(QStringLiteral("SPT %1 masa %2 tidak ditemukan").arg(m_form.kdForm, periodText(key)));
        // Indexed but without its own row: the cells start empty (a return
        // made before the returns kept their own rows is opened that way).
        m_key = key;
        m_values.clear();
        m_new = false;
        m_loaded = true;
        // From here requireOwnRow() throws, until saveNow() has inserted the row and set the flag
        // again.
        m_ownRow = false;
        return;
    }
    m_key = key;
    m_values.clear();
    for (const ReturnCell &c : allCells()) {
        // A column the table lacks gets no entry, and get() then answers with the empty value of
        // its type.
        if (!rs.hasField(c.column))
            continue;
        const QVariant v = rs.value(c.column);
        switch (c.type) {
        case ReturnCell::Text:
            m_values.insert(c.column.toUpper(), rs.text(c.column));
            break;
        case ReturnCell::Amount:
            m_values.insert(c.column.toUpper(), StoredValue::amount(v, m_form.kdForm, c.column));
            break;
        case ReturnCell::Integer:
            // The upper bound keeps the cast to int from overflowing.
            m_values.insert(c.column.toUpper(), int(StoredValue::whole(v, 0, std::numeric_limits<int>::max(),
                                                                       m_form.kdForm, c.column, -1, true)));
            break;
        case ReturnCell::Date:
            // Only the date part is read: of "2010-03-01T00:00:00" the first ten characters are
            // "2010-03-01". Text that is no ISO date gives an invalid QDate.
            m_values.insert(c.column.toUpper(),
                            v.isNull() ? QDate() : QDate::fromString(v.toString().left(10), Qt::ISODate));
            break;
        case ReturnCell::Rate:
        case ReturnCell::Percent:
            m_values.insert(c.column.toUpper(), Scaled::text2(Scaled::readOr0(v, 2)));
            break;
        }
    }
    m_new = false;
    m_loaded = true;
    m_ownRow = true;
}

// For callers that need the stored cells themselves and not the empty ones open() puts in their
// place. It says nothing while no return is loaded.
void ReturnRecord::requireOwnRow() const
{
    if (m_loaded && !m_ownRow)
        throw LibraryError(QStringLiteral("Database %1 Rusak: SPT %2 Masa %3 Tercatat Pada DS_FORM_INDUK Tetapi Tidak "
                                          "Ditemukan Pada Tabel %2\nBuka SPT Tersebut Dan Simpan Kembali, Atau Restore "
                                          "Backup Sebelumnya")
                               .arg(DataSource::databaseFile(), m_form.kdForm, periodText(m_key)),
                           StoredValue::Damaged::Number);
}

// The logged entry point. finishCopy() calls recalc() directly, so its own step leaves no second
// note in the call log.
void ReturnRecord::Recalc(qint16 mode)
{
    note("Recalc", {mode});
    if (!m_loaded)
        throw LibraryError(QStringLiteral("SPT %1 belum dibuka").arg(m_form.kdForm));
    recalc(mode);
}

// The base reckons nothing; Recalc() still logs the call and checks that a return is loaded.
void ReturnRecord::recalc(int) {}

void ReturnRecord::InitNew()
{
    note("InitNew", {});
    if (!m_loaded)
        throw LibraryError(QStringLiteral("SPT %1 belum dibuka").arg(m_form.kdForm));
    initNew();
}

// Clears the form's cells but keeps name, address and the other header cells. It writes to
// m_values directly, as empty values need none of the checks in set().
void ReturnRecord::initNew()
{
    for (const ReturnCell &c : m_form.cells)
        m_values.insert(c.column.toUpper(), emptyValue(c.type));
}

void ReturnRecord::SaveRecord()
{
    note("SaveRecord", {});
    saveNow();
}

// Writes the index row, the form's own row and whatever saveAlso() adds as one unit. The flags
// change only after the commit, so a failure on the way leaves the object still marked as it was,
// and the save can be tried again.
void ReturnRecord::saveNow()
{
    if (!m_loaded)
        throw LibraryError(QStringLiteral("SPT %1 belum dibuka").arg(m_form.kdForm));
    cDataGateway gw;
    TransactionGuard tx(gw.database());
    // An older revision stays as it was filed, whichever path would write it.
    if (const ReturnFamily *family = ReturnFamily::byKdForm(m_form.kdForm))
        LatestRevision::require(family->pasal, m_key.msPajak, m_key.thPajak, m_key.pembetulan);
    // Bound by position: the values must come in the order of the key columns named in both INSERT
    // statements below, NPWP first and KD_JENIS_PAJAK last.
    const QVariantList key = m_key.values();
    const QVariant tglSetting = get(QStringLiteral("TGL_SETTING"));
    // Each row is updated where the table holds it and inserted where it does
    // not, as its index and the table itself agree, before anything is
    // written: a damaged index would have a second row put beside the one it
    // misses.
    const QString what = QStringLiteral("SPT %1 Masa %2").arg(m_form.kdForm, periodText(m_key));
    const bool headerStored =
        IndexedRow::exists(gw, QStringLiteral("DS_FORM_INDUK"), DocumentKey::columns(), key, what);
    const bool rowStored = IndexedRow::exists(gw, m_form.kdForm, DocumentKey::columns(), key, what);

    if (headerStored)
        gw.ExecSQL(QStringLiteral("UPDATE DS_FORM_INDUK SET TGL_SETTING = ? WHERE %1").arg(keyWhere()),
                   QVariantList{tglSetting} + key);
    else
        gw.ExecSQL(QStringLiteral(
                       "INSERT INTO DS_FORM_INDUK (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK,"
                       " KD_PEMBETULAN_KE, NOBUKTI, KD_JENIS_PAJAK, TGL_SETTING) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                   key + QVariantList{tglSetting});

    QStringList columns, sets;
    QVariantList values;
    // Names, assignments and values grow together, one of each per cell, so that the n-th
    // placeholder receives the n-th value. A cell without a value is written with its empty value,
    // so the row is always complete.
    for (const ReturnCell &c : allCells()) {
        columns << c.column;
        sets << c.column + QStringLiteral(" = ?");
        const QVariant v = get(c.column);
        // An invalid date is written as Null, which open() turns back into an empty QDate.
        values << (c.type == ReturnCell::Date && !v.toDate().isValid() ? QVariant() : v);
    }
    // The key follows the values in the UPDATE, whose WHERE comes last, and precedes them in the
    // INSERT, whose column list starts with the key.
    if (rowStored) {
        gw.ExecSQL(
            QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(m_form.kdForm, sets.join(QStringLiteral(", ")), keyWhere()),
            values + key);
    } else {
        QStringList marks;
        // Eight key columns plus the cells: a form with 20 cells of its own and the five header
        // cells needs 33 marks.
        for (int i = 0; i < 8 + columns.size(); ++i)
            marks << QStringLiteral("?");
        gw.ExecSQL(QStringLiteral("INSERT INTO %1 (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE,"
                                  " NOBUKTI, KD_JENIS_PAJAK, %2) VALUES (%3)")
                       .arg(m_form.kdForm, columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
                   key + values);
    }
    // Before the commit, so that these writes stand or fall with the two rows above.
    saveAlso();
    tx.commit();
    m_new = false;
    m_ownRow = true;
}

// First half of making a correction: copies the stored documents of the earlier revision.
// CopyPembetulan2 is the second half and must follow, as it opens the new revision, which has to
// be stored by then.
void ReturnRecord::CopyPembetulan(const QString &npwp, const QString &kdJenisPajak, qint16 masa, qint16 tahun,
                                  qint16 pembetulanSebelum)
{
    note("CopyPembetulan", {npwp, kdJenisPajak, masa, tahun, pembetulanSebelum});
    checkFamily(kdJenisPajak);
    const DocumentKey from = keyFor(npwp, masa, tahun, pembetulanSebelum);
    DocumentCatalog::copyRevision(from.npwp, from.npwp, kdJenisPajak, masa, tahun, pembetulanSebelum);
}

// Takes the number of the earlier revision, like the first half, and works on the next: 0 here
// means that revision 1 is opened, recalculated and saved.
void ReturnRecord::CopyPembetulan2(const QString &npwp, const QString &kdJenisPajak, qint16 masa, qint16 tahun,
                                   qint16 pembetulanSebelum)
{
    note("CopyPembetulan2", {npwp, kdJenisPajak, masa, tahun, pembetulanSebelum});
    checkFamily(kdJenisPajak);
    finishCopy(keyFor(npwp, masa, tahun, pembetulanSebelum + 1));
}

// As CopyPembetulan, for a taxpayer whose NPWP has changed: reads under the old number and writes
// under the new one. Building both keys checks the period and trims the numbers before anything is
// copied.
void ReturnRecord::CopyPembetulanNPWPLama(const QString &npwpLama, const QString &npwp, const QString &kdJenisPajak,
                                          qint16 masa, qint16 tahun, qint16 pembetulanSebelum)
{
    note("CopyPembetulanNPWPLama", {npwpLama, npwp, kdJenisPajak, masa, tahun, pembetulanSebelum});
    checkFamily(kdJenisPajak);
    const DocumentKey from = keyFor(npwpLama, masa, tahun, pembetulanSebelum);
    const DocumentKey to = keyFor(npwp, masa, tahun, pembetulanSebelum + 1);
    DocumentCatalog::copyRevision(from.npwp, to.npwp, kdJenisPajak, masa, tahun, pembetulanSebelum);
}

// The old NPWP serves only the call log here; the copied revision is already stored under the new
// one.
void ReturnRecord::CopyPembetulanNPWPLama2(const QString &npwpLama, const QString &npwp, const QString &kdJenisPajak,
                                           qint16 masa, qint16 tahun, qint16 pembetulanSebelum)
{
    note("CopyPembetulanNPWPLama2", {npwpLama, npwp, kdJenisPajak, masa, tahun, pembetulanSebelum});
    checkFamily(kdJenisPajak);
    finishCopy(keyFor(npwp, masa, tahun, pembetulanSebelum + 1));
}

void ReturnRecord::finishCopy(const DocumentKey &newKey)
{
    // Otherwise open() could take the key for a return just started and go on without a stored
    // row. With the flag cleared, a copy that is missing throws.
    m_new = false;
    open(newKey);
    recalc(1);
    saveNow();
}

// Ticks or clears an attachment box, kept as "1" or "0". The box number is resolved first, so an
// unknown box is reported before a wrong state.
void ReturnRecord::LetLampiran(int box, int state)
{
    const QString cell = attachmentCell(box);
    if (cell.isEmpty())
        throw LibraryError(QStringLiteral("Lampiran %1 tidak ada pada SPT %2").arg(box).arg(m_form.kdForm));
    if (state != 0 && state != 1)
        throw LibraryError(QStringLiteral("Status lampiran harus 0 atau 1"));
    set(cell, QString::number(state));
}

// Gives Null for a box never set, which is not the same as 0 for one cleared.
QVariant ReturnRecord::GetLampiran(int box) const
{
    const QString cell = attachmentCell(box);
    if (cell.isEmpty())
        throw LibraryError(QStringLiteral("Lampiran %1 tidak ada pada SPT %2").arg(box).arg(m_form.kdForm));
    return nullable(cell);
}

// An empty name means that the return has no such box. The base names none, so LetLampiran() and
// GetLampiran() throw for every number.
QString ReturnRecord::attachmentCell(int) const
{
    return QString();
}

// Blank input counts as 0. " 12 " is kept as "12", while "-1" and "abc" are refused before the
// cell changes.
void ReturnRecord::setCount(const QString &cell, const QVariant &count)
{
    bool ok = false;
    const QString t = count.toString().trimmed();
    const qlonglong n = t.isEmpty() ? 0 : t.toLongLong(&ok);
    if ((!t.isEmpty() && !ok) || n < 0)
        throw LibraryError(QStringLiteral("Jumlah lembar %1 tidak valid").arg(t));
    set(cell, QString::number(n));
}

QVariant ReturnRecord::nullable(const QString &cell) const
{
    const QString t = get(cell).toString().trimmed();
    if (t.isEmpty())
        return QVariant();
    // Text that is no number comes out as 0, since toInt() is not asked whether it succeeded.
    return QVariant(t.toInt());
}

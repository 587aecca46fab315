/*
 * Carries one payment from draft to stored row, driven by the form's field table, from which the
 * SQL column lists are built. A draft lies in DraftRows under number "-"; open() loads it or a
 * stored row into m_rs, set() changes that copy, and SaveRecord() writes it as an insert or an
 * update in one transaction and then opens it again from the table. m_key, m_penjualan and m_seq
 * name the row the record stands on, so a save that fails must put them back.
 */
#include "library/documents/PaymentRecord.h"

#include "library/core/DraftRows.h"
#include "library/core/LibraryCallLog.h"
#include "library/core/LibraryError.h"
#include "library/core/TransactionGuard.h"
#include "library/core/cDataGateway.h"
#include "library/documents/LatestRevision.h"

namespace {
QString quoted(const QString &name)
{
    // The name goes in as it is, so it must not hold a double quote itself.
    return QLatin1Char('"') + name + QLatin1Char('"');
}

const QString NotFound = QStringLiteral("Data SSP Tersebut Tidak Ditemukan");
const QString Number = QStringLiteral("NOBUKTI");
const QString Penjualan = QStringLiteral("PENJUALAN");

// The key of one payment: the document key, its commodity and its sequence.
QString paymentWhere()
{
    return DocumentKey::whereClause() + QStringLiteral(" AND PENJUALAN = ? AND SEQ = ?");
}

// A form without grouping keeps an empty text there, never Null.
QVariant group(const QString &penjualan)
{
    // In SQL, = matches nothing against Null, so a Null bound here would miss the rows kept under
    // "".
    return penjualan.isEmpty() ? QVariant(QStringLiteral("")) : QVariant(penjualan);
}

// The order follows the placeholders of paymentWhere(): document key, commodity, sequence. The
// same list identifies a draft in DraftRows, so a change to the key has to be made in both
// functions.
QVariantList paymentValues(const DocumentKey &k, const QString &penjualan, int seq)
{
    QVariantList v = k.values();
    v << group(penjualan) << seq; // a form without grouping lies under ""
    return v;
}
} // namespace

PaymentField PaymentField::of(const char *name, const char *column, FieldKind kind, qint64 max, bool settable)
{
    FieldDef d;
    d.name = QString::fromLatin1(name);
    d.kind = kind;
    d.max = max;
    d.settable = settable;
    return {d.name, QString::fromLatin1(column), d};
}

PaymentField PaymentField::amount(const char *name, const char *column)
{
    return {QString::fromLatin1(name), QString::fromLatin1(column), Fields::amount(name)};
}

// The pointer leads into the form's own list and is good only while that list is unchanged; an
// unknown name gives nullptr.
const PaymentField *PaymentForm::find(const QString &name) const
{
    for (const PaymentField &f : fields)
        if (f.name.compare(name, Qt::CaseInsensitive) == 0)
            return &f;
    return nullptr;
}

// The form is held by reference and must outlive the record. m_alive is a token: the undo
// registered by a save holds it weakly and learns from it whether the record still exists.
PaymentRecord::PaymentRecord(const PaymentForm &form) : m_form(form), m_alive(std::make_shared<int>(0)) {}

bool PaymentRecord::hasColumn(const QString &column) const
{
    // Column names are compared exactly here, unlike the field names in PaymentForm::find().
    for (const PaymentField &f : m_form.fields)
        if (f.column == column)
            return true;
    return false;
}

void PaymentRecord::note(const char *operation, const QVariantList &args) const
{
    LibraryCallLog::note(("c" + m_form.kdForm.toLatin1()).constData(), operation, args);
}

void PaymentRecord::keepNilParty(const QString &npwp, const QString &nama, const QString &alamat)
{
    // A party without an NPWP is kept in the counterparty table under its
    // name and address; the same party again adds nothing.
    if (!npwp.startsWith(QLatin1String("000000000")))
        return;
    cDataGateway gw;
    // Test and insert are one statement. The first three values fill the new row, and the same
    // three are then compared with the stored rows, where a Null name or address counts as empty.
    gw.ExecSQL(QStringLiteral(
                   "INSERT INTO PARTNER_INFO (NPWP_PARTNER, NAMA_WP_PARTNER, KODE_FAKTUR_PARTNER, JENIS_WP_PARTNER,"
                   " ALAMAT_PARTNER, KODE_POS_PARTNER, TELEPON_PARTNER, MEREK_USAHA_PARTNER)"
                   " SELECT ?, ?, '-', 2, ?, '', '', '' WHERE NOT EXISTS (SELECT 1 FROM PARTNER_INFO"
                   " WHERE NPWP_PARTNER = ? AND IFNULL(NAMA_WP_PARTNER, '') = ? AND IFNULL(ALAMAT_PARTNER, '') = ?)"),
               {npwp, nama, alamat, npwp, nama, alamat});
}

DocumentKey PaymentRecord::keyOf(const QString &npwp, int month, int year, const QString &noBukti, int revision) const
{
    return DocumentKey::ofForm(m_form, npwp, month, year, revision, noBukti);
}

void PaymentRecord::requireOwn(const QString &kdForm, const QString &jenisDokumen, const QString &kdJenisPajak) const
{
    if (kdForm.trimmed() != m_form.kdForm || jenisDokumen.trimmed() != m_form.jenisDokumen ||
        kdJenisPajak.trimmed() != m_form.kdJenisPajak)
        throw LibraryError(
            QStringLiteral("Dokumen %1/%2/%3 bukan SSP %4").arg(kdForm, jenisDokumen, kdJenisPajak, m_form.kdForm));
}

void PaymentRecord::requireEditable(int pasal, int month, int year, int revision)
{
    LatestRevision::require(pasal, month, year, revision);
}

void PaymentRecord::addDraft(const DocumentKey &k, const QString &penjualan,
                             const QList<std::pair<QString, QVariant>> &values)
{
    if (k.npwp.isEmpty())
        throw LibraryError(QStringLiteral("NPWP harus diisi"));
    if (k.noBukti != Draft)
        throw LibraryError(QStringLiteral("SSP baru dibuat dengan nomor \"-\""));
    requireEditable(m_form.pasal, k.msPajak, k.thPajak, k.pembetulan);
    // The draft is this run's own, held in memory until it is stored: a clerk
    // starting a payment never touches another clerk's.
    const QVariantList key = paymentValues(k, penjualan.trimmed(), 0);
    DraftRows::Columns row;
    // Paired by index with paymentValues(), so the order must be the same; the last two are the
    // commodity and sequence 0. The loop's bound of 10 has to follow the length of this array.
    const char *const keyColumns[] = {
        "NPWP",    "KD_FORM",        "JENIS_DOKUMEN", "MS_PAJAK", "TH_PAJAK", "KD_PEMBETULAN_KE",
        "NOBUKTI", "KD_JENIS_PAJAK", "PENJUALAN",     "SEQ"};
    for (int i = 0; i < 10; ++i)
        row.append({QString::fromLatin1(keyColumns[i]), key.at(i)});
    // An unknown field or a refused value throws before DraftRows::start(), so no half-filled
    // draft is left. Whether a field is settable is not tested in this loop, so a draft can be
    // given starting values for fields that set() refuses.
    for (const auto &[name, value] : values) {
        const PaymentField *f = m_form.find(name);
        if (!f)
            throw LibraryError(QStringLiteral("Kolom %1 tidak ada pada SSP %2").arg(name, m_form.kdForm));
        row.append({f->column, Fields::accept(f->def, value)});
    }
    DraftRows::start(m_form.table, key, row);
}

QString PaymentRecord::selectColumns() const
{
    // Each column is renamed to its field's name, the name by which set() and get() address m_rs.
    // Drafts and stored payments are read with this same list, so the rest of the class treats
    // them alike.
    QStringList cols;
    for (const PaymentField &f : m_form.fields)
        cols << QStringLiteral("%1 AS %2").arg(quoted(f.column), quoted(f.name));
    cols << QStringLiteral("SEQ");
    return cols.join(QStringLiteral(", "));
}

QString PaymentRecord::selectSql() const
{
    return QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(selectColumns(), quoted(m_form.table), paymentWhere());
}

void PaymentRecord::open(const DocumentKey &k, const QString &penjualan, int seq)
{
    // The row is loaded into a local recordset, and the members change only once it is found: a
    // failed open leaves the record on its former payment.
    Recordset rs;
    if (k.noBukti == Draft) {
        rs = DraftRows::open(m_form.table, paymentValues(k, penjualan.trimmed(), seq), selectColumns(), NotFound);
    } else {
        cDataGateway gw;
        rs = gw.OpenRecordset(selectSql(), paymentValues(k, penjualan.trimmed(), seq));
        if (rs.IsEOF())
            throw LibraryError(NotFound);
    }
    // A draft has no number yet: its number box starts empty.
    if (k.noBukti == Draft)
        for (const PaymentField &f : m_form.fields)
            if (f.column == Number)
                rs.setValue(f.name, QString());
    m_rs = rs;
    m_key = k;
    // Null is turned into "" because to dropDraft() a null commodity means every commodity.
    m_penjualan = penjualan.isNull() ? QStringLiteral("") : penjualan.trimmed();
    m_seq = seq;
    // A number given to an earlier draft must not pass to the payment opened now.
    m_newSeq = 0;
    m_open = true;
}

// Has no effect: whether the record is new follows from the number in its key, see isDraft().
void PaymentRecord::SetMode(int, int, int) {}

void PaymentRecord::RefreshData()
{
    requireOpen();
    m_rs.MoveFirst();
}

void PaymentRecord::requireOpen() const
{
    if (!m_open)
        throw LibraryError(QStringLiteral("Data SSP Belum Dibuka"));
}

void PaymentRecord::set(const QString &field, const QVariant &value)
{
    requireOpen();
    const PaymentField *f = m_form.find(field);
    if (!f || !f->def.settable)
        throw LibraryError(QStringLiteral("Kolom %1 tidak dapat diisi").arg(field));
    const QVariant stored = Fields::accept(f->def, value); // throws before anything changes
    m_rs.setValue(f->name, stored);
}

QVariant PaymentRecord::get(const QString &field) const
{
    requireOpen();
    // The name goes straight to the recordset without a look at the form's fields, so SEQ can be
    // read too.
    return m_rs.value(field);
}

QDate PaymentRecord::GetTanggal() const
{
    // The first date field of the form counts. Ten characters keep the date and cut a time behind
    // it: "2007-05-14T00:00:00" is read as 2007-05-14. A form without a date field gives an
    // invalid QDate.
    for (const PaymentField &f : m_form.fields)
        if (f.def.kind == FieldKind::Date)
            return QDate::fromString(get(f.name).toString().left(10), Qt::ISODate);
    return QDate();
}

void PaymentRecord::LetSeqNumber(double seq)
{
    note("LetSeqNumber", {seq});
    requireOpen();
    // Only whole numbers that fit an int pass: 2.5 becomes 2 in the cast, differs and is refused.
    // The range is tested first, so that a huge value never reaches the cast.
    if (seq < 1 || seq > 2147483647.0 || seq != double(qint64(seq)))
        throw LibraryError(QStringLiteral("Nomor urut %1 tidak valid").arg(seq));
    // For a stored payment a valid number is accepted but changes nothing.
    if (isDraft())
        m_newSeq = int(seq);
}

double PaymentRecord::NewSeqNumber(int month, int year, int revision, int section) const
{
    note("NewSeqNumber", {month, year, revision, section});
    requireOpen();
    if (section != m_form.section)
        throw LibraryError(QStringLiteral("Bagian %1 bukan bagian SSP %2").arg(section).arg(m_form.kdForm));
    // Only the taxpayer comes from the open payment; period and revision are the caller's and may
    // differ from the record's.
    return double(nextSeq(m_form, m_key.npwp, month, year, revision));
}

qint64 PaymentRecord::nextSeq(const PaymentForm &form, const QString &npwp, int month, int year, int revision)
{
    cDataGateway gw;
    // The commodity is not part of the condition, so one sequence runs through all commodities of
    // the form. Gaps are not filled: with 1, 2 and 5 stored the next is 6. MAX over no rows is
    // Null, which gives 1.
    const QVariant top =
        gw.Scalar(QStringLiteral("SELECT MAX(SEQ) FROM %1 WHERE NPWP = ? AND KD_FORM = ? AND MS_PAJAK = ?"
                                 " AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ? AND KD_JENIS_PAJAK = ?"
                                 " AND NOBUKTI <> ?")
                      .arg(quoted(form.table)),
                  {npwp.trimmed(), form.kdForm, month, year, revision, form.kdJenisPajak, Draft});
    return top.isNull() ? 1 : top.toLongLong() + 1;
}

void PaymentRecord::SaveRecord()
{
    note("SaveRecord", {});
    requireOpen();
    requireEditable(m_form.pasal, m_key.msPajak, m_key.thPajak, m_key.pembetulan);
    cDataGateway gw;
    TransactionGuard tx(gw.database());
    // What the family refuses (a number another payment holds) is asked, and
    // a new payment's sequence number drawn, while no other clerk can store one.
    checkSave();
    QString no, penjualan = m_penjualan;
    QStringList sets;
    QVariantList values;
    // Number and commodity belong to the key and are taken apart from the other fields. Of the
    // rest only settable ones enter the update, so the other columns keep what the table holds. A
    // form without a commodity column keeps m_penjualan.
    for (const PaymentField &f : m_form.fields) {
        if (f.column == Number)
            no = m_rs.text(f.name).trimmed();
        else if (f.column == Penjualan)
            penjualan = m_rs.text(f.name).trimmed();
        else if (f.def.settable) {
            sets << quoted(f.column) + QStringLiteral(" = ?");
            values << m_rs.value(f.name);
        }
    }
    if (no.isEmpty() || no == Draft)
        throw LibraryError(QStringLiteral("Nomor SSP Harus Diisi"));
    // A form grouped by commodity needs one; the others lie under "".
    if (penjualan.isEmpty() && hasColumn(Penjualan))
        throw LibraryError(QStringLiteral("Jenis Penjualan Harus Diisi"));
    const bool draft = isDraft();
    // A stored payment keeps its number; a draft takes the one from LetSeqNumber() or, where none
    // was set, the next free one.
    const int seq = !draft         ? m_seq
                    : m_newSeq > 0 ? m_newSeq
                                   : int(NewSeqNumber(m_key.msPajak, m_key.thPajak, m_key.pembetulan, m_form.section));
    DocumentKey after = m_key;
    after.noBukti = no;
    {
        // The sequence number tells the section's payments apart: one in use
        // by another payment is refused.
        QVariantList p = {m_key.npwp,          m_form.kdForm, m_key.msPajak,      m_key.thPajak, m_key.pembetulan,
                          m_form.kdJenisPajak, seq,           group(m_penjualan), m_seq};
        // The last condition leaves out the record's own row, by its old commodity, since the
        // table still holds that one. A stored payment with sequence 3 thus does not collide with
        // itself, but a 3 under another commodity does.
        if (gw.Scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE NPWP = ? AND KD_FORM = ? AND MS_PAJAK = ?"
                                     " AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ? AND KD_JENIS_PAJAK = ? AND SEQ = ?"
                                     " AND NOBUKTI <> '-' AND NOT (PENJUALAN = ? AND SEQ = ?)")
                          .arg(quoted(m_form.table)),
                      p)
                .toInt() > 0)
            throw LibraryError(QStringLiteral("Nomor Urut %1 Telah Dipakai").arg(seq));
    }
    if (draft) {
        // The draft becomes a row of its own, whatever other drafts of the
        // period other clerks hold.
        QStringList columns = {QStringLiteral("NPWP"),          QStringLiteral("KD_FORM"),
                               QStringLiteral("JENIS_DOKUMEN"), QStringLiteral("MS_PAJAK"),
                               QStringLiteral("TH_PAJAK"),      QStringLiteral("KD_PEMBETULAN_KE"),
                               QStringLiteral("NOBUKTI"),       QStringLiteral("KD_JENIS_PAJAK"),
                               QStringLiteral("PENJUALAN"),     QStringLiteral("SEQ")};
        QVariantList row = m_key.values();
        // Index 6 is NOBUKTI in the key's order, as in the column list above; the "-" of the draft
        // gives way to the real number.
        row[6] = no;
        row << group(penjualan) << seq;
        for (const PaymentField &f : m_form.fields) {
            // Key columns are already in the list, and naming one twice would break the INSERT.
            if (columns.contains(f.column, Qt::CaseInsensitive))
                continue;
            columns << quoted(f.column);
            row << m_rs.value(f.name);
        }
        // One placeholder stands in the text and the others are repeated: 12 columns give "?" and
        // eleven times ", ?".
        gw.ExecSQL(QStringLiteral("INSERT INTO %1 (%2) VALUES (?%3)")
                       .arg(quoted(m_form.table), columns.join(QStringLiteral(", ")),
                            QStringLiteral(", ?").repeated(columns.size() - 1)),
                   row);
    } else {
        sets.prepend(QStringLiteral("NOBUKTI = ?, PENJUALAN = ?, SEQ = ?"));
        // Values must follow the placeholders: the new number, commodity and sequence, then the
        // settable fields, then the old key for the WHERE. The old key is needed because the save
        // may change the number or the commodity.
        values = QVariantList{no, group(penjualan), seq} + values;
        values += paymentValues(m_key, m_penjualan, m_seq);
        gw.ExecSQL(QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                       .arg(quoted(m_form.table), sets.join(QStringLiteral(", ")), paymentWhere()),
                   values);
        // No row is hit when the payment has gone or changed its key since it was opened; the
        // throw comes before the commit.
        if (gw.RowsAffected() != 1)
            throw LibraryError(NotFound);
    }
    const DocumentKey beforeKey = m_key;
    const QString beforePenjualan = m_penjualan;
    const int beforeSeq = m_seq;
    // The record moves to its new key before postSaved(), so a family's override sees the payment
    // as just written. A throw from there or from the commit puts the old key back.
    m_key = after;
    m_penjualan = penjualan;
    m_seq = seq;
    try {
        postSaved();
        tx.commit();
    } catch (...) {
        m_key = beforeKey;
        m_penjualan = beforePenjualan;
        m_seq = beforeSeq;
        throw;
    }
    // Should a transaction around the save still be rolled back, the record
    // is again what it was, for another try.
    TransactionGuard::onRollback([this, alive = std::weak_ptr<int>(m_alive), beforeKey, beforePenjualan, beforeSeq,
                                  newSeq = m_newSeq, rs = m_rs] {
        // The rollback may come after the record is destroyed; its members must not be touched
        // then.
        if (alive.expired())
            return;
        m_key = beforeKey;
        m_penjualan = beforePenjualan;
        m_seq = beforeSeq;
        // open() at the end of the save clears this number, so the undo brings back the copy taken
        // before.
        m_newSeq = newSeq;
        m_rs = rs;
        m_open = true;
    });
    // Reached only after the commit, so a save that throws keeps its draft. The old key is used
    // because m_key already names the stored row.
    if (draft)
        DraftRows::drop(m_form.table, paymentValues(beforeKey, beforePenjualan, beforeSeq));
    // Stored: the record now is that payment, as it stands in the table.
    open(after, penjualan, seq);
}

void PaymentRecord::dropDraft(const DocumentKey &k, const QString &penjualan)
{
    // The key of a stored payment is passed over silently; stored rows are deleted through
    // remove().
    if (k.noBukti != Draft)
        return;
    if (penjualan.isNull())
        DraftRows::dropEvery(m_form.table, k.values());
    else
        DraftRows::drop(m_form.table, paymentValues(k, penjualan.trimmed(), 0));
    if (m_open && m_key == k)
        m_open = false;
}

void PaymentRecord::remove(const DocumentKey &k, const QString &penjualan, int seq)
{
    if (k.noBukti == Draft)
        throw LibraryError(QStringLiteral("SSP yang belum disimpan tidak dapat dihapus"));
    requireEditable(m_form.pasal, k.msPajak, k.thPajak, k.pembetulan);
    cDataGateway gw;
    TransactionGuard tx(gw.database());
    gw.ExecSQL(QStringLiteral("DELETE FROM %1 WHERE %2").arg(quoted(m_form.table), paymentWhere()),
               paymentValues(k, penjualan.trimmed(), seq));
    // Anything but exactly one deleted row throws before the commit.
    if (gw.RowsAffected() != 1)
        throw LibraryError(NotFound);
    tx.commit();
    // The record closes only after the commit, so a refused delete leaves it open.
    if (m_open && m_key == k && m_seq == seq)
        m_open = false;
}

Recordset PaymentRecord::find(const PaymentForm &form, const QString &npwp, int month, int year, int revision,
                              const QString &noBukti, const QString &penjualan, int seq)
{
    // No match gives an empty recordset instead of a throw. The condition on "-" means that asking
    // for a draft's number finds nothing.
    cDataGateway gw;
    return gw.OpenRecordset(
        QStringLiteral("SELECT KD_FORM, NOBUKTI, PENJUALAN, SEQ FROM %1 WHERE NPWP = ? AND MS_PAJAK = ?"
                       " AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ? AND NOBUKTI = ? AND KD_FORM = ?"
                       " AND PENJUALAN = ? AND SEQ = ? AND NOBUKTI <> '-'")
            .arg(quoted(form.table)),
        {npwp.trimmed(), month, year, revision, noBukti.trimmed(), form.kdForm, group(penjualan.trimmed()), seq});
}

/*
 * Holds one attachment as a row in memory and carries it between that row and its table.
 * InitLampiran or OpenDetached has to come first, since set, get, Recalc, refusal, Confirm and
 * SaveRecord throw while m_open is false. set() gives the field a rising number, and Recalc
 * compares those numbers to decide whether the discount is worked out or left as typed. Confirm
 * keeps a copy of the values in the object, while SaveRecord writes them to the table. follow and
 * dropFor need no object: they change the stored rows directly when a certificate is saved or
 * deleted.
 */
#include "library/pph23/cF113318.h"

#include "library/core/LibraryError.h"
#include "library/core/Scaled.h"
#include "library/core/TransactionGuard.h"
#include "library/core/cDataGateway.h"

namespace {
const QString Table = QStringLiteral("F113318");
// The certificate's key alone does not tell the two articles apart, so KODE_PASAL is added as the
// last placeholder; whereValues binds in the same order.
const QString Where = DocumentKey::whereClause() + QStringLiteral(" AND KODE_PASAL = ?");

DocumentKey attachmentKey(const QString &npwp, int month, int year, int revision, const QString &noBukti)
{
    // ofForm takes the three codes from an object with these member names. Form() repeats the same
    // codes, and the two must agree: InitLampiran checks its arguments against Form(), but the key
    // is built from these.
    const struct
    {
        QString kdForm, jenisDokumen, kdJenisPajak;
    } form{Table, QStringLiteral("06"), QStringLiteral("114")};
    return DocumentKey::ofForm(form, npwp, month, year, revision, noBukti);
}

// The attachment key of a certificate's key.
DocumentKey ofCertificate(const DocumentKey &c)
{
    return attachmentKey(c.npwp, c.msPajak, c.thPajak, c.pembetulan, c.noBukti);
}

// The values for Where: the key's own in their order, then the article. SaveRecord also uses them
// as the first nine values of its INSERT.
QVariantList whereValues(const DocumentKey &k, int parent)
{
    QVariantList v = k.values();
    v << parent;
    return v;
}

// Called before the object or the table is touched, so an article other than 0 or 1 throws without
// leaving a trace.
void checkParent(int parent)
{
    if (parent != 0 && parent != 1)
        throw LibraryError(QStringLiteral("Pasal induk lampiran %1 tidak dikenal").arg(parent));
}

// The order matters: Form() and refusal() take the first entry as the withholding date, and Form()
// adds the others as copies of it.
const QStringList DateFields = {QStringLiteral("TGL_POTONG"), QStringLiteral("e1"), QStringLiteral("f1"),
                                QStringLiteral("g1")};
} // namespace

const CertificateForm &cF113318::Form()
{
    // Built once, on the first call, and shared by all objects afterwards.
    static const CertificateForm form = [] {
        CertificateForm f = CertificateForm::withCommonFields(Table, QStringLiteral("06"), QStringLiteral("114"), 23,
                                                              QStringLiteral("-"));
        f.extraKey = QStringLiteral("KODE_PASAL");
        // The withholding date of the common fields named as the attachment
        // names it, and the bond's three dates beside it.
        for (FieldDef &d : f.fields)
            if (d.name == QLatin1String("Dtp"))
                d.name = DateFields.first();
        // Found under its new name, so this has to follow the renaming loop. It is a copy, because
        // appending to f.fields may move the list's elements and leave a pointer into it dangling.
        FieldDef date = *f.find(DateFields.first());
        for (const QString &d : DateFields.mid(1)) {
            date.name = d;
            f.fields << date;
        }
        // j2 is signed because a sale below the acquisition price gives a negative discount: 1000
        // less 1200 is -200. JML, which takes in j2, is signed for the same reason.
        f.fields << Fields::text("a1", 50) << Fields::amount("b1") << Fields::text("c1", 50) << Fields::rate("d1", 3)
                 << Fields::amount("h1") << Fields::amount("i1") << Fields::signedAmount("j2") << Fields::amount("k2")
                 << Fields::derived(Fields::signedAmount("JML")) << Fields::flag("optPPhPs23", true);
        return f;
    }();
    return form;
}

cF113318::cF113318() = default;

// Every check and the read of the table come before the first member is assigned, so a call that
// throws there leaves the object with the attachment it held.
void cF113318::InitLampiran(const QString &kdForm, const QString &npwp, const QString &namaWP, const QString &alamatWP,
                            const QString &npwpLT, const QString &namaLT, const QString &alamatLT, int month, int year,
                            int revision, const QString &noBukti, const QDate &tanggal, const QString &jenisDokumen,
                            const QString &kdJenisPajak, int parent, int /*mode*/)
{
    if (kdForm.trimmed() != Table || jenisDokumen.trimmed() != Form().jenisDokumen ||
        kdJenisPajak.trimmed() != Form().kdJenisPajak)
        throw LibraryError(QStringLiteral("Lampiran %1 tidak dikenal").arg(kdForm));
    checkParent(parent);
    const DocumentKey k = attachmentKey(npwp, month, year, revision, noBukti);
    if (k.npwp.isEmpty() || k.noBukti.isEmpty())
        throw LibraryError(QStringLiteral("NPWP dan nomor bukti harus diisi"));
    const bool again = m_confirmed && m_key == k && m_parent == parent;
    // A draft certificate's attachment is its window's alone, in this object:
    // nothing stored under the draft number is ever its.
    const bool ofDraft = k.noBukti == Form().draftNumber;
    Recordset rs;
    if (!ofDraft) {
        cDataGateway gw;
        rs =
            gw.OpenRecordset(QStringLiteral("SELECT * FROM \"%1\" WHERE %2").arg(Table, Where), whereValues(k, parent));
    }
    m_new = (ofDraft || rs.IsEOF()) && !again; // confirmed values count as stored ones
    // Cleared before startNew runs, which would otherwise write into the row kept from
    // OpenDetached instead of making a fresh one.
    m_detached = false;
    m_rs = rs;
    if (again) {
        // The fresh row supplies the key and the article; the snapshot then overwrites the form's
        // fields, so confirmed names and dates win over the arguments of this call.
        startNew(k, parent, namaWP, alamatWP, npwpLT, namaLT, alamatLT, tanggal);
        for (auto it = m_snapshot.cbegin(); it != m_snapshot.cend(); ++it)
            m_rs.setValue(it.key(), it.value());
    } else if (m_new) {
        startNew(k, parent, namaWP, alamatWP, npwpLT, namaLT, alamatLT, tanggal);
    }
    m_key = k;
    m_parent = parent;
    m_open = true;
    // No field counts as typed after opening. With m_new false, Recalc therefore leaves a stored
    // or confirmed j2 alone until h1 or i1 is set.
    m_counter = 0;
    m_setAt.clear();
}

void cF113318::OpenDetached(const QString &npwp, int month, int year, int revision, const QString &noBukti,
                            const QDate &tanggal, int parent)
{
    checkParent(parent);
    const DocumentKey k = attachmentKey(npwp, month, year, revision, noBukti);
    // Runs before m_detached is set. The first call thus gets a row of its own rather than
    // overwriting one InitLampiran opened, and later calls reuse that row without another query.
    startNew(k, parent, QString(), QString(), QString(), QString(), QString(), tanggal);
    m_detached = true;
    m_new = true;
    m_confirmed = false;
    m_snapshot.clear();
    m_key = k;
    m_parent = parent;
    m_open = true;
    m_counter = 0;
    m_setAt.clear();
}

// Fills m_rs only; the key, the article and the state flags are left to the caller. A reused
// detached row keeps nothing of the line before, because the key, the article and the form's other
// fields are all written again.
void cF113318::startNew(const DocumentKey &k, int parent, const QString &namaWP, const QString &alamatWP,
                        const QString &npwpLT, const QString &namaLT, const QString &alamatLT, const QDate &tanggal)
{
    if (!m_detached) { // a row of the object alone until SaveRecord; OpenDetached's is kept
        cDataGateway gw;
        // WHERE 0 matches no row, so only the table's columns come back for AddNew to build on.
        m_rs = gw.OpenRecordset(QStringLiteral("SELECT * FROM \"%1\" WHERE 0").arg(Table));
        m_rs.AddNew();
    }
    const auto put = [this](const char *f, const QVariant &v) { m_rs.setValue(QString::fromLatin1(f), v); };
    const QVariantList keyValues = k.values();
    // Paired by position with DocumentKey::values(), so the names must stay in that order.
    const char *keyColumns[] = {"NPWP",     "KD_FORM",          "JENIS_DOKUMEN", "MS_PAJAK",
                                "TH_PAJAK", "KD_PEMBETULAN_KE", "NOBUKTI",       "KD_JENIS_PAJAK"};
    for (int i = 0; i < 8; ++i)
        put(keyColumns[i], keyValues.at(i));
    put("KODE_PASAL", parent);
    // Texts, digit strings and dates start as null, the other kinds at their initial value. The
    // dates are in this list too, so they have to be filled in after the loop.
    for (const FieldDef &f : Form().fields)
        if (!f.key)
            m_rs.setValue(f.name, f.kind != FieldKind::Text && f.kind != FieldKind::Digits && f.kind != FieldKind::Date
                                      ? Fields::initial(f)
                                      : QVariant());
    put("NmWP", namaWP);
    put("ALM", alamatWP);
    put("NPWPLT", npwpLT.trimmed().isEmpty() ? QVariant() : QVariant(npwpLT.trimmed()));
    put("NmWPLT", namaLT);
    put("ALMLT", alamatLT);
    for (const QString &d : DateFields)
        m_rs.setValue(d, tanggal.isValid() ? QVariant(tanggal.toString(Qt::ISODate)) : QVariant());
}

void cF113318::requireOpen() const
{
    if (!m_open)
        throw LibraryError(QStringLiteral("Lampiran Bukti Potong Belum Dibuka"));
}

// The value is checked before the row or the counter changes. The mark is kept under the
// upper-case name, as derive() looks it up, so the caller's spelling of the field does not matter.
void cF113318::set(const QString &field, const QVariant &value)
{
    requireOpen();
    const FieldDef *f = Form().find(field);
    if (!f || !f->settable)
        throw LibraryError(QStringLiteral("Kolom %1 tidak dapat diisi").arg(field));
    const QVariant stored = Fields::accept(*f, value);
    m_rs.setValue(f->name, stored);
    m_setAt.insert(f->name.toUpper(), ++m_counter);
}

QVariant cF113318::get(const QString &field) const
{
    requireOpen();
    return m_rs.value(field);
}

QDate cF113318::date(const QString &field) const
{
    // The first ten characters are the ISO date, so a time after it is ignored. Empty or
    // unreadable text gives an invalid QDate, which refusal() turns down for the withholding date.
    return QDate::fromString(get(field).toString().left(10), Qt::ISODate);
}

qint64 cF113318::amount(const QString &field) const
{
    return Scaled::readOr0(get(field), 0);
}

// Tells whether `output` is to be worked out again: it is when it was never typed in a new
// attachment, or when an input was set after it. With h1 set 1st, i1 2nd and j2 3rd, the typed j2
// stays; setting i1 again makes it 4th, and j2 is derived once more.
bool cF113318::derive(const QString &output, const QStringList &inputs) const
{
    const int own = m_setAt.value(output.toUpper(), 0);
    if (m_new && own == 0)
        return true;
    for (const QString &in : inputs)
        if (m_setAt.value(in.toUpper(), 0) > own)
            return true;
    return false;
}

// Results are written straight to the row, not through set(), so they get no mark and go on
// following their inputs. With h1 900, i1 1000 and k2 50, j2 becomes 100 and JML 150.
void cF113318::Recalc(int)
{
    requireOpen();
    // The discount is the sale price less the acquisition price, unless typed.
    if (derive(QStringLiteral("j2"), {QStringLiteral("h1"), QStringLiteral("i1")}))
        m_rs.setValue(QStringLiteral("j2"), Geti1() - Geth1());
    m_rs.setValue(QStringLiteral("JML"), Getj2() + Getk2());
}

// Reads JML as it stands, so Recalc has to run first, as Confirm and SaveRecord make sure. The
// date is judged before the total, and only one refusal is returned.
CertificateRefusal cF113318::refusal() const
{
    requireOpen();
    const QDate d = GetTanggal();
    if (!d.isValid() || d.month() != m_key.msPajak || d.year() != m_key.thPajak)
        return {QStringLiteral("Tanggal Bukti Pemotongan Tidak Valid"), DateFields.first()};
    if (GetJML() <= 0 && get(QStringLiteral("optPPhPs23")).toInt() != 1)
        return {QStringLiteral("Jumlah Pajak Penghasilan Tidak Boleh Lebih Kecil Atau Sama Dengan Nol"), QString(),
                true};
    return {};
}

void cF113318::Confirm()
{
    requireOpen();
    Recalc(1);
    if (const CertificateRefusal why = refusal(); why.refused())
        throw LibraryError(why.text);
    // Reached only when nothing was refused, so a failed Confirm keeps the earlier snapshot. The
    // copy is taken after Recalc and so includes the derived j2 and JML.
    m_snapshot.clear();
    for (const FieldDef &f : Form().fields)
        m_snapshot.insert(f.name, m_rs.value(f.name));
    m_confirmed = true;
}

void cF113318::SaveRecord()
{
    requireOpen();
    Recalc(1);
    if (const CertificateRefusal why = refusal(); why.refused())
        throw LibraryError(why.text);
    // The number comes from the row, since LetNoBukti may have changed it after opening; the other
    // key parts stay those of m_key.
    DocumentKey k = m_key;
    k.noBukti = m_rs.text(QStringLiteral("NOBUKTI")).trimmed();
    if (k.noBukti.isEmpty())
        throw LibraryError(QStringLiteral("Nomor Bukti Pemotongan Harus Diisi"));
    QStringList columns = {
        QStringLiteral("NPWP"),     QStringLiteral("KD_FORM"),        QStringLiteral("JENIS_DOKUMEN"),
        QStringLiteral("MS_PAJAK"), QStringLiteral("TH_PAJAK"),       QStringLiteral("KD_PEMBETULAN_KE"),
        QStringLiteral("NOBUKTI"),  QStringLiteral("KD_JENIS_PAJAK"), QStringLiteral("KODE_PASAL")};
    QVariantList values = whereValues(k, m_parent);
    for (const FieldDef &f : Form().fields) {
        // Key fields are already among the nine columns above, and naming a column twice would
        // break the INSERT.
        if (f.key)
            continue;
        columns << QLatin1Char('"') + f.name + QLatin1Char('"');
        values << m_rs.value(f.name);
    }
    cDataGateway gw;
    TransactionGuard tx(gw.database());
    gw.ExecSQL(QStringLiteral("DELETE FROM \"%1\" WHERE %2").arg(Table, Where), whereValues(k, m_parent));
    // One placeholder per column: the first is written out and the rest repeated, so 20 columns
    // give "?" and 19 times ", ?".
    gw.ExecSQL(QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (?%3)")
                   .arg(Table, columns.join(QStringLiteral(", ")), QStringLiteral(", ?").repeated(columns.size() - 1)),
               values);
    tx.commit();
    // Changed only after the commit, so a failed write leaves the object under its former key and
    // still new if it was.
    m_key = k;
    m_new = false;
}

// Returns quietly, without throwing, for another form, a number that is not the draft's, or an
// object that is not open.
void cF113318::CancelNew(const QString &npwp, const QString &kdForm, int month, int year, int revision,
                         const QString &noBukti)
{
    if (noBukti.trimmed() != Form().draftNumber || kdForm.trimmed() != Table || !m_open)
        return;
    // Nothing of a draft's attachment was stored: its values go with the object.
    if (m_key == attachmentKey(npwp, month, year, revision, noBukti)) {
        m_open = false;
        m_confirmed = false;
        m_snapshot.clear();
    }
}

void cF113318::DeleteRecord(const QString &npwp, const QString & /*kdForm*/, int month, int year, int revision,
                            int parent, const QString &noBukti, const QString &jenisDokumen,
                            const QString &kdJenisPajak)
{
    checkParent(parent);
    if (jenisDokumen.trimmed() != Form().jenisDokumen || kdJenisPajak.trimmed() != Form().kdJenisPajak)
        throw LibraryError(QStringLiteral("Lampiran %1/%2 tidak dikenal").arg(jenisDokumen, kdJenisPajak));
    const DocumentKey k = attachmentKey(npwp, month, year, revision, noBukti);
    cDataGateway gw;
    TransactionGuard tx(gw.database());
    gw.ExecSQL(QStringLiteral("DELETE FROM \"%1\" WHERE %2").arg(Table, Where), whereValues(k, parent));
    tx.commit();
    // If the deleted attachment is the one held here, the object is closed, and reading or setting
    // its fields throws until it is opened again.
    if (m_open && m_key == k && m_parent == parent)
        m_open = false;
}

// The target number is cleared first so that the moved row does not meet an older one there. Only
// NOBUKTI is rewritten, so both keys must agree in their other parts for the last UPDATE to find
// the row.
void cF113318::follow(const DocumentKey &before, const DocumentKey &after, int parent, const Recordset &certificate)
{
    const DocumentKey from = ofCertificate(before), to = ofCertificate(after);
    cDataGateway gw;
    TransactionGuard tx(gw.database());
    if (!(from == to)) {
        gw.ExecSQL(QStringLiteral("DELETE FROM \"%1\" WHERE %2").arg(Table, Where), whereValues(to, parent));
        // A draft has nothing stored to move: what lies under the draft number
        // is no clerk's now (a database of an earlier version may hold one).
        if (from.noBukti != Form().draftNumber)
            gw.ExecSQL(QStringLiteral("UPDATE \"%1\" SET NOBUKTI = ? WHERE %2").arg(Table, Where),
                       QVariantList{to.noBukti} + whereValues(from, parent));
    }
    // Runs even when the number did not change, because the counterparty may have. Without a
    // stored attachment it matches no row and does nothing.
    gw.ExecSQL(QStringLiteral("UPDATE \"%1\" SET NPWPLT = ?, NmWPLT = ?, ALMLT = ? WHERE %2").arg(Table, Where),
               QVariantList{certificate.value(QStringLiteral("NPWPLT")), certificate.value(QStringLiteral("NmWPLT")),
                            certificate.value(QStringLiteral("ALMLT"))} +
                   whereValues(to, parent));
    tx.commit();
}

void cF113318::dropFor(const DocumentKey &certificate, int parent)
{
    cDataGateway gw;
    gw.ExecSQL(QStringLiteral("DELETE FROM \"%1\" WHERE %2").arg(Table, Where),
               whereValues(ofCertificate(certificate), parent));
}

// Searches without KODE_PASAL, so it binds the plain key values and not those of whereValues.
Recordset cF113318::stored(const QString &npwp, int month, int year, int revision, const QString &noBukti)
{
    cDataGateway gw;
    return gw.OpenRecordset(QStringLiteral("SELECT * FROM \"%1\" WHERE %2 ORDER BY KODE_PASAL LIMIT 1")
                                .arg(Table, DocumentKey::whereClause()),
                            attachmentKey(npwp, month, year, revision, noBukti).values());
}

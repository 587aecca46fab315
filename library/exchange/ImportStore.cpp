/*
 * Writes the lines of one import into the tables inside one transaction and then brings the
 * period's return up to date. row() sends a line one of three ways: attachments are saved singly,
 * payment layouts go to ImportPaymentStore, and other certificates are computed in a record held
 * open per form and added to the bulk store as a row of values. Call row() for the lines, then
 * updateReturn(), which commits the bulk rows before it checks sums and recalculates, and commit()
 * last. ImportPaymentStore and the certificate path share the same bulk store.
 */
#include "library/exchange/ImportStore.h"

#include "library/core/LibraryError.h"
#include "library/core/StoredValue.h"
#include "library/counterparties/KomoditiMigas.h"
#include "library/documents/PeriodSums.h"
#include "library/exchange/ImportPaymentStore.h"
#include "library/exchange/ImportText.h"
#include "library/pph15/cF113205.h"
#include "library/pph15/cPPh24.h"
#include "library/pph21/cF113201.h"
#include "library/pph22/cF113202.h"
#include "library/pph23/cF113203.h"
#include "library/pph23/cF113318.h"
#include "library/pph4/cF113204.h"
#include "library/pph4/cF113311.h"
#include "library/profile/ProfileStore.h"

#include <iterator>

namespace {
// slot() fills its first values in this same order, and row() writes the number at index 6,
// NOBUKTI; a change here must be made there too.
const char *const KeyColumns[] = {"NPWP",     "KD_FORM",          "JENIS_DOKUMEN", "MS_PAJAK",
                                  "TH_PAJAK", "KD_PEMBETULAN_KE", "NOBUKTI",       "KD_JENIS_PAJAK"};
constexpr size_t KeyCount = std::size(KeyColumns);
} // namespace

ImportStore::ImportStore(int pasal, const QString &npwp, int masa, int tahun, int pembetulan, ImportContext &ctx)
    : m_pasal(pasal), m_npwp(npwp), m_masa(masa), m_tahun(tahun), m_pembetulan(pembetulan), m_ctx(ctx)
{
    bool collector = false;
    if (const auto profile = ProfileStore::load()) {
        m_nama = profile->value(QStringLiteral("NAMA_WP_PROFILE")).toString();
        m_alamat = profile->value(QStringLiteral("ALAMAT")).toString();
        collector = profile->value(QStringLiteral("JENIS_WP")).toString().trimmed() == QLatin1String("Pemungut");
    }
    // The exchanges and commodities valid lines brought, once each.
    if (pasal == 4) {
        // m_tx, a member, is constructed before this body runs, so these saves fall inside the
        // import's transaction.
        cF113311 f;
        for (int i = 0; i < ctx.bursa.count(); ++i)
            if (ctx.bursa.rows().at(i).added && ctx.bursa.rows().at(i).used)
                f.SimpanBursa(ctx.bursa.rows().at(i).name);
    }
    if (pasal == 22) {
        for (int i = 0; i < ctx.komoditi.count(); ++i)
            if (ctx.komoditi.rows().at(i).added && ctx.komoditi.rows().at(i).used)
                KomoditiMigas::save(ctx.komoditi.rows().at(i).name, QStringLiteral("0,30"), false, QString());
    }
    // The payment store takes a reference to the bulk store, so this one is made first and, in the
    // destructor, released last.
    m_bulk = std::make_unique<CertificateBulkStore>();
    m_payments =
        std::make_unique<ImportPaymentStore>(*m_bulk, npwp, masa, tahun, pembetulan, m_nama, m_alamat, collector, ctx);
}

// Defined here because the header only declares ImportPaymentStore, and unique_ptr needs the full
// type to delete it.
ImportStore::~ImportStore()
{
    m_payments.reset();
    m_bulk.reset(); // its statements go before the transaction ends
}

ImportStore::Slot &ImportStore::slot(const QString &kdForm)
{
    // std::map keeps its elements in place, so a returned Slot stays valid when other forms are
    // added.
    auto it = m_slots.find(kdForm);
    if (it != m_slots.end())
        return it->second;
    std::unique_ptr<CertificateRecord> record = ImportRecordFill::recordOf(kdForm);
    const ImportLayouts::Layout &layout = ImportLayouts::of(kdForm);
    if (!record || !layout.form)
        throw LibraryError(QStringLiteral("Bukti Potong %1 Belum Dapat Diimpor").arg(kdForm));
    const CertificateForm &form = *layout.form;
    int kind = 0;
    if (!form.kindField.isEmpty())
        kind = int(form.find(form.kindField)->min);
    // The record lives as a draft of this run's own (never written): the cells
    // a new certificate starts with, then computed line after line in memory.
    record->AddNew(m_npwp, m_nama, m_masa, m_tahun, form.draftNumber, m_pembetulan, m_alamat, kind, QDate());
    record->OpenNew(m_npwp, m_masa, m_tahun, form.draftNumber, m_pembetulan);
    record->InitNew();
    Slot s;
    s.fill = std::make_unique<ImportRecordFill>(std::move(record), layout);
    QStringList columns;
    for (const char *k : KeyColumns)
        columns << QString::fromLatin1(k);
    s.values = {m_npwp, form.kdForm, form.jenisDokumen, m_masa, m_tahun, m_pembetulan, QString(), form.kdJenisPajak};
    // Columns, values and cellFields grow together: with fields key, A, key, B, cellFields is {1,
    // 3} and the values of A and B sit at 8 and 9.
    for (qsizetype i = 0; i < form.fields.size(); ++i) {
        if (form.fields.at(i).key)
            continue;
        // Taken before the append below, so it is the index SEQ is about to get.
        if (&form == &cPPh24::Form() && form.fields.at(i).name == QLatin1String("SEQ"))
            s.seqAt = s.values.size();
        columns << form.fields.at(i).name;
        s.cellFields.push_back(i);
        s.values << QVariant();
    }
    s.table = m_bulk->table(form.table, columns);
    // Entered only when complete, so a throw above leaves no half-made slot behind.
    return m_slots.emplace(kdForm, std::move(s)).first->second;
}

void ImportStore::row(const QStringList &fields)
{
    if (fields.size() < 9)
        throw LibraryError(QStringLiteral("Baris Impor Tidak Dapat Dibaca"));
    if (fields.at(0).trimmed() == QLatin1String("F113318"))
        return attachment(fields);
    if (const ImportLayouts::Layout &l = ImportLayouts::of(fields.at(0).trimmed()); l.payment)
        return m_payments->row(l, fields);
    Slot &s = slot(fields.at(0).trimmed());
    CertificateRecord &rec = s.fill->fill(fields, m_ctx.bursa);
    const CertificateForm &form = rec.form();
    // The certificate's date is the line's; the rest its record's rules.
    if (const CertificateRefusal why = rec.refusal(); why.refused())
        throw LibraryError(why.text);
    QString number = fields.at(7).trimmed();
    QVariant seq;
    // Both the number and SEQ take the sequence, so "05" is stored as "5" and 5.
    if (&form == &cPPh24::Form()) {
        const qint64 n = pph24Seq(rec, number);
        number = QString::number(n);
        seq = n;
    }
    s.values[6] = number;
    for (size_t k = 0; k < s.cellFields.size(); ++k)
        s.values[qsizetype(KeyCount + k)] = rec.cellAt(s.cellFields[k]);
    // After the loop, which has just put the record's own SEQ cell at that place.
    if (s.seqAt >= 0)
        s.values[s.seqAt] = seq;
    m_bulk->add(s.table, s.values);
}

// A Pasal 24 row is known by its sequence number: the line's own when it is
// one, else the next after the highest stored or imported so far.
qint64 ImportStore::pph24Seq(CertificateRecord &rec, const QString &text)
{
    // Asked once, at the first Pasal 24 line; after that the top is tracked in memory.
    if (m_pph24Top < 0) {
        qint64 next = 1;
        static_cast<cPPh24 &>(rec).NewSeqNumber(m_masa, m_tahun, m_pembetulan, 0, next);
        m_pph24Top = next - 1;
    }
    // With the top at 4, a text naming no sequence gets 5, "9" gets 9, the next unnamed one 10; a
    // later "7" is kept and the top stays at 10.
    const qint64 n = ImportText::pph24Seq(text).value_or(m_pph24Top + 1);
    // Holds this import's numbers only; those stored before are noBukti()'s to refuse.
    if (m_pph24Seqs.contains(n))
        throw LibraryError(QStringLiteral("Nomor Urut PPh Pasal 24 %1 Telah Dipakai").arg(n));
    m_pph24Seqs.insert(n);
    m_pph24Top = std::max(m_pph24Top, n);
    return n;
}

// A bond attachment joins the certificate of its number that a line above
// stored (the row check saw to that), under the parent's article.
void ImportStore::attachment(const QStringList &fields)
{
    const CertificateForm &form = cF113318::Form();
    cF113318 a;
    a.InitLampiran(QStringLiteral("F113318"), m_npwp, m_nama, m_alamat, fields.at(4).trimmed(), fields.at(5).trimmed(),
                   fields.at(6).trimmed(), m_masa, m_tahun, m_pembetulan, fields.at(7).trimmed(),
                   ImportRecordFill::attachmentDate(fields), form.jenisDokumen, form.kdJenisPajak,
                   ImportRecordFill::attachmentParent(fields), 0);
    ImportRecordFill::fillAttachment(a, fields);
    a.SaveRecord();
}

void ImportStore::updateReturn()
{
    // The drafts that carried the computation go; then the rows count.
    for (auto &[code, s] : m_slots)
        s.fill->record().CancelNew(m_npwp, m_masa, m_tahun, m_pembetulan, s.fill->layout().form->draftNumber);
    // Committing the bulk store does not end the import's transaction, which is left to commit().
    m_bulk->commit();
    m_payments->headers();
    // The period's sums with every line in, before anything commits: one
    // check for the whole file, never one per line.
    requireSumsFit();
    const qint16 m = qint16(m_masa), y = qint16(m_tahun), r = qint16(m_pembetulan);
    // Each branch opens its return, recalculates and saves; C4 is refreshed only for 21, 4 and 15,
    // and only where item 4 reads 1. Another family number updates no return.
    if (m_pasal == 21) {
        cF113201 ret;
        ret.OpenRecord(m_npwp, m, y, r);
        ret.Recalc(1);
        if (ret.GetLampiran(4).toInt() == 1)
            ret.LetC4(ret.GetJmlBuktiPotong(m_npwp, m_pembetulan, m_masa, m_tahun));
        ret.SaveRecord();
    } else if (m_pasal == 4) {
        cF113204 ret;
        ret.OpenReturn(m_npwp, m, y, r);
        ret.Recalc(1);
        if (ret.GetLampiran(4).toInt() == 1)
            ret.LetC4(ret.GetJmlBuktiPotong(m_npwp, m_pembetulan, m_masa, m_tahun));
        ret.SaveRecord();
    } else if (m_pasal == 23) {
        cF113203 ret;
        ret.OpenReturn(m_npwp, m, y, r);
        ret.Recalc(1);
        ret.SaveRecord();
    } else if (m_pasal == 15) {
        cF113205 ret;
        ret.OpenRecord(m_npwp, m, y, r);
        ret.Recalc(1);
        if (ret.GetChkC(4).toInt() == 1)
            ret.LetC4(ret.GetJmlBuktiPotong(m_npwp, m_pembetulan, m_masa, m_tahun));
        ret.SaveRecord();
    } else if (m_pasal == 22) {
        cF113202 ret;
        ret.OpenRecord(m_npwp, m, QString::number(m_tahun), QString::number(m_pembetulan));
        ret.Recalc(1);
        ret.SaveRecord();
    }
}

void ImportStore::requireSumsFit()
{
    // Restates the error as a LibraryError with its number; thrown from updateReturn(), it leaves
    // before a return is recalculated.
    try {
        PeriodSums::require(m_pasal, m_npwp, m_masa, m_tahun, m_pembetulan);
    } catch (const StoredValue::SumTooLarge &e) {
        throw LibraryError(e.savingText(), e.number());
    }
}

// updateReturn() leaves the transaction open, so the import ends only with this call.
void ImportStore::commit()
{
    m_tx.commit();
}

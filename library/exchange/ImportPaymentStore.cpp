/*
 * Turns each payment line of an import into one row of a bulk INSERT and remembers which list
 * headers those rows call for. The line's layout names its form, and the form's slot supplies the
 * table, the column order and the running sequence number. A line is first gathered as values by
 * field name, then written out in the slot's order. The commodities and form codes collected on
 * the way are what headers() posts, so it has to run after the last row.
 */
#include "library/exchange/ImportPaymentStore.h"

#include "library/core/LibraryError.h"
#include "library/pph22/ImportPayment.h"
#include "library/pph22/cD113202.h"
#include "library/pph22/cD113203.h"
#include "library/pph22/cDImporDbyrSdr.h"
#include "library/pph22/cPPh22Impor.h"
#include "library/tariffs/Tariffs.h"

namespace {
const QString Ntpp = QStringLiteral("NOBUKTI");
const QString Penjualan = QStringLiteral("PENJUALAN");

// The line's party (positions 4 to 6) stands in the block of the party
// collected from; with the taxpayer there it goes to the collector's.
QString otherBlock(const QString &field)
{
    if (field == QLatin1String("NPWPLT"))
        return QStringLiteral("NPWP");
    if (field == QLatin1String("NMWPLT"))
        return QStringLiteral("NMWP");
    if (field == QLatin1String("ALMLT"))
        return QStringLiteral("ALM");
    return field;
}
} // namespace

ImportPaymentStore::ImportPaymentStore(CertificateBulkStore &bulk, const QString &npwp, int masa, int tahun,
                                       int pembetulan, const QString &nama, const QString &alamat, bool collector,
                                       ImportContext &ctx)
    : m_bulk(bulk), m_npwp(npwp), m_nama(nama), m_alamat(alamat), m_masa(masa), m_tahun(tahun),
      m_pembetulan(pembetulan), m_collector(collector), m_ctx(ctx)
{
}

// False only for a by-kind form while m_collector is false: PPh22MigasFinal then puts the taxpayer
// in the NPWPLT block, while a self-paid form gives true whatever m_collector says.
bool ImportPaymentStore::ownBlockIsCollector(const PaymentForm &form) const
{
    // Oil-and-gas and bank-collected import payments put the taxpayer where
    // its kind says; every self-paid form in the first block.
    const bool byKind = form.kdForm == QLatin1String("PPh22MigasFinal") ||
                        form.kdForm == QLatin1String("PPh22MigasTdkFinal") || &form == &ImportPayment::collected();
    return !byKind || m_collector;
}

// Builds a form's slot at its first payment and returns the same one afterwards. A std::map does
// not move its elements, so the reference stays good when other forms are added.
ImportPaymentStore::Slot &ImportPaymentStore::slot(const PaymentForm &form)
{
    auto it = m_slots.find(form.kdForm);
    if (it != m_slots.end())
        return it->second;
    Slot s;
    // These ten columns come first and in this order; row() lists its values by position to match,
    // so a change here needs the same change there.
    QStringList columns = {"NPWP",    "KD_FORM",        "JENIS_DOKUMEN", "MS_PAJAK", "TH_PAJAK", "KD_PEMBETULAN_KE",
                           "NOBUKTI", "KD_JENIS_PAJAK", "PENJUALAN",     "SEQ"};
    // The payment number and the sales type already stand among the key columns, and a second
    // mention would name a column twice.
    for (const PaymentField &f : form.fields)
        if (f.def.settable && f.column != Ntpp && f.column != Penjualan) {
            columns << f.column;
            s.fields << f.name;
        }
    s.api = &form == &ImportPayment::collected();
    if (s.api) {
        columns << QStringLiteral("API");
        m_rateApi = Tariffs::rate(22, QStringLiteral("F113303"), QStringLiteral("B3a4"));
        m_rateNonApi = Tariffs::rate(22, QStringLiteral("F113303"), QStringLiteral("B3b4"));
    }
    s.table = m_bulk.table(form.table, columns);
    // Asked for once per form, then counted on in memory by row(): a start of 5 gives the form's
    // first three rows 5, 6 and 7.
    s.nextSeq = PaymentRecord::nextSeq(form, m_npwp, m_masa, m_tahun, m_pembetulan);
    return m_slots.emplace(form.kdForm, std::move(s)).first->second;
}

void ImportPaymentStore::row(const ImportLayouts::Layout &layout, const QStringList &fields)
{
    const PaymentForm &form = *layout.payment;
    Slot &s = slot(form);
    const bool ownFirst = ownBlockIsCollector(form);
    QHash<QString, QVariant> v;
    // Each field begins at its initial value, so one that no position carries, or that a short
    // line leaves out, still has something to store.
    for (const PaymentField &f : form.fields)
        v.insert(f.name, Fields::initial(f.def));
    v[ownFirst ? QStringLiteral("NPWP") : QStringLiteral("NPWPLT")] = m_npwp;
    v[ownFirst ? QStringLiteral("NMWP") : QStringLiteral("NMWPLT")] = m_nama;
    v[ownFirst ? QStringLiteral("ALM") : QStringLiteral("ALMLT")] = m_alamat;
    QString penjualan;
    for (int p = 4; p < layout.cells.size() && p < fields.size(); ++p) {
        const FieldDef *cell = layout.cells.at(p);
        if (!cell)
            continue;
        QString text = fields.at(p).trimmed();
        const auto value = ImportLayouts::read(*cell, text);
        if (!value)
            throw LibraryError(QStringLiteral("Nilai \"%1\" tidak dapat disimpan pada kolom %2").arg(text, cell->name));
        if (cell->name == Penjualan) {
            const int at = m_ctx.komoditi.find(text);
            penjualan = at >= 0 ? m_ctx.komoditi.rows().at(at).name : text; // the list's spelling
            continue;
        }
        // With the taxpayer in the NPWPLT block, a party cell named NPWPLT is turned to NPWP;
        // unturned, it would overwrite the taxpayer's own number set above.
        v[p >= 4 && p <= 6 && !ownFirst ? otherBlock(cell->name) : cell->name] = *value;
    }
    if (form.find(Penjualan) && penjualan.isEmpty())
        throw LibraryError(QStringLiteral("Jenis Penjualan Harus Diisi"));
    // Position 7 is read without a length check, so a line must have at least eight fields.
    QVariantList row = {m_npwp,
                        form.kdForm,
                        form.jenisDokumen,
                        m_masa,
                        m_tahun,
                        m_pembetulan,
                        fields.at(7).trimmed(),
                        form.kdJenisPajak,
                        penjualan.isEmpty() ? QStringLiteral("") : penjualan,
                        s.nextSeq++};
    for (const QString &f : s.fields)
        row << v.value(f);
    if (s.api)
        row << cPPh22Impor::apiMark(v.value(QStringLiteral("JMLBRUTO")).toLongLong(),
                                    v.value(QStringLiteral("PPH")).toLongLong(), m_rateApi, m_rateNonApi);
    m_bulk.add(s.table, row);
    m_forms.insert(form.kdForm);
    // Compared without regard to case, so two spellings of one commodity yield a single header,
    // under the first spelling met.
    if (!penjualan.isEmpty() && !m_commodities.contains(penjualan, Qt::CaseInsensitive))
        m_commodities << penjualan;
}

void ImportPaymentStore::headers()
{
    for (const QString &c : std::as_const(m_commodities))
        cD113202::post(m_npwp, m_masa, m_tahun, m_pembetulan, c);
    if (m_forms.contains(ImportPayment::collected().kdForm))
        cD113203::post(m_npwp, m_masa, m_tahun, m_pembetulan);
    if (m_forms.contains(ImportPayment::selfPaid().kdForm))
        cDImporDbyrSdr::post(m_npwp, m_masa, m_tahun, m_pembetulan);
}

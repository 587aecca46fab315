/*
 * Opens one period's list of import payments, deletes from it and creates its header. OpenHeader
 * sets the period members, reads the header row and the totals, and has the derived list's
 * fillHeader build m_header; OpenList runs it first and then builds the rows from those members.
 * Delete works on the period left there, so a list must be open. postHeader is static and is given
 * the whole key, so it needs no open list.
 */
#include "library/pph22/ImportPaymentList.h"

#include "library/documents/StoredPayments.h"

#include "library/core/TransactionGuard.h"
#include "library/core/cDataGateway.h"
#include "library/documents/ListUpdate.h"
#include "library/documents/PaymentRecord.h"
#include "library/profile/ProfileStore.h"

#include <memory>

namespace {
// A payment of the list's form, to delete it through its record class.
class Payment : public PaymentRecord
{
public:
    explicit Payment(const PaymentForm &f) : PaymentRecord(f) {}
    // Passes the empty grouping text, since import payments are stored with an empty PENJUALAN.
    void erase(const DocumentKey &k, int seq) { remove(k, QString(), seq); }
};
} // namespace

ImportPaymentList::ImportPaymentList(const Kind &kind)
    : ListRecord(QStringLiteral("Daftar %1 belum dibuka").arg(QString::fromLatin1(kind.kdForm)),
                 QString::fromLatin1(kind.kdForm)),
      m_kind(kind)
{
}

// The six placeholders take their values in the order used by headerKey and postHeader, so all
// three change together. The number '-' alone does not mark a header, since payment drafts use it
// too; the list's own KD_FORM tells them apart.
QString ImportPaymentList::headerWhere()
{
    return QStringLiteral("NPWP = ? AND KD_FORM = ? AND JENIS_DOKUMEN = ? AND MS_PAJAK = ? AND TH_PAJAK = ?"
                          " AND KD_PEMBETULAN_KE = ? AND NOBUKTI = '-' AND KD_JENIS_PAJAK = '112' AND PENJUALAN = ''"
                          " AND SEQ = 0");
}

QVariantList ImportPaymentList::headerKey() const
{
    return {m_npwp,      QString::fromLatin1(m_kind.kdForm), QString::fromLatin1(m_kind.jenisDokumen), m_masa, m_tahun,
            m_pembetulan};
}

// Without a profile the hash is empty, and looking up a field in it gives an invalid QVariant.
QHash<QString, QVariant> ImportPaymentList::taxpayer()
{
    QHash<QString, QVariant> t;
    if (auto p = ProfileStore::load()) {
        t.insert(QStringLiteral("NPWP"), p->value(QStringLiteral("NPWP")).toString().trimmed());
        t.insert(QStringLiteral("NMWP"), p->value(QStringLiteral("NAMA_WP_PROFILE")).toString().trimmed());
        t.insert(QStringLiteral("ALM"), p->value(QStringLiteral("ALAMAT")).toString().trimmed());
        t.insert(QStringLiteral("JENIS_WP"), p->value(QStringLiteral("JENIS_WP")).toString().trimmed());
    }
    return t;
}

void ImportPaymentList::OpenList(const QString &npwp, qint16 masa, const QString &tahun, const QString &pembetulan)
{
    OpenHeader(npwp, masa, tahun, pembetulan);
    // OpenHeader has just marked the list open; it is closed again until the rows are ready, so
    // that an exception here does not leave an open list without them.
    m_open = false;
    auto source = std::make_shared<StoredPayments>(m_npwp, m_kind.form->kdForm, m_masa, m_tahun, m_pembetulan,
                                                   QString(), QString::fromLatin1(m_kind.orderBy), 0,
                                                   m_header.value(QStringLiteral("JmlPPh")).toLongLong());
    m_rows = StoredPayments::section(source, m_kind.names);
    m_open = true;
}

void ImportPaymentList::OpenHeader(const QString &npwp, qint16 masa, const QString &tahun, const QString &pembetulan)
{
    // Closed and emptied first, so that a failure in the steps below cannot leave the former
    // period's rows in an open list.
    m_open = false;
    m_rows = std::make_shared<CertificateListRows>();
    m_npwp = npwp.trimmed();
    m_masa = masa;
    m_tahun = paymentPeriodNumber(tahun, "Tahun pajak");
    m_pembetulan = paymentPeriodNumber(pembetulan, "Pembetulan");
    cDataGateway gw;
    Recordset rs = gw.OpenRecordset(
        QStringLiteral("SELECT NPWP_PMG, NAMA_PMG, ALAMAT_PMG FROM DAT_SSP_PPh22 WHERE ") + headerWhere(), headerKey());
    QHash<QString, QVariant> stored;
    if (!rs.isEmpty()) {
        stored.insert(QStringLiteral("NPWP"), rs.value(QStringLiteral("NPWP_PMG")));
        stored.insert(QStringLiteral("NMWP"), rs.text(QStringLiteral("NAMA_PMG")));
        stored.insert(QStringLiteral("ALM"), rs.text(QStringLiteral("ALAMAT_PMG")));
    }
    // The sums from the running totals of the list's form.
    Recordset t = gw.OpenRecordset(QStringLiteral("SELECT SUM(JMLBRUTO) AS B, SUM(PPH) AS P FROM DAT_SSP_PPh22_TOTAL"
                                                  " WHERE NPWP = ? AND KD_FORM = ? AND MS_PAJAK = ? AND TH_PAJAK = ?"
                                                  " AND KD_PEMBETULAN_KE = ? AND KD_JENIS_PAJAK = '112'"),
                                   {m_npwp, m_kind.form->kdForm, m_masa, m_tahun, m_pembetulan});
    QHash<QString, QVariant> h;
    h.insert(QStringLiteral("MS_PAJAK"), m_masa);
    h.insert(QStringLiteral("TH_PAJAK"), m_tahun);
    h.insert(QStringLiteral("KD_PEMBETULAN_KE"), m_pembetulan);
    // SUM over no rows gives null, which amountOr0 turns into 0, so a period without payments gets
    // zero sums.
    fillHeader(h, stored, t.amountOr0(QStringLiteral("B")), t.amountOr0(QStringLiteral("P")));
    m_header = h;
    m_open = true;
}

void ImportPaymentList::UpdList(const QString &listCode, int month, int year, int revision, const QString &noBukti,
                                int section, double)
{
    ListUpdate::check(listCode, m_kind.kdForm, m_kind.form->pasal, month, year, revision, noBukti, section, 0);
}

// Each payment is looked up before it is erased, so one already gone, or a pair given twice, is
// skipped and not counted: three pairs of which one is unknown return 2. The commit comes after
// the last erase, so an exception on the way leaves the whole batch uncommitted. m_rows and
// m_header are not refreshed here.
int ImportPaymentList::Delete(const QList<std::pair<QString, int>> &payments)
{
    requireOpen();
    const PaymentForm &form = *m_kind.form;
    PaymentRecord::requireEditable(form.pasal, m_masa, m_tahun, m_pembetulan);
    cDataGateway gw;
    TransactionGuard tx(gw.database());
    int deleted = 0;
    Payment r(form);
    for (const auto &[ntpp, seq] : payments) {
        if (PaymentRecord::find(form, m_npwp, m_masa, m_tahun, m_pembetulan, ntpp, QString(), seq).RecordCount() != 1)
            continue;
        r.erase(DocumentKey::ofForm(form, m_npwp, m_masa, m_tahun, m_pembetulan, ntpp), seq);
        ++deleted;
    }
    tx.commit();
    return deleted;
}

// Leaves a header already stored as it is, so the collector, name and address of the first posting
// stay even when a later call brings others.
void ImportPaymentList::postHeader(const char *kdForm, const char *jenisDokumen, const QString &npwp, int month,
                                   int year, int revision, const QVariant &collector, const QVariant &nama,
                                   const QVariant &alamat)
{
    cDataGateway gw;
    const QVariantList key = {npwp,    QString::fromLatin1(kdForm), QString::fromLatin1(jenisDokumen), month, year,
                              revision};
    if (gw.Scalar(QStringLiteral("SELECT 1 FROM DAT_SSP_PPh22 WHERE ") + headerWhere(), key).isValid())
        return;
    // The literals '-', '112', '' and 0 must match headerWhere, or the next posting would miss
    // this row and insert again.
    gw.ExecSQL(
        QStringLiteral("INSERT INTO DAT_SSP_PPh22 (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK,"
                       " KD_PEMBETULAN_KE, NOBUKTI, KD_JENIS_PAJAK, PENJUALAN, SEQ, NPWP_PMG, NAMA_PMG, ALAMAT_PMG)"
                       " VALUES (?, ?, ?, ?, ?, ?, '-', '112', '', 0, ?, ?, ?)"),
        key + QVariantList{collector, nama, alamat});
}

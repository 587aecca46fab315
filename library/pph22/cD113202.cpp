/*
 * Keeps the list of oil-and-gas payments of one period and commodity: it reads the header and both
 * sections, saves the header, and deletes payments. OpenHeader sets the key, the collector, the
 * rate and the sums; OpenList builds on it and adds the two sections. SaveList and Delete work on
 * the key left by that opening and refuse to run on a list that is not open. The header is a row
 * in the same table as the payments, made by post() when it is missing.
 */
#include "library/pph22/cD113202.h"

#include "library/documents/StoredPayments.h"
#include "library/pph22/MigasPayment.h"
#include "library/pph22/cPPh22MigasFinal.h"
#include "library/pph22/cPPh22MigasTdkFinal.h"

#include "library/core/DataSource.h"
#include "library/core/LibraryError.h"
#include "library/core/PlainText.h"
#include "library/core/Scaled.h"
#include "library/core/SqliteRows.h"
#include "library/core/TransactionGuard.h"
#include "library/core/cDataGateway.h"
#include "library/documents/CertificateListQuery.h"
#include "library/documents/ListUpdate.h"
#include "library/documents/RowidListSource.h"
#include "library/profile/ProfileStore.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <algorithm>

namespace {
// The header's key, with placeholders in the order NPWP, month, year, revision, commodity.
// Sequence 0 keeps the header out of the sections, which ask for SEQ > 0. In an UPDATE these
// values come after those of the SET part.
const QString HeaderWhere = QStringLiteral("NPWP = ? AND KD_FORM = 'D113202' AND JENIS_DOKUMEN = '07' AND MS_PAJAK = ?"
                                           " AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ? AND NOBUKTI = '-'"
                                           " AND KD_JENIS_PAJAK = '112' AND PENJUALAN = ? AND SEQ = 0");

// The taxpayer when it is a collector: NPWP, name, address; empty otherwise.
std::optional<QHash<QString, QVariant>> collectorProfile()
{
    auto p = ProfileStore::load();
    if (!p || p->value(QStringLiteral("JENIS_WP")).toString().trimmed() != MigasPayment::Collector)
        return std::nullopt;
    return p;
}

// The commodity's rate from the commodity table, as stored ("0.25"); empty when it is not listed.
QString commodityRate(cDataGateway &gw, const QString &penjualan)
{
    const QVariant v = gw.Scalar(QStringLiteral("SELECT TARIF_NETTO FROM JENIS_KOMODITI WHERE PASAL = 22"
                                                " AND NAMA_KOMODITI = ? COLLATE NOCASE"),
                                 {penjualan});
    if (!v.isValid() || v.isNull())
        return QString();
    // Read to two decimals; a stored rate that cannot be read counts as not listed.
    const Scaled::Reading r = Scaled::readStored(v, 2);
    return r.ok() ? Scaled::text2(r.value) : QString();
}

// Reads a rate as hundredths of a percent. A comma selects the Indonesian reading, otherwise the
// stored form is taken, so "0,25" and "0.25" both give 25. The value means something only when ok
// is true.
qint64 readRate(const QString &text, bool *ok)
{
    const QString t = text.trimmed();
    const Scaled::Reading r = t.contains(QLatin1Char(',')) ? Scaled::readIndonesian(t, 2) : Scaled::readStored(t, 2);
    *ok = r.ok();
    return r.value;
}
} // namespace

cD113202::cD113202() : CollectorFields(QStringLiteral("Daftar D113202 belum dibuka"), KdForm) {}

// OpenHeader runs first because the sections use its trimmed key and its sums. The list is marked
// closed again while they are built, so an exception midway does not leave it open with half its
// sections.
void cD113202::OpenList(const QString &npwp, qint16 masa, const QString &tahun, const QString &pembetulan,
                        const QString &penjualan)
{
    OpenHeader(npwp, masa, tahun, pembetulan, penjualan);
    m_open = false;
    auto section = [this](int s) {
        // Section 0 takes its gross and tax from I5 and I6, section 1 from II5 and II6.
        const QString sums = s == 0 ? QStringLiteral("I") : QStringLiteral("II");
        auto source = std::make_shared<StoredPayments>(m_npwp, MigasPayment::formOf(s).kdForm, m_masa, m_tahun,
                                                       m_pembetulan, m_penjualan, QStringLiteral("NPWPLT, SEQ"),
                                                       m_header.value(sums + QLatin1Char('5')).toLongLong(),
                                                       m_header.value(sums + QLatin1Char('6')).toLongLong());
        return StoredPayments::section(source, StoredPayments::names(QString(), true));
    };
    m_a = section(0);
    m_b = section(1);
    m_open = true;
}

// Reads the stored header, completes it from the taxpayer's profile and the commodity table, and
// adds the sums. Nothing is written, so a header that does not exist yet still opens with usable
// values.
void cD113202::OpenHeader(const QString &npwp, qint16 masa, const QString &tahun, const QString &pembetulan,
                          const QString &penjualan)
{
    // Closed and emptied before anything can fail: after a refused commodity, no rows of the list
    // opened before remain.
    m_open = false;
    m_a = std::make_shared<CertificateListRows>();
    m_b = std::make_shared<CertificateListRows>();
    m_npwp = npwp.trimmed();
    m_masa = masa;
    m_tahun = paymentPeriodNumber(tahun, "Tahun pajak");
    m_pembetulan = paymentPeriodNumber(pembetulan, "Pembetulan");
    m_penjualan = penjualan.trimmed();
    if (m_penjualan.isEmpty())
        throw LibraryError(QStringLiteral("Data Komoditi Migas Belum Ada"));
    cDataGateway gw;
    const QVariantList period = {m_npwp, m_masa, m_tahun, m_pembetulan, m_penjualan};
    Recordset stored = gw.OpenRecordset(
        QStringLiteral("SELECT NPWP_PMG, NAMA_PMG, ALAMAT_PMG, TARIF FROM DAT_SSP_PPh22 WHERE ") + HeaderWhere, period);

    QHash<QString, QVariant> h;
    // The current profile wins over the stored collector, so a later SaveList writes the profile's
    // present name and address. The stored values serve when the taxpayer is not a collector, and
    // blanks when there is no stored header either.
    if (auto p = collectorProfile()) {
        h.insert(QStringLiteral("NPWP"), p->value(QStringLiteral("NPWP")).toString().trimmed());
        h.insert(QStringLiteral("NMWP"), p->value(QStringLiteral("NAMA_WP_PROFILE")).toString().trimmed());
        h.insert(QStringLiteral("ALM"), p->value(QStringLiteral("ALAMAT")).toString().trimmed());
    } else if (!stored.isEmpty()) {
        h.insert(QStringLiteral("NPWP"), stored.value(QStringLiteral("NPWP_PMG")));
        h.insert(QStringLiteral("NMWP"), stored.text(QStringLiteral("NAMA_PMG")));
        h.insert(QStringLiteral("ALM"), stored.text(QStringLiteral("ALAMAT_PMG")));
    } else {
        h.insert(QStringLiteral("NPWP"), QVariant());
        h.insert(QStringLiteral("NMWP"), QString());
        h.insert(QStringLiteral("ALM"), QString());
    }
    // The stored rate comes first, then the commodity table's, then "0.00", which SaveList refuses
    // until a real rate is set.
    QString rate = stored.isEmpty() ? QString() : stored.text(QStringLiteral("TARIF")).trimmed();
    if (rate.isEmpty())
        rate = commodityRate(gw, m_penjualan);
    h.insert(QStringLiteral("TARIF"), rate.isEmpty() ? QStringLiteral("0.00") : rate);
    h.insert(QStringLiteral("MS_PAJAK"), m_masa);
    h.insert(QStringLiteral("TH_PAJAK"), m_tahun);
    h.insert(QStringLiteral("KD_PEMBETULAN_KE"), m_pembetulan);

    // The sections' sums from the running totals of the commodity.
    qint64 sums[2][2] = {{0, 0}, {0, 0}};
    Recordset totals = gw.OpenRecordset(
        QStringLiteral("SELECT KD_FORM, SUM(JMLBRUTO) AS B, SUM(PPH) AS P FROM DAT_SSP_PPh22_TOTAL WHERE NPWP = ?"
                       " AND MS_PAJAK = ? AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ? AND KD_JENIS_PAJAK = '112'"
                       " AND PENJUALAN = ? COLLATE NOCASE GROUP BY KD_FORM"),
        period);
    // Groups are matched to the sections by form code. Other forms of the same commodity are
    // passed over, and a section without payments keeps 0.
    for (totals.MoveFirst(); !totals.IsEOF(); totals.MoveNext())
        for (int s = 0; s < 2; ++s)
            if (totals.text(QStringLiteral("KD_FORM")) == MigasPayment::formOf(s).kdForm) {
                sums[s][0] = totals.amountOr0(QStringLiteral("B"));
                sums[s][1] = totals.amountOr0(QStringLiteral("P"));
            }
    h.insert(QStringLiteral("I5"), sums[0][0]);
    h.insert(QStringLiteral("I6"), sums[0][1]);
    h.insert(QStringLiteral("II5"), sums[1][0]);
    h.insert(QStringLiteral("II6"), sums[1][1]);
    m_header = h;
    m_open = true;
}

// Changes the rate in memory alone, normalised to two decimals with a point: "0,25" becomes
// "0.25". Its range is not checked until SaveList.
void cD113202::LetTARIF(const QString &v)
{
    requireOpen();
    bool ok = false;
    const qint64 h = readRate(v, &ok);
    if (!ok)
        throw LibraryError(QStringLiteral("Tarif Tidak Boleh Lebih Kecil Atau Sama Dengan 0 %"));
    m_header.insert(QStringLiteral("TARIF"), Scaled::text2(h));
}

// Makes all its checks before the transaction starts, so a refused rate, period or text writes
// nothing.
void cD113202::SaveList()
{
    requireOpen();
    bool ok = false;
    const qint64 rate = readRate(m_header.value(QStringLiteral("TARIF")).toString(), &ok);
    if (!ok || rate <= 0)
        throw LibraryError(QStringLiteral("Tarif Tidak Boleh Lebih Kecil Atau Sama Dengan 0 %"));
    // The rate is in hundredths of a percent, so 10000 is 100 %. The accepted values run from 1
    // (0.01 %) to 9999 (99.99 %).
    if (rate >= 10000)
        throw LibraryError(QStringLiteral("Tarif Tidak Boleh Lebih Besar Atau Sama Dengan 100 %"));
    PaymentRecord::requireEditable(MigasPayment::Pasal, m_masa, m_tahun, m_pembetulan);
    PlainText::require(m_header.value(QStringLiteral("NPWP")), QStringLiteral("NPWP_PMG"));
    PlainText::require(m_header.value(QStringLiteral("NMWP")), QStringLiteral("NAMA_PMG"));
    PlainText::require(m_header.value(QStringLiteral("ALM")), QStringLiteral("ALAMAT_PMG"));
    cDataGateway gw;
    TransactionGuard tx(gw.database());
    // Makes the header row when it is missing, so the UPDATE below has a row to change. Both are
    // in one transaction, and post's default rate is overwritten at once.
    post(m_npwp, m_masa, m_tahun, m_pembetulan, m_penjualan);
    gw.ExecSQL(QStringLiteral("UPDATE DAT_SSP_PPh22 SET NPWP_PMG = ?, NAMA_PMG = ?, ALAMAT_PMG = ?, TARIF = ? WHERE ") +
                   HeaderWhere,
               {m_header.value(QStringLiteral("NPWP")), m_header.value(QStringLiteral("NMWP")),
                m_header.value(QStringLiteral("ALM")), Scaled::text2(rate), m_npwp, m_masa, m_tahun, m_pembetulan,
                m_penjualan});
    tx.commit();
    m_header.insert(QStringLiteral("TARIF"), Scaled::text2(rate));
}

void cD113202::UpdList(const QString &listCode, int month, int year, int revision, const QString &noBukti, int section,
                       double)
{
    ListUpdate::check(listCode, "D113202", MigasPayment::Pasal, month, year, revision, noBukti, section, 1);
}

// Leaves an existing header untouched, including its rate and collector, so saving a payment does
// not undo what SaveList stored. It opens no transaction of its own and relies on the caller's.
void cD113202::post(const QString &npwp, int month, int year, int revision, const QString &penjualan)
{
    cDataGateway gw;
    if (gw.Scalar(QStringLiteral("SELECT 1 FROM DAT_SSP_PPh22 WHERE ") + HeaderWhere,
                  {npwp, month, year, revision, penjualan})
            .isValid())
        return;
    // Without a collector profile the NPWP stays an invalid QVariant, which Qt binds as NULL,
    // while name and address are empty strings.
    QVariant pNpwp, pNama = QString(), pAlamat = QString();
    if (auto p = collectorProfile()) {
        pNpwp = p->value(QStringLiteral("NPWP")).toString().trimmed();
        pNama = p->value(QStringLiteral("NAMA_WP_PROFILE")).toString().trimmed();
        pAlamat = p->value(QStringLiteral("ALAMAT")).toString().trimmed();
    }
    const QString rate = commodityRate(gw, penjualan);
    gw.ExecSQL(
        QStringLiteral("INSERT INTO DAT_SSP_PPh22 (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK,"
                       " KD_PEMBETULAN_KE, NOBUKTI, KD_JENIS_PAJAK, PENJUALAN, SEQ, NPWP_PMG, NAMA_PMG, ALAMAT_PMG,"
                       " TARIF) VALUES (?, 'D113202', '07', ?, ?, ?, '-', '112', ?, 0, ?, ?, ?, ?)"),
        {npwp, month, year, revision, penjualan, pNpwp, pNama, pAlamat,
         rate.isEmpty() ? QStringLiteral("0.00") : rate});
}

// Deletes through the payment classes, one record object per payment. The rows and sums held in
// memory are not refreshed, so the list must be opened again to show the result.
int cD113202::Delete(int section, const QList<std::pair<QString, int>> &payments)
{
    requireOpen();
    const PaymentForm &form = MigasPayment::formOf(section);
    PaymentRecord::requireEditable(MigasPayment::Pasal, m_masa, m_tahun, m_pembetulan);
    cDataGateway gw;
    TransactionGuard tx(gw.database());
    int deleted = 0;
    for (const auto &[ntpp, seq] : payments) {
        // Goes on only when exactly one payment matches NTPP, commodity and sequence number;
        // otherwise the entry is skipped and not counted.
        if (PaymentRecord::find(form, m_npwp, m_masa, m_tahun, m_pembetulan, ntpp, m_penjualan, seq).RecordCount() != 1)
            continue;
        std::unique_ptr<MigasPayment> r;
        // Must pick the class that belongs to the form chosen by formOf(section): section 0 the
        // final payments, otherwise the non-final ones.
        if (section == 0)
            r = std::make_unique<cPPh22MigasFinal>();
        else
            r = std::make_unique<cPPh22MigasTdkFinal>();
        r->DeleteRecord(m_npwp, form.kdForm, form.jenisDokumen, m_masa, m_tahun, m_pembetulan, ntpp, form.kdJenisPajak,
                        m_penjualan, seq);
        ++deleted;
    }
    // Committed once after the loop, so an exception from one payment leaves before the commit and
    // the count is not returned.
    tx.commit();
    return deleted;
}

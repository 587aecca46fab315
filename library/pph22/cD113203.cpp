/*
 * Shows, saves and posts the header of a payment list whose collector is either the taxpayer
 * itself or one named in the header. All three operations put the same question to the taxpayer's
 * profile, so they agree on whose NPWP, name and address count. Saving goes through post first, so
 * that the row it then updates exists.
 */
#include "library/pph22/cD113203.h"

#include "library/pph22/ImportPayment.h"

#include "library/core/PlainText.h"
#include "library/core/TransactionGuard.h"
#include "library/core/cDataGateway.h"
#include "library/documents/PaymentRecord.h"
#include "library/documents/StoredPayments.h"

namespace {
bool isCollector(const QHash<QString, QVariant> &taxpayer)
{
    return taxpayer.value(QStringLiteral("JENIS_WP")).toString() == ImportPayment::Collector;
}
} // namespace

cD113203::cD113203()
    : CollectorFields({"D113203", "08", &ImportPayment::collected(), "NPWPLT, SEQ",
                       StoredPayments::names(QStringLiteral("Keterangan"), true)})
{
}

void cD113203::fillHeader(QHash<QString, QVariant> &h, const QHash<QString, QVariant> &stored, qint64, qint64 pph) const
{
    // The profile is held in a local because c may refer to it; both choices are const lvalues of
    // one type, so no copy is made and t must outlive c.
    const QHash<QString, QVariant> t = taxpayer();
    // A collector's list always names the taxpayer itself.
    const QHash<QString, QVariant> &c = isCollector(t) ? t : stored;
    // The NPWP stays a variant, so a missing collector remains null, while the name and address
    // become empty text.
    h.insert(QStringLiteral("NPWP"), c.value(QStringLiteral("NPWP")));
    h.insert(QStringLiteral("NMWP"), c.value(QStringLiteral("NMWP")).toString());
    h.insert(QStringLiteral("ALM"), c.value(QStringLiteral("ALM")).toString());
    h.insert(QStringLiteral("JmlPPh"), pph);
}

void cD113203::SaveList()
{
    // These checks and the three texts come before the transaction starts, so a refusal among them
    // leaves no half-saved header.
    requireOpen();
    PaymentRecord::requireEditable(ImportPayment::Pasal, m_masa, m_tahun, m_pembetulan);
    const QHash<QString, QVariant> t = taxpayer();
    const QHash<QString, QVariant> &c = isCollector(t) ? t : m_header;
    PlainText::require(c.value(QStringLiteral("NPWP")), QStringLiteral("NPWP_PMG"));
    PlainText::require(c.value(QStringLiteral("NMWP")), QStringLiteral("NAMA_PMG"));
    PlainText::require(c.value(QStringLiteral("ALM")), QStringLiteral("ALAMAT_PMG"));
    cDataGateway gw;
    TransactionGuard tx(gw.database());
    // The UPDATE below would match no row if the header were missing. Both steps share the
    // transaction, so a header made here is committed together with its collector.
    post(m_npwp, m_masa, m_tahun, m_pembetulan);
    gw.ExecSQL(QStringLiteral("UPDATE DAT_SSP_PPh22 SET NPWP_PMG = ?, NAMA_PMG = ?, ALAMAT_PMG = ? WHERE ") +
                   headerWhere(),
               QVariantList{c.value(QStringLiteral("NPWP")), c.value(QStringLiteral("NMWP")).toString(),
                            c.value(QStringLiteral("ALM")).toString()} +
                   headerKey());
    tx.commit();
}

void cD113203::post(const QString &npwp, int month, int year, int revision)
{
    const QHash<QString, QVariant> t = taxpayer();
    // Anyone else's header starts without a collector: null NPWP, empty texts.
    if (isCollector(t))
        postHeader("D113203", "08", npwp, month, year, revision, t.value(QStringLiteral("NPWP")),
                   t.value(QStringLiteral("NMWP")), t.value(QStringLiteral("ALM")));
    else
        postHeader("D113203", "08", npwp, month, year, revision, QVariant(), QString(), QString());
}

/*
 * Reads a period's share sales into list rows and adds up their amounts on the way. OpenList turns
 * the period's texts into numbers and opens the list; readSections queries with the period held in
 * the members and leaves three totals there, which addTotals copies into the header, so the
 * reading has to come first. Delete works on the open period and finishes by rereading.
 */
#include "library/pph4/cD113208.h"

#include "library/pph4/Pph4Certificate.h"
#include "library/pph4/Pph4Lists.h"
#include "library/pph4/cF113311.h"

#include "library/core/DataSource.h"
#include "library/core/SqliteRows.h"
#include "library/core/StoredValue.h"
#include "library/core/TransactionGuard.h"
#include "library/core/cDataGateway.h"
#include "library/documents/CertificateListQuery.h"

cD113208::cD113208() : CertificateList(4, {QStringLiteral("ALM"), {}, QStringLiteral("Daftar perantara belum dibuka")})
{
}

void cD113208::OpenList(const QString &npwp, qint16 masa, const QString &tahun, const QString &pembetulan)
{
    open(npwp, masa, periodNumber(tahun, "Tahun pajak"), periodNumber(pembetulan, "Pembetulan"));
}

std::vector<std::shared_ptr<CertificateListRows>> cD113208::readSections()
{
    std::vector<CertificateListRow> rows;
    // The list's usual columns, then the exchange and the two kinds of shares.
    SqliteRows q(DataSource::connection(),
                 QStringLiteral("SELECT KD_FORM, NPWPLT, ALMLT, NmWPLT, NOBUKTI, Dtp, IFNULL(B13, 0) + IFNULL(B23, 0),"
                                " IFNULL(JmlB5, 0), 0, NULL, TRIM(IFNULL(BURSA, '')), IFNULL(B13, 0), IFNULL(B23, 0)"
                                " FROM F113311 WHERE NPWP = ? AND KD_FORM = 'F113311'"
                                " AND JENIS_DOKUMEN = '04' AND MS_PAJAK = ? AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ?"
                                " AND KD_JENIS_PAJAK = '113' AND NOBUKTI <> ?"
                                " ORDER BY NPWPLT, TRIM(IFNULL(BURSA, '')) COLLATE NOCASE, NOBUKTI"),
                 {m_npwp, m_masa, m_tahun, m_pembetulan, Pph4Certificate::Draft});
    const QStringList codes = {QStringLiteral("F113311")};
    const QString period = StoredValue::periodText(m_masa, m_tahun, m_pembetulan);
    StoredValue::AmountSum founder(QStringLiteral("saham pendiri daftar perantara masa pajak %1").arg(period));
    StoredValue::AmountSum nonFounder(QStringLiteral("saham bukan pendiri daftar perantara masa pajak %1").arg(period));
    StoredValue::AmountSum pph(QStringLiteral("PPh daftar perantara masa pajak %1").arg(period));
    while (q.next()) {
        // The select's first ten columns must keep their places for rowOf, with 0 and NULL holding
        // two of them; the columns added for this list begin at 10.
        CertificateListRow r = CertificateListQuery::rowOf(q, codes);
        r.bursa = q.text(10);
        r.founder = q.amount(11);
        r.nonFounder = q.amount(12);
        founder += r.founder;
        nonFounder += r.nonFounder;
        pph += r.pph;
        rows.push_back(std::move(r));
    }
    // The sums start anew in local variables and reach the members only after the last row, so a
    // read that throws midway leaves the earlier totals unchanged.
    m_founder = founder.value();
    m_nonFounder = nonFounder.value();
    m_pph = pph.value();
    CertificateListRows::Names names;
    names.npwp = QStringLiteral("NPWPdetails");
    names.bursa = QStringLiteral("BURSA");
    names.date = QStringLiteral("TGL_POTONG");
    // Names the same two columns, in the same order, as the query's ORDER BY; change them
    // together. NOBUKTI there just settles ties.
    names.sortedBy = names.npwp;
    names.thenBy = names.bursa;
    return {std::make_shared<CertificateListRows>(std::move(rows), names)};
}

void cD113208::addTotals(QHash<QString, QVariant> &header) const
{
    header.insert(QStringLiteral("TotSP"), m_founder);
    header.insert(QStringLiteral("TotBSP"), m_nonFounder);
    header.insert(QStringLiteral("TotObl"), qint64(0));
    header.insert(QStringLiteral("TotPPh"), m_pph);
}

void cD113208::UpdList(const QString &listCode, int month, int year, int revision, const QString &noBukti, int section)
{
    Pph4Lists::checkUpdate(listCode, "D113208", month, year, revision, noBukti, section, 0);
}

int cD113208::Delete(const QList<QPair<QString, QString>> &numberAndBursa)
{
    // Comes first because the period members used below mean nothing until a list is open.
    requireOpen();
    cDataGateway gw;
    TransactionGuard tx(gw.database());
    int deleted = 0;
    for (const auto &[no, bursa] : numberAndBursa) {
        // A new object for each pair, so nothing loaded for one sale carries over to the next.
        cF113311 c;
        // A pair that deletes nothing is passed over without stopping the rest: three pairs with
        // one not stored under its exchange give 2.
        if (c.DeleteRecord(m_npwp, QStringLiteral("F113311"), QStringLiteral("04"), m_masa, m_tahun, m_pembetulan, no,
                           QStringLiteral("113"), bursa))
            ++deleted;
    }
    tx.commit();
    // Follows the commit, so the list is read again from what is finally stored.
    return reread(deleted);
}

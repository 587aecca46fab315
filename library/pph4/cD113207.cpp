#include "library/pph4/cD113207.h"

#include "library/pph4/Pph4Certificate.h"
#include "library/pph4/Pph4Lists.h"

#include "library/core/StoredValue.h"
#include "library/core/cDataGateway.h"
#include "library/documents/CertificateList.h"

void cD113207::OpenList(const QString &npwp, qint16 masa, const QString &tahun, const QString &pembetulan,
                        const QString &bursa)
{
    const QString np = npwp.trimmed();
    const int year = CertificateList::periodNumber(tahun, "Tahun pajak");
    const int revision = CertificateList::periodNumber(pembetulan, "Pembetulan");
    m_header.clear();
    m_rows = Recordset();
    const QString exchange = bursa.trimmed();
    if (exchange.isEmpty())
        return; // no exchange, no rows
    cDataGateway gw;
    m_rows = gw.OpenRecordset(
        QStringLiteral(
            "SELECT KD_FORM, NPWPLT, NmWPLT, substr(Dtp, 1, 10) AS TGL_POTONG, NOBUKTI, TRIM(BURSA) AS BURSA,"
            " IFNULL(B13, 0) AS SahamPendiri, IFNULL(B23, 0) AS BukanSahamPendiri, 0 AS Obligasi,"
            " IFNULL(B13, 0) + IFNULL(B23, 0) AS Jumlah, IFNULL(INVOICE, '') AS Keterangan"
            " FROM F113311 WHERE NPWP = ? AND KD_FORM = 'F113311' AND MS_PAJAK = ? AND TH_PAJAK = ?"
            " AND KD_PEMBETULAN_KE = ? AND KD_JENIS_PAJAK = '113' AND NOBUKTI <> ?"
            " AND UPPER(TRIM(BURSA)) = UPPER(?) ORDER BY 4, NOBUKTI"),
        {np, int(masa), year, revision, Pph4Certificate::Draft, exchange});
    if (m_rows.RecordCount() == 0)
        return;
    const QString period = StoredValue::periodText(int(masa), year, revision);
    StoredValue::AmountSum sp(QStringLiteral("saham pendiri daftar bursa masa pajak %1").arg(period));
    StoredValue::AmountSum bsp(QStringLiteral("saham bukan pendiri daftar bursa masa pajak %1").arg(period));
    for (m_rows.MoveFirst(); !m_rows.IsEOF(); m_rows.MoveNext()) {
        sp += m_rows.amount(QStringLiteral("SahamPendiri"));
        bsp += m_rows.amount(QStringLiteral("BukanSahamPendiri"));
    }
    m_rows.MoveFirst();
    m_header = CertificateList::periodHeader(np, masa, year, revision);
    m_header.insert(QStringLiteral("TotShmPdr"), sp.value());
    m_header.insert(QStringLiteral("TotBkShmPdr"), bsp.value());
    m_header.insert(QStringLiteral("TotObl"), qint64(0));
    m_header.insert(QStringLiteral("Total"),
                    StoredValue::add(sp, bsp, QStringLiteral("saham daftar bursa masa pajak %1").arg(period)));
}

void cD113207::UpdList(const QString &listCode, int month, int year, int revision, const QString &noBukti, int section)
{
    Pph4Lists::checkUpdate(listCode, "D113207", month, year, revision, noBukti, section, 0);
}

#include "cD113207.h"

#include "Pph4Certificate.h"
#include "Pph4Lists.h"

#include "library/LibraryError.h"
#include "library/ProfileStore.h"
#include "library/cDataGateway.h"

namespace {
int number(const QString &text, const char *what)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    if (!ok)
        throw LibraryError(QStringLiteral("%1 %2 tidak valid").arg(QString::fromLatin1(what), text));
    return n;
}
} // namespace

void cD113207::OpenList(const QString &npwp, qint16 masa, const QString &tahun, const QString &pembetulan,
                        const QString &bursa)
{
    const QString np = npwp.trimmed();
    const int year = number(tahun, "Tahun pajak");
    const int revision = number(pembetulan, "Pembetulan");
    m_header.clear();
    m_rows = Recordset();
    const QString exchange = bursa.trimmed();
    if (exchange.isEmpty())
        return; // no exchange, no rows
    cDataGateway gw;
    m_rows = gw.OpenRecordset(
        QStringLiteral("SELECT KD_FORM, NPWPLT, NmWPLT, substr(Dtp, 1, 10) AS TGL_POTONG, NOBUKTI, TRIM(BURSA) AS BURSA,"
                       " IFNULL(B13, 0) AS SahamPendiri, IFNULL(B23, 0) AS BukanSahamPendiri, 0 AS Obligasi,"
                       " IFNULL(B13, 0) + IFNULL(B23, 0) AS Jumlah, IFNULL(INVOICE, '') AS Keterangan"
                       " FROM F113311 WHERE NPWP = ? AND KD_FORM = 'F113311' AND MS_PAJAK = ? AND TH_PAJAK = ?"
                       " AND KD_PEMBETULAN_KE = ? AND KD_JENIS_PAJAK = '113' AND NOBUKTI <> ?"
                       " AND UPPER(TRIM(BURSA)) = UPPER(?) ORDER BY 4, NOBUKTI"),
        {np, int(masa), year, revision, Pph4Certificate::Draft, exchange});
    if (m_rows.RecordCount() == 0)
        return;
    qint64 sp = 0, bsp = 0;
    for (m_rows.MoveFirst(); !m_rows.IsEOF(); m_rows.MoveNext()) {
        sp += m_rows.value(QStringLiteral("SahamPendiri")).toLongLong();
        bsp += m_rows.value(QStringLiteral("BukanSahamPendiri")).toLongLong();
    }
    m_rows.MoveFirst();
    const auto profile = ProfileStore::load();
    m_header.insert(QStringLiteral("NPWP"), np);
    m_header.insert(QStringLiteral("NmWP"), profile ? profile->value(QStringLiteral("NAMA_WP_PROFILE")).toString() : QString());
    m_header.insert(QStringLiteral("ALM"), profile ? profile->value(QStringLiteral("ALAMAT")).toString() : QString());
    m_header.insert(QStringLiteral("MS_PAJAK"), QStringLiteral("%1").arg(int(masa), 2, 10, QLatin1Char('0')));
    m_header.insert(QStringLiteral("TH_PAJAK"), QString::number(year));
    m_header.insert(QStringLiteral("KD_PEMBETULAN_KE"), QString::number(revision));
    m_header.insert(QStringLiteral("TotShmPdr"), sp);
    m_header.insert(QStringLiteral("TotBkShmPdr"), bsp);
    m_header.insert(QStringLiteral("TotObl"), qint64(0));
    m_header.insert(QStringLiteral("Total"), sp + bsp);
}

void cD113207::UpdList(const QString &listCode, int month, int year, int revision, const QString &noBukti, int section)
{
    Pph4Lists::checkPosting(listCode, "D113207", month, year, revision, noBukti, section, 0);
}

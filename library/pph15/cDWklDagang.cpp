/*
 * Sums the tax of the stored trade office payments for the period and revision that OpenRecord has
 * set; GetJmlSetor throws until then.
 */
#include "cDWklDagang.h"

#include "library/LibraryCallLog.h"
#include "library/LibraryError.h"
#include "library/cDataGateway.h"

void cDWklDagang::OpenRecord(const QString &npwp, int masa, int tahun, int pembetulan)
{
    LibraryCallLog::note("cDWklDagang", "OpenRecord", {npwp, masa, tahun, pembetulan});
    m_npwp = npwp.trimmed();
    m_masa = masa;
    m_tahun = tahun;
    m_pembetulan = pembetulan;
    m_open = true;
}

qint64 cDWklDagang::GetJmlSetor() const
{
    if (!m_open)
        throw LibraryError(QStringLiteral("Data Kantor Perwakilan Dagang belum dibuka"));
    cDataGateway gw;
    // SUM over no rows is NULL, which IFNULL turns into 0. Rows numbered '-' are drafts and do not
    // count.
    return gw.Scalar(QStringLiteral("SELECT IFNULL(SUM(PPH), 0) FROM DAT_SSP_PPh22 WHERE NPWP = ? AND KD_FORM = 'FWklDagang'"
                                    " AND MS_PAJAK = ? AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ? AND KD_JENIS_PAJAK = '118'"
                                    " AND NOBUKTI <> '-'"),
                     {m_npwp, m_masa, m_tahun, m_pembetulan})
        .toLongLong();
}

/*
 * Answers three look-ups with one query apiece: whether a return is indexed, its highest revision,
 * and the NPWP in the newest row of the tax-office history.
 */
#include "library/documents/ReturnIndex.h"

#include "library/core/cDataGateway.h"

bool ReturnIndex::exists(const QString &npwp, const QString &kdForm, const QString &kdJenisPajak, int month, int year,
                         int revision)
{
    cDataGateway gw;
    Recordset rs = gw.OpenRecordset(
        QStringLiteral("SELECT NPWP FROM DS_FORM_INDUK WHERE NPWP = ? AND KD_FORM = ? AND JENIS_DOKUMEN = '01'"
                       " AND MS_PAJAK = ? AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ? AND KD_JENIS_PAJAK = ?"),
        {npwp, kdForm, month, year, revision, kdJenisPajak});
    return rs.RecordCount() > 0;
}

// The family code is not asked for: in ReturnFamily a form code belongs to a single family.
int ReturnIndex::latest(const QString &npwp, const QString &kdForm, int month, int year)
{
    cDataGateway gw;
    const QVariant v = gw.Scalar(QStringLiteral("SELECT MAX(KD_PEMBETULAN_KE) AS TmpPembetulan FROM DS_FORM_INDUK"
                                                " WHERE NPWP = ? AND KD_FORM = ? AND MS_PAJAK = ? AND TH_PAJAK = ?"),
                                 {npwp, kdForm, month, year});
    // MAX over no rows gives Null. It becomes -1 because 0 is itself a revision, the return before
    // any correction.
    return v.isNull() ? -1 : v.toInt();
}

QString ReturnIndex::previousNpwp()
{
    cDataGateway gw;
    Recordset rs = gw.OpenRecordset(
        QStringLiteral("SELECT ID_HSTRY AS tmpID, NPWP AS tmpNPWP FROM KPP_HISTORY ORDER BY ID_HSTRY DESC LIMIT 1"));
    if (rs.isEmpty())
        return QString();
    return rs.text(QStringLiteral("tmpNPWP")).trimmed();
}

// The data gateway's operations on the revisions of a return.
#include "library/core/cDataGateway.h"

#include "library/core/DocumentCatalog.h"

// MAX over no rows still returns one row, holding NULL; that becomes -1, which stays distinct from
// a stored revision 0.
qint16 cDataGateway::GetPembetulanAkhir(const QString &npwp, const QString &kdJenisPajak, qint16 masa,
                                        const QString &kdForm, qint16 tahun)
{
    const QVariant v =
        Scalar(QStringLiteral("SELECT MAX(KD_PEMBETULAN_KE) FROM DS_FORM_INDUK WHERE NPWP = ?"
                              " AND KD_JENIS_PAJAK = ? AND MS_PAJAK = ? AND KD_FORM = ? AND TH_PAJAK = ?"),
               {npwp, kdJenisPajak, masa, kdForm, tahun});
    return v.isNull() ? qint16(-1) : qint16(v.toInt());
}

// Passes no form code, unlike the query above: the revision is named by taxpayer, tax type, period
// and number alone.
void cDataGateway::HapusSPT(const QString &npwp, const QString &kdJenisPajak, qint16 masa, qint16 tahun,
                            qint16 pembetulan)
{
    DocumentCatalog::deleteRevision(npwp, kdJenisPajak, masa, tahun, pembetulan);
}

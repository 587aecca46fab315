// The gateway's look-ups of the Pasal 4 ayat (2) lists.
#include "library/pph4/Pph4Certificate.h"

#include "library/core/cDataGateway.h"
#include "library/documents/CertificateTables.h"

// Finds which form holds a certificate number by asking one table after another, the family's own
// forms before those listed beside them; the first hit ends the search. A blank or draft number,
// or one found nowhere, gives an empty string.
QString cDataGateway::GetKdFormBukti(const QString &npwp, const QString &noBukti, int month, int year, int revision,
                                     int pasal)
{
    const QString no = noBukti.trimmed();
    for (const CertificateForm *f : CertificateTables::family(pasal) + CertificateTables::listedBeside(pasal)) {
        if (no.isEmpty() || no == f->draftNumber)
            return QString();
        // The table name is the form's own, never the caller's.
        const QVariant hit =
            Scalar(QStringLiteral("SELECT KD_FORM FROM \"%1\" WHERE NPWP = ? AND KD_FORM = ? AND MS_PAJAK = ?"
                                  " AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ? AND NOBUKTI = ?"
                                  " AND KD_JENIS_PAJAK = ? LIMIT 1")
                       .arg(f->table),
                   {npwp.trimmed(), f->kdForm, month, year, revision, no, f->kdJenisPajak});
        if (hit.isValid())
            return hit.toString().trimmed();
    }
    return QString();
}

// Lists each exchange named in the period's certificates once, leaving out drafts and blank names.
// Names are trimmed before they are compared, so "ABC " and "ABC" are one entry. The sort ignores
// case but DISTINCT does not, so "abc" and "ABC" stay two entries.
Recordset cDataGateway::GetBursaMasa(const QString &npwp, int month, int year, int revision)
{
    return OpenRecordset(QStringLiteral("SELECT DISTINCT TRIM(BURSA) AS Bursa FROM F113311 WHERE NPWP = ?"
                                        " AND KD_FORM = 'F113311' AND MS_PAJAK = ? AND TH_PAJAK = ?"
                                        " AND KD_PEMBETULAN_KE = ? AND KD_JENIS_PAJAK = '113' AND NOBUKTI <> ?"
                                        " AND TRIM(IFNULL(BURSA, '')) <> '' ORDER BY 1 COLLATE NOCASE"),
                         {npwp.trimmed(), month, year, revision, Pph4Certificate::Draft});
}

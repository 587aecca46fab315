/*
 * Replaces the office code inside an NPWP and carries the change into the taxpayer's PROFILE row.
 * apply checks the lengths and the code first, then opens a transaction, updates the row and
 * records the old NPWP. The commit is the last step, so an exception on the way leaves nothing
 * written.
 */
#include "library/documents/TaxOfficeMove.h"

#include "library/core/LibraryError.h"
#include "library/core/TransactionGuard.h"
#include "library/core/cDataGateway.h"

// Positions count from 0: 123456789012000 gives 012.
QString TaxOfficeMove::officeCode(const QString &npwp)
{
    return npwp.mid(9, 3);
}

// Checks no lengths, which apply does beforehand. 123456789012000 with 045 becomes
// 123456789045000.
QString TaxOfficeMove::movedNpwp(const QString &npwp, const QString &kdKpp)
{
    return npwp.left(9) + kdKpp + npwp.mid(12, 3);
}

// When the code is not found, `name` is left as it was.
bool TaxOfficeMove::lookupOffice(const QString &kdKpp, QString *name)
{
    cDataGateway gw;
    Recordset rs = gw.OpenRecordset(QStringLiteral("SELECT KD_KPP, NM_KPP FROM KPP WHERE KD_KPP = ?"), {kdKpp});
    if (rs.isEmpty())
        return false;
    if (name)
        *name = rs.text(QStringLiteral("NM_KPP")).trimmed();
    return true;
}

QString TaxOfficeMove::apply(const QString &npwp, const QString &kdKpp)
{
    if (npwp.size() != 15 || kdKpp.size() != 3)
        throw LibraryError(QStringLiteral("NPWP atau Kode KPP tidak valid"));
    QString officeName;
    if (!lookupOffice(kdKpp, &officeName))
        throw LibraryError(QStringLiteral("Kode KPP Tersebut Tidak Terdaftar Pada Referensi KPP"));
    const QString newNpwp = movedNpwp(npwp, kdKpp);

    cDataGateway gw;
    TransactionGuard tx(gw.database());
    Recordset rs = gw.OpenRecordset(QStringLiteral("SELECT NPWP, KODE_FAKTUR FROM PROFILE WHERE NPWP = ?"), {npwp});
    if (rs.RecordCount() != 1)
        throw LibraryError(
            QStringLiteral("Profil Wajib Pajak dengan NPWP %1 tidak ditemukan tepat satu kali (%2 baris);"
                           " Kode KPP tidak diubah")
                .arg(npwp)
                .arg(rs.RecordCount()));
    const QString kodeFaktur = rs.text(QStringLiteral("KODE_FAKTUR")).trimmed();
    // Drops the old office code from the end: ABC-012 leaves ABC-, to which 045 is added. qMax
    // matters for codes under three characters, since left() with a negative length returns the
    // whole string.
    const QString series = kodeFaktur.left(qMax(0, int(kodeFaktur.size()) - 3));

    gw.ExecSQL(QStringLiteral("UPDATE PROFILE SET NPWP = ?, NPPKP = ?, KODE_FAKTUR = ?, NKKPP = ? WHERE NPWP = ?"),
               {newNpwp, newNpwp, series + kdKpp, officeName, npwp});
    if (gw.RowsAffected() != 1)
        throw LibraryError(QStringLiteral("Profil Wajib Pajak tidak dapat diubah; Kode KPP tidak diubah"));
    // The first entry of an empty table gets 1, as COALESCE turns the NULL of MAX into 0.
    const int id = gw.Scalar(QStringLiteral("SELECT COALESCE(MAX(ID_HSTRY), 0) + 1 FROM KPP_HISTORY")).toInt();
    gw.ExecSQL(QStringLiteral("INSERT INTO KPP_HISTORY (ID_HSTRY, NPWP) VALUES (?, ?)"), {id, npwp});
    tx.commit();
    return newNpwp;
}

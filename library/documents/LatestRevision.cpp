#include "library/documents/LatestRevision.h"

#include "library/core/LibraryError.h"
#include "library/core/cDataGateway.h"
#include "library/documents/ReturnFamily.h"

void LatestRevision::require(int pasal, int month, int year, int revision)
{
    const ReturnFamily *family = ReturnFamily::byPasal(pasal);
    if (!family)
        throw LibraryError(QStringLiteral("Kode pasal %1 tidak dikenal").arg(pasal));
    // The database keeps one taxpayer: a later revision of the period under any
    // of its NPWPs (one before and one after a move) supersedes this one.
    cDataGateway gw;
    const QVariant last =
        gw.Scalar(QStringLiteral("SELECT MAX(KD_PEMBETULAN_KE) FROM DS_FORM_INDUK WHERE KD_JENIS_PAJAK = ?"
                                 " AND KD_FORM = ? AND MS_PAJAK = ? AND TH_PAJAK = ?"),
                  {family->kdJenisPajak, family->kdForm, month, year});
    if (!last.isNull() && last.toInt() > revision)
        throw LibraryError(
            QStringLiteral("SPT Pembetulan Ke-%1 Telah Digantikan Pembetulan Ke-%2, Data Tidak Dapat Disimpan")
                .arg(revision)
                .arg(last.toInt()));
}

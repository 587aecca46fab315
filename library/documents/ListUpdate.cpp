#include "library/documents/ListPosting.h"

#include "library/core/LibraryCallLog.h"
#include "library/core/LibraryError.h"
#include "library/documents/ReturnFamily.h"
#include "library/core/cDataGateway.h"

void ListPosting::check(const QString &listCode, const char *ownCode, int pasal, int month, int year, int revision,
                        const QString &noBukti, int section, int lastSection)
{
    const QString own = QString::fromLatin1(ownCode);
    const QByteArray className = "c" + own.toLatin1();
    LibraryCallLog::note(className.constData(), "UpdList", {listCode, month, year, revision, noBukti, section});
    if (listCode.trimmed() != own)
        throw LibraryError(QStringLiteral("Daftar %1 bukan daftar %2").arg(listCode, own));
    if (section < 0 || section > lastSection)
        throw LibraryError(QStringLiteral("Bagian %1 tidak ada pada daftar %2").arg(section).arg(own));
    requireNotSuperseded(pasal, month, year, revision);
}

void ListPosting::requireNotSuperseded(int pasal, int month, int year, int revision)
{
    const ReturnFamily *family = ReturnFamily::byPasal(pasal);
    if (!family)
        throw LibraryError(QStringLiteral("Kode pasal %1 tidak dikenal").arg(pasal));
    // The database keeps one taxpayer: a later revision of the period under any
    // of its NPWPs (one before and one after a move) supersedes this one.
    cDataGateway gw;
    const QVariant last = gw.Scalar(QStringLiteral("SELECT MAX(KD_PEMBETULAN_KE) FROM DS_FORM_INDUK WHERE KD_JENIS_PAJAK = ?"
                                                   " AND KD_FORM = ? AND MS_PAJAK = ? AND TH_PAJAK = ?"),
                                    {family->kdJenisPajak, family->kdForm, month, year});
    if (!last.isNull() && last.toInt() > revision)
        throw LibraryError(QStringLiteral("SPT Pembetulan Ke-%1 Telah Digantikan Pembetulan Ke-%2, Data Tidak Dapat Disimpan")
                               .arg(revision)
                               .arg(last.toInt()));
}

/*
 * Checks a list's update call without writing: list code, section and revision are tested in that
 * order, and the first failure throws.
 */
#include "library/documents/ListUpdate.h"

#include "library/core/LibraryCallLog.h"
#include "library/core/LibraryError.h"
#include "library/documents/LatestRevision.h"

void ListUpdate::check(const QString &listCode, const char *ownCode, int pasal, int month, int year, int revision,
                       const QString &noBukti, int section, int lastSection)
{
    const QString own = QString::fromLatin1(ownCode);
    const QByteArray className = "c" + own.toLatin1();
    // Noted ahead of the checks, so a refused call is in the log too.
    LibraryCallLog::note(className.constData(), "UpdList", {listCode, month, year, revision, noBukti, section});
    if (listCode.trimmed() != own)
        throw LibraryError(QStringLiteral("Daftar %1 bukan daftar %2").arg(listCode, own));
    // Both ends count: with lastSection 2, section 2 passes and 3 is refused.
    if (section < 0 || section > lastSection)
        throw LibraryError(QStringLiteral("Bagian %1 tidak ada pada daftar %2").arg(section).arg(own));
    LatestRevision::require(pasal, month, year, revision);
}

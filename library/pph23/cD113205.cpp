#include "cD113205.h"

#include "library/LibraryError.h"

void cD113205::UpdList(const QString &kdForm, int, int, int, const QString &, int section)
{
    if (kdForm.trimmed() != QLatin1String("D113205"))
        throw LibraryError(QStringLiteral("Daftar %1 tidak dikenal").arg(kdForm));
    if (section != 0 && section != 1)
        throw LibraryError(QStringLiteral("Bagian daftar %1 tidak dikenal").arg(section));
}

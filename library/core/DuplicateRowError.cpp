/*
 * Supplies the fixed Indonesian wording for two refusals: a busy database, and a document number
 * that is already in use.
 */
#include "library/core/DuplicateRowError.h"

const QString BusyError::Text = QStringLiteral("Data Sedang Diubah Oleh Pengguna Lain, Silahkan Ulangi");

BusyError::BusyError() : DatabaseError(Text) {}

QString DuplicateRowError::numberInUse(const QString &noBukti)
{
    return QStringLiteral("Nomor Bukti %1 Telah Dipakai, Silahkan Ganti Nomor Bukti")
        .arg(noBukti.isEmpty() ? QStringLiteral("Tersebut") : noBukti);
}

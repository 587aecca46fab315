#include "library/selfpaid/SchemaSelfPaid.h"

#include "library/core/LibraryError.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

namespace {
void run(QSqlDatabase db, const QStringList &statements)
{
    for (const QString &sql : statements) {
        QSqlQuery q(db);
        if (!q.exec(sql))
            throw LibraryError(q.lastError().text() + QStringLiteral(" [") + sql.left(80) + QStringLiteral("]"));
    }
}
} // namespace

void SchemaSelfPaid::migrate(QSqlDatabase db)
{
    QStringList statements;
    for (const char *column : {"LOKASI", "TGL_SETOR", "TGL_LAPOR"})
        statements << QStringLiteral("ALTER TABLE DAT_SSP_PPh22 ADD COLUMN %1 TEXT").arg(QString::fromLatin1(column));
    run(db, statements);
}

void SchemaSelfPaid::printableLists(QSqlDatabase db)
{
    // One row per list and period that holds a stored payment (the trade
    // office's also with only its return's header row).
    run(db, {QStringLiteral(
        "CREATE VIEW IF NOT EXISTS DAT_SSP_SENDIRI_DAFTAR AS SELECT DISTINCT NPWP, KD_JENIS_PAJAK, MS_PAJAK, TH_PAJAK,"
        " KD_PEMBETULAN_KE, CASE KD_FORM WHEN 'FSewaTnhBgn' THEN '11' WHEN 'FJasaKonstruksi' THEN '13'"
        " WHEN 'FImblnPelPenLN' THEN '07' ELSE '09' END AS JENIS_DOKUMEN, CASE KD_FORM WHEN 'FSewaTnhBgn'"
        " THEN 'DSewaTnhBgn' WHEN 'FJasaKonstruksi' THEN 'DJasaKonstruksi' WHEN 'FImblnPelPenLN' THEN 'DImblnPelPenLN'"
        " ELSE 'DWklDagang' END AS KD_FORM, '-' AS NOBUKTI FROM DAT_SSP_PPh22 WHERE (KD_FORM IN ('FSewaTnhBgn',"
        " 'FJasaKonstruksi', 'FImblnPelPenLN', 'FWklDagang') AND NOBUKTI <> '-') OR KD_FORM = 'DWklDagang'")});
}

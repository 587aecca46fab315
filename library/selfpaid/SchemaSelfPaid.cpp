/*
 * Adds three text columns to DAT_SSP_PPh22 and creates a view that derives the printable lists
 * from that table's rows, so the lists are never stored themselves.
 */
#include "library/selfpaid/SchemaSelfPaid.h"

#include "library/core/Schema.h"

void SchemaSelfPaid::migrate(QSqlDatabase db)
{
    // Column names can't be bound as values, so they are put into the statement from this fixed
    // list. ADD COLUMN carries no existence test, unlike the view's IF NOT EXISTS: the step
    // expects a table without these columns.
    for (const char *column : {"LOKASI", "TGL_SETOR", "TGL_LAPOR"})
        Schema::exec(db,
                     QStringLiteral("ALTER TABLE DAT_SSP_PPh22 ADD COLUMN %1 TEXT").arg(QString::fromLatin1(column)));
}

// The ELSE branches take both FWklDagang and DWklDagang, so DISTINCT folds a return's header row
// and its payments into one row '09', DWklDagang, '-'.
void SchemaSelfPaid::printableLists(QSqlDatabase db)
{
    // One row per list and period that holds a stored payment (the trade
    // office's also with only its return's header row).
    Schema::exec(
        db, QStringLiteral(
                "CREATE VIEW IF NOT EXISTS DAT_SSP_SENDIRI_DAFTAR AS SELECT DISTINCT NPWP, KD_JENIS_PAJAK, MS_PAJAK, "
                "TH_PAJAK,"
                " KD_PEMBETULAN_KE, CASE KD_FORM WHEN 'FSewaTnhBgn' THEN '11' WHEN 'FJasaKonstruksi' THEN '13'"
                " WHEN 'FImblnPelPenLN' THEN '07' ELSE '09' END AS JENIS_DOKUMEN, CASE KD_FORM WHEN 'FSewaTnhBgn'"
                " THEN 'DSewaTnhBgn' WHEN 'FJasaKonstruksi' THEN 'DJasaKonstruksi' WHEN 'FImblnPelPenLN' THEN "
                "'DImblnPelPenLN'"
                " ELSE 'DWklDagang' END AS KD_FORM, '-' AS NOBUKTI FROM DAT_SSP_PPh22 WHERE (KD_FORM IN ('FSewaTnhBgn',"
                " 'FJasaKonstruksi', 'FImblnPelPenLN', 'FWklDagang') AND NOBUKTI <> '-') OR KD_FORM = 'DWklDagang'"));
}

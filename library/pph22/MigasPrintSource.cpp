/*
 * Describes the stored oil-and-gas lists to the printing code. PENJUALAN is given as the number
 * column, so a row's noBukti holds a commodity name, and headerDescription finds the header by it.
 */
#include "library/pph22/MigasPrintSource.h"

#include "library/pph22/MigasPayment.h"
#include "library/pph22/cD113202.h"

#include "library/core/cDataGateway.h"

PrintSource MigasPrintSource::lists()
{
    PrintSource s;
    s.kdJenisPajak = MigasPayment::KdJenisPajak;
    s.table = MigasPayment::Table;
    s.kdForm = cD113202::KdForm;
    s.jenisDokumen = cD113202::JenisDokumen;
    s.columns(QStringLiteral("NPWP"), QStringLiteral("MS_PAJAK"), QStringLiteral("TH_PAJAK"),
              QStringLiteral("KD_PEMBETULAN_KE"), QStringLiteral("PENJUALAN"));
    // Captures nothing and opens its own gateway at each call, so it can run after lists() has
    // returned. A header that is no longer stored gives an empty description.
    s.headerDescription = [](const QString &npwp, const PrintedRow &row) {
        cDataGateway gw;
        const Recordset rs = gw.OpenRecordset(
            QStringLiteral("SELECT PENJUALAN FROM DAT_SSP_PPh22 WHERE NPWP = ? AND KD_FORM = ? AND MS_PAJAK = ?"
                           " AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ? AND KD_JENIS_PAJAK = ? AND NOBUKTI = '-'"
                           " AND PENJUALAN = ?"),
            {npwp.trimmed(), cD113202::KdForm, row.masa, row.tahun, row.pembetulan, MigasPayment::KdJenisPajak,
             row.noBukti});
        return rs.RecordCount() > 0 ? rs.text(QStringLiteral("PENJUALAN")).trimmed() : QString();
    };
    return s;
}

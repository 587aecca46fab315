// The commodities an oil-and-gas payment list offers.
#include "library/core/cDataGateway.h"

Recordset cDataGateway::GetPenjualanMigas(const QString &npwp, int month, int year, int revision)
{
    // The commodity table by code, then what the period's lists and payments
    // name that the table no longer holds (a commodity renamed since), by name.
    return OpenRecordset(
        QStringLiteral("SELECT PENJUALAN FROM (SELECT NAMA_KOMODITI AS PENJUALAN, 0 AS G,"
                       " CAST(KODE_KOMODITI AS INTEGER) AS K1, KODE_KOMODITI AS K2 FROM JENIS_KOMODITI WHERE PASAL = 22"
                       " AND TRIM(IFNULL(NAMA_KOMODITI, '')) <> ''"
                       " UNION ALL SELECT MIN(PENJUALAN), 1, 0, UPPER(PENJUALAN) FROM DAT_SSP_PPh22 WHERE NPWP = ?"
                       " AND MS_PAJAK = ? AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ? AND KD_JENIS_PAJAK = '112'"
                       " AND TRIM(PENJUALAN) <> '' AND UPPER(TRIM(PENJUALAN)) NOT IN (SELECT UPPER(TRIM(NAMA_KOMODITI))"
                       " FROM JENIS_KOMODITI WHERE PASAL = 22 AND NAMA_KOMODITI IS NOT NULL) GROUP BY UPPER(PENJUALAN))"
                       " ORDER BY G, K1, K2"),
        {npwp.trimmed(), month, year, revision});
}

/*
 * Defines how the Pasal 22 payments are totalled, reads those totals back for the import rows of
 * the return, and installs them in the schema. The definition groups by PENJUALAN and API, and the
 * reader relies on that API column to split the sums.
 */
#include "library/pph22/SspPph22Totals.h"

#include "library/pph22/ImportPayment.h"

#include "library/core/Schema.h"
#include "library/core/StoredValue.h"
#include "library/core/cDataGateway.h"

#include <limits>

const PeriodTotals &SspPph22Totals::totals()
{
    static const PeriodTotals t{
        ImportPayment::Table,
        {QStringLiteral("PENJUALAN"), QStringLiteral("API")},
        {{QStringLiteral("JMLBRUTO"), QStringLiteral("JMLBRUTO")}, {QStringLiteral("PPH"), QStringLiteral("PPH")}},
        PeriodTotals::periodKey(),
        PeriodTotals::dashDraft()};
    return t;
}

// Sums over the grouping texts, leaving one record per API mark; with no payments the result keeps
// its initial values.
Pph22Payments::Period ImportTotals::of(const QString &npwp, int month, int year, int revision)
{
    cDataGateway gw;
    Recordset rs =
        gw.OpenRecordset(QStringLiteral("SELECT API, SUM(N) AS N, SUM(JMLBRUTO) AS B, SUM(PPH) AS P"
                                        " FROM DAT_SSP_PPh22_TOTAL WHERE NPWP = ? AND KD_FORM = ? AND MS_PAJAK = ?"
                                        " AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ? AND KD_JENIS_PAJAK = '112'"
                                        " GROUP BY API"),
                         {npwp, ImportPayment::collected().kdForm, month, year, revision});
    Pph22Payments::Period p;
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
        // Mark 1 goes to the API row and other values to the non-API row, hence adding instead of
        // assigning. Sheets are counted over both.
        Pph22Payments::Row &row = rs.value(QStringLiteral("API")).toInt() == 1 ? p.api : p.nonApi;
        row.value = StoredValue::add(row.value, rs.amountOr0(QStringLiteral("B")), Pph22Payments::sumName());
        row.tax = StoredValue::add(row.tax, rs.amountOr0(QStringLiteral("P")), Pph22Payments::sumName());
        p.sheets += int(rs.whole(QStringLiteral("N"), 0, std::numeric_limits<int>::max()));
    }
    return p;
}

void SchemaImportPph22::migrate(QSqlDatabase db)
{
    // The column must exist before the totals that group by it are installed. The default 0 puts
    // payments already stored under non-API.
    Schema::exec(db, QStringLiteral("ALTER TABLE DAT_SSP_PPh22 ADD COLUMN API INTEGER NOT NULL DEFAULT 0"));
    SspPph22Totals::totals().install(db);
}

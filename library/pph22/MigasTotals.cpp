/*
 * Reads the oil-and-gas payment totals of one taxpayer, month, year and revision, and sets up the
 * table, indexes and totals that payments are kept in. The reader works on summed rows from
 * DAT_SSP_PPh22_TOTAL, one per form code, and does not go through single payments. Each form code
 * is sorted into the final or the not final row, and the sheet counts of both go into one number.
 * The schema step runs its SQL statements in list order and installs the period totals last.
 */
#include "library/pph22/MigasTotals.h"

#include "library/pph22/MigasPayment.h"

#include "library/core/Schema.h"
#include "library/core/StoredValue.h"
#include "library/core/cDataGateway.h"

#include <limits>

// The number is bound exactly as passed, so the caller trims it first. Grouping by KD_FORM folds
// the commodities together and leaves at most one row per form.
Pph22Payments::Period MigasTotals::of(const QString &npwp, int month, int year, int revision)
{
    cDataGateway gw;
    Recordset rs =
        gw.OpenRecordset(QStringLiteral("SELECT KD_FORM, SUM(N) AS N, SUM(JMLBRUTO) AS B, SUM(PPH) AS P"
                                        " FROM DAT_SSP_PPh22_TOTAL WHERE NPWP = ? AND MS_PAJAK = ? AND TH_PAJAK = ?"
                                        " AND KD_PEMBETULAN_KE = ? AND KD_JENIS_PAJAK = '112' GROUP BY KD_FORM"),
                         {npwp, month, year, revision});
    // Amounts and sheets start at 0, so a period without totals gives zeros and no error.
    Pph22Payments::Period p;
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
        const QString form = rs.text(QStringLiteral("KD_FORM"));
        Pph22Payments::Row *row = form == MigasPayment::formOf(0).kdForm   ? &p.migasFinal
                                  : form == MigasPayment::formOf(1).kdForm ? &p.migasNotFinal
                                                                           : nullptr;
        // A form code that is neither of the two adds nothing, and its sheets stay uncounted as
        // well.
        if (!row)
            continue;
        row->value = StoredValue::add(row->value, rs.amountOr0(QStringLiteral("B")), Pph22Payments::sumName());
        row->tax = StoredValue::add(row->tax, rs.amountOr0(QStringLiteral("P")), Pph22Payments::sumName());
        // The range passed, 0 to the largest int, is what the cast to int can hold.
        p.sheets += int(rs.whole(QStringLiteral("N"), 0, std::numeric_limits<int>::max()));
    }
    return p;
}

void SchemaSspPph22::migrate(QSqlDatabase db)
{
    // The table comes first because the indexes name it. IF NOT EXISTS lets the step run over an
    // existing table, but then leaves its columns as they are. PENJUALAN is part of the primary
    // key and compares without regard to ASCII case, so two rows that differ only in the case of
    // the commodity collide.
    const QStringList statements = {
        QStringLiteral(
            "CREATE TABLE IF NOT EXISTS DAT_SSP_PPh22 (NPWP TEXT NOT NULL, KD_FORM TEXT NOT NULL,"
            " JENIS_DOKUMEN TEXT NOT NULL, MS_PAJAK INTEGER NOT NULL, TH_PAJAK INTEGER NOT NULL,"
            " KD_PEMBETULAN_KE INTEGER NOT NULL, NOBUKTI TEXT NOT NULL DEFAULT '-',"
            " KD_JENIS_PAJAK TEXT NOT NULL DEFAULT '112', PENJUALAN TEXT NOT NULL DEFAULT '' COLLATE NOCASE,"
            " SEQ INTEGER NOT NULL DEFAULT 0, NPWP_PMG TEXT, NAMA_PMG TEXT, ALAMAT_PMG TEXT, NPWPLT TEXT,"
            " NMWPLT TEXT, ALMLT TEXT, TGL_PUNGUT TEXT, JMLBRUTO INTEGER NOT NULL DEFAULT 0,"
            " PPH INTEGER NOT NULL DEFAULT 0, KETERANGAN TEXT, TARIF TEXT,"
            " PRIMARY KEY (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, KD_JENIS_PAJAK,"
            " PENJUALAN, SEQ))"),
        // The NTPP check looks payments up by number within the period.
        QStringLiteral("CREATE INDEX IF NOT EXISTS IX_DAT_SSP_PPh22_NTPP ON DAT_SSP_PPh22"
                       " (NPWP, TH_PAJAK, KD_PEMBETULAN_KE, NOBUKTI, MS_PAJAK)"),
        // A section's highest sequence number, over every commodity.
        QStringLiteral("CREATE INDEX IF NOT EXISTS IX_DAT_SSP_PPh22_SEQ ON DAT_SSP_PPh22"
                       " (NPWP, KD_FORM, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, SEQ)"),
        // A list's section in the order it opens in.
        QStringLiteral("CREATE INDEX IF NOT EXISTS IX_DAT_SSP_PPh22_LIST ON DAT_SSP_PPh22"
                       " (NPWP, KD_FORM, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, PENJUALAN, NPWPLT, SEQ)"),
    };
    for (const QString &sql : statements)
        Schema::exec(db, sql);
    // The totals as this step made them; a later step makes them anew.
    const PeriodTotals t{
        MigasPayment::Table,
        {QStringLiteral("PENJUALAN")},
        {{QStringLiteral("JMLBRUTO"), QStringLiteral("JMLBRUTO")}, {QStringLiteral("PPH"), QStringLiteral("PPH")}},
        PeriodTotals::periodKey(),
        PeriodTotals::dashDraft()};
    t.install(db);
}

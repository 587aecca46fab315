/*
 * Reads a period's import payments and turns them into report lines. records has
 * MigasReportLines::paymentLine fill the shared positions, then overrides those that differ for
 * imports; append writes the result of records to the output.
 */
#include "library/pph22/ImportReportLines.h"

#include "library/pph22/ImportPayment.h"

#include "library/core/ExchangeText.h"
#include "library/core/LibraryError.h"
#include "library/core/cDataGateway.h"

namespace ImportReportLines {

QList<QStringList> records(const QString &npwp, int masa, int tahun, int pembetulan, int width,
                           const QSet<int> &textPositions)
{
    // paymentLine writes up to position 38, so a narrower line would be indexed past its end.
    if (width < MigasReportLines::Width)
        throw LibraryError(QStringLiteral("Baris SSP impor memerlukan %1 kolom").arg(MigasReportLines::Width));
    const QString taxpayer = npwp.trimmed();
    const QString collected = ImportPayment::collected().kdForm;
    cDataGateway gw;
    // The collected form is bound twice: once in the IN list and once in the CASE that sorts it
    // first.
    Recordset rs = gw.OpenRecordset(
        QStringLiteral(
            "SELECT KD_FORM, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, NPWP_PMG, NAMA_PMG, ALAMAT_PMG, NPWPLT,"
            " NMWPLT, ALMLT, NOBUKTI, TGL_PUNGUT, JMLBRUTO, PPH, KETERANGAN FROM DAT_SSP_PPh22"
            " WHERE NPWP = ? AND KD_FORM IN (?, ?) AND MS_PAJAK = ? AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ?"
            " AND KD_JENIS_PAJAK = ? AND NOBUKTI <> '-'"
            " ORDER BY CASE KD_FORM WHEN ? THEN 0 ELSE 1 END, TGL_PUNGUT, NOBUKTI, SEQ"),
        {taxpayer, collected, ImportPayment::selfPaid().kdForm, masa, tahun, pembetulan, ImportPayment::KdJenisPajak,
         collected});
    QList<QStringList> out;
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
        QStringList line = MigasReportLines::paymentLine(rs, taxpayer, width, textPositions);
        if (rs.text(QStringLiteral("KD_FORM")) != collected) // the taxpayer's own: no party
            line[4] = line[5] = line[6] = QString();
        // The query reads neither a commodity nor a rate, so 9 and 14 are set to fixed texts
        // whatever textPositions says.
        line[9] = QString();
        line[14] = QStringLiteral("0");
        out << line;
    }
    return out;
}

int append(QByteArray &out, const QString &npwp, int masa, int tahun, int pembetulan, int width,
           const QSet<int> &textPositions)
{
    return ExchangeText::appendLines(out, records(npwp, masa, tahun, pembetulan, width, textPositions));
}
} // namespace ImportReportLines

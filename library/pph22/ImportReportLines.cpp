#include "ImportReportLines.h"

#include "ImportPayment.h"

#include "library/ExchangeText.h"
#include "library/LibraryError.h"
#include "library/cDataGateway.h"

namespace ImportReportLines {

QList<QStringList> records(const QString &npwp, int masa, int tahun, int pembetulan, int width,
                           const QSet<int> &textPositions)
{
    if (width < MigasReportLines::Width)
        throw LibraryError(QStringLiteral("Baris SSP impor memerlukan %1 kolom").arg(MigasReportLines::Width));
    const QString taxpayer = npwp.trimmed();
    const QString collected = ImportPayment::collected().kdForm;
    cDataGateway gw;
    Recordset rs = gw.OpenRecordset(
        QStringLiteral("SELECT KD_FORM, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, NPWP_PMG, NAMA_PMG, ALAMAT_PMG, NPWPLT,"
                       " NMWPLT, ALMLT, NOBUKTI, TGL_PUNGUT, JMLBRUTO, PPH, KETERANGAN FROM DAT_SSP_PPh22"
                       " WHERE NPWP = ? AND KD_FORM IN (?, ?) AND MS_PAJAK = ? AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ?"
                       " AND KD_JENIS_PAJAK = ? AND NOBUKTI <> '-'"
                       " ORDER BY CASE KD_FORM WHEN ? THEN 0 ELSE 1 END, TGL_PUNGUT, NOBUKTI, SEQ"),
        {taxpayer, collected, ImportPayment::selfPaid().kdForm, masa, tahun, pembetulan, ImportPayment::KdJenisPajak,
         collected});
    QList<QStringList> out;
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
        const auto v = [&](const char *f) { return rs.value(QString::fromLatin1(f)); };
        QStringList line;
        for (int i = 0; i < width; ++i)
            line << (textPositions.contains(i) ? QString() : QStringLiteral("0"));
        const bool own = v("KD_FORM").toString() != collected;
        // The party entered: the other party than the taxpayer.
        const bool collector = v("NPWP_PMG").toString().trimmed() == taxpayer;
        line[0] = ExchangeText::text(v("KD_FORM"));
        line[1] = ExchangeText::month(v("MS_PAJAK").toInt());
        line[2] = ExchangeText::text(v("TH_PAJAK"));
        line[3] = ExchangeText::text(v("KD_PEMBETULAN_KE"));
        line[4] = own ? QString() : ExchangeText::text(collector ? v("NPWPLT") : v("NPWP_PMG"));
        line[5] = own ? QString() : ExchangeText::text(collector ? v("NMWPLT") : v("NAMA_PMG"));
        line[6] = own ? QString() : ExchangeText::text(collector ? v("ALMLT") : v("ALAMAT_PMG"));
        line[7] = ExchangeText::text(v("NOBUKTI"));
        line[8] = ExchangeText::date(v("TGL_PUNGUT"));
        line[9] = QString();
        line[13] = ExchangeText::amount(v("JMLBRUTO"));
        line[14] = QStringLiteral("0");
        line[15] = line[37] = ExchangeText::amount(v("PPH"));
        line[38] = ExchangeText::text(v("KETERANGAN"));
        out << line;
    }
    return out;
}

int append(QByteArray &out, const QString &npwp, int masa, int tahun, int pembetulan, int width,
           const QSet<int> &textPositions)
{
    const QList<QStringList> lines = records(npwp, masa, tahun, pembetulan, width, textPositions);
    for (const QStringList &l : lines)
        ExchangeText::appendLine(out, l);
    return int(lines.size());
}
} // namespace ImportReportLines

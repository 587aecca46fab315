/*
 * Gathers the parts of a monthly return's report and writes them section by section. The
 * constructor sets the family's codes, takeFrom() adds what comes from an opened return, the
 * caller fills the remaining fields, and write() comes last. Without takeFrom() the return's
 * record stays empty and its section has headers alone.
 */
#include "library/printing/ReturnReportFile.h"

#include "library/core/ExchangeText.h"
#include "library/documents/ReturnRecord.h"

ReturnReportFile::ReturnReportFile(const QString &kdForm, const QString &kdJenisPajak, const QString &signerColumn,
                                   const QString &titleColumn, int pasal)
    : pasal(pasal)
{
    head.kdForm = kdForm;
    head.kdJenisPajak = kdJenisPajak;
    head.signerColumn = signerColumn;
    head.titleColumn = titleColumn;
}

void ReturnReportFile::takeFrom(const ReturnRecord &r, const QVariant &tglSetor, const QVariant &tglLapor,
                                const LaporRequest &q, const QStringList &fields, const ReportPayments &paid)
{
    using namespace ExchangeText;
    head.tglSetor = tglSetor;
    head.tglLapor = tglLapor;
    head.ssp = paid.ssp();
    head.pbk = paid.pbk();
    paymentLines = paid.lines();
    // These ten values stand in the order of leadingColumns(), with `fields` after them; changing
    // one list without the other puts values under the wrong names.
    sptRecord = QStringList{head.kdForm,
                            text(q.masa),
                            text(q.tahun),
                            QString::number(q.pembetulan),
                            text(q.npwp),
                            text(r.get(QStringLiteral("NAMA_WP"))),
                            text(r.get(QStringLiteral("ALAMAT_WP"))),
                            QStringLiteral("-"),
                            date(tglSetor),
                            date(tglLapor)} +
                fields;
}

void ReturnReportFile::write(const LaporRequest &q, const ReportBytes &out) const
{
    ReportFile file(out);
    // A copy, as write() is const and the collector kind and tax due are settled only now; a tax
    // due set in `head` beforehand has no effect.
    ReportFile::Head h = head;
    h.jenisWP = requestJenisWP ? q.jenisWP : ReportFile::profileJenisWP();
    h.taxDue = q.amount;
    file.first(q, h);

    file.section(QStringLiteral("#SPT"), sptColumns);
    if (!sptRecord.isEmpty())
        file.record(sptRecord);
    file.section(QStringLiteral("#BP"), certificateHeaders);
    // The lines are appended straight to the file's own buffer, not passed through record(), so
    // the number returned must match what was appended.
    if (certificates)
        file.counted(certificates(file.lines()));
    file.section(QStringLiteral("#SSPPBK"), PaymentLines::headers());
    for (const QStringList &p : paymentLines)
        file.record(p);
    for (const Section &s : moreSections) {
        file.section(s.name, s.headers);
        for (const QStringList &row : s.rows)
            file.record(row);
    }
    file.finish();
}

QStringList ReturnReportFile::leadingColumns()
{
    return {QStringLiteral("KD_FORM"),          QStringLiteral("MS_PAJAK"), QStringLiteral("TH_PAJAK"),
            QStringLiteral("KD_PEMBETULAN_KE"), QStringLiteral("NPWP"),     QStringLiteral("NAMA"),
            QStringLiteral("ALAMAT"),           QStringLiteral("NOBUKTI"),  QStringLiteral("TGL_SETOR"),
            QStringLiteral("TGL_LAPOR")};
}

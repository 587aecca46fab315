/*
 * Turns a family's table into the parts of its report: column names, field texts, certificate
 * lines and the payments held. write() puts them into a ReturnReportFile and has it write them
 * out, from the return when one was opened and otherwise from the taxpayer's payments alone. An
 * opened return must be recalculated before it comes here, as its cells are read as they stand.
 */
#include "library/printing/ReturnReportFamily.h"

#include "library/core/ExchangeText.h"
#include "library/documents/ReturnRecord.h"

int ReportFamilyTable::appendCertificates(QByteArray &out, const QString &npwp, int masa, int tahun,
                                          int pembetulan) const
{
    int n = 0;
    // The family's own order replaces the walk over the forms, while its payments follow in either
    // case: 3 certificate lines and 2 payments return 5.
    if (certificates)
        n = certificates(out, npwp, masa, tahun, pembetulan);
    else if (certificateLines)
        for (const CertificateLine &l : certificateLines())
            n += l.append(out, npwp, masa, tahun, pembetulan);
    if (payments)
        n += payments(out, npwp, masa, tahun, pembetulan);
    return n;
}

QList<ReportFamilyTable::Cell> ReportFamilyTable::cells(Cell::Kind kind, const QStringList &columns)
{
    QList<Cell> c;
    for (const QString &column : columns)
        c.append({column, kind});
    return c;
}

QStringList ReportFamilyTable::sptColumns() const
{
    QStringList c = sptLeading;
    for (const Cell &cell : sptCells)
        c << cell.column;
    return c;
}

QStringList ReportFamilyTable::sptFields(const ReturnRecord &r) const
{
    using namespace ExchangeText;
    QStringList f;
    for (const Cell &cell : sptCells) {
        const QVariant v = r.get(cell.column);
        // Each kind must add one field, in step with sptColumns(): a kind without a case would
        // shift the later values under the wrong names.
        switch (cell.kind) {
        case Cell::Text:
            f << text(v);
            break; // empty while never set
        case Cell::Rate:
            f << rate(v);
            break;
        case Cell::Amount:
            f << amount(v);
            break;
        }
    }
    return f;
}

ReportPayments ReportFamilyTable::heldPayments(const ReturnRecord &r, const QString &npwp, const QString &masa,
                                               const QString &tahun) const
{
    // The payments beside the list are looked up by the return's own key, revision included; the
    // list goes by the texts passed in.
    const DocumentKey &k = r.key();
    return ReportPayments(r, pasal, npwp, masa, tahun,
                          paymentsBeside ? paymentsBeside(k.npwp, k.msPajak, k.thPajak, k.pembetulan)
                                         : QList<PaidBeside>());
}

void ReportFamilyTable::write(const ReturnRecord &r, bool opened, const LaporRequest &request,
                              const ReportBytes &out) const
{
    LaporRequest q = request;
    const int masa = q.masa.trimmed().toInt();
    const int tahun = q.tahun.trimmed().toInt();
    ReturnReportFile file(kdForm, kdJenisPajak, signerColumn, titleColumn, pasal);
    if (opened) {
        file.takeFrom(r, r.get(dates.tglSetor).toDate(), r.get(dates.tglLapor).toDate(), q, sptFields(r),
                      heldPayments(r, q.npwp, q.masa, q.tahun));
    } else {
        q.status = 0; // no return: the taxpayer's payments alone
        q.amount = 0;
        // The qualified name takes the base class's sum even where the return's class overrides
        // it.
        file.head.ssp = r.ReturnRecord::GetJumlahSSP(q.npwp, q.masa, q.tahun);
        file.head.pbk = r.GetJumlahPBK(q.npwp, pasal, masa, tahun);
        file.paymentLines = PaymentLines::records(q.npwp, pasal, kdForm, masa, tahun);
    }
    file.requestJenisWP = requestJenisWP;
    file.sptColumns = sptColumns();
    file.certificateHeaders = certificateHeaders(opened);
    // Called back inside file.write() below, while the locals it refers to are still alive.
    file.certificates = [&](QByteArray &lines) { return appendCertificates(lines, q.npwp, masa, tahun, q.pembetulan); };
    if (moreSections)
        file.moreSections = moreSections(q.npwp, masa, tahun, q.pembetulan);
    file.write(q, out);
}

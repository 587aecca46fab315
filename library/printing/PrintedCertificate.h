#pragma once
#include "library/documents/CertificateRecord.h"
#include "library/printing/ReportHtml.h"

// The parts a printed certificate of the Pasal 22 and 23/26 families shows
// around its grid: the caption with both parties, the cells of its fields,
// and the total with the remark and the signer of the family's return.
struct PrintedCertificate
{
    const CertificateRecord &c;
    const ReportRequest &r;
    int family;

    // The certificate of the request, opened in `c`.
    static PrintedCertificate open(CertificateRecord &c, const ReportRequest &r, int family)
    {
        c.OpenRecord(r.npwp, r.masa, r.tahun, r.noBukti, r.pembetulan);
        return {c, r, family};
    }

    QString text(const QString &f) const { return c.get(f).toString(); }
    QString money(const QString &f) const { return ReportHtml::right(ReportHtml::amount(c.get(f).toLongLong())); }
    QString pct(const QString &f) const { return ReportHtml::right(ReportHtml::rate(c.get(f))); }

    QString top(const QString &caption) const
    {
        return ReportHtml::head(r, caption, false) + ReportHtml::withholder(r.npwp, text("NmWP"), text("ALM"), family) +
               ReportHtml::counterparty(text("NPWPLT"), text("NmWPLT"), text("ALMLT"), text("NOBUKTI"), c.GetTanggal(),
                                        family);
    }
    QString bottom(qint64 total) const
    {
        return ReportHtml::total(QStringLiteral("Jumlah"), total) +
               QStringLiteral("<p>Keterangan : %1</p>").arg(ReportHtml::esc(text("INVOICE"))) +
               ReportHtml::signature(c.GetTanggal(), family);
    }
    // The whole page: the top under `caption`, the grid, the bottom with the total.
    QString page(const QString &caption, const QString &grid, qint64 total) const
    {
        return ReportHtml::page(top(caption) + grid + bottom(total));
    }
};

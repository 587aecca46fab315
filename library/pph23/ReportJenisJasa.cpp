// The printed list of other services with their net-income percentages: the
// list in force in the period asked for.
#include "library/tariffs/NetIncomeList.h"
#include "library/printing/ReportHtml.h"
#include "library/printing/ReportLayouts.h"
#include "library/core/Scaled.h"

using namespace ReportHtml;

QString ReportLayouts::jenisJasa(const ReportRequest &r)
{
    const NetIncomeList list(NetIncomeList::forPeriod(r.masa, r.tahun));
    const QHash<QString, QVariant> p = profile();
    QString body = QStringLiteral("<h3 align=\"center\">%1</h3><p align=\"center\">%2</p>")
                       .arg(esc(QStringLiteral("DAFTAR PERKIRAAN PENGHASILAN NETTO JASA LAIN PASAL 23")),
                            esc(QStringLiteral("ex. ") + list.regulationName()));
    body += table({}, {{cell(QStringLiteral("N.P.W.P")), cell(npwp(r.npwp))},
                       {cell(QStringLiteral("Nama Wajib Pajak")), cell(p.value(QStringLiteral("NAMA_WP_PROFILE")).toString())},
                       {cell(QStringLiteral("Alamat")), cell(p.value(QStringLiteral("ALAMAT")).toString())}});
    QList<QStringList> rows;
    for (const NetIncomeList::Service &s : list.services())
        rows << QStringList{cell(s.code), cell(s.name), right(rate(Scaled::text2(s.percent)))};
    body += QStringLiteral("<br/>") +
            table({QStringLiteral("Kode Jasa"), QStringLiteral("Nama Jasa"), QStringLiteral("Perkiraan Penghasilan Netto (%)")},
                  rows);
    return page(body);
}

// The printed list of other services with their net-income percentages: the
// list in force in the period asked for.
#include "library/core/Scaled.h"
#include "library/printing/ReportHtml.h"
#include "library/printing/ReportLayouts.h"
#include "library/tariffs/NetIncomeList.h"

using namespace ReportHtml;

TableReport ReportLayouts::jenisJasa(const ReportRequest &r)
{
    // The list is chosen by month and year alone, and the regulation named in the heading comes
    // from the same object, so heading and rows agree.
    const NetIncomeList list(NetIncomeList::forPeriod(r.masa, r.tahun));
    // Name and address come from the stored profile, while the NPWP is the one of the request.
    const QHash<QString, QVariant> p = profile();
    TableReport report;
    report.head = QStringLiteral("<h3 align=\"center\">%1</h3><p align=\"center\">%2</p>")
                      .arg(esc(QStringLiteral("DAFTAR PERKIRAAN PENGHASILAN NETTO JASA LAIN PASAL 23")),
                           esc(QStringLiteral("ex. ") + list.regulationName()));
    report.head += table(
        {}, {{cell(QStringLiteral("N.P.W.P")), cell(npwp(r.npwp))},
             {cell(QStringLiteral("Nama Wajib Pajak")), cell(p.value(QStringLiteral("NAMA_WP_PROFILE")).toString())},
             {cell(QStringLiteral("Alamat")), cell(p.value(QStringLiteral("ALAMAT")).toString())}});
    TableReport::Table t;
    t.before = QStringLiteral("<br/>");
    // The widths are shares of the page and add up to 100. Each row below must give its texts in
    // this order: code, name, percentage.
    t.setColumns({{"Kode Jasa", 15}, {"Nama Jasa", 60}, {"Perkiraan Penghasilan Netto (%)", 25, true}});
    QList<QStringList> rows;
    // The percentage is kept as a scaled whole number, so it is turned into decimal text before
    // rate formats it.
    for (const NetIncomeList::Service &s : list.services())
        rows << QStringList{s.code, s.name, rate(Scaled::text2(s.percent))};
    t.setRows(std::move(rows));
    report.tables << t;
    return report;
}

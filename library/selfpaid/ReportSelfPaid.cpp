// The printed lists of the self-paid payments and the trade office's return.
#include "library/selfpaid/SelfPaidList.h"
#include "library/selfpaid/cDWklDagang.h"

#include "library/printing/ReportHtml.h"
#include "library/printing/ReportLayouts.h"

using namespace ReportHtml;

namespace {
using Kind = SelfPaidPayment::Kind;

QString caption(Kind kind)
{
    switch (kind) {
    case Kind::Rent:
        return QStringLiteral("DAFTAR PPH SEWA TANAH DAN/ATAU BANGUNAN YANG DIBAYAR SENDIRI");
    case Kind::Construction:
        return QStringLiteral("DAFTAR PPH JASA KONSTRUKSI YANG DIBAYAR SENDIRI");
    case Kind::Shipping:
        return QStringLiteral("DAFTAR PPH YANG DIBAYAR SENDIRI ATAS IMBALAN YANG DITERIMA OLEH PERUSAHAAN PELAYARAN"
                              " DAN/ATAU PENERBANGAN LN");
    case Kind::TradeOffice:
        break;
    }
    return QStringLiteral("SPT PPH WP LUAR NEGERI YANG MEMPUNYAI KANTOR PERWAKILAN DAGANG DI INDONESIA");
}

QString head(const ReportRequest &r, Kind kind)
{
    return formNumberLine(r.kdForm) +
           QStringLiteral("<h3 align=\"center\">%1</h3><p align=\"center\">%2</p>")
               .arg(esc(caption(kind)), esc(QStringLiteral("Zuzo Pajak : %1 / %2    Pembetulan Ke- %3")
                                                .arg(r.masa, 2, 10, QLatin1Char('0'))
                                                .arg(r.tahun)
                                                .arg(r.pembetulan)));
}

QString taxpayer(const SelfPaidList &list, const QString &title)
{
    return heading(title) +
           table({}, {{cell(QStringLiteral("N.P.W.P")), cell(npwp(list.rsData(QStringLiteral("NPWP")).toString()))},
                      {cell(QStringLiteral("Nama")), cell(list.rsData(QStringLiteral("NMWP")).toString())},
                      {cell(QStringLiteral("Alamat")), cell(list.rsData(QStringLiteral("ALM")).toString())}});
}

QList<TableReport::Column> columns(Kind kind)
{
    switch (kind) {
    case Kind::Rent:
        return {{"No.", 5, true},
                {"Alamat Unit Tanah/Bangunan (Luas M2)", 31},
                {"Jumlah Penghasilan (Rp.)", 17, true},
                {"Jumlah PPh (Rp.)", 15, true},
                {"Tanggal SSP", 12, false, TableReport::Dates},
                {"NTPP", 20, false, TableReport::Ntpps}};
    case Kind::TradeOffice:
        return {{"No.", 5, true},
                {"NPWP Importir", 16, false, TableReport::Npwps},
                {"Nama / Alamat Importir Di Indonesia", 25},
                {"Nilai Ekspor Bruto (Rp.)", 15, true},
                {"PPh Terutang (Rp.)", 13, true},
                {"Tanggal SSP", 11, false, TableReport::Dates},
                {"NTPP", 15, false, TableReport::Ntpps}};
    default:
        return {{"No.", 5, true},
                {"Jumlah Penghasilan (Rp.)", 25, true},
                {"Jumlah PPh (Rp.)", 25, true},
                {"Tanggal SSP", 20, false, TableReport::Dates},
                {"NTPP", 25, false, TableReport::Ntpps}};
    }
}

// The rows in the list's starting order (by NTPP), then the two totals.
TableReport::Table rows(Kind kind, std::shared_ptr<CertificateListRows> rows, qint64 gross, qint64 tax)
{
    return TableReport::listSection(
        QString(), columns(kind), std::move(rows),
        [kind](const CertificateListRow &r) {
            QStringList c;
            if (kind == Kind::Rent)
                c << r.alamat;
            if (kind == Kind::TradeOffice)
                c << npwp(r.npwp) << r.nama + QStringLiteral(" / ") + r.alamat;
            return c << amount(r.objek) << amount(r.pph) << date(r.tanggal) << r.noBukti;
        },
        gross, tax);
}

// Place and date, then the signer's name and title from the profile.
QString signer(const QDate &d, const QString &nameColumn, const QString &titleColumn)
{
    const QHash<QString, QVariant> p = profile();
    return QStringLiteral("<p align=\"right\">%1, %2</p><br/><br/><p align=\"right\">%3</p><p align=\"right\">%4</p>")
        .arg(esc(p.value(QStringLiteral("KOTA_WP")).toString()), esc(date(d)), esc(p.value(nameColumn).toString()),
             esc(p.value(titleColumn).toString()));
}

TableReport selfPaidList(const ReportRequest &r, Kind kind)
{
    auto list = kind == Kind::Rent           ? std::unique_ptr<SelfPaidList>(new cDSewaTnhBgn)
                : kind == Kind::Construction ? std::unique_ptr<SelfPaidList>(new cDJasaKonstruksi)
                                             : std::unique_ptr<SelfPaidList>(new cDImblnPelPenLN);
    list->OpenList(r.npwp, qint16(r.masa), QString::number(r.tahun), QString::number(r.pembetulan));
    const QString family = kind == Kind::Shipping ? QStringLiteral("15") : QStringLiteral("4");
    TableReport report;
    report.head = head(r, kind) + taxpayer(*list, QStringLiteral("Wajib Pajak :"));
    report.tables << rows(kind, list->rsListA(), list->rsData(QStringLiteral("JmlPHSL")).toLongLong(),
                          list->rsData(QStringLiteral("JmlPPh")).toLongLong());
    // Signed on the first day of the next month, the day such a list is due.
    report.tail = signer(QDate(r.tahun, r.masa, 1).addMonths(1), QStringLiteral("NmPjSPT") + family,
                         QStringLiteral("JbtnPjSPT") + family);
    return report;
}
} // namespace

TableReport ReportLayouts::dSewaTnhBgn(const ReportRequest &r)
{
    return selfPaidList(r, Kind::Rent);
}
TableReport ReportLayouts::dJasaKonstruksi(const ReportRequest &r)
{
    return selfPaidList(r, Kind::Construction);
}
TableReport ReportLayouts::dImblnPelPenLN(const ReportRequest &r)
{
    return selfPaidList(r, Kind::Shipping);
}

TableReport ReportLayouts::dWklDagang(const ReportRequest &r)
{
    cDWklDagang ret;
    ret.OpenList(r.npwp, qint16(r.masa), QString::number(r.tahun), QString::number(r.pembetulan));
    const qint64 gross = ret.rsData(QStringLiteral("TOTALPHSL")).toLongLong();
    const qint64 tax = ret.rsData(QStringLiteral("TOTALPPh")).toLongLong();
    TableReport report;
    report.head = head(r, Kind::TradeOffice) + taxpayer(ret, QStringLiteral("Kantor Perwakilan Dagang :"));
    report.tables << rows(Kind::TradeOffice, ret.rsListA(), gross, tax);
    report.tail = table({}, {{cell(QStringLiteral("Jumlah Nilai Ekspor Bruto")), right(amount(gross))},
                             {cell(QStringLiteral("Jumlah PPh Terutang")), right(amount(tax))},
                             {cell(QStringLiteral("Terbilang")), cell(words(tax))},
                             {cell(QStringLiteral("Tanggal Setor")), cell(date(ret.GetTglSetor()))},
                             {cell(QStringLiteral("Tanggal Lapor")), cell(date(ret.GetTglLapor()))}});
    // The official signs unless the print names the proxy.
    const bool proxy = r.keterangan.trimmed().compare(QLatin1String("Kuasa"), Qt::CaseInsensitive) == 0;
    report.tail += proxy ? signer(ret.GetTglLapor(), QStringLiteral("NmKuasaSPT15"), QStringLiteral("JbtnKuasaSPT15"))
                         : signer(ret.GetTglLapor(), QStringLiteral("NmPjSPT15"), QStringLiteral("JbtnPjSPT15"));
    return report;
}

// The printed lists of the self-paid payments and the trade office's return.
#include "library/selfpaid/SelfPaidList.h"
#include "library/selfpaid/cDWklDagang.h"

#include "library/printing/ReportHtml.h"
#include "library/printing/ReportLayouts.h"

using namespace ReportHtml;

namespace {
using Kind = SelfPaidPayment::Kind;
constexpr int RowsPerTable = 200;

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
    return QStringLiteral("<p><b>%1</b></p>").arg(esc(title)) +
           table({}, {{cell(QStringLiteral("N.P.W.P")), cell(npwp(list.rsData(QStringLiteral("NPWP")).toString()))},
                      {cell(QStringLiteral("Nama")), cell(list.rsData(QStringLiteral("NMWP")).toString())},
                      {cell(QStringLiteral("Alamat")), cell(list.rsData(QStringLiteral("ALM")).toString())}});
}

QStringList headings(Kind kind)
{
    switch (kind) {
    case Kind::Rent:
        return {"No.", "Alamat Unit Tanah/Bangunan (Luas M2)", "Jumlah Penghasilan (Rp.)", "Jumlah PPh (Rp.)",
                "Tanggal SSP", "NTPP"};
    case Kind::TradeOffice:
        return {"No.", "NPWP Importir", "Nama / Alamat Importir Di Indonesia", "Nilai Ekspor Bruto (Rp.)",
                "PPh Terutang (Rp.)", "Tanggal SSP", "NTPP"};
    default:
        return {"No.", "Jumlah Penghasilan (Rp.)", "Jumlah PPh (Rp.)", "Tanggal SSP", "NTPP"};
    }
}

QStringList cells(Kind kind, int number, const CertificateListRow &r)
{
    QStringList c{right(QString::number(number))};
    if (kind == Kind::Rent)
        c << cell(r.alamat);
    if (kind == Kind::TradeOffice)
        c << cell(npwp(r.npwp)) << cell(r.nama + QStringLiteral(" / ") + r.alamat);
    return c << right(amount(r.objek)) << right(amount(r.pph)) << cell(date(r.tanggal)) << cell(r.noBukti);
}

// The rows in the list's starting order (by NTPP), then the two totals.
QString rows(Kind kind, const CertificateListRows &rows, qint64 gross, qint64 tax)
{
    QString out;
    QList<QStringList> chunk;
    auto flush = [&] {
        out += table(headings(kind), chunk);
        chunk.clear();
    };
    for (int i = 0; i < rows.RecordCount(); ++i) {
        chunk << cells(kind, i + 1, rows.row(i));
        if (chunk.size() == RowsPerTable)
            flush();
    }
    if (!chunk.isEmpty() || rows.RecordCount() == 0)
        flush();
    return out + table({}, {{cell(QStringLiteral("Jumlah")), right(amount(gross)), right(amount(tax))}});
}

// Place and date, then the signer's name and title from the profile.
QString signer(const QDate &d, const QString &nameColumn, const QString &titleColumn)
{
    const QHash<QString, QVariant> p = profile();
    return QStringLiteral("<p align=\"right\">%1, %2</p><br/><br/><p align=\"right\">%3</p><p align=\"right\">%4</p>")
        .arg(esc(p.value(QStringLiteral("KOTA_WP")).toString()), esc(date(d)),
             esc(p.value(nameColumn).toString()), esc(p.value(titleColumn).toString()));
}

QString selfPaidList(const ReportRequest &r, Kind kind)
{
    auto list = kind == Kind::Rent           ? std::unique_ptr<SelfPaidList>(new cDSewaTnhBgn)
                : kind == Kind::Construction ? std::unique_ptr<SelfPaidList>(new cDJasaKonstruksi)
                                             : std::unique_ptr<SelfPaidList>(new cDImblnPelPenLN);
    list->OpenList(r.npwp, qint16(r.masa), QString::number(r.tahun), QString::number(r.pembetulan));
    const QString family = kind == Kind::Shipping ? QStringLiteral("15") : QStringLiteral("4");
    QString body = head(r, kind) + taxpayer(*list, QStringLiteral("Wajib Pajak :"));
    body += rows(kind, *list->rsListA(), list->rsData(QStringLiteral("JmlPHSL")).toLongLong(),
                 list->rsData(QStringLiteral("JmlPPh")).toLongLong());
    // Signed on the first day of the next month, the day such a list is due.
    body += signer(QDate(r.tahun, r.masa, 1).addMonths(1), QStringLiteral("NmPjSPT") + family,
                   QStringLiteral("JbtnPjSPT") + family);
    return page(body);
}
} // namespace

QString ReportLayouts::dSewaTnhBgn(const ReportRequest &r) { return selfPaidList(r, Kind::Rent); }
QString ReportLayouts::dJasaKonstruksi(const ReportRequest &r) { return selfPaidList(r, Kind::Construction); }
QString ReportLayouts::dImblnPelPenLN(const ReportRequest &r) { return selfPaidList(r, Kind::Shipping); }

QString ReportLayouts::dWklDagang(const ReportRequest &r)
{
    cDWklDagang ret;
    ret.OpenList(r.npwp, qint16(r.masa), QString::number(r.tahun), QString::number(r.pembetulan));
    const qint64 gross = ret.rsData(QStringLiteral("TOTALPHSL")).toLongLong();
    const qint64 tax = ret.rsData(QStringLiteral("TOTALPPh")).toLongLong();
    QString body = head(r, Kind::TradeOffice) + taxpayer(ret, QStringLiteral("Kantor Perwakilan Dagang :"));
    body += rows(Kind::TradeOffice, *ret.rsListA(), gross, tax);
    body += table({}, {{cell(QStringLiteral("Jumlah Nilai Ekspor Bruto")), right(amount(gross))},
                       {cell(QStringLiteral("Jumlah PPh Terutang")), right(amount(tax))},
                       {cell(QStringLiteral("Terbilang")), cell(words(tax))},
                       {cell(QStringLiteral("Tanggal Setor")), cell(date(ret.GetTglSetor()))},
                       {cell(QStringLiteral("Tanggal Lapor")), cell(date(ret.GetTglLapor()))}});
    // The official signs unless the print names the proxy.
    const bool proxy = r.keterangan.trimmed().compare(QLatin1String("Kuasa"), Qt::CaseInsensitive) == 0;
    body += proxy ? signer(ret.GetTglLapor(), QStringLiteral("NmKuasaSPT15"), QStringLiteral("JbtnKuasaSPT15"))
                  : signer(ret.GetTglLapor(), QStringLiteral("NmPjSPT15"), QStringLiteral("JbtnPjSPT15"));
    return page(body);
}

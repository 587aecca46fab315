#include "Pph22Reporting.h"

#include "cF113303.h"
#include "cF113304.h"
#include "cF113305.h"
#include "ImportReportLines.h"
#include "MigasReportLines.h"

#include "library/ExchangeText.h"
#include "library/ReportFile.h"
#include "library/cF113202.h"

namespace {
const QString Collector = QStringLiteral("Pemungut");

class Amounts22 : public ReturnAmountsBranch
{
public:
    void open(const QString &npwp, int masa, int tahun, int pembetulan) override
    {
        m_return.OpenRecord(npwp, qint16(masa), QString::number(tahun), QString::number(pembetulan));
        m_return.Recalc(1);
    }
    qint64 taxDue() override { return m_return.GetPPhTerutang(); }
    bool nilLines() override
    {
        for (int line = 1; line <= 8; ++line)
            if (m_return.GetNilaiBaris(line) != 0)
                return false;
        return true;
    }
    qint64 ssp(const QString &npwp, const QString &masa, const QString &tahun) override
    {
        return m_return.GetJumlahSSP(npwp, masa, tahun);
    }
    qint64 pbk(const QString &npwp, int masa, int tahun) override
    {
        return m_return.GetJumlahPBK(npwp, 22, masa, tahun);
    }

private:
    cF113202 m_return;
};

const char *const Key[] = {"KD_FORM", "MS_PAJAK", "TH_PAJAK", "KD_PEMBETULAN_KE", "NPWPLT",
                           "NmWPLT",  "ALMLT",    "NOBUKTI",  "Dtp"};

// Positions 9 to 37 empty texts (9, 11, 25, 29, 33) or "0" but for those
// given; 38 the invoice.
QStringList line(const QList<std::pair<int, QString>> &cells)
{
    QStringList p;
    for (const char *k : Key)
        p << QString::fromLatin1(k);
    for (int i = 9; i <= 37; ++i)
        p << (i == 9 || i == 11 || i == 25 || i == 29 || i == 33 ? QStringLiteral("=") : QStringLiteral("=0"));
    for (const auto &[pos, column] : cells)
        p[pos] = column;
    p << QStringLiteral("INVOICE");
    return p;
}

QList<std::pair<int, QString>> run(int from, const QStringList &columns)
{
    QList<std::pair<int, QString>> out;
    for (int i = 0; i < columns.size(); ++i)
        out.append({from + i, columns.at(i)});
    return out;
}

QStringList sptColumns()
{
    QStringList c = {"KD_FORM", "MS_PAJAK", "TH_PAJAK", "KD_PEMBETULAN_KE", "NPWP", "NmWP", "ALM", "NOBUKTI",
                     "TGL_SETOR", "TGL_LAPOR", "B11"};
    c << cF113202::rowCells();
    c << "TotB" << "Lampiran0" << "Lampiran1" << "C2" << "Lampiran2" << "C3";
    for (int box = 3; box <= 7; ++box)
        c << QStringLiteral("Lampiran%1").arg(box);
    return c;
}

QStringList sptRecord(const cF113202 &r, const LaporRequest &q)
{
    using namespace ExchangeText;
    QStringList f = {QStringLiteral("F113202"), text(q.masa), text(q.tahun), QString::number(q.pembetulan),
                     text(q.npwp), text(r.get(QStringLiteral("NAMA_WP"))), text(r.get(QStringLiteral("ALAMAT_WP"))),
                     QStringLiteral("-"), date(r.GetTglSetor()), date(r.GetTglLapor()), text(r.GetB11())};
    for (const QString &c : cF113202::rowCells())
        f << (c.endsWith(QLatin1Char('4')) ? rate(r.get(c)) : amount(r.get(c)));
    f << amount(r.get(QStringLiteral("TotB")));
    // Attachment states and counts: empty while never set.
    for (const char *c : {"Lampiran0", "Lampiran1", "C2", "Lampiran2", "C3", "Lampiran3", "Lampiran4", "Lampiran5",
                          "Lampiran6", "Lampiran7"})
        f << text(r.get(QString::fromLatin1(c)));
    return f;
}
} // namespace

std::unique_ptr<ReturnAmountsBranch> Pph22Reporting::amounts()
{
    return std::make_unique<Amounts22>();
}

ReturnReporting Pph22Reporting::reporting()
{
    ReturnReporting r;
    r.kdForm = QStringLiteral("F113202");
    r.amounts = &Pph22Reporting::amounts;
    r.reportFile = &Pph22Reporting::reportFile;
    r.certificates = &Pph22Reporting::appendCertificates;
    return r;
}

QStringList Pph22Reporting::certificateHeaders(bool collector)
{
    const QString party = collector ? QStringLiteral("Dipungut") : QStringLiteral("Pemungut");
    QStringList h = {"Kode Form", "Zuzo Pajak", "Tahun Pajak", "Pembetulan"};
    h << QStringLiteral("NPWP WP %1").arg(party) << QStringLiteral("Nama WP %1").arg(party)
      << QStringLiteral("Alamat WP %1").arg(party);
    h << "Nomor Bukti Pungut / NTTP" << "Tanggal Bukti Pungut / Tanggal SSP" << "Jenis Barang / Nama Penjualan Produk"
      << "Banyak Barang" << "Satuan Barang" << "Nilai Impor"
      << "Nilai Impor API / Harga 1 / Jumlah Penjualan Menurut Bandrol / Jumlah Penjualan Bruto SSP RAr Ivad Pasal 22 (Rp.)"
      << "Tarif 1 (%)" << "PPh Yang Dipungut 1 (Rp.)" << "Nilai Impor Non-API / Harga 2 (Rp.)" << "Tarif 2 (%)"
      << "PPh Yang Dipungut 2 (Rp.)";
    for (int row = 3; row <= 4; ++row)
        h << QStringLiteral("Harga %1 (Rp.)").arg(row) << QStringLiteral("Tarif %1 (%)").arg(row)
          << QStringLiteral("PPh Yang Dipungut %1 (Rp.)").arg(row);
    h << "Jenis Industri 5" << "Harga 5 (Rp.)" << "Tarif 5 (%)" << "PPh Yang Dipungut 5 (Rp.)"
      << "Sektor Industri/Eksportir 6" << "Harga 6 (Rp.)" << "Tarif 6 (%)" << "PPh Yang Dipungut 6 (Rp.)"
      << "Sektor Industri/Eksportir 7" << "Harga 7" << "Tarif 7 (%)" << "PPh Yang Dipungut 7 (Rp.)"
      << "Total PPh Yang Dipungut (Rp.)" << "Invoice / Keterangan / Nomor PIB";
    return h;
}

const QList<CertificateLine> &Pph22Reporting::certificateLines()
{
    static const QList<CertificateLine> lines = [] {
        // The import lines only: value added tax and luxury goods do not travel.
        QList<std::pair<int, QString>> imports = run(9, {"JnsBrg", "BykBrg", "SatBrg", "Nil_Impor", "B3a3", "B3a4",
                                                         "B3a5", "B3b3", "B3b4", "B3b5"});
        imports.append({37, "JmlB5"});
        // Rows 1 to 4 at 13 to 24; rows 5 to 7 each with its name first.
        QList<std::pair<int, QString>> industry;
        for (int row = 1; row <= cF113304::Rows; ++row) {
            const int at = row <= 4 ? 13 + 3 * (row - 1) : 25 + 4 * (row - 5);
            if (row >= 5)
                industry.append({at, cF113304::cell(row, 2)});
            const int first = row >= 5 ? at + 1 : at;
            industry << run(first, {cF113304::cell(row, 3), cF113304::cell(row, 4), cF113304::cell(row, 5)});
        }
        industry.append({37, "JmlB5"});
        QList<std::pair<int, QString>> cigarettes = run(13, {"B1", "B2", "B3"});
        cigarettes.append({37, "B3"});
        return QList<CertificateLine>{{&cF113303::Form(), line(imports)},
                                      {&cF113304::Form(), line(industry)},
                                      {&cF113305::Form(), line(cigarettes)}};
    }();
    return lines;
}

int Pph22Reporting::appendCertificates(QByteArray &out, const QString &npwp, int masa, int tahun, int pembetulan)
{
    int n = 0;
    for (const CertificateLine &l : certificateLines())
        n += l.append(out, npwp, masa, tahun, pembetulan);
    n += MigasReportLines::append(out, npwp, masa, tahun, pembetulan);
    return n + ImportReportLines::append(out, npwp, masa, tahun, pembetulan);
}

void Pph22Reporting::reportFile(const LaporRequest &request, const ReportBytes &out)
{
    LaporRequest q = request;
    const bool collector = q.jenisWP == Collector;
    const int masa = q.masa.trimmed().toInt();
    const int tahun = q.tahun.trimmed().toInt();
    cF113202 r;
    if (collector) {
        r.OpenRecord(q.npwp, qint16(masa), q.tahun, QString::number(q.pembetulan));
        r.Recalc(1);
    } else {
        q.status = 0; // no return: the taxpayer's article-22 payments alone
    }

    ReportFile file(out);
    ReportFile::Head head;
    head.kdForm = QStringLiteral("F113202");
    head.kdJenisPajak = QStringLiteral("112");
    head.jenisWP = q.jenisWP;
    if (collector) {
        head.tglSetor = r.GetTglSetor();
        head.tglLapor = r.GetTglLapor();
    }
    head.signerColumn = QStringLiteral("NmPjSPT22");
    head.titleColumn = QStringLiteral("JbtnPjSPT22");
    head.taxDue = collector ? q.amount : 0;
    head.ssp = collector ? r.GetJumlahSSP(q.npwp, q.masa, q.tahun) : r.ReturnRecord::GetJumlahSSP(q.npwp, q.masa, q.tahun);
    head.pbk = r.GetJumlahPBK(q.npwp, 22, masa, tahun);
    file.first(q, head);

    file.section(QStringLiteral("#SPT"), sptColumns());
    if (collector)
        file.record(sptRecord(r, q));
    file.section(QStringLiteral("#BP"), certificateHeaders(collector));
    file.counted(appendCertificates(file.lines(), q.npwp, masa, tahun, q.pembetulan));
    file.section(QStringLiteral("#SSPPBK"), PaymentLines::headers());
    for (const QStringList &p : PaymentLines::records(q.npwp, 22, QStringLiteral("F113202"), masa, tahun))
        file.record(p);
    file.finish();
}

/*
 * Describes to the shared report writer how the Pasal 22 return, its certificates and its payments
 * become lines of the report file. The table names the return's leading fields and cells and hands
 * over functions that open the return, give its tax due and append the payments. The certificate
 * lines map stored fields to numbered positions, and the headers name those same positions.
 * Headers and positions therefore have to change together.
 */
#include "library/pph22/Pph22Reporting.h"

#include "library/pph22/ImportReportLines.h"
#include "library/pph22/MigasReportLines.h"
#include "library/pph22/cF113303.h"
#include "library/pph22/cF113304.h"
#include "library/pph22/cF113305.h"

#include "library/pph22/cF113202.h"
#include "library/printing/ReturnReportFamily.h"

namespace {
const QString Collector = QStringLiteral("Pemungut");

// Positions 9 to 37 empty texts (9, 11, 25, 29, 33) or "0" but for those
// given; 38 the invoice.
QStringList line(const QList<std::pair<int, QString>> &cells)
{
    // A text beginning with "=" stands for itself: position 11 left open gives an empty text,
    // position 12 gives 0. INVOICE has no such sign because it names a field.
    const auto fixed = [](int i) {
        if (i == 38)
            return QStringLiteral("INVOICE");
        return i == 9 || i == 11 || i == 25 || i == 29 || i == 33 ? QStringLiteral("=") : QStringLiteral("=0");
    };
    return CertificateLine::filled(38, fixed, cells);
}

constexpr auto run = &CertificateLine::run;

// The return's cells after the leading ten: its kind of collector, the
// rows (rates in their fourth cells), the total, then the attachment states
// and counts (texts).
QList<ReportFamilyTable::Cell> sptCells()
{
    using Cell = ReportFamilyTable::Cell;
    QList<Cell> c = {{QStringLiteral("B11"), Cell::Text}};
    // The type follows from the cell's name alone: a name ending in 4 is written as a rate, the
    // others as amounts. A new row cell must keep to that.
    for (const QString &cell : cF113202::rowCells())
        c.append({cell, cell.endsWith(QLatin1Char('4')) ? Cell::Rate : Cell::Amount});
    c.append({QStringLiteral("TotB"), Cell::Amount});
    c << ReportFamilyTable::cells(Cell::Text, {"Lampiran0", "Lampiran1", "C2", "Lampiran2", "C3", "Lampiran3",
                                               "Lampiran4", "Lampiran5", "Lampiran6", "Lampiran7"});
    return c;
}

// The oil-and-gas payments, then the import payments.
int payments(QByteArray &out, const QString &npwp, int masa, int tahun, int pembetulan)
{
    // Called in a statement of its own because C++ does not fix the order in which the operands of
    // + are evaluated; in a single sum the import lines could come first.
    const int n = MigasReportLines::append(out, npwp, masa, tahun, pembetulan);
    return n + ImportReportLines::append(out, npwp, masa, tahun, pembetulan);
}
} // namespace

ReturnReportFamily<cF113202> Pph22Reporting::table()
{
    ReturnReportFamily<cF113202> f(QStringLiteral("F113202"), QStringLiteral("112"), QStringLiteral("NmPjSPT22"),
                                   QStringLiteral("JbtnPjSPT22"), 22);
    // These ten come before the cells of sptCells, so the order of both lists is the order of the
    // record.
    f.sptLeading = QStringList{"KD_FORM", "MS_PAJAK", "TH_PAJAK", "KD_PEMBETULAN_KE", "NPWP",
                               "NmWP",    "ALM",      "NOBUKTI",  "TGL_SETOR",        "TGL_LAPOR"};
    f.sptCells = sptCells();
    f.payments = &payments;
    // A collector reports its return; any other taxpayer its article-22
    // payments alone, under the kind the window passed.
    f.withReturn = [](const LaporRequest &q) { return q.jenisWP == Collector; };
    f.requestJenisWP = true;
    // The return takes its month as a 16-bit number and its year and revision as text, hence the
    // conversions.
    f.open = [](cF113202 &r, const QString &npwp, int masa, int tahun, int pembetulan) {
        r.OpenRecord(npwp, qint16(masa), QString::number(tahun), QString::number(pembetulan));
    };
    // D = TotB; nil over the value of its eight rows.
    f.taxDue = [](const cF113202 &r) { return r.GetPPhTerutang(); };
    f.nilLines = 8;
    return f;
}

QStringList Pph22Reporting::certificateHeaders(bool collector)
{
    // A collector's lines name the party collected from; those of other taxpayers name the
    // collector.
    const QString party = collector ? QStringLiteral("Dipungut") : QStringLiteral("Pemungut");
    // Counted from 0, a header's place in this list is its position in the certificate line:
    // "Nilai Impor API" is at 13, "Jenis Industri 5" at 25, the total at 37 and the invoice at 38.
    QStringList h = {"Kode Form", "Zuzo Pajak", "Tahun Pajak", "Pembetulan"};
    h << QStringLiteral("NPWP WP %1").arg(party) << QStringLiteral("Nama WP %1").arg(party)
      << QStringLiteral("Alamat WP %1").arg(party);
    h << "Nomor Bukti Pungut / NTTP"
      << "Tanggal Bukti Pungut / Tanggal SSP"
      << "Jenis Barang / Nama Penjualan Produk"
      << "Banyak Barang"
      << "Satuan Barang"
      << "Nilai Impor"
      << "Nilai Impor API / Harga 1 / Jumlah Penjualan Menurut Bandrol / Jumlah Penjualan Bruto SSP RAr Ivad Pasal 22 "
         "(Rp.)"
      << "Tarif 1 (%)"
      << "PPh Yang Dipungut 1 (Rp.)"
      << "Nilai Impor Non-API / Harga 2 (Rp.)"
      << "Tarif 2 (%)"
      << "PPh Yang Dipungut 2 (Rp.)";
    // Rows 3 and 4 take positions 19 to 24 with three headers each; from row 5 on a name comes
    // first, which makes four.
    for (int row = 3; row <= 4; ++row)
        h << QStringLiteral("Harga %1 (Rp.)").arg(row) << QStringLiteral("Tarif %1 (%)").arg(row)
          << QStringLiteral("PPh Yang Dipungut %1 (Rp.)").arg(row);
    h << "Jenis Industri 5"
      << "Harga 5 (Rp.)"
      << "Tarif 5 (%)"
      << "PPh Yang Dipungut 5 (Rp.)"
      << "Sektor Industri/Eksportir 6"
      << "Harga 6 (Rp.)"
      << "Tarif 6 (%)"
      << "PPh Yang Dipungut 6 (Rp.)"
      << "Sektor Industri/Eksportir 7"
      << "Harga 7"
      << "Tarif 7 (%)"
      << "PPh Yang Dipungut 7 (Rp.)"
      << "Total PPh Yang Dipungut (Rp.)"
      << "Invoice / Keterangan / Nomor PIB";
    return h;
}

const QList<CertificateLine> &Pph22Reporting::certificateLines()
{
    // Built once, on the first call. The lines hold pointers to the forms, so the objects returned
    // by Form() must live as long as this list.
    static const QList<CertificateLine> lines = [] {
        // The import lines only: value added tax and luxury goods do not travel.
        QList<std::pair<int, QString>> imports =
            run(9, {"JnsBrg", "BykBrg", "SatBrg", "Nil_Impor", "B3a3", "B3a4", "B3a5", "B3b3", "B3b4", "B3b5"});
        // The ten fields above fill 9 to 18; the total goes to 37, and what lies between keeps its
        // fixed text.
        imports.append({37, "JmlB5"});
        // Rows 1 to 4 at 13 to 24; rows 5 to 7 each with its name first.
        QList<std::pair<int, QString>> industry;
        for (int row = 1; row <= cF113304::Rows; ++row) {
            // Row 1 starts at 13 and row 4 at 22; row 5 starts at 25 and row 7 at 33, ending at
            // 36. An eighth row would start at 37, the total's position.
            const int at = row <= 4 ? 13 + 3 * (row - 1) : 25 + 4 * (row - 5);
            if (row >= 5)
                industry.append({at, cF113304::cell(row, 2)});
            // For rows 5 to 7 the name takes the first position and the amounts move up one: row 5
            // has its name at 25 and its base, rate and tax at 26 to 28.
            const int first = row >= 5 ? at + 1 : at;
            industry << run(first, {cF113304::cell(row, 3), cF113304::cell(row, 4), cF113304::cell(row, 5)});
        }
        industry.append({37, "JmlB5"});
        // The fields land on 13, 14 and 15; B3 is repeated at 37, where the other forms put JmlB5.
        QList<std::pair<int, QString>> cigarettes = run(13, {"B1", "B2", "B3"});
        cigarettes.append({37, "B3"});
        return QList<CertificateLine>{{&cF113303::Form(), line(imports)},
                                      {&cF113304::Form(), line(industry)},
                                      {&cF113305::Form(), line(cigarettes)}};
    }();
    return lines;
}

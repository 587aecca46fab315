/*
 * Describes the Pasal 21/26 return and its certificates as lists of cell names for the shared
 * reporting code. The return's part gives its cells, dates, tax due and nil test. The
 * certificates' part gives the headers and one line per form, tied by position alone: the header
 * at index 13 stands over whatever cell a line puts at 13. Moving a header means moving the cells
 * of the three lines with it.
 */
#include "library/pph21/Pph21Reporting.h"

#include "library/core/ExchangeText.h"
#include "library/pph21/cF113201.h"
#include "library/pph21/cF113301.h"
#include "library/pph21/cF113302.h"
#include "library/pph21/cF113308_A.h"
#include "library/printing/ReturnReportFamily.h"

namespace {
// Positions 9 to 50 "0" but for those given; 51 the invoice.
QStringList line(const QList<std::pair<int, QString>> &cells, bool emptyCode)
{
    // A leading "=" marks literal text, where a bare word names a cell. An unused position thus
    // gives 0, and position 9 stays blank for the forms without a recipient code.
    const auto fixed = [emptyCode](int i) {
        if (i == 51)
            return QStringLiteral("INVOICE");
        return i == 9 && emptyCode ? QStringLiteral("=") : QStringLiteral("=0");
    };
    return CertificateLine::filled(51, fixed, cells);
}

constexpr auto run = &CertificateLine::run;

// The return's cells after the leading ten: the rows' counts, gross and tax,
// the totals, then the attachment states (texts).
QList<ReportFamilyTable::Cell> sptCells()
{
    QStringList amounts;
    for (int row = 1; row <= 14; ++row)
        amounts << cF113201::countCell(row) << cF113201::grossCell(row) << cF113201::taxCell(row);
    amounts << "JmlB164"
            << "JmlB165"
            << "JmlB175"
            << "JmlB185";
    for (int row = 15; row <= 16; ++row)
        amounts << cF113201::countCell(row) << cF113201::grossCell(row) << cF113201::taxCell(row);
    amounts << "JmlB214"
            << "JmlB215";
    // Order is output order: sixteen rows of three and six totals make 54 amounts, then come the
    // six texts.
    return ReportFamilyTable::cells(ReportFamilyTable::Cell::Amount, amounts) +
           ReportFamilyTable::cells(ReportFamilyTable::Cell::Text, {"chkC1", "C1", "chkC2", "chkC3", "chkC4", "C4"});
}
} // namespace

ReturnReportFamily<cF113201> Pph21Reporting::table()
{
    ReturnReportFamily<cF113201> f(QStringLiteral("F113201"), QStringLiteral("111"), QStringLiteral("NmPjSPT2126"),
                                   QStringLiteral("JbtnPjSPT2126"), 21);
    f.dates = {QStringLiteral("DtB"), QStringLiteral("tgl_lapor")};
    f.sptCells = sptCells();
    // D = JmlB185 + JmlB215; nil over the gross of the sixteen rows.
    f.taxDue = [](const cF113201 &r) { return r.GetPPhTerutang() + r.GetPPhTerutang2(); };
    // Rows 1 to 14 and the final rows 15 and 16, the same sixteen that sptCells lists.
    f.nilLines = 16;
    return f;
}

QStringList Pph21Reporting::certificateHeaders()
{
    // These take indexes 0 to 12, so the first gross column is 13. The numbers in the titles count
    // export columns, not the rows of a form: B63 of F113301 goes under "Penghasilan Bruto 5
    // (Rp.)".
    QStringList h = {"Kode Form",          "Zuzo Pajak",         "Tahun Pajak",
                     "Pembetulan",         "NPWP WP Dipotong",   "Nama WP Dipotong",
                     "Alamat WP Dipotong", "Nomor Bukti Potong", "Tanggal Bukti Potong",
                     "Kode Pegawai",       "Option PTKP 1",      "Jumlah Tanggungan 1 (Orang)",
                     "Jumlah Hari Kerja"};
    for (int row = 1; row <= 4; ++row)
        h << QStringLiteral("Penghasilan Bruto %1 (Rp.)").arg(row) << QStringLiteral("Tarif %1 (%)").arg(row)
          << QStringLiteral("PPh Dipotong %1 (Rp.)").arg(row);
    h << "Option PTKP 5"
      << "Jumlah Tanggungan 5";
    for (int row = 5; row <= 6; ++row)
        h << QStringLiteral("Penghasilan Bruto %1 (Rp.)").arg(row) << QStringLiteral("Tarif %1 (%)").arg(row)
          << QStringLiteral("PPh Dipotong %1 (Rp.)").arg(row);
    h << "Option PTKP 7"
      << "Jumlah Tanggungan 7"
      << "Kode 7"
      << "Penghasilan Bruto 7 (Rp.)"
      << "Tarif 7 (%)"
      << "PPh Dipotong 7 (Rp.)";
    for (int row = 8; row <= 9; ++row)
        h << QStringLiteral("Penghasilan Bruto %1 (Rp.)").arg(row)
          << QStringLiteral("Perkiraan Penghasilan Netto %1 (%)").arg(row) << QStringLiteral("Tarif %1 (%)").arg(row)
          << QStringLiteral("PPh Dipotong %1 (Rp.)").arg(row);
    h << "Penghasilan Bruto 10 (Rp.)"
      << "Tarif 10 (%)"
      << "PPh Dipotong 10 (Rp.)"
      << "Total PPh Dipotong (Rp.)"
      << "Invoice";
    return h;
}

const QList<CertificateLine> &Pph21Reporting::certificateLines()
{
    // Built once, on first use. The lines keep the address of each form, so Form() must refer to
    // an object that outlives the list.
    static const QList<CertificateLine> lines = [] {
        QList<std::pair<int, QString>> f1 = {
            {9, "Cmb1"},       {10, "OPTPTKP1"}, {11, "JMLTNGGN1"}, {12, "JMLHARIKERJA"}, {25, "OPTPTKP6"},
            {26, "JMLTNGGN6"}, {33, "OPTPTKP8"}, {34, "JMLTNGGN8"}, {35, "Cmb8"},         {50, "JmlB6"}};
        // A run numbers its names upwards from its start: twelve from 13 end at 24, leaving 25 and
        // 26 to OPTPTKP6 and JMLTNGGN6. Four from 39 end at 42, so 43 to 49 keep their 0.
        f1 << run(13, {"B13", "B15", "B16", "B33", "B35", "B36", "B43", "B45", "B46", "B53", "B55", "B56"})
           << run(27, {"B63", "B65", "B66", "B73", "B75", "B76"}) << run(36, {"B83", "B85", "B86"})
           << run(39, {"B93", "B94", "B95", "B96"});
        QList<std::pair<int, QString>> f2 = run(13, {"B13", "B14", "B15", "B23", "B24", "B25"});
        f2.append({50, "JmlB5"});
        // Pasal 26 uses columns 5 to 7: A52, A54 and A55 land on 27 to 29, and A72 starts at 36,
        // past the allowance cells at 33 to 35.
        QList<std::pair<int, QString>> f8 = run(27, {"A52", "A54", "A55", "A62", "A64", "A65"});
        f8 << run(36, {"A72", "A74", "A75"});
        f8.append({50, "JmlA5"});
        return QList<CertificateLine>{{&cF113301::Form(), line(f1, false)},
                                      {&cF113302::Form(), line(f2, true)},
                                      {&cF113308_A::Form(), line(f8, true)}};
    }();
    return lines;
}

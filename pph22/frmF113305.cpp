/*
 * Builds the entry window of the cigarette sales certificate, which has a single row of sales,
 * rate and tax tied to the record fields B1, B2 and B3. That row's tax also serves as the
 * certificate total, so no total row is added.
 */
#include "pph22/frmF113305.h"

#include "pph22/Pph22Window.h"

#include "common/CellGrid.h"

#include "library/pph22/cF113305.h"

#include <QGridLayout>
#include <QLineEdit>

namespace {
constexpr int Sales = 4, Rate = 5, Tax = 6;

CertificateWindow::Design windowDesign()
{
    CertificateWindow::Design d = Pph22Window::design(
        "frmF113305", "BUKTI PEMUNGUTAN PPH PASAL 22 PENJUALAN ROKOK DI DALAM NEGERI (FINAL)", "F113305", 10078);
    // The total is box 6 with field B3, the same box and field as the tax cell in the constructor;
    // a change to one has to be made to the other.
    d.boxes = {.npwp = 33,
               .nama = 32,
               .alamat = 1,
               .masa = 10,
               .tahun = 11,
               .pemb = 12,
               .nameLT = 2,
               .addressLT = 3,
               .number = 0,
               .total = Tax,
               .totalField = QStringLiteral("B3")};
    // Left, the date is refused as a withholding's (at the save the record
    // refuses it as a collection's).
    d.dateRefused = QStringLiteral("Tanggal Bukti Pemotongan Tidak Valid");
    // Two-digit day, full month name and four-digit year, so the fifth of a month shows as 05.
    d.dateFormat = QStringLiteral("dd MMMM yyyy");
    return d;
}
} // namespace

frmF113305::frmF113305(QWidget *parent) : CertificateWindow(windowDesign(), parent)
{
    using namespace CellGrid;
    QGridLayout *grid =
        headers({"No.", "Jumlah Penjualan Menurut Harga Bandrol (Rp)", "Tarif (%)", "PPh yang dipungut (Rp)"});
    label(grid, 2, 0, "1.");
    // Enter on the tax leads to box 49, the number that the import and industry certificates name
    // Remarks.
    addTaxRow(grid, 2, 1, {Sales, Rate, Tax}, {QStringLiteral("B1"), QStringLiteral("B2"), QStringLiteral("B3")},
              to(this, 49));
    finishLayout(grid, {txtFld(Sales), txtFld(Rate), txtFld(Tax)});
}

std::unique_ptr<CertificateRecord> frmF113305::makeRecord() const
{
    return std::make_unique<cF113305>();
}

QWidget *frmF113305::afterDate() const
{
    return txtFld(Sales);
}

/*
 * Builds the entry window of a certificate with seven rows of price, rate and tax, where the first
 * four have fixed captions and the last three a typed name. Rows supplies the box numbers, and
 * cF113304::cell() supplies the matching record field from the row and a column number. One list
 * of boxes, path, drives both the Enter steps and the tab order, so the two cannot drift apart.
 * Row 5 gets two changes to its standard cells before they are added to the grid.
 */
#include "pph22/frmF113304.h"

#include "pph22/Pph22Window.h"

#include "common/CellGrid.h"

#include "library/pph22/cF113304.h"

#include <QGridLayout>
#include <QLineEdit>

namespace {
// The boxes of row 1..7: the name (rows 5 to 7), then the price, the rate and the tax.
struct RowBoxes
{
    // Holds -1 where the caption is fixed; the focus path and the layout both test for this.
    int name;
    CertificateWindow::TaxRow amounts;
};
// If cF113304::Rows grew without a new entry here, the added row would be filled with zeros and
// claim box 0, the certificate number.
constexpr RowBoxes Rows[cF113304::Rows] = {{-1, {4, 5, 6}},    {-1, {7, 8, 9}},    {-1, {10, 11, 12}},
                                           {-1, {13, 14, 15}}, {16, {17, 18, 19}}, {20, {21, 22, 23}},
                                           {24, {25, 26, 27}}};
constexpr int Total = 28, Remarks = 49;
// Read at row - 1 for rows without a name box, so those must remain the first four rows.
const char *const Captions[] = {"Semen", "Kertas", "Baja", "Otomotif"};

CertificateWindow::Design windowDesign()
{
    CertificateWindow::Design d = Pph22Window::design(
        "frmF113304", "BUKTI PEMUNGUTAN PPh Pasal 22 (Oleh Badan Usaha Industri /Eksportir Tertentu )", "F113304",
        10075);
    d.boxes = {.npwp = 30,
               .nama = 29,
               .alamat = 1,
               .masa = 63,
               .tahun = 64,
               .pemb = 38,
               .nameLT = 2,
               .addressLT = 3,
               .number = 0,
               .total = Total,
               .totalField = QStringLiteral("JmlB5")};
    d.names.close = QStringLiteral("cmdClose");
    return d;
}

} // namespace

frmF113304::frmF113304(QWidget *parent) : CertificateWindow(windowDesign(), parent)
{
    using namespace CellGrid;
    QGridLayout *grid = headers({"No", "Uraian", "Harga (Rp)", "Tarif (%)", "PPh yang dipungut (Rp)"});
    label(grid, 2, 1, "JENIS INDUSTRI:");
    label(grid, 2, 2, "PENJUALAN BRUTO:");

    // The focus runs along the rows: name, price, rate, tax, then the next row.
    QList<int> path;
    for (const RowBoxes &b : Rows) {
        if (b.name >= 0)
            path << b.name;
        path << b.amounts.gross << b.amounts.rate << b.amounts.tax;
    }
    path << Remarks;
    // Gives the entry after the box: 6 leads to 7, 15 to the name box 16, and 27 to the remarks.
    // The path is copied into the function, so it must be complete by now. Remarks is the last
    // entry and has no successor to ask for.
    auto nextOf = [this, path](int box) { return to(this, path.at(path.indexOf(box) + 1)); };

    int gridRow = 3;
    for (int row = 1; row <= cF113304::Rows; ++row) {
        const RowBoxes &b = Rows[row - 1];
        // This heading uses up a grid row of its own: rows 1 to 5 lie in grid rows 3 to 7, the
        // heading in 8, rows 6 and 7 in 9 and 10, and the total in 11.
        if (row == 6) {
            label(grid, gridRow, 1, "INDUSTRI/EKSPORTIR");
            label(grid, gridRow++, 2, "PEMBELIAN BRUTO :");
        }
        // The byte array is a temporary, so the pointer is valid just for the duration of this
        // call.
        label(grid, gridRow, 0, QByteArray::number(row).append('.').constData());
        if (b.name < 0) {
            label(grid, gridRow, 1, Captions[row - 1]);
        } else {
            Cell name = text(cF113304::cell(row, 2), 50);
            name.next = nextOf(b.name);
            auto *named = new QGridLayout;
            if (row >= 6)
                label(named, 0, 0, "Sektor");
            named->addWidget(addBox(b.name, name, this), 0, 1);
            grid->addLayout(named, gridRow, 1);
        }
        const TaxRow &amounts = b.amounts;
        TaxCells cells = taxCells(amounts, {cF113304::cell(row, 3), cF113304::cell(row, 4), cF113304::cell(row, 5)},
                                  nextOf(amounts.tax));
        if (row == 5) {
            // Row 5 may go without a rate while it has no price.
            cells.rate.rule = [this, amounts, rated = cells.rate.rule] {
                // The capture saved the rule from taxCells() before the assignment replaced it, so
                // any price other than 0 still goes through the standard check.
                return amountOf(amounts.gross) == 0 ? QString() : rated();
            };
            // A tax of the further industry needs its name first.
            cells.tax.divert = [this, amounts, name = b.name]() -> Divert {
                // With a blank name and a tax of 500, the message comes with the name box as the
                // place to go; a tax of 0 needs no name.
                if (txtFld(name)->text().trimmed().isEmpty() && amountOf(amounts.tax) != 0)
                    return {QStringLiteral("Jenis Industri Harus Diisi"), txtFld(name)};
                return {};
            };
        }
        addTaxRow(grid, gridRow, 2, amounts, cells);
        ++gridRow;
    }
    addTotal(grid, gridRow, 4, Total, QStringLiteral("JmlB5"));
    cellsLayout()->addLayout(grid);
    finishLayout();

    // Built after finishLayout() because the path ends in the remarks, a box that this constructor
    // does not add itself.
    QList<QWidget *> chain;
    for (int box : path)
        chain << txtFld(box);
    tabChain(chain);
}

std::unique_ptr<CertificateRecord> frmF113304::makeRecord() const
{
    return std::make_unique<cF113304>();
}

// Box 4, the first entry of the focus path, as row 1 has no name box.
QWidget *frmF113304::afterDate() const
{
    return txtFld(Rows[0].amounts.gross);
}

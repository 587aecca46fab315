/*
 * Builds a certificate of two income rows and a total from shared gross, rate and tax cells, then
 * adjusts those cells before they become boxes. The first row's rate is locked, so both the focus
 * chain and the tab order go from its gross straight to its tax. The adjustments have to come
 * before the rows are added, since the boxes are made from the cells as they then stand.
 */
#include "pph21/frmF113302.h"

#include "common/CellGrid.h"

#include "library/pph21/cF113302.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace {
CertificateWindow::Design windowDesign()
{
    // These are txtFld indices; total and totalField must name the same box and field as the
    // addTotal call in the constructor.
    return {.windowName = "frmF113302",
            .caption = "BUKTI PEMOTONGAN PPH PASAL 21 (FINAL)",
            .formCode = "F113302",
            .helpContext = 10046,
            .boxes = {.npwp = 11,
                      .nama = 10,
                      .alamat = 12,
                      .masa = 63,
                      .tahun = 64,
                      .pemb = 28,
                      .nameLT = 1,
                      .addressLT = 0,
                      .number = 2,
                      .total = 9,
                      .totalField = QStringLiteral("JmlB5")}};
}
} // namespace

frmF113302::frmF113302(QWidget *parent) : CertificateWindow(windowDesign(), parent)
{
    using namespace CellGrid;
    QGridLayout *grid =
        headers({"No.", "Jenis Penghasilan", "Jumlah Penghasilan Bruto (Rp.)", "Tarif (%)", "PPh yang dipotong (Rp.)"});
    // Box numbers do not follow the reading order: the first row's rate is 13, between gross 4 and
    // tax 5.
    const TaxRow severanceBoxes{.gross = 4, .rate = 13, .tax = 5}, feesBoxes{.gross = 6, .rate = 7, .tax = 8};
    // Row 1's rate is fixed: its gross leads straight to the tax, which may be 0.
    TaxCells severance = taxCells(severanceBoxes, numberedRow(QStringLiteral("1")), to(this, 6));
    severance.gross.next = to(this, 5);
    severance.rate.locked = true;
    // Nobody can type into the locked rate, so a check on it could only report something the user
    // cannot correct.
    severance.rate.rule = nullptr;
    severance.rate.next = to(this, 5);
    TaxCells fees = taxCells(feesBoxes, numberedRow(QStringLiteral("2")), to(this, 49));
    for (TaxCells *row : {&severance, &fees})
        row->tax.numericKeys = false; // the tax boxes follow the text keys

    label(grid, 2, 0, "1.");
    label(grid, 2, 1,
          "Uang Pesangon, Uang Tebusan Pensiun, Tunjangan Hari Tua/Jaminan Hari Tua yang dibayarkan sekaligus.");
    addTaxRow(grid, 2, 2, severanceBoxes, severance);
    label(grid, 3, 0, "2.");
    label(grid, 3, 1,
          "Honor dan Imbalan lain yang dibebankan kepada APBN atau APBD yang diterima oleh PNS, Anggota TNI/POLRI dan "
          "Pensiun.");
    addTaxRow(grid, 3, 2, feesBoxes, fees);
    // The total goes to column 4, under the tax boxes: each row starts at column 2 with the gross,
    // followed by the rate and the tax.
    addTotal(grid, 4, 4, 9, QStringLiteral("JmlB5"));
    label(grid, 5, 1, "*) Lihat petunjuk Pengisian");
    cellsLayout()->addLayout(grid);
    finishLayout();
    // The chain runs 4, 5, 6, 7, 8, 49 and leaves out the locked box 13.
    setTabOrder(txtFld(4), txtFld(5));
    setTabOrder(txtFld(5), txtFld(6));
    setTabOrder(txtFld(6), txtFld(7));
    setTabOrder(txtFld(7), txtFld(8));
    setTabOrder(txtFld(8), txtFld(49));
}

std::unique_ptr<CertificateRecord> frmF113302::makeRecord() const
{
    return std::make_unique<cF113302>();
}

QWidget *frmF113302::afterDate() const
{
    // The first gross is the first income box that can be typed in, the same one the tab chain
    // starts from.
    return txtFld(4);
}

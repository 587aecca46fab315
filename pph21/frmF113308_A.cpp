/*
 * Builds the ten-row income table from one static array, in which a row with field names gets
 * editable gross, rate and tax boxes and the others get shaded ones. The same pass collects the
 * editable boxes, so the tab order follows the array. Box numbers carry meaning beyond the layout:
 * the focus chain and the hint on entering a rate both count on neighbouring boxes having
 * neighbouring numbers.
 */
#include "pph21/frmF113308_A.h"

#include "common/CellGrid.h"
#include "common/MsgBox.h"

#include "common/NpwpEdit.h"
#include "library/pph21/cF113308_A.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QLineEdit>

namespace {
CertificateWindow::Design windowDesign()
{
    // The indices 37, 2 and 39 come back in the tab order, and 36 with JmlA5 in the addTotal call,
    // so a change here has to be made there too.
    return {.windowName = "frmF113308_A",
            .caption = "BUKTI PEMOTONGAN PPH PASAL 26",
            .formCode = "F113308_A",
            .helpContext = 10049,
            .boxes = {.npwp = 40,
                      .nama = 41,
                      .alamat = 44,
                      .masa = 63,
                      .tahun = 64,
                      .pemb = 38,
                      .nameLT = 37,
                      .addressLT = 2,
                      .number = 39,
                      .total = 36,
                      .totalField = QStringLiteral("JmlA5")}};
}

struct Row
{
    const char *label;
    int bruto, neto, tarif, pph; // neto -1: a shaded cell without a box
    // A null first entry marks the whole row as shaded; the empty braces in the table set all
    // three to null.
    const char *fields[3];       // the typed rows' cells
};

// In the typed rows the numbers must stay consecutive, because the tax leads to pph + 1: 18 goes
// to 19 and 21 to 22, each the next row's gross. Tax box 24 is the exception and leads to 49.
const Row Rows[] = {
    {"1. Dividen", 4, -1, 5, 6, {}},
    {"2. Bunga", 7, -1, 8, 9, {}},
    {"3. Royalti", 10, -1, 11, 12, {}},
    {"4. Sewa dan penghasilan lain sehubungan dengan penggunaan harta selain\n"
     "penghasilan atas pengalihan tanah dan atau bangunan",
     13,
     -1,
     14,
     15,
     {}},
    {"5. Imbalan sehubungan dengan jasa,pekerjaan, dan kegiatan", 16, -1, 17, 18, {"A52", "A54", "A55"}},
    {"6. Hadiah dan penghargaan", 19, -1, 20, 21, {"A62", "A64", "A65"}},
    {"7. Pensiun dan pembayaran berkala", 22, -1, 23, 24, {"A72", "A74", "A75"}},
    {"8. Penjualan harta di Indonesia", 25, 26, 27, 28, {}},
    {"9. Premi asuransi / reasuransi", 29, 30, 31, 32, {}},
    {"10. Penghasilan kena pajak BUT sesudah dikurangi Pajak", 33, -1, 34, 35, {}},
};
} // namespace

frmF113308_A::frmF113308_A(QWidget *parent) : CertificateWindow(windowDesign(), parent)
{
    using namespace CellGrid;
    QGridLayout *grid = headers({"No.", "Uraian", "Jumlah Penghasilan Bruto (Rp.)", "Perkiraan Penghasilan Neto",
                                 "Tarif (%)", "PPh yang dipotong (Rp.)"});
    auto to = [this](int i) { return [this, i]() -> QWidget * { return txtFld(i); }; };
    int line = 2;
    QList<QLineEdit *> order;
    for (const Row &r : Rows) {
        label(grid, line, 1, r.label);
        if (!r.fields[0]) {
            // An index of -1 adds no box, so only rows 8 and 9 show one in the net column, 26 and
            // 30.
            for (auto [index, column] :
                 {std::pair{r.bruto, 2}, std::pair{r.neto, 3}, std::pair{r.tarif, 4}, std::pair{r.pph, 5}})
                if (index >= 0)
                    grid->addWidget(addBox(index, shaded(), this), line, column);
        } else {
            // The net income's column stays empty.
            const TaxCells cells = taxCells({r.bruto, r.tarif, r.pph}, {r.fields[0], r.fields[1], r.fields[2]},
                                            to(r.pph == 24 ? 49 : r.pph + 1));
            grid->addWidget(addBox(r.bruto, cells.gross, this), line, 2);
            grid->addWidget(addBox(r.tarif, cells.rate, this), line, 4);
            grid->addWidget(addBox(r.pph, cells.tax, this), line, 5);
            // Shaded boxes never enter this list, so tabbing runs through the nine boxes 16 to 24
            // only.
            order << txtFld(r.bruto) << txtFld(r.tarif) << txtFld(r.pph);
        }
        ++line;
    }
    // Ten rows starting at 2 leave line at 12, which puts the total under the tax column.
    addTotal(grid, line, 5, 36, QStringLiteral("JmlA5"));
    cellsLayout()->addLayout(grid);
    finishLayout();
    order << txtFld(49);
    setTabOrder(mskNPWPLT, txtFld(37));
    setTabOrder(txtFld(37), txtFld(2));
    setTabOrder(txtFld(2), txtFld(39));
    setTabOrder(txtFld(39), datePicker);
    // Taking the first entry needs a non-empty list, which holds as long as the table has a typed
    // row; at present it is box 16.
    setTabOrder(datePicker, order.first());
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

std::unique_ptr<CertificateRecord> frmF113308_A::makeRecord() const
{
    return std::make_unique<cF113308_A>();
}

QWidget *frmF113308_A::afterDate() const
{
    // Must remain the gross of the first typed row, to agree with the tab order after the date.
    return txtFld(16);
}

// Boxes 17, 20 and 23 are the typed rows' rates, and index - 1 is the gross beside each, 16 for
// 17. The hint appears only once that gross is above zero, so passing through an unused row stays
// quiet.
void frmF113308_A::boxEntered(int index)
{
    // A treaty may set a lower rate than article 26's own.
    if ((index == 17 || index == 20 || index == 23) && amountOf(index - 1) > 0)
        ShowInfo(QStringLiteral("Tarif Dapat Diubah Sesuai Dengan Tarif Perjanjian Penghindaran Pajak Berganda (P3B)"));
}

/*
 * Builds the Pasal 26 certificate window from a table of ten income rows. The constructor chains
 * the boxes row by row, with a detour to the attachment button after the first row, and entering a
 * rate box can bring a notice about treaty rates.
 */
#include "pph23/frmF113308.h"

#include "common/CellGrid.h"
#include "common/MsgBox.h"
#include "common/NpwpEdit.h"
#include "library/pph23/cF113308.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
using Row = Pph23Window::IncomeRow;

// Box indexes run gross, net percentage, rate, tax, then the record fields in that order; -1 with
// nullptr means no net percentage. The numbering is consecutive on purpose of the focus chain:
// each tax box is followed by the next row's gross.
const Row Rows[] = {
    {"1.", "Dividen", 11, -1, 12, 13, "A12", nullptr, "A14", "A15"},
    {"2.", "Bunga", 14, -1, 15, 16, "A22", nullptr, "A24", "A25"},
    {"3.", "Royalti", 17, -1, 18, 19, "A32", nullptr, "A34", "A35"},
    {"4.",
     "Sewa dan Penghasilan lain sehubungan dengan penggunaan harta selain\n"
     "penghasilan atas pengalihan tanah dan atau bangunan",
     20, -1, 21, 22, "A42", nullptr, "A44", "A45"},
    {"5.", "Imbalan sehubungan dengan jasa, pekerjaan dan kegiatan", 23, -1, 24, 25, "A52", nullptr, "A54", "A55"},
    {"6.", "Hadiah dan Penghargaan", 26, -1, 27, 28, "A62", nullptr, "A64", "A65"},
    {"7.", "Pensiun dan pembayaran berkala", 29, -1, 30, 31, "A72", nullptr, "A74", "A75"},
    {"8.", "Penjualan harta di Indonesia", 32, 33, 34, 35, "A82", "A83", "A84", "A85"},
    {"9.", "Premi asuransi / reasuransi", 36, 37, 38, 39, "A92", "A93", "A94", "A95"},
    {"10.", "Penghasilan kena pajak BUT sesudah dikurangi pajak", 40, -1, 41, 42, "A102", nullptr, "A104", "A105"},
};
} // namespace

frmF113308::frmF113308(QWidget *parent)
    : Pph23Window("frmF113308", "BUKTI PEMOTONGAN PAJAK PENGHASILAN PASAL 26", "F113308", 10104,
                  {.article = 1, .total = 43, .field = "JMLA5", .remarks = 46, .words = 44, .bondInterest = "A22"},
                  parent)
{
    using namespace CellGrid;
    QGridLayout *grid = incomeGrid({"No.", "Uraian", "Jumlah Penghasilan Bruto (Rp)", "Perkiraan Penghasilan Neto (%)",
                                    "Tarif (%)", "PPh yang dipotong (Rp)"});
    QList<QWidget *> order;
    int line = 2;
    for (const Row &r : Rows) {
        label(grid, line, 0, r.no);
        if (r.gross == 14)
            grid->addLayout(attachmentCaption(QStringLiteral("Bunga ")), line, 1);
        else
            label(grid, line, 1, r.caption);
        // r.tax + 1 is the next row's gross box, as 16 leads to 17. Two rows differ: after 13
        // comes the attachment button, which belongs to row 2, and after 42 the number 43 is the
        // total, so focus goes to remarks box 46.
        Cell t = tax(r.tax, r.t, r.gross, r.net, r.tax + 1);
        if (r.tax == 13)
            t.next = to(cmdLampiran);
        else if (r.tax == 42)
            t.next = to(46);
        addIncomeCells(grid, line, r, grossOf(r), t, order);
        if (r.tax == 13)
            order << cmdLampiran;
        ++line;
    }
    addTotal(grid, line, 5, 43, QStringLiteral("JMLA5"));
    addBox(0, shaded(), this)->hide();
    finishGrid(grid, 46, order);
}

std::unique_ptr<CertificateRecord> frmF113308::makeRecord() const
{
    return std::make_unique<cF113308>();
}

// Matches the entered box against the rate column and looks at the same row's gross: entering 15
// brings the notice only if box 14 is above 0. It only informs; the rate is not changed.
void frmF113308::boxEntered(int index)
{
    // The rate boxes: a treaty may set a lower rate than article 26's own.
    for (const Row &r : Rows)
        if (r.rate == index && amountOf(r.gross) > 0)
            ShowInfo(
                QStringLiteral("Tarif Dapat Diubah Sesuai Dengan Tarif Perjanjian Penghindaran Pajak Berganda (P3B)"));
}

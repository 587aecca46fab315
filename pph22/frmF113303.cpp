/*
 * Builds the entry window of an import tax certificate: the goods at the top, then eleven tax
 * lines with base, rate and tax, then the total. Box numbers link the parts, since the cells, the
 * Enter steps, the rules and the tab order all refer to a box by its number. The goods rules lean
 * on one another: a kind calls for a quantity, a quantity for a unit, and both of these for an
 * import value. The constructor adds the goods and the grid first and sets the tab order last,
 * when the boxes exist.
 */
#include "pph22/frmF113303.h"

#include "pph22/Pph22Window.h"

#include "common/CellGrid.h"

#include "library/pph22/cF113303.h"

#include <QGridLayout>
#include <QLineEdit>

namespace {
// The goods: kind, quantity, unit and import value.
constexpr int Kind = 4, Quantity = 5, Unit = 6, ImportValue = 7;
constexpr int Total = 31, Remarks = 49;

// The boxes of each line of the tax grid (base, rate, tax), in the order of
// cF113303::Lines().
constexpr CertificateWindow::TaxRow Lines[] = {{8, 9, 39},   {10, 11, 40}, {12, 13, 41}, {14, 15, 42},
                                               {16, 17, 43}, {18, 19, 44}, {20, 21, 45}, {22, 23, 46},
                                               {24, 25, 26}, {27, 28, 47}, {29, 30, 48}};
constexpr int LineCount = int(sizeof Lines / sizeof Lines[0]);

// "No." and "Jenis Pajak" of the lines that start a tax.
struct Caption
{
    int line;
    const char *number, *text;
};
// The first member is an index into Lines. Indexes 2 to 8 have no entry, so those lines show
// neither number nor tax name and read as a continuation of the luxury-goods tax.
constexpr Caption Captions[] = {{0, "1", "Pajak Pertambahan Nilai"},
                                {1, "2", "Pajak Penjualan Atas Barang Mewah"},
                                {9, "3", "PPh Atas Impor Dengan Angka Pengenal Impor (API)"},
                                {10, "", "PPh Atas Impor Tanpa Angka Pengenal Impor (Non-API)"}};

CertificateWindow::Design windowDesign()
{
    CertificateWindow::Design d = Pph22Window::design(
        "frmF113303", "BUKTI PEMUNGUTAN PAJAK ATAS IMPOR (oleh Bendaharawan Ditjen Bea dan Cukai)", "F113303", 10072);
    d.boxes = {.npwp = 33,
               .nama = 32,
               .alamat = 1,
               .masa = 63,
               .tahun = 64,
               .pemb = 34,
               .nameLT = 2,
               .addressLT = 3,
               .number = 0,
               .total = Total,
               .totalField = QStringLiteral("JmlB5")};
    d.titles = {QStringLiteral("Pemungut Pajak :"), QStringLiteral("Wajib Pajak Dipungut")};
    d.afterNumber = Kind; // its own number again: straight on to the goods
    return d;
}
} // namespace

frmF113303::frmF113303(QWidget *parent) : CertificateWindow(windowDesign(), parent)
{
    using K = CellKind;
    using namespace CellGrid;
    // The loop below reads Lines and cF113303::Lines() at the same index. Adding a line to one of
    // them means adding it at the same place in the other, and this check stops a change of the
    // local count from passing unnoticed.
    static_assert(LineCount == 11);

    // The goods. A neighbour without a number reads 0.
    auto *goods = new QGridLayout;
    Cell kind = text("JnsBrg", 50);
    kind.next = to(this, Quantity);
    Cell quantity = number("BykBrg", K::Amount, true);
    quantity.next = to(this, Unit);
    // An empty result means accepted. With a kind entered, a quantity of 0 is refused; with the
    // kind left blank, this rule accepts whatever the quantity is.
    quantity.rule = [this] {
        return !txtFld(Kind)->text().trimmed().isEmpty() && amountOf(Quantity) <= 0
                   ? QStringLiteral("Data Jumlah/Banyak Barang Harus Lebih Besar Dari Nol")
                   : QString();
    };
    Cell unit = text("SatBrg", 50);
    unit.next = to(this, ImportValue);
    // The unit may stay blank while the quantity is 0, so a certificate without goods data passes
    // all the goods rules.
    unit.rule = [this] {
        return txtFld(Unit)->text().trimmed().isEmpty() && amountOf(Quantity) > 0
                   ? QStringLiteral("Data Satuan Barang Harus Diisi")
                   : QString();
    };
    Cell value = number("Nil_Impor", K::Amount, true);
    // The target, box 8, is created further down in the tax grid, so it is named here by its
    // number.
    value.next = to(this, Lines[0].gross);
    // Asks for a value once both unit and quantity are there: 10 with a unit and a value of 0 is
    // refused. A missing unit is left to the unit's own rule.
    value.rule = [this] {
        return !txtFld(Unit)->text().trimmed().isEmpty() && amountOf(Quantity) > 0 && amountOf(ImportValue) <= 0
                   ? QStringLiteral("Data Nilai Impor Harus Diisi")
                   : QString();
    };
    label(goods, 0, 0, "Jenis barang");
    goods->addWidget(addBox(Kind, kind, this), 0, 1, 1, 3);
    label(goods, 1, 0, "Banyaknya");
    goods->addWidget(addBox(Quantity, quantity, this), 1, 1);
    label(goods, 1, 2, "Satuan");
    goods->addWidget(addBox(Unit, unit, this), 1, 3);
    label(goods, 2, 0, "Nilai Impor");
    goods->addWidget(addBox(ImportValue, value, this), 2, 1);
    cellsLayout()->addLayout(goods);

    // The tax grid: base, rate and tax per line, then on to the next line.
    QGridLayout *grid = headers({"No.", "Jenis Pajak", "Nilai Impor (Rp)", "Tarif (%)", "Pajak yang dipungut (Rp)"});
    const QList<cF113303::Line> &fields = cF113303::Lines();
    for (int i = 0; i < LineCount; ++i) {
        const cF113303::Line &f = fields.at(i);
        // Line i sits in grid row i + 2, so the eleven lines fill rows 2 to 12 and the total below
        // goes into row 13.
        const int gridRow = i + 2;
        for (const Caption &c : Captions)
            if (c.line == i) {
                label(grid, gridRow, 0, c.number);
                label(grid, gridRow, 1, c.text);
            }
        addTaxRow(grid, gridRow, 2, Lines[i], {f.base, f.rate, f.tax},
                  to(this, i + 1 < LineCount ? Lines[i + 1].gross : Remarks));
    }
    addTotal(grid, LineCount + 2, 4, Total, QStringLiteral("JmlB5"));
    QList<QWidget *> chain{txtFld(Kind), txtFld(Quantity), txtFld(Unit), txtFld(ImportValue)};
    for (const TaxRow &b : Lines)
        chain << txtFld(b.gross) << txtFld(b.rate) << txtFld(b.tax);
    finishLayout(grid, chain);
}

std::unique_ptr<CertificateRecord> frmF113303::makeRecord() const
{
    return std::make_unique<cF113303>();
}

// The same box as afterNumber in windowDesign(), so the number and the date both lead to the
// goods; change the two together.
QWidget *frmF113303::afterDate() const
{
    return txtFld(Kind);
}

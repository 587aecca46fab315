#include "frmF113304.h"

#include "Pph22Window.h"

#include "common/CellGrid.h"

#include "library/pph22/cF113304.h"

#include <QGridLayout>
#include <QLineEdit>

namespace {
// The boxes of row 1..7: the name (rows 5 to 7), the price, the rate and the tax.
struct RowBoxes
{
    int name, price, rate, tax;
};
constexpr RowBoxes Rows[cF113304::Rows] = {{-1, 4, 5, 6},     {-1, 7, 8, 9},     {-1, 10, 11, 12}, {-1, 13, 14, 15},
                                           {16, 17, 18, 19},  {20, 21, 22, 23},  {24, 25, 26, 27}};
constexpr int Total = 28, Remarks = 49;
const char *const Captions[] = {"Semen", "Kertas", "Baja", "Otomotif"};

CertificateWindow::Design windowDesign()
{
    CertificateWindow::Design d = Pph22Window::design(
        "frmF113304", "BUKTI PEMUNGUTAN PPh Pasal 22 (Oleh Badan Usaha Industri /Eksportir Tertentu )", "F113304",
        10075);
    d.boxes = {30, 29, 1, 63, 64, 38, 2, 3, 0, Total, QStringLiteral("JmlB5")};
    d.names.close = QStringLiteral("cmdClose");
    return d;
}

QByteArray field(int row, int column)
{
    return cF113304::cell(row, column).toLatin1();
}
} // namespace

frmF113304::frmF113304(QWidget *parent) : CertificateWindow(windowDesign(), parent)
{
    using K = CellKind;
    using namespace CellGrid;
    auto *grid = new QGridLayout;
    headers(grid, {"No", "Uraian", "Harga (Rp)", "Tarif (%)", "PPh yang dipungut (Rp)"});
    label(grid, 2, 1, "JENIS INDUSTRI:");
    label(grid, 2, 2, "PENJUALAN BRUTO:");

    // The focus runs along the rows: name, price, rate, tax, then the next row.
    QList<int> path;
    for (const RowBoxes &b : Rows) {
        if (b.name >= 0)
            path << b.name;
        path << b.price << b.rate << b.tax;
    }
    path << Remarks;
    auto nextOf = [this, path](int box) { return to(this, path.at(path.indexOf(box) + 1)); };

    int gridRow = 3;
    for (int row = 1; row <= cF113304::Rows; ++row) {
        const RowBoxes &b = Rows[row - 1];
        if (row == 6) {
            label(grid, gridRow, 1, "INDUSTRI/EKSPORTIR");
            label(grid, gridRow++, 2, "PEMBELIAN BRUTO :");
        }
        label(grid, gridRow, 0, QByteArray::number(row).append('.').constData());
        if (b.name < 0) {
            label(grid, gridRow, 1, Captions[row - 1]);
        } else {
            Cell name = text(field(row, 2).constData(), 50);
            name.next = nextOf(b.name);
            auto *named = new QGridLayout;
            if (row >= 6)
                label(named, 0, 0, "Sektor");
            named->addWidget(addBox(b.name, name, this), 0, 1);
            grid->addLayout(named, gridRow, 1);
        }
        Cell price = number(field(row, 3).constData(), K::Amount, true);
        price.next = nextOf(b.price);
        Cell rate = number(field(row, 4).constData(), K::Rate, true);
        rate.next = nextOf(b.rate);
        // Row 5 may go without a rate while it has no price.
        rate.rule = [this, b, row] {
            if (row == 5 && amountOf(b.price) == 0)
                return QString();
            return hundredthsOf(b.rate) <= 0 ? QStringLiteral("Tarif Tidak Boleh Lebih Kecil Atau Sama Dengan Nol")
                                             : QString();
        };
        Cell tax = number(field(row, 5).constData(), K::Amount, true);
        tax.next = nextOf(b.tax);
        tax.rule = [this, b] {
            return taxChecks(amountOf(b.price), amountOf(b.tax), true, QStringLiteral("Dipungut"), QStringLiteral("Harga"));
        };
        if (row == 5) // a tax of the further industry needs its name first
            tax.divert = [this, b]() -> Divert {
                if (txtFld(b.name)->text().trimmed().isEmpty() && amountOf(b.tax) != 0)
                    return {QStringLiteral("Jenis Industri Harus Diisi"), txtFld(b.name)};
                return {};
            };
        grid->addWidget(addBox(b.price, price, this), gridRow, 2);
        grid->addWidget(addBox(b.rate, rate, this), gridRow, 3);
        grid->addWidget(addBox(b.tax, tax, this), gridRow, 4);
        ++gridRow;
    }
    Cell total = number("JmlB5", K::Amount, true);
    total.locked = true;
    total.setter = false; // leaving it only recomputes
    label(grid, gridRow, 3, "Jumlah");
    grid->addWidget(addBox(Total, total, this), gridRow, 4);
    cellsLayout()->addLayout(grid);
    finishLayout();

    QList<QWidget *> chain;
    for (int box : path)
        chain << txtFld(box);
    tabChain(chain);
}

std::unique_ptr<CertificateRecord> frmF113304::makeRecord() const
{
    return std::make_unique<cF113304>();
}

QWidget *frmF113304::afterDate() const
{
    return txtFld(Rows[0].price);
}

bool frmF113304::saveChecks()
{
    // A price changed after its tax was accepted is caught here.
    QList<int> taxes;
    for (const RowBoxes &b : Rows)
        taxes << b.tax;
    return recheckComplete(taxes, Pph22Window::incomplete(this));
}

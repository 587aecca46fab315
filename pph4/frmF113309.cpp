/*
 * Builds the certificate for lottery prizes, with six equal rows of kind, gross value, rate and
 * tax. The Rows table holds the box numbers, and the constructor turns each entry into cells,
 * focus steps and tab order. The base class does the rest from windowDesign and from the record
 * that makeRecord supplies.
 */
#include "pph4/frmF113309.h"

#include "pph4/Pph4Window.h"

#include "common/CellGrid.h"
#include "library/pph4/cF113309.h"

#include <QGridLayout>
#include <QLineEdit>

namespace {
// The boxes of each row: kind of prize, then gross value, rate and tax.
struct Row
{
    int kind;
    CertificateWindow::TaxRow amounts;
};
// The rate boxes are numbered apart from their rows: row 1 has kind 4, gross 5, rate 40 and tax 6.
// Take numbers from this table instead of calculating them.
const Row Rows[] = {{4, {5, 40, 6}},    {7, {8, 34, 9}},    {10, {11, 36, 12}},
                    {13, {14, 37, 15}}, {16, {17, 38, 18}}, {19, {20, 39, 21}}};

CertificateWindow::Design windowDesign()
{
    CertificateWindow::Design d =
        Pph4Window::design("frmF113309", "BUKTI PEMOTONGAN/PEMUNGUTAN PPh HADIAH UNDIAN", "F113309", 10114);
    d.boxes.total = 22;
    d.boxes.totalField = QStringLiteral("JmlB5");
    d.remarks = 24;
    d.wordsBox = 31;
    d.cancelToNpwp = true;
    return d;
}
} // namespace

frmF113309::frmF113309(QWidget *parent) : CertificateWindow(windowDesign(), parent)
{
    using namespace CellGrid;
    QGridLayout *grid = headers(
        {"No", "Jenis Hadiah Undian", "Jumlah Nilai Bruto (Rp.)", "Tarif (%)", "PPh yang dipotong/dipungut (Rp.)"});
    QList<QWidget *> order;
    for (int r = 0; r < 6; ++r) {
        const Row &row = Rows[r];
        const QByteArray n = QByteArray::number(r + 1);
        // The field name is built from the row number: row 1 gives B12, row 6 gives B62.
        Cell kind = text(QByteArray("B" + n + "2").constData(), 50);
        kind.next = to(this, row.amounts.gross);
        // After a tax, focus goes to the kind of the next row, so from row 1 to box 7. The last
        // row leads to the remarks, box 24.
        TaxCells cells =
            taxCells(row.amounts, numberedRow(QString::fromLatin1(n)), to(this, r < 5 ? Rows[r + 1].kind : 24));
        // row is captured as a copy of the table entry. A tax of 0 passes even without a kind, and
        // the empty Divert lets focus go on as usual.
        cells.tax.divert = [this, row] {
            // A tax without its kind of prize: the kind first, the tax waits.
            if (txtFld(row.kind)->text().isEmpty() && amountOf(row.amounts.tax) > 0)
                return Divert{cF113309::noKind(), txtFld(row.kind)};
            return Divert();
        };
        label(grid, r + 2, 0, QByteArray(n + ".").constData());
        grid->addWidget(addBox(row.kind, kind, this), r + 2, 1);
        addTaxRow(grid, r + 2, 2, row.amounts, cells);
        order << txtFld(row.kind) << txtFld(row.amounts.gross) << txtFld(row.amounts.rate) << txtFld(row.amounts.tax);
    }
    // The six prizes occupy grid rows 2 to 7, so the total goes in row 8.
    addTotal(grid, 8, 4, 22, QStringLiteral("JmlB5"), "Jumlah ");
    finishLayout(grid, order);
}

std::unique_ptr<CertificateRecord> frmF113309::makeRecord() const
{
    return std::make_unique<cF113309>();
}

QWidget *frmF113309::afterDate() const
{
    return txtFld(Rows[0].kind);
}

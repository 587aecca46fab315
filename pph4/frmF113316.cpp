/*
 * Builds the entry window for the tax on construction services. The Lines table holds the caption
 * and box numbers of each service, and the constructor turns every entry into one gross, rate and
 * tax row, with the total below. CertificateWindow drives the window, using the design from
 * windowDesign and the record from makeRecord.
 */
#include "pph4/frmF113316.h"

#include "pph4/Pph4Window.h"

#include "common/CellGrid.h"
#include "library/pph4/cF113316.h"

#include <QGridLayout>
#include <QLineEdit>

namespace {
// The boxes of each line of service: gross, rate, tax.
struct Line
{
    const char *number, *caption;
    CertificateWindow::TaxRow boxes;
};
// The box numbers stand in the order gross, rate, tax. They are not consecutive (the first two tax
// boxes are 36 and 37), so take them from this table and do not compute them from the line.
const Line Lines[] = {{"1.", "Jasa Pelaksanaan Konstruksi", {4, 5, 36}},
                      {"2.", "Jasa Perencanaan Konstruksi", {6, 7, 37}},
                      {"3.", "Jasa Pengawasan Konstruksi", {8, 9, 10}}};

CertificateWindow::Design windowDesign()
{
    CertificateWindow::Design d =
        Pph4Window::design("frmF113316", "BUKTI PEMOTONGAN PEMUNGUTAN PPh JASA KONSTRUKSI (FINAL)", "F113316", 10132);
    d.boxes.npwp = CertificateWindow::Boxes::Masked;
    d.boxes.total = 11;
    d.boxes.totalField = QStringLiteral("JmlB5");
    // Names are set one by one here, which keeps the others that Pph4Window::design has filled in.
    d.names.picker = QStringLiteral("cmdNext(1)");
    d.names.ownPicker = QStringLiteral("cmdNext(2)");
    d.names.close = QStringLiteral("cmd_tutup");
    d.names.help = QStringLiteral("cmd_help");
    d.names.newDraft = QStringLiteral("CmdNew");
    d.remarks = 12;
    Pph4Window::swappedKinds(d, CertificateWindow::KindFrom::JenisBukti2);
    return d;
}
} // namespace

frmF113316::frmF113316(QWidget *parent) : CertificateWindow(windowDesign(), parent)
{
    using namespace CellGrid;
    QGridLayout *grid =
        headers({"No.", "Uraian", "Jumlah Nilai Bruto (Rp.)", "Tarif (%)", "PPh yang dipotong/dipungut (Rp.)"});
    QList<QWidget *> order;
    for (int l = 0; l < 3; ++l) {
        const TaxRow &boxes = Lines[l].boxes;
        label(grid, l + 2, 0, Lines[l].number);
        label(grid, l + 2, 1, Lines[l].caption);
        // Leads from a line's tax to the next line's gross: box 6 after the first, 8 after the
        // second, then 12, the remarks.
        const int next = l < 2 ? Lines[l + 1].boxes.gross : 12;
        addTaxRow(grid, l + 2, 2, boxes, numberedRow(QString::number(l + 1)), to(this, next));
        order << txtFld(boxes.gross) << txtFld(boxes.rate) << txtFld(boxes.tax);
    }
    // Row 5 lies just under the three service lines, which take grid rows 2 to 4.
    addTotal(grid, 5, 4, 11, QStringLiteral("JmlB5"), "Jumlah  ");
    finishLayout(grid, order);
}

std::unique_ptr<CertificateRecord> frmF113316::makeRecord() const
{
    return std::make_unique<cF113316>();
}

QWidget *frmF113316::afterDate() const
{
    return txtFld(4);
}

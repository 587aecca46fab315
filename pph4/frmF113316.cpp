#include "frmF113316.h"

#include "Pph4Window.h"

#include "common/CellGrid.h"
#include "library/pph4/cF113316.h"

#include <QGridLayout>
#include <QLineEdit>

namespace {
// The boxes of each line of service: gross, rate, tax.
struct Line
{
    const char *number, *caption;
    int gross, rate, tax;
};
const Line Lines[] = {{"1.", "Jasa Pelaksanaan Konstruksi", 4, 5, 36},
                      {"2.", "Jasa Perencanaan Konstruksi", 6, 7, 37},
                      {"3.", "Jasa Pengawasan Konstruksi", 8, 9, 10}};

CertificateWindow::Design windowDesign()
{
    CertificateWindow::Design d =
        Pph4Window::design("frmF113316", "BUKTI PEMOTONGAN PEMUNGUTAN PPh JASA KONSTRUKSI (FINAL)", "F113316", 10132);
    d.boxes = {-1, 32, 35, 26, 27, 28, 2, 3, 0, 11, QStringLiteral("JmlB5")};
    d.names.datePicker = QStringLiteral("DTPicker3");
    d.names.picker = QStringLiteral("cmdNext(1)");
    d.names.ownPicker = QStringLiteral("cmdNext(2)");
    d.names.close = QStringLiteral("cmd_tutup");
    d.names.help = QStringLiteral("cmd_help");
    d.names.newDraft = QStringLiteral("CmdNew");
    d.remarks = 12;
    d.kindFrom = CertificateWindow::KindFrom::JenisBukti2;
    Pph4Window::swappedKinds(d);
    return d;
}
} // namespace

frmF113316::frmF113316(QWidget *parent) : CertificateWindow(windowDesign(), parent)
{
    using K = CellKind;
    using namespace CellGrid;
    auto *grid = new QGridLayout;
    headers(grid, {"No.", "Uraian", "Jumlah Nilai Bruto (Rp.)", "Tarif (%)", "PPh yang dipotong/dipungut (Rp.)"});
    QList<QWidget *> order;
    for (int l = 0; l < 3; ++l) {
        const Line &line = Lines[l];
        const QByteArray n = QByteArray::number(l + 1);
        Cell gross = number(QByteArray("B" + n + "3").constData(), K::Amount, true);
        gross.next = to(this, line.rate);
        Cell rate = number(QByteArray("B" + n + "4").constData(), K::Rate, true);
        rate.rule = [this, line] { return Pph4Window::rateAboveZero(hundredthsOf(line.rate)); };
        rate.next = to(this, line.tax);
        Cell tax = number(QByteArray("B" + n + "5").constData(), K::Amount, true);
        tax.rule = [this, line] {
            return Pph4Window::taxRule(amountOf(line.gross), amountOf(line.tax), Pph4Window::withheldOrCollected());
        };
        tax.next = to(this, l < 2 ? Lines[l + 1].gross : 12);
        label(grid, l + 2, 0, line.number);
        label(grid, l + 2, 1, line.caption);
        grid->addWidget(addBox(line.gross, gross, this), l + 2, 2);
        grid->addWidget(addBox(line.rate, rate, this), l + 2, 3);
        grid->addWidget(addBox(line.tax, tax, this), l + 2, 4);
        order << txtFld(line.gross) << txtFld(line.rate) << txtFld(line.tax);
    }
    Cell total = number("JmlB5", K::Amount, true);
    total.locked = true;
    total.setter = false;
    label(grid, 5, 3, "Jumlah  ");
    grid->addWidget(addBox(11, total, this), 5, 4);
    cellsLayout()->addLayout(grid);
    finishLayout();
    tabChain(order << txtFld(12));
}

std::unique_ptr<CertificateRecord> frmF113316::makeRecord() const
{
    return std::make_unique<cF113316>();
}

QWidget *frmF113316::afterDate() const
{
    return txtFld(4);
}

bool frmF113316::saveChecks()
{
    return recheckComplete({36, 37, 10}, Pph4Window::swapRefusal(this, 11));
}

void frmF113316::postLists(const QString &noBukti)
{
    Pph4Window::postSwapped(this, noBukti);
}

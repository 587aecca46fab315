#include "frmF113308.h"

#include "common/CellGrid.h"
#include "common/NpwpEdit.h"
#include "library/pph23/cF113308.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
struct Row
{
    const char *caption;
    int gross, net, rate, tax;
    const char *g, *n, *r, *t;
};

const Row Rows[] = {
    {"Dividen", 11, -1, 12, 13, "A12", nullptr, "A14", "A15"},
    {"Bunga", 14, -1, 15, 16, "A22", nullptr, "A24", "A25"},
    {"Royalti", 17, -1, 18, 19, "A32", nullptr, "A34", "A35"},
    {"Sewa dan Penghasilan lain sehubungan dengan penggunaan harta selain\n"
     "penghasilan atas pengalihan tanah dan atau bangunan",
     20, -1, 21, 22, "A42", nullptr, "A44", "A45"},
    {"Imbalan sehubungan dengan jasa, pekerjaan dan kegiatan", 23, -1, 24, 25, "A52", nullptr, "A54", "A55"},
    {"Hadiah dan Penghargaan", 26, -1, 27, 28, "A62", nullptr, "A64", "A65"},
    {"Pensiun dan pembayaran berkala", 29, -1, 30, 31, "A72", nullptr, "A74", "A75"},
    {"Penjualan harta di Indonesia", 32, 33, 34, 35, "A82", "A83", "A84", "A85"},
    {"Premi asuransi / reasuransi", 36, 37, 38, 39, "A92", "A93", "A94", "A95"},
    {"Penghasilan kena pajak BUT sesudah dikurangi pajak", 40, -1, 41, 42, "A102", nullptr, "A104", "A105"},
};
} // namespace

frmF113308::frmF113308(QWidget *parent)
    : Pph23Window(
          [] {
              Design d = familyDesign("frmF113308", "BUKTI PEMOTONGAN PAJAK PENGHASILAN PASAL 26", "F113308", 10104);
              d.boxes = {1, 2, 3, 4, 5, 6, 9, 10, 7, 43, QStringLiteral("JMLA5")};
              d.remarks = 46;
              d.wordsBox = 44;
              return d;
          }(),
          1, 1, parent)
{
    using namespace CellGrid;
    auto *grid = new QGridLayout;
    int column = 0;
    for (const char *h : {"No.", "Uraian", "Jumlah Penghasilan Bruto (Rp)", "Perkiraan Penghasilan Neto (%)",
                          "Tarif (%)", "PPh yang dipotong (Rp)"}) {
        label(grid, 0, column, h);
        label(grid, 1, column, QStringLiteral("(%1)").arg(column + 1).toLatin1().constData());
        ++column;
    }
    QList<QWidget *> order{static_cast<QWidget *>(mskNPWPLT), txtFld(9), txtFld(10), txtFld(7), datePicker};
    int line = 2;
    for (const Row &r : Rows) {
        label(grid, line, 0, QStringLiteral("%1.").arg(line - 1).toLatin1().constData());
        if (r.gross == 14) {
            auto *caption = new QHBoxLayout;
            caption->addWidget(new QLabel(QStringLiteral("Bunga ("), this));
            caption->addWidget(cmdLampiran);
            caption->addWidget(new QLabel(QStringLiteral(")"), this));
            caption->addStretch();
            grid->addLayout(caption, line, 1);
        } else {
            label(grid, line, 1, r.caption);
        }
        Cell g = gross(r.g, r.net >= 0 ? r.net : r.rate);
        grid->addWidget(addBox(r.gross, g, this), line, 2);
        order << txtFld(r.gross);
        if (r.net >= 0) {
            grid->addWidget(addBox(r.net, net(r.net, r.n, r.gross, r.rate), this), line, 3);
            order << txtFld(r.net);
        }
        grid->addWidget(addBox(r.rate, rate(r.rate, r.r, r.tax), this), line, 4);
        Cell t = tax(r.tax, r.t, r.gross, r.net, r.tax + 1);
        if (r.tax == 13)
            t.next = to(cmdLampiran);
        else if (r.tax == 42)
            t.next = to(46);
        grid->addWidget(addBox(r.tax, t, this), line, 5);
        order << txtFld(r.rate) << txtFld(r.tax);
        if (r.tax == 13)
            order << cmdLampiran;
        ++line;
    }
    Cell total = gross("JMLA5", 0);
    total.locked = true;
    total.setter = false;
    total.next = nullptr;
    label(grid, line, 4, "Jumlah");
    grid->addWidget(addBox(43, total, this), line, 5);
    addBox(0, shaded(), this)->hide();
    cellsLayout()->addLayout(grid);
    finishLayout();
    requireForSave({7, 9, 10}, 43);
    order << txtFld(46) << cmdSimpan << cmdCetak << closeButton << helpButton;
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

cF113308 *frmF113308::objF113308() const
{
    return static_cast<cF113308 *>(record());
}

std::unique_ptr<CertificateRecord> frmF113308::makeRecord() const
{
    return std::make_unique<cF113308>();
}

QWidget *frmF113308::afterDate() const
{
    return txtFld(11);
}

void frmF113308::boxEntered(int index)
{
    // The rate boxes: a treaty may set a lower rate than article 26's own.
    for (const Row &r : Rows)
        if (r.rate == index && amountOf(r.gross) > 0)
            info(QStringLiteral("Tarif Dapat Diubah Sesuai Dengan Tarif Perjanjian Penghindaran Pajak Berganda (P3B)"));
}

void frmF113308::setBondInterest(qint64 total)
{
    objF113308()->LetA22(total);
}

#include "frmF113302.h"

#include "common/CellGrid.h"

#include "library/pph21/cF113302.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace {
CertificateWindow::Design windowDesign()
{
    CertificateWindow::Design s;
    s.windowName = QStringLiteral("frmF113302");
    s.caption = QStringLiteral("BUKTI PEMOTONGAN PPH PASAL 21 (FINAL)");
    s.formCode = QStringLiteral("F113302");
    s.helpContext = 10046;
    s.boxes = {11, 10, 12, 63, 64, 28, 1, 0, 2, 9, QStringLiteral("JmlB5")};
    return s;
}
} // namespace

frmF113302::frmF113302(QWidget *parent) : CertificateWindow(windowDesign(), parent)
{
    using K = CellKind;
    using namespace CellGrid;
    auto *grid = new QGridLayout;
    headers(grid, {"No.", "Jenis Penghasilan", "Jumlah Penghasilan Bruto (Rp.)", "Tarif (%)", "PPh yang dipotong (Rp.)"});
    auto to = [this](int i) { return [this, i]() -> QWidget * { return txtFld(i); }; };

    Cell b13 = number("B13", K::Amount, true);
    b13.next = to(5);
    Cell b14 = number("B14", K::Rate, true);
    b14.locked = true;
    b14.next = to(5);
    Cell b15 = number("B15", K::Amount, false); // the tax boxes follow the text keys
    b15.rule = [this] { return taxChecks(amountOf(4), amountOf(5), false, true); };
    b15.next = to(6);
    Cell b23 = number("B23", K::Amount, true);
    b23.next = to(7);
    Cell b24 = number("B24", K::Rate, true);
    b24.rule = [this] {
        return hundredthsOf(7) <= 0 ? QStringLiteral("Tarif Tidak Boleh Lebih Kecil Atau Sama Dengan Nol") : QString();
    };
    b24.next = to(8);
    Cell b25 = number("B25", K::Amount, false);
    b25.rule = [this] { return taxChecks(amountOf(6), amountOf(8), true, true); };
    b25.next = to(49);
    Cell total = number("JmlB5", K::Amount, true);
    total.locked = true;
    total.setter = false;

    label(grid, 2, 0, "1.");
    label(grid, 2, 1,
          "Uang Pesangon, Uang Tebusan Pensiun, Tunjangan Hari Tua/Jaminan Hari Tua yang dibayarkan sekaligus.");
    grid->addWidget(addBox(4, b13, this), 2, 2);
    grid->addWidget(addBox(13, b14, this), 2, 3);
    grid->addWidget(addBox(5, b15, this), 2, 4);
    label(grid, 3, 0, "2.");
    label(grid, 3, 1,
          "Honor dan Imbalan lain yang dibebankan kepada APBN atau APBD yang diterima oleh PNS, Anggota TNI/POLRI dan "
          "Pensiun.");
    grid->addWidget(addBox(6, b23, this), 3, 2);
    grid->addWidget(addBox(7, b24, this), 3, 3);
    grid->addWidget(addBox(8, b25, this), 3, 4);
    label(grid, 4, 3, "Jumlah");
    grid->addWidget(addBox(9, total, this), 4, 4);
    label(grid, 5, 1, "*) Lihat petunjuk Pengisian");
    cellsLayout()->addLayout(grid);
    finishLayout();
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
    return txtFld(4);
}

bool frmF113302::saveChecks()
{
    if (txtFld(0)->text().trimmed().isEmpty() || txtFld(1)->text().trimmed().isEmpty() ||
        txtFld(2)->text().trimmed().isEmpty()) {
        warnSave(QStringLiteral(
            "Nomor Bukti Pemotongan dan/atau Identitas Wajib Pajak Dipotong Harus Diisi Dengan Lengkap !"));
        return false;
    }
    if (isEmptyOrZero(9) && isEmptyOrZero(4)) {
        warnSave(QStringLiteral("Jumlah Pajak Penghasilan Tidak Boleh Lebih Kecil Atau Sama Dengan Nol!"));
        return false;
    }
    return true;
}

/*
 * Builds the entry window for the tax withheld on the rent of land and buildings. windowDesign
 * tells the base window which boxes hold the number, the total and the remarks. The constructor
 * then describes four cells by box index, gives them rules and focus targets, and places them in a
 * grid. Nothing here saves or loads: CertificateWindow does its work on the record that makeRecord
 * supplies.
 */
#include "pph4/frmF113312.h"

#include "pph4/Pph4Window.h"

#include "common/CellGrid.h"
#include "library/pph4/cF113312.h"

#include <QGridLayout>
#include <QLineEdit>

namespace {
CertificateWindow::Design windowDesign()
{
    CertificateWindow::Design d = Pph4Window::design(
        "frmF113312", "BUKTI PEMOTONGAN PPh ATAS PERSEWAAN TANAH DAN/ATAU BANGUNAN (FINAL)", "F113312", 10123);
    d.boxes.npwp = CertificateWindow::Boxes::Masked;
    d.boxes.nameLT = 37;
    d.boxes.addressLT = 0;
    d.boxes.number = 1;
    // With a single line of tax there is no separate sum: the tax box itself serves as the total.
    d.boxes.total = 7;
    d.boxes.totalField = QStringLiteral("PPhDiptg");
    // The whole set of names is replaced, so a name not listed falls back to its default.
    d.names = {.picker = "Command1(1)", .ownPicker = "Command1(2)", .close = "cmdClose", .newDraft = "CmdNew"};
    d.remarks = 2;
    Pph4Window::swappedKinds(d, CertificateWindow::KindFrom::JenisBukti);
    return d;
}
} // namespace

frmF113312::frmF113312(QWidget *parent) : CertificateWindow(windowDesign(), parent)
{
    using K = CellKind;
    using namespace CellGrid;
    auto *grid = new QGridLayout;
    label(grid, 0, 0, "No.");
    label(grid, 0, 1, "Keterangan");
    label(grid, 1, 0, "1.");
    Cell location = text("Lokasi", 50);
    location.rule = [this] { return Pph4Window::required(this, 4, cF113312::noLocation()); };
    location.next = to(this, 5);
    Cell gross = number("JmlBruto", K::Amount, true);
    gross.next = to(this, 6);
    Cell rate = number("Tarif", K::Rate, true);
    rate.rule = [this] { return rateAboveZero(hundredthsOf(6)); };
    rate.next = to(this, 7);
    Cell tax = number("PPhDiptg", K::Amount, true);
    // Diverts to the gross box only when both amounts are zero; gross 0 with a tax of 5.000 gives
    // an empty Divert.
    tax.divert = [this] {
        if (amountOf(5) == 0 && amountOf(7) == 0)
            return Divert{QStringLiteral("Jumlah Bruto Nilai Sewa dan PPh Yang Dipotong Tidak Boleh Sama Dengan Nol"),
                          txtFld(5)};
        return Divert();
    };
    // The rule is built once and captured by value, while both amounts are read afresh at each
    // check.
    tax.rule = [this, rule = formTaxRule(QStringLiteral("PPhDiptg"))] { return rule(amountOf(5), amountOf(7)); };
    tax.next = to(this, 2);
    const struct
    {
        const char *caption;
        int index;
        Cell cell;
    } lines[] = {{"Lokasi Tanah Dan/Atau  Bangunan", 4, location},
                 {"Jumlah Bruto Nilai Sewa (Rp.)", 5, gross},
                 {"Tarif (%)", 6, rate},
                 {"PPh yang dipotong (Rp.)", 7, tax}};
    int line = 1;
    for (const auto &l : lines) {
        label(grid, line, 1, l.caption);
        grid->addWidget(addBox(l.index, l.cell, this), line, 2);
        ++line;
    }
    // These boxes exist only once the loop above has added them.
    finishLayout(grid, {txtFld(4), txtFld(5), txtFld(6), txtFld(7)});
}

std::unique_ptr<CertificateRecord> frmF113312::makeRecord() const
{
    return std::make_unique<cF113312>();
}

QWidget *frmF113312::afterDate() const
{
    return txtFld(4);
}

/*
 * Builds the window for cooperative savings interest: one row of interest, rate and tax. The
 * minimum is read when a record opens, and the rules of the interest and tax boxes compare against
 * it.
 */
#include "pph23/frmF113307.h"

#include "common/CellGrid.h"
#include "common/Formats.h"
#include "common/MsgBox.h"
#include "common/NpwpEdit.h"
#include "library/pph23/cF113307.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

frmF113307::frmF113307(QWidget *parent)
    : Pph23Window("frmF113307", "BUKTI PEMOTONGAN PAJAK PENGHASILAN FINAL PASAL 23 (FINAL)", "F113307", 10101,
                  {.article = 0, .total = 12, .field = "PPHDIPTG", .remarks = 15, .words = 13, .spelled = 12}, parent)
{
    using namespace CellGrid;
    QGridLayout *grid = incomeGrid(
        {"No.", "Penghasilan", "Jumlah Penghasilan yang terutang (Rp)", "Tarif (%)", "PPh yang dipotong (Rp)"});
    label(grid, 2, 0, "1");
    label(grid, 2, 1, "Bunga Simpanan yang dibayarkan oleh Koperasi");

    Cell interest = gross("JMLPHSL", 14);
    // The empty string means accepted, so the notice never blocks. With a minimum of 1000, an
    // interest of 1000 brings the notice and 1001 does not. The minimum is read when the rule
    // runs, since it is still 0 while the window is built.
    interest.rule = [this] {
        // Interest up to the minimum is accepted, with a notice: it bears no tax.
        if (amountOf(11) <= m_minimum)
            ShowInfo(
                QStringLiteral("Bunga Simpanan Koperasi Yang Dikenakan Pemotongan PPh Pasal 23 Minimal Lebih Besar "
                               "Dari Rp. ") +
                Fmt::amount(m_minimum));
        return QString();
    };
    Cell rateCell = rate(14, "TARIFPHSL", 12);
    rateCell.emptyIsZero = true;
    Cell tax = gross("PPHDIPTG", 15);
    tax.rule = [this] { return cF113307::taxRefusal(amountOf(11), amountOf(12), m_minimum); };
    grid->addWidget(addBox(11, interest, this), 2, 2);
    grid->addWidget(addBox(14, rateCell, this), 2, 3);
    grid->addWidget(addBox(12, tax, this), 2, 4);
    finishGrid(grid, 15, {txtFld(11), txtFld(14), txtFld(12)});
}

cF113307 *frmF113307::objF113307() const
{
    // The unchecked cast holds because makeRecord creates a cF113307.
    return static_cast<cF113307 *>(record());
}

std::unique_ptr<CertificateRecord> frmF113307::makeRecord() const
{
    return std::make_unique<cF113307>();
}

void frmF113307::recordOpened(bool asNew)
{
    // The base goes first: the next line needs the opened record.
    Pph23Window::recordOpened(asNew);
    m_minimum = objF113307()->GetBungaMinimal();
}

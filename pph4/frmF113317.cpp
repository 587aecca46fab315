/*
 * Builds the entry window for the final tax on the interest and discount of traded bonds. The
 * constructor makes three date pickers, then the numbered cells, and links them all into one path
 * of focus that ends at the check box and the save button. The amounts belong to cells, but the
 * dates do not: recordOpened copies them from the record into the pickers and handOver copies them
 * back. The check box acts at once, through Check12_Click, which has the record recalculate and
 * then shows the result.
 */
#include "pph4/frmF113317.h"

#include "pph4/Pph4Window.h"

#include "common/CellGrid.h"
#include "common/Formats.h"
#include "common/KeyAction.h"
#include "common/Services.h"
#include "library/core/Clock.h"
#include "library/core/Scaled.h"
#include "library/pph4/cF113317.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace {
CertificateWindow::Design windowDesign()
{
    CertificateWindow::Design d = Pph4Window::design(
        "frmF113317", "BUKTI PEMOTONGAN FINAL PPh PASAL 4 (2) ATAS BUNGA DAN DISKONTO OBLIGASI YANG DIPERDAGANGKAN",
        "F113317", 10141);
    d.boxes.total = 13;
    d.boxes.totalField = QStringLiteral("PPhFinal");
    // Replaces the whole set of names; those left out take their defaults, whatever
    // Pph4Window::design put there.
    d.names = {.array = "txtfld",
               .datePicker = "DTPicker4",
               .picker = "cmdNext",
               .close = "cmd_tutup",
               .help = "cmd_help",
               .newDraft = "CmdNew",
               .words = "txtterbilang"};
    d.remarks = 14;
    return d;
}

// The format comes from the regional settings, so the pickers show dates in the user's short form.
QDateEdit *bondPicker(const char *name, QWidget *parent)
{
    auto *p = new QDateEdit(parent);
    p->setObjectName(QString::fromLatin1(name));
    p->setCalendarPopup(true);
    p->setDisplayFormat(RegionalSettings::shortDateFormat());
    return p;
}
} // namespace

frmF113317::frmF113317(QWidget *parent) : CertificateWindow(windowDesign(), parent)
{
    using K = CellKind;
    using namespace CellGrid;
    // The pickers must exist before the rows table and the tab chain below, which copy these
    // pointers. Their numbers do not follow the screen: 2 comes first, then 1, then 3.
    DTPicker2 = bondPicker("DTPicker2", this);
    DTPicker1 = bondPicker("DTPicker1", this);
    DTPicker3 = bondPicker("DTPicker3", this);
    // The bond's dates only lead on: last interest date, acquisition, sale, the prices.
    KeyAction::onEnterOrTab(DTPicker2, [this] { DTPicker1->setFocus(); });
    KeyAction::onEnterOrTab(DTPicker1, [this] { DTPicker3->setFocus(); });
    KeyAction::onEnterOrTab(DTPicker3, [this] { txtFld(8)->setFocus(); });

    // Makes a rule that refuses zero and negative amounts. It keeps only the pointer to the
    // message, so pass a string literal, which outlives the window.
    auto positive = [this](int index, const char *text) {
        return [this, index, text] { return amountOf(index) > 0 ? QString() : QString::fromUtf8(text); };
    };
    Cell a1 = text("a1", 50);
    a1.rule = [this] { return Pph4Window::required(this, 4, QStringLiteral("Nama Obligasi Harus Diisi")); };
    a1.next = to(this, 5);
    Cell b1 = number("b1", K::Amount, true);
    b1.next = to(this, 6);
    Cell c1 = text("c1", 50);
    c1.rule = [this] { return Pph4Window::required(this, 6, QStringLiteral("Nomor Seri Obligasi Harus Diisi")); };
    c1.next = to(this, 7);
    Cell d1 = number("d1", K::Rate3, true);
    d1.maxLength = 6;
    // This rate has three decimals, so it is read with that scale and not through hundredthsOf,
    // which serves the tax rate in box 15. Six characters are enough for 12,125.
    d1.rule = [this] { return rateAboveZero(Scaled::readIndonesian(txtFld(7)->text().trimmed(), 3).value); };
    d1.next = [this]() -> QWidget * { return DTPicker2; };
    Cell h1 = number("h1", K::Amount, true);
    h1.next = to(this, 9);
    Cell i1 = number("i1", K::Amount, true);
    i1.next = to(this, 10);
    // Signed, because the discount is sale price less acquisition price: bought at 100 and sold at
    // 95 gives -5.
    Cell j2 = number("j2", K::SignedAmount, true);
    j2.next = to(this, 11);
    Cell k2 = number("k2", K::Amount, true);
    k2.next = to(this, 15);
    Cell jml = number("Jml", K::SignedAmount, true);
    jml.locked = true;
    jml.setter = false; // the sum is the record's
    Cell tarif = number("TARIF", K::Rate, true);
    tarif.rule = [this] { return rateAboveZero(hundredthsOf(15)); };
    tarif.next = to(this, 1);
    Cell holding = number("HoldingPeriode", K::Amount, true);
    // Three characters limit the period to 999 days, whether the box has the focus or not.
    holding.focusedLength = holding.maxLength = 3;
    holding.rule = positive(1, "Holding Periode Tidak Boleh Lebih Kecil Atau Sama Dengan Nol Hari");
    holding.next = to(this, 16);
    Cell time = number("TimePeriode", K::Amount, true);
    time.focusedLength = time.maxLength = 3;
    // The time period must be above zero and at least as long as the holding period in box 1. With
    // a holding period of 90 days, 60 is refused and 90 is accepted. The zero test comes first so
    // that an empty period gets its own message.
    time.rule = [this] {
        if (amountOf(16) <= 0)
            return QStringLiteral("Time Periode Tidak Boleh Lebih Kecil Atau Sama Dengan Nol Hari");
        if (amountOf(16) < amountOf(1))
            return QStringLiteral("Time Periode Tidak Boleh Lebih Kecil Dari Holding Periode");
        return QString();
    };
    time.next = to(this, 13);
    Cell tax = number("PPhFinal", K::SignedAmount, true);
    tax.next = to(this, 14);

    auto *grid = new QGridLayout;
    label(grid, 0, 1, "Uraian");
    label(grid, 0, 2, "Bunga / Diskonto");
    // Each row holds either a box or a picker. The picker rows carry index -1 and an empty Cell,
    // which are never used because the loop tests the picker first.
    const struct
    {
        const char *row, *caption;
        int index;
        Cell cell;
        QDateEdit *picker;
    } rows[] = {
        {"a.", "Nama obligasi", 4, a1, nullptr},
        {"b.", "Jumlah nilai nominal", 5, b1, nullptr},
        {"c.", "Nomor Seri", 6, c1, nullptr},
        {"d.", "Tingkat bunga/tahun (%)", 7, d1, nullptr},
        {"e.", "Tanggal jatuh tempo bunga terakhir", -1, Cell(), DTPicker2},
        {"f.", "Tanggal perolehan", -1, Cell(), DTPicker1},
        {"g.", "Tanggal penjualan", -1, Cell(), DTPicker3},
        {"h.", "Jumlah harga perolehan bersih  (tanpa bunga)", 8, h1, nullptr},
        {"i.", "Jumlah harga jual bersih (tanpa bunga)", 9, i1, nullptr},
        {"j.", "Diskonto (i-h)", 10, j2, nullptr},
        {"k.", "Bunga", 11, k2, nullptr},
        {"", "Jumlah", 12, jml, nullptr},
    };
    int line = 1;
    for (const auto &r : rows) {
        label(grid, line, 0, r.row);
        label(grid, line, 1, r.caption);
        if (r.picker)
            grid->addWidget(r.picker, line, 2);
        else
            grid->addWidget(addBox(r.index, r.cell, this), line, 2);
        ++line;
    }
    // Lays the formula out as a sentence: rate (box 15) times holding period (1) over time period
    // (16) times the sum of interest and discount, giving the tax (13).
    auto *final = new QHBoxLayout;
    final->addWidget(new QLabel(QStringLiteral("PPh Final ="), this));
    final->addWidget(addBox(15, tarif, this));
    final->addWidget(new QLabel(QStringLiteral("%   X  (Holding Periode"), this));
    final->addWidget(addBox(1, holding, this));
    final->addWidget(new QLabel(QStringLiteral(")  /  (Time Periode"), this));
    final->addWidget(addBox(16, time, this));
    final->addWidget(new QLabel(QStringLiteral(")  X  (jumlah bunga/diskonto obligasi)"), this));
    final->addWidget(addBox(13, tax, this));
    for (int i : {1, 16})
        txtFld(i)->setAlignment(Qt::AlignCenter);
    cellsLayout()->addLayout(grid);
    cellsLayout()->addLayout(final);
    // No order is passed here, because the check box does not exist yet; tabChain sets the full
    // order at the end.
    finishLayout();
    Check12 = new QCheckBox(
        QStringLiteral("PPh Final tidak dipotong (Pasal 5 Peraturan Pemerintah Nomor 6 Tahun 2002)"), this);
    Check12->setObjectName(QStringLiteral("Check12"));
    cellsLayout()->addWidget(Check12);
    // Box 14, the remarks, is not added in this constructor, so its next target is set only after
    // finishLayout.
    cell(14).next = [this]() -> QWidget * { return Check12; };
    // Uses clicked and not toggled: setChecked in recordOpened does not emit clicked, so opening a
    // record neither changes it nor recalculates it.
    connect(Check12, &QCheckBox::clicked, this, [this] { Trap([this] { Check12_Click(); }); });
    KeyAction::onEnterOrTab(Check12, [this] { saveOrClose()->setFocus(); });
    // Repeats the path of the next targets above and must be changed together with them. Box 12,
    // the locked sum, is left out.
    tabChain({txtFld(4), txtFld(5), txtFld(6), txtFld(7), DTPicker2, DTPicker1, DTPicker3, txtFld(8), txtFld(9),
              txtFld(10), txtFld(11), txtFld(15), txtFld(1), txtFld(16), txtFld(13), txtFld(14), Check12});
}

std::unique_ptr<CertificateRecord> frmF113317::makeRecord() const
{
    return std::make_unique<cF113317>();
}

QWidget *frmF113317::afterDate() const
{
    return txtFld(4);
}

// Fills the pickers and the check box from the record. A date the record lacks is shown as the
// certificate's own date, or as today when that is missing too, since a QDateEdit cannot be empty.
// handOver later stores whatever the pickers show, including such a filled-in date.
void frmF113317::recordOpened(bool)
{
    auto *r = static_cast<cF113317 *>(record());
    const QDate day = r->GetTanggal().isValid() ? r->GetTanggal() : Clock::today();
    const struct
    {
        QDateEdit *picker;
        QDate date;
    } dates[] = {
        {DTPicker2, r->GetTglJatuhTempo()}, {DTPicker1, r->GetTglPerolehan()}, {DTPicker3, r->GetTglPenjualan()}};
    for (const auto &d : dates)
        d.picker->setDate(d.date.isValid() ? d.date : day);
    Check12->setChecked(r->GetTidakDipotong().toInt() != 0);
}

// The order matters: the flag goes into the record first, the record recalculates with it, and
// only then are the boxes and the amount in words redrawn.
void frmF113317::Check12_Click()
{
    auto *r = static_cast<cF113317 *>(record());
    if (!r)
        return;
    r->LetTidakDipotong(Check12->isChecked() ? 1 : 0);
    r->Recalc(1);
    refreshBoxes();
    refreshTerbilang();
}

// Changing a picker does not touch the record, so this is where the three dates reach it. Keep the
// pairs the same as in recordOpened.
void frmF113317::handOver()
{
    auto *r = static_cast<cF113317 *>(record());
    r->LetTglJatuhTempo(DTPicker2->date());
    r->LetTglPerolehan(DTPicker1->date());
    r->LetTglPenjualan(DTPicker3->date());
}

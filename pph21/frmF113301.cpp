/*
 * Lays out eight income rows as boxes tied to record fields, each box carrying its field, an
 * optional check and the box that takes the focus next. Rows 1, 5 and 7 are locked and filled
 * through a modal dialog that writes to the same record, after which the boxes are read again from
 * it. The two combo boxes store only the index of the chosen kind, and the dialog reads that index
 * back. Boxes are created first and placed in the grid afterwards, so a row of the layout table
 * may only name boxes already added.
 */
#include "pph21/frmF113301.h"

#include "common/CellGrid.h"
#include "pph21/frmInputPTKP.h"

#include "common/KeyAction.h"
#include "common/NpwpEdit.h"
#include "common/Services.h"
#include "common/Validation.h"
#include "library/pph21/cF113301.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace {
// The recipients of row 7, whose choice the certificate keeps.
QStringList kinds8()
{
    // The position in this list is what the record stores and what the PTKP dialog tests: index 0
    // opens its allowance fields, 1 and 2 disable them. Reordering the entries would change the
    // meaning of stored certificates.
    return {QStringLiteral("Pegawai Honorer"),
            QStringLiteral("Mantan Pegawai Penerima Jasa Produksi,Tantiem,Gratifikasi,Bonus"),
            QStringLiteral("Penerima Honorarium atau Imbalan Lainnya")};
}

CertificateWindow::Design windowDesign()
{
    // The numbers are txtFld indices and must agree with the boxes used in the constructor: 25 is
    // the box added there for JmlB6, and 4, 5 and 2 return in its tab order.
    return {.windowName = "frmF113301",
            .caption = "BUKTI PEMOTONGAN PPH PASAL 21",
            .formCode = "F113301",
            .helpContext = 10043,
            .boxes = {.npwp = 0,
                      .nama = 1,
                      .alamat = 29,
                      .masa = 63,
                      .tahun = 64,
                      .pemb = 28,
                      .nameLT = 4,
                      .addressLT = 5,
                      .number = 2,
                      .total = 25,
                      .totalField = QStringLiteral("JmlB6")}};
}

const QString Progressive = QStringLiteral("Perhitungan Tarif PPh Pasal 17 (Progressif)");
const QString Manual = QStringLiteral("Input Manual");
} // namespace

frmF113301::frmF113301(QWidget *parent) : CertificateWindow(windowDesign(), parent)
{
    using K = CellKind;
    using namespace CellGrid;
    QGridLayout *grid = headers({"No.", "Jenis Penghasilan", "Jumlah Penghasilan Bruto (Rp.)",
                                 "Perkiraan Penghasilan Neto (%)", "Tarif (%)", "PPh yang dipotong (Rp.)"});
    // The box is looked up when the focus moves, not when the cell is built, so a cell can lead to
    // one added later: row 1's gross names box 31 before that exists.
    auto to = [this](int i) { return [this, i]() -> QWidget * { return txtFld(i); }; };
    auto cellOf = [](const char *field, K kind, bool locked) {
        Cell c = number(field, kind, true, true);
        c.locked = locked;
        return c;
    };
    // The rule for the field is made once and kept in the closure, while both amounts are read
    // afresh at each check, so a changed gross counts at once.
    auto tax = [this, cellOf](const char *field, int gross, int self, bool locked) {
        Cell c = cellOf(field, K::Amount, locked);
        c.rule = [this, gross, self, rule = formTaxRule(QString::fromLatin1(field))] {
            return rule(amountOf(gross), amountOf(self));
        };
        return c;
    };
    // With a gross of 0 the result is an empty string and the rate is not looked at, so an unused
    // row can keep a zero rate.
    auto rateCheck = [this](int gross, int self) {
        return [this, gross, self] { return amountOf(gross) != 0 ? rateAboveZero(hundredthsOf(self)) : QString(); };
    };

    // Combo1 stays empty here and gets its entries in recordOpened.
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo2 = new QComboBox(this);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    Combo2->addItems(kinds8()); // the window is laid out for its longest kind
    // The captions read the same but carry different shortcut letters, P, E and R, so each button
    // can be reached from the keyboard on its own.
    const char *captions[] = {"&Perhitungan", "P&erhitungan", "Pe&rhitungan"};
    for (int i = 0; i < 3; ++i) {
        cmdPerhitungan[i] = new QPushButton(QString::fromLatin1(captions[i]), this);
        cmdPerhitungan[i]->setObjectName(QStringLiteral("cmdPerhitungan(%1)").arg(i));
        cmdPerhitungan[i]->setAutoDefault(false);
        // The captured i becomes the dialog's iOptCase, so the button's position decides which row
        // is computed: 0 for row 1, 1 for row 5, 2 for row 7.
        Validation::onAction(cmdPerhitungan[i], [this, i] { cmdPerhitungan_Click(i); });
    }
    auto toButton = [this](int i) { return [this, i]() -> QWidget * { return cmdPerhitungan[i]; }; };

    struct Line
    {
        const char *no, *label;
        QWidget *kind;
        int gross, net, rate, tax;
        int button;
    };
    // Row 1: the PTKP dialog fills gross and tax.
    Cell c = cellOf("B13", K::Amount, true);
    c.next = to(31);
    addBox(6, c, this);
    c = cellOf("B15", K::Rate, true);
    c.next = to(7);
    addBox(31, c, this);
    c = tax("B16", 6, 7, true);
    c.next = to(10);
    addBox(7, c, this);
    // Rows 2 to 4: typed gross, the rate and tax from the library.
    const struct
    {
        int gross, rate, taxBox;
        const char *g, *r, *t;
        int next;
    } typed[] = {
        {10, 33, 11, "B33", "B35", "B36", 12},
        {12, 34, 13, "B43", "B45", "B46", 14},
        {14, 35, 15, "B53", "B55", "B56", -1},
    };
    // The last row has no typed row after it, so its -1 sends the focus to the second button,
    // which computes the locked row 5. The explicit std::function is needed because the two
    // lambdas have different types and the conditional needs a common one.
    for (const auto &t : typed) {
        c = cellOf(t.g, K::Amount, false);
        // The typed gross skips its own locked rate and tax: box 10 leads to 12, not to 33 or 11.
        c.next = t.next < 0 ? std::function<QWidget *()>(toButton(1)) : to(t.next);
        addBox(t.gross, c, this);
        c = cellOf(t.r, K::Rate, true);
        c.next = to(t.taxBox);
        addBox(t.rate, c, this)->setToolTip(Progressive);
        c = tax(t.t, t.gross, t.taxBox, true);
        c.next = t.next < 0 ? std::function<QWidget *()>(toButton(1)) : to(t.next);
        addBox(t.taxBox, c, this);
    }
    // Row 5: the PTKP dialog again.
    c = cellOf("B63", K::Amount, true);
    c.next = to(36);
    addBox(16, c, this);
    c = cellOf("B65", K::Rate, true);
    c.next = to(17);
    addBox(36, c, this)->setToolTip(Progressive);
    c = tax("B66", 16, 17, true);
    c.next = to(18);
    addBox(17, c, this);
    // Row 6: typed by hand.
    c = cellOf("B73", K::Amount, false);
    // The rate in box 37 is passed over, so typing goes from the gross straight to the tax.
    c.next = to(19);
    addBox(18, c, this)->setToolTip(Manual);
    c = cellOf("B75", K::Rate, false);
    c.rule = rateCheck(18, 37);
    c.next = to(19);
    QLineEdit *b75 = addBox(37, c, this);
    // The rate can be changed but only a mouse click reaches it, which is why it is also missing
    // from the tab order below.
    b75->setFocusPolicy(Qt::ClickFocus);
    b75->setStyleSheet(QStringLiteral("QLineEdit { background: palette(tooltip-base); }"));
    c = tax("B76", 18, 19, false);
    c.next = [this]() -> QWidget * { return Combo2; };
    addBox(19, c, this)->setToolTip(Manual);
    // Row 7: the PTKP dialog.
    c = cellOf("B83", K::Amount, true);
    c.next = to(38);
    addBox(20, c, this);
    c = cellOf("B85", K::Rate, true);
    c.next = to(21);
    addBox(38, c, this)->setToolTip(Progressive);
    c = tax("B86", 20, 21, true);
    c.next = to(22);
    addBox(21, c, this);
    // Row 8: every cell typed.
    c = cellOf("B93", K::Amount, false);
    c.next = to(23);
    addBox(22, c, this);
    // The only box in the net income column; its percentage is checked against the same gross as
    // the rate.
    c = cellOf("B94", K::Percent, false);
    c.rule = rateCheck(22, 23);
    c.next = to(39);
    addBox(23, c, this);
    c = cellOf("B95", K::Rate, false);
    c.rule = rateCheck(22, 39);
    c.next = to(24);
    addBox(39, c, this);
    c = tax("B96", 22, 24, false);
    c.next = to(49);
    addBox(24, c, this);
    // The total is displayed and not entered, hence a locked cell marked as having no setter.
    c = cellOf("JmlB6", K::Amount, true);
    c.setter = false;
    addBox(25, c, this);
    // Box 27 is bound to the NPWP field but is hidden and gets no place in the grid.
    Cell hidden = shaded();
    hidden.field = QStringLiteral("NPWP");
    addBox(27, hidden, this)->hide();

    // A net of -1 leaves the fourth column empty, and a button of -1 means the row has none. A row
    // has either a label or a combo box; the null label is not read when kind is set.
    const Line lines[] = {
        {"1.", nullptr, Combo1, 6, -1, 31, 7, 0},
        {"2.", "Hadiah atau Penghargaan", nullptr, 10, -1, 33, 11, -1},
        {"3.", "Komisi Petugas Dinas Luar Asuransi", nullptr, 12, -1, 34, 13, -1},
        {"4.", "Komisi Petugas Penjaja Barang Dagangan", nullptr, 14, -1, 35, 15, -1},
        {"5.", "Komisi Distributor MLM/direct selling", nullptr, 16, -1, 36, 17, 1},
        {"6.", "Penarikan Dana pada Dana Pensiun", nullptr, 18, -1, 37, 19, -1},
        {"7.", nullptr, Combo2, 20, -1, 38, 21, 2},
        {"8.", "Honorarium atau Imbalan lainnya yang dibayarkan kepada Tenaga Ahli", nullptr, 22, 23, 39, 24, -1},
    };
    int row = 2;
    for (const Line &l : lines) {
        label(grid, row, 0, l.no);
        if (l.kind)
            grid->addWidget(l.kind, row, 1);
        else
            label(grid, row, 1, l.label);
        grid->addWidget(txtFld(l.gross), row, 2);
        if (l.net >= 0)
            grid->addWidget(txtFld(l.net), row, 3);
        grid->addWidget(txtFld(l.rate), row, 4);
        grid->addWidget(txtFld(l.tax), row, 5);
        if (l.button >= 0)
            grid->addWidget(cmdPerhitungan[l.button], row, 6);
        ++row;
    }
    // After eight rows starting at 2, row is 10, so the total lands directly below the last tax
    // box.
    label(grid, row, 4, "Jumlah");
    grid->addWidget(txtFld(25), row, 5);
    cellsLayout()->addLayout(grid);
    finishLayout();

    for (QComboBox *combo : {Combo1, Combo2}) {
        const int which = combo == Combo1 ? 1 : 2;
        combo->installEventFilter(this);
        // The validator is what carries the choice into the record.
        Validation::setValidator(combo, [this, which] { return Combo_Validate(which); });
        // Enter and Tab run the pending validation instead of moving the focus themselves;
        // Combo_Validate then sends it to the row's button.
        KeyAction::onEnterOrTab(combo, [] { Validation::validatePending(); });
    }
    // Locked boxes are left out, and so is box 37.
    QList<QWidget *> order{static_cast<QWidget *>(mskNPWPLT),
                           txtFld(4),
                           txtFld(5),
                           txtFld(2),
                           datePicker,
                           Combo1,
                           cmdPerhitungan[0],
                           txtFld(10),
                           txtFld(12),
                           txtFld(14),
                           cmdPerhitungan[1],
                           txtFld(18),
                           txtFld(19),
                           Combo2,
                           cmdPerhitungan[2],
                           txtFld(22),
                           txtFld(23),
                           txtFld(39),
                           txtFld(24),
                           txtFld(49),
                           cmdSimpan,
                           closeButton,
                           helpButton};
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

cF113301 *frmF113301::objF113301() const
{
    // The cast holds because makeRecord creates no other type. A null record stays null, and the
    // handlers below test for that.
    return static_cast<cF113301 *>(record());
}

std::unique_ptr<CertificateRecord> frmF113301::makeRecord() const
{
    return std::make_unique<cF113301>();
}

QWidget *frmF113301::afterDate() const
{
    return Combo1;
}

void frmF113301::recordOpened(bool asNew)
{
    // The entries must be in place before an index is selected, because an empty combo box has
    // nothing to select. A new certificate starts at the first kind, an existing one at its stored
    // indices.
    Combo1->clear();
    Combo1->addItems({QStringLiteral("Upah Harian/Mingguan"), QStringLiteral("Upah Satuan"),
                      QStringLiteral("Upah Borongan/Uang Saku Harian")});
    Combo2->clear();
    Combo2->addItems(kinds8());
    Combo1->setCurrentIndex(asNew ? 0 : objF113301()->GetCmb1());
    Combo2->setCurrentIndex(asNew ? 0 : objF113301()->GetCmb8());
}

bool frmF113301::eventFilter(QObject *watched, QEvent *event)
{
    // A kind is chosen with the mouse or the arrow keys: typed keys are dropped.
    if ((watched == Combo1 || watched == Combo2) && event->type() == QEvent::KeyPress) {
        // Arrow keys carry no text and pass. Return, Enter and Tab do carry text, so they are
        // named as exceptions; without them the keyboard could not leave the box. A dropped letter
        // would otherwise jump to an entry starting with it.
        auto *key = static_cast<QKeyEvent *>(event);
        if (!key->text().isEmpty() && key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter &&
            key->key() != Qt::Key_Tab)
            return true;
    }
    return CertificateWindow::eventFilter(watched, event);
}

bool frmF113301::Combo_Validate(int which)
{
    QComboBox *combo = which == 1 ? Combo1 : Combo2;
    // Without an open record nothing is stored, but the focus still moves on.
    if (cF113301 *r = objF113301()) {
        if (which == 1)
            r->LetCmb1(combo->currentIndex());
        else
            r->LetCmb8(combo->currentIndex());
    }
    // The focus moves only while the combo box still has it. When a click elsewhere caused the
    // validation, the clicked widget keeps it.
    if (QApplication::focusWidget() == combo)
        cmdPerhitungan[which == 1 ? 0 : 2]->setFocus();
    return true;
}

void frmF113301::cmdPerhitungan_Click(int index)
{
    if (!objF113301())
        return;
    // Both members are set before showModal because the dialog reads them while loading. It works
    // on the window's own record through a plain pointer, so that record must live until showModal
    // returns.
    frmInputPTKP dialog;
    dialog.iOptCase = index;
    dialog.objF113301 = objF113301();
    dialog.showModal(this);
    // The dialog changes the record and not these boxes, so they are refreshed afterwards; closing
    // it without OK simply shows the old values again.
    refreshBoxes();
    refreshTerbilang();
    cmdPerhitungan[index]->setFocus();
}

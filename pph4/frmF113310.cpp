/*
 * Builds the certificate for interest and discounts from the Rows table, which says for each row
 * whether it has an exemption button and a choice of deposit place. buildRows creates the widgets
 * and their focus rules, and the constructor then chains them for tabbing. Clicks on the buttons
 * and options write to the record. In the other direction, recordOpened and activated set the
 * widgets from the record. bSKB keeps which rows are exempt, and the rate and tax cells consult it
 * whenever focus moves or a tax is checked.
 */
#include "pph4/frmF113310.h"

#include "pph4/Pph4Window.h"

#include "common/CellGrid.h"
#include "common/ChildWindow.h"
#include "common/Services.h"
#include "common/WindowRegistry.h"
#include "library/pph4/cF113310.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {
// A row of the certificate: its boxes, its exemption button (-1: none) and its
// place options (0: none).
struct Row
{
    // field is the row name handed to numberedRow for the amounts. Row 6 has no caption because
    // its kind of income is typed into KindBox.
    const char *number, *caption, *field;
    int gross, rate, tax, skb, place;
};
// skb counts from 0 and place from 1. In rows with both, place is skb + 1 (row 1a has 0 and 1),
// and loadPlaces and Opt_Click rely on this when they call skbRow with place - 1. Gross box 26
// marks row 6 in the code below, so renumbering that box means changing those tests too.
const Row Rows[] = {
    {"1.", "Deposito Bejangka\na. Rupiah", "1A", 58, 57, 56, 0, 1},
    {"", "b. Valuta Asing dengan Premi Forward", "1B", 55, 54, 53, 1, 2},
    {"", "c. Valuta Asing tanpa Premi Forward", "1C", 52, 51, 50, 2, 3},
    {"2.", "Sertifikat Deposito", "2", 49, 48, 47, 3, 4},
    {"3.", "T a b u n g a n", "3", 36, 45, 46, 4, 5},
    {"4.", "Sertifikat Bank Indonesia", "4", 35, 33, 32, 5, 0},
    {"5.", "Jasa Giro", "5", 22, 23, 24, -1, 0},
    {"6.", "", "6", 26, 27, 28, -1, 0},
};
constexpr int KindBox = 25; // the kind of income of row 6
const QString Caption = QStringLiteral("BUKTI PEMOTONGAN PPh BUNGA DEPOSITO/TABUNGAN, DISKONTO SBI, JASA GIRO (FINAL)");

CertificateWindow::Design windowDesign()
{
    CertificateWindow::Design d = Pph4Window::design("frmF113310", Caption.toLatin1().constData(), "F113310", 10117);
    // Replaces the whole set of box numbers that Pph4Window::design returned, so the total and its
    // field have to be named here as well.
    d.boxes = {.npwp = 1,
               .nama = 0,
               .alamat = 3,
               .masa = 9,
               .tahun = 10,
               .pemb = 8,
               .nameLT = 5,
               .addressLT = 4,
               .number = 11,
               .total = 29,
               .totalField = QStringLiteral("JmlB5")};
    d.remarks = 15;
    d.wordsBox = 12;
    d.kindFrom = CertificateWindow::KindFrom::JenisBukti;
    // The keys are the values of kind() tested further down: 1 for a resident, 2 for a
    // non-resident.
    d.kindCaptions = {{1, Caption + QStringLiteral("(WAJIB PAJAK DALAM NEGERI)")},
                      {2, Caption + QStringLiteral("(WAJIB PAJAK LUAR NEGERI)")}};
    d.cancelToNpwp = true;
    return d;
}

} // namespace

// buildRows has to run first, because the tab chain collects the buttons, options and boxes it
// creates. Row 1a, for example, adds button 0, its DN and LN options, then boxes 58, 57 and 56.
// Box 15, the remarks, closes the chain.
frmF113310::frmF113310(QWidget *parent) : CertificateWindow(windowDesign(), parent)
{
    buildRows();
    finishLayout();
    QList<QWidget *> order;
    for (const Row &row : Rows) {
        if (row.skb >= 0)
            order << skbButton(row.skb);
        if (row.place > 0)
            order << OptDN[size_t(row.place)] << OptLN[size_t(row.place)];
        if (row.gross == 26)
            order << txtFld(KindBox);
        order << txtFld(row.gross) << txtFld(row.rate) << txtFld(row.tax);
    }
    tabChain(order << txtFld(15));
}

// Walks the table once, placing each entry in the grid and adjusting the standard tax cells for
// exemptions and for the typed kind of row 6.
void frmF113310::buildRows()
{
    using namespace CellGrid;
    QGridLayout *grid =
        headers({"No.", "Jenis Penghasilan", "Tempat Penyimpanan", "Jumlah Bruto Bunga / Diskonto / Jasa Giro (Rp.)",
                 "Tarif (%)", "PPh Yang Dipotong (Rp.)"});
    const int count = int(std::size(Rows));
    for (int r = 0; r < count; ++r) {
        const Row &row = Rows[r];
        const Row *next = r + 1 < count ? &Rows[r + 1] : nullptr;
        // The first table row goes to grid row 2, so the eight rows end at 9 and the total takes
        // row 10.
        const int line = r + 2;
        label(grid, line, 0, row.number);
        // The caption and the exemption button side by side, never one over the other.
        auto *what = new QHBoxLayout;
        if (row.gross == 26) {
            Cell kind = text("B62", 50);
            kind.next = to(this, row.gross);
            what->addWidget(addBox(KindBox, kind, this));
        } else {
            auto *caption = new QLabel(QString::fromUtf8(row.caption), this);
            caption->setWordWrap(true);
            what->addWidget(caption, 1);
        }
        if (row.skb >= 0) {
            auto *b = new QPushButton(QStringLiteral("SKB PPh"), this);
            b->setObjectName(QStringLiteral("cmdSKB(%1)").arg(row.skb));
            b->setAutoDefault(false);
            cmdSKB[size_t(row.skb)] = b;
            connect(b, &QPushButton::clicked, this, [this, i = row.skb] { Trap([this, i] { cmdSKB_Click(i); }); });
            what->addWidget(b);
        }
        grid->addLayout(what, line, 1, row.gross == 26 ? Qt::AlignRight : Qt::Alignment());
        if (row.place > 0) {
            auto *pair = new QHBoxLayout;
            // Each row needs a group of its own. The radio buttons all have this window as parent,
            // and without groups Qt would allow just one checked option among all the rows.
            auto *group = new QButtonGroup(this);
            places[size_t(row.place)] = group;
            for (bool domestic : {true, false}) {
                auto *o = new QRadioButton(domestic ? QStringLiteral("DN") : QStringLiteral("LN"), this);
                o->setObjectName(QStringLiteral("%1(%2)")
                                     .arg(domestic ? QStringLiteral("OptDN") : QStringLiteral("OptLN"))
                                     .arg(row.place));
                group->addButton(o);
                pair->addWidget(o);
                (domestic ? OptDN : OptLN)[size_t(row.place)] = o;
                connect(o, &QRadioButton::clicked, this,
                        [this, p = row.place, domestic] { Trap([&] { Opt_Click(p, domestic); }); });
            }
            grid->addLayout(pair, line, 2);
        }
        // Where the focus goes after a row's tax (and after its rate while the tax is locked).
        auto after = [this, next]() -> QWidget * {
            // The state of the next button is read when focus moves. From row 1a a resident's
            // certificate goes to exemption button 1, while a non-resident's, with its buttons
            // disabled, goes to box 55. Row 5 leads to box 25, so that the kind of income comes
            // before its amount.
            if (!next)
                return txtFld(15);
            if (next->skb >= 0 && skbButton(next->skb)->isEnabled())
                return skbButton(next->skb);
            return txtFld(next->gross == 26 ? KindBox : next->gross);
        };
        const TaxRow boxes{row.gross, row.rate, row.tax};
        TaxCells cells = taxCells(boxes, numberedRow(QString::fromLatin1(row.field)), after);
        // Replaces the standard step from rate to tax: an exempt row has its tax box locked, so
        // focus skips to the next row.
        cells.rate.next = [this, row, after]() -> QWidget * {
            return row.skb >= 0 && exempt(row.skb) ? after() : txtFld(row.tax);
        };
        // The kind of income is demanded only once row 6 has a tax above 0; an unused row can be
        // left empty.
        if (row.gross == 26)
            cells.tax.divert = [this, row] {
                if (txtFld(KindBox)->text().isEmpty() && amountOf(row.tax) > 0)
                    return Divert{QStringLiteral("Jenis Penghasilan Harus Diisi"), txtFld(KindBox)};
                return Divert();
            };
        // The standard rule is copied into taxed before the assignment replaces it, so the new
        // rule can still call it for rows that are not exempt.
        if (row.skb >= 0)
            cells.tax.rule = [this, row, taxed = cells.tax.rule] {
                return exempt(row.skb) ? QString() : taxed(); // a locked tax is the letter's 0
            };
        addTaxRow(grid, line, 3, boxes, cells);
    }
    addTotal(grid, count + 2, 5, 29, QStringLiteral("JmlB5"));
    cellsLayout()->addLayout(grid);
}

std::unique_ptr<CertificateRecord> frmF113310::makeRecord() const
{
    return std::make_unique<cF113310>();
}

bool frmF113310::resident() const
{
    return kind() == 1;
}

// The first exemption button is disabled for a non-resident, and focus then starts at box 58, the
// gross amount of row 1a.
QWidget *frmF113310::afterDate() const
{
    return skbButton(0)->isEnabled() ? static_cast<QWidget *>(skbButton(0)) : txtFld(Rows[0].gross);
}

// Exemption letters and the place of deposit are open to residents only. Enabling is set both ways
// on each call, so a resident's record opened after a non-resident's gets its controls back.
void frmF113310::recordOpened(bool)
{
    const bool nonResident = kind() == 2;
    for (QPushButton *b : cmdSKB)
        b->setEnabled(!nonResident);
    // Places count from 1; element 0 of these arrays is never filled and stays null.
    for (int p = 1; p <= 5; ++p) {
        OptDN[size_t(p)]->setEnabled(!nonResident);
        OptLN[size_t(p)]->setEnabled(!nonResident);
    }
    loadPlaces();
}

// Three cases: when GetOPTWP gives 1, the options follow the DN and LN fields of the record;
// otherwise kind 2 clears them all, and any other kind leaves them untouched.
void frmF113310::loadPlaces()
{
    auto *r = static_cast<cF113310 *>(record());
    const bool fromRecord = r && r->GetOPTWP().toInt() == 1;
    if (!fromRecord && kind() != 2)
        return; // the options stay as they are
    for (int p = 1; p <= 5; ++p) {
        const QString row = cF113310::skbRow(p - 1);
        QButtonGroup *group = places[size_t(p)];
        group->setExclusive(false); // so that both may be cleared
        OptDN[size_t(p)]->setChecked(fromRecord && r->get(QStringLiteral("DN") + row).toInt() == 1);
        OptLN[size_t(p)]->setChecked(fromRecord && r->get(QStringLiteral("LN") + row).toInt() == 1);
        group->setExclusive(true);
    }
}

void frmF113310::activated()
{
    // The exemption of every row as the record holds it: the lock only; the
    // tax is the record's own.
    auto *r = static_cast<cF113310 *>(record());
    // Without a record every row counts as not exempt and is unlocked.
    for (int i = 0; i < 6; ++i) {
        bSKB[size_t(i)] = r && !r->GetNoSKB(i).isEmpty();
        setRowLock(i, bSKB[size_t(i)]);
    }
}

// Finds the row by its exemption index. Rows 5 and 6 carry -1 and so never match an index from 0
// to 5. A locked box can still be clicked but is left out of tabbing, and the flags of its cell
// change together with the widget.
void frmF113310::setRowLock(int index, bool locked)
{
    for (const Row &row : Rows) {
        if (row.skb != index)
            continue;
        QLineEdit *tax = txtFld(row.tax);
        Look::setReadOnly(tax, locked);
        tax->setFocusPolicy(locked ? Qt::ClickFocus : Qt::StrongFocus);
        cell(row.tax).locked = locked;
        cell(row.tax).setter = !locked;
    }
}

// Asks for the exemption letter of a row and applies it. The dialog exchanges values through
// properties: strNoSKB goes in before it is shown, bOK and strOutput come back. Leaving it without
// bOK changes nothing.
void frmF113310::cmdSKB_Click(int index)
{
    auto *r = static_cast<cF113310 *>(record());
    if (!r)
        return;
    std::unique_ptr<ChildWindow> dialog(WindowRegistry::create(QStringLiteral("frmInputSKB")));
    dialog->setProperty("strNoSKB", r->GetNoSKB(index));
    dialog->showModal(this);
    if (!dialog->property("bOK").toBool())
        return;
    const QString output = dialog->property("strOutput").toString();
    r->LetNoSKB(index, output);
    bSKB[size_t(index)] = !output.trimmed().isEmpty();
    setRowLock(index, bSKB[size_t(index)]);
    // The letter must be in the record before the recalculation, and the boxes and the amount in
    // words are refreshed only after it, or they would show the old figures.
    r->Recalc(1);
    refreshBoxes();
    refreshTerbilang();
}

// Writes both fields of the row so that they stay opposite: choosing LN in row 2 sets its LN field
// to 1 and its DN field to 0.
void frmF113310::Opt_Click(int row, bool domestic)
{
    auto *r = static_cast<cF113310 *>(record());
    if (!r)
        return;
    const QString name = cF113310::skbRow(row - 1);
    QRadioButton *clicked = (domestic ? OptDN : OptLN)[size_t(row)];
    const int chosen = clicked->isChecked() ? 1 : 0;
    r->set((domestic ? QStringLiteral("DN") : QStringLiteral("LN")) + name, chosen);
    r->set((domestic ? QStringLiteral("LN") : QStringLiteral("DN")) + name, 1 - chosen);
}

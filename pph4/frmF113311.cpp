/*
 * Builds the certificate for share sales on an exchange: a list of exchanges above two rows of
 * value, rate and tax. The exchange is not one of the numbered boxes, so this class carries it
 * itself. recordOpened fills the list and selects a name, while activated, handOver and
 * Combo1_Validate copy the selected name into the record. Whatever refills the list has to select
 * a name again afterwards.
 */
#include "pph4/frmF113311.h"

#include "pph4/Pph4Window.h"

#include "common/CellGrid.h"
#include "common/KeyAction.h"
#include "common/Services.h"
#include "common/Validation.h"
#include "common/WindowRegistry.h"
#include "library/pph4/cD113207.h"
#include "library/pph4/cD113208.h"
#include "library/pph4/cF113311.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace {

CertificateWindow::Design windowDesign()
{
    CertificateWindow::Design d = Pph4Window::design(
        "frmF113311",
        "BUKTI PEMOTONGAN PPh FINAL PASAL 4 AYAT (2) ATAS PENJUALAN SAHAM YANG DIPERDAGANGKAN DI BURSA EFEK", "F113311",
        10120, "frmD113208");
    d.boxes.total = 8;
    d.boxes.totalField = QStringLiteral("JmlB5");
    d.remarks = 13;
    d.wordsBox = 9;
    d.cancelToNpwp = true;
    // Checked by both share-sale lists: the daily gross values and the brokers'.
    d.listCheck = [](const CertificateWindow &w, const QString &noBukti) {
        cD113207().UpdList(QStringLiteral("D113207"), w.month(), w.year(), w.revision(), noBukti, 0);
        cD113208().UpdList(QStringLiteral("D113208"), w.month(), w.year(), w.revision(), noBukti, 0);
    };
    return d;
}

} // namespace

frmF113311::frmF113311(QWidget *parent) : CertificateWindow(windowDesign(), parent)
{
    using namespace CellGrid;
    auto *exchange = new QFormLayout;
    auto *row = new QHBoxLayout;
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setEditable(false);
    Combo1->installEventFilter(this);
    auto *add = new QPushButton(QStringLiteral("Tambah Bursa"), this);
    add->setObjectName(QStringLiteral("Command1"));
    add->setAutoDefault(false);
    Validation::setCausesValidation(add, false); // the way out of an empty exchange box
    row->addWidget(Combo1, 1);
    row->addWidget(add);
    exchange->addRow(QStringLiteral("Nama Bursa"), row);
    cellsLayout()->addLayout(exchange);
    Validation::setValidator(Combo1, [this] { return Combo1_Validate(); });
    // Enter and Tab only trigger the validation; Combo1_Validate itself moves focus on to box 4.
    KeyAction::onEnterOrTab(Combo1, [] { Validation::validatePending(); });
    connect(add, &QPushButton::clicked, this, [this] { Trap([this] { Command1_Click(); }); });

    QGridLayout *grid =
        headers({"No.", "Uraian", "Nilai Transaksi Penjualan (Rp.)", "Tarif  (%)", "PPh Yang Dipotong (Rp.)"});
    // The founders' shares and the others: value, rate and tax.
    const struct
    {
        // next is the box that follows the tax: row 1 leads to box 5, the value of row 2, and row
        // 2 to box 13, the remarks. Within boxes the order is value, rate, tax, so row 1 has 4, 11
        // and 6.
        const char *number, *caption, *row;
        TaxRow boxes;
        int next;
    } rows[] = {{"1.", "Saham Pendiri", "1", {4, 11, 6}, 5}, {"2.", "Bukan Saham Pendiri", "2", {5, 12, 7}, 13}};
    // The two rows take grid rows 2 and 3, which leaves line at 4 for the total.
    int line = 2;
    for (const auto &r : rows) {
        label(grid, line, 0, r.number);
        label(grid, line, 1, r.caption);
        addTaxRow(grid, line, 2, r.boxes, numberedRow(QString::fromLatin1(r.row)), to(this, r.next));
        ++line;
    }
    addTotal(grid, line, 4, 8, QStringLiteral("JmlB5"));
    finishLayout(grid, {Combo1, add, txtFld(4), txtFld(11), txtFld(6), txtFld(5), txtFld(12), txtFld(7)});
}

bool frmF113311::eventFilter(QObject *watched, QEvent *event)
{
    // A name is picked from the list, never typed.
    if (watched == Combo1 && event->type() == QEvent::KeyPress) {
        // Keys with printable text, the space bar included, stop here. Arrow keys, Enter and Tab
        // carry none and pass on to the base class, so the list can still be operated from the
        // keyboard.
        auto *key = static_cast<QKeyEvent *>(event);
        const QString text = key->text();
        if (!text.isEmpty() && text.at(0).isPrint())
            return true;
    }
    return CertificateWindow::eventFilter(watched, event);
}

std::unique_ptr<CertificateRecord> frmF113311::makeRecord() const
{
    return std::make_unique<cF113311>();
}

QWidget *frmF113311::afterDate() const
{
    return Combo1;
}

// Clearing the list also loses the selection, so both callers choose an entry again afterwards.
// With no exchanges stored the list stays empty.
void frmF113311::getBursa()
{
    Combo1->clear();
    Recordset rs = cF113311().GetDaftarBursa();
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext())
        Combo1->addItem(rs.text(QStringLiteral("BURSA")));
}

void frmF113311::recordOpened(bool asNew)
{
    getBursa();
    if (asNew) {
        // A new certificate starts with the first exchange, or with no selection (-1) when there
        // is none.
        Combo1->setCurrentIndex(Combo1->count() > 0 ? 0 : -1);
        return;
    }
    // The certificate's own exchange, kept even when the list no longer names it.
    const QString stored = record()->get(QStringLiteral("BURSA")).toString();
    // findText compares the whole name and its case by default, so a stored name that differs only
    // in case is added as an entry of its own.
    int at = Combo1->findText(stored);
    if (at < 0 && !stored.isEmpty()) {
        Combo1->addItem(stored);
        at = Combo1->count() - 1;
    }
    // When the record has no exchange, at is still -1 and nothing is selected; Combo1_Validate
    // then asks for one.
    Combo1->setCurrentIndex(at);
}

// Puts the displayed exchange into the record, so a preselected name counts even if the user never
// touches the list.
void frmF113311::activated()
{
    if (record())
        static_cast<cF113311 *>(record())->LetBURSA(Combo1->currentText());
}

// Needs an open record, since the pointer is used without a test.
void frmF113311::handOver()
{
    static_cast<cF113311 *>(record())->LetBURSA(Combo1->currentText());
}

// A refusal on BURSA has to be pointed to the list here; other fields are left to the base class.
QWidget *frmF113311::refusedAt(const QString &field) const
{
    return field == QLatin1String("BURSA") ? Combo1 : CertificateWindow::refusedAt(field);
}

// An empty choice is refused with a message and keeps focus on the list. Otherwise the name goes
// to the record.
bool frmF113311::Combo1_Validate()
{
    if (Combo1->currentText().isEmpty()) {
        ShowInfo(cF113311::noExchange());
        Combo1->setFocus();
        return false;
    }
    if (record())
        static_cast<cF113311 *>(record())->LetBURSA(Combo1->currentText());
    // Focus moves to the first value only if it is still on the list. If the user has already
    // clicked another box, it stays there.
    if (Combo1->hasFocus())
        txtFld(4)->setFocus();
    return true;
}

void frmF113311::Command1_Click()
{
    // Read before getBursa clears the list. The choice is kept by name and not by position,
    // because an added exchange can shift the entries.
    const QString chosen = Combo1->currentText();
    std::unique_ptr<ChildWindow> dialog(WindowRegistry::create(QStringLiteral("frmTambahBursa")));
    dialog->showModal(this);
    // The list again with what was added; the choice stays (none yet: the first).
    getBursa();
    const int at = Combo1->findText(chosen);
    Combo1->setCurrentIndex(at >= 0 ? at : (Combo1->count() > 0 ? 0 : -1));
    Combo1->setFocus();
}

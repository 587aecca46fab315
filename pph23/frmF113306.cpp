/*
 * Builds the Pasal 23 certificate window from a table of income rows and keeps three service
 * choices in step with the certificate's date. The constructor turns each table row into boxes,
 * chains them in focus order and adds the special cases for bond interest and services. A new date
 * reloads the service list only when its regulation differs, and then clears the services already
 * chosen. Choosing a service writes to the record, recomputes it and refills the boxes from it.
 */
#include "pph23/frmF113306.h"

#include "common/AppState.h"
#include "common/CellGrid.h"
#include "common/KeyAction.h"
#include "common/NpwpEdit.h"
#include "common/Services.h"
#include "library/core/Scaled.h"
#include "library/core/cDataGateway.h"
#include "library/pph23/cF113306.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
using Row = Pph23Window::IncomeRow;

// The numbers are box indexes for gross, net percentage, rate and tax, followed by their record
// fields in the same order; -1 with nullptr marks a row without a net percentage. The constructor
// tests some of these numbers directly (gross 15, 28, 32 and 36, tax 14 and 26), so renumbering a
// row means changing those tests too.
const Row Rows[] = {
    {"1.", "Dividen", 11, -1, 42, 12, "A13", nullptr, "A15", "A16"},
    {"2.", "Bunga", 13, -1, 43, 14, "A23", nullptr, "A25", "A26"},
    {"3.", nullptr, 15, -1, 44, 16, "A33", nullptr, "A35", "A36"},
    {"4.", "Royalti", 17, -1, 45, 18, "A43", nullptr, "A45", "A46"},
    {"5.", "Hadiah dan Penghargaan", 19, -1, 46, 20, "A53", nullptr, "A55", "A56"},
    {"6.", "Sewa dan Penghasilan lain sehubungan dengan penggunaan harta", 21, 22, 47, 23, "A63", "A64", "A65", "A66"},
    {"7.", "Jasa Teknik, Jasa Konstruksi, Jasa Manajemen dan Jasa Konsultan kecuali Konsultan Konstruksi", 24, 25, 48,
     26, "A73", "A74", "A75", "A76"},
    {"a.", nullptr, 28, 29, 49, 30, "A8a3", "A8a4", "A8a5", "A8a6"},
    {"b.", nullptr, 32, 33, 50, 34, "A8b3", "A8b4", "A8b5", "A8b6"},
    {"c.", nullptr, 36, 37, 51, 38, "A8c3", "A8c4", "A8c5", "A8c6"},
};
// The other services' sub-rows: code box and the record's cells.
const struct
{
    // The row's gross box must be code + 1, because Enter and Tab in the combo go there: 27 leads
    // to 28.
    int code;
    const char *codeField, *grossField, *netField;
} Services[] = {{27, "A8a2", "A8a3", "A8a4"}, {31, "A8b2", "A8b3", "A8b4"}, {35, "A8c2", "A8c3", "A8c4"}};
} // namespace

frmF113306::frmF113306(QWidget *parent)
    : Pph23Window("frmF113306", "BUKTI PEMOTONGAN PAJAK PENGHASILAN PASAL 23", "F113306", 10098,
                  {.article = 0, .total = 39, .field = "JMLA6", .remarks = 52, .words = 40, .bondInterest = "A33"},
                  parent)
{
    using namespace CellGrid;
    QGridLayout *grid = incomeGrid({"No.", "Jenis Penghasilan", "Jumlah Penghasilan Bruto (Rp)",
                                    "Perkiraan Penghasilan Neto (%)", "Tarif (%)", "PPh yang dipotong (Rp)"});
    for (int i = 0; i < 3; ++i) {
        cmbJasa[i] = new QComboBox(this);
        cmbJasa[i]->setObjectName(QStringLiteral("cmbJasa(%1)").arg(i));
        cmbJasa[i]->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        cmbJasa[i]->setMinimumContentsLength(40);
        cmbJasa[i]->installEventFilter(this);
        // activated fires only for a choice made by the user, so filling or resetting a combo in
        // code does not reach the record through here.
        connect(cmbJasa[i], &QComboBox::activated, this, [this, i] { Trap([&] { cmbJasa_Click(i); }); });
        KeyAction::onEnterOrTab(cmbJasa[i], [this, i] {
            Trap([&] { cmbJasa_Click(i); });
            txtFld(Services[i].code + 1)->setFocus(Qt::TabFocusReason);
        });
    }
    Label3_34 = new QLabel(cF113306::servicesCaption(QString()), this);
    Label3_34->setObjectName(QStringLiteral("Label3(34)"));

    QList<QWidget *> order;
    int line = 2;
    for (const Row &r : Rows) {
        // The sub-rows are recognised by their gross box. The result indexes both cmbJasa and
        // Services; -1 is an ordinary row.
        const int service = r.gross == 28 ? 0 : r.gross == 32 ? 1 : r.gross == 36 ? 2 : -1;
        if (service == 0) {
            label(grid, line, 0, "8.");
            grid->addWidget(Label3_34, line++, 1, 1, 5);
        }
        label(grid, line, 0, r.no);
        if (service >= 0) {
            auto *choice = new QHBoxLayout;
            choice->addWidget(cmbJasa[service], 1);
            Cell code;
            code.field = QString::fromLatin1(Services[service].codeField);
            code.locked = true;
            code.setter = false;
            code.maxLength = 2;
            code.next = to(r.gross);
            QLineEdit *codeBox = addBox(Services[service].code, code, this);
            codeBox->setMaximumWidth(40);
            codeBox->setAlignment(Qt::AlignCenter);
            choice->addWidget(codeBox);
            grid->addLayout(choice, line, 1);
            order << cmbJasa[service];
        } else if (r.gross == 15) {
            grid->addLayout(attachmentCaption(QStringLiteral("Bunga/Diskonto Obligasi ")), line, 1);
        } else {
            label(grid, line, 1, r.caption);
        }
        Cell g = grossOf(r);
        if (r.gross == 15) {
            g.locked = true; // filled from the attachment
            g.setter = false;
        }
        Cell t = tax(r.tax, r.t, r.gross, r.net, 0);
        // The last row has no successor to read, so it leads to the remarks box 52. Elsewhere the
        // tax box leads to the next row's gross, as 12 does to 13.
        const int nextRowGross = &r == &Rows[std::size(Rows) - 1] ? 52 : (&r + 1)->gross;
        t.next = r.tax == 14 ? to(cmdLampiran) : nextRowGross == 15 ? to(44) : to(nextRowGross);
        // The first service combo comes before box 28, so row 7 must stop at the combo instead of
        // the gross box.
        if (r.tax == 26)
            t.next = to(cmbJasa[0]);
        if (service >= 0) {
            if (service < 2)
                t.next = to(cmbJasa[service + 1]);
            // With a tax a service must be chosen; without one the row has none.
            const std::function<Divert()> netStep = t.divert;
            // The cell's own step is copied to netStep before being replaced, and still runs
            // first. Index 0 and -1 both count as no service: with a tax in box 30 and the first
            // combo at index 0, the user is sent to that combo. With no tax, box 29 is set to 0
            // and the service is reset.
            t.divert = [this, netStep, service, netBox = r.net, taxBox = r.tax, grossBox = r.gross,
                        rule = formTaxRule(QString::fromLatin1(r.t))]() -> Divert {
                if (const Divert d = netStep(); d.to)
                    return d;
                if (!rule(amountOf(grossBox), amountOf(taxBox)).isEmpty())
                    return {}; // the tax's own refusal comes first
                if (amountOf(taxBox) > 0)
                    return cmbJasa[service]->currentIndex() > 0
                               ? Divert()
                               : Divert{QStringLiteral("Jenis Jasa Harus Diisi"), cmbJasa[service]};
                txtFld(netBox)->setText(QStringLiteral("0"));
                resetService(service);
                return {};
            };
        }
        addIncomeCells(grid, line, r, g, t, order);
        if (r.tax == 14)
            order << cmdLampiran; // row 3 is entered from the attachment button on
        ++line;
    }
    addTotal(grid, line, 5, 39, QStringLiteral("JMLA6"));
    finishGrid(grid, 52, order);
}

std::unique_ptr<CertificateRecord> frmF113306::makeRecord() const
{
    return std::make_unique<cF113306>();
}

void frmF113306::setCaption(const QDate &date)
{
    Label3_34->setText(cF113306::servicesCaption(cDataGateway().RegulationAt(date)));
}

// m_regulation records which regulation the combos' list belongs to; dateChanged compares the next
// date against it. Each combo is refilled and looks up its own code in the record again.
void frmF113306::loadServices(const QDate &date)
{
    rsTarifJasa = Recordset();
    m_regulation = cDataGateway().RegulationAt(date);
    rsTarifJasa = cDataGateway().GetTarifJasa(date.day(), date.month(), date.year());
    for (int i = 0; i < 3; ++i)
        Isi_Combo(i);
}

// The constructor builds the caption from an empty regulation and leaves the combos unfilled; both
// get their content here, from the picker's date.
void frmF113306::activated()
{
    const QDate date = datePicker->date();
    setCaption(date);
    Trap([&] { loadServices(date); });
}

// Each entry carries its code and net percentage as a two-string list. cmbJasa_Click reads them by
// position, so the order here must match it.
void frmF113306::Isi_Combo(int index)
{
    QComboBox *combo = cmbJasa[index];
    combo->clear();
    for (rsTarifJasa.MoveFirst(); !rsTarifJasa.IsEOF(); rsTarifJasa.MoveNext())
        combo->addItem(rsTarifJasa.text(QStringLiteral("NAMA_KOMODITI")).trimmed(),
                       QStringList{rsTarifJasa.text(QStringLiteral("KODE_KOMODITI")).trimmed(),
                                   rsTarifJasa.text(QStringLiteral("TARIF_NETTO")).trimmed()});
    // The record's service; a code the date's list does not hold shows none
    // (the record keeps it).
    const QString code =
        record() ? record()->get(QString::fromLatin1(Services[index].codeField)).toString() : QStringLiteral("00");
    int at = -1;
    for (int i = 0; i < combo->count(); ++i)
        if (combo->itemData(i).toStringList().value(0) == code)
            at = i;
    // Qt selects the first entry added to an empty combo by itself, so -1 has to be set explicitly
    // to show none.
    combo->setCurrentIndex(at);
}

// With no entry selected the data is empty and the code becomes "00"; a percentage that cannot be
// read counts as 0. The fields are set before Recalc and the boxes refilled after it, so they show
// the recomputed record.
void frmF113306::cmbJasa_Click(int index)
{
    CertificateRecord *r = record();
    if (!r)
        return;
    const QStringList row = cmbJasa[index]->currentData().toStringList();
    const QString code = row.value(0).isEmpty() ? QStringLiteral("00") : row.value(0);
    const Scaled::Reading net = Scaled::readStored(row.value(1), 2);
    r->set(QString::fromLatin1(Services[index].codeField), code);
    if (code == QLatin1String("00"))
        r->set(QString::fromLatin1(Services[index].grossField), 0);
    r->set(QString::fromLatin1(Services[index].netField), Scaled::text2(net.ok() ? net.value : 0));
    r->Recalc(1);
    refreshBoxes(QApplication::focusWidget());
    refreshTerbilang();
}

// Writes the percentage and the code only: dateChanged zeroes the gross itself before calling.
// Recalc and the refresh of the boxes are also left to the caller.
void frmF113306::resetService(int i)
{
    if (CertificateRecord *r = record()) {
        r->set(QString::fromLatin1(Services[i].netField), Scaled::text2(0));
        r->set(QString::fromLatin1(Services[i].codeField), QStringLiteral("00"));
    }
    cmbJasa[i]->setCurrentIndex(cmbJasa[i]->count() > 0 ? 0 : -1);
}

// A chosen service belongs to the list of one regulation, so it does not survive a change to
// another. Sub-rows with code "00" are skipped: if only 8b has a service, only 8b loses its gross,
// percentage and code. The notice waits until the boxes show the new state.
void frmF113306::dateChanged(const QDate &date)
{
    setCaption(date);
    if (cDataGateway().RegulationAt(date) == m_regulation)
        return; // the same list: the chosen services stay
    loadServices(date);
    CertificateRecord *r = record();
    if (!r)
        return;
    bool reset = false;
    for (int i = 0; i < 3; ++i) {
        if (r->get(QString::fromLatin1(Services[i].codeField)).toString() == QLatin1String("00"))
            continue;
        r->set(QString::fromLatin1(Services[i].grossField), 0);
        resetService(i);
        reset = true;
    }
    r->Recalc(1);
    refreshBoxes(datePicker);
    refreshTerbilang();
    if (reset)
        ShowInfo(QStringLiteral("Jenis Jasa Lain Harus Dipilih Kembali Sesuai Tanggal Bukti Pemotongan"));
}

// The code boxes are locked, so a refused code leads to the combo that sets it: "A8b2" gives
// cmbJasa[1].
QWidget *frmF113306::refusedAt(const QString &field) const
{
    for (int i = 0; i < 3; ++i)
        if (field == QLatin1String(Services[i].codeField))
            return cmbJasa[i];
    return Pph23Window::refusedAt(field);
}

bool frmF113306::eventFilter(QObject *watched, QEvent *event)
{
    // A service is chosen with the mouse or the arrow keys: typed keys are dropped.
    for (QComboBox *combo : cmbJasa)
        if (watched == combo && event->type() == QEvent::KeyPress) {
            auto *key = static_cast<QKeyEvent *>(event);
            // Arrow keys carry no text and pass. Tab and Enter do carry text, so they have to be
            // excepted by name.
            if (!key->text().isEmpty() && key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter &&
                key->key() != Qt::Key_Tab)
                return true;
        }
    return Pph23Window::eventFilter(watched, event);
}

/*
 * Registers one counterparty whose NPWP arrives through the shared application state, and passes
 * the stored record back to the window that asked for it. onLoad puts the NPWP in its locked box,
 * the user types the rest, and updateOk opens the OK button while both name and address hold text.
 * Command1_Click stores the record first, then copies its identity into the shared state, then
 * runs the write-back for the calling window. That order matters: a refused store leaves the
 * shared state untouched and the dialog open.
 */
#include "counterparties/frmInputDataWP.h"

#include "counterparties/CharFilter.h"
#include "counterparties/FormParts.h"

#include "common/AppState.h"
#include "common/CounterpartyWriteBack.h"
#include "common/KeyAction.h"
#include "common/KeyRules.h"
#include "common/Services.h"
#include "common/Validation.h"
#include "library/counterparties/cPartnerInfo.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmInputDataWP::frmInputDataWP(QWidget *parent)
    : ChildWindow(QStringLiteral("frmInputDataWP"), QStringLiteral("Input Data Wajib Pajak"), 0, parent)
{
    setLocksMenus(false);
    auto *top = new QVBoxLayout(this);
    auto *frame = new QGroupBox(QStringLiteral("Fasilitas Pemasukan Data Wajib Pajak"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto *form = new QFormLayout(frame);
    const char *labels[] = {"NPWP      :", "Nama        :", "Alamat      :", "Kode Pos  :", "Telepon    :"};
    const int lengths[] = {15, 50, 255, 5, 15};
    for (int i = 0; i < 5; ++i) {
        // Slot 2 stays null because the address lives in txtAlamat, so code that walks txtFld must
        // step over it.
        txtFld[i] = nullptr;
        QWidget *box;
        if (i == 2) {
            txtAlamat = new QPlainTextEdit(frame);
            // Tab leaves the address box instead of typing a tab character, which keeps the tab
            // order set below usable.
            txtAlamat->setTabChangesFocus(true);
            txtAlamat->setFixedHeight(60);
            CharFilter::address(txtAlamat, CharFilter::textDropped(), 255);
            box = txtAlamat;
        } else {
            txtFld[i] = new QLineEdit(frame);
            box = txtFld[i];
        }
        box->setObjectName(QStringLiteral("txtFld(%1)").arg(i));
        form->addRow(QString::fromLatin1(labels[i]), box);
        if (i == 1)
            CharFilter::text(txtFld[i], CharFilter::textDropped(), lengths[i]);
        if (i >= 3)
            CharFilter::digits(txtFld[i], QStringLiteral("-"), lengths[i]);
        // Two boxes are left out: the address has no QLineEdit here, and the NPWP box cannot take
        // the focus.
        if (i != 2 && i != 0)
            KeyRules::apply(txtFld[i], KeyRules::EnterAsTab, lengths[i]);
    }
    txtFld[0]->setMaxLength(15);
    txtFld[0]->setReadOnly(true);
    txtFld[0]->setFocusPolicy(Qt::NoFocus);
    Look::setReadOnly(txtFld[0], true);
    top->addWidget(frame);

    Command1 = FormParts::button(QStringLiteral("Command1"), QStringLiteral("&OK"), this);
    Command2 = FormParts::button(QStringLiteral("Command2"), QStringLiteral("&Batal"), this);
    top->addLayout(FormParts::buttonRow({}, {Command1, Command2}));
    // The required boxes start empty, so OK starts closed; updateOk opens it later.
    Command1->setEnabled(false);

    // Each call starts from the widget that ended the one before, as Qt needs to build one
    // unbroken chain.
    setTabOrder(txtFld[1], txtAlamat);
    setTabOrder(txtAlamat, txtFld[3]);
    setTabOrder(txtFld[3], txtFld[4]);
    setTabOrder(txtFld[4], Command1);
    setTabOrder(Command1, Command2);

    // The NPWP box gets no validator because the user cannot edit it. The cast gives both arms of
    // the conditional a common pointer type.
    for (int i : {1, 2, 3, 4}) {
        QWidget *box = i == 2 ? static_cast<QWidget *>(txtAlamat) : txtFld[i];
        Validation::setValidator(box, [this, i] { return txtFld_Validate(i); });
    }
    // OK follows the name and the address as they are typed.
    connect(txtFld[1], &QLineEdit::textChanged, this, [this] { updateOk(); });
    connect(txtAlamat, &QPlainTextEdit::textChanged, this, [this] { updateOk(); });
    // Leaving for Batal must not run the checks, or an empty name would hold the user in the
    // dialog.
    Validation::setCausesValidation(Command2, false);
    Validation::onAction(Command1, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    KeyAction::onEscape(this, [this] { Command2_Click(); });
}

void frmInputDataWP::onLoad()
{
    if (App().intTambahWP == 1)
        txtFld[0]->setText(App().strNPWPBaru);
}

void frmInputDataWP::onActivate()
{
    txtFld[1]->setFocus();
}

void frmInputDataWP::updateOk()
{
    Command1->setEnabled(!txtFld[1]->text().trimmed().isEmpty() && !txtAlamat->toPlainText().trimmed().isEmpty());
}

// Only the name (1) and the address (2) can be refused; the postcode and telephone pass with any
// content.
bool frmInputDataWP::txtFld_Validate(int index)
{
    bool ok = true;
    if (index == 1 && txtFld[1]->text().trimmed().isEmpty()) {
        ShowInfo(QStringLiteral("Nama WP Harus Diisi"));
        ok = false;
    } else if (index == 2 && txtAlamat->toPlainText().trimmed().isEmpty()) {
        ShowInfo(QStringLiteral("Alamat WP Harus Diisi"));
        ok = false;
    }
    updateOk();
    return ok;
}

void frmInputDataWP::Command1_Click()
{
    updateOk();
    // Returns without a message when a required box is blank, for instance when it holds only
    // spaces.
    if (!Command1->isEnabled())
        return;
    AppState &s = App();
    Partner p;
    p.npwp = txtFld[0]->text().trimmed();
    p.nama = txtFld[1]->text().trimmed();
    // The dialog has no box for the invoice code or the brand, so both are stored as "-".
    p.kodeFaktur = QStringLiteral("-");
    // The two named callers give type 1 and every other caller gives 2, the same coding frmTabelWP
    // uses for its type list.
    p.jenis = s.strCallerForm == QLatin1String("D113202") || s.strCallerForm == QLatin1String("D113203") ? 1 : 2;
    p.alamat = cPartnerInfo::oneLine(txtAlamat->toPlainText());
    p.kodePos = txtFld[3]->text().trimmed();
    p.telepon = txtFld[4]->text().trimmed();
    p.merek = QStringLiteral("-");
    // Stored before anything is handed over; a refusal keeps the dialog open.
    if (!Trap([&] { cPartnerInfo().insert(p); }))
        return;
    s.strNPWPLT = p.npwp;
    s.strNamaLT = p.nama;
    s.strAlamatLT = p.alamat;
    // The record is already stored here, so the dialog closes whether or not the write-back
    // succeeds.
    Trap([&] { CounterpartyWriteBack::apply(s.strCallerForm, CounterpartyWriteBack::Source::QuickAdd); });
    closeWindow();
}

void frmInputDataWP::Command2_Click()
{
    closeWindow();
}

/*
 * Asks whether an exemption letter applies to a row and takes its number. The caller sets strNoSKB
 * before the window is activated; onActivate then chooses between a view-only state, a ticked one
 * and an unticked one from App().bEdit4 and that number. From there the check box opens or closes
 * the number box. Both ways out fill strOutput and bOK before they emit finished and close, so a
 * receiver can use the signal's arguments or the properties.
 */
#include "counterparties/frmInputSKB.h"

#include "counterparties/CharFilter.h"
#include "counterparties/FormParts.h"

#include "common/AppState.h"
#include "common/KeyAction.h"
#include "common/Services.h"
#include "common/Validation.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmInputSKB::frmInputSKB(QWidget *parent)
    : ChildWindow(QStringLiteral("frmInputSKB"), QStringLiteral("Input Nomor Surat Keterangan Bebas (SKB)"), 0, parent)
{
    setLocksMenus(false);
    auto *top = new QVBoxLayout(this);
    chkSKB = new QCheckBox(QStringLiteral("SKB Kep. Norvadi No.KEP-217/QV./2001"), this);
    chkSKB->setObjectName(QStringLiteral("chkSKB"));
    top->addWidget(chkSKB);
    auto *frame = new QGroupBox(QStringLiteral("Masukkan Nomor SKB Yang Berlaku :"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto *f = new QVBoxLayout(frame);
    txtNoSKB = new QLineEdit(frame);
    txtNoSKB->setObjectName(QStringLiteral("txtNoSKB"));
    CharFilter::text(txtNoSKB, CharFilter::textDropped(), 100);
    f->addWidget(txtNoSKB);
    top->addWidget(frame);
    cmdOk = FormParts::button(QStringLiteral("cmdOk"), QStringLiteral("&Ok"), this);
    cmdTutup = FormParts::button(QStringLiteral("cmdTutup"), QStringLiteral("&Tutup"), this);
    top->addLayout(FormParts::buttonRow({}, {cmdOk, cmdTutup}));

    // Enter and Tab in the number box run its check.
    KeyAction::onEnterOrTab(txtNoSKB, [this] {
        // A disabled button cannot take the focus, so Tutup receives it when Ok is closed.
        if (txtNoSKB_Validate())
            (cmdOk->isEnabled() ? cmdOk : cmdTutup)->setFocus();
    });
    Validation::setValidator(txtNoSKB, [this] { return txtNoSKB_Validate(); });
    Validation::setCausesValidation(cmdTutup, false);
    // Without this exemption an empty number would stop the user from reaching the check box to
    // untick it.
    Validation::setCausesValidation(chkSKB, false);
    connect(chkSKB, &QCheckBox::clicked, this, [this] { chkSKB_Click(); });
    Validation::onAction(cmdOk, [this] { cmdOk_Click(); });
    connect(cmdTutup, &QPushButton::clicked, this, [this] { cmdTutup_Click(); });
    KeyAction::onEscape(this, [this] { cmdTutup_Click(); });
}

void frmInputSKB::setEnabledStates(bool check, bool number, bool ok)
{
    chkSKB->setEnabled(check);
    txtNoSKB->setEnabled(number);
    cmdOk->setEnabled(ok);
}

void frmInputSKB::colour()
{
    // Reads the enabled state of the box, so it has to run after setEnabledStates.
    Look::setReadOnly(txtNoSKB, !txtNoSKB->isEnabled());
}

bool frmInputSKB::complete() const
{
    return !(chkSKB->isChecked() && txtNoSKB->text().trimmed().isEmpty());
}

void frmInputSKB::onActivate()
{
    // Filled before the branches because chkSKB_Click selects this text in the ticked case.
    txtNoSKB->setText(strNoSKB);
    // View only: Tutup is the one button left open.
    if (!App().bEdit4) {
        setEnabledStates(false, false, false);
        colour();
    } else if (!strNoSKB.isEmpty()) {
        chkSKB->setChecked(true);
        // setChecked does not emit clicked, so the handler is called by hand to open the number
        // box.
        chkSKB_Click();
    } else {
        chkSKB->setChecked(false);
        setEnabledStates(true, false, true);
        colour();
    }
}

void frmInputSKB::chkSKB_Click()
{
    if (chkSKB->isChecked()) {
        setEnabledStates(true, true, true);
        colour();
        txtNoSKB->setFocus();
        txtNoSKB->selectAll();
    } else {
        setEnabledStates(true, false, true);
        colour();
        // Emptying the box makes an unticked answer come out as an empty strOutput, not as the
        // earlier number.
        txtNoSKB->clear();
        chkSKB->setFocus();
    }
}

bool frmInputSKB::txtNoSKB_Validate()
{
    // With no letter claimed there is no number to demand.
    if (!txtNoSKB->isEnabled() || !chkSKB->isChecked())
        return true;
    if (txtNoSKB->text().trimmed().isEmpty()) {
        ShowInfo(QStringLiteral("Nomor Bukti SKB Yang Berlaku Harus Diisi"));
        return false;
    }
    return true;
}

void frmInputSKB::cmdOk_Click()
{
    if (!cmdOk->isEnabled())
        return;
    if (!complete()) {
        ShowInfo(QStringLiteral("Nomor SKB Yang Berlaku Harus Diisi"));
        return;
    }
    // An unticked box gives an empty text with bOK true, meaning no number applies. A typed "
    // ab-12 " becomes "AB-12".
    strOutput = txtNoSKB->text().trimmed().toUpper();
    bOK = true;
    emit finished(true, strOutput);
    closeWindow();
}

void frmInputSKB::cmdTutup_Click()
{
    // The text goes out here too, so a receiver has to look at the flag before using it.
    strOutput = txtNoSKB->text().trimmed().toUpper();
    bOK = false;
    emit finished(false, strOutput);
    closeWindow();
}

/*
 * Takes a new tax office code from the user and moves the current taxpayer to that office.
 * cmdOK_Click checks the code, closes the dialog and only then calls PindahKPP::move, which looks
 * the office up and puts the new NPWP into AppState. blnOK tells that a code of the right length
 * was confirmed, while moved() tells whether the move took place, so the two can differ.
 */
#include "profile/frmPindahKPP.h"

#include "common/AppState.h"
#include "common/Formats.h"
#include "common/KeyRules.h"
#include "common/MainWindowHost.h"
#include "common/MsgBox.h"
#include "common/Services.h"
#include "common/Validation.h"
#include "library/documents/TaxOfficeMove.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
}

frmPindahKPP::frmPindahKPP(QWidget *parent)
    : ChildWindow(QStringLiteral("frmPindahKPP"), QStringLiteral("Pindah KPP"), HelpContext, parent)
{
    // A dialog of the profile window, which leaves the menus as they are.
    setLocksMenus(false);
    auto *frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto *label = new QLabel(QStringLiteral("Input Kode KPP Baru :"), frame);
    label->setObjectName(QStringLiteral("Label1"));
    txtNewKppCode = new QLineEdit(frame);
    txtNewKppCode->setObjectName(QStringLiteral("txtNewKppCode"));
    KeyRules::apply(txtNewKppCode, KeyRules::DigitsOnly | KeyRules::EnterAsTab, 3);
    auto *row = new QHBoxLayout(frame);
    row->addWidget(label);
    row->addWidget(txtNewKppCode);

    cmdOK = new QPushButton(QStringLiteral("&Ok"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(buttons);
    setTabOrder(txtNewKppCode, cmdOK);
    setTabOrder(cmdOK, cmdCancel);
    txtNewKppCode->setFocus();

    Validation::setCausesValidation(cmdCancel, false);
    Validation::onAction(cmdOK, [this] { Trap([this] { cmdOK_Click(); }); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

void frmPindahKPP::cmdOK_Click()
{
    // The member is set before the checks, so a refused "12" stays in strKdKPP while blnOK is
    // still false; cmdCancel_Click clears such a leftover.
    strKdKPP = txtNewKppCode->text().trimmed();
    if (strKdKPP.isEmpty()) {
        ShowInfo(QStringLiteral("Kode KPP Baru Harus Diisi"));
        txtNewKppCode->setFocus();
        return;
    }
    if (strKdKPP.size() != 3) {
        ShowInfo(QStringLiteral("Kode KPP Baru Harus Tiga Digit Angka"));
        txtNewKppCode->setFocus();
        return;
    }
    blnOK = true;
    closeWindow();
    m_moved = PindahKPP::move(strKdKPP);
}

void frmPindahKPP::cmdCancel_Click()
{
    strKdKPP.clear();
    blnOK = false;
    closeWindow();
}

bool PindahKPP::move(const QString &kdKpp)
{
    bool moved = false;
    // moved is captured by reference and set right after apply returns. An error in apply
    // therefore leaves strNPWP as it was and the result false, while an error in the display steps
    // after it still gives true.
    Trap([&] {
        AppState &s = App();
        if (kdKpp == TaxOfficeMove::officeCode(s.strNPWP))
            return;
        if (!TaxOfficeMove::lookupOffice(kdKpp)) {
            ShowInfo(QStringLiteral("Kode KPP Tersebut Tidak Terdaftar Pada Referensi KPP"));
            return;
        }
        s.strNPWP = TaxOfficeMove::apply(s.strNPWP, kdKpp);
        moved = true;
        // The main window may be absent; the move is already done and does not depend on it.
        if (MainWindowHost *h = mainWindowHost())
            h->setStatusText(3, Fmt::npwp(s.strNPWP));
        ShowInfo(QStringLiteral("Kode KPP Berhasil Diupdate"));
        DisableMenuPPh();
    });
    return moved;
}

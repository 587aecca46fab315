#pragma once
#include "common/ChildWindow.h"

class QLineEdit;
class QPushButton;

// The dialog in which the new tax office's code is typed. "&Ok" with a
// three-digit code closes it and moves the taxpayer (PindahKPP::move); the
// caller reads blnOK and strKdKPP afterwards.
class frmPindahKPP : public ChildWindow
{
    Q_OBJECT
public:
    static constexpr qint32 HelpContext = 2106;
    explicit frmPindahKPP(QWidget *parent = nullptr);

    bool blnOK = false;
    QString strKdKPP;
    // True when the taxpayer was moved.
    bool moved() const { return m_moved; }

    void cmdOK_Click();
    void cmdCancel_Click();

private:
    QLineEdit *txtNewKppCode = nullptr;
    QPushButton *cmdOK = nullptr, *cmdCancel = nullptr;
    bool m_moved = false;
};

namespace PindahKPP {
// Moves the current taxpayer to the office kdKpp: nothing when it is already
// the NPWP's office; a message when the office is not registered; otherwise the
// profile and the history in one transaction, the new NPWP into the state and
// the status bar, the message, and the family menus disabled. Errors are
// trapped and shown. True when the taxpayer was moved.
bool move(const QString &kdKpp);
} // namespace PindahKPP

#pragma once
#include "common/ChildWindow.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

// "Input Nomor Surat Keterangan Bebas (SKB)": whether an exemption letter applies
// to one income row of the deposit-interest certificate, and its number.
class frmInputSKB : public ChildWindow
{
    Q_OBJECT
    // A caller in another window folder reaches the dialog's values by name.
    Q_PROPERTY(QString strNoSKB MEMBER strNoSKB)
    Q_PROPERTY(QString strOutput MEMBER strOutput)
    Q_PROPERTY(bool bOK MEMBER bOK)
public:
    explicit frmInputSKB(QWidget *parent = nullptr);
    QString strNoSKB;  // in: the row's current number
    QString strOutput; // out: the number, trimmed and in capitals
    bool bOK = false;  // out: closed through Ok

    void chkSKB_Click();
    bool txtNoSKB_Validate();
    void cmdOk_Click();
    void cmdTutup_Click();

signals:
    void finished(bool ok, const QString &output);

protected:
    void onActivate() override;

private:
    bool complete() const;
    void setEnabledStates(bool check, bool number, bool ok);
    void colour();
    QCheckBox *chkSKB;
    QLineEdit *txtNoSKB;
    QPushButton *cmdOk, *cmdTutup;
};

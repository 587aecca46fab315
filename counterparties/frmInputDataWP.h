#pragma once
#include "common/ChildWindow.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// "Input Data Wajib Pajak": registers the counterparty whose NPWP a document
// window has just found unregistered, and hands it back to that window.
class frmInputDataWP : public ChildWindow
{
    Q_OBJECT
public:
    explicit frmInputDataWP(QWidget *parent = nullptr);

    // Run when a box is left: the name and address must be filled; OK follows.
    bool txtFld_Validate(int index);
    void Command1_Click(); // &OK
    void Command2_Click(); // &Batal

protected:
    void onLoad() override;
    void onActivate() override;

private:
    void updateOk();
    QLineEdit *txtFld[5]; // [2] unused: the address is a several-line box
    QPlainTextEdit *txtAlamat;
    QPushButton *Command1, *Command2;
};

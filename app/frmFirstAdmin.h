#pragma once
#include "common/ChildWindow.h"

class QLineEdit;
class QPushButton;

// Asked once, on a database without any user: the first administrator's name
// and password (twice). The account gets a group of its own and every right.
class frmFirstAdmin : public ChildWindow
{
    Q_OBJECT
public:
    explicit frmFirstAdmin(QWidget *parent = nullptr);

    bool OK = false; // true once the account is stored

    void cmdOK_Click();
    void cmdCancel_Click();

private:
    QLineEdit *txtUserName;
    QLineEdit *txtPassword;
    QLineEdit *txtConfirm;
};

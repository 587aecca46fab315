#pragma once
#include "common/ChildWindow.h"

class QLineEdit;
class QPushButton;

// The log-in dialog: name and password; a successful log-in loads the user's
// menu rights and sets the logged-in user's name. A new dialog for every log-in.
class frmLogin : public ChildWindow
{
    Q_OBJECT
public:
    explicit frmLogin(QWidget *parent = nullptr);

    bool OK = false; // true after a successful log-in

    void cmdOK_Click();
    void cmdCancel_Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refuse(const QString &text, const QString &title);
    QLineEdit *txtUserName;
    QLineEdit *txtPassword;
    QPushButton *cmdOK;
    QPushButton *cmdCancel;
};

/*
 * Asks for a name and password and acts on the outcome of CheckLogin. A refused entry leaves the
 * dialog open for another try; an accepted one loads the rights, records the user name in the
 * shared application state and closes. The whole attempt runs inside Trap, and the public OK field
 * tells how the dialog ended. Apart from that, an event filter selects a field's text when it gets
 * the focus.
 */
#include "app/frmLogin.h"

#include "app/LoginCheck.h"
#include "app/MenuRights.h"

#include "common/AppState.h"
#include "common/MsgBox.h"
#include "common/Services.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>

frmLogin::frmLogin(QWidget *parent) : ChildWindow(QStringLiteral("frmLogin"), QStringLiteral("Login"), 0, parent)
{
    setLocksMenus(false);
    setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));

    auto *grid = new QGridLayout(this);
    txtUserName = new QLineEdit(this);
    txtUserName->setObjectName(QStringLiteral("txtUserName"));
    txtUserName->setMaxLength(50);
    txtPassword = new QLineEdit(this);
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    txtPassword->setMaxLength(50);
    txtPassword->setEchoMode(QLineEdit::Password);
    auto *lblUser = new QLabel(QStringLiteral("&User Name:"), this);
    lblUser->setBuddy(txtUserName);
    auto *lblPassword = new QLabel(QStringLiteral("&Password:"), this);
    lblPassword->setBuddy(txtPassword);
    grid->addWidget(lblUser, 0, 0);
    grid->addWidget(txtUserName, 0, 1);
    grid->addWidget(lblPassword, 1, 0);
    grid->addWidget(txtPassword, 1, 1);

    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    grid->addLayout(buttons, 2, 0, 1, 2);
    setTabOrder(txtUserName, txtPassword);
    setTabOrder(txtPassword, cmdOK);
    setTabOrder(cmdOK, cmdCancel);

    connect(cmdOK, &QPushButton::clicked, this, &frmLogin::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmLogin::cmdCancel_Click);
    // Enter presses OK, Esc presses Cancel.
    connect(txtUserName, &QLineEdit::returnPressed, this, &frmLogin::cmdOK_Click);
    connect(txtPassword, &QLineEdit::returnPressed, this, &frmLogin::cmdOK_Click);
    auto *esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(esc, &QShortcut::activated, this, &frmLogin::cmdCancel_Click);

    txtUserName->installEventFilter(this);
    txtPassword->installEventFilter(this);
    setFixedSize(sizeHint().expandedTo(QSize(320, 0)));
}

bool frmLogin::eventFilter(QObject *watched, QEvent *event)
{
    // The selection waits for the next pass of the event loop: a mouse click gives the focus
    // before the press itself is handled, and the press would clear a selection made at once. With
    // edit as the context object, the call is dropped if the field is gone by then.
    if (event->type() == QEvent::FocusIn)
        if (auto *edit = qobject_cast<QLineEdit *>(watched))
            QTimer::singleShot(0, edit, &QLineEdit::selectAll);
    return ChildWindow::eventFilter(watched, event);
}

// After the message the name is focused and selected, so typing replaces it; the password field
// keeps its text.
void frmLogin::refuse(const QString &text, const QString &title)
{
    MsgBox(text, MsgButtons::Ok, MsgIcon::Information, title);
    txtUserName->setFocus();
    txtUserName->selectAll();
}

void frmLogin::cmdOK_Click()
{
    Trap([&] {
        LoginCheckResult r = CheckLogin(txtUserName->text(), txtPassword->text());
        switch (r.outcome) {
        case LoginCheckResult::EmptyName:
            refuse(QStringLiteral("Nama User Tidak Valid"), QStringLiteral("Login"));
            return;
        case LoginCheckResult::Refused:
            refuse(QStringLiteral("Nama User atau Password Tidak Valid"), QStringLiteral("Login"));
            return;
        case LoginCheckResult::Inactive:
            // Unlike a refusal, this case does not send the focus back to the name.
            ShowInfo(inactiveAccountMessage(r.name));
            return;
        case LoginCheckResult::Accepted:
            break;
        }
        // The rights come first: if loading them throws, OK is not set, strUserName is unchanged
        // and the dialog is not closed, so a log-in without its rights does not count as done.
        LoadHakMenu(&r.rights);
        OK = true;
        App().strUserName = r.name;
        closeWindow();
    });
}

void frmLogin::cmdCancel_Click()
{
    OK = false;
    closeWindow();
}

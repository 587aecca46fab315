/*
 * Builds a small form for a name and a password typed twice, and stores the account when OK is
 * pressed. cmdOK_Click checks the input first, and on a mistake it leaves the window open with the
 * focus in the field to correct. The account is created inside Trap, and the public OK field holds
 * the result before the window closes.
 */
#include "app/frmFirstAdmin.h"

#include "common/MsgBox.h"
#include "common/Services.h"
#include "library/core/cUserAdmin.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>

frmFirstAdmin::frmFirstAdmin(QWidget *parent)
    : ChildWindow(QStringLiteral("frmFirstAdmin"), QStringLiteral("Administrator Pertama"), 0, parent)
{
    setLocksMenus(false);
    auto *grid = new QGridLayout(this);
    auto *note = new QLabel(QStringLiteral("Database ini belum mempunyai user. Buat account administrator pertama; "
                                           "account ini memegang semua hak menu dan dapat membuat user lain."),
                            this);
    note->setWordWrap(true);
    grid->addWidget(note, 0, 0, 1, 2);
    // Builds one labelled row and returns its edit. The label is the edit's buddy, so the letter
    // after "&" in the label becomes a shortcut into the field, as Alt+N is for the name.
    auto edit = [&](const char *name, const QString &label, int row, bool secret) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        e->setMaxLength(50);
        if (secret)
            e->setEchoMode(QLineEdit::Password);
        auto *l = new QLabel(label, this);
        l->setBuddy(e);
        grid->addWidget(l, row, 0);
        grid->addWidget(e, row, 1);
        return e;
    };
    txtUserName = edit("txtUserName", QStringLiteral("&Nama User:"), 1, false);
    txtPassword = edit("txtPassword", QStringLiteral("&Password:"), 2, true);
    txtConfirm = edit("txtConfirm", QStringLiteral("&Ulangi Password:"), 3, true);

    auto *cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    auto *cmdCancel = new QPushButton(QStringLiteral("&Batal"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    grid->addLayout(buttons, 4, 0, 1, 2);
    connect(cmdOK, &QPushButton::clicked, this, &frmFirstAdmin::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmFirstAdmin::cmdCancel_Click);
    connect(txtConfirm, &QLineEdit::returnPressed, this, &frmFirstAdmin::cmdOK_Click);
    auto *esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(esc, &QShortcut::activated, this, &frmFirstAdmin::cmdCancel_Click);
    setFixedSize(sizeHint().expandedTo(QSize(380, 0)));
}

void frmFirstAdmin::cmdOK_Click()
{
    // The name is trimmed before the test, so one made of blanks alone counts as empty.
    const QString name = txtUserName->text().trimmed();
    if (name.isEmpty()) {
        ShowInfo(QStringLiteral("Nama User Tidak Valid"));
        txtUserName->setFocus();
        return;
    }
    if (txtPassword->text().trimmed() != txtConfirm->text().trimmed()) {
        ShowInfo(QStringLiteral("Password Yang Diulang Tidak Sama, Silahkan Ulangi"), MsgIcon::Critical);
        txtConfirm->setFocus();
        return;
    }
    Trap([&] {
        // The next two lines are reached only when this call returns: if it throws, OK keeps its
        // value and the form is not closed, so the user can try again.
        cUserAdmin().AddFirstAdministrator(name, txtPassword->text());
        OK = true;
        closeWindow();
    });
}

void frmFirstAdmin::cmdCancel_Click()
{
    // Esc arrives here as well as the button.
    OK = false;
    closeWindow();
}

/*
 * Shows a list of names and hands the pick back through public fields. The OK button, a
 * double-click and Enter all end in take, which fills the fields before it closes the window. The
 * close button only clears bTaken, so a caller has to look at that field before the others.
 */
#include "app/frmGroups.h"

#include "library/core/Recordset.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

frmGroups::frmGroups(QWidget *parent) : ChildWindow(QStringLiteral("frmGroups"), QStringLiteral("Group"), 0, parent)
{
    setLocksMenus(false);
    auto *layout = new QVBoxLayout(this);
    lstGroup = new QListWidget(this);
    lstGroup->setObjectName(QStringLiteral("lstGroup"));
    layout->addWidget(lstGroup);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto *cmdOk = new QPushButton(QStringLiteral("&Ok"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    auto *cmdTutup = new QPushButton(QStringLiteral("&Tutup"), this);
    cmdTutup->setObjectName(QStringLiteral("cmdTutup"));
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdTutup);
    layout->addLayout(buttons);
    connect(cmdOk, &QPushButton::clicked, this, &frmGroups::cmdOk_Click);
    connect(cmdTutup, &QPushButton::clicked, this, &frmGroups::cmdTutup_Click);
    connect(lstGroup, &QListWidget::itemDoubleClicked, this, &frmGroups::lstGroup_DblClick);
    lstGroup->installEventFilter(this);
    resize(280, 260);
}

void frmGroups::FillList(Recordset &rsList)
{
    for (; !rsList.IsEOF(); rsList.MoveNext())
        lstGroup->addItem(rsList.text(QStringLiteral("URAIAN")));
}

void frmGroups::take(bool focusSave)
{
    bTaken = true;
    // The current item can be unselected, and then it does not count: row becomes -1 and the name
    // empty while bTaken is still true, which is how "&Ok" hands back "no group".
    const int row = lstGroup->currentItem() && lstGroup->currentItem()->isSelected() ? lstGroup->currentRow() : -1;
    iChosen = row;
    strChosen = row < 0 ? QString() : lstGroup->item(row)->text().trimmed();
    bFocusSave = focusSave;
    closeWindow();
}

void frmGroups::cmdOk_Click()
{
    take(false);
}

void frmGroups::cmdTutup_Click()
{
    bTaken = false;
    closeWindow();
}

void frmGroups::lstGroup_DblClick()
{
    if (lstGroup->currentRow() >= 0)
        take(true);
}

bool frmGroups::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lstGroup && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Without a current row the key is passed on; with one it is consumed here, so that the
        // list does not handle it as well.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && lstGroup->currentRow() >= 0) {
            take(true);
            return true;
        }
    }
    return ChildWindow::eventFilter(watched, event);
}

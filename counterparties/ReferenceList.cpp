/*
 * Gives the reference table windows and their entry dialogs a common layout and closing behaviour.
 * A derived window calls build once, which creates the model that toggleRow works on, and supplies
 * fillList, which runs on each activation. An entry dialog reports through finished before it
 * closes; runEntry notes the answer and refills the list only after the modal run has returned.
 */
#include "counterparties/ReferenceList.h"

#include "counterparties/FormParts.h"

#include "common/Grid.h"
#include "common/KeyAction.h"
#include "common/RowsModel.h"
#include "common/Validation.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

QTableView *ReferenceListWindow::build(const Layout &layout)
{
    auto *top = new QVBoxLayout(this);
    top->addWidget(FormParts::label(QStringLiteral("Label1"), layout.label, this));
    auto *list = FormParts::named(new QTableView(this), layout.listName);
    m_model = new TextRowsModel(layout.headers, true, this);
    Grid::setUp(list, m_model, layout.widthsTwips);
    top->addWidget(list, 1);
    QList<QPushButton *> own;
    for (const Button &b : layout.buttons)
        own << FormParts::button(b.name, b.text, this);
    auto *cmdTutup = FormParts::button(QStringLiteral("cmdTutup"), layout.closeText, this);
    auto *cmdHelp = FormParts::button(QStringLiteral("cmdHelp"), layout.helpText, this);
    top->addLayout(FormParts::buttonRow(own, {cmdTutup, cmdHelp}));
    connect(list, &QTableView::clicked, this, [this](const QModelIndex &i) { toggleRow(i.row()); });
    // own was filled in the order of layout.buttons, so one index fits both. The connection keeps
    // its own copy of click, so the layout may be a temporary.
    for (int i = 0; i < own.size(); ++i)
        connect(own.at(i), &QPushButton::clicked, this, layout.buttons.at(i).click);
    FormParts::closeAndHelp(this, cmdTutup, cmdHelp);
    return list;
}

void ReferenceListWindow::toggleRow(int row)
{
    CheckList::toggleOnly(m_model, row);
}

void ReferenceListWindow::onActivate()
{
    fillList();
}

ReferenceEntryDialog::ReferenceEntryDialog(const QString &name, const QString &caption, qint32 helpContext,
                                           QWidget *parent)
    : ChildWindow(name, caption, helpContext, parent)
{
    setLocksMenus(false);
    m_top = new QVBoxLayout(this);
}

void ReferenceEntryDialog::addButtons()
{
    cmdOK = FormParts::button(QStringLiteral("cmdOK"), QStringLiteral("&Ok"), this);
    cmdCancel = FormParts::button(QStringLiteral("cmdCancel"), QStringLiteral("&Batal"), this);
    m_top->addLayout(FormParts::buttonRow({}, {cmdOK, cmdCancel}));
    // Without this, leaving a box for Batal would validate it first and an unfinished entry could
    // hold the user back.
    Validation::setCausesValidation(cmdCancel, false);
    Validation::onAction(cmdOK, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    KeyAction::onEscape(this, [this] { cmdCancel_Click(); });
}

void ReferenceEntryDialog::accept()
{
    bOK = true;
    // bOK is set before the signal, so a connected slot can already read it.
    emit finished(true);
    closeWindow();
}

void ReferenceEntryDialog::cmdCancel_Click()
{
    bOK = false;
    emit finished(false);
    closeWindow();
}

/*
 * Builds named labels and buttons, lays buttons out in a row and wires a window's Close and Help.
 * The widgets belong to the parent passed in, while the row comes back without a parent, so the
 * caller has to add it to a layout.
 */
#include "counterparties/FormParts.h"

#include "common/ChildWindow.h"
#include "common/Validation.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

QLabel *FormParts::label(const QString &name, const QString &text, QWidget *parent)
{
    return named(new QLabel(text, parent), name);
}

QPushButton *FormParts::button(const QString &name, const QString &text, QWidget *parent)
{
    return named(new QPushButton(text, parent), name);
}

QHBoxLayout *FormParts::buttonRow(const QList<QPushButton *> &left, const QList<QPushButton *> &right)
{
    auto *row = new QHBoxLayout;
    for (QPushButton *b : left)
        row->addWidget(b);
    row->addStretch();
    for (QPushButton *b : right)
        row->addWidget(b);
    return row;
}

void FormParts::closeAndHelp(ChildWindow *window, QPushButton *close, QPushButton *help)
{
    Validation::setCausesValidation(close, false);
    Validation::setCausesValidation(help, false);
    // The window is also the context object: Qt drops the connection when it is destroyed, so the
    // captured pointer is not used afterwards.
    QObject::connect(close, &QPushButton::clicked, window, [window] { window->closeWindow(); });
    QObject::connect(help, &QPushButton::clicked, window, [window] { window->showHelp(); });
}

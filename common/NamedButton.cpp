/*
 * Creates a push button and switches off the auto-default that dialogs turn on.
 */
#include "common/NamedButton.h"

#include <QPushButton>

QPushButton *namedButton(const QString &name, const QString &caption, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

/*
 * Builds a child window with a centred label, whose text textFor() makes from the name asked for,
 * and a button that ends the window through closeWindow().
 */
#include "common/PlaceholderWindow.h"

#include "common/Validation.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

PlaceholderWindow::PlaceholderWindow(const QString &name, QWidget *parent) : ChildWindow(name, name, 0, parent)
{
    auto *label = new QLabel(textFor(name), this);
    label->setObjectName(QStringLiteral("lblPlaceholder"));
    label->setAlignment(Qt::AlignCenter);
    auto *close = new QPushButton(QStringLiteral("&Tutup"), this);
    close->setObjectName(QStringLiteral("cmdClose"));
    Validation::setCausesValidation(close, false);
    connect(close, &QPushButton::clicked, this, [this] { closeWindow(); });

    auto *buttons = new QHBoxLayout;
    // The stretch comes before the button and so pushes it to the right edge.
    buttons->addStretch();
    buttons->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    // Stretch 1 gives the label all spare height.
    layout->addWidget(label, 1);
    layout->addLayout(buttons);
    resize(420, 160);
}

QString PlaceholderWindow::textFor(const QString &name)
{
    return QStringLiteral("%1 — belum tersedia").arg(name);
}

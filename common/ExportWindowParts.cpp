/*
 * Builds the three buttons of an export window in a right-aligned row and connects them to the
 * window.
 */
#include "common/ExportWindowParts.h"

#include "common/ChildWindow.h"
#include "common/Services.h"
#include "common/Validation.h"

#include <QHBoxLayout>
#include <QPushButton>

ExportWindowParts::Buttons ExportWindowParts::buttons(ChildWindow *window, const QString &caption,
                                                      std::function<void()> ekspor)
{
    const auto button = [window](const char *name, const QString &text) {
        auto *b = new QPushButton(text, window);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    // The buttons belong to the window, but the row has no parent until the caller adds it to a
    // layout.
    Buttons b{button("cmdEkspor", caption), button("cmdHelp", QStringLiteral("&Help")),
              button("cmdTutup", QStringLiteral("&Tutup")), new QHBoxLayout};
    b.row->addStretch(1);
    b.row->addWidget(b.ekspor);
    b.row->addWidget(b.help);
    b.row->addWidget(b.tutup);
    // Leaving a box for Tutup or Help must not check it, or a wrong entry would hold the user
    // there.
    Validation::setCausesValidation(b.tutup, false);
    Validation::setCausesValidation(b.help, false);
    // The window is the context object, so the connection ends with it.
    QObject::connect(b.ekspor, &QPushButton::clicked, window, [ekspor = std::move(ekspor)] { Trap(ekspor); });
    QObject::connect(b.help, &QPushButton::clicked, window, [window] { window->showHelp(); });
    QObject::connect(b.tutup, &QPushButton::clicked, window, [window] { window->closeWindow(); });
    return b;
}

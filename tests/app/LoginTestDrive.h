#pragma once
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

// Drives a modal window once it is on screen: the action runs with the window
// as soon as a visible widget of that name exists (tried on each turn of the
// event loop, a limited number of times).
inline void whenShown(const QString &name, std::function<void(QWidget *)> action, int tries = 200)
{
    QTimer::singleShot(0, [name, action, tries] {
        for (QWidget *w : QApplication::allWidgets())
            if (w->objectName() == name && w->isVisible()) {
                action(w);
                return;
            }
        if (tries > 0)
            whenShown(name, action, tries - 1);
    });
}

inline void type(QWidget *window, const QString &box, const QString &text)
{
    if (auto *e = window->findChild<QLineEdit *>(box))
        e->setText(text);
}

inline void click(QWidget *window, const QString &button)
{
    if (auto *b = window->findChild<QPushButton *>(button))
        b->click();
}

// Fills the log-in dialog and presses OK.
inline void logInAs(const QString &name, const QString &password)
{
    whenShown(QStringLiteral("frmLogin"), [name, password](QWidget *w) {
        type(w, QStringLiteral("txtUserName"), name);
        type(w, QStringLiteral("txtPassword"), password);
        click(w, QStringLiteral("cmdOK"));
    });
}

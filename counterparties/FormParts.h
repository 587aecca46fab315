#pragma once
#include <QList>
#include <QString>

class ChildWindow;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QWidget;

// The small pieces the counterparty windows are laid out from.
namespace FormParts {
template <class W> W *named(W *widget, const QString &name)
{
    widget->setObjectName(name);
    return widget;
}
QLabel *label(const QString &name, const QString &text, QWidget *parent);
QPushButton *button(const QString &name, const QString &text, QWidget *parent);
// A row of buttons: the left ones at the start, the right ones at the end.
QHBoxLayout *buttonRow(const QList<QPushButton *> &left, const QList<QPushButton *> &right);
// A window's Close and Help buttons: neither validates the field being left.
void closeAndHelp(ChildWindow *window, QPushButton *close, QPushButton *help);
} // namespace FormParts

#pragma once
#include <QString>

class QPushButton;
class QWidget;

// A push button under its control name that is never pressed as a window's
// default: Enter presses the focused button only (WindowKeys.h).
QPushButton *namedButton(const QString &name, const QString &caption, QWidget *parent);

#pragma once
#include "common/ChildWindow.h"

// Stands in for a window that is not there yet: a plain child window whose
// label names it ("frmF113301 — belum tersedia"); objectName is the name asked
// for. It follows the child-window life cycle like any other.
class PlaceholderWindow : public ChildWindow
{
    Q_OBJECT
public:
    explicit PlaceholderWindow(const QString &name, QWidget *parent = nullptr);
    static QString textFor(const QString &name);
};

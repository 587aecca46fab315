#pragma once
#include "common/ChildWindow.h"

#include <QPointer>

// A fresh dialog for each use: made, prepared by the opener, shown modally and
// released when it has closed. Results come back through the dialog's signals,
// connected in prepare, so nothing is read from a dialog already gone.
namespace ModalDialog {
template <class D, class Prepare> void run(QWidget *owner, Prepare prepare)
{
    QPointer<D> d = new D;
    prepare(d.data());
    d->showModal(owner);
    if (d)
        d->deleteLater();
}
} // namespace ModalDialog

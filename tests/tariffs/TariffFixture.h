#pragma once
#include "tests/support/FakeHost.h"

#include "common/ChildWindow.h"
#include "common/MsgBox.h"
#include "library/core/cDataGateway.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

// Driving the tariff windows the way a person does: clicks and keys on the
// shown window, message boxes answered from a script.
namespace TariffFix {
inline void settle()
{
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

template <class W> QPointer<W> show(W *w)
{
    w->showChild();
    settle();
    return QPointer<W>(w);
}

// The window of that class the client area shows now.
template <class W> W *shown(const QString &name = QString())
{
    for (QWidget *top : QApplication::allWidgets())
        if (auto *w = qobject_cast<W *>(top);
            w && w->isVisible() && !w->isClosed() && (name.isEmpty() || w->objectName() == name))
            return w;
    return nullptr;
}

inline QWidget *focused()
{
    return QApplication::focusWidget();
}

// A mouse click in the middle of the control.
inline void click(QWidget *control)
{
    QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, control->rect().center());
    settle();
}

inline void key(Qt::Key k)
{
    QTest::keyClick(focused(), k);
    settle();
}

inline void type(const QString &text)
{
    QTest::keyClicks(focused(), text);
    settle();
}

// Clicks into the box (which selects its text whole while editing) and types
// over it; a box that has the focus already is typed into at once.
inline void typeInto(QLineEdit *box, const QString &text)
{
    if (focused() != box)
        click(box);
    type(text);
}

inline QVariant scalar(const QString &sql, const QVariantList &params = {})
{
    return cDataGateway().Scalar(sql, params);
}

inline void exec(const QString &sql, const QVariantList &params = {})
{
    cDataGateway().ExecSQL(sql, params);
}

inline QString failures(const MsgBoxScript &s)
{
    return s.failures().join(QLatin1Char('|'));
}
} // namespace TariffFix

#include <QAbstractItemView>

namespace TariffFix {
// A click on a row of a list (on its second column, away from the check box).
inline void clickRow(QAbstractItemView *view, int row)
{
    const QRect r = view->visualRect(view->model()->index(row, 1));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    settle();
}

inline void selectAllAndType(const QString &text)
{
    QTest::keyClick(focused(), Qt::Key_A, Qt::ControlModifier);
    type(text);
}
} // namespace TariffFix

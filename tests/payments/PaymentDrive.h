#pragma once
#include "tests/support/Drive.h"
// Driving a shown payment window as a person would: mouse clicks on named
// controls, keys to the focused widget, a modal window worked in while it is
// shown. Its own namespace keeps it apart from support/Drive.h, whose key() and
// type() have the same signatures.
#include "common/ChildWindow.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>

namespace PaymentDrive {
template <class T = QWidget> T *get(QWidget *window, const QString &name)
{
    T *c = window->findChild<T *>(name);
    if (!c)
        qWarning("no control %s", qPrintable(name));
    return c;
}

inline QWidget *focus()
{
    return QApplication::focusWidget();
}

inline void click(QWidget *control)
{
    QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(qMin(4, control->width() / 2), control->height() / 2));
}

inline void click(QWidget *window, const QString &name)
{
    click(get(window, name));
}

inline void key(Qt::Key k, Qt::KeyboardModifiers m = {})
{
    QTest::keyClick(focus(), k, m);
}

inline void type(const QString &text)
{
    QTest::keyClicks(focus(), text);
}

// Clicks into a box, selects what it holds and types over it.
inline void retype(QWidget *box, const QString &text)
{
    click(box);
    key(Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        key(Qt::Key_Backspace);
    else
        type(text);
}

// Steps a picker's sections to the date with the arrow keys: the year, the
// month, then the day, each section reached from the start or the end.
inline void typeDate(QDateEdit *d, const QDate &date)
{
    click(d);
    const QString format = d->displayFormat();
    auto reach = [&](const QString &code) {
        const qsizetype at = format.indexOf(code);
        if (at == 0) {
            key(Qt::Key_Home);
        } else if (at + code.size() == format.size()) {
            key(Qt::Key_End);
        } else {
            key(Qt::Key_Home);
            for (qsizetype i = 0; i < at; ++i)
                key(Qt::Key_Right);
        }
    };
    auto step = [&](int from, int to) {
        for (int i = from; i < to; ++i)
            key(Qt::Key_Up);
        for (int i = from; i > to; --i)
            key(Qt::Key_Down);
    };
    reach(QStringLiteral("yyyy"));
    step(d->date().year(), date.year());
    reach(format.contains(QStringLiteral("MMMM")) ? QStringLiteral("MMMM") : QStringLiteral("MM"));
    step(d->date().month(), date.month());
    if (format.contains(QStringLiteral("dd"))) {
        reach(QStringLiteral("dd"));
        step(d->date().day(), date.day());
    }
}

inline void clickRow(QAbstractItemView *view, int row, int column = 1)
{
    const QRect r = view->visualRect(view->model()->index(row, column));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, r.center());
}

inline void doubleClickRow(QAbstractItemView *view, int row, int column = 1)
{
    const QRect r = view->visualRect(view->model()->index(row, column));
    // The first press of a double click arrives as a click of its own.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, r.center());
}

// The window now modal, found by its object name.
inline QWidget *modal(const QString &name)
{
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top->objectName() == name && top->isVisible())
            return top;
    return nullptr;
}

// Works in the modal window `name` once the action that opens it runs; the
// work must close it. The work starts when the window is shown and has become
// the active window (the activation is waited for as an event, never by a
// count of turns or a timer). A window that does not show fails the test; one
// the work left open (a failed check inside it) is closed, failing the test,
// so the action returns and the test goes on to report.
inline void inModal(const QString &name, std::function<void(QWidget *)> work, const std::function<void()> &open)
{
    bool ran = false;
    Drive::whenShown(name, [&ran, work](QWidget *w) {
        ran = true;
        if (w->isActiveWindow())
            work(w);
        else
            QTest::qFail(qPrintable(w->objectName() + QStringLiteral(" not active")), __FILE__, __LINE__);
    });
    open();
    QVERIFY2(ran, qPrintable(name + QStringLiteral(" not shown")));
}

inline QString cell(QAbstractItemView *view, int row, int column)
{
    return view->model()->index(row, column).data().toString();
}
} // namespace PaymentDrive

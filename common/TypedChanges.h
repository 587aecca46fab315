#pragma once
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

// What the person typed into one window and has not stored yet.
// A control becomes the person's once they use it (a key, a click, the wheel,
// a drop, an entry or a date picked from its list); it holds a typed change
// while it shows another value than it did just before that first use. What
// the program writes into a control the person has not used (a recomputed
// total, a record shown) is no typed change, and neither is a control left
// with the value it had. Numbers compare by value: "1.500.000" shown and
// "1500000" while typed are the same. A value the person chose in a picker or
// the quick add counts as typed (touch()).
class TypedChanges : public QObject
{
public:
    explicit TypedChanges(QWidget *window);

    // A control holds a typed change.
    bool any() const;
    // Loaded or stored: nothing shown now is typed.
    void clear();
    // The control the person was working in: the focused one, or the one
    // before it when a click or a key took the focus to a button (Tutup).
    QWidget *workingFocus() const;

    // What the person typed elsewhere (a dialog of the window) went into the
    // window's document without a box of it showing it.
    void note() { m_noted = true; }

    // A value the person chose elsewhere is about to be written into `control`.
    static void touch(QWidget *control);
    // Controls that hold no data of the window (searching, paging, print
    // options), with everything inside them.
    static void exclude(QWidget *control);

    // internal, for the watcher of the application's input
    void used(QWidget *control);
    void focused(QWidget *control, Qt::FocusReason reason);

private:
    QWidget *m_window;
    struct Used
    {
        QPointer<QWidget> control;
        QString before; // its value just before the person first used it
    };
    QList<Used> m_used;
    QPointer<QWidget> m_focus, m_previous; // the last two controls of the window that had the focus
    Qt::FocusReason m_reason = Qt::OtherFocusReason;
    bool m_noted = false;
};

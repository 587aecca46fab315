// Every registered window answers its own keys inside the program's main
// window: each mnemonic it shows is its own (no two controls share one, none
// lost to the main menu bar) and presses its control at once; Enter presses the
// focused button; Alt with a letter never types into a box, and one the window
// does not show goes nowhere (the menu bar keeps out, typing goes on); Escape
// closes the window or presses its cancel; Space on a list's current row
// ticks its box; a pasted control character stays in no box.
// The windows' handlers are taken off their buttons first, so that a press
// shows itself without doing the button's work.
#include "tests/screens/WindowWalk.h"

#include "tests/support/Drive.h"
#include "tests/support/TestRegistry.h"

#include "app/frmMenu.h"

#include "common/ChildWindow.h"
#include "common/Validation.h"
#include "common/WindowKeys.h"
#include "library/core/PlainText.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

namespace {
QString nameOf(QWidget *w)
{
    if (!w)
        return QStringLiteral("(none)");
    if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
        return w->objectName();
    if (auto *b = qobject_cast<QAbstractButton *>(w))
        return QStringLiteral("\"%1\"").arg(b->text());
    return nameOf(w->parentWidget());
}

QString nameOf(const WindowKeys::Mnemonic &m)
{
    if (auto *bar = qobject_cast<QTabBar *>(m.control))
        return QStringLiteral("tab \"%1\"").arg(bar->tabText(m.tab));
    return nameOf(m.control);
}

// Counts the clicks of every button of the window, whose own handlers are
// gone; buttons cause no check of the box being left, so that a press
// depends on its key alone.
class Clicks
{
public:
    explicit Clicks(ChildWindow *w)
    {
        for (QButtonGroup *g : w->findChildren<QButtonGroup *>())
            QObject::disconnect(g, nullptr, nullptr, nullptr);
        for (QAbstractButton *b : w->findChildren<QAbstractButton *>()) {
            QObject::disconnect(b, nullptr, nullptr, nullptr);
            Validation::setCausesValidation(b, false);
            QObject::connect(b, &QAbstractButton::clicked, b, [this, b] { m_clicked << b; });
        }
    }
    QList<QAbstractButton *> take() { return std::exchange(m_clicked, {}); }

private:
    QList<QAbstractButton *> m_clicked;
};

// A button of the window that takes the focus, away from every box: moving
// there and back checks no box.
QAbstractButton *restingPlace(ChildWindow *w)
{
    QAbstractButton *found = nullptr;
    for (QAbstractButton *b : w->findChildren<QAbstractButton *>())
        if (qobject_cast<QPushButton *>(b) && b->isVisible() && b->isEnabled() && (b->focusPolicy() & Qt::TabFocus) &&
            !static_cast<QPushButton *>(b)->menu())
            found = b;
    return found;
}

void rest(QAbstractButton *place)
{
    if (place && QApplication::focusWidget() != place) {
        place->setFocus(Qt::OtherFocusReason);
        Drive::settle();
    }
}

void pressAlt(const QKeySequence &keys)
{
    const int k = keys[0].key();
    Drive::alt(char(k >= Qt::Key_0 && k <= Qt::Key_9 ? '0' + (k - Qt::Key_0) : 'A' + (k - Qt::Key_A)));
}

// A letter no control of the window and no menu of the main window answers.
Qt::Key freeLetter(ChildWindow *w, QWidget *main)
{
    QList<QKeySequence> used;
    for (const WindowKeys::Mnemonic &m : WindowKeys::shown(w))
        used << m.keys;
    for (QAction *a : main->findChildren<QAction *>())
        used << QKeySequence::mnemonic(a->text());
    for (int k = Qt::Key_Z; k >= Qt::Key_A; --k)
        if (!used.contains(QKeySequence(QKeyCombination(Qt::AltModifier, Qt::Key(k)))))
            return Qt::Key(k);
    return Qt::Key_Z;
}

bool takesText(QWidget *w)
{
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return !e->isReadOnly() && e->isEnabled();
    return (qobject_cast<QPlainTextEdit *>(w) && !static_cast<QPlainTextEdit *>(w)->isReadOnly()) ||
           qobject_cast<QAbstractSpinBox *>(w);
}

// The first box of the window, in its tab order, that takes typed text.
QWidget *firstTypingBox(ChildWindow *w)
{
    for (QWidget *box = w->nextInFocusChain(); box && box != w; box = box->nextInFocusChain())
        if (w->isAncestorOf(box) && box->isVisible() && box->isEnabled() && takesText(box) &&
            (box->focusPolicy() & Qt::TabFocus))
            return box;
    return nullptr;
}

// The letters of the main window's menu bar.
QList<Qt::Key> menuLetters(QWidget *main)
{
    QList<Qt::Key> letters;
    for (QAction *a : main->findChild<QMenuBar *>()->actions()) {
        const QKeySequence k = QKeySequence::mnemonic(a->text());
        if (!k.isEmpty() && !letters.contains(k[0].key()))
            letters << k[0].key();
    }
    return letters;
}

QString textOf(QWidget *w)
{
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return e->text();
    if (auto *p = qobject_cast<QPlainTextEdit *>(w))
        return p->toPlainText();
    if (auto *s = qobject_cast<QAbstractSpinBox *>(w))
        return s->text();
    return QString();
}
} // namespace

class WindowKeysTest : public QObject
{
    Q_OBJECT
private slots:
    // No two controls of a window share a mnemonic, on any of its tabs.
    void mnemonicsAreUnique()
    {
        WindowWalk walk;
        const QStringList looked = walk.each([&](ChildWindow *w) {
            QSet<QString> said;
            WindowWalk::eachTab(w, [&] {
                QHash<QKeyCombination, QStringList> byKey;
                for (const WindowKeys::Mnemonic &m : WindowKeys::shown(w))
                    byKey[m.keys[0]] << nameOf(m);
                for (auto it = byKey.cbegin(); it != byKey.cend(); ++it) {
                    if (it.value().size() < 2)
                        continue;
                    const QString fault = QStringLiteral("%1: %2 is the mnemonic of %3")
                                              .arg(WindowWalk::nameOf(w), QKeySequence(it.key()).toString(),
                                                   it.value().join(QStringLiteral(" and ")));
                    if (!said.contains(fault))
                        walk.faults << fault;
                    said << fault;
                }
            });
        });
        QVERIFY(looked.size() > 40);
        walk.verifyNoFault();
    }

    // Alt+letter presses the window's control at once, whatever the menu bar
    // of the main window has under the same letter; the focus rests on a
    // button of the window meanwhile.
    void everyMnemonicPresses()
    {
        WindowWalk walk;
        walk.each([&](ChildWindow *w) {
            Clicks clicks(w);
            QAbstractButton *place = restingPlace(w);
            WindowWalk::eachTab(w, [&] {
                for (const WindowKeys::Mnemonic &m : WindowKeys::shown(w)) {
                    if (!m.control->isEnabled() || !m.control->isVisible())
                        continue;
                    auto *bar = qobject_cast<QTabBar *>(m.control);
                    const int tabWas = bar ? bar->currentIndex() : -1;
                    if (bar && tabWas == m.tab)
                        continue;
                    rest(place);
                    clicks.take();
                    pressAlt(m.keys);
                    const QList<QAbstractButton *> clicked = clicks.take();
                    QString fault;
                    if (auto *b = qobject_cast<QAbstractButton *>(m.control)) {
                        if (clicked != QList<QAbstractButton *>{b})
                            fault = QStringLiteral("pressed %1")
                                        .arg(clicked.isEmpty() ? QStringLiteral("nothing") : nameOf(clicked.first()));
                    } else if (auto *label = qobject_cast<QLabel *>(m.control)) {
                        QWidget *f = QApplication::focusWidget();
                        if (f != label->buddy() && !label->buddy()->isAncestorOf(f))
                            fault = QStringLiteral("focused %1").arg(nameOf(f));
                    } else if (bar) {
                        if (bar->currentIndex() != m.tab)
                            fault = QStringLiteral("left tab %1 in front").arg(bar->currentIndex());
                        bar->setCurrentIndex(tabWas);
                        Drive::settle();
                    }
                    if (!fault.isEmpty())
                        walk.faults << QStringLiteral("%1: %2 on %3 %4")
                                           .arg(WindowWalk::nameOf(w), m.keys.toString(), nameOf(m), fault);
                }
            });
        });
        walk.verifyNoFault();
    }

    // Enter on a focused push button presses it, as Space does.
    void enterPressesTheFocusedButton()
    {
        WindowWalk walk;
        walk.each([&](ChildWindow *w) {
            Clicks clicks(w);
            for (QPushButton *b : w->findChildren<QPushButton *>()) {
                if (!b->isVisible() || !b->isEnabled() || !(b->focusPolicy() & Qt::TabFocus) || b->menu())
                    continue;
                b->setFocus(Qt::TabFocusReason);
                Drive::settle();
                if (QApplication::focusWidget() != b)
                    continue;
                clicks.take();
                Drive::enter();
                const QList<QAbstractButton *> clicked = clicks.take();
                if (clicked != QList<QAbstractButton *>{b})
                    walk.faults << QStringLiteral("%1: Enter on %2 pressed %3")
                                       .arg(WindowWalk::nameOf(w), nameOf(b),
                                            clicked.isEmpty() ? QStringLiteral("nothing") : nameOf(clicked.first()));
            }
        });
        walk.verifyNoFault();
    }

    // Alt with a letter that nothing answers leaves every box's text as it
    // was.
    void modifiedKeysTypeNothing()
    {
        WindowWalk walk;
        walk.each([&](ChildWindow *w) {
            Clicks clicks(w);
            QAbstractButton *place = restingPlace(w);
            const Qt::Key letter = freeLetter(w, walk.main());
            for (QWidget *box : w->findChildren<QWidget *>()) {
                if (!box->isVisible() || !takesText(box) || !(box->focusPolicy() & Qt::TabFocus))
                    continue;
                rest(place);
                box->setFocus(Qt::OtherFocusReason);
                Drive::settle();
                if (QApplication::focusWidget() != box && !box->isAncestorOf(QApplication::focusWidget()))
                    continue;
                const QString before = textOf(box);
                Drive::key(letter, Qt::AltModifier);
                if (textOf(box) != before)
                    walk.faults << QStringLiteral("%1: Alt+%2 typed into %3: \"%4\"")
                                       .arg(WindowWalk::nameOf(w), QKeySequence(letter).toString(), nameOf(box),
                                            textOf(box));
            }
        });
        walk.verifyNoFault();
    }

    // Text pasted with Ctrl+V into any box of any window (a line edit, an
    // NPWP's masked box, a grid's cell, the address's several lines) keeps
    // no control character: a tab or a line break stays as a blank, the
    // others go. (A box's check on leaving it may ask about what it holds.)
    void pastedControlCharactersNeverStay()
    {
        const QString pasted =
            QStringLiteral("A\tB") + QChar(0) + QStringLiteral("C\r\nD\x7F") + QChar(0x85) + QStringLiteral("E1\x1B");
        WindowWalk walk;
        int boxes = 0;
        walk.each([&](ChildWindow *w) {
            Clicks clicks(w);
            QAbstractButton *place = restingPlace(w);
            WindowWalk::eachTab(w, [&] {
                for (QWidget *box : w->findChildren<QWidget *>()) {
                    if (!box->isVisible() || !takesText(box) || qobject_cast<QAbstractSpinBox *>(box) ||
                        !(box->focusPolicy() & Qt::TabFocus))
                        continue;
                    rest(place);
                    box->setFocus(Qt::OtherFocusReason);
                    Drive::settle();
                    if (QApplication::focusWidget() != box)
                        continue;
                    ++boxes;
                    QApplication::clipboard()->setText(pasted);
                    Drive::key(Qt::Key_A, Qt::ControlModifier);
                    Drive::key(Qt::Key_V, Qt::ControlModifier);
                    if (PlainText::hasControl(textOf(box)))
                        walk.faults << QStringLiteral("%1: %2 kept \"%3\"")
                                           .arg(WindowWalk::nameOf(w), nameOf(box),
                                                textOf(box).toUtf8().toPercentEncoding(" "));
                }
            });
        });
        QVERIFY2(boxes > 150, qPrintable(QString::number(boxes)));
        walk.verifyNoFault();
    }
};

// Keys that a window does not answer go nowhere else: no Alt+letter or Alt
// alone lights the main menu bar, Escape closes or cancels, Space ticks the
// current row of a list.
namespace {
// Alt alone and the Alt+letters of the main menu that the window does not
// show: the menu bar neither opens nor lights up and the focus stays in the
// box, so that what is typed next goes into it.
void menuLettersGoNowhere(ChildWindow *w, QMenuBar *bar, const QList<Qt::Key> &letters, QStringList &faults)
{
    QWidget *box = firstTypingBox(w);
    if (!box)
        return;
    box->setFocus(Qt::OtherFocusReason);
    Drive::settle();
    Drive::key(Qt::Key_Alt);
    if (bar->activeAction() || QApplication::focusWidget() == bar)
        faults << QStringLiteral("%1: Alt alone lit the menu bar").arg(WindowWalk::nameOf(w));
    if (bar->activeAction())
        Drive::escape();
    for (Qt::Key letter : letters) {
        box->setFocus(Qt::OtherFocusReason);
        Drive::settle();
        if (QApplication::focusWidget() != box && !box->isAncestorOf(QApplication::focusWidget()))
            return; // a box that does not take the focus now
        const QKeySequence keys(QKeyCombination(Qt::AltModifier, letter));
        bool own = false;
        for (const WindowKeys::Mnemonic &m : WindowKeys::shown(w))
            own = own || m.keys == keys;
        if (own)
            continue;
        Drive::key(letter, Qt::AltModifier);
        QString fault;
        if (QApplication::activePopupWidget())
            fault = QStringLiteral("opened a menu");
        else if (bar->activeAction())
            fault = QStringLiteral("lit the menu bar's \"%1\"").arg(bar->activeAction()->text());
        else if (QApplication::focusWidget() != box && !box->isAncestorOf(QApplication::focusWidget()))
            fault = QStringLiteral("took the focus to %1").arg(nameOf(QApplication::focusWidget()));
        if (QApplication::activePopupWidget())
            QApplication::activePopupWidget()->close();
        if (bar->activeAction())
            Drive::escape();
        if (!fault.isEmpty())
            faults << QStringLiteral("%1: Alt+%2 in %3 %4")
                          .arg(WindowWalk::nameOf(w), QKeySequence(letter).toString(), nameOf(box), fault);
    }
}

// Space on the current row of a list with check boxes ticks the row, and
// Space again unticks it; gives the number of such lists.
int spaceTicksTheCurrentRow(ChildWindow *w, QStringList &faults)
{
    int lists = 0;
    for (QAbstractItemView *view : w->findChildren<QAbstractItemView *>()) {
        QAbstractItemModel *m = view->model();
        if (qobject_cast<QHeaderView *>(view) || !view->isVisible() || !view->isEnabled() || !m || m->rowCount() == 0 ||
            !m->index(0, 0).data(Qt::CheckStateRole).isValid())
            continue;
        ++lists;
        view->setFocus(Qt::TabFocusReason);
        Drive::settle();
        view->setCurrentIndex(m->index(0, m->columnCount() - 1));
        const auto state = [&] { return m->index(0, 0).data(Qt::CheckStateRole).toInt(); };
        const int before = state();
        Drive::key(Qt::Key_Space);
        const int ticked = state();
        Drive::key(Qt::Key_Space);
        if (ticked == before || state() != before)
            faults << QStringLiteral("%1: Space on the first row of %2 left its box %3 then %4")
                          .arg(WindowWalk::nameOf(w), nameOf(view))
                          .arg(ticked)
                          .arg(state());
    }
    return lists;
}

// Escape closes the window, or asks first, or presses its cancel.
void escapeGoesSomewhere(ChildWindow *w, QStringList &faults)
{
    MsgBoxScript boxes; // a question is the key at work; answered Batal / Tidak
    QPointer<ChildWindow> window(w);
    const QString name = WindowWalk::nameOf(w);
    Drive::escape();
    if (window && !window->isClosed() && window->isVisible() && boxes.shown().isEmpty())
        faults << QStringLiteral("%1: Escape with the focus on %2 did nothing")
                      .arg(name, nameOf(QApplication::focusWidget()));
}
} // namespace

// Keys that a window does not answer go nowhere else: no Alt+letter and no
// Alt alone lights the main menu bar, Space ticks the current row of a list,
// Escape closes or cancels the window.
class NowhereKeysTest : public QObject
{
    Q_OBJECT
private slots:
    void keysGoWhereTheWindowSays()
    {
        WindowWalk walk;
        QMenuBar *bar = walk.main()->findChild<QMenuBar *>();
        const QList<Qt::Key> letters = menuLetters(walk.main());
        QVERIFY(letters.size() > 3);
        int lists = 0;
        walk.each([&](ChildWindow *w) {
            lists += spaceTicksTheCurrentRow(w, walk.faults);
            menuLettersGoNowhere(w, bar, letters, walk.faults);
            escapeGoesSomewhere(w, walk.faults);
        });
        QVERIFY(lists > 0);
        walk.verifyNoFault();
    }
};

ZZ_TEST(WindowKeysTest)
ZZ_TEST(NowhereKeysTest)
#include "windowkeys_test.moc"

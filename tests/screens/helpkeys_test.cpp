// F1 in the shown windows, as a clerk presses it: with the focus on a box, a
// button, a list or a locked box, the help window opens at the topic of that
// control where it has one of its own, else at its window's topic.
#include "tests/screens/WindowWalk.h"

#include "tests/support/Drive.h"
#include "tests/support/TestRegistry.h"

#include "common/ChildWindow.h"
#include "common/HelpViewer.h"
#include "common/HelpWindow.h"
#include "common/MsgBox.h"
#include "common/Validation.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QHash>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {
// The topic the help window shows after the key, 0 when it did not open; the
// help window is closed again.
qint32 topicShown()
{
    auto *help = qobject_cast<HelpWindow *>(HelpViewer::window());
    if (!help || !help->isVisible())
        return 0;
    const qint32 context = help->currentContext();
    help->close();
    Drive::settle();
    return context;
}

bool usable(QWidget *w, QWidget *window)
{
    return w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::ClickFocus) && window->isAncestorOf(w);
}

bool isClosing(const QAbstractButton *b)
{
    const QString t = QString(b->text()).remove(QLatin1Char('&'));
    return t == QLatin1String("Tutup") || t == QLatin1String("Keluar") || t == QLatin1String("Help") ||
           t.startsWith(QLatin1String("Batal"));
}

// Controls of the window of every kind a clerk stands on: the first box that
// takes typing, a locked box, a button that acts, a list.
QList<QWidget *> standingPlaces(ChildWindow *w)
{
    QWidget *typing = nullptr, *locked = nullptr, *button = nullptr, *list = nullptr;
    for (QWidget *c = w->nextInFocusChain(); c && c != w; c = c->nextInFocusChain()) {
        if (!usable(c, w))
            continue;
        if (auto *box = qobject_cast<QLineEdit *>(c); box && !qobject_cast<QAbstractSpinBox *>(box->parentWidget())) {
            QWidget *&slot = box->isReadOnly() ? locked : typing;
            if (!slot)
                slot = box;
        } else if (auto *b = qobject_cast<QPushButton *>(c); b && !button && !isClosing(b)) {
            button = b;
        } else if (auto *v = qobject_cast<QAbstractItemView *>(c); v && !list) {
            list = v;
        }
    }
    QList<QWidget *> places;
    for (QWidget *p : {typing, locked, button, list})
        if (p)
            places << p;
    return places;
}

// The focus on the control as a click gives it; a button is pressed and let
// go beside it, so that it takes the focus without acting.
void standOn(QWidget *control)
{
    if (qobject_cast<QAbstractButton *>(control))
        Drive::pressAndSlideOff(control);
    else if (auto *view = qobject_cast<QAbstractItemView *>(control))
        Drive::click(view->viewport(), QPoint(view->viewport()->width() - 4, view->viewport()->height() - 4));
    else
        Drive::click(control);
}
} // namespace

class HelpKeysTest : public QObject
{
    Q_OBJECT
private slots:
    // The certificate, list and return windows and a sample of others: F1
    // opens the window's topic from any of its controls, and the topic of a
    // control that has one of its own from that control.
    void f1OpensTheTopicOfTheFocusedControlElseTheWindows()
    {
        struct Window
        {
            qint32 topic;                 // the window's
            QHash<QString, qint32> own{}; // controls with a topic of their own
        };
        const QHash<QString, Window> windows = {
            {QStringLiteral("frmF113301"), {10043}}, // Pasal 21 certificate
            {QStringLiteral("frmD113201"), {10052}}, // Pasal 21/26 list
            {QStringLiteral("frmF113201"), {10067}}, // Pasal 21/26 return
            {QStringLiteral("frmF113306"), {10098}}, // Pasal 23 certificate
            {QStringLiteral("frmD113205"), {10107}}, // Pasal 23/26 list
            {QStringLiteral("frmF113203"), {10110}}, // Pasal 23/26 return
            {QStringLiteral("frmSSP"), {10057}},
            {QStringLiteral("frmSettingSPT"),
             {10033, {{QStringLiteral("Option12"), 10034}, {QStringLiteral("Option13"), 10035}}}},
            {QStringLiteral("frmSettingPTKP"),
             {10191, {{QStringLiteral("cmdAdd"), 10192}, {QStringLiteral("cmdEd"), 10193}}}},
            {QStringLiteral("frmTabelWP"), {10216}},      // counterparties
            {QStringLiteral("frmMaintainUser"), {10217}}, // user administration
            {QStringLiteral("frmPPhPs24"), {10218}},      // Pasal 24 computation
        };
        WindowWalk walk;
        MsgBoxScript boxes; // no box is expected
        int pressed = 0;
        const QStringList looked = walk.some(windows.keys(), [&](ChildWindow *w) {
            const Window &expected = windows.value(w->objectName());
            QList<QPair<QWidget *, qint32>> cases;
            for (QWidget *c : standingPlaces(w))
                if (!expected.own.contains(c->objectName()))
                    cases.append({c, expected.topic});
            for (auto it = expected.own.cbegin(); it != expected.own.cend(); ++it)
                cases.append({Drive::find(w, it.key()), it.value()});
            // Standing on a control checks nothing of the box left (a new
            // certificate's empty NPWP would hold the focus).
            for (QWidget *c : w->findChildren<QWidget *>())
                Validation::setCausesValidation(c, false);
            if (cases.size() < 2)
                walk.faults
                    << QStringLiteral("%1: only %2 controls to stand on").arg(WindowWalk::nameOf(w)).arg(cases.size());
            for (const auto &[control, topic] : std::as_const(cases)) {
                if (!control)
                    continue;
                standOn(control);
                if (QApplication::focusWidget() != control) {
                    walk.faults
                        << QStringLiteral("%1: %2 took no focus").arg(WindowWalk::nameOf(w), control->objectName());
                    continue;
                }
                Drive::key(Qt::Key_F1);
                ++pressed;
                const qint32 shown = topicShown();
                if (shown != topic)
                    walk.faults << QStringLiteral("%1: F1 on %2 opens %3, not %4")
                                       .arg(WindowWalk::nameOf(w), control->objectName())
                                       .arg(shown)
                                       .arg(topic);
            }
        });
        QCOMPARE(looked.size(), windows.size());
        QVERIFY2(pressed >= 25, qPrintable(QString::number(pressed)));
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failures().join(QLatin1Char('|'))));
        walk.verifyNoFault();
    }
};

ZZ_TEST(HelpKeysTest)
#include "helpkeys_test.moc"

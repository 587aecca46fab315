/*
 * Checks a month and year choice from building its boxes to leaving it by keyboard. A small host
 * widget passes the key events of its boxes to one shared set of key rules, which either names the
 * box to focus next or swallows the character. The tests drive that host with simulated keys and
 * read back focus and text, while the date test works on bare boxes under a fixed clock. Leads
 * have to be registered before a key can move on.
 */
#include "tests/support/Drive.h"
#include "tests/support/TestRegistry.h"

#include "common/PeriodChoice.h"
#include "library/core/Clock.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

namespace {
// A choice of a family list, the month and the year, leading on to a box
// after it; the family and the month lists take no typed character.
class Choice : public QWidget
{
public:
    explicit Choice(PeriodChoice::Modifiers modifiers) : keys(modifiers)
    {
        family = new QComboBox(this);
        family->setObjectName(QStringLiteral("family"));
        family->addItems({QStringLiteral("Pasal 21"), QStringLiteral("SSP Pasal 22")});
        period = PeriodChoice::boxes(this);
        after = new QLineEdit(this);
        after->setObjectName(QStringLiteral("after"));
        auto *layout = new QVBoxLayout(this);
        // The list type is spelled out because the four pointers have different classes. The last
        // box is filtered too, so the tests can show that the rules leave its keys alone.
        for (QWidget *w : std::initializer_list<QWidget *>{family, period.month, period.year, after}) {
            layout->addWidget(w);
            w->installEventFilter(this);
        }
        // Each lead is one step of a chain: family to month, month to year, year to the last box.
        // Nothing leads on from the last box, so the chain ends there.
        keys.lead(family, period.month);
        keys.lead(period.month, period.year);
        keys.lead(period.year, after);
        keys.chosenOnly(family);
        keys.chosenOnly(period.month);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Moving on is asked first. Returning true keeps the key from the box that had it, so
        // Enter or Tab is not handled a second time there.
        if (QWidget *next = keys.next(watched, event)) {
            next->setFocus(Qt::TabFocusReason);
            return true;
        }
        // A swallowed character ends here; everything else goes on to the box as usual.
        return keys.refused(watched, event) || QWidget::eventFilter(watched, event);
    }

    PeriodChoice::Keys keys;
    QComboBox *family = nullptr;
    PeriodChoice::Boxes period{};
    QLineEdit *after = nullptr;
};
} // namespace

class PeriodChoiceTest : public QObject
{
    Q_OBJECT
private slots:
    void boxesAndToday()
    {
        QWidget w;
        const PeriodChoice::Boxes p = PeriodChoice::boxes(&w, QStringLiteral("cmbBln"), QStringLiteral("dtpThPajak"));
        QCOMPARE(p.month->objectName(), QStringLiteral("cmbBln"));
        QCOMPARE(p.year->objectName(), QStringLiteral("dtpThPajak"));
        QCOMPARE(p.month->count(), 12);
        QCOMPARE(p.month->itemText(0), QStringLiteral("01"));
        QCOMPARE(p.month->itemText(11), QStringLiteral("12"));
        QCOMPARE(p.year->displayFormat(), QStringLiteral("yyyy"));

        const QDate today(2009, 3, 17);
        // The clock has to be fixed before today is shown, since the expected month "03" and date
        // come from it.
        Clock::set(QDateTime(today, QTime(10, 0)));
        const QDate later = today.addYears(3);
        PeriodChoice::showToday(p, false);
        QCOMPARE(p.month->currentText(), QStringLiteral("03"));
        QCOMPARE(p.year->date(), today);
        p.year->setDate(later);
        QCOMPARE(p.year->date(), later); // no bound
        // With the bound on, 17 March 2012 falls back to 17 March 2009; the same call without it
        // kept the later date.
        PeriodChoice::showToday(p, true);
        p.year->setDate(later);
        QCOMPARE(p.year->date(), today); // no later year
        Clock::reset();
    }

    // Which Enter and Tab keys move on under each rule; any other key stays.
    void keysMoveOnByTheirModifiers_data()
    {
        // The rule, key and modifiers travel as plain ints and are cast back to their enums in the
        // test.
        QTest::addColumn<int>("rule");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("movesOn");
        using M = PeriodChoice::Modifiers;
        const int any = int(M::Any), noCtrlAlt = int(M::NoCtrlAlt), none = int(M::None);
        const int shift = Qt::ShiftModifier, ctrl = Qt::ControlModifier, keypad = Qt::KeypadModifier;
        QTest::newRow("any: return") << any << int(Qt::Key_Return) << 0 << true;
        QTest::newRow("any: ctrl+tab") << any << int(Qt::Key_Tab) << ctrl << true;
        // Qt marks the keypad's Enter with a modifier of its own, so it moves on under the any
        // rule but stays under the none rule below, where a bare Enter passes.
        QTest::newRow("any: keypad enter") << any << int(Qt::Key_Enter) << keypad << true;
        QTest::newRow("any: down") << any << int(Qt::Key_Down) << 0 << false;
        QTest::newRow("no ctrl/alt: tab") << noCtrlAlt << int(Qt::Key_Tab) << 0 << true;
        QTest::newRow("no ctrl/alt: shift+return") << noCtrlAlt << int(Qt::Key_Return) << shift << true;
        QTest::newRow("no ctrl/alt: ctrl+return") << noCtrlAlt << int(Qt::Key_Return) << ctrl << false;
        QTest::newRow("none: enter") << none << int(Qt::Key_Enter) << 0 << true;
        QTest::newRow("none: keypad enter") << none << int(Qt::Key_Enter) << keypad << false;
        QTest::newRow("none: shift+return") << none << int(Qt::Key_Return) << shift << false;
    }

    void keysMoveOnByTheirModifiers()
    {
        QFETCH(int, rule);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, movesOn);
        Choice w{PeriodChoice::Modifiers(rule)};
        Drive::show(&w);
        w.family->setFocus();
        Drive::key(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // A key that stays is only checked for not reaching the month list; where else the focus
        // lies does not matter.
        if (movesOn)
            QCOMPARE(Drive::focusName(), QStringLiteral("cmbMsPajak"));
        else
            QVERIFY(QApplication::focusWidget() != w.period.month);
    }

    void enterRunsThroughTheChoiceAndTheListsTakeNoTypedCharacter()
    {
        Choice w{PeriodChoice::Modifiers::Any};
        Drive::show(&w);
        // Starting at "05" makes the check on typing count: a list that took "1" would jump to
        // "10". Likewise "S" would pick the second family.
        w.period.month->setCurrentIndex(4);
        w.family->setFocus();
        Drive::type(QStringLiteral("S"));
        QCOMPARE(w.family->currentIndex(), 0);
        Drive::enter();
        Drive::type(QStringLiteral("1"));
        QCOMPARE(w.period.month->currentText(), QStringLiteral("05"));
        Drive::key(Qt::Key_Down); // chosen, not typed
        QCOMPARE(w.period.month->currentText(), QStringLiteral("06"));
        Drive::tab();
        QCOMPARE(Drive::focusName(), QStringLiteral("DtThPajak"));
        Drive::enter();
        QCOMPARE(Drive::focusName(), QStringLiteral("after"));
        Drive::type(QStringLiteral("x1"));
        QCOMPARE(w.after->text(), QStringLiteral("x1")); // not a box of the choice
        Drive::enter();
        QCOMPARE(Drive::focusName(), QStringLiteral("after")); // leads nowhere
    }
};

ZZ_TEST(PeriodChoiceTest)
#include "periodchoice_test.moc"

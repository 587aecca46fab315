/*
 * Checks which characters an edit box lets in under each KeyRules setting and where Enter takes
 * the focus. Real key presses and clipboard pastes are sent through Drive to boxes that
 * KeyRules::apply() has prepared, and the resulting text, cursor or focus is compared. Typing,
 * pasting and insert() are filtered, while text given by setText() is left alone until the next
 * edit. The later tests cover Enter in dialogs and child windows, the masked NpwpEdit, and boxes
 * that were given no rules at all.
 */
#include "tests/support/Drive.h"
#include "tests/support/FakeHost.h"
#include "tests/support/TestRegistry.h"

#include "common/ChildWindow.h"
#include "common/KeyRules.h"
#include "common/NpwpEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

class KeyRulesTest : public QObject
{
    Q_OBJECT
private slots:
    void typedAndPastedText_data()
    {
        // rules is a combination of KeyRules flags, and a maxLength of 0 means no limit. The typed
        // text comes first and the pasted text after it, both at the end of start.
        QTest::addColumn<int>("rules");
        QTest::addColumn<int>("maxLength");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("expected");
        const int digits = KeyRules::DigitsOnly, upper = KeyRules::UpperCase, nf = KeyRules::NoForbidden;
        QTest::newRow("digits") << digits << 0 << ""
                                << "1a2-3 "
                                << "4.5x6"
                                << "123456";
        // The dot in the set text survives although DigitsOnly would refuse it from the keyboard;
        // just the new 7 is judged.
        QTest::newRow("digits keep set text") << digits << 0 << "1.500"
                                              << "7"
                                              << ""
                                              << "1.5007";
        // Letters outside ASCII are raised too, and the semicolon stays because NoForbidden is not
        // set.
        QTest::newRow("upper") << upper << 0 << ""
                               << "abc"
                               << "dé;f"
                               << "ABCDÉ;F";
        QTest::newRow("forbidden") << nf << 0 << ""
                                   << "a;b'c"
                                   << "*{d}"
                                   << "abcd";
        // The flags work together: the semicolon and the apostrophe go, the blanks and the dot
        // stay.
        QTest::newRow("upper and forbidden") << (upper | nf) << 0 << ""
                                             << "jl. merdeka;"
                                             << " no'1"
                                             << "JL. MERDEKA NO1";
        QTest::newRow("max length") << digits << 4 << ""
                                    << "12345"
                                    << ""
                                    << "1234";
        // A paste is cut to the room that is left: two of five places are taken, so "cdefg" gives
        // CDE.
        QTest::newRow("max length paste") << upper << 5 << ""
                                          << "ab"
                                          << "cdefg"
                                          << "ABCDE";
        // The rule looks at single characters, not at the form of a number: 12,5 and 3,4 join to
        // 12,53,4 with two commas.
        QTest::newRow("digits and comma") << int(KeyRules::DigitsAndComma) << 0 << ""
                                          << "1a2,5-"
                                          << ".3,x4"
                                          << "12,53,4";
        // Codes 33-44, 58-64, 91-96 and 123-127 dropped, the rest upper-cased.
        QTest::newRow("payment text") << int(KeyRules::PaymentText) << 0 << ""
                                      << "no.1/a-b #;"
                                      << "(x)@[y]{z}~ 9,é"
                                      << "NO.1/A-B XYZ 9É";
        // Neither keys nor paste change a blocked box, yet the program can still set its text.
        QTest::newRow("block all") << int(KeyRules::BlockAll) << 0 << "tetap"
                                   << "xyz"
                                   << "abc"
                                   << "tetap";
        // Pasted control characters go: a tab or a line break becomes one
        // blank, the others (NUL, ESC, DEL, C1) nothing; an edit also takes
        // out those an older program stored in the box's text.
        const QString controls = QStringLiteral("b\tc") + QChar(0) + QStringLiteral("d\x1B\x7F\r\ne") + QChar(0x85);
        // After the typed a, the tab gives one blank, NUL, ESC and DEL vanish, CR and LF together
        // give one blank, and the final C1 character vanishes: "ab cd e".
        QTest::newRow("controls pasted") << 0 << 0 << ""
                                         << "a" << controls << "ab cd e";
        QTest::newRow("controls pasted upper") << (upper | nf) << 0 << ""
                                               << "a;" << controls << "AB CD E";
        // The blank a tab would turn into is no digit, so it goes as well.
        QTest::newRow("controls pasted digits") << digits << 0 << ""
                                                << "1" << QStringLiteral("2\t3") + QChar(0) + "4"
                                                << "1234";
        // setText() leaves \x01 and the tab in place; typing the ! cleans the whole text, giving
        // "xy z!".
        QTest::newRow("controls stored before") << 0 << 0 << QStringLiteral("x\x01y\tz") << "!"
                                                << ""
                                                << "xy z!";
    }
    void typedAndPastedText()
    {
        QFETCH(int, rules);
        QFETCH(int, maxLength);
        QFETCH(QString, start);
        QFETCH(QString, typed);
        QFETCH(QString, pasted);
        QFETCH(QString, expected);
        QWidget w;
        auto *edit = new QLineEdit(&w);
        // The rules are applied before the text is set, which is what shows that setText() passes
        // them by.
        KeyRules::apply(edit, rules, maxLength);
        edit->setText(start); // the program's own text is not filtered
        QCOMPARE(edit->text(), start.left(maxLength > 0 ? maxLength : start.size()));
        Drive::show(&w);
        Drive::click(edit);
        // The click may put the cursor anywhere in the start text; End makes the typed text follow
        // it.
        Drive::key(Qt::Key_End);
        Drive::type(typed);
        // Without this check a row that pastes nothing would insert whatever an earlier row left
        // on the clipboard.
        if (!pasted.isEmpty()) {
            QApplication::clipboard()->setText(pasted);
            Drive::key(Qt::Key_V, Qt::ControlModifier);
        }
        QCOMPARE(edit->text(), expected);
    }

    void pasteIntoTheMiddleFiltersOnlyWhatCame()
    {
        QLineEdit edit;
        KeyRules::apply(&edit, KeyRules::DigitsOnly);
        edit.setText(QStringLiteral("1.0"));
        Drive::show(&edit);
        Drive::click(&edit);
        Drive::key(Qt::Key_Home);
        // The cursor now stands between the 1 and the dot.
        Drive::key(Qt::Key_Right);
        QApplication::clipboard()->setText(QStringLiteral("2a3"));
        Drive::key(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit.text(), QStringLiteral("123.0"));
        // The cursor counts what was really inserted: position 1 plus the two digits 2 and 3, not
        // the three characters pasted. The 9 typed next therefore lands right behind them.
        QCOMPARE(edit.cursorPosition(), 3);
        Drive::type(QStringLiteral("x9"));
        QCOMPARE(edit.text(), QStringLiteral("1239.0"));
        // Text the program inserts is filtered the same way.
        edit.insert(QStringLiteral("y8"));
        QCOMPARE(edit.text(), QStringLiteral("12398.0"));
    }

    void backspaceWorksInNumberBoxesButNotInBlockedOnes()
    {
        QWidget w;
        auto *number = new QLineEdit(&w);
        auto *blocked = new QLineEdit(&w);
        KeyRules::apply(number, KeyRules::DigitsOnly);
        KeyRules::apply(blocked, KeyRules::BlockAll);
        number->setText(QStringLiteral("123"));
        blocked->setText(QStringLiteral("123"));
        // The layout keeps the two boxes from lying on top of each other, so that each can be
        // clicked.
        auto *l = new QVBoxLayout(&w);
        l->addWidget(number);
        l->addWidget(blocked);
        Drive::show(&w);
        Drive::click(number);
        // End gives Backspace a character to remove; for the blocked box Home does the same for
        // Delete, so an unchanged text proves that the key was refused.
        Drive::key(Qt::Key_End);
        Drive::key(Qt::Key_Backspace);
        QCOMPARE(number->text(), QStringLiteral("12"));
        Drive::click(blocked);
        Drive::key(Qt::Key_End);
        Drive::key(Qt::Key_Backspace);
        Drive::key(Qt::Key_Home);
        Drive::key(Qt::Key_Delete);
        QCOMPARE(blocked->text(), QStringLiteral("123"));
    }

    void enterMovesOnAndNeverPressesTheDefaultButton()
    {
        QDialog dialog;
        auto *l = new QVBoxLayout(&dialog);
        auto *first = new QLineEdit(&dialog);
        auto *combo = new QComboBox(&dialog);
        combo->addItems({QStringLiteral("Pemungut"), QStringLiteral("Bukan Pemungut")});
        // Left without any rule on purpose, as the contrast to first and combo. The widgets are
        // created in the order in which Tab visits them.
        auto *second = new QLineEdit(&dialog);
        auto *ok = new QPushButton(QStringLiteral("OK"), &dialog);
        ok->setDefault(true);
        for (QWidget *x : {static_cast<QWidget *>(first), static_cast<QWidget *>(combo), static_cast<QWidget *>(second),
                           static_cast<QWidget *>(ok)})
            l->addWidget(x);
        KeyRules::apply(first, KeyRules::UpperCase | KeyRules::EnterAsTab);
        KeyRules::enterAsTab(combo);
        QSignalSpy clicked(ok, &QPushButton::clicked);
        Drive::show(&dialog);
        Drive::click(first);
        Drive::enter();
        QCOMPARE(QApplication::focusWidget(), combo);
        // This is the keypad's Enter, which Qt reports as a different key from Return; both have
        // to move the focus.
        Drive::key(Qt::Key_Enter);
        QCOMPARE(QApplication::focusWidget(), second);
        QCOMPARE(clicked.count(), 0);
        // A box without the rule keeps the dialog's own Enter.
        Drive::enter();
        QCOMPARE(clicked.count(), 1);
    }

    void enterStaysInsideAChildWindowOfTheMainWindow()
    {
        // Declared first so that it is destroyed last, after the windows below. They are held by
        // QPointer because closing may delete them.
        FakeHost host;
        QPointer<ChildWindow> w = new ChildWindow(QStringLiteral("frmEnter"), QStringLiteral("Enter"), 0);
        QPointer<ChildWindow> other = new ChildWindow(QStringLiteral("frmOther"), QStringLiteral("Other"), 0);
        // Gives the other window a box that could take the focus, so that the check after the
        // second Enter can fail if the focus leaves w.
        new QLineEdit(other);
        auto *l = new QVBoxLayout(w);
        auto *first = new QLineEdit(w);
        auto *last = new QLineEdit(w);
        l->addWidget(first);
        l->addWidget(last);
        KeyRules::apply(first, KeyRules::EnterAsTab);
        KeyRules::apply(last, KeyRules::EnterAsTab);
        Drive::show(other);
        Drive::show(w);
        Drive::click(first);
        Drive::enter();
        QCOMPARE(QApplication::focusWidget(), last);
        Drive::enter();
        QCOMPARE(QApplication::focusWidget(), first); // round again, not into the other window
        w->closeWindow();
        other->closeWindow();
    }

    void npwpBoxTakesDigitsIntoItsMask()
    {
        QWidget w;
        auto *edit = new NpwpEdit(&w);
        Drive::show(&w);
        Drive::click(edit);
        Drive::key(Qt::Key_Home);
        // The a is skipped without using up a place in the mask, which leaves the fifteen digits
        // expected below.
        Drive::type(QStringLiteral("09a2542943407000"));
        QCOMPARE(edit->digits(), QStringLiteral("092542943407000"));
        QCOMPARE(edit->text(), QStringLiteral("09.254.294.3-407.000"));

        // setDigits() replaces the whole content and takes plain digits; the mask adds the dots
        // and the hyphen.
        edit->setDigits(QStringLiteral("010000131093000"));
        QCOMPARE(edit->text(), QStringLiteral("01.000.013.1-093.000"));
        QCOMPARE(edit->digits(), QStringLiteral("010000131093000"));
        edit->setDigits(QStringLiteral("0100"));
        // A partly filled box returns just the digits present, with nothing for the empty places.
        QCOMPARE(edit->digits(), QStringLiteral("0100"));
        edit->setDigits(QString());
        QCOMPARE(edit->digits(), QString());
        // An empty box is allowed as a value, but the mask still counts it as incomplete.
        QVERIFY(!edit->hasAcceptableInput());

        // A mask would stop at a pasted control character; the digits after
        // it are kept.
        KeyRules::apply(edit, KeyRules::None);
        // The box is empty at this point, and apply() has added the filter for control characters
        // even though it was given KeyRules::None. NUL and tab lie between the digit groups
        // 092542943, 407 and 000, and all fifteen digits must arrive.
        Drive::key(Qt::Key_Home);
        QApplication::clipboard()->setText(QStringLiteral("092542943") + QChar(0) + QStringLiteral("407\t000"));
        Drive::key(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit->digits(), QStringLiteral("092542943407000"));
    }

    // Every line edit of the program, also one given no rules, loses pasted
    // control characters once it is shown.
    void aBoxWithoutRulesDropsPastedControls()
    {
        // Called before the box is shown, and apply() is not called at all. The result follows the
        // same rule as above: the tab becomes a blank, while NUL goes without one and joins MAJU
        // and JAYA.
        KeyRules::install();
        QWidget w;
        auto *edit = new QLineEdit(&w);
        Drive::show(&w);
        Drive::click(edit);
        QApplication::clipboard()->setText(QStringLiteral("PT\tMAJU") + QChar(0) + QStringLiteral("JAYA"));
        Drive::key(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit->text(), QStringLiteral("PT MAJUJAYA"));
    }
};

ZZ_TEST(KeyRulesTest)
#include "keyrules_test.moc"

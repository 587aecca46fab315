// The buttons Qt draws itself read in Indonesian: every kind of message box
// the program shows, shown for real, and the file and print dialogs. Every
// kind of box answers the keys a person presses in it: Enter, Escape and the
// letters its buttons show.
#include "tests/support/Drive.h"
#include "tests/support/TestRegistry.h"

#include "common/MsgBox.h"
#include "common/StandardTexts.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QTest>

namespace {
// The captions of the buttons a person sees in the dialog.
QStringList captions(QWidget *dialog)
{
    QStringList out;
    for (QAbstractButton *b : dialog->findChildren<QAbstractButton *>())
        if (b->isVisible() && !b->text().isEmpty())
            out << QString(b->text()).remove(QLatin1Char('&'));
    return out;
}

// The captions that read in English.
QStringList english(const QStringList &captions)
{
    static const QRegularExpression words(
        QStringLiteral("\\b(Yes|No|Cancel|Open|Save|Print|Options|Close|Apply|Discard|Abort|Retry|Ignore|Reset|"
                       "Properties|Choose|All)\\b"));
    QStringList out;
    for (const QString &c : captions)
        if (words.match(c).hasMatch())
            out << c;
    return out;
}
} // namespace

class StandardTextsTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { StandardTexts::install(); }

    // Every set of buttons a box of the program takes, with each answer
    // clicked: the captions read Ya, Tidak, Batal and OK.
    void messageBoxesSpeakIndonesian_data()
    {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("OK") << int(MsgButtons::Ok) << int(MsgResult::Ok) << QStringList{"OK"};
        QTest::newRow("OK, Batal") << int(MsgButtons::OkCancel) << int(MsgResult::Cancel) << QStringList{"OK", "Batal"};
        QTest::newRow("Ya, Tidak") << int(MsgButtons::YesNo) << int(MsgResult::No) << QStringList{"Ya", "Tidak"};
        QTest::newRow("Ya, Tidak, Batal")
            << int(MsgButtons::YesNoCancel) << int(MsgResult::Yes) << QStringList{"Ya", "Tidak", "Batal"};
        QTest::newRow("to all") << int(MsgButtons::YesNoToAll) << int(MsgResult::YesToAll)
                                << QStringList{"Ya", "Tidak", "Ya Untuk Semua", "Tidak Untuk Semua"};
    }
    void messageBoxesSpeakIndonesian()
    {
        QFETCH(int, buttons);
        QFETCH(int, answer);
        QFETCH(QStringList, shown);
        Drive::Boxes boxes;
        QStringList seen;
        MsgBoxScript::presenter() = [&](QMessageBox &box, QAbstractButton *button) {
            QMetaObject::invokeMethod(
                &box,
                [&box, button, &seen] {
                    seen = captions(&box);
                    Drive::click(button);
                },
                Qt::QueuedConnection);
        };
        boxes.answer(MsgResult(answer), QStringLiteral("Lanjutkan"));
        const MsgResult got =
            MsgBox(QStringLiteral("Lanjutkan ?"), MsgButtons(buttons), MsgIcon::Question, QStringLiteral("KONFIRMASI"));
        MsgBoxScript::presenter() = nullptr;
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        QCOMPARE(got, MsgResult(answer));
        std::sort(seen.begin(), seen.end());
        std::sort(shown.begin(), shown.end());
        QCOMPARE(seen, shown);
    }

    // Each kind of box, shown for real, answers Enter, Escape and Alt with
    // the letter a button shows by pressing that button.
    void messageBoxesAnswerTheirKeys_data()
    {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("pressed"); // the button's caption
        const int esc = Qt::Key_Escape, enter = Qt::Key_Return, none = Qt::NoModifier, alt = Qt::AltModifier;
        QTest::newRow("OK, Enter") << int(MsgButtons::Ok) << enter << none << "OK";
        QTest::newRow("OK, Escape") << int(MsgButtons::Ok) << esc << none << "OK";
        QTest::newRow("OK, Batal: Escape") << int(MsgButtons::OkCancel) << esc << none << "Batal";
        QTest::newRow("Ya, Tidak: Escape") << int(MsgButtons::YesNo) << esc << none << "Tidak";
        QTest::newRow("Ya, Tidak: Alt+Y") << int(MsgButtons::YesNo) << int(Qt::Key_Y) << alt << "Ya";
        QTest::newRow("Ya, Tidak: Alt+T") << int(MsgButtons::YesNo) << int(Qt::Key_T) << alt << "Tidak";
        QTest::newRow("Ya, Tidak, Batal: Escape") << int(MsgButtons::YesNoCancel) << esc << none << "Batal";
        QTest::newRow("Ya, Tidak, Batal: Alt+Y") << int(MsgButtons::YesNoCancel) << int(Qt::Key_Y) << alt << "Ya";
        QTest::newRow("Ya, Tidak, Batal: Alt+T") << int(MsgButtons::YesNoCancel) << int(Qt::Key_T) << alt << "Tidak";
        QTest::newRow("to all: Escape") << int(MsgButtons::YesNoToAll) << esc << none << "Tidak Untuk Semua";
        QTest::newRow("to all: Alt+Y") << int(MsgButtons::YesNoToAll) << int(Qt::Key_Y) << alt << "Ya";
    }
    void messageBoxesAnswerTheirKeys()
    {
        QFETCH(int, buttons);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, pressed);
        Drive::Boxes boxes;
        QString got = QStringLiteral("nothing");
        MsgBoxScript::presenter() = [&](QMessageBox &box, QAbstractButton *) {
            QObject::connect(&box, &QMessageBox::buttonClicked, &box,
                             [&got](QAbstractButton *b) { got = QString(b->text()).remove(QLatin1Char('&')); });
            QMetaObject::invokeMethod(
                &box,
                [&box, key, modifiers] {
                    if (QTest::qWaitForWindowActive(&box))
                        Drive::key(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
                    // A mnemonic presses its button a moment later, as a click
                    // is seen.
                    if (!QTest::qWaitFor([&box] { return !box.isVisible(); }, 1000)) // the key went nowhere
                        box.done(-1);
                },
                Qt::QueuedConnection);
        };
        boxes.answer(MsgResult::Ok, QStringLiteral("Lanjutkan"));
        MsgBox(QStringLiteral("Lanjutkan ?"), MsgButtons(buttons), MsgIcon::Question, QStringLiteral("KONFIRMASI"));
        MsgBoxScript::presenter() = nullptr;
        QCOMPARE(got, pressed);
    }

    // The file dialogs for opening and for saving, as Qt draws them.
    void fileDialogsSpeakIndonesian()
    {
        for (const auto mode : {QFileDialog::AcceptOpen, QFileDialog::AcceptSave}) {
            QFileDialog dialog(nullptr, QStringLiteral("Impor Data"));
            dialog.setOption(QFileDialog::DontUseNativeDialog);
            dialog.setAcceptMode(mode);
            dialog.show();
            Drive::settle();
            const QStringList shown = captions(&dialog);
            QVERIFY2(
                shown.contains(mode == QFileDialog::AcceptOpen ? QStringLiteral("Buka") : QStringLiteral("Simpan")),
                qPrintable(shown.join(QLatin1Char('|'))));
            QCOMPARE(english(shown), QStringList());
            dialog.reject();
        }
    }

    void printDialogSpeaksIndonesian()
    {
        QPrinter printer;
        QPrintDialog dialog(&printer);
        dialog.show();
        Drive::settle();
        const QStringList shown = captions(&dialog);
        QVERIFY2(shown.contains(QStringLiteral("Cetak")), qPrintable(shown.join(QLatin1Char('|'))));
        QCOMPARE(english(shown), QStringList());
        dialog.reject();
    }
};

ZZ_TEST(StandardTextsTest)
#include "standardtexts_test.moc"

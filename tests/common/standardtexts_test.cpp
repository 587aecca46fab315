// What Qt draws itself reads in Indonesian: the buttons of every kind of
// message box the program shows, shown for real, and every label of the file
// and print dialogs. Every kind of box answers the keys a person presses in
// it: Enter, Escape and the letters its buttons show; a box is at least as
// wide as its title.
#include "tests/support/Drive.h"
#include "tests/support/TestRegistry.h"

#include "common/MsgBox.h"
#include "common/StandardTexts.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>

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

// Every text a person reads in the dialog: labels, buttons and their tips,
// group and tab titles, column headers and the entries of its lists to choose
// from.
QStringList labels(QWidget *dialog)
{
    QStringList out;
    auto add = [&out](const QString &t) {
        if (!t.isEmpty())
            out << QString(t).remove(QLatin1Char('&'));
    };
    for (QWidget *w : dialog->findChildren<QWidget *>()) {
        if (!w->isVisible())
            continue;
        if (auto *l = qobject_cast<QLabel *>(w)) {
            add(l->text());
        } else if (auto *b = qobject_cast<QAbstractButton *>(w)) {
            add(b->text());
            add(b->toolTip());
        } else if (auto *g = qobject_cast<QGroupBox *>(w)) {
            add(g->title());
        } else if (auto *t = qobject_cast<QTabBar *>(w)) {
            for (int i = 0; i < t->count(); ++i)
                add(t->tabText(i));
        } else if (auto *h = qobject_cast<QHeaderView *>(w); h && h->model()) {
            for (int i = 0; i < h->count(); ++i)
                add(h->model()->headerData(i, h->orientation()).toString());
        } else if (auto *c = qobject_cast<QComboBox *>(w); c && !c->isEditable()) {
            for (int i = 0; i < c->count(); ++i)
                add(c->itemText(i));
        }
    }
    return out;
}

// Qt's texts in the contexts of the message boxes and of the file and print
// dialogs that the program leaves in English. Installed after the program's
// own texts, it is asked first and answers nothing: what it is asked for is
// then looked up again through them.
class Untranslated : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (context && source && inDialogs(QLatin1String(context)))
            m_asked.insert({QString::fromLatin1(context), QString::fromUtf8(source)});
        return QString();
    }
    QStringList left() const
    {
        // Key names are read back as keys, units and paper names are names;
        // a text without a word is no text.
        static const QRegularExpression keyOrNoWord(QStringLiteral(
            "^((Alt|Ctrl|Shift)\\+\\w+|[^A-Za-z]*|\\d+ \\(\\d+x\\d+\\)|OK|&OK|Folder|Form|mm|Pica .*|Didot .*|"
            "Cicero .*)$"));
        QStringList out;
        for (const auto &[context, source] : m_asked)
            if (!keyOrNoWord.match(source).hasMatch() &&
                QCoreApplication::translate(context.toLatin1().constData(), source.toUtf8().constData()) == source)
                out << context + QStringLiteral(": ") + source;
        out.sort();
        return out;
    }
    void clear() { m_asked.clear(); }

private:
    static bool inDialogs(QLatin1String context)
    {
        for (const char *c : {"QFileDialog", "QFileSystemModel", "QAbstractFileIconProvider", "QPrint", "QPageSetup",
                              "QCupsJobWidget", "QPlatformTheme", "QTabBar"})
            if (context.startsWith(QLatin1String(c)))
                return true;
        return false;
    }
    mutable QSet<std::pair<QString, QString>> m_asked;
};

// Closes the message box a dialog shows over itself, once it is up.
void answerNextBox(QStringList *texts)
{
    QTimer::singleShot(50, qApp, [texts] {
        if (!QTest::qWaitFor([] { return qobject_cast<QMessageBox *>(QApplication::activeModalWidget()); }, 2000))
            return;
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        *texts << box->text() << labels(box);
        box->done(QMessageBox::No);
    });
}

// The captions that read in English.
QStringList english(const QStringList &captions)
{
    static const QRegularExpression words(
        QStringLiteral("\\b(Yes|No|Cancel|Open|Save|Print|Options|Close|Apply|Discard|Abort|Retry|Ignore|Reset|"
                       "Properties|Choose|All|Look|name|type|Name|Size|Type|Date|Modified|Back|Forward|Parent|"
                       "Directory|Detail|View|Printer|Location|Output|Copies|Collate|Reverse|Pages|Page|from|to|"
                       "Current|Selection|Color|Grayscale|Duplex|Paper|Width|Height|Orientation|Portrait|"
                       "Landscape|Margins|exists|replace|overwrite)\\b"));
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
        QTest::newRow("OK, Batal: Alt+B") << int(MsgButtons::OkCancel) << int(Qt::Key_B) << alt << "Batal";
        QTest::newRow("Ya, Tidak: Escape") << int(MsgButtons::YesNo) << esc << none << "Tidak";
        QTest::newRow("Ya, Tidak: Alt+Y") << int(MsgButtons::YesNo) << int(Qt::Key_Y) << alt << "Ya";
        QTest::newRow("Ya, Tidak: Alt+T") << int(MsgButtons::YesNo) << int(Qt::Key_T) << alt << "Tidak";
        QTest::newRow("Ya, Tidak, Batal: Escape") << int(MsgButtons::YesNoCancel) << esc << none << "Batal";
        QTest::newRow("Ya, Tidak, Batal: Alt+Y") << int(MsgButtons::YesNoCancel) << int(Qt::Key_Y) << alt << "Ya";
        QTest::newRow("Ya, Tidak, Batal: Alt+T") << int(MsgButtons::YesNoCancel) << int(Qt::Key_T) << alt << "Tidak";
        QTest::newRow("Ya, Tidak, Batal: Alt+B") << int(MsgButtons::YesNoCancel) << int(Qt::Key_B) << alt << "Batal";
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

    // A box of a few words is at least as wide as its title in a window
    // manager's bold title font with the icon and buttons beside it (about a
    // hundred pixels), so that the title is never cut.
    void aNarrowBoxIsAsWideAsItsTitle_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("buttons");
        QTest::newRow("INFORMASI") << QStringLiteral("INFORMASI") << int(MsgButtons::Ok);
        QTest::newRow("PERINGATAN") << QStringLiteral("PERINGATAN") << int(MsgButtons::Ok);
        QTest::newRow("KONFIRMASI") << QStringLiteral("KONFIRMASI") << int(MsgButtons::YesNo);
        QTest::newRow("the application's") << QString() << int(MsgButtons::Ok);
    }
    void aNarrowBoxIsAsWideAsItsTitle()
    {
        QFETCH(QString, title);
        QFETCH(int, buttons);
        Drive::Boxes boxes;
        int width = 0;
        QString shownTitle;
        MsgBoxScript::presenter() = [&](QMessageBox &box, QAbstractButton *button) {
            QMetaObject::invokeMethod(
                &box,
                [&box, button, &width, &shownTitle] {
                    if (QTest::qWaitForWindowExposed(&box))
                        width = box.frameGeometry().width();
                    shownTitle = box.windowTitle();
                    Drive::click(button);
                },
                Qt::QueuedConnection);
        };
        boxes.answer(MsgResult::Ok, QStringLiteral("Ok"));
        MsgBox(QStringLiteral("Ok."), MsgButtons(buttons), MsgIcon::Information, title);
        MsgBoxScript::presenter() = nullptr;
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        QFont bold = QApplication::font("QMdiSubWindowTitleBar");
        bold.setBold(true);
        const int needed = QFontMetrics(bold).horizontalAdvance(shownTitle) + 100;
        QVERIFY2(width >= needed, qPrintable(QStringLiteral("%1: %2 < %3").arg(shownTitle).arg(width).arg(needed)));
    }

    // The file dialogs for opening and for saving, as Qt draws them: every
    // label, tip, column and menu, and the question before a file is written
    // over, reads in Indonesian.
    void fileDialogsSpeakIndonesian()
    {
        QTemporaryDir dir;
        QFile existing(dir.filePath(QStringLiteral("ada.csv")));
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.close();
        Untranslated asked;
        QCoreApplication::installTranslator(&asked);
        QStringList question;
        for (const auto mode : {QFileDialog::AcceptOpen, QFileDialog::AcceptSave}) {
            QFileDialog dialog(nullptr, QStringLiteral("Impor Data"), dir.path(), QStringLiteral("File CSV (*.csv)"));
            dialog.setOption(QFileDialog::DontUseNativeDialog);
            dialog.setAcceptMode(mode);
            dialog.show();
            Drive::settle();
            QStringList shown = labels(&dialog);
            dialog.setViewMode(QFileDialog::Detail);
            Drive::settle();
            shown << labels(&dialog);
            QVERIFY2(
                shown.contains(mode == QFileDialog::AcceptOpen ? QStringLiteral("Buka") : QStringLiteral("Simpan")),
                qPrintable(shown.join(QLatin1Char('|'))));
            for (const char *label : {"Lihat di:", "Nama file:", "Jenis file:", "Nama", "Ukuran"})
                QVERIFY2(shown.contains(QString::fromUtf8(label)), label);
            QVERIFY2(english(shown).isEmpty(), qPrintable(english(shown).join(QLatin1Char('|'))));
            if (mode == QFileDialog::AcceptSave) {
                // A name typed over a file that is there, and Enter.
                Drive::typeIn(dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit")), QStringLiteral("ada.csv"));
                answerNextBox(&question);
                Drive::enter();
                QTRY_VERIFY(!question.isEmpty());
            }
            dialog.reject();
        }
        QCoreApplication::removeTranslator(&asked);
        QVERIFY2(question.value(0).contains(QStringLiteral("sudah ada")), qPrintable(question.join(QLatin1Char('|'))));
        QVERIFY2(english(question).isEmpty(), qPrintable(english(question).join(QLatin1Char('|'))));
        QVERIFY2(asked.left().isEmpty(), qPrintable(asked.left().join(QLatin1Char('|'))));
    }

    // The print dialog with its options open, and its printer's properties.
    void printDialogSpeaksIndonesian()
    {
        Untranslated asked;
        QCoreApplication::installTranslator(&asked);
        QPrinter printer;
        QPrintDialog dialog(&printer);
        dialog.show();
        Drive::settle();
        QPushButton *options = nullptr, *properties = nullptr;
        for (QPushButton *b : dialog.findChildren<QPushButton *>()) {
            if (b->text().startsWith(QLatin1String("&Pilihan")))
                options = b;
            if (b->objectName() == QLatin1String("properties"))
                properties = b;
        }
        QVERIFY(options && properties);
        Drive::click(options);
        QStringList shown = labels(&dialog);
        for (const char *label :
             {"Cetak", "Pencetak", "Salinan", "Jumlah salinan:", "Halaman yang dicetak", "Halaman dari", "sampai"})
            QVERIFY2(shown.contains(QString::fromUtf8(label)), label);
        QVERIFY2(english(shown).isEmpty(), qPrintable(english(shown).join(QLatin1Char('|'))));
        // The properties, a dialog of their own over the print dialog.
        QStringList propertyLabels;
        QTimer::singleShot(50, qApp, [&] {
            QDialog *open = nullptr;
            if (QTest::qWaitFor(
                    [&] {
                        open = qobject_cast<QDialog *>(QApplication::activeModalWidget());
                        return open && open != &dialog;
                    },
                    2000)) {
                Drive::settle();
                propertyLabels = labels(open);
                open->reject();
            }
        });
        Drive::click(properties);
        QVERIFY2(propertyLabels.contains(QStringLiteral("Ukuran kertas:")), qPrintable(propertyLabels.join('|')));
        QVERIFY2(english(propertyLabels).isEmpty(), qPrintable(english(propertyLabels).join(QLatin1Char('|'))));
        dialog.reject();
        QCoreApplication::removeTranslator(&asked);
        QVERIFY2(asked.left().isEmpty(), qPrintable(asked.left().join(QLatin1Char('|'))));
    }
};

ZZ_TEST(StandardTextsTest)
#include "standardtexts_test.moc"

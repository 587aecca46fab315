#include "support/FakeHost.h"
#include "support/TestRegistry.h"

#include "common/Services.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QVBoxLayout>

class ServicesTest : public QObject
{
    Q_OBJECT
private slots:
    void waitCursorIsAlwaysRestored()
    {
        QVERIFY(!QApplication::overrideCursor());
        try {
            WaitCursor wait;
            QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
            throw LibraryError(QStringLiteral("gagal"));
        } catch (const LibraryError &) {
        }
        QVERIFY(!QApplication::overrideCursor());
    }

    void trapShowsTheDescription()
    {
        MsgBoxScript script;
        script.answer(MsgResult::Ok, QStringLiteral("Data tidak ditemukan"));
        QVERIFY(!Trap([] { throw LibraryError(QStringLiteral("Data tidak ditemukan")); }));
        QVERIFY(Trap([] {}));
        QVERIFY(script.failures().isEmpty());
        QCOMPARE(script.shown().first().title, QString::fromLatin1(AppTitle));
    }

    void fileDialogsAreAnsweredFromTheScript()
    {
        FileDialogScript script;
        script.answer(QStringLiteral("/tmp/mitra.csv")).answer(QString());
        QCOMPARE(FileDialogs::openFile(nullptr, QStringLiteral("Import"), QString(), QStringLiteral("*.csv")),
                 QStringLiteral("/tmp/mitra.csv"));
        QCOMPARE(FileDialogs::saveFile(nullptr, QStringLiteral("Export"), QString(), QString()), QString());
        QVERIFY(script.failures().isEmpty());
        QCOMPARE(FileDialogs::openFile(nullptr, QStringLiteral("Restore"), QString(), QString()), QString());
        QCOMPARE(script.failures().size(), 1);
        QVERIFY(script.failures().first().contains(QStringLiteral("Restore")));
        QCOMPARE(script.shown(),
                 (QStringList{QStringLiteral("Import"), QStringLiteral("Export"), QStringLiteral("Restore")}));
    }

    void readOnlyLockAndColourSwitchTogether()
    {
        QWidget w;
        auto *l = new QVBoxLayout(&w);
        auto *line = new QLineEdit(QStringLiteral("PT MAJU"), &w);
        auto *text = new QPlainTextEdit(&w);
        auto *date = new QDateEdit(QDate(2007, 5, 1), &w);
        auto *combo = new QComboBox(&w);
        combo->addItems({QStringLiteral("Pemungut"), QStringLiteral("Bukan Pemungut")});
        auto *check = new QCheckBox(&w);
        for (QWidget *x : std::initializer_list<QWidget *>{line, text, date, combo, check})
            l->addWidget(x);
        FakeHost::activate(&w);
        const QPalette app = QApplication::palette();
        QVERIFY(app.color(QPalette::ToolTipBase) != app.color(QPalette::Base));

        for (QWidget *x : std::initializer_list<QWidget *>{line, text, date, combo, check}) {
            Look::setReadOnly(x, true);
            QVERIFY(Look::isReadOnlyLook(x));
            QCOMPARE(x->palette().color(QPalette::Base), app.color(QPalette::ToolTipBase));
            QVERIFY(x->isEnabled());
        }
        QVERIFY(line->isReadOnly());
        QVERIFY(text->isReadOnly());
        QVERIFY(date->isReadOnly());
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_Down);
        QCOMPARE(combo->currentIndex(), 0);
        QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(6, check->height() / 2));
        QVERIFY(!check->isChecked());

        for (QWidget *x : std::initializer_list<QWidget *>{line, text, date, combo, check}) {
            Look::setReadOnly(x, false);
            QVERIFY(!Look::isReadOnlyLook(x));
            QCOMPARE(x->palette().color(QPalette::Base), app.color(QPalette::Base));
        }
        QVERIFY(!line->isReadOnly());
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_Down);
        QCOMPARE(combo->currentIndex(), 1);
        QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(6, check->height() / 2));
        QVERIFY(check->isChecked());

        // Locked by hand without the colour is not the read-only look.
        line->setReadOnly(true);
        QVERIFY(!Look::isReadOnlyLook(line));
    }
};

ZZ_TEST(ServicesTest)
#include "services_test.moc"

/*
 * Checks the small services the windows share: the wait cursor, the error trap, the file dialogs,
 * the read-only look of input boxes and the month names of date pickers. Boxes and file dialogs
 * are answered by script objects that must exist before the call under test; they also record what
 * was shown and what went wrong, which the tests read afterwards. The slots ending in _data supply
 * the rows that QtTest feeds to the slot of the same name. The widget tests show real windows,
 * because focus, keys and clicks decide their results.
 */
#include "tests/support/Drive.h"
#include "tests/support/FakeHost.h"
#include "tests/support/TestRegistry.h"

#include "common/ChildWindow.h"
#include "common/Services.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>

#include <new>
#include <stdexcept>

class ServicesTest : public QObject
{
    Q_OBJECT
private slots:
    void waitCursorIsAlwaysRestored()
    {
        // The override cursor belongs to the whole application, so one left by an earlier test
        // would spoil the last check; this makes sure the test starts without one.
        QVERIFY(!QApplication::overrideCursor());
        try {
            WaitCursor wait;
            QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
            // The throw leaves the scope of wait, whose destructor runs before the handler is
            // entered. The check after the catch therefore sees the cursor as the destructor left
            // it.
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
        // Work that ends without throwing gives true, the opposite of the line above, so a caller
        // can tell whether to go on.
        QVERIFY(Trap([] {}));
        QVERIFY(script.failures().isEmpty());
        QCOMPARE(script.shown().first().title, QString::fromLatin1(AppTitle));
    }

    // An error that is not the library's own (the standard library's, Qt's)
    // shows the program's words, never its English text.
    void trapShowsOurWordsForAnyOtherError_data()
    {
        // Picks the exception the test throws: 0 to 2 are three standard types that share one
        // text, 3 is std::bad_alloc, which has its own.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("shown");
        const QString fault =
            QStringLiteral("Terjadi Kesalahan Di Dalam Program, Pekerjaan Ini Dihentikan\nSilahkan Hubungi Admin Anda");
        QTest::newRow("out of range") << 0 << fault;
        QTest::newRow("length") << 1 << fault;
        QTest::newRow("runtime") << 2 << fault;
        QTest::newRow("no memory") << 3
                                   << QStringLiteral("Memori Komputer Tidak Cukup, Pekerjaan Ini Dihentikan\n"
                                                     "Tutup Program Lain, Lalu Ulangi");
    }
    void trapShowsOurWordsForAnyOtherError()
    {
        QFETCH(int, kind);
        QFETCH(QString, shown);
        MsgBoxScript script;
        script.answer(MsgResult::Ok, shown);
        QVERIFY(!Trap([kind] {
            // No case needs a break, since each one throws. Row "length" has kind 1, throws
            // std::length_error and expects the general text, not "basic_string::_M_create".
            switch (kind) {
            case 0:
                throw std::out_of_range("vector::_M_range_check");
            case 1:
                throw std::length_error("basic_string::_M_create");
            case 2:
                throw std::runtime_error("unexpected failure");
            default:
                throw std::bad_alloc();
            }
        }));
        QVERIFY2(script.failures().isEmpty(), qPrintable(script.failures().join('|')));
        QCOMPARE(script.shown().size(), 1);
        // Compares the whole text, line break included.
        QCOMPARE(script.shown().first().text, shown);
    }

    void fileDialogsAreAnsweredFromTheScript()
    {
        FileDialogScript script;
        // Answers are used up in order: the first dialog gets the path, the second an empty name,
        // which is how a cancelled dialog reads.
        script.answer(QStringLiteral("/tmp/mitra.csv")).answer(QString());
        QCOMPARE(FileDialogs::openFile(nullptr, QStringLiteral("Import"), QString(), QStringLiteral("*.csv")),
                 QStringLiteral("/tmp/mitra.csv"));
        QCOMPARE(FileDialogs::saveFile(nullptr, QStringLiteral("Export"), QString(), QString()), QString());
        QVERIFY(script.failures().isEmpty());
        // No answer is left for this third dialog: it returns an empty name like a cancelled one,
        // but adds a failure naming its title. The check for no failures just before ties that
        // failure to this call.
        QCOMPARE(FileDialogs::openFile(nullptr, QStringLiteral("Restore"), QString(), QString()), QString());
        QCOMPARE(script.failures().size(), 1);
        QVERIFY(script.failures().first().contains(QStringLiteral("Restore")));
        QCOMPARE(script.shown(),
                 (QStringList{QStringLiteral("Import"), QStringLiteral("Export"), QStringLiteral("Restore")}));
    }

    // A name typed without an extension gets the one the chosen filter names.
    void savedNameGetsTheFiltersExtension_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("saved");
        // Two filters parted by ";;". The expected .mdb comes from the first; the second, "*",
        // names no extension.
        const QString backup = QStringLiteral("Ms. Acces File (*.mdb);;Semua File (*)");
        QTest::newRow("none typed") << "/tmp/cadangan" << backup << "/tmp/cadangan.mdb";
        // The typed dot is not doubled: "cadangan." becomes "cadangan.mdb", not "cadangan..mdb".
        QTest::newRow("a dot at the end") << "/tmp/cadangan." << backup << "/tmp/cadangan.mdb";
        QTest::newRow("one of its own") << "/tmp/cadangan.bak" << backup << "/tmp/cadangan.bak";
        QTest::newRow("filter without one") << "/tmp/cadangan"
                                            << "Semua File (*)"
                                            << "/tmp/cadangan";
        // An empty name must stay empty, or a cancelled dialog would come back as ".mdb" and look
        // like a chosen file.
        QTest::newRow("cancelled") << "" << backup << "";
        QTest::newRow("blank name") << "  " << backup << "  ";
    }

    void savedNameGetsTheFiltersExtension()
    {
        QFETCH(QString, typed);
        QFETCH(QString, filter);
        QFETCH(QString, saved);
        FileDialogScript script;
        script.answer(typed);
        QCOMPARE(FileDialogs::saveFile(nullptr, QStringLiteral("Backup"), QString(), filter), saved);
    }

    // Tab and Shift+Tab pass over a locked box; unlocked, it takes Tab again.
    // The date pickers of a window name their months in Indonesian.
    void lockedBoxesArePassedOverAndMonthsAreIndonesian()
    {
        FakeHost host;
        // QPointer does not own the window; it only turns null if the window is deleted.
        QPointer<ChildWindow> w = new ChildWindow(QStringLiteral("frmBoxes"), QStringLiteral("Boxes"), 0);
        auto *l = new QVBoxLayout(w);
        QLineEdit *boxes[3];
        for (int i = 0; i < 3; ++i) {
            boxes[i] = new QLineEdit(w);
            boxes[i]->setObjectName(QStringLiteral("txt%1").arg(i));
            l->addWidget(boxes[i]);
        }
        // December is spelled differently in English and Indonesian, so the text shows which
        // language is used; the test sets no locale itself.
        auto *month = new QDateEdit(QDate(2026, 12, 1), w);
        month->setDisplayFormat(QStringLiteral("MMMM-yyyy"));
        l->addWidget(month);
        Look::setReadOnly(boxes[1], true);
        Drive::show(w);
        // Gives the Tab steps a known start: txt0 to txt2 over the locked txt1, back to txt0, then
        // to txt1 once it is unlocked.
        Drive::click(boxes[0]);
        Drive::tab();
        QCOMPARE(Drive::focusName(), QStringLiteral("txt2"));
        Drive::backtab();
        QCOMPARE(Drive::focusName(), QStringLiteral("txt0"));
        Look::setReadOnly(boxes[1], false);
        Drive::tab();
        QCOMPARE(Drive::focusName(), QStringLiteral("txt1"));
        QCOMPARE(month->text(), QStringLiteral("Desember-2026"));
        w->closeWindow();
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
        // The list type is spelled out because the pointers have different classes and could not
        // be deduced as one.
        for (QWidget *x : std::initializer_list<QWidget *>{line, text, date, combo, check})
            l->addWidget(x);
        FakeHost::activate(&w);
        const QPalette app = QApplication::palette();
        // If the two colours were equal, the colour checks below would pass even for a box that
        // never changed.
        QVERIFY(app.color(QPalette::ToolTipBase) != app.color(QPalette::Base));

        for (QWidget *x : std::initializer_list<QWidget *>{line, text, date, combo, check}) {
            Look::setReadOnly(x, true);
            QVERIFY(Look::isReadOnlyLook(x));
            QCOMPARE(x->palette().color(QPalette::Base), app.color(QPalette::ToolTipBase));
            // Locking must not disable the box: it stays enabled while refusing changes.
            QVERIFY(x->isEnabled());
        }
        QVERIFY(line->isReadOnly());
        QVERIFY(text->isReadOnly());
        QVERIFY(date->isReadOnly());
        // QComboBox and QCheckBox have no read-only property to ask, so their lock is tested by a
        // key and a click that must change nothing.
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_Down);
        QCOMPARE(combo->currentIndex(), 0);
        // Six pixels from the left edge hits the check mark's square; the box has no caption, and
        // a click further right could miss it.
        QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(6, check->height() / 2));
        QVERIFY(!check->isChecked());

        for (QWidget *x : std::initializer_list<QWidget *>{line, text, date, combo, check}) {
            Look::setReadOnly(x, false);
            QVERIFY(!Look::isReadOnlyLook(x));
            QCOMPARE(x->palette().color(QPalette::Base), app.color(QPalette::Base));
        }
        QVERIFY(!line->isReadOnly());
        combo->setFocus();
        // The same key and click now take effect, index 0 to 1 and unchecked to checked, which
        // shows that the lock was what stopped them before.
        QTest::keyClick(combo, Qt::Key_Down);
        QCOMPARE(combo->currentIndex(), 1);
        QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(6, check->height() / 2));
        QVERIFY(check->isChecked());

        // Locked by hand without the colour is not the read-only look.
        line->setReadOnly(true);
        QVERIFY(!Look::isReadOnlyLook(line));
    }
};

// The moc file is included below because a class with Q_OBJECT is defined in this source file; its
// meta-object code needs the full class definition above it.
ZZ_TEST(ServicesTest)
#include "services_test.moc"

// Every registered window opens with a control of its own focused, and Escape
// presses the "Tutup" of one that has it.
#include "tests/screens/ScreenSteps.h"
#include "tests/support/Drive.h"
#include "tests/support/FakeHost.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"

#include "app/Register.h"
#include "common/ChildWindow.h"
#include "common/WindowRegistry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMdiSubWindow>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

namespace {
QAbstractButton *tutup(QWidget *w)
{
    for (QAbstractButton *b : w->findChildren<QAbstractButton *>())
        if (b->isVisible() && b->isEnabled() && b->text().remove(QLatin1Char('&')) == QLatin1String("Tutup"))
            return b;
    return nullptr;
}

// Closes a window that refuses to close as it stands (its data incomplete).
void drop(ChildWindow *w)
{
    if (!w)
        return;
    if (!w->closeWindow()) {
        if (QMdiSubWindow *sub = w->subWindow())
            delete sub;
        else
            delete w;
    }
    Drive::settle();
}
} // namespace

class FirstFocusTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { registerAllWindows(); }

    void everyWindowOpensFocusedAndEscapeCloses()
    {
        TestDb db;
        FakeHost host;
        QStringList looked, closed, faults;
        for (const QString &name : WindowRegistry::names()) {
            ScreenSteps::openAll();
            QPointer<ChildWindow> w;
            try {
                w = WindowRegistry::create(name);
                Drive::show(w);
            } catch (const std::exception &e) {
                faults << QStringLiteral("%1 failed to open: %2").arg(name, QString::fromLocal8Bit(e.what()));
                continue;
            }
            if (!w || w->isClosed() || !w->isVisible()) {
                delete w.data();
                continue; // it cannot open without data of its own
            }
            looked << name;
            QWidget *focus = QApplication::focusWidget();
            if (!focus || focus == w || !w->isAncestorOf(focus))
                faults << QStringLiteral("%1 opens with the focus on %2")
                              .arg(name, focus
                                             ? focus->objectName() + QLatin1Char(' ') + focus->metaObject()->className()
                                             : QStringLiteral("nothing"));
            // Escape presses Tutup (which may still keep a window whose data
            // is incomplete, as that window says).
            if (QAbstractButton *b = tutup(w)) {
                QSignalSpy pressed(b, &QAbstractButton::clicked);
                Drive::escape();
                if (pressed.isEmpty() && w && !w->isClosed()) // its own Escape may close it directly
                    faults << QStringLiteral("%1: Escape does not press Tutup").arg(name);
                else
                    closed << name;
            }
            drop(w);
        }
        qInfo("%s", qPrintable(QStringLiteral("looked at: ") + looked.join(QLatin1Char(' '))));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        for (const char *must : {"frmSettingPTKP", "frmF113301", "frmF113308", "frmD113201"}) {
            QVERIFY2(looked.contains(QString::fromLatin1(must)), must);
            QVERIFY2(closed.contains(QString::fromLatin1(must)), must);
        }
    }
};

ZZ_TEST(FirstFocusTest)
#include "firstfocus_test.moc"

// The payment windows fit a laptop screen: opened in a main window maximised
// on 1366×768, each lies inside the client area with every button in sight.
#include "tests/payments/PaymentsFixture.h"
#include "tests/support/FakeHost.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"

#include "common/MsgBox.h"
#include "payments/frmDaftarPBK.h"
#include "payments/frmPBK.h"
#include "payments/frmRekafSSP.h"
#include "payments/frmSSP.h"
#include "payments/frmSSPDetail.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

using namespace PaymentsFixture;

namespace {
// What a 1366×768 screen leaves the client area: the desktop's panel, the
// main window's title, menus and status bar taken off.
const QSize ClientArea(1366, 640);

void checkInside(ChildWindow *w, const QRect &area)
{
    QWidget *outer = w->subWindow() ? static_cast<QWidget *>(w->subWindow()) : w;
    const QRect frame = w->subWindow() ? outer->geometry() : QRect(QPoint(0, 0), outer->frameGeometry().size());
    QVERIFY2(area.contains(frame), qPrintable(w->objectName()));
    const QList<QPushButton *> buttons = w->findChildren<QPushButton *>();
    QVERIFY(!buttons.isEmpty());
    for (QPushButton *b : buttons) {
        if (!b->isVisibleTo(w))
            continue;
        const QRect r(b->mapTo(w, QPoint(0, 0)), b->size());
        QVERIFY2(w->rect().contains(r), qPrintable(w->objectName() + QLatin1Char(' ') + b->objectName()));
    }
}
} // namespace

class FitTest : public QObject
{
    Q_OBJECT
private slots:
    void everyWindowWithItsButtonsInSight()
    {
        TestDb db;
        PaymentsFixture::all();
        state();
        FakeHost host;
        MsgBoxScript script;
        host.mainWidget()->resize(ClientArea);
        QApplication::processEvents();
        const QRect area(QPoint(0, 0), host.mdiArea()->viewport()->size());

        App().intBaru = 1;
        App().strNoBukti = cPBK::Draft;
        cPBK().AddNew(21, cPBK::Draft, Month, Year);
        for (ChildWindow *w :
             std::initializer_list<ChildWindow *>{new frmSSP, new frmDaftarPBK, new frmRekafSSP, new frmPBK}) {
            QPointer<ChildWindow> open(w);
            w->showChild();
            QApplication::processEvents();
            checkInside(w, area);
            w->closeWindow();
            QApplication::processEvents();
        }
        // frmPBK brought its list back: close it too.
        for (QMdiSubWindow *s : host.mdiArea()->subWindowList())
            s->close();

        // The entry window is a dialog of its own, on the screen.
        QPointer<frmSSP> list = new frmSSP;
        list->showChild();
        bool seen = false;
        QTimer::singleShot(0, [&] {
            for (QWidget *t : QApplication::topLevelWidgets())
                if (auto *d = qobject_cast<frmSSPDetail *>(t); d && d->isVisible()) {
                    seen = true;
                    QVERIFY(d->frameGeometry().height() <= 768 && d->frameGeometry().width() <= 1366);
                    checkInside(d, QRect(QPoint(0, 0), QSize(1366, 768)));
                    d->closeWindow();
                }
        });
        QTest::mouseClick(list->findChild<QPushButton *>(QStringLiteral("cmdNew")), Qt::LeftButton);
        QVERIFY(seen);
        list->closeWindow();
        QVERIFY2(script.failures().isEmpty(), qPrintable(script.failures().join('|')));
    }
};

ZZ_TEST(FitTest)
#include "fit_test.moc"

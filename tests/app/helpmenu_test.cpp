// Help chosen in the main window's menu while a stored document is open: the
// document stays in the clerk's hands, and its Simpan stores the change under
// its own number.
#include "tests/pph21/CertWindowFixture.h"
#include "tests/pph21/ReturnFixture.h"
#include "tests/selfpaid/SelfPaidWindows.h"
#include "tests/support/Clerk.h"
#include "tests/support/Drive.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"

#include "app/Register.h"
#include "app/frmMenu.h"
#include "common/AppState.h"
#include "common/ChildWindow.h"
#include "common/HelpViewer.h"
#include "library/core/cDataGateway.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTableView>
#include <QTest>

namespace {
QVariant stored(const QString &sql, const QVariantList &params = {})
{
    return cDataGateway().Scalar(sql, params);
}

ChildWindow *shown(frmMenu &main, const QString &name)
{
    for (QMdiSubWindow *sub : main.mdiArea()->subWindowList())
        if (auto *w = qobject_cast<ChildWindow *>(sub->widget()); w && w->objectName() == name && !w->isClosed())
            return w;
    return nullptr;
}

// A user logged in who holds every right.
void loggedIn()
{
    AppState &s = App();
    s.bLoggedIn = true;
    s.bHakMenu.fill(true);
}

// The window's save button clicked, its question answered Yes: stored.
void simpan(ChildWindow *w, Drive::Boxes &boxes, const char *button = "cmdSimpan")
{
    boxes.answer(MsgResult::Yes, QStringLiteral("Akan Disimpan"));
    boxes.answer(MsgResult::Ok, QStringLiteral("Data Berhasil Disimpan"));
    Drive::click(Drive::find(w, QString::fromLatin1(button)));
    QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
}

// Help's Contents by its key F2, then Search For Help On by clicks on the
// menu bar and the menu; each help window closed with Escape. The focus comes
// back to the document's window.
void bothHelpItems(frmMenu &main, const QString &window)
{
    QVERIFY(QApplication::focusWidget());
    Drive::key(Qt::Key_F2);
    QWidget *help = HelpViewer::window();
    QVERIFY(help && help->isVisible());
    QCOMPARE(Drive::activeWindow(), help);
    Drive::escape();
    QVERIFY(!help->isVisible());
    QCOMPARE(Clerk::windowName(), window);

    QMenuBar *bar = main.menuBar();
    QAction *top = main.menuAction(QStringLiteral("mnuHelp"));
    Drive::click(bar, bar->actionGeometry(top).center());
    QMenu *menu = top->menu();
    QTRY_VERIFY(menu->isVisible());
    Drive::click(menu, menu->actionGeometry(main.menuAction(QStringLiteral("mnuHelpSearchForHelpOn"))).center());
    QTRY_VERIFY(help->isVisible());
    Drive::settle();
    Drive::escape();
    QVERIFY(!help->isVisible());
    QCOMPARE(Clerk::windowName(), window);
}
// The list opened by its menu item, a row clicked and opened with Ubah, both
// Help items chosen over the document's window; that window.
struct FromList
{
    const char *item, *list, *view;
    int row;
    const char *button, *editor;
};
void openUnderHelp(frmMenu &main, const FromList &f, QPointer<ChildWindow> &editor)
{
    main.dispatch(QString::fromLatin1(f.item));
    ChildWindow *list = shown(main, QString::fromLatin1(f.list));
    QVERIFY(list);
    auto *v = Drive::find<QTableView>(list, QString::fromLatin1(f.view));
    const QModelIndex at = v->model()->index(f.row, 2);
    v->scrollTo(at);
    Drive::click(v->viewport(), v->visualRect(at).center());
    Drive::click(Drive::find(list, QString::fromLatin1(f.button)));
    editor = shown(main, QString::fromLatin1(f.editor));
    QVERIFY(editor);
    bothHelpItems(main, QString::fromLatin1(f.editor));
}
} // namespace

class HelpMenuTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<frmMenu> m_main;

    frmMenu &mainWindow()
    {
        m_main = std::make_unique<frmMenu>();
        m_main->setGeometry(0, 0, 1366, 768);
        Drive::show(m_main.get());
        return *m_main;
    }

private slots:
    void initTestCase() { registerAllWindows(); }
    void cleanup()
    {
        if (m_main)
            ChildWindow::closeAll(m_main->mdiArea());
        Drive::settle();
        m_main.reset();
        if (HelpViewer::window())
            HelpViewer::window()->hide();
    }

    void certificateKeepsItsNumber()
    {
        TestDb db;
        ReturnFixture::all();
        // Its counterparty registered under a well-formed NPWP: its NPWP box is
        // left without a word.
        const QString npwp = CertWin::registeredNpwp(2);
        CertWin::registerPartner(npwp, QStringLiteral("BUDI"), QStringLiteral("JL. MAWAR 2"));
        cDataGateway().ExecSQL(QStringLiteral("UPDATE F113301 SET NPWPLT = ? WHERE NOBUKTI = 'BP21-002'"), {npwp});
        CertWin::period();
        loggedIn();
        frmMenu &main = mainWindow();
        Drive::Boxes boxes;
        QPointer<ChildWindow> cert;
        openUnderHelp(main, {"mnuDaftarBP21", "frmD113201", "lvFinal", 1, "cmdUbah", "frmF113301"}, cert);
        QVERIFY(cert);

        // Row 9, a professional's fee, raised: gross, net-income share, rate, tax.
        for (const auto &[box, typed] : {std::pair{22, "12000000"}, {23, "50"}, {39, "15"}, {24, "900000"}}) {
            Drive::typeIn(Drive::find(cert, QStringLiteral("txtFld(%1)").arg(box)), QString::fromLatin1(typed));
            Drive::enter();
        }
        simpan(cert, boxes);
        QCOMPARE(stored(QStringLiteral("SELECT B96 FROM F113301 WHERE NOBUKTI = 'BP21-002'")).toLongLong(),
                 qint64(900000));
        QCOMPARE(
            stored(QStringLiteral("SELECT COUNT(*) FROM F113301 WHERE NOBUKTI <> ?"), {Pph21Fixture::Draft}).toInt(),
            4);
        QVERIFY(shown(main, QStringLiteral("frmD113201"))); // back to its list
    }

    void paymentKeepsItsNumber()
    {
        TestDb db;
        SelfPaidFixture::payments();
        SelfPaidWindows::windowPeriod(SelfPaidFixture::Kind::Rent);
        loggedIn();
        frmMenu &main = mainWindow();
        Drive::Boxes boxes;
        QPointer<ChildWindow> entry;
        openUnderHelp(main,
                      {"mnuDaftarSewaTanahBangunan", "frmDSewaTanahBangunan", "lvFinal", 0, "cmdUbahLvFinal",
                       "frmFSewaTanahBangunan"},
                      entry);
        QVERIFY(entry);

        Drive::typeIn(Drive::find(entry, QStringLiteral("txtFld(6)")), QStringLiteral("12500000"));
        Drive::enter();
        simpan(entry, boxes);
        const QString rent = SelfPaidPayment::formOf(SelfPaidFixture::Kind::Rent).kdForm;
        QCOMPARE(stored(QStringLiteral("SELECT PPH FROM DAT_SSP_PPh22 WHERE KD_FORM = ? AND NOBUKTI = ?"),
                        {rent, QStringLiteral("1000000000000001")})
                     .toLongLong(),
                 qint64(12500000));
        QCOMPARE(
            stored(QStringLiteral("SELECT COUNT(*) FROM DAT_SSP_PPh22 WHERE KD_FORM = ? AND NOBUKTI <> '-'"), {rent})
                .toInt(),
            2);
        QVERIFY(shown(main, QStringLiteral("frmDSewaTanahBangunan"))); // back to its list
    }

    void returnIsStored()
    {
        TestDb db;
        ReturnFixture::all();
        CertWin::period();
        loggedIn();
        frmMenu &main = mainWindow();
        Drive::Boxes boxes;
        main.dispatch(QStringLiteral("mnuSPT21"));
        ChildWindow *ret = shown(main, QStringLiteral("frmF113201"));
        QVERIFY(ret);
        bothHelpItems(main, QStringLiteral("frmF113201"));

        Drive::typeIn(Drive::find(ret, QStringLiteral("txtFld(3)")), QStringLiteral("13"));
        Drive::enter();
        simpan(ret, boxes, "cmdsave");
        QCOMPARE(stored(QStringLiteral("SELECT B13 FROM F113201 WHERE MS_PAJAK = 5 AND TH_PAJAK = 2007")).toInt(), 13);
    }
};

ZZ_TEST(HelpMenuTest)
#include "helpmenu_test.moc"

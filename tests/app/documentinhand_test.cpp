// A stored document open from its list, in the program's own main window:
// Help chosen in the menu over it leaves it in the clerk's hands, its Simpan
// storing the change under its own number; a Simpan refused leaves what was
// typed to the question before the window closes.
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
#include <QDateEdit>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTableView>
#include <QTest>

namespace {
// Reads the database through a gateway of its own, so a check sees what was really stored and not
// what a window still shows.
QVariant stored(const QString &sql, const QVariantList &params = {})
{
    return cDataGateway().Scalar(sql, params);
}

// Gives null when no such window is open. A closed window can still be in the sub-window list for
// a while, so isClosed is asked as well as the name.
ChildWindow *shown(frmMenu &main, const QString &name)
{
    for (QMdiSubWindow *sub : main.mdiArea()->subWindowList())
        if (auto *w = qobject_cast<ChildWindow *>(sub->widget()); w && w->objectName() == name && !w->isClosed())
            return w;
    return nullptr;
}

// The Pasal 21 certificate BP21-002's counterparty registered under a
// well-formed NPWP: its NPWP box is left without a word.
void registeredCounterparty()
{
    const QString npwp = CertWin::registeredNpwp(2);
    CertWin::registerPartner(npwp, QStringLiteral("BUDI"), QStringLiteral("JL. MAWAR 2"));
    // The certificate row must already be there, or the UPDATE changes nothing; callers run
    // ReturnFixture::all() first.
    cDataGateway().ExecSQL(QStringLiteral("UPDATE F113301 SET NPWPLT = ? WHERE NOBUKTI = 'BP21-002'"), {npwp});
}

// A user logged in who holds every right.
void loggedIn()
{
    // The tests call this before they build the main window, so the menu starts out with the
    // rights in place.
    AppState &s = App();
    s.bLoggedIn = true;
    s.bHakMenu.fill(true);
}

// The window's save button clicked, its question answered Yes: stored.
void simpan(ChildWindow *w, Drive::Boxes &boxes, const char *button = "cmdSimpan")
{
    // Both answers are queued before the click, because the boxes come up while the click is still
    // being handled.
    boxes.answer(MsgResult::Yes, QStringLiteral("Akan Disimpan"));
    boxes.answer(MsgResult::Ok, QStringLiteral("Data Berhasil Disimpan"));
    Drive::click(Drive::find(w, QString::fromLatin1(button)));
    // A failure here marks the test as failed but returns only from this helper; the caller runs
    // on.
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
    // Fetched after F2, as there may be no viewer before it. The second half uses the same pointer
    // and so expects the viewer to be hidden by Escape, not destroyed.
    QVERIFY(help && help->isVisible());
    QCOMPARE(Drive::activeWindow(), help);
    Drive::escape();
    QVERIFY(!help->isVisible());
    QCOMPARE(Clerk::windowName(), window);

    QMenuBar *bar = main.menuBar();
    QAction *top = main.menuAction(QStringLiteral("mnuHelp"));
    // Menu entries are actions, not widgets, so the click is aimed at the middle of the rectangle
    // the bar, and then the menu, reports for them.
    Drive::click(bar, bar->actionGeometry(top).center());
    QMenu *menu = top->menu();
    QTRY_VERIFY(menu->isVisible());
    Drive::click(menu, menu->actionGeometry(main.menuAction(QStringLiteral("mnuHelpSearchForHelpOn"))).center());
    QTRY_VERIFY(help->isVisible());
    // Lets the viewer finish opening, so that Escape goes to it and not to the document's window,
    // where it could start a close.
    Drive::settle();
    Drive::escape();
    QVERIFY(!help->isVisible());
    QCOMPARE(Clerk::windowName(), window);
}
// The list opened by its menu item, a row clicked and opened with Ubah: the
// document's window (null when it did not open).
struct FromList
{
    // Filled by position from string literals: menu item, list window, table, zero-based row,
    // button, and the editor window expected.
    const char *item, *list, *view;
    int row;
    const char *button, *editor;
};
// Null can mean that the list did not open, that it lacks the table, or that the button brought up
// no editor; callers check the result before using it.
ChildWindow *openFromList(frmMenu &main, const FromList &f)
{
    main.dispatch(QString::fromLatin1(f.item));
    ChildWindow *list = shown(main, QString::fromLatin1(f.list));
    auto *v = list ? list->findChild<QTableView *>(QString::fromLatin1(f.view)) : nullptr;
    if (!v)
        return nullptr;
    // Any cell of the row would name the document; column 2 is the one clicked. Scrolling comes
    // first because visualRect of a cell out of view gives a point outside the viewport.
    const QModelIndex at = v->model()->index(f.row, 2);
    v->scrollTo(at);
    Drive::click(v->viewport(), v->visualRect(at).center());
    Drive::click(Drive::find(list, QString::fromLatin1(f.button)));
    return shown(main, QString::fromLatin1(f.editor));
}
} // namespace

class DocumentInHandTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<frmMenu> m_main;

    // Makes a new main window for the test, owned by m_main; the reference is good until cleanup
    // resets it.
    frmMenu &mainWindow()
    {
        m_main = std::make_unique<frmMenu>();
        // A fixed size keeps the layout, and with it the places clicked, the same from run to run.
        m_main->setGeometry(0, 0, 1366, 768);
        Drive::show(m_main.get());
        return *m_main;
    }

private slots:
    void initTestCase() { registerAllWindows(); }
    // Runs after a failed test too, so m_main may still be null. The child windows are closed
    // while the main window exists, pending events are handled, and only then is it destroyed.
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
        // The fixture rows come first, as the counterparty is written into one of them; the
        // period, log-in and main window follow, so the list opens on complete data.
        ReturnFixture::all();
        registeredCounterparty();
        CertWin::period();
        loggedIn();
        frmMenu &main = mainWindow();
        Drive::Boxes boxes;
        // Row 1 is the second in the list, BP21-002. A QPointer is used because the window may be
        // destroyed when it closes after saving.
        QPointer<ChildWindow> cert =
            openFromList(main, {"mnuDaftarBP21", "frmD113201", "lvFinal", 1, "cmdUbah", "frmF113301"});
        QVERIFY(cert);
        bothHelpItems(main, QStringLiteral("frmF113301"));

        // Row 9, a professional's fee, raised: gross, net-income share, rate, tax.
        for (const auto &[box, typed] : {std::pair{22, "12000000"}, {23, "50"}, {39, "15"}, {24, "900000"}}) {
            // The figures agree with each other: 50% of 12,000,000 is 6,000,000, and 15% of that
            // is the 900,000 typed as tax and looked for in B96.
            Drive::typeIn(Drive::find(cert, QStringLiteral("txtFld(%1)").arg(box)), QString::fromLatin1(typed));
            Drive::enter();
        }
        simpan(cert, boxes);
        QCOMPARE(stored(QStringLiteral("SELECT B96 FROM F113301 WHERE NOBUKTI = 'BP21-002'")).toLongLong(),
                 qint64(900000));
        // Shows that the save changed the row and added none: a copy under a new number would make
        // this 5. The draft row is left out of the count.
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
        // Row 0 is the payment numbered 1000000000000001, the one read back below.
        QPointer<ChildWindow> entry = openFromList(main, {"mnuDaftarSewaTanahBangunan", "frmDSewaTanahBangunan",
                                                          "lvFinal", 0, "cmdUbahLvFinal", "frmFSewaTanahBangunan"});
        QVERIFY(entry);
        bothHelpItems(main, QStringLiteral("frmFSewaTanahBangunan"));

        Drive::typeIn(Drive::find(entry, QStringLiteral("txtFld(6)")), QStringLiteral("12500000"));
        Drive::enter();
        simpan(entry, boxes);
        const QString rent = SelfPaidPayment::formOf(SelfPaidFixture::Kind::Rent).kdForm;
        // Looks the payment up by form code and number together, so a row of another form in the
        // same table cannot answer for it.
        QCOMPARE(stored(QStringLiteral("SELECT PPH FROM DAT_SSP_PPh22 WHERE KD_FORM = ? AND NOBUKTI = ?"),
                        {rent, QStringLiteral("1000000000000001")})
                     .toLongLong(),
                 qint64(12500000));
        // Still two numbered payments for this form, so the change replaced the amount and did not
        // add a payment; rows numbered "-" are not counted.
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
        // The return has no list in between: its menu item opens the editor directly, and its save
        // button is called cmdsave.
        main.dispatch(QStringLiteral("mnuSPT21"));
        ChildWindow *ret = shown(main, QStringLiteral("frmF113201"));
        QVERIFY(ret);
        bothHelpItems(main, QStringLiteral("frmF113201"));

        Drive::typeIn(Drive::find(ret, QStringLiteral("txtFld(3)")), QStringLiteral("13"));
        Drive::enter();
        simpan(ret, boxes, "cmdsave");
        // The stored value was 12 beforehand, so 13 can only come from this save.
        QCOMPARE(stored(QStringLiteral("SELECT B13 FROM F113201 WHERE MS_PAJAK = 5 AND TH_PAJAK = 2007")).toInt(), 13);
    }

    // A change typed, then a date outside the period and Simpan: the date is
    // refused. Escape then asks about the change; Batal keeps it in its box,
    // Tidak closes without storing it.
    void aRefusedSaveLeavesTheQuestion_data()
    {
        // Chooses the fixture and the way to the window: 21 and 4 open from their lists, 0 from
        // the menu item.
        QTest::addColumn<int>("family");
        QTest::addColumn<QString>("editor");
        QTest::addColumn<QString>("typing");  // the boxes typed, each left with Enter: "box=text;…"
        QTest::addColumn<QString>("showing"); // the first box after Batal
        QTest::addColumn<QString>("datePicker");
        QTest::addColumn<QString>("save");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("storedSql");
        // The value in the database before anything is typed, which must still be there at the
        // end.
        QTest::addColumn<qlonglong>("kept");
        // The box must show 12.000.000, grouped with dots, while the database keeps the fixture's
        // 10,000,000.
        QTest::newRow("certificate") << 21 << "frmF113301"
                                     << "txtFld(22)=12000000;txtFld(23)=50;txtFld(39)=15;txtFld(24)=900000"
                                     << "12.000.000"
                                     << "DTPicker2"
                                     << "cmdSimpan"
                                     << "Tanggal Bukti Pemotongan Tidak Valid"
                                     << "SELECT B93 FROM F113301 WHERE NOBUKTI = 'BP21-002'" << 10000000LL;
        QTest::newRow("self-paid payment")
            << 4 << "frmFSewaTanahBangunan"
            << "txtFld(6)=12500000"
            << "12.500.000"
            << "DTPicker3"
            << "cmdSimpan"
            << "Tanggal Pembayaran SSP Tidak Valid"
            << "SELECT PPH FROM DAT_SSP_PPh22 WHERE NOBUKTI = '1000000000000001'" << 12000000LL;
        QTest::newRow("return") << 0 << "frmF113201"
                                << "txtFld(3)=13"
                                << "13"
                                << "dtTglPsl2126"
                                << "cmdsave"
                                << "Tanggal Pembayaran SPT Tidak Valid"
                                << "SELECT B13 FROM F113201 WHERE MS_PAJAK = 5" << 12LL;
    }
    void aRefusedSaveLeavesTheQuestion()
    {
        QFETCH(int, family);
        QFETCH(QString, editor);
        QFETCH(QString, typing);
        QFETCH(QString, showing);
        QFETCH(QString, datePicker);
        QFETCH(QString, save);
        QFETCH(QString, refusal);
        QFETCH(QString, storedSql);
        QFETCH(qlonglong, kept);
        TestDb db;
        // Only the payment needs other data; the certificate and the return share one fixture.
        if (family == 4) {
            SelfPaidFixture::payments();
            SelfPaidWindows::windowPeriod(SelfPaidFixture::Kind::Rent);
        } else {
            ReturnFixture::all();
            registeredCounterparty();
            CertWin::period();
        }
        loggedIn();
        frmMenu &main = mainWindow();
        QPointer<ChildWindow> w;
        if (family == 21)
            w = openFromList(main, {"mnuDaftarBP21", "frmD113201", "lvFinal", 1, "cmdUbah", "frmF113301"});
        else if (family == 4)
            w = openFromList(main, {"mnuDaftarSewaTanahBangunan", "frmDSewaTanahBangunan", "lvFinal", 0,
                                    "cmdUbahLvFinal", "frmFSewaTanahBangunan"});
        else {
            main.dispatch(QStringLiteral("mnuSPT21"));
            w = shown(main, editor);
        }
        QVERIFY(w);
        // A wrong window would also lack the boxes typed into below, so the name is settled first.
        QCOMPARE(w->objectName(), editor);
        Drive::Boxes boxes;
        for (const QString &step : typing.split(QLatin1Char(';'))) {
            // Splits a step at its equals sign: "txtFld(22)=12000000" types 12000000 into
            // txtFld(22).
            Drive::typeIn(Drive::find(w, step.section(QLatin1Char('='), 0, 0)), step.section(QLatin1Char('='), 1));
            Drive::enter();
        }
        // The return's row is for month 5 of 2007, so a date in April lies before its period.
        Drive::typeDate(Drive::find(w, datePicker), QDate(2007, 4, 20));
        boxes.answer(MsgResult::Ok, refusal);
        Drive::click(Drive::find(w, save));
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        // The refused save must leave the window open; the rest of the test depends on it.
        QVERIFY(w && w->isVisible());

        const QString asked = QStringLiteral("Data Telah Diubah. Simpan Perubahan?");
        boxes.answer(MsgResult::Cancel, asked);
        Drive::escape();
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        QVERIFY(w && w->isVisible());
        // The part of the whole string before its first equals sign is the first box typed,
        // txtFld(22) for the certificate. Its text shows that neither the refusal nor Batal threw
        // the entry away.
        QCOMPARE(Drive::find<QLineEdit>(w, typing.section(QLatin1Char('='), 0, 0))->text(), showing);
        boxes.answer(MsgResult::No, asked);
        Drive::escape();
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failureText()));
        // Destroyed or merely hidden both count as closed, and the QPointer makes the first case
        // safe to ask about.
        QVERIFY(!w || !w->isVisible());
        QCOMPARE(stored(storedSql).toLongLong(), kept);
    }
};

ZZ_TEST(DocumentInHandTest)
#include "documentinhand_test.moc"

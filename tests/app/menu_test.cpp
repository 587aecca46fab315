/*
 * Builds the main window and checks its menu against the MenuCatalog table, both for chosen items
 * in detail and for the tree as a whole. Other tests switch items by name through the host
 * functions, feed text and keys to the status bar panels, and follow the logo while the window is
 * resized and a working window opens. Tests create their own frmMenu, and the shared application
 * state is reset before each of them, so they can run in any order.
 */
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"

#include "app/StatusPanels.h"
#include "app/frmLogo.h"
#include "app/frmMenu.h"
#include "common/AppState.h"
#include "library/core/MenuCatalog.h"

#include <QAction>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QWindow>

namespace {
// The menu or menu bar that holds an action.
QString holderOf(const QAction *a)
{
    // An action is associated with the widgets it was added to. For the action of a sub-menu that
    // is the menu above it, so mnuPPh21 gives mnuPPh and not itself. An action that sits in
    // neither a menu nor a menu bar gives an empty string.
    for (QObject *o : a->associatedObjects()) {
        if (qobject_cast<QMenu *>(o))
            return o->objectName();
        if (qobject_cast<QMenuBar *>(o))
            return QStringLiteral("<bar>");
    }
    return QString();
}

struct Counts
{
    int leaves = 0, subMenus = 0, separators = 0;
};

// Goes through the tree depth first and notes a sub-menu's name before those of its items, which
// is the order the flat table uses. Separators are noted too. An action adds to exactly one of the
// three counts, and a sub-menu has to bear the same object name as the action that opens it.
void walk(const QList<QAction *> &actions, Counts &c, QStringList &names)
{
    for (QAction *a : actions) {
        names << a->objectName();
        if (a->isSeparator()) {
            ++c.separators;
        } else if (QMenu *m = a->menu()) {
            ++c.subMenus;
            QCOMPARE(m->objectName(), a->objectName());
            walk(m->actions(), c, names);
        } else {
            ++c.leaves;
        }
    }
}
} // namespace

class MenuTest : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls init before each test function and before each data row.
    void init() { App().reset(); }

    void itemsAsBuilt_data()
    {
        // The columns are filled by position, and as all six are strings a swapped pair would not
        // be noticed by type. The << chain in row has to keep this order.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shortcut");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("subKind");
        QTest::addColumn<QString>("parent");
        // Adds one expected item; its name is also the tag of the data row. An empty caption marks
        // a separator, an empty shortcut or code means that there is none, subKind is written as
        // variable=value, and the parent "<bar>" is the menu bar. Captions are compared exactly,
        // down to a double blank, and names with their case: both mnu and Mnu occur as beginnings.
        auto row = [](const char *name, const char *caption, const char *shortcut, const char *code,
                      const char *subKind, const char *parent) {
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(caption)
                                << QString::fromLatin1(shortcut) << QString::fromLatin1(code)
                                << QString::fromLatin1(subKind) << QString::fromLatin1(parent);
        };
        row("mnuFile", "&Program", "", "", "", "<bar>");
        row("mnuLogin", "Login", "Ctrl+L", "", "", "mnuFile");
        row("sepet", "", "", "", "", "mnuFile");
        row("mnuExit", "&Keluar", "Ctrl+Q", "", "", "mnuFile");
        row("MnuSettingSPT", "&Setting SPT", "Ctrl+S", "", "", "mnuSetting");
        row("mnuPPh21", "Pasal 21 Dan Atau 26", "", "", "", "mnuPPh");
        row("mnuBP26On21", "Bukti Potong PPh Pasal 26", "", "F113308_A", "", "mnuPPh21");
        row("sMnuPBK21", "Daftar Bukti Pemindahbukuan (PBK)", "", "F113201", "", "mnuSSPPBK21");
        row("mnuDaftarSSPImporDbyrSdr", "Yang Dibayar Sendiri", "", "DImporDbyrSdr", "", "mnuDaftarSSPImpor");
        row("mnuBP26On23", "Bukti Potong PPh Pasal 26", "", "F113308", "", "mnuPPh23");
        row("sMnuPs4_6WPLN", "Wajib Pajak Luar Negeri", "", "F113310", "intJenisBukti=2", "mnuBPBungaDeposito");
        row("mnuBPSewaTanah2",
            "BP PPh Persewaan Tanah dan/atau Bangunan Yang Dipotong Pihak Lain (Bagi WP Yang Bergerak Di BU Persewaan "
            "Tanah dan/atau Bangunan) (Final)",
            "", "F113312", "intJenisBukti=3", "mnuPPh4");
        row("mnuDaftarSewaTanahBangunan",
            "Daftar PPh Sewa Tanah dan/atau Bangunan Yang Dibayar Sendiri  (Bagi WP Yang Bergerak Di BU Sewa "
            "Tanah/Bangunan)",
            "", "DSewaTnhBgn", "", "mnuPPh4");
        row("mnP201", "", "", "", "", "mnuPPh4");
        row("sMnuPs15_10", "PPh Yang Dipotong Pihak Lain", "", "F113313", "intJenisBukti=4",
            "mnuBPImbalanDiprlhPerushPelayaranDN");
        row("mnuBPImbalanDiprlhPerushPelayaranPenerbanganLN",
            "BP Imbalan Yg Diterima Sehub. Dgn Pengangkutan Orang Dan/Atau Barang Tmsk. Charter Kapal Laut Dan/Atau "
            "Pesawat Udara Oleh Perush. Pelayaran Dan/Atau Penerbangan LN Yang Dipotong Pihak Lain",
            "", "F113314", "intJenisBukti2=3", "mnuPPh15");
        row("mnuSPTPPhPerwakilanDagang",
            "Surat Pemberitahuan (SPT) PPh WP LN Yang Mempunyai Kantor Perwakilan Dagang Di Indonesia", "",
            "DWklDagang", "", "mnuPPh15");
        row("mnuSettingTarif", "&Setting Tarif", "Ctrl+F", "", "", "mnuTools");
        row("smnuMigas", "Tabel Jenis Komoditi &Migas", "Ctrl+M", "", "", "mnuTabelReferensi");
        row("MnuImporData", "&Impor Data", "", "", "", "mnuTools");
        row("sMnuEksporBP", "Ekspor &Bukti Potong", "Ctrl+G", "", "", "MnuEksporData");
        row("mnuCetak", "Menu &Cetak", "Ctrl+C", "", "", "mnuTools");
        row("mnuProfile", "Informasi &Profile", "Ctrl+P", "", "", "mnuTools");
        row("mnuHelpSearchForHelpOn", "&Search For Help On..", "F3", "", "", "mnuHelp");
        row("mnuHelpAbout", "&About", "F4", "", "", "mnuHelp");
    }

    void itemsAsBuilt()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, shortcut);
        QFETCH(QString, code);
        QFETCH(QString, subKind);
        QFETCH(QString, parent);
        frmMenu w;
        QAction *a = w.menuAction(name);
        QVERIFY(a);
        QCOMPARE(a->objectName(), name);
        if (caption.isEmpty())
            QVERIFY(a->isSeparator());
        else
            QCOMPARE(a->text(), caption);
        // An empty text parses to an empty key sequence, which equals that of an action without a
        // shortcut. PortableText keeps "Ctrl+L" independent of the platform's own spelling.
        QCOMPARE(a->shortcut(), QKeySequence::fromString(shortcut, QKeySequence::PortableText));
        QCOMPARE(holderOf(a), parent);
        QVERIFY(a->isEnabled() && a->isVisible());
        // def points into the list that items() returns, so it relies on that list outliving the
        // loop.
        const MenuItemDef *def = nullptr;
        for (const MenuItemDef &d : MenuCatalog::items())
            if (d.name == name)
                def = &d;
        QVERIFY(def);
        QCOMPARE(def->code, code);
        // Variable and value are joined for the comparison, so intJenisBukti with 2 becomes
        // "intJenisBukti=2". Without a variable the value is left out and the text is empty.
        QCOMPARE(def->subKindVar.isEmpty() ? QString() : def->subKindVar + '=' + QString::number(def->subKindValue),
                 subKind);
    }

    void wholeTree()
    {
        frmMenu w;
        QCOMPARE(w.objectName(), QStringLiteral("frmMenu"));
        QCOMPARE(w.windowTitle(), QStringLiteral("SPT Zuzo PPh"));
        QVERIFY(qobject_cast<QMdiArea *>(w.centralWidget()));
        // Constructing the window has made it the current host. The cast gives both sides the same
        // pointer type and, should MainWindowHost not be the first base, the same address.
        QCOMPARE(mainWindowHost(), static_cast<MainWindowHost *>(&w));

        QStringList tops;
        for (QAction *a : w.menuBar()->actions())
            tops << a->text();
        QCOMPARE(tops, QStringList({"&Program", "&Setting SPT", "&Jenis Pajak Penghasilan", "&Utiliti", "&Help"}));

        Counts c;
        QStringList names;
        walk(w.menuBar()->actions(), c, names);
        // The five menus on the bar are among the 21 sub-menus, so 16 lie deeper. Together with
        // leaves and separators this makes 79 + 21 + 34 = 134 named entries, and the table needs
        // just as many.
        QCOMPARE(c.leaves, 79);
        QCOMPARE(c.subMenus, 21);
        QCOMPARE(c.separators, 34);
        QStringList expected;
        for (const MenuItemDef &d : MenuCatalog::items())
            expected << d.name;
        QCOMPARE(names, expected); // the table's order, every item named
    }

    void hostSwitchesItemsByName()
    {
        frmMenu w;
        // A sub-menu is switched through its menu action.
        w.setMenuEnabled(QStringLiteral("mnuPPh21"), false);
        QVERIFY(!w.menuAction(QStringLiteral("mnuPPh21"))->isEnabled());
        QVERIFY(!w.isMenuEnabled(QStringLiteral("mnuPPh21")));
        QVERIFY(w.isMenuEnabled(QStringLiteral("mnuBP21"))); // its own state stays
        // isMenuEnabled tells an item's own state, isEffectivelyEnabled also takes in the menus
        // above it. Here the first is true and the second false, because mnuPPh21 is off.
        QVERIFY(!w.isEffectivelyEnabled(QStringLiteral("mnuBP21")));

        // Hiding keeps the item's own enabled state.
        const QString dbyr = QStringLiteral("mnuDaftarSSPImporDbyrSdr");
        w.setMenuVisible(dbyr, false);
        QVERIFY(!w.isMenuVisible(dbyr));
        QVERIFY(w.isMenuEnabled(dbyr));
        // Switched off while hidden, the item has to come back disabled. In Qt a hidden action
        // reports itself as disabled whatever was set before, so its isEnabled() alone could not
        // answer for isMenuEnabled.
        w.setMenuEnabled(dbyr, false);
        w.setMenuVisible(dbyr, true);
        QVERIFY(!w.isMenuEnabled(dbyr));
        w.setMenuEnabled(dbyr, true);
        QVERIFY(w.isEffectivelyEnabled(dbyr));

        w.setMenuCaption(QStringLiteral("mnuLogin"), QStringLiteral("Logout"));
        QCOMPARE(w.menuCaption(QStringLiteral("mnuLogin")), QStringLiteral("Logout"));
        QCOMPARE(w.menuAction(QStringLiteral("mnuLogin"))->text(), QStringLiteral("Logout"));
        QVERIFY(!w.hasMenu(QStringLiteral("mnuNothing")));
        w.setMenuEnabled(QStringLiteral("mnuNothing"), false); // ignored
        // An unknown name reads as disabled, and trying to switch it changes nothing.
        QVERIFY(!w.isMenuEnabled(QStringLiteral("mnuNothing")));
    }

    void statusBarPanels()
    {
        frmMenu w;
        StatusPanels *sb = w.findChild<StatusPanels *>(QStringLiteral("sbStatusProses"));
        QVERIFY(sb);
        // Widths are given in twips and divided by 15, the twips per pixel at 96 dpi: 1440 / 15 =
        // 96 and 1800 / 15 = 120. The division drops the remainder, so 1000 becomes 66.
        const int twips[9] = {1800, 5000, 2000, 1440, 1440, 1000, 1000, 1000, 1000};
        for (int n = 1; n <= 9; ++n) {
            auto *l = sb->findChild<QLabel *>(QStringLiteral("sbStatusProses(%1)").arg(n));
            QVERIFY(l);
            QCOMPARE(l->minimumWidth(), twips[n - 1] / 15);
        }
        QCOMPARE(w.statusText(1), QStringLiteral("Update 240107"));
        w.setStatusText(2, QStringLiteral("PT MAJU JAYA"));
        QCOMPARE(sb->shownText(2), QStringLiteral("PT MAJU JAYA"));
        // Panel 5 keeps the written text for statusText but goes on showing the time, so the
        // stored and the shown text differ.
        w.setStatusText(5, QStringLiteral("written"));
        QCOMPARE(w.statusText(5), QStringLiteral("written"));
        QVERIFY(sb->shownText(5) != QLatin1String("written")); // the clock keeps the panel

        w.show();
        // The keys below go to the native window, which exists once the window has been shown.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QWindow *win = w.windowHandle();
        // A simulated key does not change the keyboard's real lock state, so the panel has to
        // follow the key events themselves. Pressing Caps Lock turns CAPS on, and the small "a"
        // that follows proves that guess wrong.
        QTest::keyClick(win, Qt::Key_CapsLock);
        QCOMPARE(sb->shownText(6), QStringLiteral("CAPS"));
        QTest::keyClick(win, Qt::Key_A, Qt::NoModifier); // typed "a": Caps Lock is off after all
        QCOMPARE(sb->shownText(6), QString());
        QTest::keyClick(win, Qt::Key_ScrollLock);
        QCOMPARE(sb->shownText(9), QStringLiteral("SCRL"));
        QTest::keyClick(win, Qt::Key_Insert);
        QCOMPARE(sb->shownText(8), QStringLiteral("INS"));
        QTest::keyClick(win, Qt::Key_Insert);
        QCOMPARE(sb->shownText(8), QString());
        // A digit from the keypad means that Num Lock is on, so NUM appears without the lock key
        // having been pressed.
        QTest::keyClick(win, Qt::Key_5, Qt::KeypadModifier);
        QCOMPARE(sb->shownText(7), QStringLiteral("NUM"));
    }

    void logoStaysCentredBehindTheWindows()
    {
        frmMenu w;
        w.resize(1000, 750);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        frmLogo *logo = w.logo();
        QVERIFY(logo);
        QCOMPARE(logo->size(), QSize(530, 344));
        // The logo is a child of the MDI area's viewport, so its position is measured inside the
        // area where the working windows lie and not in the main window with its menu and status
        // bar.
        QWidget *client = w.mdiArea()->viewport();
        QCOMPARE(logo->parentWidget(), client);
        // Reads the sizes anew at each call, so it can be used before and after the resize. The
        // halves are rounded as integers: a client 1001 wide and a logo 530 wide give x = 235.
        auto centred = [&] {
            return logo->x() == (client->width() - logo->width()) / 2 &&
                   logo->y() == (client->height() - logo->height()) / 2;
        };
        QVERIFY(centred());
        w.resize(1400, 900);
        // The new size can reach the viewport through later events, so the check is repeated for a
        // while and not made just once.
        QTRY_VERIFY(centred());
        QVERIFY(logo->isVisible());
        QCOMPARE(logo->findChild<QLabel *>(QStringLiteral("lblJudul"))->text(),
                 QStringLiteral("Pajak Penghasilan Zuzo"));
        QCOMPARE(logo->findChild<QLabel *>(QStringLiteral("lblVersi"))->text(), QStringLiteral("Version 2.0"));

        // A working window opens in front of it.
        auto *child = new QWidget;
        // addSubWindow wraps the child in a frame and takes ownership, so the test does not delete
        // it. The frame is the widget that shares a parent with the logo.
        QWidget *sub = w.mdiArea()->addSubWindow(child);
        sub->show();
        w.placeLogo();
        // Qt keeps sibling widgets in stacking order in the child list, the topmost last, so a
        // smaller index lies further back. placeLogo has just run again and must not have brought
        // the logo to the front.
        const QObjectList stack = client->children();
        QVERIFY(stack.indexOf(logo) < stack.indexOf(sub));
    }
};

ZZ_TEST(MenuTest)
#include "menu_test.moc"

/*
 * Opens the program's windows one at a time inside its main window, passes each to the caller's
 * look function and removes it before the next. The constructor prepares the registry, the global
 * state, the stored returns and the main window; each() and some() then set the state for a window
 * and leave the opening to open(). Problems collect as text in `faults`, so one broken window does
 * not stop the walk, and verifyNoFault() turns them into a test failure at the end.
 */
#include "tests/screens/WindowWalk.h"

#include "tests/screens/OpenPeriods.h"

#include "tests/support/Drive.h"

#include "app/Register.h"
#include "app/frmMenu.h"
#include "common/AppState.h"
#include "common/ChildWindow.h"
#include "common/WindowRegistry.h"
#include "library/core/MenuCatalog.h"
#include "library/core/TransactionGuard.h"
#include "library/core/cDataGateway.h"
#include "library/documents/DocumentKey.h"
#include "library/documents/ReturnFamily.h"
#include "profile/ReturnCalls.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QSet>
#include <QTabBar>
#include <QTest>

#include <algorithm>

namespace {
const QString Npwp = QStringLiteral("092542943407000");
// The same name and address that ::openPeriods() writes to the global state. Change them together,
// or the stored returns and the state will disagree.
const QString Name = QStringLiteral("PT ZUZO");
const QString Address = QStringLiteral("JL. MERDEKA 1");

void setUpReturns()
{
    cDataGateway gw;
    // Emptied first so that the row inserted next is the sole profile.
    gw.ExecSQL(QStringLiteral("DELETE FROM PROFILE"));
    gw.ExecSQL(
        QStringLiteral("INSERT INTO PROFILE (NPWP, NAMA_WP_PROFILE, ALAMAT, KOTA_WP, JENIS_WP) VALUES (?, ?, ?, ?, ?)"),
        {Npwp, Name, Address, QStringLiteral("JAKARTA"), QStringLiteral("Bukan Pemungut")});
    TransactionGuard tx;
    for (const ReturnFamily &f : ReturnFamily::all()) {
        ReturnCalls::NewReturn r;
        r.key =
            DocumentKey::fromTexts(Npwp, f.kdForm, QStringLiteral("01"), QStringLiteral("5"), QStringLiteral("2007"),
                                   QStringLiteral("0"), QStringLiteral("-"), f.kdJenisPajak);
        r.revisionText = QStringLiteral("0");
        r.namaWP = Name;
        r.alamatWP = Address;
        r.jenisWP = QStringLiteral("Bukan Pemungut");
        r.awalMasaBerikut = QDate(2007, 6, 1);
        r.tglSetting = QDate(2007, 5, 14);
        ReturnCalls::create(f.pasal, r);
    }
    tx.commit();
}
} // namespace

// The leading :: is needed: inside the class the plain name finds this member, which takes no
// argument.
void WindowWalk::openPeriods()
{
    ::openPeriods(Npwp);
    AppState &s = App();
    s.strJnsWP = QStringLiteral("Bukan Pemungut");
    // These two dates match the ones setUpReturns() stores with each return.
    s.dtTglSetting = QDate(2007, 5, 14);
    s.dtAwalMasaBerikut = QDate(2007, 6, 1);
}

WindowWalk::WindowWalk()
{
    registerAllWindows();
    openPeriods();
    setUpReturns();
    m_main = std::make_unique<frmMenu>();
    m_main->setGeometry(screen());
    Drive::show(m_main.get());
}

// The children go first, while the MDI area that holds them still exists. The main window follows
// in the body, before the database member is destroyed.
WindowWalk::~WindowWalk()
{
    ChildWindow::closeAll(m_main->mdiArea());
    Drive::settle();
    m_main.reset();
}

QRect WindowWalk::screen()
{
    return {0, 0, 1366, 768};
}

QRect WindowWalk::clientArea() const
{
    QWidget *vp = m_main->mdiArea()->viewport();
    return {vp->mapToGlobal(QPoint(0, 0)), vp->size()};
}

// Deleting the MDI frame deletes the window inside it; deleting just the window would not remove
// the frame. Null is accepted because a window may have deleted itself.
void WindowWalk::drop(ChildWindow *w)
{
    if (!w)
        return;
    if (QMdiSubWindow *sub = w->subWindow())
        delete sub;
    else
        delete w;
    Drive::settle();
}

namespace {
// The state the main menu sets before it opens the item's window.
void asTheMenuOpens(const MenuItemDef &item)
{
    // Starts afresh so that the form code or kind set for the previous item does not carry over to
    // this one.
    WindowWalk::openPeriods();
    if (!item.code.isEmpty())
        App().strKdForm = item.code;
    if (item.subKindVar == QLatin1String("intJenisBukti"))
        App().intJenisBukti = qint16(item.subKindValue);
    else if (item.subKindVar == QLatin1String("intJenisBukti2"))
        App().intJenisBukti2 = qint16(item.subKindValue);
}
} // namespace

// Returns false both when opening throws and when the window does not stay open, but records a
// fault only for the throw. The caller decides what the second case means: each() passes over it,
// some() adds a fault.
bool WindowWalk::open(const QString &name, const QString &as, const std::function<void(ChildWindow *)> &look)
{
    QPointer<ChildWindow> w;
    try {
        w = WindowRegistry::create(name);
        w->showChild();
        Drive::settle();
    } catch (const std::exception &e) {
        faults << QStringLiteral("%1 failed to open: %2").arg(as, QString::fromLocal8Bit(e.what()));
        return false;
    }
    if (!w || w->isClosed() || !w->isVisible()) {
        drop(w);
        return false; // it cannot open without data of its own: nothing to see
    }
    if (as != name)
        w->setProperty("zzWalkedAs", as);
    look(w);
    drop(w);
    return true;
}

void WindowWalk::verifyNoFault() const
{
    for (const QString &f : faults)
        qInfo("%s", qPrintable(f));
    if (!faults.isEmpty())
        QTest::qFail(qPrintable(QStringLiteral("%1 faults (listed above)").arg(faults.size())), __FILE__, __LINE__);
}

// The label is stored on the window only when it differs from the plain name, so an empty property
// means the object name will do.
QString WindowWalk::nameOf(ChildWindow *w)
{
    const QString as = w->property("zzWalkedAs").toString();
    return as.isEmpty() ? w->objectName() : as;
}

QStringList WindowWalk::each(const std::function<void(ChildWindow *)> &look)
{
    QStringList looked;
    QSet<QString> opened;
    // Every window the main menu opens, once for each item, with the state
    // the item sets; then the windows no item opens.
    for (const MenuItemDef &item : MenuCatalog::items()) {
        if (item.opens.isEmpty() || !WindowRegistry::has(item.opens))
            continue;
        asTheMenuOpens(item);
        const QString as = QStringLiteral("%1 (%2)").arg(item.opens, item.name);
        if (open(item.opens, as, look))
            looked << as;
        // Noted even when opening failed, so that the second loop does not try the window again
        // without its menu state.
        opened << item.opens;
    }
    for (const QString &name : WindowRegistry::names()) {
        if (opened.contains(name))
            continue;
        openPeriods();
        if (open(name, name, look))
            looked << name;
    }
    return looked;
}

// Returns the plain names as passed in, where each() returns labels that include the menu item.
QStringList WindowWalk::some(const QStringList &names, const std::function<void(ChildWindow *)> &look)
{
    QStringList looked;
    for (const QString &name : names) {
        const QList<MenuItemDef> &items = MenuCatalog::items();
        const auto item =
            std::find_if(items.cbegin(), items.cend(), [&](const MenuItemDef &i) { return i.opens == name; });
        if (item != items.cend())
            asTheMenuOpens(*item);
        else
            openPeriods();
        const QString as = item != items.cend() ? QStringLiteral("%1 (%2)").arg(name, item->name) : name;
        if (open(name, as, look))
            looked << name;
        else
            faults << QStringLiteral("%1 did not stay open").arg(as);
    }
    return looked;
}

void WindowWalk::eachTab(ChildWindow *w, const std::function<void()> &look)
{
    // The tabs already in front are looked at here, which is why the loop skips `was`. With three
    // tabs and tab 1 in front, look runs on 1, then 0, then 2, and tab 1 is put back.
    look();
    for (QTabBar *bar : w->findChildren<QTabBar *>()) {
        if (!bar->isVisible())
            continue;
        const int was = bar->currentIndex();
        for (int i = 0; i < bar->count(); ++i) {
            if (i == was || !bar->isTabEnabled(i) || !bar->isTabVisible(i))
                continue;
            bar->setCurrentIndex(i);
            Drive::settle();
            look();
        }
        bar->setCurrentIndex(was);
        Drive::settle();
    }
}

#pragma once
#include "tests/pph4/Pph4Fixture.h"
#include "tests/support/FakeHost.h"

#include "common/AppState.h"
#include "common/CertificateWindow.h"
#include "common/MsgBox.h"
#include "common/NpwpEdit.h"
#include "common/Validation.h"
#include "library/core/cNPWPValidator.h"
#include "library/counterparties/cPartnerInfo.h"

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

// Pasal 4 ayat (2) certificate windows in the May 2007 return, revision 0,
// driven by keys and clicks as a clerk drives them.
namespace Pph4Win {
using namespace Pph4Fixture;

inline void period(bool editable = true)
{
    AppState &s = App();
    s.reset();
    s.strNPWP = Npwp;
    s.strNamaWP = QStringLiteral("PT ZUZO");
    s.strAlamatWP = QStringLiteral("JL. MERDEKA 1");
    s.strMasaPajak4 = QStringLiteral("05");
    s.strTahunPajak4 = QStringLiteral("2007");
    s.strKdPemb4 = QStringLiteral("0");
    s.bEdit4 = editable;
    s.dtTglSetting = Setting;
    s.strUserName = QStringLiteral("ADMIN");
    ResetModeInput();
    s.strNoBukti = QStringLiteral("-");
}

// The list's way of opening a stored certificate.
inline void fromList(const QString &noBukti)
{
    AppState &s = App();
    s.intBaru = 0;
    s.intUbah = 1;
    s.intDariDaftar = 1;
    s.strNoBukti = noBukti;
}

template <class W> QPointer<W> open()
{
    auto *w = new W;
    w->showChild();
    QApplication::processEvents();
    return QPointer<W>(w);
}

inline void settle()
{
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

template <class T = QWidget> T *named(QWidget *w, const QString &name)
{
    return w->findChild<T *>(name);
}
inline QLineEdit *box(CertificateWindow *w, int i)
{
    return w->txtFld(i);
}
inline QWidget *focused()
{
    return QApplication::focusWidget();
}

// A click into a control: the focus goes there (the box being left is checked).
inline void clickInto(QWidget *control)
{
    // A modal dialog that just closed leaves the window to be active again.
    if (!control->window()->isActiveWindow())
        FakeHost::activate(control->window());
    QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, QPoint(4, control->height() / 2));
    QApplication::processEvents();
    if (focused() != control && control->focusPolicy() != Qt::NoFocus && !control->isAncestorOf(focused()))
        control->setFocus(Qt::MouseFocusReason); // the offscreen platform may miss the click's focus
    QApplication::processEvents();
}

// Types into the box that has the focus: select all, the keys, then Enter.
inline void typeEnter(const QString &text)
{
    QWidget *w = focused();
    QVERIFY(w);
    QTest::keySequence(w, QKeySequence::SelectAll);
    if (!text.isEmpty())
        QTest::keyClicks(w, text);
    else
        QTest::keyClick(w, Qt::Key_Backspace);
    QTest::keyClick(w, Qt::Key_Return);
    QApplication::processEvents();
}

// Clicks into a box, types and presses Enter; true when the box let the focus go.
inline bool enter(CertificateWindow *w, int index, const QString &text)
{
    QLineEdit *b = box(w, index);
    if (focused() != b)
        clickInto(b);
    typeEnter(text);
    return focused() != b;
}

inline void press(QWidget *w, Qt::Key key)
{
    QTest::keyClick(w, key);
    QApplication::processEvents();
}

// Clicks a button the way a person does.
inline void click(QWidget *w, const QString &name)
{
    QPushButton *b = named<QPushButton>(w, name);
    QTest::mouseClick(b, Qt::LeftButton);
    QApplication::processEvents();
}

inline QString registeredNpwp(int n = 1)
{
    const QString base = QStringLiteral("%1").arg(20000000 + n, 8, 10, QLatin1Char('0'));
    return base + QString::number(cNPWPValidator::luhnDigit(base)) + QStringLiteral("123000");
}

inline void registerPartner(const QString &npwp, const QString &name, const QString &address)
{
    Partner p;
    p.npwp = npwp;
    p.nama = name;
    p.alamat = address;
    p.kodeFaktur = QStringLiteral("-");
    cPartnerInfo().insert(p);
}

// The counterparty as typed: an NPWP without number, its name and address.
inline void nilCounterparty(CertificateWindow *w, NpwpEdit *npwp, int name, int address,
                            const QString &who = QStringLiteral("BUDI"))
{
    clickInto(npwp);
    QTest::keyClicks(npwp, QStringLiteral("000000000000000"));
    press(npwp, Qt::Key_Return);
    QVERIFY(focused() == box(w, name));
    typeEnter(who);
    QVERIFY(focused() == box(w, address));
    typeEnter(QStringLiteral("JL. MAWAR 2"));
}

// The date picker: a date typed through its keys, then Enter.
inline void enterDate(QDateEdit *picker, const QDate &d)
{
    clickInto(picker);
    picker->setDate(d); // the calendar's choice
    press(picker, Qt::Key_Return);
}

inline int stored(const QString &table)
{
    cDataGateway gw;
    return gw.Scalar(QStringLiteral("SELECT COUNT(*) FROM \"%1\" WHERE NOBUKTI <> '-'").arg(table)).toInt();
}

inline int partners(const QString &npwp)
{
    cDataGateway gw;
    return gw.Scalar(QStringLiteral("SELECT COUNT(*) FROM PARTNER_INFO WHERE NPWP_PARTNER = ?"), {npwp}).toInt();
}

// Works in the modal window of that class that `open` shows, while it is shown;
// closes it when the work left it open.
template <class D> void inModal(const std::function<void(D *)> &work, const std::function<void()> &open)
{
    bool reached = false;
    int tries = 0;
    std::function<void()> look = [&] {
        D *d = qobject_cast<D *>(QApplication::activeModalWidget());
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *c = qobject_cast<D *>(top); !d && c && c->isVisible())
                d = c;
        if (!d) {
            if (++tries < 50) // not shown yet: look again once the events of its showing ran
                QTimer::singleShot(0, look);
            return;
        }
        reached = true;
        work(d);
        if (d->isVisible())
            d->close();
    };
    QTimer::singleShot(0, look);
    open();
    QVERIFY(reached);
    QApplication::processEvents();
}

inline void expectClean(const MsgBoxScript &script)
{
    QVERIFY2(script.failures().isEmpty(), qPrintable(script.failures().join(QLatin1Char('|'))));
}
} // namespace Pph4Win

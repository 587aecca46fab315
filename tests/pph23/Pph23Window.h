#pragma once
#include "tests/pph23/Pph23Fixture.h"
#include "tests/support/Drive.h"

#include "common/AppState.h"
#include "common/CertificateWindow.h"
#include "common/MsgBox.h"
#include "common/NpwpEdit.h"
#include "library/core/cNPWPValidator.h"
#include "library/counterparties/cPartnerInfo.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

// The Pasal 23/26 windows driven as a person does: clicks into boxes, typed
// keys, Enter and Tab, clicks on buttons, in the May 2007 return.
namespace Win23 {
using namespace Pph23Fixture;

inline void period(bool editable = true)
{
    AppState &s = App();
    s.reset();
    s.strNPWP = Npwp;
    s.strNamaWP = QStringLiteral("PT ZUZO");
    s.strAlamatWP = QStringLiteral("JL. MERDEKA 1");
    s.strMasaPajak23 = QStringLiteral("05");
    s.strTahunPajak23 = QStringLiteral("2007");
    s.strKdPemb23 = QStringLiteral("0");
    s.bEdit23 = editable;
    s.dtTglSetting = QDate(Year, Month, 2);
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

inline QLineEdit *box(QWidget *w, int i)
{
    return w->findChild<QLineEdit *>(QStringLiteral("txtFld(%1)").arg(i));
}
inline NpwpEdit *npwpBox(QWidget *w)
{
    return w->findChild<NpwpEdit *>(QStringLiteral("mskNPWPLT"));
}
inline QDateEdit *picker(QWidget *w, const char *name = "DTPicker3")
{
    return w->findChild<QDateEdit *>(QString::fromLatin1(name));
}
inline QComboBox *combo(QWidget *w, int i)
{
    return w->findChild<QComboBox *>(QStringLiteral("cmbJasa(%1)").arg(i));
}
inline QPushButton *button(QWidget *w, const char *name)
{
    return w->findChild<QPushButton *>(QString::fromLatin1(name));
}
inline QWidget *focused()
{
    return QApplication::focusWidget();
}

inline void settle()
{
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

// A mouse click into a control (the box being left is checked first).
inline void clickInto(QWidget *control)
{
    QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, QPoint(4, control->height() / 2));
    QApplication::processEvents();
}
inline void click(QWidget *w, const char *name)
{
    QPushButton *b = button(w, name);
    QTest::mouseClick(b, Qt::LeftButton);
    QApplication::processEvents();
}
inline void key(int k, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    QTest::keyClick(focused(), Qt::Key(k), m);
    QApplication::processEvents();
}
// Clicks into the box, replaces its text by typing, and presses Enter.
inline void enter(QWidget *w, int index, const QString &text)
{
    QLineEdit *b = box(w, index);
    clickInto(b);
    if (focused() != b)
        return; // the box being left refused
    QTest::keyClick(b, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(b, Qt::Key_Backspace);
    else
        QTest::keyClicks(b, text);
    QTest::keyClick(b, Qt::Key_Return);
    QApplication::processEvents();
}
// The NPWP box typed and left with Enter.
inline void enterNpwp(QWidget *w, const QString &digits)
{
    NpwpEdit *n = npwpBox(w);
    clickInto(n);
    QTest::keyClick(n, Qt::Key_Home);
    QTest::keyClicks(n, digits);
    QTest::keyClick(n, Qt::Key_Return);
    QApplication::processEvents();
}
// The date typed into the picker as one reaching it by Tab or Enter does (the
// first part selected), then Enter.
inline void enterDate(QWidget *w, const QDate &d, const char *name = "DTPicker3")
{
    QDateEdit *p = picker(w, name);
    if (focused() != p)
        p->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    QTest::keyClicks(p, d.toString(QStringLiteral("ddMMyyyy")));
    QTest::keyClick(p, Qt::Key_Return);
    QApplication::processEvents();
}

// A nil counterparty, number and date: ready for the rows.
inline void header(QWidget *w, const QString &number = QStringLiteral("1"))
{
    enterNpwp(w, QStringLiteral("000000000000000"));
    QTest::keyClicks(focused(), QStringLiteral("budi"));
    key(Qt::Key_Return);
    QTest::keyClicks(focused(), QStringLiteral("jl. mawar 2"));
    key(Qt::Key_Return);
    QTest::keyClicks(focused(), number);
    key(Qt::Key_Return);
    enterDate(w, QDate(Year, Month, 15));
}

// Drives a modal window once it is shown and active (its activation waited
// for as an event): the action ends it; a window the action left open (a
// failed check) is closed and fails the test.
inline void whenModal(const QString &name, std::function<void(QWidget *)> action)
{
    Drive::whenShown(name, std::move(action));
}

// Types into the focused box and presses Enter.
inline void typeEnter(const QString &text)
{
    QWidget *f = focused();
    if (auto *line = qobject_cast<QLineEdit *>(f)) {
        QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty())
            QTest::keyClick(line, Qt::Key_Backspace);
    }
    QTest::keyClicks(f, text);
    QTest::keyClick(focused(), Qt::Key_Return);
    QApplication::processEvents();
}

inline QString suffix()
{
    return cDataGateway().GetSettingNoBukti(23).value(1);
}

inline QString failures(const MsgBoxScript &s)
{
    return s.failures().join(QLatin1Char('|'));
}

inline int stored(const QString &table)
{
    cDataGateway gw;
    return gw.Scalar(QStringLiteral("SELECT COUNT(*) FROM \"%1\" WHERE NOBUKTI <> '-'").arg(table)).toInt();
}
} // namespace Win23

#pragma once
#include "tests/pph21/Pph21Fixture.h"
#include "tests/support/Drive.h"

#include "common/AppState.h"
#include "common/CertificateWindow.h"
#include "common/NpwpEdit.h"
#include "common/Validation.h"
#include "library/core/cNPWPValidator.h"
#include "library/counterparties/cPartnerInfo.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

// Certificate windows opened in the May 2007 return, revision 0.
namespace CertWin {
inline void period(bool editable = true)
{
    AppState &s = App();
    s.reset();
    s.strNPWP = Pph21Fixture::Npwp;
    s.strNamaWP = QStringLiteral("PT ZUZO");
    s.strAlamatWP = QStringLiteral("JL. MERDEKA 1");
    s.strMasaPajak21 = QStringLiteral("05");
    s.strTahunPajak21 = QStringLiteral("2007");
    s.strKdPemb21 = QStringLiteral("0");
    s.bEdit21 = editable;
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

// Shown in the main window's client area and active.
template <class W> QPointer<W> open()
{
    auto *w = new W;
    Drive::show(w);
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
inline QDateEdit *picker(QWidget *w)
{
    return w->findChild<QDateEdit *>(QStringLiteral("DTPicker2"));
}
inline QPushButton *button(QWidget *w, const char *name)
{
    return w->findChild<QPushButton *>(QString::fromLatin1(name));
}

// Lets deferred deletes and queued work run.
inline void settle()
{
    Drive::settle();
}

// Gives a control the focus as a person does: a click into a box or a combo
// (its list closed again with Escape), or a press on a button let go outside it (the button is not clicked). The check
// of the box being left runs.
inline void focus(QWidget *control)
{
    if (qobject_cast<QAbstractButton *>(control)) {
        Drive::pressAndSlideOff(control);
        return;
    }
    Drive::click(control);
    if (auto *combo = qobject_cast<QComboBox *>(control); combo && combo->view()->isVisible())
        Drive::escape(); // the click opened the list: closed again, the focus stays in the combo
}

// Clicks into a box, types a value over its text and presses Enter: its check
// runs, the focus moves as the check says. True when the box let the focus go.
inline bool enter(QWidget *w, int index, const QString &text)
{
    QLineEdit *b = box(w, index);
    Drive::typeIn(b, text);
    if (QApplication::focusWidget() != b)
        return false; // the box being left kept the focus
    Drive::enter();
    return QApplication::focusWidget() != b;
}

// Clicks a button the way a person does: the check of the field being left runs first.
inline void click(QWidget *w, const char *name)
{
    Drive::click(w->findChild<QPushButton *>(QString::fromLatin1(name)));
}

inline QString registeredNpwp(int n = 1)
{
    const QString base = QStringLiteral("%1").arg(10000000 + n, 8, 10, QLatin1Char('0'));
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

// Types an NPWP into its box and presses Enter; true when the box let the focus go.
inline bool enterNpwp(QWidget *w, const QString &digits)
{
    Drive::typeIn(npwpBox(w), digits);
    Drive::enter();
    return !npwpBox(w)->hasFocus();
}

// The counterparty block filled with a nil NPWP and a typed name and address.
inline void nilCounterparty(QWidget *w, int nameBox, int addressBox)
{
    enterNpwp(w, QStringLiteral("000000000000000"));
    enter(w, nameBox, QStringLiteral("BUDI"));
    enter(w, addressBox, QStringLiteral("JL. MAWAR 2"));
}

// Types a date into the certificate's date box and presses Enter; true when
// the date was accepted (the focus moved on).
inline bool acceptDate(QWidget *w, const QDate &d = QDate(2007, 5, 10))
{
    QDateEdit *p = picker(w);
    Drive::typeDate(p, d);
    Drive::enter();
    return !p->hasFocus() && !p->isAncestorOf(QApplication::focusWidget());
}

inline int stored(const QString &table)
{
    cDataGateway gw;
    return gw.Scalar(QStringLiteral("SELECT COUNT(*) FROM \"%1\" WHERE NOBUKTI <> ?").arg(table), {Pph21Fixture::Draft})
        .toInt();
}
} // namespace CertWin

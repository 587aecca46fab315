#pragma once
#include "Pph21Fixture.h"

#include "common/AppState.h"
#include "common/CertificateWindow.h"
#include "common/NpwpEdit.h"
#include "common/Validation.h"
#include "library/cNPWPValidator.h"
#include "library/cPartnerInfo.h"

#include <QApplication>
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
inline NpwpEdit *npwpBox(QWidget *w) { return w->findChild<NpwpEdit *>(QStringLiteral("mskNPWPLT")); }
inline QDateEdit *picker(QWidget *w) { return w->findChild<QDateEdit *>(QStringLiteral("DTPicker2")); }
inline QPushButton *button(QWidget *w, const char *name)
{
    return w->findChild<QPushButton *>(QString::fromLatin1(name));
}

// Lets deferred deletes and queued work run.
inline void settle()
{
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

// Gives a control the focus, as a click or Tab would.
inline void focus(QWidget *control)
{
    control->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
}

// Types a value into a box and presses Enter: its check runs, the focus moves
// as the check says.
inline bool enter(CertificateWindow *w, int index, const QString &text)
{
    QLineEdit *b = box(w, index);
    focus(b);
    b->setText(text);
    if (QApplication::focusWidget() != b)
        return w->txtFld_Validate(index);
    return Validation::validatePending();
}

// Clicks a button the way a person does: the check of the field being left runs first.
inline void click(QWidget *w, const char *name)
{
    QPushButton *b = w->findChild<QPushButton *>(QString::fromLatin1(name));
    b->click();
    QApplication::processEvents();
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

// The counterparty block filled with a nil NPWP and a typed name and address.
inline void nilCounterparty(CertificateWindow *w, int nameBox, int addressBox)
{
    focus(npwpBox(w));
    npwpBox(w)->setDigits(QStringLiteral("000000000000000"));
    Validation::validatePending();
    enter(w, nameBox, QStringLiteral("BUDI"));
    enter(w, addressBox, QStringLiteral("JL. MAWAR 2"));
}

inline bool acceptDate(CertificateWindow *w, const QDate &d = QDate(2007, 5, 10))
{
    focus(picker(w));
    picker(w)->setDate(d);
    return Validation::validatePending();
}

inline int stored(const QString &table)
{
    cDataGateway gw;
    return gw.Scalar(QStringLiteral("SELECT COUNT(*) FROM \"%1\" WHERE NOBUKTI <> ?").arg(table), {Pph21Fixture::Draft})
        .toInt();
}
} // namespace CertWin

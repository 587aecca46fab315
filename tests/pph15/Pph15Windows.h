#pragma once
#include "tests/pph15/Pph15Period.h"
#include "tests/support/Drafts.h"
#include "tests/support/Drive.h"

#include "library/documents/CertificateTables.h"

#include "common/AppState.h"
#include "common/CertificateWindow.h"
#include "common/NpwpEdit.h"

#include <QLineEdit>
#include <QPointer>

// The Pasal 15 windows in the May 2007 period, driven by keys and clicks.
namespace Pph15Windows {
using namespace Pph15Period;

inline void period(bool editable = true)
{
    AppState &s = App();
    s.reset();
    s.strNPWP = Npwp;
    s.strNamaWP = Name;
    s.strAlamatWP = Address;
    s.strMasaPajak15 = QStringLiteral("05");
    s.strTahunPajak15 = QStringLiteral("2007");
    s.strKdPemb15 = QStringLiteral("0");
    s.bEdit15 = editable;
    s.dtTglSetting = Setting;
    s.strUserName = QStringLiteral("ADMIN");
    ResetModeInput();
    s.strNoBukti = QStringLiteral("-");
}

template <class W> QPointer<W> open()
{
    auto *w = new W;
    Drive::show(w);
    return QPointer<W>(w);
}

inline QLineEdit *box(CertificateWindow *w, int i)
{
    return w->txtFld(i);
}
inline NpwpEdit *npwpBox(QWidget *w, const char *name)
{
    return Drive::find<NpwpEdit>(w, QString::fromLatin1(name));
}

// Types an NPWP from the mask's start, then Enter.
inline void typeNpwp(NpwpEdit *box, const QString &digits)
{
    Drive::click(box, QPoint(3, box->height() / 2));
    Drive::key(Qt::Key_Home);
    Drive::type(digits);
    Drive::enter();
}

// Types into the focused box and presses Enter.
inline void typeEnter(const QString &text);

// A counterparty without NPWP in the block of the kind; the focus then is in
// the number box.
inline void counterparty(NpwpEdit *npwp, const QString &name = QStringLiteral("PT LAIN"))
{
    typeNpwp(npwp, QStringLiteral("000000000000000"));
    typeEnter(name);
    typeEnter(QStringLiteral("JL. LAUT 1"));
}

// Types into the focused box and presses Enter.
inline void typeEnter(const QString &text)
{
    QWidget *w = Drive::focused();
    QVERIFY(w);
    Drive::key(Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        Drive::key(Qt::Key_Delete);
    else
        Drive::type(text);
    Drive::enter();
}

// Clicks into box i, types and presses Enter; true when the focus moved on.
inline bool enter(CertificateWindow *w, int i, const QString &text)
{
    Drive::typeIn(box(w, i), text);
    Drive::enter();
    return Drive::focused() != box(w, i);
}

inline int stored(const char *table)
{
    cDataGateway gw;
    return gw.Scalar(QStringLiteral("SELECT COUNT(*) FROM \"%1\" WHERE NOBUKTI <> '-'").arg(QLatin1String(table)))
        .toInt();
}

// The drafts of a form's table this run holds (a draft is never written).
inline int drafts(const char *table)
{
    for (const CertificateForm *f : CertificateTables::family(15) + CertificateTables::listedBeside(15))
        if (f->table == QLatin1String(table))
            return Drafts::held(*f, Npwp, Month, Year, Revision) ? 1 : 0;
    return -1;
}
} // namespace Pph15Windows

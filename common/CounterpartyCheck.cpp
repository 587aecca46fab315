/*
 * Takes a typed counterparty number from its form checks to a lookup, and on to the quick add when
 * the lookup finds nothing. The form is judged first without the lookup, so a malformed number
 * ends with its message and leaves the shared state alone. A partner found goes both into the
 * outcome and into the application state, while an unknown number is left in that state before the
 * modal dialog opens.
 */
#include "common/CounterpartyCheck.h"

#include "common/AppState.h"
#include "common/ChildWindow.h"
#include "common/MsgBox.h"
#include "common/NpwpEdit.h"
#include "common/WindowRegistry.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>

namespace CounterpartyCheck {
namespace {
void empty(QWidget *w)
{
    if (auto *npwp = qobject_cast<NpwpEdit *>(w))
        npwp->setDigits(QString());
    else if (auto *line = qobject_cast<QLineEdit *>(w))
        line->clear();
    else if (auto *plain = qobject_cast<QPlainTextEdit *>(w))
        plain->clear();
    else if (auto *rich = qobject_cast<QTextEdit *>(w))
        rich->clear();
}

} // namespace

Messages collectorMessages()
{
    Messages m;
    m.unregistered = QStringLiteral("NPWP Pemungut Tersebut Belum Terdaftar, Silahkan Input Data Baru");
    return m;
}

Result classify(const QString &digits)
{
    const QString v = digits.trimmed();
    if (cPartnerInfo::isNilNpwp(v))
        return Result::Nil;
    if (v.isEmpty())
        return Result::Empty;
    // The length is settled before the office code is cut out, so the three characters taken from
    // index 9 are all there: "012345678000000" yields "000" and is refused.
    if (v.size() != 15)
        return Result::WrongLength;
    if (v.mid(9, 3) == QLatin1String("000"))
        return Result::KppInvalid;
    if (!Cek_NPWP(v))
        return Result::Invalid;
    return Result::Registered;
}

Outcome check(const QString &digits, const QString &callerCode, const QList<QWidget *> &emptyBeforeQuickAdd,
              const Messages &messages)
{
    Outcome out;
    const QString v = digits.trimmed();
    out.result = classify(v);
    switch (out.result) {
    case Result::Nil:
        return out;
    case Result::Empty:
        ShowInfo(messages.empty);
        return out;
    case Result::WrongLength:
        ShowInfo(messages.length);
        return out;
    case Result::KppInvalid:
        ShowInfo(messages.kpp);
        return out;
    case Result::Invalid:
        ShowInfo(messages.invalid);
        return out;
    // Only a well-formed number gets here; its Registered result is provisional until the lookup
    // confirms or replaces it.
    default:
        break;
    }
    if (const std::optional<Partner> p = cPartnerInfo().find(v)) {
        out.result = Result::Registered;
        out.partner = *p;
        AppState &s = App();
        s.strNPWPLT = p->npwp;
        s.strNamaLT = p->nama;
        s.strAlamatLT = p->alamat;
        return out;
    }
    out.result = Result::Unregistered;
    ShowInfo(messages.unregistered);
    AppState &s = App();
    s.strCallerForm = callerCode;
    s.intTambahWP = 1;
    s.strNPWPBaru = v;
    for (QWidget *w : emptyBeforeQuickAdd)
        if (w)
            empty(w);
    // The modal run may end with the dialog already destroyed, so the guarded pointer is tested
    // before deletion is asked for.
    QPointer<ChildWindow> dialog = WindowRegistry::create(QStringLiteral("frmInputDataWP"));
    dialog->showModal();
    if (dialog)
        dialog->deleteLater();
    // Still Unregistered, whatever was entered in the dialog: the partner is not looked up again
    // here.
    return out;
}
} // namespace CounterpartyCheck

#pragma once
#include "library/counterparties/cPartnerInfo.h"

#include <QList>
#include <QString>

class QWidget;

// The counterparty NPWP check that certificate and payment windows share, run
// when their NPWP box is left:
//  - a nil NPWP is accepted without lookup (name and address are then typed);
//  - an empty, short, office-"000" or wrong-check-digit NPWP is refused with its
//    message (title "INFORMASI");
//  - a registered NPWP gives the counterparty, also put into strNPWPLT,
//    strNamaLT and strAlamatLT;
//  - an unregistered one shows the "not registered" message, hands the NPWP to
//    the quick add (strCallerForm, intTambahWP 1, strNPWPBaru), empties the boxes
//    given and shows frmInputDataWP modally; the caller then refuses the leave
//    and keeps the focus in its NPWP box, whose check runs again later.
namespace CounterpartyCheck {
enum class Result { Nil, Empty, WrongLength, KppInvalid, Invalid, Registered, Unregistered };

// The texts differ a little between windows; these are the certificates' own.
struct Messages
{
    QString empty = QStringLiteral("Data NPWP Harus Diisi");
    QString length = QStringLiteral("Data NPWP Harus 15 Karakter");
    QString kpp = QStringLiteral("Kode KPP Tidak Valid");
    QString invalid = QStringLiteral("NPWP Tersebut Tidak Valid");
    QString unregistered = QStringLiteral("NPWP Tersebut Tidak Terdaftar, Silahkan Input Data Baru");
};
// The payment lists' texts ("Pemungut").
Messages collectorMessages();

struct Outcome
{
    Result result = Result::Empty;
    Partner partner; // Registered: the first row of the NPWP
    // The leave may go on (nil or registered).
    bool accepted() const { return result == Result::Nil || result == Result::Registered; }
};

// The form of the NPWP alone, no lookup: Nil, Empty, WrongLength, KppInvalid,
// Invalid, or Registered standing for "well formed".
Result classify(const QString &digits);

Outcome check(const QString &digits, const QString &callerCode, const QList<QWidget *> &emptyBeforeQuickAdd,
              const Messages &messages = Messages());
} // namespace CounterpartyCheck

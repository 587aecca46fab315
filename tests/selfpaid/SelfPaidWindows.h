#pragma once
#include "tests/selfpaid/SelfPaidFixture.h"
#include "tests/support/Drive.h"

#include "app/Register.h"
#include "common/AppState.h"
#include "common/WindowRegistry.h"

#include <QLineEdit>
#include <QPointer>

// The windows of the self-paid payments in the fixture's period.
namespace SelfPaidWindows {
using namespace SelfPaidFixture;

// The application state as the menu leaves it, both families in `month`.
inline void windowPeriod(Kind kind, bool editable = true, int month = Month)
{
    AppState &s = App();
    s.reset();
    s.strNPWP = Npwp;
    s.strNamaWP = Nama;
    s.strAlamatWP = Alamat;
    s.dtTglSetting = Setting;
    s.strJnsWP = QStringLiteral("Bukan Pemungut");
    s.strMasaPajak4 = s.strMasaPajak15 = QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0'));
    s.strTahunPajak4 = s.strTahunPajak15 = QString::number(Year);
    s.strKdPemb4 = s.strKdPemb15 = QString::number(Revision);
    s.bEdit4 = s.bEdit15 = editable;
    ResetModeInput();
    s.strNoBukti = Draft;
    s.strKdForm = SelfPaidPayment::formOf(kind).kdForm;
}

inline QLineEdit *box(QWidget *w, int i)
{
    return Drive::find<QLineEdit>(w, QStringLiteral("txtFld(%1)").arg(i));
}

inline int count(const QString &sql, const QVariantList &params = {})
{
    return cDataGateway().Scalar(sql, params).toInt();
}
} // namespace SelfPaidWindows

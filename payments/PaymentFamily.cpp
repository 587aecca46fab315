/*
 * Turns the current form code into the article, period and caption values the payment windows use.
 * The values are copied out of the application state, so a struct already taken does not follow a
 * later change.
 */
#include "payments/PaymentFamily.h"

#include "common/AppState.h"
#include "library/core/LibraryError.h"
#include "library/documents/PaymentPeriod.h"

#include <QLocale>

PaymentFamily PaymentFamily::current()
{
    const ReturnFamily &f = PaymentPeriod::ofForm(App().strKdForm);
    PaymentFamily p;
    p.kdForm = f.kdForm;
    p.pasal = f.pasal;
    const AppState::Period s = App().period(f.pasal);
    p.masa = s.masa->trimmed();
    p.tahun = s.tahun->trimmed();
    // Text that is not a number gives 0, and for month 0 monthYear() returns an empty string.
    p.month = p.masa.toInt();
    p.year = p.tahun.toInt();
    p.revision = s.pemb->trimmed().toInt();
    p.editable = *s.edit;
    switch (f.pasal) {
    case 21:
        p.captionPart = QStringLiteral("PASAL 21/26");
        break;
    case 23:
        p.captionPart = QStringLiteral("PASAL 23/26");
        break;
    case 4:
        p.captionPart = QStringLiteral("PASAL 4 AYAT 2");
        break;
    default:
        p.captionPart = QStringLiteral("PASAL %1").arg(f.pasal);
        break;
    }
    return p;
}

QString PaymentFamily::periodText() const
{
    // Joined as text to keep the leading zero: "05" and "2007" give "052007".
    return masa + tahun;
}

QString monthYear(int month, int year)
{
    if (month < 1 || month > 12)
        return QString();
    return QLocale(QLocale::Indonesian, QLocale::Indonesia).monthName(month, QLocale::LongFormat) + QLatin1Char(' ') +
           QString::number(year);
}

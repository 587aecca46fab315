/*
 * Resolves what a payment belongs to: the family from an article or form code, the period from its
 * text, and the revision now stored for it. An unknown family throws, while an unreadable period
 * only returns false.
 */
#include "library/documents/PaymentPeriod.h"

#include "library/core/LibraryError.h"
#include "library/core/cDataGateway.h"

#include <QRegularExpression>

int PaymentPeriod::currentRevision(const QString &npwp, const ReturnFamily &family, int month, int year)
{
    cDataGateway gw;
    const int c =
        gw.GetPembetulanAkhir(npwp.trimmed(), family.kdJenisPajak, qint16(month), family.kdForm, qint16(year));
    // A negative answer becomes 0; 0 and above pass through.
    return c < 0 ? 0 : c;
}

const ReturnFamily &PaymentPeriod::ofPasal(int pasal)
{
    const ReturnFamily *f = ReturnFamily::byPasal(pasal);
    if (!f)
        throw LibraryError(QStringLiteral("Kode pasal %1 tidak dikenal").arg(pasal));
    return *f;
}

const ReturnFamily &PaymentPeriod::ofForm(const QString &kdForm)
{
    const ReturnFamily *f = ReturnFamily::byKdForm(kdForm.trimmed());
    if (!f)
        throw LibraryError(QStringLiteral("Kode form %1 bukan kode SPT").arg(kdForm));
    return *f;
}

bool PaymentPeriod::parse(const QString &text, int *month, int *year)
{
    // Built once and reused. "132007" has the right shape but fails the month range below.
    static const QRegularExpression re(QStringLiteral("^(\\d{2})(\\d{4})$"));
    const QRegularExpressionMatch m = re.match(text.trimmed());
    if (!m.hasMatch())
        return false;
    const int mm = m.captured(1).toInt();
    // The outputs are written only after this test, so a refusal leaves the caller's values alone.
    if (mm < 1 || mm > 12)
        return false;
    *month = mm;
    *year = m.captured(2).toInt();
    return true;
}

QString PaymentPeriod::text(int month, int year)
{
    return QStringLiteral("%1%2").arg(month, 2, 10, QLatin1Char('0')).arg(year, 4, 10, QLatin1Char('0'));
}

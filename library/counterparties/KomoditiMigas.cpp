/*
 * Lists and stores the commodities of PASAL 22 and converts their rates. Rates are handled as
 * whole hundredths: parseRate makes them from typed text, save writes them with a decimal point,
 * and listText and boxText show them with a comma.
 */
#include "library/counterparties/KomoditiMigas.h"

#include "library/core/Decimal.h"
#include "library/core/LibraryError.h"
#include "library/core/PlainText.h"
#include "library/core/Scaled.h"
#include "library/core/TransactionGuard.h"
#include "library/core/cDataGateway.h"

Recordset KomoditiMigas::list()
{
    cDataGateway gw;
    // Codes are text, so the cast puts "100" after "99"; the second key settles equal numbers such
    // as "1" and "01".
    return gw.OpenRecordset(QStringLiteral("SELECT NAMA_KOMODITI, TARIF_NETTO FROM JENIS_KOMODITI WHERE PASAL = 22"
                                           " ORDER BY CAST(KODE_KOMODITI AS INTEGER), KODE_KOMODITI"));
}

bool KomoditiMigas::isNew(const QString &name)
{
    cDataGateway gw;
    return !gw.Scalar(
                  QStringLiteral("SELECT 1 FROM JENIS_KOMODITI WHERE PASAL = 22 AND NAMA_KOMODITI = ? COLLATE NOCASE"),
                  {name.trimmed()})
                .isValid();
}

void KomoditiMigas::save(const QString &name, const QString &rate, bool edit, const QString &formerName)
{
    const QString n = name.trimmed();
    if (n.isEmpty())
        throw LibraryError(QStringLiteral("Nama Komoditi Harus Diisi"));
    PlainText::require(n, QStringLiteral("NAMA_KOMODITI"));
    bool ok = false;
    const qint64 hundredths = parseRate(rate, &ok);
    // Tested after rounding, so 0.01 to 99.99 passes: "0,004" becomes 0 and is refused, as is
    // "99,995", which becomes 10000.
    if (!ok || hundredths <= 0 || hundredths >= 10000)
        throw LibraryError(QStringLiteral("Tarif komoditi tidak valid: %1").arg(rate));
    const QString stored = Decimal::formatHundredths(hundredths);
    cDataGateway gw;
    TransactionGuard tx(gw.database());
    if (edit) {
        gw.ExecSQL(QStringLiteral("UPDATE JENIS_KOMODITI SET NAMA_KOMODITI = ?, TARIF_NETTO = ?"
                                  " WHERE PASAL = 22 AND NAMA_KOMODITI = ?"),
                   {n, stored, formerName.trimmed()});
        if (gw.RowsAffected() == 0)
            throw LibraryError(QStringLiteral("Komoditi %1 tidak ditemukan").arg(formerName.trimmed()));
    } else {
        // An empty list gives 1, stored as "01"; a highest code of "09" gives "10". Read inside
        // the transaction that inserts it.
        const int next = gw.Scalar(QStringLiteral("SELECT COALESCE(MAX(CAST(KODE_KOMODITI AS INTEGER)), 0) + 1"
                                                  " FROM JENIS_KOMODITI WHERE PASAL = 22"))
                             .toInt();
        gw.ExecSQL(QStringLiteral("INSERT INTO JENIS_KOMODITI (KODE_KOMODITI, NAMA_KOMODITI, TARIF_NETTO, PASAL)"
                                  " VALUES (?, ?, ?, 22)"),
                   {QStringLiteral("%1").arg(next, 2, 10, QLatin1Char('0')), n, stored});
    }
    tx.commit();
}

qint64 KomoditiMigas::parseRate(const QString &text, bool *ok)
{
    const Scaled::Reading r = Scaled::readIndonesian(text, 2);
    *ok = r.ok() && r.value >= 0;
    // Zero is also a valid reading, so callers have to look at ok.
    return *ok ? r.value : 0;
}

QString KomoditiMigas::listText(qint64 hundredths)
{
    return Decimal::formatHundredths(hundredths).replace(QLatin1Char('.'), QLatin1Char(','));
}

QString KomoditiMigas::boxText(qint64 hundredths)
{
    QString t = listText(hundredths);
    // The comma stops this loop, so "10,00" becomes "10," and then "10", keeping the zero of the
    // whole part.
    while (t.endsWith(QLatin1Char('0')))
        t.chop(1);
    if (t.endsWith(QLatin1Char(',')))
        t.chop(1);
    return t;
}

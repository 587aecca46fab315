/*
 * Looks up stored rates and works out progressive tax in whole numbers. load() joins five bounds
 * of one SETTING_TARIF1 row with five layer rates into a Scale, which tax() and marginal() then
 * use without touching the database. Both compare the amount and the bounds in k-ths, so a
 * fractional base is not rounded on the way.
 */
#include "library/tariffs/Tariffs.h"

#include "library/core/Scaled.h"
#include "library/core/cDataGateway.h"

namespace {
Tariffs::Scale load(int firstColumn, int pasal, const QString &kodeForm, const QString &itemPrefix)
{
    Tariffs::Scale s;
    cDataGateway gw;
    // The window keeps one row; should there be more, the last one counts.
    Recordset rs = gw.OpenRecordset(QStringLiteral("SELECT * FROM SETTING_TARIF1 ORDER BY rowid DESC LIMIT 1"));
    // With an empty table every bound stays 0: layers 1 to 4 then have no width and the whole
    // amount falls in layer 5.
    for (int i = 0; !rs.IsEOF() && i < 5; ++i)
        s.lower[i] = Scaled::readOr0(rs.value(QStringLiteral("LAPISAN_%1").arg(firstColumn + i)), 0);
    // The layer rates in one read; of two rows for one layer the later counts.
    Recordset rates = gw.OpenRecordset(QStringLiteral("SELECT ITEM_PENGHASILAN, TARIF_JML_BRUTO FROM SETTING_TARIF_PPH"
                                                      " WHERE PASAL = ? AND KODE_FORM = ? ORDER BY rowid"),
                                       {pasal, kodeForm});
    for (; !rates.IsEOF(); rates.MoveNext())
        for (int i = 0; i < 5; ++i)
            if (rates.text(QStringLiteral("ITEM_PENGHASILAN")) == itemPrefix + QString::number(i + 1))
                s.rate[i] = Scaled::readOr0(rates.value(QStringLiteral("TARIF_JML_BRUTO")), 2);
    return s;
}

// Layers 1 to 4 end where the next begins; layer 5 has no upper bound.
bool bounded(int i)
{
    return i < 4;
}
} // namespace

namespace {
QVariant column(const char *name, int pasal, const QString &kodeForm, const QString &item)
{
    cDataGateway gw;
    // A placeholder can bind only a value, so the column name is put into the text; it comes from
    // the fixed names below.
    return gw.Scalar(QStringLiteral("SELECT %1 FROM SETTING_TARIF_PPH"
                                    " WHERE PASAL = ? AND KODE_FORM = ? AND ITEM_PENGHASILAN = ?"
                                    " ORDER BY rowid DESC LIMIT 1")
                         .arg(QLatin1String(name)),
                     {pasal, kodeForm, item});
}
} // namespace

qint64 Tariffs::rate(int pasal, const QString &kodeForm, const QString &item)
{
    return Scaled::readOr0(column("TARIF_JML_BRUTO", pasal, kodeForm, item), 2);
}

qint64 Tariffs::minimum(int pasal, const QString &kodeForm, const QString &item)
{
    return Scaled::readOr0(column("TARIF_PERKIRAAN_NETTO", pasal, kodeForm, item), 0);
}

Tariffs::Scale Tariffs::scale17()
{
    return load(0, 17, QStringLiteral("-"), QStringLiteral("Lapisan"));
}

Tariffs::Scale Tariffs::scaleSeverance()
{
    return load(5, 21, QStringLiteral("F113302"), QStringLiteral("B14_"));
}

qint64 Tariffs::tax(const Scale &s, qint64 x, qint64 k)
{
    if (x <= 0)
        return 0;
    __int128 sum = 0;
    for (int i = 0; i < 5; ++i) {
        // Widened before multiplying, since an amount in k-ths times a rate can exceed 64 bits.
        const __int128 lo = __int128(s.lower[i]) * k;
        __int128 part = __int128(x) - lo;
        if (part <= 0)
            continue;
        if (bounded(i)) {
            const __int128 width = (__int128(s.lower[i + 1]) - s.lower[i]) * k;
            if (width <= 0)
                continue;
            if (part > width)
                part = width;
        }
        sum += part * s.rate[i];
    }
    // With bounds 0 and 50,000,000, a third above x, rates 500 and 1500 and k = 1, x = 60,000,000
    // gives 25,000,000,000 + 15,000,000,000, and divided by 10000 that is 4,000,000.
    return Scaled::divRound(sum, 10000 * k);
}

qint64 Tariffs::marginal(const Scale &s, qint64 x, qint64 k)
{
    qint64 r = 0;
    for (int i = 0; i < 5; ++i) {
        // Layers without width are passed over as in tax(), so the rate returned belongs to a
        // layer that can add tax.
        if (bounded(i) && s.lower[i + 1] <= s.lower[i])
            continue;
        // An amount exactly on a bound still has the rate of the layer below.
        if (__int128(x) > __int128(s.lower[i]) * k)
            r = s.rate[i];
    }
    return r;
}

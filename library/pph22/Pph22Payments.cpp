/*
 * Adds up the Pasal 22 payments of a period over the registers and guards the NTPP of a payment
 * being saved. Each register is a reader function in one list, and its result is added row by row
 * to the period's sum. The NTPP check looks up the stored payments with the same number and throws
 * when one of them is not the record itself. The remaining functions bring a list header's
 * collector into the form in which it is stored.
 */
#include "library/pph22/Pph22Payments.h"

#include "library/pph22/MigasTotals.h"
#include "library/pph22/SspPph22Totals.h"

#include "library/core/LibraryError.h"
#include "library/core/StoredValue.h"
#include "library/core/cDataGateway.h"
#include "library/documents/PaymentRecord.h"

#include <vector>

namespace {
// The registers of Pasal 22 payments: the import payments and the oil-and-gas
// payments add their readers here.
const std::vector<Pph22Payments::Reader> Readers = {&ImportTotals::of, &MigasTotals::of};

// Gross and tax are summed apart, both under the name a refused sum is reported with.
void add(Pph22Payments::Row &a, const Pph22Payments::Row &b)
{
    a.value = StoredValue::add(a.value, b.value, Pph22Payments::sumName());
    a.tax = StoredValue::add(a.tax, b.tax, Pph22Payments::sumName());
}
} // namespace

Pph22Payments::Period &Pph22Payments::Period::operator+=(const Period &o)
{
    add(api, o.api);
    add(nonApi, o.nonApi);
    add(migasFinal, o.migasFinal);
    add(migasNotFinal, o.migasNotFinal);
    sheets += o.sheets;
    return *this;
}

qint64 Pph22Payments::Period::tax() const
{
    StoredValue::AmountSum t(sumName());
    t += api.tax;
    t += nonApi.tax;
    t += migasFinal.tax;
    t += migasNotFinal.tax;
    return t.value();
}

QString Pph22Payments::sumName()
{
    return QStringLiteral("pembayaran PPh Pasal 22");
}

Pph22Payments::Period Pph22Payments::of(const QString &npwp, int month, int year, int revision)
{
    Period p;
    // The number is trimmed here for all readers, because a reader may bind it unchanged, as
    // MigasTotals::of does.
    for (Reader r : Readers)
        p += r(npwp.trimmed(), month, year, revision);
    return p;
}

Recordset Pph22Payments::ntppUsers(const QString &npwp, int year, const QString &ntpp, int month, int revision)
{
    // Every Pasal 22 payment form lies in this table; lists' headers and
    // drafts are kept under "-", which no NTPP is.
    cDataGateway gw;
    // The condition on '-' means that a search for "-" finds nothing, even though headers and
    // drafts carry it.
    return gw.OpenRecordset(QStringLiteral("SELECT NOBUKTI AS Nobukti, KD_FORM, PENJUALAN, SEQ FROM DAT_SSP_PPh22"
                                           " WHERE NPWP = ? AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ? AND NOBUKTI = ?"
                                           " AND MS_PAJAK = ? AND KD_JENIS_PAJAK = '112' AND NOBUKTI <> '-'"
                                           " ORDER BY KD_FORM, SEQ"),
                            {npwp.trimmed(), year, revision, ntpp.trimmed(), month});
}

void Pph22Payments::requireFreeNtpp(const PaymentRecord &r)
{
    const QString ntpp = r.get(QStringLiteral("NTTP")).toString().trimmed();
    if (ntpp.isEmpty())
        throw LibraryError(QStringLiteral("NTPP Harus Diisi"));
    if (ntpp.size() != 16)
        throw LibraryError(QStringLiteral("Data NTPP Harus 16 Digit"));
    // The nil number may stand on several payments, so it passes before the lookup.
    if (ntpp == QLatin1String("0000000000000000"))
        return;
    const DocumentKey k = r.key();
    Recordset used = ntppUsers(k.npwp, k.thPajak, ntpp, k.msPajak, k.pembetulan);
    // A stored payment that is saved again finds its own row, known by form code and sequence
    // number, and that is no clash: sequence 3 of a form may keep its NTPP. A draft has no row of
    // its own yet, so a single hit refuses it.
    for (used.MoveFirst(); !used.IsEOF(); used.MoveNext())
        if (r.isDraft() || used.text(QStringLiteral("KD_FORM")) != k.kdForm ||
            used.value(QStringLiteral("SEQ")).toInt() != r.seq())
            throw LibraryError(QStringLiteral("NTPP Tersebut Telah Dipakai, Silahkan Ganti NTPP"));
}

QVariant Pph22Payments::collectorNpwp(const QString &text)
{
    const QString t = text.trimmed();
    // QChar::isDigit also accepts digits of other scripts, so the code limit of 127 keeps to 0 to
    // 9. Empty text passes the loop and comes back as a null value.
    for (const QChar c : t)
        if (!c.isDigit() || c.unicode() > 127)
            throw LibraryError(QStringLiteral("NPWP Pemungut hanya boleh berisi angka"));
    if (t.size() > 15)
        throw LibraryError(QStringLiteral("Data NPWP Pemungut Harus 15 Karakter"));
    return t.isEmpty() ? QVariant() : QVariant(t);
}

QString Pph22Payments::collectorName(const QString &text)
{
    // Longer text is cut without an error; 50 is also the width of the payment form's NMWP field,
    // as 255 is of ALM in collectorAddress.
    return text.trimmed().left(50);
}

QString Pph22Payments::collectorAddress(const QString &text)
{
    return text.trimmed().left(255);
}

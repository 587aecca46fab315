/*
 * Handles tax payments on imports. The four record calls have requireOwn check the codes passed
 * in, build a document key and hand it to the base class with an empty grouping text. The two
 * concrete kinds differ in what they check before a save and in which list they post to
 * afterwards; the collected kind also marks its stored row by the import rate that the tax comes
 * closest to.
 */
#include "library/pph22/ImportPayment.h"

#include "library/pph22/Pph22Payments.h"
#include "library/pph22/cD113203.h"
#include "library/pph22/cDImporDbyrSdr.h"
#include "library/pph22/cPPh22Impor.h"
#include "library/pph22/cPPh22ImporDbyrSdr.h"

#include "library/core/LibraryError.h"
#include "library/core/cDataGateway.h"
#include "library/tariffs/Tariffs.h"

const PaymentForm &ImportPayment::collected()
{
    static const PaymentForm f = familyForm("PPh22Impor", "10", 0, false, "Keterangan");
    return f;
}

const PaymentForm &ImportPayment::selfPaid()
{
    static const PaymentForm f = familyForm("PPh22ImporDbyrSdr", "11", 0, false, "NoPIB");
    return f;
}

void ImportPayment::AddNew(ZZ_CERT_KEY, const QString &namaWP, const QString &alamatWP, const QDate &tglSetting,
                           const QString &jnsWP)
{
    requireOwn(kdForm, jenisDokumen, kdJenisPajak);
    const DocumentKey k = keyOf(npwp, month, year, noBukti, revision);
    addDraft(k, QString(), draftValues(k, taxpayerIsCollector(jnsWP), namaWP, alamatWP, tglSetting));
}

void ImportPayment::OpenRecord(ZZ_CERT_KEY, const QString &, const QString &, const QDate &, double seq)
{
    requireOwn(kdForm, jenisDokumen, kdJenisPajak);
    const DocumentKey k = keyOf(npwp, month, year, noBukti, revision);
    // A draft is opened at sequence 0 whatever number the caller passes; a stored payment uses the
    // caller's, cut to a whole number.
    open(k, QString(), k.noBukti == Draft ? 0 : int(seq));
}

void ImportPayment::CancelNew(ZZ_CERT_KEY, const QString &, const QString &, const QDate &)
{
    requireOwn(kdForm, jenisDokumen, kdJenisPajak);
    dropDraft(keyOf(npwp, month, year, noBukti, revision), QString());
}

void ImportPayment::DeleteRecord(ZZ_CERT_KEY, double seq)
{
    requireOwn(kdForm, jenisDokumen, kdJenisPajak);
    remove(keyOf(npwp, month, year, noBukti, revision), QString(), int(seq));
}

// Returns 1 when the tax lies nearer to rateApi, or equally near to both, else 0. Rates count
// hundredths of a percent, so both sides are compared multiplied by 10000 and nothing is rounded:
// value 1000000 and pph 25000 with rates 250 and 750 give a = 0 and b = -500000000, hence 1. The
// products are taken in 128 bits because an amount times a rate can pass the 64-bit range.
int cPPh22Impor::apiMark(qint64 value, qint64 pph, qint64 rateApi, qint64 rateNonApi)
{
    using Wide = __int128;
    const Wide p = Wide(10000) * pph;
    const Wide a = p - Wide(value) * rateApi;
    const Wide b = p - Wide(value) * rateNonApi;
    return (a < 0 ? -a : a) <= (b < 0 ? -b : b) ? 1 : 0;
}

void cPPh22Impor::postSaved()
{
    const DocumentKey k = key();
    cD113203::post(k.npwp, k.msPajak, k.thPajak, k.pembetulan);
    const int api = apiMark(get(QStringLiteral("JMLBRUTO")).toLongLong(), get(QStringLiteral("PPH")).toLongLong(),
                            Tariffs::rate(22, QStringLiteral("F113303"), QStringLiteral("B3a4")),
                            Tariffs::rate(22, QStringLiteral("F113303"), QStringLiteral("B3b4")));
    cDataGateway gw;
    gw.ExecSQL(QStringLiteral("UPDATE DAT_SSP_PPh22 SET API = ? WHERE ") + DocumentKey::whereClause() +
                   QStringLiteral(" AND PENJUALAN = '' AND SEQ = ?"),
               QVariantList{api} + k.values() + QVariantList{seq()});
    keepCollectedParty();
}

// The declaration number is tested before the shared checks, so its message comes first when
// several fields are wrong.
void cPPh22ImporDbyrSdr::checkSave() const
{
    // Blanks are no number.
    if (get(QStringLiteral("NoPIB")).toString().trimmed().isEmpty())
        throw LibraryError(QStringLiteral("Nomor PIB Harus Diisi"));
    ImportPayment::checkSave();
}

void cPPh22ImporDbyrSdr::postSaved()
{
    const DocumentKey k = key();
    cDImporDbyrSdr::post(k.npwp, k.msPajak, k.thPajak, k.pembetulan);
}

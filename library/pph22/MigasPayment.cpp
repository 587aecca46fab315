/*
 * Keeps the payment forms of oil-and-gas sales, where a record is told apart by its commodity as
 * well as its key. The record calls check the codes passed in and build the key before they touch
 * a record, and the commodity goes to the base class as the grouping text. After a save, postSaved
 * posts to the list of that commodity.
 */
#include "library/pph22/MigasPayment.h"

#include "library/pph22/Pph22Payments.h"
#include "library/pph22/cD113202.h"

#include "library/core/LibraryError.h"
#include "library/core/cDataGateway.h"

// The statics are built on the first call and live until the program ends, so callers may keep the
// reference. A section other than 0 or 1 throws, which also stops the constructor.
const PaymentForm &MigasPayment::formOf(int section)
{
    static const PaymentForm final = familyForm("PPh22MigasFinal", "05", 0, true, "INVOICE");
    static const PaymentForm notFinal = familyForm("PPh22MigasTdkFinal", "06", 1, true, "INVOICE");
    if (section == 0)
        return final;
    if (section == 1)
        return notFinal;
    throw LibraryError(QStringLiteral("Bagian %1 tidak ada pada daftar D113202").arg(section));
}

void MigasPayment::AddNew(ZZ_CERT_KEY, const QString &namaWP, const QString &alamatWP, const QDate &tglSetting,
                          const QString &penjualan, const QString &jnsWP)
{
    requireOwn(kdForm, jenisDokumen, kdJenisPajak);
    const DocumentKey k = keyOf(npwp, month, year, noBukti, revision);
    if (penjualan.trimmed().isEmpty())
        throw LibraryError(QStringLiteral("Jenis Penjualan Harus Diisi"));
    QList<std::pair<QString, QVariant>> v = draftValues(k, jnsWP.trimmed() == Collector, namaWP, alamatWP, tglSetting);
    v.append({QStringLiteral("PENJUALAN"), penjualan.trimmed()});
    addDraft(k, penjualan, v);
}

void MigasPayment::OpenRecord(ZZ_CERT_KEY, const QString &, const QString &, const QDate &, double seq,
                              const QString &penjualan)
{
    requireOwn(kdForm, jenisDokumen, kdJenisPajak);
    const DocumentKey k = keyOf(npwp, month, year, noBukti, revision);
    open(k, penjualan, k.noBukti == Draft ? 0 : int(seq));
}

void MigasPayment::CancelNew(ZZ_CERT_KEY, const QString &, const QString &, const QDate &)
{
    requireOwn(kdForm, jenisDokumen, kdJenisPajak);
    const DocumentKey k = keyOf(npwp, month, year, noBukti, revision);
    // The open record lends its commodity only when its key is the very one being cancelled; with
    // another period open, the empty text is passed instead.
    dropDraft(k, isOpen() && key() == k ? penjualan() : QString());
}

void MigasPayment::DeleteRecord(ZZ_CERT_KEY, const QString &penjualan, double seq)
{
    requireOwn(kdForm, jenisDokumen, kdJenisPajak);
    remove(keyOf(npwp, month, year, noBukti, revision), penjualan, int(seq));
}

void MigasPayment::checkSave() const
{
    Pph22Payment::checkSave();
    if (get(QStringLiteral("PENJUALAN")).toString().trimmed().isEmpty())
        throw LibraryError(QStringLiteral("Jenis Penjualan Harus Diisi"));
}

void MigasPayment::postSaved()
{
    const DocumentKey k = key();
    cD113202::post(k.npwp, k.msPajak, k.thPajak, k.pembetulan, penjualan());
    keepCollectedParty();
}

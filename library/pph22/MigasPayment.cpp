#include "MigasPayment.h"

#include "Pph22Payments.h"
#include "cD113202.h"

#include "library/LibraryError.h"
#include "library/cDataGateway.h"

namespace {
PaymentField field(const char *name, const char *column, FieldKind kind, qint64 max, bool settable = true)
{
    return PaymentField::of(name, column, kind, max, settable);
}

PaymentForm makeForm(const char *kdForm, const char *jenisDokumen, int section)
{
    PaymentForm f;
    f.table = MigasPayment::Table;
    f.kdForm = QString::fromLatin1(kdForm);
    f.jenisDokumen = QString::fromLatin1(jenisDokumen);
    f.kdJenisPajak = MigasPayment::KdJenisPajak;
    f.pasal = MigasPayment::Pasal;
    f.section = section;
    FieldDef amount = Fields::amount("JMLBRUTO");
    f.fields = {field("NTTP", "NOBUKTI", FieldKind::Digits, 16),
                field("NPWP", "NPWP_PMG", FieldKind::Digits, 15),
                field("NMWP", "NAMA_PMG", FieldKind::Text, 50),
                field("ALM", "ALAMAT_PMG", FieldKind::Text, 255),
                field("NPWPLT", "NPWPLT", FieldKind::Digits, 15),
                field("NMWPLT", "NMWPLT", FieldKind::Text, 50),
                field("ALMLT", "ALMLT", FieldKind::Text, 255),
                field("MS_PAJAK", "MS_PAJAK", FieldKind::Count, 12, false),
                field("TH_PAJAK", "TH_PAJAK", FieldKind::Count, 9999, false),
                field("KD_PEMBETULAN_KE", "KD_PEMBETULAN_KE", FieldKind::Count, 99, false),
                field("TGL_PUNGUT", "TGL_PUNGUT", FieldKind::Date, 0),
                field("PENJUALAN", "PENJUALAN", FieldKind::Text, 50),
                {QStringLiteral("JMLBRUTO"), QStringLiteral("JMLBRUTO"), amount},
                {QStringLiteral("PPH"), QStringLiteral("PPH"), Fields::amount("PPH")},
                field("INVOICE", "KETERANGAN", FieldKind::Text, 100)};
    return f;
}

} // namespace

const PaymentForm &MigasPayment::formOf(int section)
{
    static const PaymentForm final = makeForm("PPh22MigasFinal", "05", 0);
    static const PaymentForm notFinal = makeForm("PPh22MigasTdkFinal", "06", 1);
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
    const QDate first(year, month, 1);
    const QDate day = tglSetting.isValid() && tglSetting >= first ? tglSetting : first;
    const bool collector = jnsWP.trimmed() == Collector;
    QList<std::pair<QString, QVariant>> v = {
        {collector ? QStringLiteral("NPWP") : QStringLiteral("NPWPLT"), k.npwp},
        {collector ? QStringLiteral("NMWP") : QStringLiteral("NMWPLT"), namaWP.trimmed()},
        {collector ? QStringLiteral("ALM") : QStringLiteral("ALMLT"), alamatWP.trimmed()},
        {QStringLiteral("TGL_PUNGUT"), day},
        {QStringLiteral("PENJUALAN"), penjualan.trimmed()},
    };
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
    dropDraft(k, isOpen() && key() == k ? penjualan() : QString());
}

void MigasPayment::DeleteRecord(ZZ_CERT_KEY, const QString &penjualan, double seq)
{
    requireOwn(kdForm, jenisDokumen, kdJenisPajak);
    remove(keyOf(npwp, month, year, noBukti, revision), penjualan, int(seq));
}

Recordset MigasPayment::CekNTPP(const QString &npwp, int year, const QString &ntpp, int month, int revision)
{
    return Pph22Payments::ntppUsers(npwp, year, ntpp, month, revision);
}

void MigasPayment::checkSave() const
{
    Pph22Payments::requireFreeNtpp(*this);
    if (get(QStringLiteral("PENJUALAN")).toString().trimmed().isEmpty())
        throw LibraryError(QStringLiteral("Jenis Penjualan Harus Diisi"));
}

void MigasPayment::postSaved()
{
    const DocumentKey k = key();
    cD113202::post(k.npwp, k.msPajak, k.thPajak, k.pembetulan, penjualan());
    keepNilParty(get(QStringLiteral("NPWPLT")).toString().trimmed(), get(QStringLiteral("NMWPLT")).toString().trimmed(),
                 get(QStringLiteral("ALMLT")).toString().trimmed());
}

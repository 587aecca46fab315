#include "ImportPayment.h"

#include "Pph22Payments.h"
#include "cD113203.h"
#include "cDImporDbyrSdr.h"
#include "cPPh22Impor.h"
#include "cPPh22ImporDbyrSdr.h"

#include "library/LibraryError.h"
#include "library/Tariffs.h"
#include "library/cDataGateway.h"

namespace {
PaymentForm makeForm(const char *kdForm, const char *jenisDokumen, const char *remark)
{
    using F = PaymentField;
    PaymentForm f;
    f.table = ImportPayment::Table;
    f.kdForm = QString::fromLatin1(kdForm);
    f.jenisDokumen = QString::fromLatin1(jenisDokumen);
    f.kdJenisPajak = ImportPayment::KdJenisPajak;
    f.pasal = ImportPayment::Pasal;
    f.section = 0;
    f.fields = {F::of("NTTP", "NOBUKTI", FieldKind::Digits, 16),
                F::of("NPWP", "NPWP_PMG", FieldKind::Digits, 15),
                F::of("NMWP", "NAMA_PMG", FieldKind::Text, 50),
                F::of("ALM", "ALAMAT_PMG", FieldKind::Text, 255),
                F::of("NPWPLT", "NPWPLT", FieldKind::Digits, 15),
                F::of("NMWPLT", "NMWPLT", FieldKind::Text, 50),
                F::of("ALMLT", "ALMLT", FieldKind::Text, 255),
                F::of("MS_PAJAK", "MS_PAJAK", FieldKind::Count, 12, false),
                F::of("TH_PAJAK", "TH_PAJAK", FieldKind::Count, 9999, false),
                F::of("KD_PEMBETULAN_KE", "KD_PEMBETULAN_KE", FieldKind::Count, 99, false),
                F::of("TGL_PUNGUT", "TGL_PUNGUT", FieldKind::Date, 0),
                {QStringLiteral("JMLBRUTO"), QStringLiteral("JMLBRUTO"), Fields::amount("JMLBRUTO")},
                {QStringLiteral("PPH"), QStringLiteral("PPH"), Fields::amount("PPH")},
                F::of(remark, "KETERANGAN", FieldKind::Text, 100)};
    return f;
}
} // namespace

const PaymentForm &ImportPayment::collected()
{
    static const PaymentForm f = makeForm("PPh22Impor", "10", "Keterangan");
    return f;
}

const PaymentForm &ImportPayment::selfPaid()
{
    static const PaymentForm f = makeForm("PPh22ImporDbyrSdr", "11", "NoPIB");
    return f;
}

void ImportPayment::AddNew(ZZ_CERT_KEY, const QString &namaWP, const QString &alamatWP, const QDate &tglSetting,
                           const QString &jnsWP)
{
    requireOwn(kdForm, jenisDokumen, kdJenisPajak);
    const DocumentKey k = keyOf(npwp, month, year, noBukti, revision);
    const QDate first(year, month, 1);
    const QDate day = tglSetting.isValid() && tglSetting >= first ? tglSetting : first;
    const bool collector = taxpayerIsCollector(jnsWP);
    addDraft(k, QString(),
             {{collector ? QStringLiteral("NPWP") : QStringLiteral("NPWPLT"), k.npwp},
              {collector ? QStringLiteral("NMWP") : QStringLiteral("NMWPLT"), namaWP.trimmed()},
              {collector ? QStringLiteral("ALM") : QStringLiteral("ALMLT"), alamatWP.trimmed()},
              {QStringLiteral("TGL_PUNGUT"), day}});
}

void ImportPayment::OpenRecord(ZZ_CERT_KEY, const QString &, const QString &, const QDate &, double seq)
{
    requireOwn(kdForm, jenisDokumen, kdJenisPajak);
    const DocumentKey k = keyOf(npwp, month, year, noBukti, revision);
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

Recordset ImportPayment::CekNTPP(const QString &npwp, int year, const QString &ntpp, int month, int revision)
{
    return Pph22Payments::ntppUsers(npwp, year, ntpp, month, revision);
}

void ImportPayment::checkSave() const
{
    Pph22Payments::requireFreeNtpp(*this);
}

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
    keepNilParty(get(QStringLiteral("NPWPLT")).toString().trimmed(), get(QStringLiteral("NMWPLT")).toString().trimmed(),
                 get(QStringLiteral("ALMLT")).toString().trimmed());
}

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

/*
 * Describes the payment forms of the Pasal 22 family as data and gives them their shared draft
 * values and save checks. The form description ties each field name to its column, and the other
 * methods read and fill the record through those names. The NTPP lookup and its check are passed
 * on to Pph22Payments.
 */
#include "library/pph22/Pph22Payment.h"

#include "library/pph22/Pph22Payments.h"

PaymentForm Pph22Payment::familyForm(const char *kdForm, const char *jenisDokumen, int section, bool grouped,
                                     const char *remark)
{
    using F = PaymentField;
    PaymentForm f;
    f.table = Table;
    f.kdForm = QString::fromLatin1(kdForm);
    f.jenisDokumen = QString::fromLatin1(jenisDokumen);
    f.kdJenisPajak = KdJenisPajak;
    f.pasal = Pasal;
    f.section = section;
    // The first name is the one get and set use, the second the column: the field NTTP is stored
    // in NOBUKTI, the column the NTPP lookup searches.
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
                F::of("TGL_PUNGUT", "TGL_PUNGUT", FieldKind::Date, 0)};
    if (grouped)
        f.fields << F::of("PENJUALAN", "PENJUALAN", FieldKind::Text, 50);
    // The field name of the remark differs by form, while its column is KETERANGAN throughout.
    f.fields << F::amount("JMLBRUTO", "JMLBRUTO") << F::amount("PPH", "PPH")
             << F::of(remark, "KETERANGAN", FieldKind::Text, 100);
    return f;
}

QList<std::pair<QString, QVariant>> Pph22Payment::draftValues(const DocumentKey &k, bool collector,
                                                              const QString &namaWP, const QString &alamatWP,
                                                              const QDate &tglSetting)
{
    const QDate first(k.thPajak, k.msPajak, 1);
    // For the period March 2024 a setting day of 15 March is kept, 20 February or an invalid date
    // becomes 1 March, and 10 April stays, since there is no upper limit.
    const QDate day = tglSetting.isValid() && tglSetting >= first ? tglSetting : first;
    // Only one party's block is filled, chosen by `collector`; the other is not among the draft's
    // values.
    return {{collector ? QStringLiteral("NPWP") : QStringLiteral("NPWPLT"), k.npwp},
            {collector ? QStringLiteral("NMWP") : QStringLiteral("NMWPLT"), namaWP.trimmed()},
            {collector ? QStringLiteral("ALM") : QStringLiteral("ALMLT"), alamatWP.trimmed()},
            {QStringLiteral("TGL_PUNGUT"), day}};
}

Recordset Pph22Payment::CekNTPP(const QString &npwp, int year, const QString &ntpp, int month, int revision)
{
    return Pph22Payments::ntppUsers(npwp, year, ntpp, month, revision);
}

// Refuses the save by throwing; a normal return lets it go on.
void Pph22Payment::checkSave() const
{
    Pph22Payments::requireFreeNtpp(*this);
}

// Reads the party back from the record's own fields, so these must be set before the call.
void Pph22Payment::keepCollectedParty() const
{
    keepNilParty(get(QStringLiteral("NPWPLT")).toString().trimmed(), get(QStringLiteral("NMWPLT")).toString().trimmed(),
                 get(QStringLiteral("ALMLT")).toString().trimmed());
}

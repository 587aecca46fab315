/*
 * Describes the four self-paid forms as data and runs their records on top of PaymentRecord.
 * formOf builds each form once, and kindOf turns a form back into its kind by the object's
 * address, so these objects tie the lists, reports and payments together. The record operations
 * share one path: log the call, check that the given codes belong to this form, build the document
 * key and leave the work to the base class. A draft lies under "-" and a stored payment under its
 * NTPP with a sequence number. checkSave holds the rules a payment must meet, and CekNTPP and find
 * query the stored payments directly.
 */
#include "library/selfpaid/SelfPaidPayment.h"

#include "library/core/LibraryError.h"
#include "library/core/cDataGateway.h"

namespace {
using F = PaymentField;
using Kind = SelfPaidPayment::Kind;

// Each entry pairs the name a window uses with the column that stores it. The names differ in
// places: the NTPP is NTTP to the window and NOBUKTI in the table, and the taxpayer's block goes
// into the _PMG columns. The trade office has its own names for the two amounts but shares the
// columns JMLBRUTO and PPH, so sums and reports can read all forms alike.
PaymentForm makeForm(Kind kind, const char *kdForm, const char *jenisDokumen, const char *kdJenisPajak, int pasal)
{
    PaymentForm f;
    f.table = QStringLiteral("DAT_SSP_PPh22");
    f.kdForm = QString::fromLatin1(kdForm);
    f.jenisDokumen = QString::fromLatin1(jenisDokumen);
    f.kdJenisPajak = QString::fromLatin1(kdJenisPajak);
    f.pasal = pasal;
    f.section = 0;
    const bool trade = kind == Kind::TradeOffice;
    f.fields = {F::of("NTTP", "NOBUKTI", FieldKind::Digits, 16),
                F::of("NPWP", "NPWP_PMG", FieldKind::Digits, 15),
                F::of("NMWP", "NAMA_PMG", FieldKind::Text, 50),
                F::of("ALM", "ALAMAT_PMG", FieldKind::Text, 255),
                F::of("MS_PAJAK", "MS_PAJAK", FieldKind::Count, 12, false),
                F::of("TH_PAJAK", "TH_PAJAK", FieldKind::Count, 9999, false),
                F::of("KD_PEMBETULAN_KE", "KD_PEMBETULAN_KE", FieldKind::Count, 99, false),
                F::of("TGL_PUNGUT", "TGL_PUNGUT", FieldKind::Date, 0),
                trade ? F::amount("JMLPHSL", "JMLBRUTO") : F::amount("JMLBRUTO", "JMLBRUTO"),
                trade ? F::amount("JMLPPH", "PPH") : F::amount("PPH", "PPH"),
                F::of("Keterangan", "KETERANGAN", FieldKind::Text, 100)};
    // The extra fields exist only on the forms that use them, so code asking for Lokasi or the
    // NPWPLT block has to check the kind first, as checkSave and postSaved do.
    if (kind == Kind::Rent)
        f.fields << F::of("Lokasi", "LOKASI", FieldKind::Text, 50);
    if (trade)
        f.fields << F::of("NPWPLT", "NPWPLT", FieldKind::Digits, 15) << F::of("NMWPLT", "NMWPLT", FieldKind::Text, 50)
                 << F::of("ALMLT", "ALMLT", FieldKind::Text, 255);
    return f;
}
} // namespace

// The forms are built on the first call and stay at the same address until the program ends.
// Callers keep references to them, and kindOf depends on that address.
const PaymentForm &SelfPaidPayment::formOf(Kind kind)
{
    static const PaymentForm rent = makeForm(Kind::Rent, "FSewaTnhBgn", "12", "113", 4);
    static const PaymentForm construction = makeForm(Kind::Construction, "FJasaKonstruksi", "14", "113", 4);
    static const PaymentForm shipping = makeForm(Kind::Shipping, "FImblnPelPenLN", "08", "118", 15);
    static const PaymentForm trade = makeForm(Kind::TradeOffice, "FWklDagang", "10", "118", 15);
    switch (kind) {
    case Kind::Rent:
        return rent;
    case Kind::Construction:
        return construction;
    case Kind::Shipping:
        return shipping;
    case Kind::TradeOffice:
        return trade;
    }
    // Reached only by a value outside the enum; every named kind returns inside the switch.
    return rent;
}

// Blanks around the code are ignored but case counts: " FSewaTnhBgn" finds the rent form,
// "fsewatnhbgn" gives null. The list codes beginning with D are not payment codes and give null
// too.
const PaymentForm *SelfPaidPayment::formOf(const QString &kdForm)
{
    for (Kind k : {Kind::Rent, Kind::Construction, Kind::Shipping, Kind::TradeOffice})
        if (formOf(k).kdForm == kdForm.trimmed())
            return &formOf(k);
    return nullptr;
}

// Compares addresses, not contents, so the argument has to be a reference obtained from formOf. A
// copy with equal fields throws like a foreign form.
SelfPaidPayment::Kind SelfPaidPayment::kindOf(const PaymentForm &form)
{
    for (Kind k : {Kind::Rent, Kind::Construction, Kind::Shipping, Kind::TradeOffice})
        if (&formOf(k) == &form)
            return k;
    throw LibraryError(QStringLiteral("SSP %1 bukan SSP yang dibayar sendiri").arg(form.kdForm));
}

// This name and taxField's have to match the field names in makeForm, because LetJmlBruto and
// LetPPh pass them to set.
QString SelfPaidPayment::grossField() const
{
    return kind() == Kind::TradeOffice ? QStringLiteral("JMLPHSL") : QStringLiteral("JMLBRUTO");
}

QString SelfPaidPayment::taxField() const
{
    return kind() == Kind::TradeOffice ? QStringLiteral("JMLPPH") : QStringLiteral("PPH");
}

// The taxpayer's number is taken from the finished key, so the draft's NPWP field and its key
// can't differ.
void SelfPaidPayment::AddNew(ZZ_CERT_KEY, const QString &namaWP, const QString &alamatWP, const QDate &tglSetting)
{
    note("AddNew", {npwp, kdForm, jenisDokumen, month, year, revision, noBukti, kdJenisPajak});
    requireOwn(kdForm, jenisDokumen, kdJenisPajak);
    const DocumentKey k = keyOf(npwp, month, year, noBukti, revision);
    const QDate first(year, month, 1);
    // Only the trade office has an upper bound. For month 2 of 2024 a setting day of 2024-02-29 is
    // kept by every form; 2024-03-01 is kept by the others but becomes 2024-02-01 for the trade
    // office. An invalid setting day also gives the first day.
    const bool inPeriod = tglSetting.isValid() && tglSetting >= first &&
                          (kind() != Kind::TradeOffice || tglSetting <= first.addMonths(1).addDays(-1));
    addDraft(k, QString(),
             {{QStringLiteral("NPWP"), k.npwp},
              {QStringLiteral("NMWP"), namaWP.trimmed()},
              {QStringLiteral("ALM"), alamatWP.trimmed()},
              {QStringLiteral("TGL_PUNGUT"), inPeriod ? tglSetting : first}});
}

// The name, address and date arguments are unnamed and have no effect: an opened record shows what
// is stored.
void SelfPaidPayment::OpenRecord(ZZ_CERT_KEY, const QString &, const QString &, const QDate &, double seq)
{
    note("OpenRecord", {npwp, kdForm, jenisDokumen, month, year, revision, noBukti, kdJenisPajak, seq});
    requireOwn(kdForm, jenisDokumen, kdJenisPajak);
    const DocumentKey k = keyOf(npwp, month, year, noBukti, revision);
    // A draft is opened with sequence number 0, whatever number the caller passes.
    open(k, QString(), k.noBukti == Draft ? 0 : int(seq));
}

// Builds the key from the number it is given, not from the record now open, so the caller decides
// which period's draft is dropped.
void SelfPaidPayment::CancelNew(ZZ_CERT_KEY, const QString &, const QString &, const QDate &)
{
    note("CancelNew", {npwp, kdForm, jenisDokumen, month, year, revision, noBukti, kdJenisPajak});
    requireOwn(kdForm, jenisDokumen, kdJenisPajak);
    dropDraft(keyOf(npwp, month, year, noBukti, revision), QString());
}

void SelfPaidPayment::DeleteRecord(ZZ_CERT_KEY, double seq)
{
    note("DeleteRecord", {npwp, kdForm, jenisDokumen, month, year, revision, noBukti, kdJenisPajak, seq});
    requireOwn(kdForm, jenisDokumen, kdJenisPajak);
    // The number arrives as a double and has to be a whole one from 1 up: 2.5 fails because its
    // whole part is 2, and 0, the number drafts are opened with, fails the first test. Without
    // this, the cast below would round 2.5 down and delete payment 2.
    if (seq < 1 || seq != double(qint64(seq)))
        throw LibraryError(QStringLiteral("Nomor urut %1 tidak valid").arg(seq));
    remove(keyOf(npwp, month, year, noBukti, revision), QString(), int(seq));
}

// Matches on the tax type code rather than the form. Shipping and trade office share "118", so a
// number used on one of them is found when the other is checked; rent and construction share "113"
// in the same way.
Recordset SelfPaidPayment::CekNTPP(const QString &npwp, int year, const QString &ntpp, int month, int revision) const
{
    note("CekNTPP", {npwp, year, ntpp, month, revision});
    // Lists' headers and drafts lie under "-", which no NTPP is.
    cDataGateway gw;
    return gw.OpenRecordset(QStringLiteral("SELECT NOBUKTI AS Nobukti, KD_FORM, SEQ FROM DAT_SSP_PPh22"
                                           " WHERE NPWP = ? AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ? AND NOBUKTI = ?"
                                           " AND MS_PAJAK = ? AND KD_JENIS_PAJAK = ? AND NOBUKTI <> '-'"
                                           " ORDER BY KD_FORM, SEQ"),
                            {npwp.trimmed(), year, revision, ntpp.trimmed(), month, form().kdJenisPajak});
}

// substr compares only the day part, so a stored date followed by a time still matches the ISO day
// bound here.
Recordset SelfPaidPayment::find(const PaymentForm &form, const QString &npwp, int month, int year, int revision,
                                const QString &ntpp, const QDate &tanggal, int seq, const QString &lokasi)
{
    QVariantList p = {npwp.trimmed(), month, year, revision, ntpp, form.kdForm, tanggal.toString(Qt::ISODate), seq};
    QString sql = QStringLiteral("SELECT KD_FORM, NOBUKTI, SEQ FROM DAT_SSP_PPh22 WHERE NPWP = ? AND MS_PAJAK = ?"
                                 " AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ? AND NOBUKTI = ? AND KD_FORM = ?"
                                 " AND substr(TGL_PUNGUT, 1, 10) = ? AND SEQ = ? AND NOBUKTI <> '-'");
    // Null and empty differ here: a null location leaves the column out of the search, while an
    // empty one matches only payments whose LOKASI is null or empty.
    if (!lokasi.isNull()) {
        sql += QStringLiteral(" AND IFNULL(LOKASI, '') = ?");
        p << lokasi;
    }
    cDataGateway gw;
    return gw.OpenRecordset(sql, p);
}

// Stops at the first rule broken, in the order NTPP, location, importer, repeated use. The last
// two concern the trade office alone.
void SelfPaidPayment::checkSave() const
{
    const QString ntpp = get(QStringLiteral("NTTP")).toString().trimmed();
    if (ntpp.isEmpty())
        throw LibraryError(QStringLiteral("NTPP Harus Diisi"));
    if (ntpp.size() != 16)
        throw LibraryError(QStringLiteral("Data NTPP Harus 16 Digit"));
    if (kind() == Kind::Rent && get(QStringLiteral("Lokasi")).toString().trimmed().isEmpty())
        throw LibraryError(QStringLiteral("Lokasi Tanah dan/atau Bangunan Harus Diisi"));
    if (kind() != Kind::TradeOffice)
        return;
    for (const char *f : {"NPWPLT", "NMWPLT", "ALMLT"})
        if (get(QString::fromLatin1(f)).toString().trimmed().isEmpty())
            throw LibraryError(QStringLiteral("NTPP dan/atau Identitas WP Importir Harus Diisi Dengan Lengkap"));
    // The nil number may be used by many payments, so it skips the search for earlier use. It
    // stands below the importer check, so such a payment still needs all three party fields.
    if (ntpp == NilNtpp)
        return;
    const DocumentKey k = key();
    Recordset used = CekNTPP(k.npwp, k.thPajak, ntpp, k.msPajak, k.pembetulan);
    // A stored payment saved again finds its own row, which must not count as a clash. With form
    // FWklDagang and sequence number 2, a hit on that form and number passes, while a hit on
    // FImblnPelPenLN with number 2 throws. A draft has no stored row yet, so for it any hit is a
    // clash.
    for (used.MoveFirst(); !used.IsEOF(); used.MoveNext())
        if (isDraft() || used.text(QStringLiteral("KD_FORM")) != k.kdForm ||
            used.value(QStringLiteral("SEQ")).toInt() != seq())
            throw LibraryError(QStringLiteral("NTPP Tersebut Telah Dipakai, Silahkan Ganti NTPP"));
}

// Hands on the importer's trimmed fields, the same three that checkSave requires. The other forms
// don't define them and are left out.
void SelfPaidPayment::postSaved()
{
    if (kind() == Kind::TradeOffice)
        keepNilParty(get(QStringLiteral("NPWPLT")).toString().trimmed(),
                     get(QStringLiteral("NMWPLT")).toString().trimmed(),
                     get(QStringLiteral("ALMLT")).toString().trimmed());
}

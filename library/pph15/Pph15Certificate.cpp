/*
 * Adapts the general certificate record to the three Pasal 15 forms. familyForm builds the table
 * of fields and rules that each form class creates once and hands to the constructor together with
 * the layout of its row text. Calls from the windows are checked and translated here, an empty
 * number becoming the draft key, and then go to CertificateRecord, which does the storing. side
 * and sideCondition express the same split of the list, once for a kind in memory and once as SQL,
 * and must be changed together.
 */
#include "library/pph15/Pph15Certificate.h"

#include "library/core/LibraryError.h"
#include "library/documents/LatestRevision.h"
#include "library/tariffs/Tariffs.h"

namespace {
const QString Kind = QStringLiteral("JENIS_BUKTI");

// Throws for a position outside the row as well as for text that is no number, since ok stays
// false in both cases; an empty field is therefore refused, not read as 0.
int wholeNumber(const QStringList &parts, int at, const char *what)
{
    bool ok = false;
    const int v = at >= 0 && at < parts.size() ? parts.at(at).trimmed().toInt(&ok) : 0;
    if (!ok)
        throw LibraryError(QStringLiteral("Teks baris bukti potong: %1 tidak terbaca").arg(QLatin1String(what)));
    return v;
}
} // namespace

CertificateForm Pph15Certificate::familyForm(const char *kdForm, const char *jenisDokumen, int maxKind)
{
    CertificateForm f = CertificateForm::withCommonFields(
        QString::fromLatin1(kdForm), QString::fromLatin1(jenisDokumen), KdJenisPajak, Pasal, Draft);
    f.datedFromSetting = true;
    f.fields << Fields::amount("JmlBruto") << Fields::rate("Tarif") << Fields::amount("PPhDiptg");
    // Without kinds the form gets neither the field nor a kindField, and the empty kindField is
    // what GetJenisBukti tests.
    if (maxKind > 0) {
        f.fields << Fields::derived(Fields::count("JENIS_BUKTI", 1, maxKind));
        f.kindField = Kind;
    }
    using namespace CertificateRules;
    f.rules << date(QStringLiteral("Tanggal Bukti Pemotongan Tidak Valid"))
            << rate(QStringLiteral("Tarif"), QStringLiteral("JmlBruto"))
            << CertificateRules::tax(QStringLiteral("JmlBruto"), QStringLiteral("PPhDiptg"),
                                     TaxWords::of(QStringLiteral("Dipotong"), QStringLiteral("Jumlah Bruto Imbalan")))
            << complete(QStringLiteral("PPhDiptg"), incomplete());
    return f;
}

QString Pph15Certificate::incomplete()
{
    return QStringLiteral("*  Nomor Bukti Potong dan/atau Identitas Wajib Pajak Dipotong Harus Diisi Dengan Lengkap\r\n"
                          "** Jumlah PPh Yang Dipotong Tidak Boleh Lebih Kecil Atau Sama Dengan Nol !");
}

// A kind outside the listed ones, 0 included, falls on side 0, in line with the IFNULL in
// sideCondition.
int Pph15Certificate::side(const QString &kdForm, int kind)
{
    if (kdForm == QLatin1String("F113313"))
        return kind >= 1 && kind <= 3 ? 1 : 0;
    if (kdForm == QLatin1String("F113314"))
        return kind == 1 || kind == 2 ? 1 : 0;
    return 1; // F113315
}

QString Pph15Certificate::sideCondition(const QString &kdForm, int side)
{
    const char *withheldByTaxpayer = kdForm == QLatin1String("F113313")   ? "1, 2, 3"
                                     : kdForm == QLatin1String("F113314") ? "1, 2"
                                                                          : nullptr;
    // A form without an entry above has all its rows on side 1: no condition for that side, and a
    // condition that is never true for the other.
    if (!withheldByTaxpayer)
        return side == 1 ? QString() : QStringLiteral("0");
    // For F113314 and side 1 this gives "CAST(IFNULL(JENIS_BUKTI, 0) AS INTEGER) IN (1, 2)".
    // Without IFNULL a row with a null kind would satisfy neither IN nor NOT IN and would be
    // missing from both sides.
    return QStringLiteral("CAST(IFNULL(JENIS_BUKTI, 0) AS INTEGER) %1 (%2)")
        .arg(side == 1 ? QStringLiteral("IN") : QStringLiteral("NOT IN"), QLatin1String(withheldByTaxpayer));
}

Pph15Certificate::RowText Pph15Certificate::parseRow(const QString &rowText) const
{
    const QStringList parts = rowText.split(QLatin1Char(';'));
    const RowLayout &l = m_layout;
    // A missing field reads as empty text, so name, address and date may be absent, whereas the
    // period numbers go through wholeNumber and must be there.
    auto at = [&](int i) { return i >= 0 && i < parts.size() ? parts.at(i) : QString(); };
    RowText r;
    r.npwp = at(l.npwp).trimmed();
    r.nama = at(l.nama);
    r.alamat = at(l.alamat);
    r.masa = wholeNumber(parts, l.masa, "masa pajak");
    r.tahun = wholeNumber(parts, l.tahun, "tahun pajak");
    r.pemb = wholeNumber(parts, l.pemb, "pembetulan");
    // An unreadable date is not refused here; it is passed on as an invalid QDate.
    r.date = QDate::fromString(at(l.date).trimmed(), QStringLiteral("dd/MM/yyyy"));
    // A layout without kinds has position -1, which wholeNumber would refuse, hence the test
    // first.
    r.kind = l.kind >= 0 ? wholeNumber(parts, l.kind, "jenis bukti") : 0;
    return r;
}

QString Pph15Certificate::keyNumber(const QString &noBukti)
{
    const QString no = noBukti.trimmed();
    return no.isEmpty() ? Draft : no;
}

void Pph15Certificate::AddNew(const QString &npwp, const QString &namaWP, int masa, int tahun, int pembetulan,
                              const QString &noBukti, const QString &rowText, const QDate &, const QDate &,
                              const QString &)
{
    const RowText r = parseRow(rowText);
    // The row text repeats what the window passes separately; a mismatch means the row belongs to
    // another taxpayer or period, and no draft is made from it.
    if (r.npwp != npwp.trimmed() || r.masa != masa || r.tahun != tahun || r.pemb != pembetulan)
        throw LibraryError(QStringLiteral("Teks baris bukti potong tidak sesuai dengan masa pajak yang dibuka"));
    // An older revision is only looked at: no draft is made in it.
    LatestRevision::require(Pasal, masa, tahun, pembetulan);
    // Calls the inherited overload. The name from the row wins over the argument, and the date
    // comes from the row; the two date arguments are ignored.
    AddNew(r.npwp, r.nama.isEmpty() ? namaWP : r.nama, masa, tahun, keyNumber(noBukti), pembetulan, r.alamat, r.kind,
           r.date);
}

void Pph15Certificate::OpenRecord(const QString &npwp, const QString &noBukti, int masa, int tahun, int pembetulan)
{
    // The windows pass the number second, the base takes it after the period, so the arguments are
    // reordered here.
    CertificateRecord::OpenRecord(npwp, masa, tahun, keyNumber(noBukti), pembetulan);
}

void Pph15Certificate::CancelNew(ZZ_CERT_KEY)
{
    requireOwn(kdForm, jenisDokumen, kdJenisPajak);
    CertificateRecord::CancelNew(npwp, month, year, revision, keyNumber(noBukti));
}

void Pph15Certificate::DeleteRecord(ZZ_CERT_KEY, int)
{
    requireOwn(kdForm, jenisDokumen, kdJenisPajak);
    const QString no = noBukti.trimmed();
    // keyNumber is not used here, because it would turn an empty number into the draft key; both
    // are refused instead.
    if (no.isEmpty() || no == Draft)
        throw LibraryError(QStringLiteral("Nomor Bukti Pemotongan Harus Diisi"));
    LatestRevision::require(Pasal, month, year, revision);
    CertificateRecord::DeleteRecord(npwp, kdForm, jenisDokumen, month, year, revision, no, kdJenisPajak);
}

void Pph15Certificate::DeleteRow(ZZ_CERT_KEY)
{
    requireOwn(kdForm, jenisDokumen, kdJenisPajak);
    // The macro names all the parameters, but only the three form codes are checked.
    Q_UNUSED(npwp) Q_UNUSED(month) Q_UNUSED(year) Q_UNUSED(revision) Q_UNUSED(noBukti)
}

void Pph15Certificate::InitNew()
{
    CertificateRecord::InitNew();
    // Put after the base's own set-up, so the tariff replaces whatever that left in Tarif.
    putRate(QStringLiteral("Tarif"), tariff(QStringLiteral("Tarif")));
}

void Pph15Certificate::Recalc(int)
{
    deriveTax(QStringLiteral("PPhDiptg"), QStringLiteral("JmlBruto"), QStringLiteral("Tarif"));
}

QVariant Pph15Certificate::GetJenisBukti() const
{
    return form().kindField.isEmpty() ? QVariant() : get(form().kindField);
}

const CertificateForm &cF113313::Form()
{
    // Built on the first call and shared by every record of the form. Of the kinds 1 to 4, side
    // puts 4 on side 0.
    static const CertificateForm f = familyForm("F113313", "02", 4);
    return f;
}

cF113313::cF113313() : Pph15Certificate(Form(), RowLayout{}) {}

const CertificateForm &cF113314::Form()
{
    static const CertificateForm f = familyForm("F113314", "03", 3);
    return f;
}

cF113314::cF113314() : Pph15Certificate(Form(), RowLayout{}) {}

const CertificateForm &cF113315::Form()
{
    static const CertificateForm f = [] {
        CertificateForm form = familyForm("F113315", "04", 0);
        // Each pair reads as stored name, then shown name. The table is adjusted inside the lambda
        // because f itself is const.
        form.shownAs = {{QStringLiteral("ALM"), QStringLiteral("ALMP")},
                        {QStringLiteral("ALMLT"), QStringLiteral("ALM")}};
        return form;
    }();
    return f;
}

// Having no kind, this row keeps month, year, revision and date at 5 to 8, one place before the
// default layout, and the address at 13.
cF113315::cF113315() : Pph15Certificate(Form(), RowLayout{0, 1, 13, 5, 6, 7, 8, -1}) {}

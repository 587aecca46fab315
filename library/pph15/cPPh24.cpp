/*
 * Keeps one row of foreign income with its Pasal 24 credit: the form's fields and rules, and the
 * record operations around them. A new row starts as a draft under "-"; NewSeqNumber proposes the
 * next sequence number and LetSeqNumber gives it to the row, which sets the key as well. AddNew,
 * SaveRecord and DeleteRecord each require the latest revision first, while opening a row does
 * not. The shared record class does the storing.
 */
#include "library/pph15/cPPh24.h"

#include "library/core/LibraryError.h"
#include "library/core/cDataGateway.h"
#include "library/documents/CertificateRules.h"
#include "library/documents/LatestRevision.h"

#include <limits>

namespace {
// The revision checks go by the Pasal 15 return, to whose period the rows belong, although the
// form's own numbering is 24.
constexpr int Pasal = 15;

// What a row keeps to be stored, in the words of its window's save: the four
// cells filled and a credit, then the gross, the tax paid abroad and the
// credit each against the others, the box at fault named.
QList<CertificateRule> rules()
{
    using CertificateRules::amount;
    const QString bruto = QStringLiteral("JmlBruto"), paid = QStringLiteral("JmlPjkLN"),
                  credit = QStringLiteral("PPh24");
    // This rule stands first, so an unfilled cell is reported as such before the comparisons below
    // read it as an amount.
    CertificateRule complete{.kind = CertificateRule::Kind::Complete,
                             .text = QStringLiteral("Negara Sumber Penghasilan, Jumlah Bruto, Jumlah Pajak "
                                                    "Terutang/Dibayar di Luar Negeri dan PPh Pasal 24 Yang Dapat "
                                                    "Diperhitungkan Harus Diisi Dengan Lengkap !"),
                             .cells = {QStringLiteral("NegSP"), bruto, paid, credit},
                             .total = credit};
    const auto refused = [](const char *text, const QString &field) {
        return CertificateRefusal{QString::fromLatin1(text), field};
    };
    // Together the rules demand 0 < credit < tax paid abroad < gross: 1000, 200 and 150 pass,
    // while a credit of 200 against a tax of 200 is refused. The lambdas capture by value because
    // they live on in the static form after this function has returned.
    return {complete, CertificateRules::custom([=](const CertificateRecord &r) {
                const qint64 g = amount(r, bruto);
                if (g <= 0)
                    return refused("Jumlah Bruto Tidak Boleh Lebih Kecil Atau Sama Dengan Nol", bruto);
                // Only a tax above the gross is refused here and blamed on the gross box. A tax
                // equal to the gross passes this rule and is refused by the next one, which names
                // the tax box.
                if (amount(r, paid) > g)
                    return refused("Jumlah Bruto Tidak Boleh Lebih Kecil Dari Jumlah Pajak Terutang", bruto);
                if (amount(r, credit) > g)
                    return refused("Jumlah Bruto Tidak Boleh Lebih Kecil Dari PPh Pasal 24", bruto);
                return CertificateRefusal();
            }),
            CertificateRules::custom([=](const CertificateRecord &r) {
                const qint64 t = amount(r, paid);
                if (t <= 0)
                    return refused("Jumlah Pajak Terutang Tidak Boleh Lebih Kecil Atau Sama Dengan Nol", paid);
                if (t >= amount(r, bruto))
                    return refused("Jumlah Pajak Terutang Tidak Boleh Lebih Besar Atau Sama Dengan Jumlah Bruto", paid);
                return CertificateRefusal();
            }),
            CertificateRules::custom([=](const CertificateRecord &r) {
                const qint64 p = amount(r, credit);
                if (p <= 0)
                    return refused("PPh Pasal 24 Tidak Boleh Lebih Kecil Atau Sama Dengan Nol", credit);
                if (p >= amount(r, paid))
                    return refused("PPh Pasal 24 Tidak Boleh Lebih Besar Atau Sama Dengan Jumlah Pajak Terutang",
                                   credit);
                return CertificateRefusal();
            })};
}

CertificateForm makeForm()
{
    CertificateForm f;
    f.table = QStringLiteral("PPH24");
    f.kdForm = cPPh24::KdForm;
    f.jenisDokumen = QStringLiteral("05");
    f.kdJenisPajak = QStringLiteral("118");
    // A numbering of its own: a row's key never meets a certificate's number.
    f.pasal = 24;
    f.draftNumber = cPPh24::Draft;
    FieldDef number = Fields::text("NOBUKTI", 30);
    // The number is the key field, so it is what tells the rows of one period and revision apart.
    number.key = true;
    FieldDef seq = Fields::count("SEQ", 0, 0);
    // The maximum is widened to 64 bits to match qint64 sequence numbers. The field is not
    // settable from outside; LetSeqNumber writes it together with the number.
    seq.max = std::numeric_limits<qint64>::max();
    seq.settable = false;
    f.fields = {Fields::text("NmWP", 255, false),
                Fields::text("ALM", 255, false),
                Fields::text("NegSP", 50),
                Fields::amount("JmlBruto"),
                Fields::amount("JmlPjkLN"),
                Fields::amount("PPh24"),
                Fields::text("INVOICE", 100),
                seq,
                number};
    // The address is stored as ALM but shown under the name ALMP.
    f.shownAs = {{QStringLiteral("ALM"), QStringLiteral("ALMP")}};
    f.rules = rules();
    return f;
}

int number(const QStringList &parts, int at, const char *what)
{
    bool ok = false;
    // A part that is missing leaves ok false, just as unreadable text does, so both end in the
    // error naming the part.
    const int v = at < parts.size() ? parts.at(at).trimmed().toInt(&ok) : 0;
    if (!ok)
        throw LibraryError(QStringLiteral("Teks baris PPh Pasal 24: %1 tidak terbaca").arg(QLatin1String(what)));
    return v;
}
} // namespace

const CertificateForm &cPPh24::Form()
{
    static const CertificateForm f = makeForm();
    return f;
}

cPPh24::cPPh24() : CertificateRecord(Form()) {}

QString cPPh24::keyNumber(const QString &noBukti)
{
    const QString no = noBukti.trimmed();
    // An empty key means the draft, so callers may pass either "" or "-" for it.
    return no.isEmpty() ? Draft : no;
}

void cPPh24::AddNew(const QString &npwp, const QString &namaWP, int masa, int tahun, int pembetulan,
                    const QString &noBukti, const QString &headerText)
{
    const QStringList parts = headerText.split(QLatin1Char(';'));
    // The size is tested first, since parts.at must not go past the end. Month, year, NPWP and
    // revision have to match the arguments, as in "3;2008;;NPWP;name;address;0" for month 3 of
    // 2008, revision 0; the third part is not read.
    if (parts.size() < 7 || number(parts, 0, "masa pajak") != masa || number(parts, 1, "tahun pajak") != tahun ||
        parts.at(3).trimmed() != npwp.trimmed() || number(parts, 6, "pembetulan") != pembetulan)
        throw LibraryError(QStringLiteral("Teks baris PPh Pasal 24 tidak sesuai dengan masa pajak yang dibuka"));
    LatestRevision::require(Pasal, masa, tahun, pembetulan);
    // The name in the header text wins over the argument, which is used only when that part is
    // empty.
    const QString name = parts.at(4).isEmpty() ? namaWP : parts.at(4);
    CertificateRecord::AddNew(npwp, name, masa, tahun, keyNumber(noBukti), pembetulan, parts.at(5));
}

void cPPh24::OpenRecord(const QString &npwp, int masa, int tahun, int pembetulan, const QString &noBukti)
{
    CertificateRecord::OpenRecord(npwp, masa, tahun, keyNumber(noBukti), pembetulan);
}

void cPPh24::CancelNew(ZZ_CERT_KEY)
{
    requireOwn(kdForm, jenisDokumen, kdJenisPajak);
    CertificateRecord::CancelNew(npwp, month, year, revision, keyNumber(noBukti));
}

void cPPh24::SaveRecord()
{
    // Checked here as well as in AddNew, because a row reached through OpenRecord has not been
    // checked yet.
    LatestRevision::require(Pasal, key().msPajak, key().thPajak, key().pembetulan);
    CertificateRecord::SaveRecord();
}

void cPPh24::DeleteRecord(ZZ_CERT_KEY)
{
    requireOwn(kdForm, jenisDokumen, kdJenisPajak);
    const QString no = noBukti.trimmed();
    // The draft is refused before the shared deletion is called, in the same words as a row that
    // does not exist.
    if (no.isEmpty() || no == Draft)
        throw LibraryError(QStringLiteral("Data PPh Pasal 24 Tersebut Tidak Ditemukan"));
    LatestRevision::require(Pasal, month, year, revision);
    CertificateRecord::DeleteRecord(npwp, kdForm, jenisDokumen, month, year, revision, no, kdJenisPajak);
}

void cPPh24::DeleteRow(ZZ_CERT_KEY)
{
    // Only the form, document kind and tax kind are checked; the rest of the key is not used.
    requireOwn(kdForm, jenisDokumen, kdJenisPajak);
    Q_UNUSED(npwp) Q_UNUSED(month) Q_UNUSED(year) Q_UNUSED(revision) Q_UNUSED(noBukti)
}

void cPPh24::NewSeqNumber(int masa, int tahun, int pembetulan, int, qint64 &seq) const
{
    cDataGateway gw;
    // MAX over no rows is NULL, so the first row gets 1; after a highest number of 7 the next is
    // 8, even if lower numbers are free. Drafts are left out. The number is not reserved: it
    // counts only once a row is stored under it.
    const QVariant top =
        gw.Scalar(QStringLiteral("SELECT MAX(SEQ) FROM PPH24 WHERE NPWP = ? AND MS_PAJAK = ? AND TH_PAJAK = ?"
                                 " AND KD_PEMBETULAN_KE = ? AND NOBUKTI <> ?"),
                  {key().npwp, masa, tahun, pembetulan, Draft});
    seq = (top.isNull() ? 0 : top.toLongLong()) + 1;
}

void cPPh24::LetSeqNumber(qint64 seq)
{
    if (seq <= 0)
        throw LibraryError(QStringLiteral("Nomor urut PPh Pasal 24 harus lebih besar dari nol"));
    // SEQ and NOBUKTI must stay the same number: 12 is kept as 12 in one and as "12" in the other.
    put(QStringLiteral("SEQ"), QVariant(seq));
    LetNoBukti(QString::number(seq));
}

qint64 cPPh24::GetSeqNumber() const
{
    return get(QStringLiteral("SEQ")).toLongLong();
}

// No cell of a row is derived from another, so there is nothing to compute; the rules only compare
// the amounts.
void cPPh24::Recalc(int) {}

// The printed Pasal 15 certificates and the Pasal 24 row: the caption of the
// kind, both parties (the withholder first, another party when it withheld),
// the number and date, gross, rate and tax with the words, the remark and the
// signer of the Pasal 15 return.
#include "library/pph15/Pph15Certificate.h"
#include "library/pph15/cPPh24.h"

#include "library/printing/ReportHtml.h"
#include "library/printing/ReportLayouts.h"

using namespace ReportHtml;

namespace {
// Takes a field by its column name, for the columns that are read here without a getter.
QString text(const CertificateRecord &c, const char *field)
{
    return c.get(QString::fromLatin1(field)).toString();
}

// One party as a block of number, name and address. The parameter is not called `npwp` because
// that would hide the formatting function of the same name used inside.
QString block(const char *title, const QString &npwpDigits, const QString &nama, const QString &alamat)
{
    return heading(QString::fromLatin1(title)) + table({}, {{cell(QStringLiteral("N.P.W.P")), cell(npwp(npwpDigits))},
                                                            {cell(QStringLiteral("Nama")), cell(nama)},
                                                            {cell(QStringLiteral("Alamat")), cell(alamat)}});
}

// The certificate `c`, opened.
QString certificate(const ReportRequest &r, const Pph15Certificate &c, const QString &caption, bool otherWithheld,
                    const QString &ownAddress, const QString &theirAddress)
{
    // Both arrays hold number, name and address in that order, since the blocks below pick them by
    // index. The taxpayer's number comes from the request, the other party's from the record.
    const QString own[] = {r.npwp, text(c, "NmWP"), ownAddress};
    const QString other[] = {text(c, "NPWPLT"), text(c, "NmWPLT"), theirAddress};
    // Only the roles are swapped here; the page keeps its order, with the withholder on top. When
    // another party withheld, the taxpayer moves to the second block.
    const QString *withholder = otherWithheld ? other : own;
    const QString *withheld = otherWithheld ? own : other;
    QString body = head(r, caption, false);
    body += block("Pemotong Pajak :", withholder[0], withholder[1], withholder[2]);
    body += block("Wajib Pajak Dipotong :", withheld[0], withheld[1], withheld[2]);
    body += table({}, {{cell(QStringLiteral("Nomor Bukti")), cell(text(c, "NOBUKTI"))},
                       {cell(QStringLiteral("Tanggal Pemotongan")), cell(date(c.GetTanggal()))}});
    body += table({"No.", "Jumlah Bruto Imbalan (Rp.)", "Tarif (%)", "PPh yang dipotong (Rp.)"},
                  {{cell(QStringLiteral("1.")), right(amount(c.GetJmlBruto().toLongLong())),
                    right(ReportHtml::rate(c.GetTarif())), right(amount(c.GetPPhDiptg().toLongLong()))}});
    // The words spell the tax withheld, not the gross. This text and the remark go straight into
    // the markup without a cell, so they are escaped here.
    body += QStringLiteral("<p>Terbilang : %1</p>").arg(esc(words(c.GetPPhDiptg().toLongLong())));
    body += QStringLiteral("<p>Keterangan : %1</p>").arg(esc(text(c, "INVOICE")));
    // The last argument is true when the taxpayer itself is the withholder.
    body += signature(c.GetTanggal(), 15, !otherWithheld);
    return page(body);
}

// A certificate of a form whose kind (JenisBukti) tells the side and the
// caption: `paid` for the first kind, `received` with the kind's suffix for
// the others.
QString byKind(const ReportRequest &r, Pph15Certificate &c, const QString &paid, const QString &received,
               const QHash<int, QString> &suffixes)
{
    // The record has to be open before the kind is read, because the kind decides both the caption
    // and the side.
    c.OpenRecord(r.npwp, r.noBukti, r.masa, r.tahun, r.pembetulan);
    const int kind = c.GetJenisBukti().toInt();
    // For F113313, kind 3 gives the received caption with " (Dari Luar Indonesia)". A kind without
    // a suffix, such as 1 or an empty one read as 0, gets the paid caption.
    const QString caption = suffixes.contains(kind) ? received + suffixes.value(kind) : paid;
    // Side 0 means that another party withheld. On these two forms ALM is the taxpayer's address
    // and ALMLT the other party's.
    return certificate(r, c, caption, Pph15Certificate::side(c.form().kdForm, kind) == 0, text(c, "ALM"),
                       text(c, "ALMLT"));
}
} // namespace

// Kinds 2, 3 and 4 share the received caption and differ only in the suffix.
QString ReportLayouts::f113313(const ReportRequest &r)
{
    cF113313 c;
    return byKind(r, c,
                  QStringLiteral("BUKTI PEMOTONGAN PPh ATAS IMBALAN YANG DIBAYARKAN/TERUTANG KEPADA PERUSAHAAN "
                                 "PELAYARAN DN (FINAL)"),
                  QStringLiteral("BUKTI POTONG PPh ATAS IMBALAN YG DITERIMA/DIPEROLEH OLEH PERUSAHAAN PELAYARAN DN "
                                 "(FINAL)"),
                  {{2, QStringLiteral(" (Dari Indonesia)")},
                   {3, QStringLiteral(" (Dari Luar Indonesia)")},
                   {4, QStringLiteral(" (DIPOTONG PIHAK LAIN)")}});
}

// The suffixes belong to the form: kind 3 here is tax withheld by others, while on F113313 it is
// income from abroad.
QString ReportLayouts::f113314(const ReportRequest &r)
{
    cF113314 c;
    return byKind(r, c,
                  QStringLiteral("BUKTI POTONG PPh ATAS IMBALAN YG DIBAYAR/TERUTANG KEPADA PERUSAHAAN PELAYARAN "
                                 "DAN/ATAU PENERBANGAN LN (FINAL)"),
                  QStringLiteral("BUKTI POTONG PPh ATAS IMBALAN YG DITERIMA/DIPEROLEH OLEH PERUSAHAAN PELAYARAN "
                                 "DAN/ATAU PENERBANGAN LN (FINAL)"),
                  {{2, QStringLiteral(" (DISETOR SENDIRI)")}, {3, QStringLiteral(" (DIPOTONG PIHAK LAIN)")}});
}

// This form has no kind to ask, so the taxpayer is set as the withholder, just as the period
// totals put these certificates on side 1.
QString ReportLayouts::f113315(const ReportRequest &r)
{
    cF113315 c;
    c.OpenRecord(r.npwp, r.noBukti, r.masa, r.tahun, r.pembetulan);
    // The row shows the taxpayer's address as ALMP, the airline's as ALM.
    return certificate(r, c,
                       QStringLiteral("BUKTI PEMOTONGAN PAJAK PENGHASILAN ATAS IMBALAN YANG DIBAYARKAN/TERUTANG KEPADA "
                                      "PERUSAHAAN PENERBANGAN DALAM NEGERI"),
                       false, text(c, "ALMP"), text(c, "ALM"));
}

// Has a layout of its own, since a Pasal 24 row names no second party and no rate. It shows the
// foreign tax beside the credit and closes without a signature.
QString ReportLayouts::pph24(const ReportRequest &r)
{
    cPPh24 c;
    // The document number comes last here, whereas the certificates take it right after the
    // taxpayer's number.
    c.OpenRecord(r.npwp, r.masa, r.tahun, r.pembetulan, r.noBukti);
    QString body = head(r, QStringLiteral("PERHITUNGAN PPh PASAL 24"), false);
    body += block("Pemotong Pajak :", r.npwp, text(c, "NmWP"), text(c, "ALMP"));
    body += table({"No.", "Negara Sumber Penghasilan", "Jumlah Bruto (Rp.)",
                   "Jumlah Pajak Terutang Yang Dibayar Diluar Negeri (Rp.)",
                   "PPh Pasal 24 Yang Dapat Diperhitungkan (Rp.)"},
                  {{cell(QStringLiteral("1.")), cell(text(c, "NegSP")), right(amount(c.GetJmlBruto().toLongLong())),
                    right(amount(c.GetJmlPjkLN().toLongLong())), right(amount(c.GetPPh24().toLongLong()))}});
    // Spells the credit that may be counted, not the tax paid abroad.
    body += QStringLiteral("<p>Terbilang : %1</p>").arg(esc(words(c.GetPPh24().toLongLong())));
    body += QStringLiteral("<p>Keterangan : %1</p>").arg(esc(text(c, "INVOICE")));
    return page(body);
}

/*
 * Builds the HTML pieces that the printed certificates share. A layout calls open() first, since
 * the other pieces read the opened record's fields, then joins opening(), its own table, a total
 * and closing(). The same `otherWithheld` value has to reach opening() and closing(), or the
 * parties and the signer would contradict each other.
 */
#include "library/pph4/Pph4Report.h"

#include "library/documents/CertificateRecord.h"
#include "library/printing/ReportHtml.h"

using namespace ReportHtml;

void Pph4Report::open(CertificateRecord &c, const ReportRequest &r)
{
    c.OpenRecord(r.npwp, r.masa, r.tahun, r.noBukti, r.pembetulan);
}

QString Pph4Report::text(const CertificateRecord &c, const QString &field)
{
    return c.get(field).toString();
}

QString Pph4Report::money(const CertificateRecord &c, const QString &field)
{
    // Read as whole rupiah; an empty or non-numeric field counts as 0.
    return right(amount(c.get(field).toLongLong()));
}

QString Pph4Report::rate(const CertificateRecord &c, const QString &field)
{
    // Qualified, because the plain name would find this namespace's own rate() first; total()
    // below needs the same.
    return right(ReportHtml::rate(c.get(field)));
}

QString Pph4Report::bracketed(qint64 rupiah)
{
    // The sign is dropped before formatting, so no minus stands inside the brackets.
    return rupiah < 0 ? QLatin1Char('(') + amount(-rupiah) + QLatin1Char(')') : amount(rupiah);
}

QString Pph4Report::kindSuffix(int kind)
{
    switch (kind) {
    case 1:
        return QStringLiteral(" (PENYEWA SEBAGAI PEMOTONG PAJAK)");
    case 2:
        return QStringLiteral(" (PPh YANG DISETOR SENDIRI)");
    case 3:
        return QStringLiteral(" (PPh YANG DIPOTONG PIHAK LAIN)");
    default:
        // A kind outside 1 to 3, also the 0 read from an empty field, leaves the caption as it is.
        return QString();
    }
}

QString Pph4Report::opening(const ReportRequest &r, const CertificateRecord &c, const QString &caption,
                            bool otherWithheld)
{
    const auto block = [](const char *title, const QString &npwpDigits, const QString &nama, const QString &alamat) {
        return heading(QString::fromLatin1(title)) +
               table({}, {{cell(QStringLiteral("N.P.W.P")), cell(npwp(npwpDigits))},
                          {cell(QStringLiteral("Nama")), cell(nama)},
                          {cell(QStringLiteral("Alamat")), cell(alamat)}});
    };
    // Both arrays keep the order number, name, address, so exchanging the two pointers below
    // exchanges whole parties.
    const QString own[] = {r.npwp, text(c, QStringLiteral("NmWP")), text(c, QStringLiteral("ALM"))};
    const QString other[] = {text(c, QStringLiteral("NPWPLT")), text(c, QStringLiteral("NmWPLT")),
                             text(c, QStringLiteral("ALMLT"))};
    const QString *withholder = otherWithheld ? other : own;
    const QString *withheld = otherWithheld ? own : other;
    QString h = head(r, caption, false);
    h += block("Pemotong Pajak :", withholder[0], withholder[1], withholder[2]);
    h += block("Wajib Pajak Dipotong :", withheld[0], withheld[1], withheld[2]);
    h += table({}, {{cell(QStringLiteral("Nomor Bukti")), cell(text(c, QStringLiteral("NOBUKTI")))},
                    {cell(QStringLiteral("Tanggal Pemotongan")), cell(date(c.GetTanggal()))}});
    return h;
}

QString Pph4Report::total(qint64 rupiah)
{
    return ReportHtml::total(QStringLiteral("Jumlah"), rupiah);
}

QString Pph4Report::closing(const CertificateRecord &c, bool otherWithheld)
{
    return QStringLiteral("<p>Keterangan : %1</p>").arg(esc(text(c, QStringLiteral("INVOICE")))) +
           signature(c.GetTanggal(), 4, !otherWithheld);
}

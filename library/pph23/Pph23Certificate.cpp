/*
 * Turns a table of income rows into form fields, rules and computed taxes, and keeps the
 * attachment in step with its certificate. The same Row entries should go to addRowFields,
 * addRowRules and recalcRows, since all three read the cell names from them. The save and delete
 * hooks pass the document key on to cF113318 with the parent article given at construction.
 */
#include "library/pph23/Pph23Certificate.h"

#include "library/pph23/cF113318.h"

#include "library/core/Scaled.h"

Pph23Certificate::Pph23Certificate(const CertificateForm &form, int attachmentParent)
    : CertificateRecord(form), m_attachmentParent(attachmentParent)
{
}

void Pph23Certificate::addRowFields(CertificateForm &form, std::span<const Row> rows)
{
    for (const Row &r : rows) {
        form.fields << Fields::amount(r.gross);
        if (r.net)
            form.fields << Fields::percent(r.net);
        form.fields << Fields::rate(r.rate) << Fields::amount(r.tax);
    }
}

void Pph23Certificate::addRowRules(CertificateForm &form, std::span<const Row> rows)
{
    using namespace CertificateRules;
    const QString netTooLow =
        QStringLiteral("Perkiraan Penghasilan Netto Tidak Boleh Lebih Kecil Atau Sama Dengan Nol");
    const TaxWords words = TaxWords::of(QStringLiteral("Dipotong"), QStringLiteral("Jumlah Penghasilan Bruto"));
    for (const Row &r : rows) {
        const QString gross = QString::fromLatin1(r.gross);
        if (r.net)
            form.rules << rate(QString::fromLatin1(r.net), gross, netTooLow);
        form.rules << rate(QString::fromLatin1(r.rate), gross)
                   << CertificateRules::tax(gross, QString::fromLatin1(r.tax), words);
    }
}

CertificateRule Pph23Certificate::dateRule()
{
    return CertificateRules::date(QStringLiteral("Tanggal Bukti Pemotongan Tidak Valid"));
}

CertificateRule Pph23Certificate::completeRule(const QString &total)
{
    return CertificateRules::complete(total, CertificateRules::incompleteWithTax());
}

qint64 Pph23Certificate::recalcRows(std::span<const Row> rows)
{
    qint64 total = 0;
    for (const Row &r : rows) {
        const QString gross = QString::fromLatin1(r.gross), rate = QString::fromLatin1(r.rate),
                      tax = QString::fromLatin1(r.tax);
        // The net percentage joins the inputs where the row has one, so that setting it again also
        // renews a typed tax.
        QStringList inputs = {gross, rate};
        if (r.net)
            inputs << QString::fromLatin1(r.net);
        if (derive(tax, inputs)) {
            // Rates and percentages in hundredths: one rounding at the end.
            __int128 product = __int128(amount(gross)) * hundredths(rate);
            // Gross 1,000,000 at 15 % is 1,000,000 × 1500 / 10,000 = 150,000. With a net income of
            // 50 % it is 1,000,000 × 1500 × 5000 / 100,000,000 = 75,000. The product is 128 bits
            // wide because two factors of up to 10,000 would overflow 64 bits from a gross of
            // about 92 billion.
            qint64 divisor = 10000;
            if (r.net) {
                product *= hundredths(QString::fromLatin1(r.net));
                divisor = 100000000;
            }
            putAmount(tax, Scaled::divRound(product, divisor));
        }
        // Added outside the branch, so a typed tax that was not derived counts too.
        total += amount(tax);
    }
    return total;
}

void Pph23Certificate::postSaved(const DocumentKey &before, const DocumentKey &after)
{
    cF113318::follow(before, after, m_attachmentParent, rsData());
}

void Pph23Certificate::postDeleted(const DocumentKey &key)
{
    cF113318::dropFor(key, m_attachmentParent);
}

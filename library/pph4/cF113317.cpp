/*
 * Declares the bond certificate, gives a new record its rate and dates, and recalculates in a
 * chain: discount from the two prices, sum from discount and interest, tax from sum, rate and
 * periods. Discount and tax are replaced only when derive returns true, while the sum is written
 * on each recalculation. The rules check the periods and judge the tax by the same flag that the
 * calculation reads.
 */
#include "library/pph4/cF113317.h"

#include "library/core/Scaled.h"

namespace {
// Drives both the field definitions and the starting values, so a name added here gets both; the
// accessors in the header spell the names out separately.
const char *const BondDates[] = {"TglJatuhTempo", "TglPerolehan", "TglPenjualan"};

FieldDef date(const char *name)
{
    FieldDef f;
    f.name = QString::fromLatin1(name);
    f.kind = FieldKind::Date;
    return f;
}

CertificateForm makeForm()
{
    CertificateForm f = Pph4Certificate::familyForm("F113317", "07");
    f.fields << Fields::text("a1", 50) << Fields::amount("b1") << Fields::text("c1", 50) << Fields::rate("d1", 3);
    for (const char *d : BondDates)
        f.fields << date(d);
    f.fields << Fields::amount("h1") << Fields::amount("i1") << Fields::signedAmount("j2") << Fields::amount("k2")
             << Fields::derived(Fields::signedAmount("Jml")) << Fields::rate("TARIF")
             << Fields::count("HoldingPeriode", 0, 999) << Fields::count("TimePeriode", 0, 999)
             << Fields::signedAmount("PPhFinal") << Fields::flag("TidakDipotong");
    using namespace CertificateRules;
    const QString holding = QStringLiteral("HoldingPeriode"), time = QStringLiteral("TimePeriode");
    f.rules << Pph4Certificate::dateRule()
            << required(QStringLiteral("a1"), QStringLiteral("Nama Obligasi Harus Diisi"))
            << required(QStringLiteral("c1"), QStringLiteral("Nomor Seri Obligasi Harus Diisi"))
            << rate(QStringLiteral("d1"), QString()) << rate(QStringLiteral("TARIF"), QString())
            << custom([holding, time](const CertificateRecord &r) -> CertificateRefusal {
                   // The first failing check is the one reported. Holding 45 with time 30 passes
                   // the two zero checks and is refused by the third; equal periods pass.
                   if (amount(r, holding) <= 0)
                       return {QStringLiteral("Holding Periode Tidak Boleh Lebih Kecil Atau Sama Dengan Nol Hari"),
                               holding};
                   if (amount(r, time) <= 0)
                       return {QStringLiteral("Time Periode Tidak Boleh Lebih Kecil Atau Sama Dengan Nol Hari"), time};
                   if (amount(r, time) < amount(r, holding))
                       return {QStringLiteral("Time Periode Tidak Boleh Lebih Kecil Dari Holding Periode"), time};
                   return {};
               })
            << custom([](const CertificateRecord &r) -> CertificateRefusal {
                   // A final tax of 0 or less only when it is not withheld.
                   const bool complete = !text(r, QStringLiteral("NOBUKTI")).isEmpty() &&
                                         !text(r, QStringLiteral("NmWPLT")).isEmpty() &&
                                         !text(r, QStringLiteral("ALMLT")).isEmpty() &&
                                         cF113317::taxAccepted(amount(r, QStringLiteral("TidakDipotong")) == 1,
                                                               amount(r, QStringLiteral("PPhFinal")));
                   return complete ? CertificateRefusal()
                                   : CertificateRefusal{Pph4Certificate::incomplete(), QString(), true};
               });
    return f;
}
} // namespace

const CertificateForm &cF113317::Form()
{
    static const CertificateForm form = makeForm();
    return form;
}

cF113317::cF113317() : Pph4Certificate(Form()) {}

QDate cF113317::dateOf(const QString &field) const
{
    // Ten characters hold yyyy-MM-dd, so a time part after the date does not spoil the parsing.
    // Empty or malformed text gives an invalid QDate.
    return QDate::fromString(get(field).toString().left(10), Qt::ISODate);
}

void cF113317::InitNew()
{
    CertificateRecord::InitNew();
    putRate(QStringLiteral("TARIF"), tariff(QStringLiteral("Tarif")));
    // The bond's dates start on the certificate's date.
    const QVariant day = get(QStringLiteral("Dtp"));
    for (const char *d : BondDates)
        put(QString::fromLatin1(d), day);
}

void cF113317::Recalc(int)
{
    const QString h = QStringLiteral("h1"), i = QStringLiteral("i1"), j = QStringLiteral("j2"),
                  k = QStringLiteral("k2");
    // The discount must be settled before the sum reads it. When derive returns false, the stored
    // j2 stays and enters the sum. Prices h1 = 1,000 and i1 = 980 give -20, hence the signed
    // field.
    if (derive(j, {h, i}))
        putAmount(j, amount(i) - amount(h));
    const qint64 sum = amount(j) + amount(k);
    putAmount(QStringLiteral("Jml"), sum);
    const QString tax = QStringLiteral("PPhFinal");
    if (derive(tax, {QStringLiteral("TARIF"), QStringLiteral("HoldingPeriode"), QStringLiteral("TimePeriode"), h, i, j,
                     k, QStringLiteral("TidakDipotong")})) {
        const qint64 time = amount(QStringLiteral("TimePeriode"));
        // The field's range admits a time of 0, by which the division below could not divide.
        if (count(QStringLiteral("TidakDipotong")) == 1 || time == 0) {
            putAmount(tax, 0);
        } else {
            // rate × holding × sum / (10,000 × time), rounded half away from zero once.
            const __int128 n =
                __int128(hundredths(QStringLiteral("TARIF"))) * amount(QStringLiteral("HoldingPeriode")) * sum;
            // A rate of 15% is 1,500 hundredths: with holding 30, time 180 and sum 1,000,000, n is
            // 45,000,000,000 and the divisor 1,800,000, giving 25,000. The product is 128 bits
            // wide because at that rate and 999 days a sum above some 6.1 trillion would overflow
            // 64 bits.
            putAmount(tax, Scaled::divRound(n, 10000 * time));
        }
    }
}

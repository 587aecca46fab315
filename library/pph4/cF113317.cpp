#include "library/pph4/cF113317.h"

#include "library/core/Scaled.h"

namespace {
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

QString cF113317::refusal() const
{
    return taxAccepted(count(QStringLiteral("TidakDipotong")) == 1, amount(QStringLiteral("PPhFinal"))) ? QString()
                                                                                                       : incomplete();
}

void cF113317::Recalc(int)
{
    const QString h = QStringLiteral("h1"), i = QStringLiteral("i1"), j = QStringLiteral("j2"), k = QStringLiteral("k2");
    if (derive(j, {h, i}))
        putAmount(j, amount(i) - amount(h));
    const qint64 sum = amount(j) + amount(k);
    putAmount(QStringLiteral("Jml"), sum);
    const QString tax = QStringLiteral("PPhFinal");
    if (derive(tax, {QStringLiteral("TARIF"), QStringLiteral("HoldingPeriode"), QStringLiteral("TimePeriode"), h, i, j,
                     k, QStringLiteral("TidakDipotong")})) {
        const qint64 time = amount(QStringLiteral("TimePeriode"));
        if (count(QStringLiteral("TidakDipotong")) == 1 || time == 0) {
            putAmount(tax, 0);
        } else {
            // rate × holding × sum / (10,000 × time), rounded half away from zero once.
            const __int128 n = __int128(hundredths(QStringLiteral("TARIF"))) * amount(QStringLiteral("HoldingPeriode")) * sum;
            putAmount(tax, Scaled::divRound(n, 10000 * time));
        }
    }
}

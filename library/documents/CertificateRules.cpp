#include "library/documents/CertificateRules.h"

#include "library/core/Scaled.h"
#include "library/documents/CertificateRecord.h"

#include <QDate>

TaxWords TaxWords::of(const QString &verb, const QString &against, bool checkZero)
{
    const QString above = QStringLiteral("PPh Yang %1 Tidak Boleh Lebih Besar Atau Sama Dengan %2").arg(verb, against);
    return {checkZero ? QStringLiteral("PPh Yang %1 Tidak Boleh Lebih Kecil Atau Sama Dengan Nol").arg(verb)
                      : QString(),
            above, above};
}

QString TaxWords::refusal(qint64 gross, qint64 tax) const
{
    if (!zeroOrLess.isEmpty() && gross != 0 && tax <= 0)
        return zeroOrLess;
    if (gross != 0 && tax >= gross)
        return notBelowGross;
    if (gross == 0 && tax > 0)
        return withoutGross;
    if (nilRefused && gross == 0 && tax == 0)
        return notBelowGross;
    return QString();
}

CertificateRefusal CertificateRule::refusal(const CertificateRecord &r) const
{
    using CertificateRules::amount;
    using CertificateRules::value;
    const auto textOf = [&r](const QString &f) { return CertificateRules::text(r, f); };
    switch (kind) {
    case Kind::Date:
        return refusalOfDay(QDate::fromString(textOf(field).left(10), Qt::ISODate), r.key().msPajak, r.key().thPajak);
    case Kind::Tax: {
        if (!field.isEmpty() && !textOf(field).isEmpty())
            return {};
        const QString why = words.refusal(amount(r, gross), amount(r, tax));
        return why.isEmpty() ? CertificateRefusal() : CertificateRefusal{why, tax};
    }
    case Kind::Rate: {
        const FieldDef *f = r.fieldOf(field);
        if (!gross.isEmpty() && amount(r, gross) == 0)
            return {};
        return Scaled::readOr0(value(r, field), f ? f->places : 2) > 0 ? CertificateRefusal()
                                                                       : CertificateRefusal{text, field};
    }
    case Kind::Required:
        return textOf(field).isEmpty() ? CertificateRefusal{text, field} : CertificateRefusal();
    case Kind::Complete:
        for (const QString &c : cells)
            if (textOf(c).isEmpty())
                return {text, QString(), true};
        if (!total.isEmpty() && amount(r, total) <= 0)
            return {text, QString(), true};
        return {};
    case Kind::Custom:
        return check ? check(r) : CertificateRefusal();
    }
    return {};
}

CertificateRefusal CertificateRule::refusalOfDay(const QDate &d, int month, int year) const
{
    if (d.isValid() && d.month() == month && d.year() == year)
        return {};
    return {text, field};
}

QString CertificateRules::rateText()
{
    return QStringLiteral("Tarif Tidak Boleh Lebih Kecil Atau Sama Dengan Nol");
}

QString CertificateRules::rateAboveZero(qint64 rate)
{
    return rate <= 0 ? rateText() : QString();
}

QString CertificateRules::incompleteIdentity()
{
    return QStringLiteral(
        "Nomor Bukti Pemotongan dan/atau Identitas Wajib Pajak Dipotong Harus Diisi Dengan Lengkap !");
}

QString CertificateRules::incompleteWithTax()
{
    return QStringLiteral("*  ") + incompleteIdentity() +
           QStringLiteral("\r\n** Jumlah Pajak Penghasilan Tidak Boleh Lebih Kecil Atau Sama Dengan Nol ");
}

CertificateRule CertificateRules::date(const QString &text, const QString &field)
{
    return {.kind = CertificateRule::Kind::Date, .text = text, .field = field};
}

CertificateRule CertificateRules::tax(const QString &gross, const QString &tax, const TaxWords &words,
                                      const QString &unless)
{
    return {.kind = CertificateRule::Kind::Tax, .field = unless, .gross = gross, .tax = tax, .words = words};
}

CertificateRule CertificateRules::rate(const QString &rate, const QString &gross, const QString &text)
{
    return {.kind = CertificateRule::Kind::Rate, .text = text, .field = rate, .gross = gross};
}

CertificateRule CertificateRules::required(const QString &field, const QString &text)
{
    return {.kind = CertificateRule::Kind::Required, .text = text, .field = field};
}

CertificateRule CertificateRules::complete(const QString &total, const QString &text, const QStringList &more)
{
    return {.kind = CertificateRule::Kind::Complete,
            .text = text,
            .cells = QStringList{QStringLiteral("NOBUKTI"), QStringLiteral("NmWPLT"), QStringLiteral("ALMLT")} + more,
            .total = total};
}

CertificateRule CertificateRules::custom(std::function<CertificateRefusal(const CertificateRecord &)> check)
{
    return {.kind = CertificateRule::Kind::Custom, .check = std::move(check)};
}

CertificateRefusal CertificateRules::check(const QList<CertificateRule> &rules, const CertificateRecord &r)
{
    for (const CertificateRule &rule : rules)
        if (CertificateRefusal why = rule.refusal(r); why.refused())
            return why;
    return {};
}

CertificateRefusal CertificateRules::checkDay(const QList<CertificateRule> &rules, const QDate &d, int month, int year)
{
    for (const CertificateRule &rule : rules)
        if (rule.kind == CertificateRule::Kind::Date)
            if (CertificateRefusal why = rule.refusalOfDay(d, month, year); why.refused())
                return why;
    return {};
}

const CertificateRule *CertificateRules::taxRule(const QList<CertificateRule> &rules, const QString &tax)
{
    for (const CertificateRule &rule : rules)
        if (rule.kind == CertificateRule::Kind::Tax && rule.tax.compare(tax, Qt::CaseInsensitive) == 0)
            return &rule;
    return nullptr;
}

QVariant CertificateRules::value(const CertificateRecord &r, const QString &field)
{
    return r.storedCell(field);
}

qint64 CertificateRules::amount(const CertificateRecord &r, const QString &field)
{
    return Scaled::readOr0(value(r, field), 0);
}

qint64 CertificateRules::hundredths(const CertificateRecord &r, const QString &field)
{
    return Scaled::readOr0(value(r, field), 2);
}

QString CertificateRules::text(const CertificateRecord &r, const QString &field)
{
    return value(r, field).toString().trimmed();
}

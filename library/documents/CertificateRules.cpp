/*
 * Decides whether a certificate may be stored by running a list of rules over its cells until one
 * refuses. The factory functions near the end fill CertificateRule values, and refusalBy() judges
 * them, reading cells through a callback. Two routes supply that callback:
 * CertificateRule::refusal() looks each cell up by name, while BoundRules finds the places once
 * and then reads by place. Sharing refusalBy() keeps the two routes in agreement. A refusal with
 * an empty text counts as accepted, so a rule can refuse only if it carries words.
 */
#include "library/documents/CertificateRules.h"

#include "library/core/Scaled.h"
#include "library/documents/CertificateRecord.h"

#include <QDate>

// The same sentence serves a tax not below its gross and a tax without a gross. With `checkZero`
// false the first text stays empty, which makes refusal() skip its test for a tax of 0 or less.
TaxWords TaxWords::of(const QString &verb, const QString &against, bool checkZero)
{
    const QString above = QStringLiteral("PPh Yang %1 Tidak Boleh Lebih Besar Atau Sama Dengan %2").arg(verb, against);
    return {checkZero ? QStringLiteral("PPh Yang %1 Tidak Boleh Lebih Kecil Atau Sama Dengan Nol").arg(verb)
                      : QString(),
            above, above};
}

// The order decides which words are given. With a gross of 1000, a tax of 0 gets the zero words if
// there are any, 1000 gets the not-below-gross words and 999 passes. With a gross of 0, a tax of 5
// gets the words for a missing gross.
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

namespace {
// The day a date cell holds as QDate reads the first ten characters of its
// text trimmed in the ISO form: the stored form ("2007-05-10") read straight.
QDate dayOf(const QVariant &v)
{
    if (v.typeId() == QMetaType::QString) {
        const QString &t = *static_cast<const QString *>(v.constData());
        const auto digit = [&t](int i) { return t.at(i) >= u'0' && t.at(i) <= u'9'; };
        // The length is tested first so that the fixed positions read after it exist. Text of any
        // other shape goes to the general parse below.
        if (t.size() == 10 && t.at(4) == u'-' && t.at(7) == u'-' && digit(0) && digit(1) && digit(2) && digit(3) &&
            digit(5) && digit(6) && digit(8) && digit(9)) {
            const auto number = [&t](int from, int length) {
                int n = 0;
                for (int i = from; i < from + length; ++i)
                    n = n * 10 + (t.at(i).unicode() - u'0');
                return n;
            };
            const int year = number(0, 4);
            // A day that does not exist, such as 2007-02-30, gives an invalid QDate here, and
            // refusalOfDay() refuses that like a day outside the period.
            return year == 0 ? QDate() : QDate(year, number(5, 2), number(8, 2)); // no year 0, as QDate reads it
        }
    }
    // Cutting to ten characters drops a time part: "2007-05-10T00:00:00" is read as 2007-05-10. An
    // empty cell gives an invalid date.
    return QDate::fromString(v.toString().trimmed().left(10), Qt::ISODate);
}

// The cells a rule reads, by what it reads them for.
enum class Role { Field, Gross, Tax, Total, Cell };

// The refusal of `rule` for `r`, its cells read by `value(role, i)` (`i`: the
// place among `cells`), a Rate rule's rate in `ratePlaces`.
template <typename Value>
CertificateRefusal refusalBy(const CertificateRule &rule, const CertificateRecord &r, const Value &value,
                             int ratePlaces)
{
    using Kind = CertificateRule::Kind;
    // Whether the text would be empty trimmed, a text cell read in place.
    const auto blank = [&value](Role role, qsizetype i = 0) {
        // The callback may return a reference or a temporary; binding to a const reference keeps
        // either one alive until the test is done. A numeric 0 becomes the text "0" and so is not
        // blank.
        const QVariant &v = value(role, i);
        if (v.typeId() == QMetaType::QString)
            return QStringView(*static_cast<const QString *>(v.constData())).trimmed().isEmpty();
        return v.toString().trimmed().isEmpty();
    };
    const auto amountOf = [&value](Role role) { return Scaled::readOr0(value(role, 0), 0); };
    switch (rule.kind) {
    case Kind::Date:
        return rule.refusalOfDay(dayOf(value(Role::Field, 0)), r.key().msPajak, r.key().thPajak);
    case Kind::Tax: {
        // In a Tax rule `field` names the cell that lifts the check, not the cell at fault; a
        // refusal therefore points at `rule.tax`.
        if (!rule.field.isEmpty() && !blank(Role::Field))
            return {};
        const QString why = rule.words.refusal(amountOf(Role::Gross), amountOf(Role::Tax));
        return why.isEmpty() ? CertificateRefusal() : CertificateRefusal{why, rule.tax};
    }
    case Kind::Rate:
        // With no gross cell named, the rate is checked in every case; otherwise a gross of 0
        // lifts the rule, so a certificate without an amount may leave its rate at 0.
        if (!rule.gross.isEmpty() && amountOf(Role::Gross) == 0)
            return {};
        return Scaled::readOr0(value(Role::Field, 0), ratePlaces) > 0 ? CertificateRefusal()
                                                                      : CertificateRefusal{rule.text, rule.field};
    case Kind::Required:
        return blank(Role::Field) ? CertificateRefusal{rule.text, rule.field} : CertificateRefusal();
    case Kind::Complete:
        // Both refusals of this kind name no cell and set `incomplete`, so the caller can tell an
        // unfinished certificate from a wrong value. The total is looked at only once every listed
        // text is filled.
        for (qsizetype i = 0; i < rule.cells.size(); ++i)
            if (blank(Role::Cell, i))
                return {rule.text, QString(), true};
        if (!rule.total.isEmpty() && amountOf(Role::Total) <= 0)
            return {rule.text, QString(), true};
        return {};
    case Kind::Custom:
        // Calling an empty std::function would throw, so a Custom rule without a check accepts.
        // Custom is also the default kind, which makes a default-built rule refuse nothing.
        return rule.check ? rule.check(r) : CertificateRefusal();
    }
    return {};
}

// Turns a role into the cell name the rule holds for it; `i` counts only for Role::Cell and must
// then be within `cells`. The result refers into `rule`, which has to outlive it.
const QString &nameOf(const CertificateRule &rule, Role role, qsizetype i)
{
    switch (role) {
    case Role::Field:
        return rule.field;
    case Role::Gross:
        return rule.gross;
    case Role::Tax:
        return rule.tax;
    case Role::Total:
        return rule.total;
    case Role::Cell:
        break;
    }
    return rule.cells.at(i);
}

// Both routes take the places of a rate from here, so they scale it alike. A field the form does
// not define is read with 2 places, and for other kinds the result is not used.
int ratePlaces(const CertificateRule &rule, const CertificateRecord &r)
{
    if (rule.kind != CertificateRule::Kind::Rate)
        return 2;
    const FieldDef *f = r.fieldOf(rule.field);
    return f ? f->places : 2;
}
} // namespace

CertificateRefusal CertificateRule::refusal(const CertificateRecord &r) const
{
    const auto value = [this, &r](Role role, qsizetype i) { return r.storedCell(nameOf(*this, role, i)); };
    return refusalBy(*this, r, value, ratePlaces(*this, r));
}

// Keeps its own copy of the rules, with one Bound per rule in the same order, since check() pairs
// the two by index. An empty name gets -1 without a lookup. The places come from the form of `r`,
// so the records checked later must have the same field layout.
BoundRules::BoundRules(const QList<CertificateRule> &rules, const CertificateRecord &r) : m_rules(rules)
{
    const auto slot = [&r](const QString &name) { return name.isEmpty() ? -1 : r.storedSlot(name); };
    m_bound.reserve(size_t(m_rules.size()));
    for (const CertificateRule &rule : m_rules) {
        Bound b;
        b.field = slot(rule.field);
        b.gross = slot(rule.gross);
        b.tax = slot(rule.tax);
        b.total = slot(rule.total);
        for (const QString &c : rule.cells)
            b.cells.push_back(slot(c));
        b.places = ratePlaces(rule, r);
        m_bound.push_back(std::move(b));
    }
}

CertificateRefusal BoundRules::check(const CertificateRecord &r) const
{
    // The callback hands out a reference to this variable, and the next read by name overwrites
    // it. That works because refusalBy() finishes with each cell before it asks for another; code
    // there must not hold two cells at once.
    QVariant byName; // a cell the form lacks, read by its name
    const CertificateRecord::Cells cells = r.inPlace();
    for (qsizetype k = 0; k < m_rules.size(); ++k) {
        const CertificateRule &rule = m_rules.at(k);
        const Bound &b = m_bound[size_t(k)];
        const auto value = [&](Role role, qsizetype i) -> const QVariant & {
            int at = -1;
            switch (role) {
            case Role::Field:
                at = b.field;
                break;
            case Role::Gross:
                at = b.gross;
                break;
            case Role::Tax:
                at = b.tax;
                break;
            case Role::Total:
                at = b.total;
                break;
            case Role::Cell:
                at = b.cells[size_t(i)];
                break;
            }
            if (at >= 0)
                return cells.at(at);
            // A negative place falls back to the lookup by name that CertificateRule::refusal()
            // uses, so an unbound cell is judged the same way on both routes.
            byName = r.storedCell(nameOf(rule, role, i));
            return byName;
        };
        if (CertificateRefusal why = refusalBy(rule, r, value, b.places); why.refused())
            return why;
    }
    return {};
}

// For month 5 of 2007, 2007-05-31 passes, while 2007-06-01, 2006-05-31 and an invalid date are
// refused. Taking the day as an argument lets checkDay() test a date that is not in the record.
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

// Has the same limit as a Rate rule, 0 refused and 1 accepted, but knows no gross that could lift
// it.
QString CertificateRules::rateAboveZero(qint64 rate)
{
    return rate <= 0 ? rateText() : QString();
}

QString CertificateRules::incompleteIdentity()
{
    return QStringLiteral(
        "Nomor Bukti Pemotongan dan/atau Identitas Wajib Pajak Dipotong Harus Diisi Dengan Lengkap !");
}

// The first line is built from incompleteIdentity(), so a change of wording there shows in both
// messages.
QString CertificateRules::incompleteWithTax()
{
    return QStringLiteral("*  ") + incompleteIdentity() +
           QStringLiteral("\r\n** Jumlah Pajak Penghasilan Tidak Boleh Lebih Kecil Atau Sama Dengan Nol ");
}

CertificateRule CertificateRules::date(const QString &text, const QString &field)
{
    return {.kind = CertificateRule::Kind::Date, .text = text, .field = field};
}

// `unless` is stored in `field`, where the Tax case looks for the cell that lifts the rule; left
// empty, the tax is checked in every case.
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

// The three identity cells are tested before those in `more`. An empty `total` leaves only the
// texts to be checked.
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

// The order of the list matters: when several rules would refuse, only the first one's words and
// cell are returned, and the later rules are not run.
CertificateRefusal CertificateRules::check(const QList<CertificateRule> &rules, const CertificateRecord &r)
{
    for (const CertificateRule &rule : rules)
        if (CertificateRefusal why = rule.refusal(r); why.refused())
            return why;
    return {};
}

// Needs no record, because the day and the period are given; rules of other kinds are passed over.
CertificateRefusal CertificateRules::checkDay(const QList<CertificateRule> &rules, const QDate &d, int month, int year)
{
    for (const CertificateRule &rule : rules)
        if (rule.kind == CertificateRule::Kind::Date)
            if (CertificateRefusal why = rule.refusalOfDay(d, month, year); why.refused())
                return why;
    return {};
}

// The pointer leads into `rules`, so it holds only while that list lives and is not changed. If
// several rules name the tax, the first is returned.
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

// Tries the cell's place first and turns to the name only when the record has none; both ways read
// with 0 places, as refusalBy() reads its amounts.
qint64 CertificateRules::amount(const CertificateRecord &r, const QString &field)
{
    if (const int slot = r.storedSlot(field); slot >= 0)
        return Scaled::readOr0(r.storedAt(slot), 0); // read in place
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

/*
 * Describes, checks and computes a certificate with eight income rows for two kinds of recipient.
 * RowNames drives everything: field names, rules and the loops of InitNew() and Recalc() are all
 * made from it. The kind is fixed when the record is added, and InitNew() takes the rate from it.
 * Recalc() works by field slots looked up once from the finished form, and an exemption letter
 * turns a row's tax to 0.
 */
#include "library/pph4/cF113310.h"

#include <vector>

namespace {
// The order matters: the first six rows carry a letter and the first five a place, and both are
// tested by index alone. A row inserted among them shifts those limits and the index that
// GetNoSKB() and skbRow() take.
const QStringList RowNames = {QStringLiteral("1A"), QStringLiteral("1B"), QStringLiteral("1C"), QStringLiteral("2"),
                              QStringLiteral("3"),  QStringLiteral("4"),  QStringLiteral("5"),  QStringLiteral("6")};
constexpr int ExemptRows = 6; // 1a to 4
constexpr int PlaceRows = 5;  // 1a to 3

QString cell(const QString &row, int column)
{
    return QLatin1Char('B') + row + QString::number(column);
}

// The names of row i's cells 3 to 5 and of its letter, made once: the
// computation asks for them certificate after certificate.
struct RowCells
{
    QString gross, rate, tax, letter;
};
// The index is not checked here; callers keep it within 0 to 7.
const RowCells &cellsOf(int i)
{
    // A letter name is made for rows 5 and 6 as well, although the form has no such field.
    static const std::vector<RowCells> all = [] {
        std::vector<RowCells> v;
        for (const QString &row : RowNames)
            v.push_back({cell(row, 3), cell(row, 4), cell(row, 5), QStringLiteral("NoSKB") + row});
        return v;
    }();
    return all[size_t(i)];
}

// The same cells by their places among the form's fields (the letter -1 for
// a row without one), and the total's.
struct RowSlots
{
    int gross, rate, tax, letter;
};
struct Slots
{
    std::vector<RowSlots> rows;
    int total;
};
// Needs the finished Form(), so makeForm() must not call it: that would enter the form's static
// initialisation a second time.
const Slots &places()
{
    static const Slots all = [] {
        const CertificateForm &f = cF113310::Form();
        Slots s;
        for (int i = 0; i < RowNames.size(); ++i) {
            const RowCells &c = cellsOf(i);
            s.rows.push_back({f.slotOf(c.gross), f.slotOf(c.rate), f.slotOf(c.tax), f.slotOf(c.letter)});
        }
        s.total = f.slotOf(QStringLiteral("JmlB5"));
        return s;
    }();
    return all;
}

CertificateForm makeForm()
{
    CertificateForm f = Pph4Certificate::familyForm("F113310", "03");
    FieldDef kind = Fields::count("OPTWP", 1, 2);
    kind.settable = false; // the kind AddNew was given
    f.fields << kind;
    f.kindField = kind.name;
    for (const QString &row : RowNames) {
        // Only row 6 has a column 2, the text that names its income.
        if (row == QLatin1String("6"))
            f.fields << Pph4Certificate::named(Fields::text("", 50), cell(row, 2));
        f.fields << Pph4Certificate::named(Fields::amount(""), cell(row, 3))
                 << Pph4Certificate::named(Fields::rate(""), cell(row, 4))
                 << Pph4Certificate::named(Fields::amount(""), cell(row, 5));
    }
    for (int i = 0; i < ExemptRows; ++i)
        f.fields << Pph4Certificate::named(Fields::text("", 100), QStringLiteral("NoSKB") + RowNames[i]);
    for (int i = 0; i < PlaceRows; ++i)
        f.fields << Pph4Certificate::named(Fields::flag(""), QStringLiteral("DN") + RowNames[i])
                 << Pph4Certificate::named(Fields::flag(""), QStringLiteral("LN") + RowNames[i]);
    f.fields << Fields::derived(Fields::amount("JmlB5"));
    using namespace CertificateRules;
    TaxWords words = TaxWords::of(QStringLiteral("Dipotong"), QStringLiteral("Jumlah Bruto"));
    words.notBelowGross += QLatin1Char(' ');
    f.rules << Pph4Certificate::dateRule();
    for (int i = 0; i < RowNames.size(); ++i) {
        const QString &row = RowNames[i];
        f.rules << rate(cell(row, 4), cell(row, 3));
        if (row == QLatin1String("6")) // its income is named when it is taxed
            f.rules << custom([](const CertificateRecord &r) -> CertificateRefusal {
                const QString name = QStringLiteral("B62");
                // B62 may stay empty as long as B65 is 0; the rule refuses only a taxed row
                // without a name.
                if (text(r, name).isEmpty() && amount(r, QStringLiteral("B65")) > 0)
                    return {QStringLiteral("Jenis Penghasilan Harus Diisi"), name};
                return {};
            });
        // A row under an exemption letter is taxed 0.
        f.rules << tax(cell(row, 3), cell(row, 5), words, i < ExemptRows ? QStringLiteral("NoSKB") + row : QString());
    }
    // Complete: the number, the counterparty and a gross somewhere (the
    // names made once: the rule is asked certificate after certificate).
    f.rules << custom([](const CertificateRecord &r) -> CertificateRefusal {
        static const QString identity[] = {QStringLiteral("NOBUKTI"), QStringLiteral("NmWPLT"),
                                           QStringLiteral("ALMLT")};
        // One sum serves both tests: an empty identity field sets it to 0. A gross of 5,000,000
        // with an empty ALMLT is thus refused just like a certificate without any gross.
        qint64 gross = 0;
        for (int i = 0; i < RowNames.size(); ++i)
            gross += amount(r, cellsOf(i).gross);
        for (const QString &c : identity)
            if (text(r, c).isEmpty())
                gross = 0;
        return gross == 0 ? CertificateRefusal{Pph4Certificate::incomplete(), QString(), true} : CertificateRefusal();
    });
    return f;
}
} // namespace

const CertificateForm &cF113310::Form()
{
    static const CertificateForm form = makeForm();
    return form;
}

const QStringList &cF113310::Rows()
{
    return RowNames;
}

QString cF113310::skbRow(int index)
{
    // value() gives an empty string for an index outside the list, where operator[] would not
    // allow one.
    return RowNames.value(index);
}

cF113310::cF113310() : Pph4Certificate(Form()) {}

void cF113310::InitNew()
{
    CertificateRecord::InitNew();
    // The kind must already be set at this point, since both the tariff and the place flags depend
    // on it.
    const bool resident = kind() == 1;
    const qint64 rate = tariff(resident ? QStringLiteral("WP DN") : QStringLiteral("WP LN"));
    for (const QString &row : RowNames)
        putRate(cell(row, 4), rate);
    // A resident's deposits are held in the country until the user says otherwise.
    for (int i = 0; i < PlaceRows; ++i) {
        // A non-resident starts with both place flags at 0.
        put(QStringLiteral("DN") + RowNames[i], resident ? 1 : 0);
        put(QStringLiteral("LN") + RowNames[i], 0);
    }
}

QString cF113310::GetNoSKB(int index) const
{
    // Indexes 6 and 7 are real rows but have no letter field, so they are turned away before get()
    // is asked for one.
    if (index < 0 || index >= ExemptRows)
        return QString();
    return get(cellsOf(index).letter).toString().trimmed();
}

void cF113310::Recalc(int)
{
    const Slots &s = places();
    qint64 total = 0;
    for (int i = 0; i < RowNames.size(); ++i) {
        const RowSlots &c = s.rows[size_t(i)];
        if (i < ExemptRows) {
            // The letter is passed with gross and rate because the tax depends on all three. The
            // rate goes in as hundredths: 10,000,000 at 20.00 is computed with 2000 and gives
            // 2,000,000, or 0 once a letter is filled in.
            if (deriveAt(c.tax, {c.gross, c.rate, c.letter}))
                putAmountAt(c.tax,
                            blankAt(c.letter) ? Pph4Certificate::tax(amountAt(c.gross), hundredthsAt(c.rate)) : 0);
        } else {
            // Rows 5 and 6 come here because their letter slot is -1 and must not be read.
            deriveTaxAt(c.tax, c.gross, c.rate);
        }
        // Read back after the row's tax is settled, so exempted rows add 0.
        total += amountAt(c.tax);
    }
    putAmountAt(s.total, total);
}

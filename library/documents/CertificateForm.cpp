/*
 * Builds the field definitions of certificate forms and puts them to three uses: checking a value
 * meant for a cell, giving a cell its starting value and writing the table's SQL. The makers in
 * Fields fill a FieldDef with a kind and a range; accept, initial and createSql each switch on
 * that kind, so a change to what a kind stores has to be made in all three. Rates and percentages
 * are compared as scaled whole numbers (99.99 is 9999 at two places) and stored as text. accept
 * returns the value to store or throws; it writes nothing itself.
 */
#include "library/documents/CertificateForm.h"

#include "library/core/LibraryError.h"
#include "library/core/NumberRefusals.h"
#include "library/core/PlainText.h"
#include "library/core/Scaled.h"

#include <QDate>
#include <QDateTime>

namespace {
// Amount boxes take fifteen digits.
constexpr qint64 MaxAmount = 999999999999999LL;

// min and max mean what the kind makes of them: values for numbers, scaled by the decimals for
// rates, and lengths for Text and Digits. The members not set here keep FieldDef's defaults, so a
// field is settable, not a key, not nullable and has two decimals until a maker says otherwise.
FieldDef make(const char *name, FieldKind kind, qint64 min, qint64 max)
{
    FieldDef f;
    f.name = QString::fromLatin1(name);
    f.kind = kind;
    f.min = min;
    f.max = max;
    return f;
}

// What a setter takes: a number, the stored form ("26.66", "1500") or, when the
// text holds a comma, Indonesian text ("7,5", "1.500,5").
Scaled::Reading readCell(const QVariant &value, int places)
{
    if (value.typeId() == QMetaType::QString && value.toString().contains(QLatin1Char(',')))
        return Scaled::readIndonesian(value.toString(), places);
    return Scaled::readStored(value, places);
}

// A text in the stored form whose point drops digits of a whole-rupiah cell:
// "1.500" may be a grouped 1500 as well as 1.5, so it is refused, not guessed.
bool pointDropsDigits(const QVariant &value, const Scaled::Reading &r)
{
    // Numeric variants and comma texts are not stopped here: their point or comma has one meaning,
    // so accept takes the value as read.
    return r.rounded && value.typeId() == QMetaType::QString && !value.toString().contains(QLatin1Char(','));
}

[[noreturn]] void refuse(const FieldDef &f, const QString &why)
{
    throw LibraryError(QStringLiteral("Nilai %1 ditolak: %2").arg(f.name, why));
}

QDate readDate(const QVariant &v)
{
    if (v.typeId() == QMetaType::QDate)
        return v.toDate();
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().date();
    const QString t = v.toString().trimmed();
    // A stored day ("2007-05-10", the cells' own form) cannot be read as
    // "dd/MM/yyyy", which needs a "/" where it has a "-": its own reading first.
    if (t.size() >= 10 && t.at(4) == QLatin1Char('-'))
        if (const QDate iso = QDate::fromString(QStringView(t).left(10), Qt::ISODate); iso.isValid())
            return iso;
    QDate d = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid())
        d = QDate::fromString(t.left(10), Qt::ISODate);
    return d;
}
} // namespace

FieldDef Fields::amount(const char *name)
{
    return make(name, FieldKind::Amount, 0, MaxAmount);
}
FieldDef Fields::signedAmount(const char *name)
{
    return make(name, FieldKind::Amount, -MaxAmount, MaxAmount);
}

FieldDef Fields::rate(const char *name, int places)
{
    // The limit is scaled like the value: two places make 100 into 10000, so the largest rate is
    // 9999 (99.99); three places give 99999 (99.999).
    qint64 hundred = 100;
    for (int i = 0; i < places; ++i)
        hundred *= 10;
    FieldDef f = make(name, FieldKind::Rate, 0, hundred - 1);
    f.places = places;
    return f;
}

FieldDef Fields::flag(const char *name, bool nullable)
{
    FieldDef f = make(name, FieldKind::Flag, 0, 1);
    f.nullable = nullable;
    return f;
}

// The equal bounds demand the full length, but accept checks the lower one only for a non-empty
// text, so a code may still be left empty.
FieldDef Fields::code(const char *name, int digits)
{
    return make(name, FieldKind::Digits, digits, digits);
}

FieldDef Fields::named(FieldDef f, const QString &name)
{
    f.name = name;
    return f;
}

// The mark is only carried: accept does not look at settable, so whoever sets cells has to test it
// first.
FieldDef Fields::derived(FieldDef f)
{
    f.settable = false;
    return f;
}
FieldDef Fields::percent(const char *name)
{
    return make(name, FieldKind::Percent, 0, 10000);
}
FieldDef Fields::count(const char *name, int min, int max)
{
    return make(name, FieldKind::Count, min, max);
}

FieldDef Fields::text(const char *name, int maxLength, bool settable)
{
    FieldDef f = make(name, FieldKind::Text, 0, maxLength);
    f.settable = settable;
    return f;
}

// The number is marked as key, which makes accept refuse a blank one and createSql skip it, as its
// column stands among the fixed key columns. NPWPLT has a lower bound of 0, so any length up to 15
// digits passes.
QList<FieldDef> Fields::certificateCommon()
{
    FieldDef number = text("NOBUKTI", 30);
    number.key = true;
    return {text("NmWP", 255, false),
            text("ALM", 255, false),
            make("NPWPLT", FieldKind::Digits, 0, 15),
            text("NmWPLT", 255),
            text("ALMLT", 255),
            make("Dtp", FieldKind::Date, 0, 0),
            text("INVOICE", 100),
            number};
}

QVariant Fields::accept(const FieldDef &f, const QVariant &value)
{
    switch (f.kind) {
    case FieldKind::Amount: {
        // A number too large for any cell reads as the largest value of its sign
        // and is refused below for the range it leaves.
        // What the box refuses, the setter refuses with the box's text.
        const Scaled::Reading r = readCell(value, 0);
        if (r.fault == Scaled::Fault::Empty || r.fault == Scaled::Fault::NotNumber || (f.min == 0 && r.value < 0))
            throw LibraryError(NumberRefusals::notNumber());
        // With a minimum of 0 a negative value has already been refused above, so this test is for
        // signed amounts, as with -1000000000000000 against -999999999999999.
        if (r.value < f.min)
            refuse(f, QStringLiteral("melebihi 15 digit"));
        if (r.value > f.max)
            refuse(f, QStringLiteral("melebihi 15 digit"));
        if (pointDropsDigits(value, r))
            refuse(f, QStringLiteral("harus bilangan bulat rupiah"));
        return QVariant(r.value);
    }
    case FieldKind::Rate:
    case FieldKind::Percent: {
        // The reading is scaled by the field's decimals before it meets the bounds: 100 at two
        // places is 10000, over a rate's 9999 but equal to a percentage's limit.
        const Scaled::Reading r = readCell(value, f.places);
        if (r.fault == Scaled::Fault::Empty || r.fault == Scaled::Fault::NotNumber || r.value < f.min)
            throw LibraryError(NumberRefusals::notNumber());
        if (r.value > f.max)
            throw LibraryError(f.kind == FieldKind::Rate ? NumberRefusals::rate100() : NumberRefusals::netPercent100());
        return QVariant(Scaled::text(r.value, f.places));
    }
    case FieldKind::Flag: {
        if (value.isNull() || (value.typeId() == QMetaType::QString && value.toString().trimmed().isEmpty())) {
            if (f.nullable)
                return QVariant(QMetaType(QMetaType::Int));
            refuse(f, QStringLiteral("harus 0 atau 1"));
        }
        // A check box's state may come as true/false or as the platform's -1.
        const Scaled::Reading r =
            value.typeId() == QMetaType::Bool ? Scaled::readStored(int(value.toBool()), 0) : readCell(value, 0);
        if (!r.ok() || r.rounded || (r.value != 0 && r.value != 1 && r.value != -1))
            refuse(f, QStringLiteral("harus 0 atau 1"));
        // -1 and 1 both store 1, so a stored flag has one form of true.
        return QVariant(int(r.value != 0));
    }
    case FieldKind::Count: {
        const Scaled::Reading r = readCell(value, 0);
        if (r.fault == Scaled::Fault::Empty || r.fault == Scaled::Fault::NotNumber)
            throw LibraryError(NumberRefusals::notNumber());
        // Unlike an amount, a count refuses a fraction however it was given, as a number or as
        // text.
        if (!r.ok() || r.rounded || r.value < f.min || r.value > f.max)
            refuse(f, QStringLiteral("harus bilangan bulat %1 sampai %2").arg(f.min).arg(f.max));
        return QVariant(int(r.value));
    }
    case FieldKind::Text: {
        const QString t = value.isNull() ? QString() : value.toString();
        if (t.size() > f.max)
            refuse(f, QStringLiteral("lebih dari %1 karakter").arg(f.max));
        if (f.key && t.trimmed().isEmpty())
            refuse(f, QStringLiteral("tidak boleh kosong"));
        PlainText::require(t, f.name);
        return QVariant(t);
    }
    case FieldKind::Digits: {
        const QString t = value.isNull() ? QString() : value.toString().trimmed();
        // isDigit also accepts digits of other scripts; the limit of 127 leaves 0 to 9.
        for (const QChar c : t)
            if (!c.isDigit() || c.unicode() > 127)
                refuse(f, QStringLiteral("hanya boleh berisi angka"));
        if (t.size() > f.max)
            refuse(f, QStringLiteral("lebih dari %1 digit").arg(f.max));
        // For a code of two digits "5" is refused here, while an empty text passes and is stored
        // as Null.
        if (!t.isEmpty() && t.size() < f.min)
            refuse(f, QStringLiteral("harus %1 digit").arg(f.min));
        return t.isEmpty() ? QVariant() : QVariant(t);
    }
    case FieldKind::Date: {
        const QDate d = readDate(value);
        if (!d.isValid())
            refuse(f, QStringLiteral("bukan tanggal yang valid"));
        return QVariant(isoDate(d));
    }
    }
    refuse(f, QStringLiteral("jenis tidak dikenal"));
}

QString Fields::isoDate(const QDate &day)
{
    int y = 0, m = 0, d = 0;
    if (!day.isValid())
        return day.toString(Qt::ISODate);
    day.getDate(&y, &m, &d);
    if (y < 0 || y > 9999)
        return day.toString(Qt::ISODate);
    // The ten characters start uninitialized, so each must be written below: 2007-05-10 is made of
    // 20, 07, a dash, 05, a dash and 10.
    QString out(10, Qt::Uninitialized);
    QChar *c = out.data();
    auto two = [](QChar *at, int v) {
        at[0] = QChar(u'0' + v / 10);
        at[1] = QChar(u'0' + v % 10);
    };
    two(c, y / 100);
    two(c + 2, y % 100);
    c[4] = u'-';
    two(c + 5, m);
    c[7] = u'-';
    two(c + 8, d);
    return out;
}

QVariant Fields::initial(const FieldDef &f)
{
    switch (f.kind) {
    case FieldKind::Amount:
        return QVariant(qint64(0));
    case FieldKind::Rate:
    case FieldKind::Percent:
        return QVariant(Scaled::text(0, f.places));
    case FieldKind::Flag:
        return QVariant(int(0));
    case FieldKind::Count:
        // Zero unless the range starts above it: a count from 1 to 5 starts at 1, a value accept
        // takes.
        return QVariant(int(f.min > 0 ? f.min : 0));
    default:
        return QVariant();
    }
}

CertificateForm CertificateForm::withCommonFields(const QString &kdForm, const QString &jenisDokumen,
                                                  const QString &kdJenisPajak, int pasal, const QString &draftNumber)
{
    CertificateForm f;
    f.table = f.kdForm = kdForm;
    f.jenisDokumen = jenisDokumen;
    f.kdJenisPajak = kdJenisPajak;
    f.pasal = pasal;
    f.draftNumber = draftNumber;
    f.fields = Fields::certificateCommon();
    return f;
}

// The pointer leads into fields and is good only until that list changes. An exact spelling wins
// over an earlier name differing in letter case, whereas slotOf takes the first match in any case.
const FieldDef *CertificateForm::find(const QString &name) const
{
    for (const FieldDef &f : fields) // the usual spelling first: a plain comparison
        if (f.name == name)
            return &f;
    for (const FieldDef &f : fields)
        if (f.name.compare(name, Qt::CaseInsensitive) == 0)
            return &f;
    return nullptr;
}

int CertificateForm::slotOf(const QString &name) const
{
    for (qsizetype i = 0; i < fields.size(); ++i)
        if (fields.at(i).name.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

QStringList CertificateForm::createSql() const
{
    QStringList cols = {
        QStringLiteral("NPWP TEXT NOT NULL"),          QStringLiteral("KD_FORM TEXT NOT NULL"),
        QStringLiteral("JENIS_DOKUMEN TEXT NOT NULL"), QStringLiteral("MS_PAJAK INTEGER NOT NULL"),
        QStringLiteral("TH_PAJAK INTEGER NOT NULL"),   QStringLiteral("KD_PEMBETULAN_KE INTEGER NOT NULL"),
        QStringLiteral("NOBUKTI TEXT NOT NULL"),       QStringLiteral("KD_JENIS_PAJAK TEXT NOT NULL")};
    for (const FieldDef &f : fields) {
        // The number already has its column above; a second one of that name would make the
        // statement fail.
        if (f.key)
            continue;
        switch (f.kind) {
        case FieldKind::Amount:
            cols << QStringLiteral("\"%1\" INTEGER NOT NULL DEFAULT 0").arg(f.name);
            break;
        case FieldKind::Rate:
        case FieldKind::Percent:
            cols << QStringLiteral("\"%1\" TEXT NOT NULL DEFAULT '%2'").arg(f.name, Scaled::text(0, f.places));
            break;
        case FieldKind::Flag:
            // Without NOT NULL and a default, a row that leaves the column out holds Null, which
            // is how an unanswered flag is stored.
            cols << (f.nullable ? QStringLiteral("\"%1\" INTEGER").arg(f.name)
                                : QStringLiteral("\"%1\" INTEGER NOT NULL DEFAULT 0").arg(f.name));
            break;
        case FieldKind::Count:
            cols << QStringLiteral("\"%1\" INTEGER NOT NULL DEFAULT 0").arg(f.name);
            break;
        default:
            cols << QStringLiteral("\"%1\" TEXT").arg(f.name);
        }
    }
    QString key =
        QStringLiteral("NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, NOBUKTI, KD_JENIS_PAJAK");
    // Put into the primary key too, so that one document number can have several rows, one per
    // value of this column.
    if (!extraKey.isEmpty()) {
        cols << QStringLiteral("\"%1\" INTEGER NOT NULL").arg(extraKey);
        key += QStringLiteral(", \"%1\"").arg(extraKey);
    }
    cols << QStringLiteral("PRIMARY KEY (%1)").arg(key);
    // The table comes first because the index names it. Both values go into the text in one arg
    // call, so a percent sign in the column list is not taken for a placeholder.
    return {QStringLiteral("CREATE TABLE \"%1\" (%2)").arg(table, cols.join(QStringLiteral(", "))),
            // The number check of every save looks a number up per taxpayer, tax
            // year and revision; the number leads so that this index wins.
            QStringLiteral("CREATE INDEX \"IX_%1_NOBUKTI\" ON \"%1\" (NOBUKTI, NPWP, TH_PAJAK, KD_PEMBETULAN_KE,"
                           " KD_FORM, JENIS_DOKUMEN, MS_PAJAK, KD_JENIS_PAJAK)")
                .arg(table)};
}

QString CertificateForm::shown(const QString &stored) const
{
    for (const auto &[from, to] : shownAs)
        if (from.compare(stored, Qt::CaseInsensitive) == 0)
            return to;
    return stored;
}

// The reverse of shown: the first pair that matches counts and its spelling is returned; a name in
// no pair comes back as given.
QString CertificateForm::storedAs(const QString &shownName) const
{
    for (const auto &[from, to] : shownAs)
        if (to.compare(shownName, Qt::CaseInsensitive) == 0)
            return from;
    return shownName;
}

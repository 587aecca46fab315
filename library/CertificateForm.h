#pragma once
#include <QList>
#include <QString>
#include <QVariant>

// The field table of one certificate form: its table, its key values and every
// cell with the kind that says what the cell accepts. One table serves the
// record (setters, validation), the schema (columns) and later families alike.
enum class FieldKind {
    Amount,  // whole rupiah, 0 or more
    Rate,    // percent with two decimals, 0 or more and below 100
    Percent, // percent with two decimals, 0 to 100 (a net-income estimate)
    Count,   // whole number between min and max
    Text,    // text of at most max characters
    Digits,  // digits only, at most max (an NPWP)
    Date,    // calendar day
};

struct FieldDef
{
    QString name;
    FieldKind kind = FieldKind::Amount;
    qint64 min = 0;
    qint64 max = 0;
    bool settable = true; // false: filled by the record itself (AddNew)
    bool key = false;     // part of the document key (the number)
};

namespace Fields {
FieldDef amount(const char *name);
FieldDef rate(const char *name);
FieldDef percent(const char *name);
FieldDef count(const char *name, int min, int max);
FieldDef text(const char *name, int maxLength, bool settable = true);
// The fields every certificate has: withholder, counterparty, number, date, remarks.
QList<FieldDef> certificateCommon();
// The value a cell stores for an accepted value; a refused value throws
// LibraryError with the reason and reaches nothing. Number cells take numbers,
// the stored form ("26.66", "1500") and Indonesian text with a decimal comma
// ("7,5", "1.500,5"); a whole-rupiah cell refuses "1.500" rather than guess
// whether the point groups or divides.
QVariant accept(const FieldDef &f, const QVariant &value);
// The value of a cell in a new, empty certificate.
QVariant initial(const FieldDef &f);
} // namespace Fields

struct CertificateForm
{
    QString table;
    QString kdForm;
    QString jenisDokumen;
    QString kdJenisPajak;
    int pasal = 0;            // the family's article, for the number setting
    QString draftNumber;      // the key under which a draft is kept
    QList<FieldDef> fields;   // certificateCommon() first, then the cells

    const FieldDef *find(const QString &name) const; // case-insensitive
    // CREATE TABLE and its index for the stored certificates.
    QStringList createSql() const;
};

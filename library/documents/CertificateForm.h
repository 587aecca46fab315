#pragma once
#include "library/documents/CertificateRules.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

// The field table of one certificate form: its table, its key values and every
// cell with the kind that says what the cell accepts. One table serves the
// record (setters, validation), the schema (columns) and later families alike.
enum class FieldKind {
    Amount,  // whole rupiah between min and max (0 or more unless signed)
    Rate,    // percent with `places` decimals (two unless said), 0 or more and below 100
    Percent, // percent with two decimals, 0 to 100 (a net-income estimate)
    Count,   // whole number between min and max
    Text,    // text of at most max characters
    Digits,  // digits only, at most max (an NPWP)
    Date,    // calendar day
    Flag,    // 0 or 1 (an option or a check box); Null too when nullable
};

struct FieldDef
{
    QString name;
    FieldKind kind = FieldKind::Amount;
    qint64 min = 0;
    qint64 max = 0;
    bool settable = true;  // false: filled by the record itself (AddNew)
    bool key = false;      // part of the document key (the number)
    int places = 2;        // decimals of a rate
    bool nullable = false; // a flag that may be Null
};

namespace Fields {
FieldDef amount(const char *name);
// An amount that may be below zero (a loss, a discount).
FieldDef signedAmount(const char *name);
// A rate with two decimals, or with `places` decimals ("5.125" with three).
FieldDef rate(const char *name, int places = 2);
FieldDef percent(const char *name);
FieldDef count(const char *name, int min, int max);
FieldDef text(const char *name, int maxLength, bool settable = true);
FieldDef flag(const char *name, bool nullable = false);
// A code of exactly `digits` digits ("05").
FieldDef code(const char *name, int digits);
// A field of a kind under a name made at run time ("B13").
FieldDef named(FieldDef f, const QString &name);
// A cell the record derives itself (a total): never set from outside.
FieldDef derived(FieldDef f);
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
// The day as a date cell stores it, "2007-05-10": the same text as
// QDate::toString(Qt::ISODate), made without a format string.
QString isoDate(const QDate &day);
} // namespace Fields

struct CertificateForm
{
    QString table;
    QString kdForm;
    QString jenisDokumen;
    QString kdJenisPajak;
    int pasal = 0;          // the family's article, for the number setting
    QString draftNumber;    // the key under which a draft is kept
    QList<FieldDef> fields; // certificateCommon() first, then the cells
    // The cell in which AddNew keeps the certificate's kind (empty: no kinds);
    // its field says which kinds there are.
    QString kindField;
    // A new draft is dated on the setting day when that lies in the period,
    // else on the period's first day (otherwise it starts without a date).
    bool datedFromSetting = false;
    // A further integer key column after the document key (an attachment's
    // parent article); empty for a certificate.
    QString extraKey;
    // Fields the record's row shows under another name than the stored column
    // (stored → shown); empty for most forms.
    QList<std::pair<QString, QString>> shownAs;
    // What a certificate of the form must keep to be stored (its window's
    // rules), in the order they are tried; cells by their stored names.
    QList<CertificateRule> rules;

    // A form stored in the table of its form code, with its codes, the
    // family's article and draft number, and the fields every certificate has
    // (Fields::certificateCommon()); the form's own cells follow them.
    static CertificateForm withCommonFields(const QString &kdForm, const QString &jenisDokumen,
                                            const QString &kdJenisPajak, int pasal, const QString &draftNumber);

    const FieldDef *find(const QString &name) const; // case-insensitive
    // The place among `fields` of the first field of that name in any letter
    // case; -1 when there is none.
    int slotOf(const QString &name) const;
    // The name under which the row shows a stored field, and the stored field
    // the row shows under a name.
    QString shown(const QString &stored) const;
    QString storedAs(const QString &shownName) const;
    // CREATE TABLE and its index for the stored certificates.
    QStringList createSql() const;
};

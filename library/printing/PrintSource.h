#pragma once
#include "library/core/PeriodColumns.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

struct CertificateForm;

// Which of the two printable tables a source stands for: the documents (the
// returns, their certificates and list headers) or the payment rows that some
// families list beside them. Which of the two a family's print list reads
// depends on the family (and, for Pasal 22, on the collector kind).
enum class PrintTable { Documents, Payments };

// One printable document as the print list holds it.
struct PrintedRow
{
    QString kdForm;
    QString jenisDokumen;
    QString noBukti;
    int masa = 0;
    int tahun = 0;
    int pembetulan = 0;
};
using PrintedRows = std::vector<PrintedRow>;

// What the print list reads of one kind of stored document. Each source gives
// rows of one family: the rows of its table that belong to the taxpayer,
// family, period and revision (of its form code and document kind when those
// are fixed), its draft left out. A list header is no row of its own: it is
// listed once, under the number "-", while one of the running totals of its
// certificates holds a row of the period and revision.
struct PrintSource : PeriodColumns
{
    QString kdJenisPajak;
    QString table;
    QString kdForm;       // the form code of the rows; empty: every form code the table holds
    QString jenisDokumen; // the document kind; empty: every kind the table holds
    PrintTable standsFor = PrintTable::Documents;
    QString draftNumber;      // never listed
    QStringList presentWhile; // list header: the running-totals tables that make it present
    QString numberColumn = QStringLiteral("NOBUKTI");
    // A list listed once per value of a column of the period's stored rows of
    // `table` (of form `rowsForm`, kind `rowsKind`, the draft left out): the
    // value, trimmed, is its number; rows without one are left out.
    QString valueColumn;
    QString rowsForm, rowsKind;
    // The description a list header prints with (the families that keep one in
    // the header of their list fill it in): the text, or an empty one when the
    // header is not found; a header that cannot be read throws LibraryError.
    std::function<QString(const QString &npwp, const PrintedRow &row)> headerDescription;

    // The return of a family: its header row in DS_FORM_INDUK ("01", "-").
    static PrintSource returnHeader(const QString &kdForm, const QString &kdJenisPajak);
    // The stored certificates of a form, its draft left out.
    static PrintSource certificates(const CertificateForm &form);
    // A list whose header stands for the certificates summed in `totals`.
    static PrintSource listHeader(const QString &kdForm, const QString &jenisDokumen, const QString &kdJenisPajak,
                                  const QStringList &totals);
    // A list per value of a column of a form's certificates, e.g. one daily
    // list per exchange; the value is its number and its description.
    static PrintSource perValue(const QString &kdForm, const QString &jenisDokumen, const CertificateForm &of,
                                const QString &column);
    // For a table that names its key columns otherwise.
    PrintSource &columns(const QString &npwp, const QString &month, const QString &year, const QString &revision,
                         const QString &number);
    PrintSource &payments()
    {
        standsFor = PrintTable::Payments;
        return *this;
    }
};

// Every printable source, family by family (PrintSourceTables.cpp).
namespace PrintSources {
const QList<PrintSource> &all();
QList<const PrintSource *> ofFamily(const QString &kdJenisPajak);
// The source of a listed row (by family and form code); nullptr when none names it.
const PrintSource *find(const QString &kdJenisPajak, const QString &kdForm);
// Sources read beside the registered ones (tests of families not built yet).
void setExtra(const QList<PrintSource> &sources);
} // namespace PrintSources

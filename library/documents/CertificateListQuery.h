#pragma once
#include "library/documents/CertificateListRows.h"
#include <QByteArrayView>

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <memory>

class CertificateRecord;
class SqliteRows;
struct PeriodTotals;

// Reading the rows of a certificate list from the stored certificates: one
// query over the listed forms, in the order of their numbers, drafts left out.
namespace CertificateListQuery {
struct Form
{
    QString table; // the form's table, also its KD_FORM
    QString jenisDokumen;
    QString kdJenisPajak;
    QString draftNumber;                   // the key of a draft, never listed
    QString objek;                         // expression of the gross subject to the tax
    QString pph;                           // expression of the tax
    QString remark = QStringLiteral("''"); // expression of the remark shown beside the amounts
    QString condition{};                   // a further condition on the form's rows (our own text), or empty
    // Where the running totals hold the form's sums: the totals of its table,
    // the expressions over their columns that sum what `objek` and `pph` give
    // row by row, and a condition over their grouping columns that picks the
    // rows `condition` picks (empty: every one). Without totals the list sums
    // the rows.
    struct Totals
    {
        const PeriodTotals *table = nullptr;
        QString objek, pph;
        QString where{};
    };
    Totals totals{};
};

// Every row, in number order; `expected` (when known) is how many there are.
std::vector<CertificateListRow> read(const QList<Form> &forms, const QString &npwp, int month, int year, int revision,
                                     int expected = -1);
// The rows of a section read on demand (see CertificateListRows): the count and
// sums at once, a page's rows when shown.
std::shared_ptr<CertificateListRows> open(const QList<Form> &forms, const QString &npwp, int month, int year,
                                          int revision, const CertificateListRows::Names &names);
// Several sections of one list, each as `open` gives it, counted in one pass
// over every table however many sections list it (a form split between
// sections by its conditions is read once, not once per section).
std::vector<std::shared_ptr<CertificateListRows>> openSections(const QList<QList<Form>> &sections, const QString &npwp,
                                                               int month, int year, int revision,
                                                               const CertificateListRows::Names &names);
// Deletes the stored certificates of the period with these numbers, whichever
// of the forms holds them, each through the record its form makes
// (CertificateTables::make), in one transaction; returns how many were really
// deleted. Nothing is deleted in a revision of the family's return (`pasal`)
// that a later one has superseded, nor a draft.
int remove(const QList<Form> &forms, int pasal, const QString &npwp, int month, int year, int revision,
           const QStringList &numbers);
// The pieces of the list's queries. A form's columns name its amounts
// %OBJEK%, %PPH% and %REMARK% and its place among the listed forms %PLACE%.
extern const QString ListColumns; // the eight fields of a row, the place and the remark
QString periodWhere();            // the period's stored certificates, drafts left out
QVariantList periodParams(const Form &f, const QString &npwp, int month, int year, int revision);
// The forms' selects joined by UNION ALL; their parameters are appended.
QString unionOf(const QList<Form> &forms, const QString &columns, const QString &npwp, int month, int year,
                int revision, QVariantList &params);
CertificateListRow rowOf(const SqliteRows &q, const QStringList &codes);
// `expr` (cells joined by operators) with each cell that limitOf bounds (a
// limit above 0) turned into an infinite real when it holds what no writer of
// the program leaves there: a text, a real, a number past the limit. The
// engine would read a text as 0 and go on; the reader refuses the real.
QString guardedCells(const QString &expr, const std::function<qint64(const QString &)> &limitOf);
// A list amount (%OBJEK%, %PPH%) of the row read at `column`: the sum of the
// certificate's cells, past fifteen digits too; one that a cell of the
// certificate spoiled throws StoredValue::Damaged naming the certificate,
// `what` the amount.
qint64 listedAmount(const SqliteRows &q, int column, const CertificateListRow &row, const char *what);
// "yyyy-MM-dd…" without the general date parser: it runs once per row.
QDate isoDay(const QString &text);
// The same from the text as UTF-8, as the engine hands it out.
QDate isoDay(QByteArrayView utf8);
} // namespace CertificateListQuery

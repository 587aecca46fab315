#pragma once
#include "library/printing/ReportRequest.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

// Pieces of the printed documents. Every value goes through esc() (or a
// formatter that escapes) before it reaches the HTML; numbers follow the
// Indonesian notation (group ".", decimal ",") and dates are dd/MM/yyyy.
namespace ReportHtml {
QString esc(const QString &text);
QString amount(qint64 rupiah);                 // "#,##0": 1.500.000
QString rate(const QVariant &stored);          // "0.00" from "5.00" or hundredths text: 5,00
QString npwp(const QString &digits);           // "@@.@@@.@@@.@-@@@.@@@"
QString date(const QDate &d);                  // dd/MM/yyyy, "" for no date
QString formNumber(const QString &kdForm);     // "F113201" → "F.1.1.32.01"; "" for a report that is no form
QString formNumberLine(const QString &kdForm); // the form number right-aligned above the caption, or nothing
QString words(qint64 rupiah);                  // the amount in words followed by "Rupiah"

// The taxpayer's profile row (column → value); empty when none is stored.
QHash<QString, QVariant> profile();

// Opening of a document: the form number, caption and period; returns also
// show their revision.
QString head(const ReportRequest &r, const QString &caption, bool isReturn);
// A heading over what follows it, in bold: a page never ends right after it.
QString heading(const QString &text);
// The withholder's NPWP, name and address: "Pemotong Pajak :", or for the
// collectors of family 22 "Pemungut Pajak :".
QString withholder(const QString &npwp, const QString &nama, const QString &alamat, int family = 21);
// The counterparty of a certificate with its number and date ("Wajib Pajak
// Yang Dipotong :"; family 22 "Wajib Pajak Dipungut :").
QString counterparty(const QString &npwp, const QString &nama, const QString &alamat, const QString &noBukti,
                     const QDate &tanggal, int family = 21);
// A table: headings, then rows of cells already escaped or formatted; cells
// whose text starts with '>' are right-aligned (the '>' is dropped).
QString table(const QStringList &headings, const QList<QStringList> &rows);
// Rows of a table that a page never ends after or before: a row heading the
// rows under it (a caption whose lines a. and b. follow) stays with the first
// of them; a row of a section's totals stays with the row above it.
QStringList headingRow(QStringList cells);
QStringList totalRow(QStringList cells);
// "Terbilang : <amount in words>" under a table's totals, on their page.
QString spelledTotal(const QString &words);
// `count` rows in tables of `RowsPerTable` rows under the same headings (the
// text layout handles many small tables far better than one very long one);
// `row(i)` gives the cells of row i as table() takes them. No rows: one empty
// table.
constexpr int RowsPerTable = 200;
QString rowTables(const QStringList &headings, int count, const std::function<QStringList(int)> &row);
QString cell(const QString &text);                  // escaped
QString right(const QString &text);                 // escaped, right-aligned
QString spanning(const QString &text, int columns); // escaped, over that many columns
// "Jumlah" and "Terbilang" lines.
QString total(const QString &label, qint64 rupiah);
// Place, date, and the signer of the family (21, 22, 23, 4, 15): the name and
// title the profile keeps for that family's returns, under "Pemotong Pajak,"
// ("Pemungut Pajak," for family 22). Without `withSigner` the
// name and title stay empty (a certificate another party signed). The block
// is one cell of a table without borders, which a page never splits, nor
// parts from the lines above it back to their heading (the attachments and
// dates that end a return).
QString signature(const QDate &date, int family, bool withSigner = true);
// The whole document.
QString page(const QString &body);
} // namespace ReportHtml

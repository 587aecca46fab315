#pragma once
#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
#include <array>
#include <optional>

// The taxpayer's profile row and the certificate-number rows that are saved
// with it. One database holds one taxpayer: PROFILE ends every save with
// exactly one row, SETTING_NOBUKTI_PPH with exactly the five family rows.
namespace ProfileStore {

// The families of the numbering rows, by the index of the window's box pair.
constexpr std::array<int, 5> NumberingPasal = {4, 15, 21, 22, 23};
QString defaultSuffix(int index); // "/PPH4", "/PPH15", "/PPH21", "/PPH22", "/PPH23"
int indexOfPasal(int pasal);      // -1 for a family that is none of the five

// What the window hands to the save.
struct Input
{
    QString npwp;              // the 15 digits of the NPWP box
    QHash<int, QString> boxes; // Txt_Aktivasi index → text as typed
    QString jenisWp;           // the collector kind as chosen
    QDate tahunBukuAwal, tahunBukuAkhir, tglIjin, tglPengukuhan;
    std::array<QString, 5> noUrut;       // running numbers, by box index
    std::array<QString, 5> formatString; // suffixes, by box index
};

// The taxpayer as stored by the save, for the application state. The NPWP is
// the row's: a row changed in place keeps the one it has.
struct Saved
{
    QString npwp, nama, alamat, jenisWp;
};

// The profile row by column name (a Null column is an invalid QVariant), or
// nothing when the table has no row. With several rows, the first.
std::optional<QHash<QString, QVariant>> load();
bool exists();

// One stored numbering row.
struct NumberingRow
{
    int pasal = 0;
    QString noUrut;
    std::optional<QString> formatString; // empty optional: Null
};
QList<NumberingRow> loadNumbering(); // ascending by PASAL

// The name of the tax office with this three-character code, if it is listed.
std::optional<QString> kppName(const QString &kdKpp);
// A move to another tax office has been recorded (a missing table has no row).
bool hasKppHistory();

// Saves the profile row and rewrites the numbering rows in one transaction:
// either both are stored or nothing is. Throws LibraryError.
Saved save(const Input &in);

// The book year ends with the last day of the eleventh month after the
// start's month: January 2007 → 31 December 2007.
QDate bookYearEnd(const QDate &start);

} // namespace ProfileStore

#pragma once
#include <QDate>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

// What the SSP and PBK import checks a line against: the family, month and
// year chosen in the window, and the payments already taken. `ssp` holds the
// real NTPP and payment day of each SSP (key()), `pbk` each PBK's number; the
// load fills them with the stored ones and adds every valid line's, so that a
// file cannot bring one payment twice.
struct SSPPBKContext
{
    int pasal = 0; // 21, 22, 23, 4 or 15
    int masa = 0;
    int tahun = 0;
    using SspKey = std::pair<QString, qint64>; // NTPP, Julian day
    QSet<SspKey> ssp;
    QSet<QString> pbk;

    static SspKey key(const QString &ntpp, const QDate &day) { return {ntpp, day.toJulianDay()}; }
};

// The eight fields of a line of the SSP and PBK file: import code ("SSP21",
// "PBK4"), month, year, NTPP or PBK number, date, amount, account code,
// deposit type. A line of another field count is refused with "Format File
// Tidak Valid; " alone. Every failed rule appends its message to `reasons` (each
// ending in "; "), in the order of the rules; true when none failed. A valid
// line's NTPP and date, or PBK number, joins the context.
bool CekBarisSSPPBK(const QStringList &fields, SSPPBKContext &ctx, QString &reasons);

// The field count of a line of the SSP and PBK file.
inline constexpr int SSPPBKFieldCount = 8;

namespace SSPPBKCodes {
// The accepted account codes and deposit types of an article part ("21" …);
// an article with no deposit-type rule gives an empty list.
const QStringList &kdMAP(const QString &article);
const QStringList &kdJnsStr(const QString &article);
bool isArticle(const QString &article);
// The amount of a line as it is stored: the number rounded half up to whole
// rupiah; empty when the text is no number, or below zero, or its rupiah pass
// the fifteen digits an amount holds.
std::optional<qint64> rupiah(const QString &text);
// The longest line, in bytes, that a valid SSP or PBK line can be: its only
// text is the PBK number (at most 100 characters); every other field is a
// code, a month, a year, a date or an amount.
qsizetype longestLine();
} // namespace SSPPBKCodes

/*
 * Checks one line of the SSP and PBK file against the family, month and year in the context and
 * against the payments already taken. A fixed table gives each article its accepted codes, and the
 * SSPPBKCodes functions expose that table together with the amount and line-length limits. The
 * line check splits the import code into a prefix and an article, runs its rules field by field
 * and gathers messages without stopping at the first failure. Only a line that added no message
 * puts its payment into the context, so the order of lines decides which of two duplicates is
 * refused.
 */
#include "library/exchange/CekBarisSSPPBK.h"

#include "library/core/ImportReader.h"
#include "library/exchange/ImportText.h"

#include <QDate>

namespace {
// The codes each article accepts; an SSP's deposit type is judged only where
// the list is not empty.
struct Codes
{
    const char *article;
    QStringList kdMAP;
    QStringList kdJnsStr;
};

// The table is built on the first call and lives until the program ends, so references to its
// lists and pointers to its rows stay valid for callers.
const std::vector<Codes> &codes()
{
    static const std::vector<Codes> table = {
        {"21", {"0111", "0117", "0119", "0171", "0172", "0173"}, {}},
        {"22", {"0112", "0113", "0119", "0121", "0122", "0128", "0129", "0171", "0172", "0173"}, {}},
        {"23", {"0114", "0117", "0119", "0171", "0172", "0173"}, {}},
        {"4",
         {"0118", "0171", "0172", "0173"},
         {"100", "199", "300", "310", "312", "320", "322", "401", "402", "403", "404", "405", "406", "407", "408",
          "409", "416"}},
        {"15",
         {"0118", "0171", "0172", "0173"},
         {"100", "199", "300", "311", "312", "321", "322", "410", "411", "412", "413", "414", "415", "416"}},
    };
    return table;
}

// The match is exact text: "4" is found, while "04" or an empty article gives a null pointer.
const Codes *codesOf(const QString &article)
{
    for (const Codes &c : codes())
        if (article == QLatin1String(c.article))
            return &c;
    return nullptr;
}

const QString Ssp = QStringLiteral("SSP");
const QString Pbk = QStringLiteral("PBK");
const QString NtppNihil = QStringLiteral("0000000000000000");
constexpr qint64 MaxRupiah = 999999999999999LL;
constexpr qsizetype PbkNumberWidth = 100;

// Plain digits, the usual form of every number of a line, are read without
// the general number rules.
bool plainDigits(const QString &f)
{
    // Without this test an empty text would pass the loop below and count as digits.
    if (f.isEmpty())
        return false;
    for (const QChar c : f)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

bool numeric(const QString &f)
{
    return plainDigits(f) || ImportText::isNumeric(f);
}

// A code field (account code, deposit type): empty, not numeric, wrong length,
// not accepted; the first failing step gives the message.
void codeRule(const QString &f, int length, const QStringList &accepted, const char *name, QString &r)
{
    // The order of the steps picks the message: a three-digit account code gets the length message
    // and is never looked up in the list.
    const QString n = QString::fromLatin1(name);
    if (f.isEmpty())
        r += n + QStringLiteral(" Tidak Boleh Kosong; ");
    else if (!numeric(f))
        r += n + QStringLiteral(" Harus Berupa Digit Angka; ");
    else if (f.size() != length)
        r += QStringLiteral("Panjang ") + n + QStringLiteral(" Harus %1 Digit; ").arg(length);
    else if (!accepted.contains(f))
        r += n + QStringLiteral(" Tidak Valid; ");
}

// Numeric, its whole-number value (half to even) equal to `expected`.
bool wholeEquals(const QString &f, int expected)
{
    // Nine digits always fit an int, so toInt cannot overflow here; longer texts take the general
    // path. Leading zeros do not matter: "01" equals month 1.
    if (plainDigits(f) && f.size() <= 9)
        return f.toInt() == expected;
    const std::optional<ImportText::Number> n = ImportText::number(f);
    if (!n)
        return false;
    const std::optional<qint64> v = n->whole();
    return v && *v == expected;
}
} // namespace

const QStringList &SSPPBKCodes::kdMAP(const QString &article)
{
    // Static because a reference is returned; a local list would be gone when the caller reads it.
    static const QStringList none;
    const Codes *c = codesOf(article);
    return c ? c->kdMAP : none;
}

const QStringList &SSPPBKCodes::kdJnsStr(const QString &article)
{
    static const QStringList none;
    const Codes *c = codesOf(article);
    return c ? c->kdJnsStr : none;
}

bool SSPPBKCodes::isArticle(const QString &article)
{
    return codesOf(article) != nullptr;
}

std::optional<qint64> SSPPBKCodes::rupiah(const QString &text)
{
    const std::optional<ImportText::Number> n = ImportText::number(text);
    // The sign and the limit are tested after rounding, so it is the rounded value that must lie
    // between 0 and 999999999999999.
    const std::optional<qint64> v = n ? n->scaled(0) : std::nullopt;
    if (!v || *v < 0 || *v > MaxRupiah)
        return std::nullopt;
    return v;
}

qsizetype SSPPBKCodes::longestLine()
{
    std::vector<qsizetype> widths(SSPPBKFieldCount, 0);
    widths[3] = PbkNumberWidth;
    return ImportLines::longestLine(widths);
}

bool CekBarisSSPPBK(const QStringList &fields, SSPPBKContext &ctx, QString &reasons)
{
    // Returning here also protects the reads by position below, which need all eight fields to
    // exist.
    if (fields.size() != SSPPBKFieldCount) {
        reasons += QStringLiteral("Format File Tidak Valid; ");
        return false;
    }
    // `reasons` may already hold text from the caller, so the verdict compares its length with
    // this mark instead of testing for emptiness.
    const int before = int(reasons.size());
    auto f = [&](int p) { return fields.at(p).trimmed(); };
    const QString code = f(0);
    // "SSP21" splits into "SSP" and "21", "PBK4" into "PBK" and "4".
    const QString prefix = code.left(3);
    const QString article = code.mid(3);
    const bool ssp = prefix == Ssp;
    const bool pbk = prefix == Pbk;

    // Import code.
    if (code.isEmpty()) {
        reasons += QStringLiteral("Kode Impor Tidak Boleh Kosong; ");
    } else {
        // Prefix and article are judged apart, so one code can earn both messages. The article
        // must be in the table and also be the family chosen in the window.
        if (!ssp && !pbk)
            reasons += QStringLiteral("Kode Impor SSP/PBK Tidak Valid; ");
        if (!SSPPBKCodes::isArticle(article) || article != QString::number(ctx.pasal))
            reasons += QStringLiteral("Kode Pasal Untuk Impor SSP/PBK Tidak Valid; ");
    }

    // Month and year.
    const QString masa = f(1);
    // A context month outside 1 to 12 refuses any month the line gives, even an equal one.
    if (masa.isEmpty())
        reasons += QStringLiteral("Zuzo Pajak Tidak Boleh Kosong; ");
    else if (!wholeEquals(masa, ctx.masa) || ctx.masa < 1 || ctx.masa > 12)
        reasons += QStringLiteral("Zuzo Pajak Tidak Valid; ");
    const QString tahun = f(2);
    // The length is tested as well as the value, so "02024" is refused although it equals 2024.
    if (tahun.isEmpty())
        reasons += QStringLiteral("Tahun Pajak Tidak Boleh Kosong; ");
    else if (tahun.size() != 4 || !wholeEquals(tahun, ctx.tahun))
        reasons += QStringLiteral("Tahun Pajak Tidak Valid; ");

    // NTPP or PBK number.
    const QString number = f(3);
    // Parsed ahead of the date's own rule because the NTPP duplicate test needs the day too.
    const QDate day = ImportText::date(f(4));
    // Stays empty for PBK lines, for the NTPP exempted below and when the number or day is
    // unusable; such a line has no SSP key to look up or insert.
    std::optional<SSPPBKContext::SspKey> sspKey;
    if (ssp) {
        if (number.isEmpty())
            reasons += QStringLiteral("NTPP Tidak Boleh Kosong/Harus Diisi; ");
        else if (number == NtppNihil)
            ;
        else if (number.size() != 16)
            reasons += QStringLiteral("Panjang NTPP Harus 16 Digit Angka; ");
        else if (!plainDigits(number))
            reasons += QStringLiteral("NTPP Tidak Valid/Harus Berupa Digit Angka; ");
        else if (day.isValid()) {
            // The day is part of the key, so the same NTPP with another payment day is not a
            // duplicate.
            sspKey = SSPPBKContext::key(number, day);
            if (ctx.ssp.contains(*sspKey))
                reasons += QStringLiteral("NTPP Telah Dipakai; ");
        }
    } else if (pbk) {
        // A PBK is known by its number alone; its date plays no part in the duplicate test.
        if (number.isEmpty())
            reasons += QStringLiteral("Nomor Bukti PBK Tidak Boleh Kosong; ");
        else if (number.size() > PbkNumberWidth)
            reasons += QStringLiteral("Panjang Nomor Bukti PBK Maksimal 100 Karakter; ");
        else if (number == QLatin1String("-") || ctx.pbk.contains(number)) // "-" is the draft's
            reasons += QStringLiteral("Nomor Bukti PBK Telah Dipakai; ");
    }

    // Date.
    const QString date = f(4);
    // An SSP may not be dated before its tax month begins: for month 3 of 2024, 29 February fails
    // and 1 March passes. PBK dates have no such lower bound.
    if (date.isEmpty())
        reasons += QStringLiteral("Tanggal Tidak Boleh Kosong; ");
    else if (!day.isValid())
        reasons += QStringLiteral("Tanggal Tidak Valid; ");
    else if (ssp && ctx.masa >= 1 && ctx.masa <= 12 && day < QDate(ctx.tahun, ctx.masa, 1))
        reasons += QStringLiteral("Tanggal SSP Tidak Valid; ");

    // Amount.
    const QString amount = f(5);
    // Up to fifteen plain digits can be neither negative nor too large, so they need no parsing.
    // Anything else goes through the general rules, where the value and not the text length meets
    // the limit.
    if (amount.isEmpty()) {
        reasons += QStringLiteral("Jumlah ") + prefix + QStringLiteral(" Harus Diisi; ");
    } else if (!plainDigits(amount) || amount.size() > 15) {
        const std::optional<ImportText::Number> n = ImportText::number(amount);
        if (!n)
            reasons += QStringLiteral("Jumlah ") + prefix + QStringLiteral(" Harus Berupa Digit Angka; ");
        else if (n->compare(0) < 0)
            reasons += QStringLiteral("Jumlah ") + prefix + QStringLiteral(" Harus Lebih Besar Atau Sama Dengan Nol; ");
        else if (!SSPPBKCodes::rupiah(amount)) // the amount's cell holds fifteen digits
            reasons += QStringLiteral("Jumlah ") + prefix + QStringLiteral(" Melebihi 15 Digit; ");
    }

    // Account code and deposit type: SSP lines of a known article part.
    if (ssp && SSPPBKCodes::isArticle(article)) {
        // The lists follow the article written in the line, even when it differs from the window's
        // family and has already been refused above.
        codeRule(f(6), 4, SSPPBKCodes::kdMAP(article), "Kode MAP SSP", reasons);
        if (!SSPPBKCodes::kdJnsStr(article).isEmpty())
            codeRule(f(7), 3, SSPPBKCodes::kdJnsStr(article), "Kode Jenis Setoran SSP", reasons);
    }

    const bool valid = reasons.size() == before;
    if (valid) {
        // An SSP line with the exempted NTPP falls through both branches: nothing is stored, so
        // that number may repeat.
        if (sspKey)
            ctx.ssp.insert(*sspKey);
        else if (pbk)
            ctx.pbk.insert(number);
    }
    return valid;
}

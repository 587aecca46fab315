// The readers of the numbers, amounts, dates and NPWPs that people type and
// files bring: what they accept reads back the same from the program's own
// writing of it, and agrees with the other readers of the same text.
#include "tests/fuzz/FuzzEnvironment.h"
#include "tests/fuzz/FuzzTarget.h"

#include "common/AppState.h"
#include "common/Formats.h"
#include "library/core/AmountText.h"
#include "library/core/ExchangeText.h"
#include "library/core/LibraryError.h"
#include "library/core/Scaled.h"
#include "library/core/cNPWPValidator.h"
#include "library/core/cTerbilang.h"
#include "library/exchange/ImportContext.h"
#include "library/exchange/ImportText.h"

namespace {
// Malformed UTF-8 does not fail here: Qt puts the replacement character in its place, so the
// readers meet that character instead of the raw bytes.
QString textOf(QByteArrayView input)
{
    return QString::fromUtf8(input);
}

// Words written here apart from cTerbilang's own, by halving the problem at
// each scale: "seribu" and "seratus" for one thousand and one hundred.
QString said(quint64 n)
{
    // Indexed by the number itself, up to 11. Entry 0 is not spoken: join() leaves out a zero rest
    // and saidSigned() deals with zero before calling said().
    static const char *const small[] = {"",     "satu",  "dua",     "tiga",     "empat",   "lima",
                                        "enam", "tujuh", "delapan", "sembilan", "sepuluh", "sebelas"};
    // Adds the words of the rest only if there is one: 20 stays "dua puluh", while 21 becomes "dua
    // puluh" and said(1), "dua puluh satu".
    auto join = [](QString head, quint64 rest) { return rest ? head + QLatin1Char(' ') + said(rest) : head; };
    if (n < 12)
        return QString::fromLatin1(small[n]);
    // 12 to 19 are built from the unit: 12 gives said(2) and "belas", "dua belas". 10 and 11 have
    // words of their own in the table.
    if (n < 20)
        return said(n - 10) + QStringLiteral(" belas");
    if (n < 100)
        return join(said(n / 10) + QStringLiteral(" puluh"), n % 10);
    if (n < 200)
        return join(QStringLiteral("seratus"), n - 100);
    if (n < 1000)
        return join(said(n / 100) + QStringLiteral(" ratus"), n % 100);
    // Must come before the scales, which would turn 1250 into "satu ribu" and the rest. Here it
    // gives "seribu" and said(250), "seribu dua ratus lima puluh".
    if (n < 2000)
        return join(QStringLiteral("seribu"), n - 1000);
    // Largest first, since the first scale that fits takes the leading part. 2500000 is said(2)
    // with "juta" and a rest of 500000, which comes back as said(500) with "ribu": "dua juta lima
    // ratus ribu". The top scale is enough for the whole qint64 range, which ends near 9.2 times
    // 10 to the 18th.
    static const std::pair<quint64, const char *> scales[] = {{1000000000000000000ULL, "kuintiliun"},
                                                              {1000000000000000ULL, "kuadriliun"},
                                                              {1000000000000ULL, "triliun"},
                                                              {1000000000ULL, "miliar"},
                                                              {1000000ULL, "juta"},
                                                              {1000ULL, "ribu"}};
    for (const auto &[scale, name] : scales)
        if (n >= scale)
            return join(said(n / scale) + QLatin1Char(' ') + QLatin1String(name), n % scale);
    return QString();
}

QString saidSigned(qint64 v)
{
    if (v == 0)
        return QStringLiteral("nol");
    // The magnitude is taken in unsigned arithmetic, because negating the smallest qint64 as a
    // signed number would overflow.
    const quint64 n = v < 0 ? quint64(0) - quint64(v) : quint64(v);
    return (v < 0 ? QStringLiteral("minus ") : QString()) + said(n);
}

// The Luhn digit over eight digits, the rightmost doubled.
int luhn(const QString &eight)
{
    // Needs at least eight characters, all ASCII digits; the callers pass nine and the last is not
    // read. For 12345678 the digits 8, 6, 4 and 2 double to 7, 3, 8 and 4, the others add 16, the
    // sum is 38 and the result 2.
    int sum = 0;
    for (int i = 0; i < 8; ++i) {
        int d = eight.at(i).unicode() - '0';
        if ((7 - i) % 2 == 0)
            d = d * 2 > 9 ? d * 2 - 9 : d * 2;
        sum += d;
    }
    // The outer remainder turns 10 into 0 when the sum is already a multiple of ten.
    return (10 - sum % 10) % 10;
}

// Compares with '0' to '9' itself because QChar::isDigit also takes the digits of other scripts,
// and luhn() subtracts '0'. Empty text is refused.
bool asciiDigits(const QString &t)
{
    if (t.isEmpty())
        return false;
    for (const QChar c : t)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}
} // namespace

// Tries the text at 0 to 4 decimal places with the typed, the stored and the file reader. Each
// value accepted is written out and read again by the same reader; a text that a reader refuses is
// no failure.
ZZ_FUZZ_TARGET(number)
{
    const QString text = textOf(input);
    for (int places = 0; places <= 4; ++places) {
        const Scaled::Reading typed = Scaled::readIndonesian(text, places);
        if (typed.ok()) {
            // Fmt::plain writes at any of these scales, but the other writers suit one scale only,
            // so they join at two places or at none.
            QStringList written = {Fmt::plain(typed.value, places)};
            if (places == 2)
                written << Fmt::amount2(typed.value) << Fmt::rate(typed.value);
            if (places == 0)
                written << Fmt::amount(typed.value) << amountText(typed.value);
            for (const QString &w : std::as_const(written)) {
                const Scaled::Reading again = Scaled::readIndonesian(w, places);
                // A rounded second reading is a failure too: the program's own writing may not
                // carry more decimals than the scale it was written at.
                ZZ_FUZZ_CHECK(again.ok() && again.value == typed.value && !again.rounded,
                              QStringLiteral("%1 at %2 places does not read back from \"%3\"")
                                  .arg(typed.value)
                                  .arg(places)
                                  .arg(w));
            }
        }
        const Scaled::Reading stored = Scaled::readStored(text, places);
        if (stored.ok()) {
            const QString w = Scaled::text(stored.value, places);
            const Scaled::Reading again = Scaled::readStored(w, places);
            ZZ_FUZZ_CHECK(again.ok() && again.value == stored.value && !again.rounded,
                          QStringLiteral("stored %1 at %2 places does not read back from \"%3\"")
                              .arg(stored.value)
                              .arg(places)
                              .arg(w));
        }
        const auto n = ImportText::number(text);
        // Refusal can come at either step: the text is no number, or the number has no value at
        // this scale.
        const auto scaled = n ? n->scaled(places) : std::nullopt;
        if (scaled) {
            const QString w = Fmt::plain(*scaled, places);
            const auto again = ImportText::number(w);
            ZZ_FUZZ_CHECK(again && again->scaled(places) == scaled,
                          QStringLiteral("file number %1 at %2 places does not read back from \"%3\"")
                              .arg(*scaled)
                              .arg(places)
                              .arg(w));
            // Where the typed reader takes the text too, both give one value.
            if (typed.ok())
                ZZ_FUZZ_CHECK(typed.value == *scaled, QStringLiteral("\"%1\" reads as %2 typed but %3 from a file")
                                                          .arg(text)
                                                          .arg(typed.value)
                                                          .arg(*scaled));
        }
    }
}

ZZ_FUZZ_TARGET(amount)
{
    const QString text = textOf(input);
    bool ok = false;
    const qint64 v = Fmt::parseAmount(text, &ok);
    if (ok) {
        // Three writers, one reader: whichever way the program writes an amount, parseAmount must
        // take it back.
        for (const QString &w : {Fmt::amount(v), ExchangeText::amount(v), amountText(v)}) {
            bool again = false;
            ZZ_FUZZ_CHECK(Fmt::parseAmount(w, &again) == v && again,
                          QStringLiteral("amount %1 does not read back from \"%2\"").arg(v).arg(w));
        }
        ZZ_FUZZ_CHECK(
            cTerbilang::words(v) == saidSigned(v),
            QStringLiteral("%1 in words: \"%2\", not \"%3\"").arg(v).arg(cTerbilang::words(v), saidSigned(v)));
    }
    // Runs for text that parseAmount refused as well. Such text may be refused here too, but words
    // that do come back must be clean of control characters and end with a blank.
    QString words;
    try {
        words = cTerbilang().GetTerbilang(text);
    } catch (const LibraryError &) {
        return; // refused in words of its own
    }
    ZZ_FUZZ_CHECK(words.endsWith(QLatin1Char(' ')) && !Fuzz::hasControl(words),
                  QStringLiteral("words \"%1\"").arg(words));
    // Text of blanks only is left out of this comparison, whatever parseAmount made of it.
    if (ok && !text.trimmed().isEmpty())
        ZZ_FUZZ_CHECK(words == cTerbilang::words(v) + QLatin1Char(' '),
                      QStringLiteral("\"%1\" is %2 but reads in words as \"%3\"").arg(text).arg(v).arg(words));
}

ZZ_FUZZ_TARGET(date)
{
    Fuzz::ensureDatabase(); // the regional setting in the fixture's folder
    const QString text = textOf(input);
    const QDate fromFile = ImportText::date(text);
    if (fromFile.isValid()) {
        // The second form has no leading zeros: 5 March 2007 is also tried as "5/3/2007".
        for (const QString &w : {ExchangeText::date(fromFile), fromFile.toString(QStringLiteral("d/M/yyyy"))})
            ZZ_FUZZ_CHECK(ImportText::date(w) == fromFile,
                          QStringLiteral("%1 does not read back from \"%2\"").arg(fromFile.toString(Qt::ISODate), w));
    }
    // Typed dates are tested against Fmt alone. The two date readers are not compared, so a text
    // may pass one and fail the other.
    const QDate typed = Fmt::parseDate(text);
    if (typed.isValid()) {
        const QString w = Fmt::date(typed);
        ZZ_FUZZ_CHECK(Fmt::parseDate(w) == typed,
                      QStringLiteral("%1 does not read back from \"%2\"").arg(typed.toString(Qt::ISODate), w));
    }
}

ZZ_FUZZ_TARGET(npwp)
{
    const QString text = textOf(input);
    // left() gives back the whole text when it is shorter than nine, so the size is tested again
    // below.
    const QString base = text.left(9);
    const QString checked = cNPWPValidator().CekDigitNPWP(base);
    if (base.size() == 9 && asciiDigits(base)) {
        // The first eight digits must stay and the ninth be replaced by the computed one:
        // 123456780 has to give 123456782.
        ZZ_FUZZ_CHECK(checked == base.left(8) + QChar(u'0' + luhn(base)),
                      QStringLiteral("check digit of %1: %2").arg(base, checked));
    } else {
        ZZ_FUZZ_CHECK(checked.isEmpty(), QStringLiteral("check digit of \"%1\": %2").arg(base, checked));
    }
    // Numbers beginning with 24 may pass Cek_NPWP without a matching check digit, so they are left
    // out here.
    if (Cek_NPWP(text) && !base.startsWith(QLatin1String("24")))
        ZZ_FUZZ_CHECK(asciiDigits(base) && base.at(8).unicode() - '0' == luhn(base),
                      QStringLiteral("NPWP \"%1\" passes the check").arg(text));
    // Tested in one direction: what isNil takes must have this shape, but text of this shape need
    // not be taken.
    if (ImportNpwp::isNil(text))
        ZZ_FUZZ_CHECK(text.size() == 15 && text.startsWith(QLatin1String("000000000")),
                      QStringLiteral("NPWP \"%1\" taken as nil").arg(text));
    const QString digits = Fmt::digitsOnly(text);
    // The shown form is 20 characters long even for fewer than 15 digits, and its filling may not
    // add digits of its own.
    if (digits.size() <= 15) {
        const QString shown = Fmt::npwp(digits);
        ZZ_FUZZ_CHECK(Fmt::digitsOnly(shown) == digits && shown.size() == 20,
                      QStringLiteral("NPWP %1 shown as \"%2\"").arg(digits, shown));
    }
}

#pragma once
#include <QString>
#include <QStringView>
#include <QVariant>

// Exact scaled numbers: a value with a fixed number of decimal places held as
// an integer (places 2: 5.25 → 525).
//
// Two readers, one per way a number is written:
//  - readStored: the stored form, what the database and the records keep and
//    what a setter takes: "26.66", "1500", "-3", "1.5e3"; "." is the decimal
//    point, nothing groups digits. Integers and floats are read as they are
//    (a float through its shortest decimal text, so 0.285 stays 0.285).
//  - readIndonesian: text as people type it and files write it: "1.500.000",
//    "1500000", "26,66", ",5", "-7"; "." groups digits by three, "," is the
//    decimal point, no exponent.
// Both round half away from zero to `places`, read in one pass over the text
// and build nothing on the way, whatever the text's length or exponent.
namespace Scaled {
enum class Fault {
    None,
    Empty,     // no value: Null, an empty text or blanks only
    NotNumber, // not written as a number of that form
    TooLarge,  // a number, but beyond a 64-bit integer once scaled
};

struct Reading
{
    // The scaled value; when TooLarge, the largest or smallest 64-bit value on
    // the side of the number's sign, so that a range check refuses it on the
    // right side.
    qint64 value = 0;
    Fault fault = Fault::Empty;
    int decimals = 0;     // digits written after the decimal point
    bool rounded = false; // a digit other than 0 was dropped to fit `places`
    bool ok() const { return fault == Fault::None; }
};

Reading readStored(const QVariant &value, int places);
Reading readIndonesian(QStringView text, int places);

// The stored form read loosely: 0 for anything that is not a number (what a
// lookup of optional cells wants).
qint64 readOr0Stored(const QVariant &value, int places);
inline qint64 readOr0(const QVariant &value, int places)
{
    // A whole amount, what the cells read most often hold, is its own value.
    const QVariant::Private &d = value.data_ptr();
    if (places == 0 && !d.is_null && d.typeInterface() == QMetaType::fromType<qlonglong>().iface())
        return d.get<qlonglong>();
    return readOr0Stored(value, places);
}
// n / d rounded half up (away from zero); d > 0.
qint64 divRound(__int128 n, qint64 d);
// "13200000.00": the stored text of a two-place decimal.
QString text2(qint64 hundredths);
// The stored text with `places` decimals: text(5125, 3) → "5.125".
QString text(qint64 scaled, int places);
} // namespace Scaled

/*
 * Classifies values read from the database and keeps sums of amounts within fifteen digits.
 * faultOf() makes the decision; whole() turns its verdict into a Damaged exception, and amount()
 * and amountOr0() are whole() with the amount range, differing in how they take a Null. Sums go
 * through add() or AmountSum, which throw SumTooLarge rather than give a result beyond MaxAmount.
 * Both exceptions build their message when constructed.
 */
#include "library/core/StoredValue.h"

#include "library/core/DataSource.h"

#include <cmath>
#include <limits>

namespace StoredValue {

QString faultText(Fault f)
{
    switch (f) {
    case Fault::None:
        break;
    case Fault::Text:
        return QStringLiteral("teks");
    case Fault::Real:
        return QStringLiteral("bilangan pecahan");
    case Fault::Blob:
        return QStringLiteral("data biner");
    case Fault::Null:
        return QStringLiteral("nilai kosong");
    case Fault::TooLarge:
        return QStringLiteral("bilangan lebih dari 15 digit");
    case Fault::BelowRange:
        return QStringLiteral("bilangan di bawah batasnya");
    case Fault::AboveRange:
        return QStringLiteral("bilangan di atas batasnya");
    case Fault::Month:
        return QStringLiteral("bulan di luar 1-12");
    case Fault::NotAmount:
        return QStringLiteral("nilai yang bukan bilangan bulat rupiah");
    }
    return QString();
}

// Checks go from Null to type to size to range, and the first that fails names the fault. The
// fifteen-digit limit holds even when `max` is wider: 1,000,000,000,000,000 is TooLarge for any
// range. With a range of 0 to 100, -5 gives BelowRange and 101 gives AboveRange.
Fault faultOf(const QVariant &v, qint64 min, qint64 max, bool nullOk)
{
    if (!v.isValid() || v.isNull())
        return nullOk ? Fault::None : Fault::Null;
    qint64 n = 0;
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::UInt:
        n = v.toLongLong();
        break;
    case QMetaType::ULongLong:
        // Compared while still unsigned, since a value above the signed maximum has no qint64 to
        // be converted to.
        if (v.toULongLong() > quint64(std::numeric_limits<qint64>::max()))
            return Fault::TooLarge;
        n = v.toLongLong();
        break;
    case QMetaType::Double:
    case QMetaType::Float: {
        // A whole number past the integers the engine keeps turns real: it
        // is named by its size, not as a fraction.
        const double d = v.toDouble();
        // 1e15 is whole and above MaxAmount, so it is TooLarge; 2.5 is Real, and so is 2.0,
        // because a small whole number stored as a real is still of the wrong type. The isfinite
        // test sends infinity to Real.
        return std::isfinite(d) && std::trunc(d) == d && std::fabs(d) > double(MaxAmount) ? Fault::TooLarge
                                                                                          : Fault::Real;
    }
    case QMetaType::QByteArray:
        return Fault::Blob;
    default:
        return Fault::Text;
    }
    if (!fits(n))
        return Fault::TooLarge;
    // The range 1 to 12 is taken to mean a month, so 0 and 13 both give Month; a caller with
    // another kind of value in that same range would get the month wording too.
    if (n < min)
        return min == 1 && max == 12 ? Fault::Month : Fault::BelowRange;
    if (n > max)
        return min == 1 && max == 12 ? Fault::Month : Fault::AboveRange;
    return Fault::None;
}

// The three texts go into one arg() call, which fills the places in a single pass, so a "%1"
// inside a path or column name is not taken for a place of its own.
Damaged::Damaged(const QString &table, const QString &column, qint64 row, Fault fault)
    : LibraryError(QStringLiteral("Database %1 Rusak: %2 Berisi %3, Nilai Yang Tidak Pernah Ditulis Program Ini\n"
                                  "Data Tersebut Tidak Dipakai. Serahkan Database Tersebut Kepada Admin Anda, Atau "
                                  "Restore Backup Sebelumnya")
                       .arg(DataSource::databaseFile(), placeText(table, column, row), faultText(fault)),
                   Number),
      m_fault(fault)
{
}

QString placeText(const QString &table, const QString &column, qint64 row)
{
    QString t = table.isEmpty() ? QString() : QStringLiteral("Tabel %1, ").arg(table);
    t += QStringLiteral("Kolom %1").arg(column);
    if (row >= 0)
        t += QStringLiteral(", Baris %1").arg(row);
    return t;
}

qint64 whole(const QVariant &v, qint64 min, qint64 max, const QString &table, const QString &column, qint64 row,
             bool nullOk)
{
    const Fault f = faultOf(v, min, max, nullOk);
    if (f != Fault::None)
        throw Damaged(table, column, row, f);
    // A Null gets this far only with nullOk, and then counts as 0.
    return v.isNull() ? 0 : v.toLongLong();
}

qint64 amount(const QVariant &v, const QString &table, const QString &column, qint64 row)
{
    return whole(v, -MaxAmount, MaxAmount, table, column, row);
}

qint64 amountOr0(const QVariant &v, const QString &table, const QString &column, qint64 row)
{
    return whole(v, -MaxAmount, MaxAmount, table, column, row, true);
}

QString periodText(int masa, int tahun, int pembetulan)
{
    QString t = QStringLiteral("%1/%2").arg(masa, 2, 10, QLatin1Char('0')).arg(tahun);
    if (pembetulan > 0)
        t += QStringLiteral(" pembetulan ke-%1").arg(pembetulan);
    return t;
}

SumTooLarge::SumTooLarge(const QString &what)
    : LibraryError(QStringLiteral("Jumlah %1 melebihi 15 digit; kurangi jumlah yang membentuknya").arg(what), Number),
      m_what(what)
{
}

QString SumTooLarge::savingText() const
{
    return QStringLiteral("Jumlah %1 melebihi 15 digit dan tidak dapat disimpan; kurangi jumlah yang membentuknya")
        .arg(m_what);
}

// The overflow test comes first, so fits() sees only a true sum. Only the result is held to the
// limit: 999,999,999,999,999 + 1 is refused, while 1,000,000,000,000,000 - 1 passes.
qint64 add(qint64 a, qint64 b, const QString &what)
{
    qint64 s = 0;
    if (__builtin_add_overflow(a, b, &s) || !fits(s))
        throw SumTooLarge(what);
    return s;
}

AmountSum::AmountSum(QString what, qint64 start) : m_what(std::move(what)), m_value(start)
{
    // Uses m_what, because `what` has been moved from by now.
    if (!fits(m_value))
        throw SumTooLarge(m_what);
}

// add() throws before the assignment, so a refused step leaves the sum as it was. Order matters:
// from MaxAmount, adding 1 and then -1 throws, while -1 and then 1 passes.
AmountSum &AmountSum::operator+=(qint64 v)
{
    m_value = add(m_value, v, m_what);
    return *this;
}

// Subtracts directly rather than adding -v, as the lowest qint64 has no positive counterpart.
AmountSum &AmountSum::operator-=(qint64 v)
{
    qint64 s = 0;
    if (__builtin_sub_overflow(m_value, v, &s) || !fits(s))
        throw SumTooLarge(m_what);
    m_value = s;
    return *this;
}

} // namespace StoredValue

#include "library/core/AmountText.h"

#include <iterator>

QString amountText(qint64 rupiah)
{
    // Written from the right into a buffer, with "." between groups of
    // three: a long list prints two in every row.
    const bool negative = rupiah < 0;
    quint64 magnitude = negative ? quint64(0) - quint64(rupiah) : quint64(rupiah);
    char16_t text[27]; // 20 digits, 6 dots, the sign
    qsizetype at = qsizetype(std::size(text));
    int digits = 0;
    do {
        if (digits > 0 && digits % 3 == 0)
            text[--at] = u'.';
        text[--at] = char16_t(u'0' + magnitude % 10);
        magnitude /= 10;
        ++digits;
    } while (magnitude > 0);
    if (negative)
        text[--at] = u'-';
    return QString(reinterpret_cast<const QChar *>(text + at), qsizetype(std::size(text)) - at);
}

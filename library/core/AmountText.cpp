#include "library/core/AmountText.h"

QString amountText(qint64 rupiah)
{
    const bool negative = rupiah < 0;
    const quint64 magnitude = negative ? quint64(0) - quint64(rupiah) : quint64(rupiah);
    const QString digits = QString::number(magnitude);
    QString out;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += QLatin1Char('.');
        out += digits.at(i);
    }
    return negative ? QLatin1Char('-') + out : out;
}

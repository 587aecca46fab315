/*
 * Walks the expression once from left to right, copying what lies between words and putting the
 * map's answer for each word in its place; an answer is not searched for words again.
 */
#include "library/core/SqlWords.h"

QString SqlWords::map(const QString &expr, const std::function<QString(QStringView word)> &map)
{
    const auto isWord = [](QChar ch) {
        return ch == QLatin1Char('_') || (ch.unicode() < 128 && ch.isLetterOrNumber());
    };
    QString out;
    out.reserve(expr.size() * 2);
    for (qsizetype i = 0; i < expr.size();) {
        if (!isWord(expr.at(i))) {
            out += expr.at(i++);
            continue;
        }
        qsizetype j = i;
        while (j < expr.size() && isWord(expr.at(j)))
            ++j;
        out += map(QStringView(expr).mid(i, j - i));
        i = j;
    }
    return out;
}

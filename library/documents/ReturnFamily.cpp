/*
 * Holds the fixed table that links a family's number, its return's form code and its family code,
 * and searches it by any of the three. The list is static and constant, so a pointer handed out
 * stays valid; null means no match.
 */
#include "library/documents/ReturnFamily.h"

const QList<ReturnFamily> &ReturnFamily::all()
{
    // The codes cannot be reckoned from the order: 23 has 114, while 4 has 113.
    static const QList<ReturnFamily> list = {
        {21, QStringLiteral("F113201"), QStringLiteral("111")}, {22, QStringLiteral("F113202"), QStringLiteral("112")},
        {23, QStringLiteral("F113203"), QStringLiteral("114")}, {4, QStringLiteral("F113204"), QStringLiteral("113")},
        {15, QStringLiteral("F113205"), QStringLiteral("118")},
    };
    return list;
}

const ReturnFamily *ReturnFamily::byPasal(int pasal)
{
    for (const ReturnFamily &f : all())
        if (f.pasal == pasal)
            return &f;
    return nullptr;
}

const ReturnFamily *ReturnFamily::byKdForm(const QString &kdForm)
{
    for (const ReturnFamily &f : all())
        if (f.kdForm == kdForm)
            return &f;
    return nullptr;
}

const ReturnFamily *ReturnFamily::byKdJenisPajak(const QString &kdJenisPajak)
{
    for (const ReturnFamily &f : all())
        if (f.kdJenisPajak == kdJenisPajak)
            return &f;
    return nullptr;
}

/*
 * Searches a text for its first control character and refuses the text by throwing, with the field
 * and the character named; the other checks rest on that one search.
 */
#include "library/core/PlainText.h"

#include "library/core/LibraryError.h"

bool PlainText::hasControl(QStringView text)
{
    return firstControl(text) >= 0;
}

qsizetype PlainText::firstControl(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i)
        if (isControl(text[i].unicode()))
            return i;
    return -1;
}

QString PlainText::nameOf(char16_t control)
{
    if (control == u'\t')
        return QStringLiteral("Tab");
    return QStringLiteral("Kode %1").arg(int(control));
}

void PlainText::require(QStringView text, const QString &field)
{
    if (const qsizetype at = firstControl(text); at >= 0)
        throw LibraryError(
            QStringLiteral("Nilai %1 ditolak: berisi karakter kontrol (%2)").arg(field, nameOf(text[at].unicode())));
}

void PlainText::require(const QVariant &value, const QString &field)
{
    // Only a variant that holds a QString is looked at, and its text is read in place, without a
    // copy.
    if (value.typeId() == QMetaType::QString)
        require(QStringView(*static_cast<const QString *>(value.constData())), field);
}

#pragma once
#include <QString>
#include <QStringView>
#include <QVariant>

// What the program keeps of a person's text (a name, an address, a number, a
// remark) holds no control character: none of C0 (the tab and the line
// breaks among them), DEL or C1. Such a character, typed unseen or pasted,
// would be written into the report file and the exports, which the program's
// own import then refuses. The records refuse a text that holds one, naming
// its field, before anything is stored.
namespace PlainText {
inline bool isControl(char16_t u)
{
    return u < 0x20 || (u >= 0x7F && u <= 0x9F);
}
bool hasControl(QStringView text);
// Where the first control character of the text stands (-1 for none).
qsizetype firstControl(QStringView text);
// How a message names a control character: "Tab", "Kode 0", "Kode 127".
QString nameOf(char16_t control);
// Throws LibraryError "Nilai <field> ditolak: berisi karakter kontrol (Tab)"
// when the value is a text that holds one; any other value passes.
void require(const QVariant &value, const QString &field);
void require(QStringView text, const QString &field);
inline void require(const QString &text, const QString &field)
{
    require(QStringView(text), field);
}
} // namespace PlainText

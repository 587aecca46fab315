#pragma once
#include <QList>
#include <QString>

// The five tax families and their returns: the family number used by the
// application state and the numbering rows, the return's form code and the
// family code (KD_JENIS_PAJAK) stored in every document key.
struct ReturnFamily
{
    int pasal;            // 21, 22, 23, 4, 15
    QString kdForm;       // "F113201" …
    QString kdJenisPajak; // "111" …

    static const QList<ReturnFamily> &all(); // in the order 21, 22, 23, 4, 15
    static const ReturnFamily *byPasal(int pasal);
    static const ReturnFamily *byKdForm(const QString &kdForm);
    static const ReturnFamily *byKdJenisPajak(const QString &kdJenisPajak);
};

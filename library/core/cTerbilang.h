#pragma once
#include <QString>

// An amount in Indonesian words: "seribu lima ratus ", "minus lima ". The text
// ends in a blank so that the caller's "Rupiah" follows as a word of its own.
class cTerbilang
{
public:
    // `amount`: the whole amount as bare digits ("1500000") or grouped
    // ("1.500.000", "1,500,000"), an optional minus sign in front, or in
    // brackets for an amount below zero ("(8.000)"). The second
    // argument is the windows' 1. Any other text throws LibraryError.
    QString GetTerbilang(const QString &amount, int mode = 1) const;
    static QString words(qint64 amount);
};

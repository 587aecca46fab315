#pragma once
#include <QString>

// The return a payment window works for, chosen by the current form code
// (strKdForm "F113201" … "F113205"): its article, the family's period texts,
// revision and editable flag, and the family's part of the captions.
struct PaymentFamily
{
    QString kdForm;
    int pasal = 0; // 21, 22, 23, 4, 15
    QString masa;  // "05"
    QString tahun; // "2007"
    int month = 0, year = 0, revision = 0;
    bool editable = false;
    QString captionPart; // "PASAL 21/26", "PASAL 4 AYAT 2"

    // The family of strKdForm; an unknown form code throws.
    static PaymentFamily current();
    // "MMYYYY" of the family's period.
    QString periodText() const;
};

// "Mei 2007": the month's full name as the Indonesian regional setting spells it.
QString monthYear(int month, int year);

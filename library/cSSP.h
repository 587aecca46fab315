#pragma once
#include <QString>

// The SSP account-code reference: pairs of account (KD_MAP) and deposit type
// (KD_JNS_SETOR) with their tax family and description, loaded from
// "REF_SSP_NEW.csv" ("KD_MAP;KD_JNS_SETOR;KD_JENIS_PAJAK;URAIAN", a header line).
class cSSP
{
public:
    bool IsRefSSPAda();
    void ResetRefSSP();
    // Takes one line of the file. A pair already loaded is updated, never doubled;
    // the header line and empty lines are passed over. A line whose codes are
    // malformed or whose family is not one of 111, 112, 113, 114 and 118 throws.
    void AddRefSSP(const QString &line);
};

#pragma once
#include <QString>

// The list of the Pasal 23/26 certificates of a period: section 0 the Pasal 23
// certificates (final ones included), section 1 the Pasal 26 certificates.
// The list is read from the stored certificates, so a certificate's save is its
// posting (and the save refuses a superseded revision).
class cD113205
{
public:
    // Posting a certificate before its save: nothing to write. Refused for
    // another list code and a section other than 0 and 1.
    void UpdList(const QString &kdForm, int month, int year, int revision, const QString &noBukti, int section);
};

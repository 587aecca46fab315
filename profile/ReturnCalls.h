#pragma once
#include "library/documents/DocumentKey.h"

#include <QDate>
#include <QString>

// The calls the return setting makes on each family's return class, each with
// that class's own argument list.
namespace ReturnCalls {
struct NewReturn
{
    DocumentKey key; // the return to create
    QString revisionText;
    QString namaWP, alamatWP, jenisWP;
    QDate awalMasaBerikut, tglSetting;
};
// AddNew, OpenRecord, Recalc(1), InitNew (not for Pasal 21/26), SaveRecord.
void create(int pasal, const NewReturn &r);
// Revision `previous` into previous + 1 under npwp; from npwpLama when given.
void copy(int pasal, const QString &npwpLama, const QString &npwp, qint16 month, qint16 year, qint16 previous);
} // namespace ReturnCalls

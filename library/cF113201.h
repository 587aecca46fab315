#pragma once
#include "ReturnRecord.h"

// The Pasal 21/26 return ("F113201", family "111"). Its cells and their
// computation come with the family: cells in form(), computation in recalc().
class cF113201 : public ReturnRecord
{
public:
    cF113201();
    static const ReturnForm &form();

    void AddNew(const QString &npwp, const QString &kdForm, const QString &jenisDokumen, qint16 masa, qint16 tahun,
                qint16 pembetulan, const QString &noBukti, const QString &kdJenisPajak, const QString &namaWP,
                const QString &alamatWP, const QDate &awalMasaBerikut, const QDate &tglSetting);
    void OpenRecord(const QString &npwp, qint16 masa, qint16 tahun, qint16 pembetulan);
};

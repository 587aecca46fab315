#pragma once
#include "ReturnPayments.h"
#include "ReturnRecord.h"

// The Pasal 15 return ("F113205", family "118"). Its cells and their
// computation come with the family: cells in form(), computation in recalc().
class cF113205 : public ReturnRecord
{
public:
    cF113205();
    static const ReturnForm &form();
    // The amounts payable by SSP per account code, and the payment attachment line.
    static const ReturnPayments &payments();

    void AddNew(const QString &npwp, const QString &namaWP, qint16 masa, qint16 tahun, qint16 pembetulan,
                const QDate &awalMasaBerikut, const QDate &tglSetting, const QString &alamatWP);
    void OpenRecord(const QString &npwp, qint16 masa, qint16 tahun, qint16 pembetulan);
};

#pragma once
#include "ReturnPayments.h"
#include "ReturnRecord.h"

// The Pasal 22 return ("F113202", family "112"). Its cells and their
// computation come with the family: cells in form(), computation in recalc().
class cF113202 : public ReturnRecord
{
public:
    cF113202();
    static const ReturnForm &form();
    // The amounts payable by SSP per account code, and the payment attachment line.
    static const ReturnPayments &payments();

    void AddNew(const QString &npwp, const QString &kdForm, const QString &jenisDokumen, qint16 masa, qint16 tahun,
                qint16 pembetulan, const QString &noBukti, const QString &kdJenisPajak, const QString &namaWP,
                const QString &alamatWP, const QDate &awalMasaBerikut, const QDate &tglSetting,
                const QString &jenisWP);
    // Year and revision as the period texts ("2007", "1").
    void OpenRecord(const QString &npwp, qint16 masa, const QString &tahun, const QString &pembetulan);
};

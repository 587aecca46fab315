#pragma once
#include "ReturnPayments.h"
#include "ReturnRecord.h"

// The Pasal 4 ayat (2) return ("F113204", family "113"). Its cells and their
// computation come with the family: cells in form(), computation in recalc().
class cF113204 : public ReturnRecord
{
public:
    cF113204();
    static const ReturnForm &form();
    // The amounts payable by SSP per account code, and the payment attachment line.
    static const ReturnPayments &payments();

    void AddNew(const QString &npwp, const QString &kdForm, const QString &jenisDokumen, qint16 masa, qint16 tahun,
                qint16 pembetulan, const QString &noBukti, const QString &kdJenisPajak, const QString &namaWP,
                const QString &alamatWP, const QDate &awalMasaBerikut, const QDate &tglSetting);
    void OpenRecord(const QString &npwp, const QString &kdForm, const QString &jenisDokumen, qint16 masa,
                    qint16 tahun, qint16 pembetulan, const QString &noBukti, const QString &kdJenisPajak);
};

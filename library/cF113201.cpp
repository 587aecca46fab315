/*
 * Ties the Pasal 21/26 return to the shared record base: the constructor hands over form(), while
 * AddNew and OpenRecord note their arguments, build a document key from the period and pass it to
 * startNew or open.
 */
#include "cF113201.h"

#include "LibraryError.h"

const ReturnForm &cF113201::form()
{
    static const ReturnForm f{QStringLiteral("F113201"), QStringLiteral("111"),
                              {
                                  // the cells of the Pasal 21/26 return
                              }};
    return f;
}

cF113201::cF113201() : ReturnRecord(form(), "cF113201") {}

void cF113201::AddNew(const QString &npwp, const QString &kdForm, const QString &jenisDokumen, qint16 masa, qint16 tahun,
                      qint16 pembetulan, const QString &noBukti, const QString &kdJenisPajak, const QString &namaWP,
                      const QString &alamatWP, const QDate &awalMasaBerikut, const QDate &tglSetting)
{
    note("AddNew", {npwp, kdForm, jenisDokumen, masa, tahun, pembetulan, noBukti, kdJenisPajak, namaWP, alamatWP,
                    awalMasaBerikut, tglSetting});
    checkForm(kdForm, jenisDokumen, kdJenisPajak);
    DocumentKey k = keyFor(npwp, masa, tahun, pembetulan);
    // A blank number becomes "-" and any other is trimmed, so " 7 " gives "7"; otherwise a stray
    // space would make a different key.
    k.noBukti = noBukti.trimmed().isEmpty() ? QStringLiteral("-") : noBukti.trimmed();
    startNew(k, namaWP, alamatWP, awalMasaBerikut, tglSetting);
}

void cF113201::OpenRecord(const QString &npwp, qint16 masa, qint16 tahun, qint16 pembetulan)
{
    note("OpenRecord", {npwp, masa, tahun, pembetulan});
    open(keyFor(npwp, masa, tahun, pembetulan));
}

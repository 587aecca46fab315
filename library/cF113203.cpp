#include "cF113203.h"

#include "LibraryError.h"

const ReturnForm &cF113203::form()
{
    static const ReturnForm f{QStringLiteral("F113203"), QStringLiteral("114"),
                              {
                                  // the cells of the Pasal 23/26 return
                              }};
    return f;
}

cF113203::cF113203() : ReturnRecord(form(), "cF113203") {}

void cF113203::AddNew(const QString &npwp, const QString &kdForm, const QString &jenisDokumen, qint16 masa,
                      qint16 tahun, qint16 pembetulan, const QString &noBukti, const QString &kdJenisPajak,
                      const QDate &tglSetting, const QString &namaWP, const QString &alamatWP,
                      const QDate &awalMasaBerikut)
{
    note("AddNew", {npwp, kdForm, jenisDokumen, masa, tahun, pembetulan, noBukti, kdJenisPajak, tglSetting, namaWP,
                    alamatWP, awalMasaBerikut});
    checkForm(kdForm, jenisDokumen, kdJenisPajak);
    startNew(keyFor(npwp, masa, tahun, pembetulan, noBukti), namaWP, alamatWP, awalMasaBerikut, tglSetting);
}

void cF113203::OpenRecord(const QString &npwp, const QString &kdForm, const QString &jenisDokumen, qint16 masa,
                          qint16 tahun, qint16 pembetulan, const QString &noBukti, const QString &kdJenisPajak)
{
    note("OpenRecord", {npwp, kdForm, jenisDokumen, masa, tahun, pembetulan, noBukti, kdJenisPajak});
    checkForm(kdForm, jenisDokumen, kdJenisPajak);
    open(keyFor(npwp, masa, tahun, pembetulan, noBukti));
}

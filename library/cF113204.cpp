#include "cF113204.h"

#include "LibraryError.h"

const ReturnForm &cF113204::form()
{
    static const ReturnForm f{QStringLiteral("F113204"), QStringLiteral("113"),
                              {
                                  // the cells of the Pasal 4 ayat (2) return
                              }};
    return f;
}

cF113204::cF113204() : ReturnRecord(form(), "cF113204") {}

void cF113204::AddNew(const QString &npwp, const QString &kdForm, const QString &jenisDokumen, qint16 masa, qint16 tahun,
                      qint16 pembetulan, const QString &noBukti, const QString &kdJenisPajak, const QString &namaWP,
                      const QString &alamatWP, const QDate &awalMasaBerikut, const QDate &tglSetting)
{
    note("AddNew", {npwp, kdForm, jenisDokumen, masa, tahun, pembetulan, noBukti, kdJenisPajak, namaWP, alamatWP,
                    awalMasaBerikut, tglSetting});
    checkForm(kdForm, jenisDokumen, kdJenisPajak);
    startNew(keyFor(npwp, masa, tahun, pembetulan, noBukti), namaWP, alamatWP, awalMasaBerikut, tglSetting);
}

void cF113204::OpenRecord(const QString &npwp, const QString &kdForm, const QString &jenisDokumen, qint16 masa,
                          qint16 tahun, qint16 pembetulan, const QString &noBukti, const QString &kdJenisPajak)
{
    note("OpenRecord", {npwp, kdForm, jenisDokumen, masa, tahun, pembetulan, noBukti, kdJenisPajak});
    checkForm(kdForm, jenisDokumen, kdJenisPajak);
    open(keyFor(npwp, masa, tahun, pembetulan, noBukti));
}

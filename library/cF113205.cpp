#include "cF113205.h"

#include "LibraryError.h"

const ReturnForm &cF113205::form()
{
    static const ReturnForm f{QStringLiteral("F113205"), QStringLiteral("118"),
                              {
                                  // the cells of the Pasal 15 return
                              }};
    return f;
}

cF113205::cF113205() : ReturnRecord(form(), "cF113205") {}

void cF113205::AddNew(const QString &npwp, const QString &namaWP, qint16 masa, qint16 tahun, qint16 pembetulan,
                      const QDate &awalMasaBerikut, const QDate &tglSetting, const QString &alamatWP)
{
    note("AddNew", {npwp, namaWP, masa, tahun, pembetulan, awalMasaBerikut, tglSetting, alamatWP});
    startNew(keyFor(npwp, masa, tahun, pembetulan), namaWP, alamatWP, awalMasaBerikut, tglSetting);
}

void cF113205::OpenRecord(const QString &npwp, qint16 masa, qint16 tahun, qint16 pembetulan)
{
    note("OpenRecord", {npwp, masa, tahun, pembetulan});
    open(keyFor(npwp, masa, tahun, pembetulan));
}

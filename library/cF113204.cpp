/*
 * Creates and opens the Pasal 4 ayat (2) return through the shared record base, and assigns its
 * tax cells to account codes. AddNew and OpenRecord both check the form codes first and then build
 * the key from the period and number, so a return is opened with the same key parts it was created
 * with.
 */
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

// Cells are grouped by code, not by their order on the form: B55 and B6a5 share 0118/403, while
// B45 stands alone under 0118/405. Cell names hold within one return only; B6a5 also occurs in the
// Pasal 22 table, under 0112/401. A cell added to form() that is payable by SSP needs its place
// here as well.
const ReturnPayments &cF113204::payments()
{
    static const ReturnPayments p{
        {
            {QStringLiteral("0118/403"), QStringLiteral("411128/403"), {QStringLiteral("B55"), QStringLiteral("B6a5")}},
            {QStringLiteral("0118/404"),
             QStringLiteral("411128/404"),
             {QStringLiteral("B1a51"), QStringLiteral("B1a52"), QStringLiteral("B1b5")}},
            {QStringLiteral("0118/405"), QStringLiteral("411128/405"), {QStringLiteral("B45")}},
            {QStringLiteral("0118/406"),
             QStringLiteral("411128/406"),
             {QStringLiteral("B2a5"), QStringLiteral("B2b5"), QStringLiteral("B35")}},
            {QStringLiteral("0118/409"), QStringLiteral("411128/409"), {QStringLiteral("B75"), QStringLiteral("B8a5")}},
        },
        {}, // no typed rows
        // no payment attachment line yet
        {},
        {}};
    return p;
}

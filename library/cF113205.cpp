/*
 * Creates and opens the Pasal 15 return through the shared record base and assigns its tax cells
 * to account codes; callers pass no form codes, so there is no checkForm step.
 */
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
    // The address arrives last in AddNew but goes second to startNew, right after the name.
    startNew(keyFor(npwp, masa, tahun, pembetulan), namaWP, alamatWP, awalMasaBerikut, tglSetting);
}

void cF113205::OpenRecord(const QString &npwp, qint16 masa, qint16 tahun, qint16 pembetulan)
{
    note("OpenRecord", {npwp, masa, tahun, pembetulan});
    open(keyFor(npwp, masa, tahun, pembetulan));
}

// Account 0118 also serves the Pasal 4 ayat (2) return; the deposit types 410 to 412 keep these
// amounts apart from its 403 to 409.
const ReturnPayments &cF113205::payments()
{
    static const ReturnPayments p{
        {
            {QStringLiteral("0118/410"), QStringLiteral("411128/410"), {QStringLiteral("B15"), QStringLiteral("B2D1")}},
            {QStringLiteral("0118/411"), QStringLiteral("411128/411"), {QStringLiteral("B35"), QStringLiteral("B4A5")}},
            {QStringLiteral("0118/412"), QStringLiteral("411128/412"), {QStringLiteral("B55")}},
        },
        {}, // no typed rows
        // no payment attachment line yet
        {},
        {}};
    return p;
}

/*
 * Creates and opens the Pasal 22 return through the shared record base, and holds the table that
 * assigns its tax cells to account codes. Both AddNew and OpenRecord end in a key from keyFor;
 * OpenRecord first has to turn its text arguments into numbers.
 */
#include "cF113202.h"

#include "LibraryError.h"

const ReturnForm &cF113202::form()
{
    static const ReturnForm f{QStringLiteral("F113202"), QStringLiteral("112"),
                              {
                                  // the cells of the Pasal 22 return
                              }};
    return f;
}

cF113202::cF113202() : ReturnRecord(form(), "cF113202") {}

void cF113202::AddNew(const QString &npwp, const QString &kdForm, const QString &jenisDokumen, qint16 masa, qint16 tahun,
                      qint16 pembetulan, const QString &noBukti, const QString &kdJenisPajak, const QString &namaWP,
                      const QString &alamatWP, const QDate &awalMasaBerikut, const QDate &tglSetting,
                      const QString &jenisWP)
{
    note("AddNew", {npwp, kdForm, jenisDokumen, masa, tahun, pembetulan, noBukti, kdJenisPajak, namaWP, alamatWP,
                    awalMasaBerikut, tglSetting, jenisWP});
    checkForm(kdForm, jenisDokumen, kdJenisPajak);
    startNew(keyFor(npwp, masa, tahun, pembetulan, noBukti), namaWP, alamatWP, awalMasaBerikut, tglSetting, jenisWP);
}

void cF113202::OpenRecord(const QString &npwp, qint16 masa, const QString &tahun, const QString &pembetulan)
{
    note("OpenRecord", {npwp, masa, tahun, pembetulan});
    // The month is turned into text so that all period parts pass through the same parsing. Of the
    // parsed key only the NPWP, month, year and revision go on; keyFor builds the final key from
    // them.
    const DocumentKey k = DocumentKey::fromTexts(npwp, form().kdForm, QStringLiteral("01"), QString::number(masa), tahun,
                                                 pembetulan, QStringLiteral("-"), form().kdJenisPajak);
    open(keyFor(k.npwp, k.msPajak, k.thPajak, k.pembetulan));
}

// Each entry gives one account code in two notations, then the cells that fall under it: an amount
// in B25 belongs to 0112/402, also written 411122/402. B6a5 and B6b5 look alike but fall under
// different codes, 0112/401 and 0112/100.
const ReturnPayments &cF113202::payments()
{
    static const ReturnPayments p{
        {
            {QStringLiteral("0112/100"),
             QStringLiteral("411122/100"),
             {QStringLiteral("B15"), QStringLiteral("B35"), QStringLiteral("B55"), QStringLiteral("B6b5")}},
            {QStringLiteral("0112/401"), QStringLiteral("411122/401"), {QStringLiteral("B6a5")}},
            {QStringLiteral("0112/402"), QStringLiteral("411122/402"), {QStringLiteral("B25")}},
            {QStringLiteral("0113/100"),
             QStringLiteral("411123/100"),
             {QStringLiteral("B4a5"), QStringLiteral("B4b5")}},
        },
        {}, // no typed rows
        // no payment attachment line yet
        {},
        {}};
    return p;
}

/*
 * Creates and opens the Pasal 23/26 return through the shared record base, and assigns its tax
 * cells to account codes. AddNew and OpenRecord follow the same path: note the arguments, check
 * the form codes, build the key including the certificate number, then hand it to startNew or
 * open.
 */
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
    // The arguments change order here: AddNew takes tglSetting before the name and address,
    // startNew takes it last, after awalMasaBerikut. Both are QDate, so swapping them would still
    // compile.
    startNew(keyFor(npwp, masa, tahun, pembetulan, noBukti), namaWP, alamatWP, awalMasaBerikut, tglSetting);
}

void cF113203::OpenRecord(const QString &npwp, const QString &kdForm, const QString &jenisDokumen, qint16 masa,
                          qint16 tahun, qint16 pembetulan, const QString &noBukti, const QString &kdJenisPajak)
{
    note("OpenRecord", {npwp, kdForm, jenisDokumen, masa, tahun, pembetulan, noBukti, kdJenisPajak});
    // Checked before the key is built, because keyFor is not given these three codes; a mismatch
    // would otherwise go unnoticed in this method.
    checkForm(kdForm, jenisDokumen, kdJenisPajak);
    open(keyFor(npwp, masa, tahun, pembetulan, noBukti));
}

// Entries under 0114 and 0117 separate the two accounts of this one return, 411124 and 411127.
// Each cell stands under a single code, so no amount is assigned twice: B126 and B146 both fall
// under 0114/102, while B136 between them falls under 0114/401. The typed rows have no fixed code;
// each pair names the cell holding the code first and the cell holding the amount second, such as
// B19A2 with B19A6.
const ReturnPayments &cF113203::payments()
{
    static const ReturnPayments p{
        {
            {QStringLiteral("0114/100"),
             QStringLiteral("411124/100"),
             {QStringLiteral("B166"), QStringLiteral("B176")}},
            {QStringLiteral("0114/101"), QStringLiteral("411124/101"), {QStringLiteral("B116")}},
            {QStringLiteral("0114/102"),
             QStringLiteral("411124/102"),
             {QStringLiteral("B126"), QStringLiteral("B146")}},
            {QStringLiteral("0114/103"), QStringLiteral("411124/103"), {QStringLiteral("B156")}},
            {QStringLiteral("0114/104"), QStringLiteral("411124/104"), {QStringLiteral("B186")}},
            {QStringLiteral("0114/401"), QStringLiteral("411124/401"), {QStringLiteral("B136")}},
            {QStringLiteral("0117/100"),
             QStringLiteral("411127/100"),
             {QStringLiteral("B246"), QStringLiteral("B266"), QStringLiteral("B276"), QStringLiteral("B286"),
              QStringLiteral("B296")}},
            {QStringLiteral("0117/101"), QStringLiteral("411127/101"), {QStringLiteral("B216")}},
            {QStringLiteral("0117/102"), QStringLiteral("411127/102"), {QStringLiteral("B226")}},
            {QStringLiteral("0117/103"), QStringLiteral("411127/103"), {QStringLiteral("B236")}},
            {QStringLiteral("0117/104"), QStringLiteral("411127/104"), {QStringLiteral("B256")}},
            {QStringLiteral("0117/105"), QStringLiteral("411127/105"), {QStringLiteral("B2106")}},
        },
        // rows 9a, 9b, 9c and 10 of the Pasal 23 part: code typed beside the amount
        {{QStringLiteral("B19A2"), QStringLiteral("B19A6")},
         {QStringLiteral("B19B2"), QStringLiteral("B19B6")},
         {QStringLiteral("B19C2"), QStringLiteral("B19C6")},
         {QStringLiteral("B1102"), QStringLiteral("B1106")}},
        // no payment attachment line yet
        {},
        {}};
    return p;
}

/*
 * Checks one import line for article 15, and sends lines of any handled article to their own check
 * by ctx.pasal. The rules work through one ImportRules object that is given the fields, the
 * context and the reasons; start() has to succeed before any of them runs. A failed rule does not
 * stop the later ones, so a line can collect several reasons.
 */
#include "library/exchange/ImportChecks.h"

#include "library/exchange/ImportRules.h"

bool CekBarisPasal15(QStringList &fields, ImportContext &ctx, QString &reasons)
{
    ImportRules r(15, fields, ctx, reasons);
    if (!r.start(fields))
        return false;
    // These two forms depart from the rest: PPh24 skips NPWP, date, name and address, while
    // FImblnPelPenLN skips NPWP, name and address and is numbered by ntpp.
    const bool pph24 = r.is("PPh24");
    const bool paid = r.is("FImblnPelPenLN");
    r.periodAndForm();
    if (!pph24 && !paid)
        r.npwp();
    if (paid)
        r.ntpp(true);
    else
        r.noBukti();
    if (!pph24) {
        DateWords dw;
        dw.empty = "Tanggal Pemotongan/SSP Tidak Boleh Kosong; ";
        dw.invalid = "Tanggal Pemotongan/SSP Tidak Valid; ";
        r.mixedDate(paid, dw);
    }
    if (!pph24 && !paid) {
        r.name();
        if (r.is("F113313"))
            r.codeSet(10, QStringLiteral("Kode Option Penghasilan "), {1, 2, 3, 4});
        else if (r.is("F113314")) // kind 2 too: the program stores and exports it
            r.codeSet(10, QStringLiteral("Kode Option Penghasilan "), {1, 2, 3});
        r.address();
    }
    r.remark(14, "Panjang Invoice / Keterangan Maksimal 100 Karakter; ");
    if (pph24) {
        if (r.empty(9))
            r.fail(9, "Negara Sumber Penghasilan PPh 24 Tidak Boleh Kosong; ");
        else
            r.maxLength(9, 50, QStringLiteral("Negara Sumber Penghasilan PPh 24 Maksimal 50 Karakter; "));
    }
    checkCells(r);
    // Comes after checkCells, so that a refused line is not remembered.
    if (r.valid())
        r.remember(paid);
    return r.valid();
}

// An article without a check is refused with `reasons` left untouched.
bool CekBaris(QStringList &fields, ImportContext &ctx, QString &reasons)
{
    switch (ctx.pasal) {
    case 21:
        return CekBarisPasal21(fields, ctx, reasons);
    case 23:
        return CekBarisPasal23(fields, ctx, reasons);
    case 4:
        return CekBarisPasal4(fields, ctx, reasons);
    case 22:
        return CekBarisPasal22(fields, ctx, reasons);
    case 15:
        return CekBarisPasal15(fields, ctx, reasons);
    default:
        return false;
    }
}

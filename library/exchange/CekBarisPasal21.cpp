/*
 * Checks one import line for article 21. The rules common to its forms run first, then the codes
 * and counts that are checked for F113301 alone. Failures add up instead of ending the check, and
 * only a line that passes everything, checkCells included, is remembered.
 */
#include "library/exchange/ImportChecks.h"

#include "library/exchange/ImportRules.h"

namespace {
// A count a rule bounds from above; negatives and fractions are refused too.
void bounded(ImportRules &r, int p, qint64 max, const char *empty, const char *invalid)
{
    // Returning here keeps an empty field to one reason, not two.
    if (r.empty(p))
        return r.fail(p, empty);
    const auto n = ImportText::number(r.f(p));
    // With max 31, both 0 and 31 pass, while -1, 31.5, 32 and text that is no number fail.
    if (!n || !n->isWhole() || n->compare(0) < 0 || n->compare(max) > 0)
        r.fail(p, invalid);
}
} // namespace

bool CekBarisPasal21(QStringList &fields, ImportContext &ctx, QString &reasons)
{
    ImportRules r(21, fields, ctx, reasons);
    if (!r.start(fields))
        return false;
    r.periodAndForm();
    r.npwp();
    r.noBukti();
    r.certDate();
    r.name();
    r.address();
    r.remark(51, "Panjang Invoice Maksimal 100 Karakter; ");
    // Other forms leave these fields to checkCells.
    if (r.is("F113301")) {
        r.codeSet(9, QStringLiteral("Kode Upah Pegawai "), {0, 1, 2});
        r.codeSet(10, QStringLiteral("Kode PTKP Pegawai "), {0, 1, 2});
        r.codeSet(25, QStringLiteral("Kode PTKP Komisi Distributor MLM/Direct Selling "), {0, 1, 2});
        r.codeSet(33, QStringLiteral("Kode PTKP Pegawai Honorer "), {0, 1, 2});
        r.codeSet(35, QStringLiteral("Kode Pegawai "), {0, 1, 2});
        bounded(r, 11, 100, "Jumlah Tanggungan PTKP Tidak Boleh Kosong; ", "Jumlah Tanggungan PTKP Tidak Valid; ");
        bounded(r, 12, 31, "Jumlah Hari Kerja Pegawai Tidak Boleh Kosong; ", "Jumlah Hari Kerja Pegawai Tidak Valid; ");
    }
    checkCells(r);
    if (r.valid())
        r.remember(false);
    return r.valid();
}

/*
 * Checks one import line for article 23. Common rules come first; F113306 then has its service
 * codes checked against a bound that depends on the period, and F113318 has its bond fields
 * checked. The service check may also write zeros into the line's fields, so it changes data as
 * well as judging it. A line is remembered only if it is still valid after checkCells.
 */
#include "library/exchange/ImportChecks.h"

#include "library/exchange/ImportRules.h"

namespace {
// Paired by index with GrossAt: the code in field 34 belongs to the gross amount in field 35.
const int CodeAt[] = {34, 39, 44};
const int GrossAt[] = {35, 40, 45};

// The number of other services in the list that applies to the line's own
// month, year and date.
int serviceBound(const ImportRules &r)
{
    // A month or year that is not a whole number counts as 0.
    const auto m = ImportText::number(r.f(1));
    const auto y = ImportText::number(r.f(2));
    const qint64 month = m && m->whole() ? *m->whole() : 0;
    const qint64 year = y && y->whole() ? *y->whole() : 0;
    // For April 2007 the date decides: the 8th gives 18, the 9th gives 33. January 2007 falls
    // through to 18, January 2008 to 33, and May 2006 to 37.
    if (month >= 4 && year >= 2007)
        return ImportText::date(r.f(8)) < QDate(2007, 4, 9) ? 18 : 33;
    if (year < 2007)
        return 37;
    return year == 2007 ? 18 : 33;
}

void services(ImportRules &r, QStringList &fields)
{
    bool anyEmpty = false;
    for (int p : CodeAt)
        anyEmpty = anyEmpty || r.empty(p);
    // The codes that are given: numbers within the list's bound.
    const int bound = serviceBound(r);
    // Stops at the first bad code, so at most one reason comes from this loop.
    for (int p : CodeAt) {
        if (r.empty(p))
            continue;
        const auto n = ImportText::number(r.f(p));
        const auto w = n ? n->whole() : std::nullopt;
        if (!w || *w < 0 || *w > bound) {
            r.fail(p, "Kode Jasa Untuk BP F113306 Tidak Valid; ");
            break;
        }
    }
    if (!anyEmpty)
        return;
    // Reached only when at least one code is missing: empty amounts become "0" in the line itself.
    // With all three codes given they stay empty.
    for (int p : GrossAt)
        if (r.empty(p))
            fields[p] = QStringLiteral("0");
    // Reads the amounts from `fields`, where the zeros were just written. With code 39 empty, an
    // amount of 500 in field 40 fails, while an empty one has become 0 and passes.
    for (int i = 0; i < 3; ++i) {
        const auto gross = ImportText::number(fields.at(GrossAt[i]).trimmed());
        if (r.empty(CodeAt[i]) && gross && gross->compare(0) > 0)
            return r.fail(CodeAt[i], "Kode Jasa Untuk BP F113306 Harus Diisi; ");
    }
}

void bondDate(ImportRules &r, int p, const char *empty, const char *invalid)
{
    if (r.empty(p))
        return r.fail(p, empty);
    if (!ImportText::date(r.f(p)).isValid())
        r.fail(p, invalid);
}
} // namespace

bool CekBarisPasal23(QStringList &fields, ImportContext &ctx, QString &reasons)
{
    ImportRules r(23, fields, ctx, reasons);
    if (!r.start(fields))
        return false;
    const bool attachment = r.is("F113318");
    r.periodAndForm();
    r.npwp();
    r.noBukti();
    r.certDate();
    if (attachment) {
        bondDate(r, 53, "Tanggal Jatuh Tempo Obligasi Tidak Boleh Kosong; ", "Tanggal Jatuh Tempo Tidak Valid; ");
        bondDate(r, 54, "Tanggal Perolehan Obligasi Tidak Boleh Kosong; ", "Tanggal Perolehan Obligasi Tidak Valid; ");
        bondDate(r, 55, "Tanggal Penjualan Obligasi Tidak Boleh Kosong; ", "Tanggal Penjualan Obligasi Tidak Valid; ");
    }
    r.name();
    r.address();
    r.remark(50, "Panjang Invoice Maksimal 100 Karakter; ");
    // Waits for a line valid so far, because the bound is taken from the month, year and date
    // checked above.
    if (r.is("F113306") && r.valid())
        services(r, fields);
    if (attachment) {
        r.codeSet(51, QStringLiteral("Kode Pasal Untuk Lampiran BP F113318 "), {0, 1});
        r.codeSet(52, QStringLiteral("Kode Option PPh Pasal 23 Tidak Dipotong "), {0, 1});
        // Exactly "0" in field 26 lets the bond's name and serial number be empty; when given,
        // they are still held to 50 characters.
        const bool zero = r.f(26) == QLatin1String("0");
        if (!r.empty(9))
            r.maxLength(9, 50, QStringLiteral("Panjang Nama Obligasi Maksimal 50 Karakter; "));
        else if (!zero)
            r.fail(9, "Nama Obligasi Harus Diisi (Tidak Boleh Kosong); ");
        if (r.empty(13)) {
            if (!zero)
                r.fail(13, "Nomor Seri Obligasi Tidak Boleh Kosong; ");
        } else {
            r.maxLength(13, 50, QStringLiteral("Panjang Nomor Seri Obligasi Maksimal 50 Karakter; "));
        }
    }
    checkCells(r);
    if (r.valid())
        r.remember(false);
    return r.valid();
}

/*
 * Judges one line of the Pasal 4 import by running shared and form-specific rules over numbered
 * field positions. Once the opening check passes, an exchange name may enter the context's list,
 * then the common rules run, then those the form code selects. One ImportRules object carries the
 * fields, context and messages through the helpers, so a failed rule does not stop the ones after
 * it. The cell check comes last, and a line that is still valid is remembered in the context.
 */
#include "library/exchange/ImportChecks.h"

#include "library/exchange/ImportRules.h"

namespace {
// These two forms are checked for an NTPP instead of a certificate number, and skip the NPWP, name
// and address rules.
bool selfPaid(const ImportRules &r)
{
    return r.is("FSewaTnhBgn") || r.is("FJasaKonstruksi");
}

void dated(ImportRules &r, int p, const char *empty, const char *invalid)
{
    if (r.empty(p))
        return r.fail(p, empty);
    if (!ImportText::date(r.f(p)).isValid())
        r.fail(p, invalid);
}

// A bond period in days: digits of at most three characters.
bool period(ImportRules &r, int p, const QString &label)
{
    if (r.empty(p)) {
        r.fail(p, label + QStringLiteral(" Tidak Boleh Kosong; "));
        return false;
    }
    if (!ImportText::isNumeric(r.f(p))) {
        r.fail(p, label + QStringLiteral(" Tidak Valid (Harus Berupa Digit Angka); "));
        return false;
    }
    // The limit counts characters, not value: "0365" is refused although it means 365.
    if (r.f(p).size() > 3) {
        r.fail(p, label + QStringLiteral(" Maksimal 3 Digit Angka; "));
        return false;
    }
    return true;
}

void bondTerms(ImportRules &r)
{
    r.codeSet(11, QStringLiteral("Kode Option PPh Final Tidak Dipotong "), {0, 1});
    period(r, 51, QStringLiteral("Holding Periode Obligasi"));
    const bool time = period(r, 52, QStringLiteral("Time Periode Obligasi"));
    // Read whatever period() said of field 51, so a holding period that is numeric but too long is
    // still compared with field 52.
    const auto holding = ImportText::number(r.f(51));
    if (time && holding) {
        const auto h = holding->scaled(0);
        // The dereference relies on `time`: field 52 has passed the numeric test by then. Equal
        // periods pass; 29 against a holding period of 30 fails.
        const auto t = ImportText::number(r.f(52))->scaled(0);
        if (h && t && *t < *h)
            r.fail(52, "Time Periode Obligasi Tidak Boleh Lebih Kecil Dari Holding Periode Obligasi; ");
    }
}

void deposits(ImportRules &r)
{
    r.codeSet(10, QStringLiteral("Kode Jenis WP "), {1, 2});
    // The storage codes stand five positions apart: n = 1 reads field 11 and n = 5 reads field 31.
    const int at[] = {11, 16, 21, 26, 31};
    for (int n = 1; n <= 5; ++n)
        r.codeSet(at[n - 1], [n] { return QStringLiteral("Kode Tempat Penyimpanan %1 ").arg(n); }, {0, 1});
}

void nameField(ImportRules &r)
{
    QString label;
    if (r.is("F113309"))
        label = QStringLiteral("Jenis Hadiah Undian 1 ");
    else if (r.is("F113311"))
        label = QStringLiteral("Nama Bursa ");
    else if (r.is("F113312") || r.is("FSewaTnhBgn"))
        label = QStringLiteral("Lokasi Tanah dan/atau Bangunan ");
    else if (r.is("F113317"))
        label = QStringLiteral("Nama Obligasi ");
    else
        return;
    // Only F113309 may leave field 9 empty; the other forms that reach this point must fill it.
    if (!r.empty(9))
        r.maxLength(9, 50,
                    [&] { return QStringLiteral("Panjang ") + label + QStringLiteral("Maksimal 50 Karakter; "); });
    else if (!r.is("F113309"))
        r.fail(9, label + QStringLiteral("Harus Diisi (Tidak Boleh Kosong); "));
}
} // namespace

bool CekBarisPasal4(QStringList &fields, ImportContext &ctx, QString &reasons)
{
    ImportRules r(4, fields, ctx, reasons);
    if (!r.start(fields))
        return false;
    // The exchange a share sale names joins the load's list at once, whatever
    // the line's verdict; only a valid line's use of it is stored.
    int exchange = -1;
    // The same limit of 50 as in nameField, so an overlong name, which fails there, never joins
    // the list.
    if (r.is("F113311") && !r.empty(9) && r.f(9).size() <= 50)
        exchange = ctx.bursa.take(r.f(9));
    const bool paid = selfPaid(r);
    r.periodAndForm();
    if (!paid)
        r.npwp();
    if (paid)
        r.ntpp(true);
    else
        r.noBukti();
    DateWords dw;
    dw.empty = "Tanggal Pemotongan/SSP Tidak Boleh Kosong; ";
    dw.invalid = "Tanggal Pemotongan/SSP Tidak Valid; ";
    r.mixedDate(paid, dw);
    if (r.is("F113317")) {
        dated(r, 48, "Tanggal Jatuh Tempo Obligasi Tidak Boleh Kosong; ", "Tanggal Jatuh Tempo Tidak Valid; ");
        dated(r, 49, "Tanggal Perolehan Obligasi Tidak Boleh Kosong; ", "Tanggal Perolehan Obligasi Tidak Valid; ");
        dated(r, 50, "Tanggal Penjualan Obligasi Tidak Boleh Kosong; ", "Tanggal Penjualan Obligasi Tidak Valid; ");
    }
    if (r.is("F113310"))
        for (int n = 1; n <= 6; ++n)
            r.maxLength(52 + n, 100,
                        [n] { return QStringLiteral("Panjang Nomor SKB%1 Maksimal 100 Karakter; ").arg(n); });
    if (!paid) {
        r.name();
        r.address();
    }
    r.remark(47, "Panjang Invoice / Keterangan Maksimal 100 Karakter; ");
    // Kind 2 too: the program stores and exports it.
    if (r.is("F113312") || r.is("F113316"))
        r.codeSet(11, QStringLiteral("Kode Jenis BP "), {1, 2, 3});
    if (r.is("F113317"))
        bondTerms(r);
    if (r.is("F113310"))
        deposits(r);
    nameField(r);
    if (r.is("F113309")) {
        // The first prize is field 9, judged in nameField; here n = 2 reads field 15 and n = 6
        // reads field 35.
        const int at[] = {15, 20, 25, 30, 35};
        for (int n = 2; n <= 6; ++n)
            r.maxLength(at[n - 2], 50,
                        [n] { return QStringLiteral("Panjang Jenis Hadiah Undian %1 Maksimal 50 Karakter; ").arg(n); });
    }
    if (r.is("F113317")) {
        if (r.empty(15))
            r.fail(15, "Nomor Seri Obligasi Tidak Boleh Kosong; ");
        else
            r.maxLength(15, 50, QStringLiteral("Panjang Nomor Seri Obligasi Maksimal 50 Karakter; "));
    }
    // Must come before the verdict below, so that a cell that refuses its text also keeps the line
    // from being remembered.
    checkCells(r);
    if (r.valid()) {
        r.remember(paid);
        if (exchange >= 0)
            ctx.bursa.row(exchange).used = true;
    }
    return r.valid();
}

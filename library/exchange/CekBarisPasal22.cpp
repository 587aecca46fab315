/*
 * Checks one import line for article 22, whose forms fall into certificates, numbered by noBukti,
 * and payments, numbered by ntpp. The form decides the number, the way the date is read, which
 * party fields are needed and how a valid line is remembered. Failures collect across the rules.
 * Oil-and-gas lines also add their commodity to a list in ctx, shared by the lines of a load.
 */
#include "library/exchange/ImportChecks.h"

#include "library/exchange/ImportRules.h"

namespace {
bool isCertificate(const ImportRules &r)
{
    return r.is("F113303") || r.is("F113304") || r.is("F113305");
}
bool isOilGas(const ImportRules &r)
{
    return r.is("PPh22MigasFinal") || r.is("PPh22MigasTdkFinal");
}
// A form that is neither certificate nor payment gets no number check, and a valid line of it is
// remembered the way a certificate is.
bool isPayment(const ImportRules &r)
{
    return isOilGas(r) || r.is("PPh22Impor") || r.is("PPh22ImporDbyrSdr");
}

// Each name is followed by its price in the next field. For i = 1 the name is field 29, the price
// field 30 and the label ends in 6. A missing name passes only if the price is empty or exactly
// "0"; "0.00" counts as a price.
void industries(ImportRules &r)
{
    const int nameAt[] = {25, 29, 33};
    const char *const label[] = {"Jenis Industri ", "Sektor Industri/Eksportir ", "Sektor Industri/Eksportir "};
    for (int i = 0; i < 3; ++i) {
        const int p = nameAt[i];
        const QString header = QString::fromLatin1(label[i]) + QString::number(5 + i);
        if (!r.empty(p)) {
            r.maxLength(p, 50, QStringLiteral("Panjang ") + header + QStringLiteral(" Maksimal 50 Karakter; "));
        } else {
            const QString &price = r.f(p + 1);
            if (!price.isEmpty() && price != QLatin1String("0"))
                r.fail(p, header + QStringLiteral(" Harus Diisi; "));
        }
    }
}
} // namespace

bool CekBarisPasal22(QStringList &fields, ImportContext &ctx, QString &reasons)
{
    ImportRules r(22, fields, ctx, reasons);
    if (!r.start(fields))
        return false;
    // The commodity an oil-and-gas payment names joins the load's list at
    // once, whatever the line's verdict; only a valid line's use is stored.
    int commodity = -1;
    // The limit of 50 is that of the length rule for field 9 below, so a name refused there does
    // not enter the list. -1 stays for a line without a commodity.
    if (isOilGas(r) && !r.empty(9) && r.f(9).size() <= 50)
        commodity = ctx.komoditi.take(r.f(9));
    const bool selfPaid = r.is("PPh22ImporDbyrSdr");
    r.periodAndForm();
    if (isCertificate(r)) {
        NumberWords w;
        w.empty = "Nomor Bukti Pungut Tidak Boleh Kosong; ";
        w.length = "Panjang Nomor Pungut Potong Maksimal 30 Karakter; ";
        w.used = "Nomor Bukti Pungut Telah Dipakai; ";
        r.noBukti(w);
    } else if (isPayment(r)) {
        r.ntpp(!selfPaid);
    }
    DateWords dw;
    dw.empty = "Tanggal Pemungutan Tidak Boleh Kosong; ";
    dw.invalid = "Tanggal Pemungutan Tidak Valid; ";
    dw.period = "Tanggal Pemungutan Tidak Valid; ";
    r.mixedDate(isPayment(r), dw);
    // Field 38 has two uses: the remark, or for a self-paid import the PIB number, which is
    // required. Such an import gets no check of NPWP, name or address here.
    if (!selfPaid) {
        NpwpWords nw;
        nw.length = "NPWP WP Harus 15 Digit; ";
        nw.invalid = "NPWP WP Tidak Valid; ";
        nw.office = "Kode KPP WP Tidak Valid; ";
        r.npwp(nw);
        r.name("Nama WP Tidak Boleh Kosong; ", "Panjang Nama WP Maksimal 50 Karakter; ");
        r.address("Alamat WP Tidak Boleh Kosong; ", "Panjang Alamat WP Maksimal 255 Karakter; ");
        r.remark(38, "Panjang Invoice / Keterangan Maksimal 100 Karakter; ");
    } else {
        if (r.empty(38))
            r.fail(38, "Nomor PIB Harus Diisi (Tidak Boleh Kosong); ");
        else
            r.maxLength(38, 100, QStringLiteral("Panjang Nomor PIB Maksimal 100 Karakter; "));
    }
    // Field 9 is required for oil and gas only; F113303 may leave it empty.
    if (r.is("F113303") || isOilGas(r)) {
        const QString label = isOilGas(r) ? QStringLiteral("Nama Komoditi Migas ") : QStringLiteral("Jenis Barang ");
        if (!r.empty(9))
            r.maxLength(9, 50, QStringLiteral("Panjang ") + label + QStringLiteral("Maksimal 50 Karakter; "));
        else if (isOilGas(r))
            r.fail(9, "Nama Komoditi Migas Harus Diisi (Tidak Boleh Kosong); ");
    }
    if (r.is("F113304"))
        industries(r);
    r.maxLength(11, 50, QStringLiteral("Panjang Satuan Barang Maksimal 50 Karakter; "));
    checkCells(r);
    if (r.valid()) {
        // A valid self-paid import is not remembered at all; other payments pass true, the
        // remaining forms false.
        if (isPayment(r)) {
            if (!selfPaid)
                r.remember(true);
        } else {
            r.remember(false);
        }
        if (commodity >= 0)
            ctx.komoditi.row(commodity).used = true;
    }
    return r.valid();
}

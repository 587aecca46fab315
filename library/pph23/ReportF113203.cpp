// The printed Pasal 23/26 return.
#include "library/pph23/Pph23Regulations.h"
#include "library/pph23/Pph23Services.h"

#include "library/pph23/cF113203.h"
#include "library/printing/ReportHtml.h"
#include "library/printing/ReportLayouts.h"

using namespace ReportHtml;

namespace {
// The order is fixed by the attachment loop of f113203: entry i belongs to GetLampiran(i + 1) and
// to counts[i]. The texts at 0, 3 and 4 end in "sebanyak" because a number of sheets is appended
// to them.
const char *const Attachments[] = {
    "Surat Setoran Pajak sebanyak",
    "Surat Kuasa Khusus",
    "Daftar Bukti Pemotongan PPh Pasal 23 dan atau Pasal 26",
    "Bukti Pemotongan PPh Pasal 23 dan atau Pasal 26 sebanyak",
    "Bukti Pemotongan PPh Final Pasal 23 atas Bunga Simpanan yang dibayarkan oleh Koperasi sebanyak",
    ("Legalisasi fotocopy Surat Keterangan Domisili yang masih berlaku, dalam hal PPh Pasal 26 dihitung berdasarkan"
     " Tarif Perjanjian Penghindaran Pajak Berganda (P3B)")};

// A row's number and caption on one line.
QString caption(int section, int row)
{
    return QStringLiteral("%1. %2").arg(row).arg(
        cF113203::rowCaption(section, row).replace(QLatin1Char('\n'), QLatin1Char(' ')));
}

// An empty field name means that the row has no such percentage. Its cell then stays blank instead
// of showing a rate of zero.
QString pct(const cF113203 &ret, const QString &field)
{
    return field.isEmpty() ? QString() : right(rate(ret.get(field)));
}

// Gives the six cells in the order of the headings. Columns 3 to 6 are read from the return by
// section and row; caption and account code are passed in, because their source differs between
// fixed rows, services and row 10.
QStringList line(const cF113203 &ret, int section, const QString &row, const QString &caption, const QString &code)
{
    return {cell(caption),
            cell(code),
            right(amount(ret.amount(cF113203::cell(section, row, 3)))),
            pct(ret, cF113203::cell(section, row, 4)),
            pct(ret, cF113203::cell(section, row, 5)),
            right(amount(ret.amount(cF113203::cell(section, row, 6))))};
}
} // namespace

QString ReportLayouts::f113203(const ReportRequest &r)
{
    cF113203 ret;
    // The steps build on each other: the stored return is opened, then recalculated, then its
    // attachments are opened. Every figure below is read from ret, so nothing may be printed
    // before these calls.
    ret.OpenReturn(r.npwp, qint16(r.masa), qint16(r.tahun), qint16(r.pembetulan));
    ret.Recalc(1);
    ret.openAttachments(); // as its window shows them
    const QStringList headings = {"Jenis Penghasilan",
                                  "MAP/KJS",
                                  "Jumlah Penghasilan Bruto (Rp)",
                                  "Perkiraan Penghasilan Neto (%)",
                                  "Tarif (%)",
                                  "PPh yang dipotong (Rp)"};
    QString body = head(r, QStringLiteral("SURAT PEMBERITAHUAN (SPT) MASA PPh PASAL 23 DAN ATAU PASAL 26"), true);
    body += withholder(r.npwp, ret.get(QStringLiteral("NAMA_WP")).toString(),
                       ret.get(QStringLiteral("ALAMAT_WP")).toString(), 23);
    body += heading(QStringLiteral("1. PPh Pasal 23 yang telah dipotong :"));
    QList<QStringList> rows;
    for (int i = 0; i < 8; ++i)
        rows << line(ret, 1, QString::number(i + 1), caption(1, i + 1), cF113203::accountCode(i + 1, r.tahun));
    // The caption above the services depends on the regulation of the period. The five empty cells
    // keep the row as wide as the table.
    rows << headingRow({cell(Pph23Regulations::forPeriod(r.masa, r.tahun).captionText().simplified()), QString(),
                        QString(), QString(), QString(), QString()});
    // The kinds stand in the order of subRows, so index 0 is row 9A, the one for which describe is
    // told that generic text may be stored.
    const QString kinds[] = {ret.GetJenisJasaA(), ret.GetJenisJasaB(), ret.GetJenisJasaC()};
    const char *const subRows[] = {"9A", "9B", "9C"};
    for (int i = 0; i < 3; ++i) {
        const QString row = QString::fromLatin1(subRows[i]);
        const QString name = Pph23Services::describe(kinds[i], r.masa, r.tahun, i == 0);
        // The letter is counted up from 'a', so i = 1 prints "b." before the service name. The
        // account code is the one kept in column 2 of the return, not one from accountCode.
        rows << line(ret, 1, row, QStringLiteral("%1. %2").arg(QChar(QLatin1Char('a' + i)), name),
                     ret.get(cF113203::cell(1, row, 2)).toString());
    }
    // Row 10 has no fixed caption or account code; both are read from the return's own cells.
    rows << line(ret, 1, QStringLiteral("10"), QStringLiteral("10. ") + ret.get(QStringLiteral("B1101")).toString(),
                 ret.get(QStringLiteral("B1102")).toString());
    rows << totalRow({cell(QStringLiteral("Jumlah")), QString(), QString(), QString(), QString(),
                      right(amount(ret.GetPPhTerutang()))});
    body += table(headings, rows);
    body += spelledTotal(words(ret.GetPPhTerutang()));

    body += heading(QStringLiteral("2. PPh Pasal 26 yang telah dipotong :"));
    // The same list is used for both tables; without the clear, the rows of Pasal 23 would appear
    // again under Pasal 26.
    rows.clear();
    // Account codes are numbered through both sections: section 1 asks for 1 to 8, so row 1 here
    // asks for 9 and row 10 for 18.
    for (int i = 0; i < 10; ++i)
        rows << line(ret, 2, QString::number(i + 1), caption(2, i + 1), cF113203::accountCode(i + 9, r.tahun));
    rows << totalRow({cell(QStringLiteral("Jumlah")), QString(), QString(), QString(), QString(),
                      right(amount(ret.GetPPhTerutang2()))});
    QStringList headings26 = headings;
    headings26[0] = QStringLiteral("Uraian");
    body += table(headings26, rows);
    body += spelledTotal(words(ret.GetPPhTerutang2()));

    body += heading(QStringLiteral("Lampiran :"));
    // The invalid entries belong to attachments without a sheet count and keep the indexes in step
    // with Attachments.
    const QVariant counts[] = {ret.GetC1(), QVariant(), QVariant(), ret.GetC4(), ret.GetC5(), QVariant()};
    for (int i = 0; i < 6; ++i) {
        // GetLampiran counts from 1. An unset state, or a value other than 1, prints an empty box.
        // With state 1 and a count of 3, the first entry reads "[X] Surat Setoran Pajak sebanyak 3
        // lembar"; an unset count prints 0.
        const QVariant state = ret.GetLampiran(i + 1);
        QString text = QStringLiteral("[%1] %2").arg(state.isValid() && state.toInt() == 1 ? QStringLiteral("X")
                                                                                           : QStringLiteral(" "),
                                                     QString::fromUtf8(Attachments[i]));
        if (i == 0 || i == 3 || i == 4)
            text += QStringLiteral(" %1 lembar").arg(counts[i].isValid() ? counts[i].toInt() : 0);
        body += QStringLiteral("<p>%1</p>").arg(esc(text));
    }
    body += QStringLiteral("<p>Tanggal Penyetoran : %1</p>").arg(esc(date(ret.GetTglSetor())));
    body += signature(ret.GetTglLapor(), 23);
    return page(body);
}

// The printed Pasal 21/26 return.
#include "library/pph21/cF113201.h"
#include "library/printing/ReportHtml.h"
#include "library/printing/ReportLayouts.h"

using namespace ReportHtml;

namespace {
// Prints a tick box line. The sheet count appears when there is one, or when the caption ends in
// "sebanyak" and would otherwise break off: an unset count then prints "sebanyak 0 lembar". An
// unset count under another caption prints no number.
QString attachment(bool ticked, const QString &caption, const QVariant &count)
{
    QString line = QStringLiteral("[%1] %2").arg(ticked ? QStringLiteral("X") : QStringLiteral(" "), caption);
    if (count.isValid() || caption.endsWith(QLatin1String("sebanyak")))
        line += QStringLiteral(" %1 lembar").arg(count.isValid() ? count.toInt() : 0);
    return QStringLiteral("<p>%1</p>").arg(esc(line));
}
} // namespace

QString ReportLayouts::f113201(const ReportRequest &r)
{
    cF113201 ret;
    // Opened, recalculated and given its attachments before a cell is read, so the page shows the
    // state after these steps. A LibraryError is not caught here, unlike in the certificate list,
    // since there is nothing to print without the return.
    ret.OpenRecord(r.npwp, qint16(r.masa), qint16(r.tahun), qint16(r.pembetulan));
    ret.Recalc(1);
    ret.openAttachments(); // as its window shows them
    const QStringList headings = {"Golongan Penerima Penghasilan", "MAP/ KJS", "Jumlah Penerima Penghasilan",
                                  "Jumlah Penghasilan Bruto (Rp)", "PPh yang dipotong (Rp)"};
    // The five cells follow the order of the headings. The account code depends on the tax year as
    // well as on the row.
    auto line = [&](int row) {
        return QStringList{cell(cF113201::rowCaption(row)), cell(cF113201::accountCode(row, r.tahun)),
                           right(amount(ret.get(cF113201::countCell(row)).toLongLong())),
                           right(amount(ret.amount(cF113201::grossCell(row)))),
                           right(amount(ret.amount(cF113201::taxCell(row))))};
    };
    QList<QStringList> first;
    for (int row = 1; row <= 14; ++row)
        first << line(row);
    const QString none;
    // The blanks keep the sums under the gross and tax columns; the later rows reach the same five
    // columns with a caption over four and one amount.
    first << totalRow({cell("Jumlah"), none, none, right(amount(ret.amount("JmlB164"))),
                       right(amount(ret.amount("JmlB165")))})
          // The two long captions run over the empty columns, as in the window.
          << totalRow({spanning("Diperhitungkan kelebihan setor tahun/bulan sebelumnya", 4),
                       right(amount(ret.amount("JmlB175")))})
          << totalRow(
                 {spanning("PPh Pasal 21 dan Pasal 26 yang masih harus disetor/kelebihan setor tahun/bulan sebelumnya"
                           " yang belum diperhitungkan",
                           4),
                  right(amount(ret.amount("JmlB185")))});
    // The final rows have their own table and sums and do not enter JmlB164 or JmlB165.
    QList<QStringList> final{line(15), line(16)};
    final << totalRow(
        {cell("Jumlah"), none, none, right(amount(ret.amount("JmlB214"))), right(amount(ret.amount("JmlB215")))});

    QString body = head(r, QStringLiteral("SURAT PEMBERITAHUAN (SPT) MASA PPh PASAL 21 DAN ATAU 26"), true);
    body += withholder(r.npwp, ret.get("NAMA_WP").toString(), ret.get("ALAMAT_WP").toString());
    body += QStringLiteral("<p>Tanggal Setor : %1</p>").arg(esc(date(ret.GetDtB())));
    body += heading(QStringLiteral("A. PPh Pasal 21 dan atau Pasal 26 yang telah dipotong")) + table(headings, first);
    // Spells out the last line of section A, after the JmlB175 line for earlier excess deposits,
    // and not the plain sum JmlB165.
    body += spelledTotal(words(ret.amount("JmlB185")));
    body += heading(QStringLiteral("B. Pajak Penghasilan Pasal 21 final yang dipotong")) +
            table({"Penerima Penghasilan", "MAP/KJS", "Jumlah Penerima Penghasilan", "Jumlah Penghasilan Bruto (Rp)",
                   "PPh yang dipotong (Rp)"},
                  final);
    body += spelledTotal(words(ret.amount("JmlB215")));
    body += heading(QStringLiteral("C. Lampiran"));
    // A state other than 1 prints as an empty box, an unset one included, since it converts to 0.
    auto ticked = [&](int box) { return ret.GetchkC(box).toInt() == 1; };
    body += attachment(ticked(1), QStringLiteral("Surat Setoran Pajak sebanyak"), ret.GetC1());
    body += attachment(ticked(2), QStringLiteral("Surat Kuasa Khusus/Surat Keterangan Kematian"), QVariant());
    body += attachment(ticked(3), QStringLiteral("Daftar Bukti Pemotongan PPh Pasal 21 dan atau Pasal 26"), QVariant());
    body +=
        attachment(ticked(4), QStringLiteral("Bukti Pemotongan PPh Pasal 21 dan atau Pasal 26 sebanyak"), ret.GetC4());
    body += QStringLiteral("<p>Tanggal SPT : %1</p>").arg(esc(date(ret.GetTglLapor())));
    // Signed on the reporting date, which is separate from the deposit date DtB printed near the
    // top.
    body += signature(ret.GetTglLapor(), 21);
    return page(body);
}

// The printed Pasal 22 return.
#include "library/pph22/cF113202.h"
#include "library/printing/ReportHtml.h"
#include "library/printing/ReportLayouts.h"

using namespace ReportHtml;

// Prints the return from a record opened and recalculated here. The rows come from the static line
// table of cF113202, which names the cells to read for each line, so the layout follows that table
// and not the stored data.
QString ReportLayouts::f113202(const ReportRequest &r)
{
    cF113202 ret;
    ret.OpenRecord(r.npwp, qint16(r.masa), QString::number(r.tahun), QString::number(r.pembetulan));
    // Recalculated before the first cell is read, so that the rows, the total and its words all
    // show the same state.
    ret.Recalc(1);
    ret.openAttachments(); // as its window shows them
    QList<QStringList> rows;
    const QString none;
    for (const cF113202::Line &l : cF113202::lines()) {
        const QString caption =
            l.row == 1 ? l.caption + QLatin1Char(' ') + ret.GetB11().toString().trimmed() : l.caption;
        // Row 0 marks a heading line without cells of its own; it must leave the loop here, before
        // the lookups by row number.
        if (l.row == 0) {
            rows << headingRow({cell(l.number), cell(caption), none, none, none, none});
            continue;
        }
        // An empty cell name means the line has no rate, and its column is left blank.
        const QString rate = cF113202::rateCell(l.row);
        rows << QStringList{cell(l.number),
                            cell(QString(caption).replace(QLatin1Char('\n'), QLatin1Char(' '))),
                            cell(cF113202::accountCode(l.row, r.tahun)),
                            right(amount(ret.amount(cF113202::valueCell(l.row)))),
                            rate.isEmpty() ? none : right(ReportHtml::rate(ret.get(rate))),
                            right(amount(ret.amount(cF113202::taxCell(l.row))))};
    }
    // The return's own total, spelled out again below from the same getter, so figures and words
    // agree.
    rows << totalRow({none, cell(QStringLiteral("Jumlah")), none, none, none, right(amount(ret.GetPPhTerutang()))});

    QString body = head(r, QStringLiteral("SURAT PEMBERITAHUAN (SPT) MASA PPh PASAL 22"), true);
    body += withholder(r.npwp, ret.get("NAMA_WP").toString(), ret.get("ALAMAT_WP").toString(), 22);
    body += QStringLiteral("<p>Tanggal Penyetoran : %1</p>").arg(esc(date(ret.GetTglSetor())));
    body += heading(QStringLiteral("PPh Pasal 22 yang telah dipungut :")) +
            table({"No", "Uraian", "MAP/KJS", "Nilai Objek Pajak (Rp)", "Tarif (%)", "PPh yang dipungut (Rp)"}, rows);
    body += spelledTotal(words(ret.GetPPhTerutang()));
    body += heading(QStringLiteral("Lampiran :"));
    const QList<cF113202::Attachment> &lines = cF113202::attachments();
    // The box number is both the position in attachments() and the index given to GetLampiran, so
    // the two orders must match.
    for (int box = 0; box < lines.size(); ++box) {
        const cF113202::Attachment &a = lines.at(box);
        QString line = QStringLiteral("[%1] %2").arg(
            ret.GetLampiran(box).toInt() == 1 ? QStringLiteral("X") : QStringLiteral(" "), a.caption);
        if (!a.countCell.isEmpty()) {
            // C2 is the one name tested; another non-empty name reads C3. A count with no valid
            // value prints as 0.
            const QVariant n = a.countCell == QLatin1String("C2") ? ret.GetC2() : ret.GetC3();
            line += QStringLiteral(" %1 %2")
                        .arg(n.isValid() ? n.toInt() : 0)
                        .arg(QString(a.afterCount).replace(QLatin1Char('\n'), QLatin1Char(' ')));
        }
        body += QStringLiteral("<p>%1</p>").arg(esc(line));
    }
    body += QStringLiteral("<p>Tanggal SPT : %1</p>").arg(esc(date(ret.GetTglLapor())));
    body += signature(ret.GetTglLapor(), 22);
    return page(body);
}

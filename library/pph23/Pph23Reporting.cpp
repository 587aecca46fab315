/*
 * Describes how the return and its certificates become rows of the report. table() hands the
 * shared report code the return's cells, its tax due and appendCertificates. certificateLines()
 * maps four forms onto one layout, in which an unmapped position gets a default, and
 * certificateHeaders() names the same positions, so the two must change together.
 * appendCertificates() first collects the attachment lines by parent article, then writes the
 * certificates and puts each matching attachment behind its own.
 */
#include "library/pph23/Pph23Reporting.h"

#include "library/pph23/cF113306.h"
#include "library/pph23/cF113307.h"
#include "library/pph23/cF113308.h"
#include "library/pph23/cF113318.h"

#include "library/pph23/cF113203.h"
#include "library/printing/ReturnReportFamily.h"

#include <QHash>

namespace {
// Positions count from 0, so a line has 56 cells, as many as certificateHeaders() returns names.
constexpr int LastPosition = 55;
constexpr auto run = &CertificateLine::run;

// Positions 9 to 55 but for those given: the texts (bond name and serial,
// the remark, the attachment's codes and dates) "", the service codes "00",
// the amounts, percentages and rates "0".
QStringList line(const QList<std::pair<int, QString>> &cells, const QString &dateColumn = QStringLiteral("Dtp"))
{
    // A leading "=" marks a literal value. INVOICE has none and is a column name, like the names
    // in the cells; its test must come first, since 50 also meets i >= 50.
    const auto fixed = [](int i) {
        if (i == 50)
            return QStringLiteral("INVOICE");
        const bool text = i == 9 || i == 13 || i >= 50;
        const bool code = i == 34 || i == 39 || i == 44;
        return text ? QStringLiteral("=") : code ? QStringLiteral("=00") : QStringLiteral("=0");
    };
    return CertificateLine::filled(LastPosition, fixed, cells, dateColumn);
}

// Gross, rate and tax of the certificate's row at the line's row (1..5 from
// position 10, 13 skipped); with the net income from row 6 on.
QList<std::pair<int, QString>> grossRows(const QList<QStringList> &rows)
{
    // Position of each row's gross. The first five rows take three places, with 13 left free for
    // the bond serial; rows 6 and 7 take four, and from 35 on the place before each gross (34, 39,
    // 44) belongs to a service code.
    static const int at[] = {10, 14, 17, 20, 23, 26, 30, 35, 40, 45};
    QList<std::pair<int, QString>> out;
    for (int k = 0; k < rows.size(); ++k) {
        const QStringList &r = rows.at(k);
        // The first five rows have no place for a net percentage. From the sixth on, a row of
        // three cells leaves that place at its default: A62, A64 and A65 go to 26, 28 and 29, and
        // 27 stays 0.
        if (k < 5) // gross, rate, tax
            out << run(at[k], r);
        else if (r.size() == 4) // gross, net, rate, tax
            out << run(at[k], r);
        else // no net income: gross, then rate and tax after the net's place
            out << std::pair{at[k], r.at(0)} << run(at[k] + 2, r.mid(1));
    }
    return out;
}

// The return's cells after the leading ten: its rows and totals, each by
// its type, then the attachment states (texts).
QList<ReportFamilyTable::Cell> sptCells()
{
    using Cell = ReportFamilyTable::Cell;
    QList<Cell> c;
    for (const ReturnCell &cell : cF113203::form().cells) {
        // Other cells of the return form are left out here. The order of the form's list is kept,
        // so moving a cell there moves it in the report as well.
        if (!cell.column.startsWith(QLatin1Char('B')) && !cell.column.startsWith(QLatin1String("JMLB")))
            continue;
        // Rates and percentages share one report type. Whatever is neither of these nor text goes
        // out as an amount, so a new kind of return cell would need its own case here.
        const bool rate = cell.type == ReturnCell::Rate || cell.type == ReturnCell::Percent;
        c.append({cell.column, cell.type == ReturnCell::Text ? Cell::Text : rate ? Cell::Rate : Cell::Amount});
    }
    c << ReportFamilyTable::cells(Cell::Text, {"CHKC1", "C1", "CHKC2", "CHKC3", "CHKC4", "C4", "CHKC5", "C5", "CHKC6"});
    return c;
}
} // namespace

ReturnReportFamily<cF113203> Pph23Reporting::table()
{
    ReturnReportFamily<cF113203> f(QStringLiteral("F113203"), QStringLiteral("114"), QStringLiteral("NmPjSPT2326"),
                                   QStringLiteral("JbtnPjSPT2326"), 23);
    f.sptCells = sptCells();
    f.certificates = &Pph23Reporting::appendCertificates;
    // D = the tax due of both parts; nil over its 22 lines.
    f.taxDue = [](const cF113203 &r) { return r.GetPPhTerutang() + r.GetPPhTerutang2(); };
    f.nilLines = 22;
    return f;
}

QStringList Pph23Reporting::certificateHeaders()
{
    // The order is the layout itself: these 34 names stand at positions 0 to 33. A name added or
    // removed here shifts the ones after it away from the positions used in certificateLines().
    QStringList h = {"Kode Form",
                     "Zuzo Pajak",
                     "Tahun Pajak",
                     "Pembetulan",
                     "NPWP WP Dipotong",
                     "Nama WP Dipotong",
                     "Alamat WP Dipotong",
                     "Nomor Bukti Potong",
                     "Tanggal Bukti Potong",
                     "Nama Obligasi",
                     "Jumlah Bruto 1 / Jumlah Nominal Obligasi (Rp.)",
                     "Tarif 1 / Tingkat Bunga per Tahun (Untuk Obligasi) (%)",
                     "PPh Dipotong 1 (Rp.)",
                     "Nomor Seri Obligasi",
                     "Jumlah Bruto 2 / Jumlah Harga Perolehan Bersih Tanpa Bunga (Untuk Obligasi) (Rp.)",
                     "Tarif 2 (%)",
                     "PPh Dipotong 2 (Rp.)",
                     "Jumlah Bruto 3 / Jumlah Harga Penjualan Bersih Tanpa Bunga (Untuk Obligasi) (Rp.)",
                     "Tarif 3 (%)",
                     "PPh Dipotong 3 (Rp.)",
                     "Jumlah Bruto 4 / Jumlah Diskonto (Untuk Obligasi) (Rp.)",
                     "Tarif 4 (%)",
                     "PPh Dipotong 4 (Rp.)",
                     "Jumlah Bruto 5 / Jumlah Bunga (Untuk Obligasi) (Rp.)",
                     "Tarif 5 (%)",
                     "PPh Dipotong 5 (Rp.)",
                     "Jumlah Bruto 6 (Rp.) / Jumlah Total Bunga atau Diskonto (Untuk Obligasi) (Rp.)",
                     "Perkiraan Penghasilan Netto 6 (%)",
                     "Tarif 6 (%)",
                     "PPh Dipotong 6 (Rp.)",
                     "Jumlah Bruto 7 (Rp.)",
                     "Perkiraan Penghasilan Netto 7 (%)",
                     "Tarif 7 (%)",
                     "PPh Dipotong 7 (Rp.)"};
    for (const char *sub : {"8a", "8b", "8c"}) {
        // The letter gives the row number: 'a' is 8, 'b' is 9 and 'c' is 10. Each pass adds five
        // names, so the three services fill positions 34 to 48.
        const int row = sub[1] - 'a' + 8;
        h << QStringLiteral("Kode Jenis Jasa %1").arg(QLatin1String(sub))
          << QStringLiteral("Jumlah Bruto %1 (Rp.)").arg(row)
          << QStringLiteral("Perkiraan Penghasilan Netto %1 (%)").arg(row) << QStringLiteral("Tarif %1 (%)").arg(row)
          << QStringLiteral("PPh Dipotong %1 (Rp.)").arg(row);
    }
    // The last seven names stand at positions 49 to 55, from the total to the three bond dates.
    h << "Total PPh Dipotong (Rp.)"
      << "Invoice"
      << "Kode Pasal Pada Lampiran BP F113318 Obligasi Tidak Diperdagangkan"
      << "Kode PPh Pasal 23 Tidak Dipotong Pada Lampiran BP F113318 Obligasi Tidak Diperdagangkan"
      << "Tanggal Jatuh Tempo Obligasi"
      << "Tanggal Perolehan Obligasi"
      << "Tanggal Penjualan Obligasi";
    return h;
}

const QList<CertificateLine> &Pph23Reporting::certificateLines()
{
    // Built on the first call and kept, so the returned reference stays valid for later callers.
    static const QList<CertificateLine> lines = [] {
        // Rows 1 to 7 at the line's rows, the three other services at rows 8
        // to 10 with their codes.
        QList<std::pair<int, QString>> f6 = grossRows({{"A13", "A15", "A16"},
                                                       {"A23", "A25", "A26"},
                                                       {"A33", "A35", "A36"},
                                                       {"A43", "A45", "A46"},
                                                       {"A53", "A55", "A56"},
                                                       {"A63", "A64", "A65", "A66"},
                                                       {"A73", "A74", "A75", "A76"},
                                                       {"A8a3", "A8a4", "A8a5", "A8a6"},
                                                       {"A8b3", "A8b4", "A8b5", "A8b6"},
                                                       {"A8c3", "A8c4", "A8c5", "A8c6"}});
        // The codes stand one place before their row's gross, where grossRows puts nothing; 49 is
        // the total.
        f6 << std::pair{34, QStringLiteral("A8a2")} << std::pair{39, QStringLiteral("A8b2")}
           << std::pair{44, QStringLiteral("A8c2")} << std::pair{49, QStringLiteral("JMLA6")};
        // The final certificate at row 1.
        QList<std::pair<int, QString>> f7 = run(10, {"JMLPHSL", "TARIFPHSL", "PPHDIPTG"});
        // The tax of the one row is also the total, so the column appears at 12 and again at 49.
        f7 << std::pair{49, QStringLiteral("PPHDIPTG")};
        QList<std::pair<int, QString>> f8 = grossRows({{"A12", "A14", "A15"},
                                                       {"A22", "A24", "A25"},
                                                       {"A32", "A34", "A35"},
                                                       {"A42", "A44", "A45"},
                                                       {"A52", "A54", "A55"},
                                                       {"A62", "A64", "A65"},
                                                       {"A72", "A74", "A75"},
                                                       {"A82", "A83", "A84", "A85"},
                                                       {"A92", "A93", "A94", "A95"},
                                                       {"A102", "A104", "A105"}});
        // No service codes are mapped for this form, so positions 34, 39 and 44 keep their default
        // 00.
        f8 << std::pair{49, QStringLiteral("JMLA5")};
        // The bond attachment: its fields under the bond headers, its parent's
        // article, whether the tax was withheld and the bond's dates.
        QList<std::pair<int, QString>> f18 = {{9, "a1"},   {10, "b1"},         {11, "d1"},        {13, "c1"},
                                              {14, "h1"},  {17, "i1"},         {20, "j2"},        {23, "k2"},
                                              {26, "JML"}, {51, "KODE_PASAL"}, {52, "optPPhPs23"}};
        // The three dates fill 53, 54 and 55. No tax or total is mapped for the attachment, so 12
        // and 49 stay 0.
        f18 << run(53, {"e1", "f1", "g1"});
        // appendCertificates takes these entries by index, with the attachment at 3, so their
        // order must not change. The attachment also has its own date column instead of Dtp.
        return QList<CertificateLine>{{&cF113306::Form(), line(f6)},
                                      {&cF113307::Form(), line(f7)},
                                      {&cF113308::Form(), line(f8)},
                                      {&cF113318::Form(), line(f18, QStringLiteral("TGL_POTONG"))}};
    }();
    return lines;
}

int Pph23Reporting::appendCertificates(QByteArray &out, const QString &npwp, int masa, int tahun, int pembetulan)
{
    const QList<CertificateLine> &lines = certificateLines();
    // The attachments of the period by their parent's article and number.
    QHash<QString, QByteArray> attached[2];
    // One pass for each parent article, as a Pasal 23 and a Pasal 26 certificate may bear the same
    // number. The buffer is new in each pass, so the slices start at 0 again.
    for (int parent : {0, 1}) {
        QByteArray all;
        qsizetype from = 0;
        // The returned count is not used: an attachment counts only once it is written behind its
        // certificate below. One whose number matches no certificate is neither written nor
        // counted.
        lines.at(3).append(
            all, npwp, masa, tahun, pembetulan,
            [&](QByteArray &o, const QString &no) {
                // The bytes added since the previous call are this attachment's line. A second one
                // with the same number and article would replace the first in the hash.
                attached[parent].insert(no, o.mid(from));
                // Moves the start to the end of the buffer; without it the next slice would
                // contain this line again.
                from = o.size();
            },
            QStringLiteral("KODE_PASAL = %1").arg(parent));
    }
    int n = 0;
    // Without attachments of that article its certificates need no look-up.
    const auto withAttachment = [&](int parent) -> std::function<void(QByteArray &, const QString &)> {
        // An empty function tells append that there is nothing to call after a certificate.
        if (attached[parent].isEmpty())
            return {};
        // parent is copied because it is an argument of withAttachment and is gone when the
        // returned function runs; attached and n belong to appendCertificates and outlive it.
        return [&, parent](QByteArray &o, const QString &no) {
            const auto it = attached[parent].constFind(no);
            if (it == attached[parent].constEnd())
                return;
            // The stored bytes go out unchanged, directly behind the certificate whose number was
            // just given.
            o += *it;
            ++n;
        };
    };
    // The callback raises n while append runs, and the result is added after that. Three
    // certificates, one of them with an attachment, give 1 + 3 = 4.
    n += lines.at(0).append(out, npwp, masa, tahun, pembetulan, withAttachment(0));
    // The final certificate gets no look-up, since attachments are gathered for articles 0 and 1,
    // which belong to the first and third form.
    n += lines.at(1).append(out, npwp, masa, tahun, pembetulan);
    n += lines.at(2).append(out, npwp, masa, tahun, pembetulan, withAttachment(1));
    return n;
}

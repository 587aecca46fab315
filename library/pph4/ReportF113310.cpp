// The printed interest certificate: the kind in its caption, the place of
// deposit and the exemption letter of each row.
#include "library/pph4/Pph4Report.h"
#include "library/pph4/cF113310.h"

#include "library/printing/ReportHtml.h"
#include "library/printing/ReportLayouts.h"

using namespace Pph4Report;

QString ReportLayouts::f113310(const ReportRequest &r)
{
    // Indexed by the position of a name in cF113310::Rows(), so both must keep the same length and
    // order: index 0 is row 1A and index 7 is row 6.
    static const char *const Captions[] = {"1. Deposito Berjangka a. Rupiah",
                                           "   b. Valuta Asing dengan Premi Forward",
                                           "   c. Valuta Asing tanpa Premi Forward",
                                           "2. Sertifikat Deposito",
                                           "3. Tabungan",
                                           "4. Sertifikat Bank Indonesia",
                                           "5. Jasa Giro",
                                           "6. "};
    cF113310 c;
    open(c, r);
    QList<QStringList> rows;
    const QStringList &names = cF113310::Rows();
    for (int i = 0; i < names.size(); ++i) {
        const QString b = QLatin1Char('B') + names[i];
        QString what = QString::fromLatin1(Captions[i]);
        // Row 6 has no fixed description; its caption is just the number, and the certificate's
        // own text in B62 completes it.
        if (i == 7)
            what += text(c, QStringLiteral("B62"));
        // Exemption letters belong to the first six rows, 1A to 4; rows 5 and 6 have none to ask
        // for.
        if (i < 6 && !c.GetNoSKB(i).isEmpty())
            what += QStringLiteral(" (SKB: %1)").arg(c.GetNoSKB(i));
        QString place;
        // Only rows 1A to 3 have place flags. DN is tested first, and with neither flag at 1 the
        // cell stays empty.
        if (i < 5)
            place = c.get(QStringLiteral("DN") + names[i]).toInt() == 1   ? QStringLiteral("DN")
                    : c.get(QStringLiteral("LN") + names[i]).toInt() == 1 ? QStringLiteral("LN")
                                                                          : QString();
        rows << QStringList{ReportHtml::cell(what), ReportHtml::cell(place), money(c, b + QLatin1Char('3')),
                            rate(c, b + QLatin1Char('4')), money(c, b + QLatin1Char('5'))};
    }
    // An empty field reads as 0, and any value but 1 or 2 leaves the residency out of the caption.
    const int kind = c.GetOPTWP().toInt();
    const QString caption =
        QStringLiteral("BUKTI PEMOTONGAN PPh BUNGA DEPOSITO/TABUNGAN, DISKONTO SBI, JASA GIRO (FINAL)") +
        (kind == 1   ? QStringLiteral("(WAJIB PAJAK DALAM NEGERI)")
         : kind == 2 ? QStringLiteral("(WAJIB PAJAK LUAR NEGERI)")
                     : QString());
    QString body = opening(r, c, caption);
    body +=
        ReportHtml::table({"Jenis Penghasilan", "Tempat Penyimpanan", "Jumlah Bruto Bunga / Diskonto / Jasa Giro (Rp.)",
                           "Tarif (%)", "PPh Yang Dipotong (Rp.)"},
                          rows);
    // This is the certificate's stored total; the loop above adds nothing up.
    body += total(c.GetJmlB5().toLongLong());
    body += closing(c);
    return ReportHtml::page(body);
}

/*
 * Builds the payment export in memory, then writes it to a path. content() checks the arguments,
 * reads the records and encodes them below the header line; EksporData() adds the path check and
 * the write, so a refused argument throws before the path is touched.
 */
#include "library/exchange/cEksporSSPPBK.h"

#include "library/core/ExchangeText.h"
#include "library/core/LibraryError.h"
#include "library/core/SafeWrite.h"
#include "library/documents/ReturnFamily.h"
#include "library/printing/ReportFile.h"

QByteArray cEksporSSPPBK::content(const QString &npwp, int pasal, int masa, int tahun, Counts *counts)
{
    const ReturnFamily *family = ReturnFamily::byPasal(pasal);
    if (!family)
        throw LibraryError(QStringLiteral("Jenis Pasal Tidak Valid"));
    if (masa < 1 || masa > 12)
        throw LibraryError(QStringLiteral("Zuzo Pajak Tidak Valid"));
    if (tahun < 1 || tahun > 9999)
        throw LibraryError(QStringLiteral("Tahun Pajak Tidak Valid"));
    const QList<QStringList> lines = PaymentLines::records(npwp.trimmed(), pasal, family->kdForm, masa, tahun);
    QByteArray out;
    // Each round assigns `out` afresh, so no bytes of an earlier round remain; the records are
    // read once, before the rounds.
    ExchangeText::writeExport([&](const ExchangeText::ExportRound &round) {
        out = round.opening() + ExchangeText::line(PaymentLines::headers());
        ExchangeText::appendLines(out, lines);
        round.check(out);
    });
    if (counts) {
        const QString ssp = QStringLiteral("SSP");
        *counts = Counts();
        // Whatever does not start with "SSP" counts as a PBK: two SSP lines and one other give 2
        // and 1.
        for (const QStringList &l : lines)
            ++(l.first().startsWith(ssp) ? counts->ssp : counts->pbk);
    }
    return out;
}

cEksporSSPPBK::Counts cEksporSSPPBK::EksporData(const QString &npwp, int pasal, qint16 masa, qint16 tahun,
                                                const QString &namaFile)
{
    // A path of blanks alone is refused, but an accepted one is used untrimmed.
    if (namaFile.trimmed().isEmpty())
        throw LibraryError(QStringLiteral("Nama File Masih Kosong"));
    Counts n;
    // Everything is read before the file is touched.
    const QByteArray bytes = content(npwp, pasal, masa, tahun, &n);
    SafeWrite::writeAll(namaFile, bytes);
    return n;
}

#include "library/exchange/cEksporRArIvad.h"

#include "library/exchange/ImportFamilies.h"

#include "library/core/ExchangeText.h"
#include "library/core/LibraryError.h"
#include "library/core/SafeWrite.h"
#include "library/documents/CertificateLines.h"
#include "library/documents/ReturnFamily.h"
#include "library/printing/ReturnReporting.h"

#include <QDir>
#include <QFileInfo>

namespace {
bool digits(const QString &s, int length)
{
    if (s.size() != length)
        return false;
    for (QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

// The period's arguments as checked; the name is made of digits and the family
// number alone, so it always stays inside the folder.
struct Period
{
    QString npwp, masa, tahun;
    int m = 0, y = 0;
};

Period check(const QString &npwp, int pasal, const QString &masa, const QString &tahun, qint16 pembetulan)
{
    Period p{npwp.trimmed(), masa.trimmed(), tahun.trimmed()};
    if (!ReturnFamily::byPasal(pasal))
        throw LibraryError(QStringLiteral("Jenis Pasal Tidak Valid"));
    if (!digits(p.npwp, 15))
        throw LibraryError(QStringLiteral("NPWP Tidak Valid"));
    p.m = p.masa.toInt();
    if (!digits(p.masa, 2) || p.m < 1 || p.m > 12)
        throw LibraryError(QStringLiteral("Zuzo Pajak Tidak Valid"));
    if (!digits(p.tahun, 4))
        throw LibraryError(QStringLiteral("Tahun Pajak Tidak Valid"));
    p.y = p.tahun.toInt();
    if (pembetulan < 0)
        throw LibraryError(QStringLiteral("Kode Pembetulan Tidak Valid"));
    return p;
}
} // namespace

QString cEksporRArIvad::fileName(const QString &npwp, int pasal, const QString &masa, const QString &tahun,
                                 qint16 pembetulan)
{
    const Period p = check(npwp, pasal, masa, tahun, pembetulan);
    return p.npwp + p.masa + p.tahun + QString::number(pembetulan) + QStringLiteral("BP") + QString::number(pasal) +
           QStringLiteral(".csv");
}

namespace {
// The file's lines appended to `out`: the headers, then the family's lines.
void appendContent(QByteArray &out, const QString &npwp, int pasal, const QString &masa, const QString &tahun,
                   qint16 pembetulan, const QString &jnsWP)
{
    const Period p = check(npwp, pasal, masa, tahun, pembetulan);
    const ReturnReporting *family = ReturnReporting::find(ReturnFamily::byPasal(pasal)->kdForm);
    if (!family || !family->certificates)
        throw LibraryError(QStringLiteral("Ekspor Bukti Potong Pasal %1 Belum Tersedia").arg(pasal));
    const bool collector = jnsWP.trimmed() != QLatin1String("Bukan Pemungut");
    ExchangeText::appendLine(out, ImportFamilies::headers(pasal, collector));
    family->certificates(out, p.npwp, p.m, p.y, pembetulan);
}
} // namespace

QByteArray cEksporRArIvad::content(const QString &npwp, int pasal, const QString &masa, const QString &tahun,
                                   qint16 pembetulan, const QString &jnsWP)
{
    QByteArray out;
    ExchangeText::writeExport([&](const ExchangeText::ExportRound &round) {
        out = round.opening();
        appendContent(out, npwp, pasal, masa, tahun, pembetulan, jnsWP);
        round.check(out);
    });
    return out;
}

void cEksporRArIvad::EksporData(const QString &npwp, int pasal, const QString &masa, const QString &tahun,
                                qint16 pembetulan, const QString &lokasi, const QString &jnsWP)
{
    const QString name = fileName(npwp, pasal, masa, tahun, pembetulan);
    const QString folder = lokasi.trimmed();
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        throw LibraryError(QStringLiteral("Lokasi Penyimpanan %1 Tidak Ditemukan").arg(folder));
    // The lines go to a temporary file as they are made, a piece at a time, and
    // it takes the file's place only once all are written: a failure on the way
    // (a round in the code page that cannot hold the file among them) leaves
    // the file as it was.
    ExchangeText::writeExport([&](const ExchangeText::ExportRound &round) {
        SafeWrite file(QDir(folder).filePath(name));
        QByteArray out = round.opening();
        CertificateLine::Drain drain(out, [&](const QByteArray &piece) {
            round.check(piece);
            file.write(piece);
        });
        appendContent(out, npwp, pasal, masa, tahun, pembetulan, jnsWP);
        drain.finish();
        file.commit();
    });
}

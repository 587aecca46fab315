#include "library/printing/cLaporExporter.h"

#include "library/core/LibraryError.h"
#include "library/core/SafeWrite.h"

namespace {
LaporRequest request(const QString &masa, const QString &tahun, qint16 pembetulan, quint8 status, const QString &npwp,
                     qint64 amount, const QString &jenisWP = QString())
{
    LaporRequest r;
    r.masa = masa.trimmed();
    r.tahun = tahun.trimmed();
    r.pembetulan = pembetulan;
    r.jenisWP = jenisWP;
    r.status = status;
    r.npwp = npwp.trimmed();
    r.amount = amount;
    return r;
}
} // namespace

const ReturnReporting &cLaporExporter::family(const QString &kdForm, const LaporRequest &r)
{
    if (r.status != 0 && r.status != 1)
        throw LibraryError(QStringLiteral("Status Pelaporan Data SPT Tidak Valid"));
    const ReturnReporting *family = ReturnReporting::find(kdForm);
    if (!family || !family->reportFile)
        throw LibraryError(QStringLiteral("Pelaporan Data SPT Belum Tersedia"));
    return *family;
}

QByteArray cLaporExporter::content(const QString &kdForm, const LaporRequest &r)
{
    QByteArray all;
    family(kdForm, r).reportFile(r, [&](QByteArrayView piece) { all += piece; });
    return all;
}

void cLaporExporter::write(const QString &kdForm, const LaporRequest &r, const QString &file)
{
    // The file is written as it is read, all or nothing: it takes the name
    // only once every line is on the disk.
    const ReturnReporting &f = family(kdForm, r);
    SafeWrite out(file);
    f.reportFile(r, [&](QByteArrayView piece) { out.write(piece); });
    out.commit();
}

void cLaporExporter::TulisLapor21(const QString &masa, const QString &tahun, qint16 pembetulan, const QString &file,
                                  quint8 status, const QString &npwp, qint64 amount)
{
    write(QStringLiteral("F113201"), request(masa, tahun, pembetulan, status, npwp, amount), file);
}

void cLaporExporter::TulisLapor22(const QString &masa, const QString &tahun, qint16 pembetulan, const QString &file,
                                  const QString &jenisWP, quint8 status, const QString &npwp, qint64 amount)
{
    write(QStringLiteral("F113202"), request(masa, tahun, pembetulan, status, npwp, amount, jenisWP), file);
}

void cLaporExporter::TulisLapor23(const QString &masa, const QString &tahun, qint16 pembetulan, const QString &file,
                                  quint8 status, const QString &npwp, qint64 amount)
{
    write(QStringLiteral("F113203"), request(masa, tahun, pembetulan, status, npwp, amount), file);
}

void cLaporExporter::TulisLapor4(const QString &masa, const QString &tahun, qint16 pembetulan, const QString &file,
                                 quint8 status, const QString &npwp, qint64 amount)
{
    write(QStringLiteral("F113204"), request(masa, tahun, pembetulan, status, npwp, amount), file);
}

void cLaporExporter::TulisLapor15(const QString &masa, const QString &tahun, qint16 pembetulan, const QString &file,
                                  quint8 status, const QString &npwp, qint64 amount)
{
    write(QStringLiteral("F113205"), request(masa, tahun, pembetulan, status, npwp, amount), file);
}

#pragma once
#include <QByteArray>
#include <QString>

// The SSP and PBK export: a family's SSPs and PBKs of a period, in the
// period's current revision, as a file the SSP and PBK import reads back.
// Line 1 holds the import's eight headers, then come the report file's SSP and
// PBK lines.
class cEksporSSPPBK
{
public:
    struct Counts
    {
        int ssp = 0, pbk = 0;
    };

    // Writes the file at the path as given (no extension added), replacing it
    // whole; returns how many SSPs and PBKs it holds. A wrong argument or a
    // failed write throws LibraryError and leaves the path as it was.
    Counts EksporData(const QString &npwp, int pasal, qint16 masa, qint16 tahun, const QString &namaFile);

    static QByteArray content(const QString &npwp, int pasal, int masa, int tahun, Counts *counts = nullptr);
};

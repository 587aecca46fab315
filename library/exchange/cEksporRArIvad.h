#pragma once
#include <QByteArray>
#include <QString>

// The certificate export: one family's certificates of a period and revision
// as a file the certificate import reads back. Line 1 holds the import's
// column headers of the family, then come the family's lines exactly as the
// report file's certificate section holds them.
class cEksporRArIvad
{
public:
    // Writes <NPWP><MM><YYYY><revision>BP<family>.csv into the folder
    // `lokasi`, replacing a file of that name. The collector kind ("Pemungut"
    // or "Bukan Pemungut") names Pasal 22's counterparty headers. A wrong
    // argument or a failed write throws LibraryError and writes nothing.
    void EksporData(const QString &npwp, int pasal, const QString &masa, const QString &tahun, qint16 pembetulan,
                    const QString &lokasi, const QString &jnsWP);

    // The file's name and bytes; the arguments are checked as above.
    static QString fileName(const QString &npwp, int pasal, const QString &masa, const QString &tahun,
                            qint16 pembetulan);
    static QByteArray content(const QString &npwp, int pasal, const QString &masa, const QString &tahun,
                              qint16 pembetulan, const QString &jnsWP);
};

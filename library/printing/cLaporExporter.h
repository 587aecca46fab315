#pragma once
#include "library/printing/ReturnReporting.h"

#include <QString>

// The report writer: the file of one family's return for the tax office,
// written at the path given (".csv" and ".txt" alike) through the safe write
// as its lines are read, so a failure leaves what was there before. Status 1
// is a return with amounts, 0 a nil return; 2 (nothing computed) is refused.
// The amount is the absolute tax due as the report window computed it.
class cLaporExporter
{
public:
    void TulisLapor21(const QString &masa, const QString &tahun, qint16 pembetulan, const QString &file, quint8 status,
                      const QString &npwp, qint64 amount);
    void TulisLapor22(const QString &masa, const QString &tahun, qint16 pembetulan, const QString &file,
                      const QString &jenisWP, quint8 status, const QString &npwp, qint64 amount);
    void TulisLapor23(const QString &masa, const QString &tahun, qint16 pembetulan, const QString &file, quint8 status,
                      const QString &npwp, qint64 amount);
    void TulisLapor4(const QString &masa, const QString &tahun, qint16 pembetulan, const QString &file, quint8 status,
                     const QString &npwp, qint64 amount);
    void TulisLapor15(const QString &masa, const QString &tahun, qint16 pembetulan, const QString &file, quint8 status,
                      const QString &npwp, qint64 amount);

    // The file's bytes for the family of the return's form code.
    static QByteArray content(const QString &kdForm, const LaporRequest &request);

private:
    // The family of the form code; throws when the request cannot be reported.
    static const ReturnReporting &family(const QString &kdForm, const LaporRequest &request);
    static void write(const QString &kdForm, const LaporRequest &request, const QString &file);
};

#pragma once
#include "library/documents/CertificateLines.h"
#include "library/payments/cSSP.h"
#include "library/printing/ReturnReporting.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

// The report file for the tax office, written as it is made: the "SPT" line, then
// the sections, each a section line (its tag, then the names of its columns)
// and its records, and last "#AKHIR" with the number of lines (itself
// included) and the number of records of each section. Fields follow
// ExchangeText. The lines gather in a buffer that goes to `out` whenever it
// holds a piece (the certificate lines hand it on as they are appended), so
// a file of any size needs only that much memory.
class ReportFile
{
public:
    explicit ReportFile(const ReportBytes &out);

    // What the first line says of the return beside the request.
    struct Head
    {
        QString kdForm, kdJenisPajak;
        QString jenisWP;                   // the collector kind written
        QVariant tglSetor, tglLapor;       // the return's payment and report dates
        QString signerColumn, titleColumn; // the family's signer in PROFILE
        qint64 taxDue = 0;                 // the amount written as tax due
        qint64 ssp = 0, pbk = 0;
    };

    // The first line: "SPT", "1", the form and family codes, the taxpayer of the
    // profile, the period, status, tax due, collector kind, dates, signer, S,
    // P and the moment of writing (the program's clock).
    void first(const LaporRequest &request, const Head &head);
    void section(const QString &tag, const QStringList &columns);
    void record(const QStringList &fields);
    // `count` records already written as lines (CertificateLine::append).
    QByteArray &lines() { return m_bytes; }
    void counted(int count);
    // The "#AKHIR" line; what is left goes to `out`.
    void finish();

    // The profile's collector kind (JENIS_WP).
    static QString profileJenisWP();

private:
    QByteArray m_bytes;
    int m_lines = 0;
    QList<int> m_counts;
    CertificateLine::Drain m_drain; // after m_bytes: made for it
};

// The SSP and PBK lines, shared by the report file and the SSP and PBK export:
// "SSP21", month, year, NTPP, payment date, amount, account code, deposit
// type; "PBK21", month, year, number, effective date, amount, the addressed
// account code and deposit type.
namespace PaymentLines {
QStringList headers();
// An SSP of the article paid for the period, as a line.
QStringList ssp(int pasal, int masa, int tahun, const QString &ntpp, const QVariant &date, qint64 amount,
                const QString &kdMAP, const QString &kdJnsStr);
// The SSPs of the family's period (by date, NTPP and TableKey), and its PBKs
// (by date and number), as lines.
QList<QStringList> ssps(const SSPRows &rows, int pasal, int masa, int tahun);
QList<QStringList> pbks(const QString &npwp, int pasal, int masa, int tahun);
// The SSPs of the period's SSP list, then its PBKs.
QList<QStringList> records(const QString &npwp, int pasal, const QString &kdForm, int masa, int tahun);
} // namespace PaymentLines

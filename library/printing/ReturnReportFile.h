#pragma once
#include "library/documents/CertificateLines.h"
#include "library/printing/ReportFile.h"
#include "library/printing/ReportPayments.h"

#include <functional>

class ReturnRecord;

// The report file of a monthly return as every family writes it: the first
// line, "#SPT" with the return's own record, "#BP" with the stored
// certificates of the period and revision, "#SSPPBK" with the payments held
// against the return (ReportPayments). A family states only what differs.
struct ReturnReportFile
{
    // The return's form and family codes, its signer's columns in PROFILE and
    // the article of its payments.
    ReturnReportFile(const QString &kdForm, const QString &kdJenisPajak, const QString &signerColumn,
                     const QString &titleColumn, int pasal);

    // The family's part of the first line; the tax due is the request's
    // amount, the collector kind the profile's (the request's with
    // `requestJenisWP`).
    ReportFile::Head head;
    bool requestJenisWP = false;
    int pasal = 0;
    QStringList sptColumns;
    QStringList sptRecord; // empty: "#SPT" without a record
    QStringList certificateHeaders;
    // Appends the family's "#BP" lines and returns how many.
    std::function<int(QByteArray &out)> certificates;
    // The lines of "#SSPPBK".
    QList<QStringList> paymentLines;
    // Sections after "#SSPPBK": their names, headers and rows.
    struct Section
    {
        QString name;
        QStringList headers;
        QList<QStringList> rows;
    };
    QList<Section> moreSections;

    // The return's dates and the payments held against it in the head and
    // under "#SSPPBK", and its record under "#SPT" (the leading fields, then
    // `fields`).
    void takeFrom(const ReturnRecord &r, const QVariant &tglSetor, const QVariant &tglLapor, const LaporRequest &q,
                  const QStringList &fields, const ReportPayments &paid);
    void write(const LaporRequest &q, const ReportBytes &out) const;

    // The ten leading columns of "#SPT".
    static QStringList leadingColumns();
};

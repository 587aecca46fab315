#pragma once
#include "library/printing/ReportRequest.h"

#include <QString>

class CertificateRecord;

// Pieces of the printed Pasal 4 ayat (2) certificates.
namespace Pph4Report {
// Opens the stored certificate the request names.
void open(CertificateRecord &c, const ReportRequest &r);
// The form number, the caption, the period, the two parties with the number
// and the date. `otherWithheld`: another party withheld, so it is the
// "Pemotong Pajak :" and the taxpayer the party withheld from.
QString opening(const ReportRequest &r, const CertificateRecord &c, const QString &caption, bool otherWithheld = false);
// "Jumlah" and "Terbilang" of the total.
QString total(qint64 rupiah);
// "Keterangan", then the place, date and signer (none when another party withheld).
QString closing(const CertificateRecord &c, bool otherWithheld = false);
// Cells of a row.
QString money(const CertificateRecord &c, const QString &field);
QString rate(const CertificateRecord &c, const QString &field);
QString text(const CertificateRecord &c, const QString &field);
// "(1.234)": an amount below zero in brackets.
QString bracketed(qint64 rupiah);
// The caption's suffix of a rent or construction certificate's kind.
QString kindSuffix(int kind);
} // namespace Pph4Report

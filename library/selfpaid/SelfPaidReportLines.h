#pragma once
#include "library/documents/ReturnPayments.h"
#include "library/printing/ReportPayments.h"
#include "library/selfpaid/SelfPaidPayment.h"

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

// The self-paid payments and the trade office's return as lines of the
// report files. Every line starts with the form code, the month ("05"), the
// year and the revision; a position not named holds its neutral value ("" in
// a text position, "0" elsewhere).
namespace SelfPaidReportLines {
// Pasal 4 ayat (2), in the certificate section: the rent payments, then the
// construction payments, each by date, NTPP and sequence number. 7 the NTPP,
// 8 the date, 9 the rented location, 12 the gross, 14 the PPh, 47 the remark;
// 59 positions, the text ones those of the certificates' lines.
QList<QStringList> records4(const QString &npwp, int masa, int tahun, int pembetulan);
int append4(QByteArray &out, const QString &npwp, int masa, int tahun, int pembetulan);

// Pasal 15, in the certificate section: the foreign shipping and airline
// payments by date, NTPP and sequence number. 7 the NTPP, 8 the date, 11 the
// gross, 13 the PPh, 14 the remark; `width` positions, `textPositions` beside
// 0-8 the writer's text ones.
QList<QStringList> records15(const QString &npwp, int masa, int tahun, int pembetulan, int width,
                             const QSet<int> &textPositions);
// The trade office's return when the period holds one of its payments or its
// header row, else nothing: "DWklDagang", the period, the taxpayer's NPWP,
// name and address, "-", the payment and report dates, TOTALPHSL, TOTALPPh
// and the tax it adds to the Pasal 15 return.
QList<QStringList> tradeOffice(const QString &npwp, int masa, int tahun, int pembetulan);
// Its payments by date, NTPP and sequence number: "FWklDagang", the period,
// the importer's NPWP, name and address, the NTPP, the date, "", 0, the gross,
// 0, the tax, the remark.
QList<QStringList> tradeOfficePayments(const QString &npwp, int masa, int tahun, int pembetulan);
QStringList tradeOfficeHeaders();

// The payments of the forms in the period and revision as payments beside
// the SSP list, by form in the order given, date, NTPP and sequence number:
// each with its NTPP, date and tax, under its form's account code and deposit
// type.
struct PaidForm
{
    SelfPaidPayment::Kind kind;
    QString kdMAP, kdJnsStr;
};
// A form paid under the account code and deposit type of the return's row
// whose amount takes `cell` (both empty when no row does).
PaidForm paidUnder(SelfPaidPayment::Kind kind, const ReturnPayments &rows, const QString &cell);
QList<PaidBeside> paidBeside(const QList<PaidForm> &forms, const QString &npwp, int masa, int tahun, int pembetulan);
QStringList tradeOfficePaymentHeaders();
} // namespace SelfPaidReportLines

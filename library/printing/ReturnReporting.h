#pragma once
#include "library/printing/ReturnAmounts.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <functional>
#include <memory>

// What the report file of a return is written from: the period as the report
// window holds it, the status and the tax due it computed.
struct LaporRequest
{
    QString masa;  // "05"
    QString tahun; // "2007"
    int pembetulan = 0;
    // The collector kind the window passed (Pasal 22); empty: the profile's.
    QString jenisWP;
    quint8 status = 2; // 1 with amounts, 0 nil; 2 nothing computed
    QString npwp;
    qint64 amount = 0; // the absolute tax due
};

// Where a file's bytes go, a piece at a time, as they are made.
using ReportBytes = std::function<void(QByteArrayView)>;

// One family's part in the report to the tax office: its return's amounts and
// its report file. Each family fills in its own (one line per family in
// ReturnReportingTables.cpp); a family without it is not reportable yet.
struct ReturnReporting
{
    QString kdForm; // the return's form code
    std::function<std::unique_ptr<ReturnAmountsBranch>()> amounts;
    // The whole file through `out`, a piece at a time; throws LibraryError
    // when the return cannot be read (`out` may have had a part by then).
    std::function<void(const LaporRequest &, const ReportBytes &out)> reportFile;
    // The family's lines of the report file's "#BP" section, appended to
    // `out` (ANSI, CR LF): its stored certificates and payments of the period
    // and revision; returns how many. The certificate export writes the same.
    std::function<int(QByteArray &out, const QString &npwp, int masa, int tahun, int pembetulan)> certificates;

    static const QList<ReturnReporting> &all();
    // The family's entry (a replacement put in place for a test first);
    // nullptr when the family has none.
    static const ReturnReporting *find(const QString &kdForm);
    // Puts an entry in place of the family's own (tests); an empty kdForm in
    // `entry` removes the replacement of `kdForm`.
    static void replace(const QString &kdForm, const ReturnReporting &entry);
};

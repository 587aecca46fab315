#pragma once
#include <QString>
#include <memory>

// One family's way to the amounts of its return, for the report to the tax
// office: how the return opens, its tax due, the lines of its nil test and the
// payments held against it. A family gives one (ReturnReporting).
class ReturnAmountsBranch
{
public:
    virtual ~ReturnAmountsBranch() = default;
    // Opens the stored return of the period and revision as it is shown, nothing
    // saved; throws LibraryError when it cannot be opened.
    virtual void open(const QString &npwp, int masa, int tahun, int pembetulan) = 0;
    // The tax due D.
    virtual qint64 taxDue() = 0;
    // True when every line of the family's nil test is 0.
    virtual bool nilLines() = 0;
    // The SSP paid for the period ("05", "2007") and the PBK credited to it.
    virtual qint64 ssp(const QString &npwp, const QString &masa, const QString &tahun) = 0;
    virtual qint64 pbk(const QString &npwp, int masa, int tahun) = 0;
};

// The amounts of one return against its payments.
struct ReturnAmounts
{
    qint64 taxDue = 0; // D
    qint64 ssp = 0;    // S
    qint64 pbk = 0;    // P
    qint64 total = 0;  // D − (S + P)
    // 1 a return with amounts, 0 a nil return (tax due 0 and every line 0).
    quint8 status = 1;
    // The tax due is not above what was paid.
    bool reportable = false;
    qint64 absTaxDue() const { return taxDue < 0 ? -taxDue : taxDue; }

    // Opens the return through the branch and sums its payments: the row's
    // month, year and revision; the period texts of the SSP sum ("05", "2007").
    static ReturnAmounts compute(ReturnAmountsBranch &branch, const QString &npwp, int masa, int tahun, int pembetulan,
                                 const QString &masaText, const QString &tahunText);
};

#pragma once
#include "library/payments/cSSP.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

class ReturnRecord;

// A payment the taxpayer made beside the SSP list that its return takes into
// its tax due (a self-paid rent, construction or shipping payment, a trade
// office's payment): its NTPP, day and amount, and the account code and
// deposit type it is paid under ("0118", "403"; empty where the program
// holds none).
struct PaidBeside
{
    QString ntpp;
    QVariant date; // a day, or its stored ISO text
    qint64 amount = 0;
    QString kdMAP, kdJnsStr;
};

// The payments the report to the tax office holds against a return of a
// period: the SSP list's of the return's article, then the payments the
// return takes beside it, each payment once, then the article's PBKs. A
// payment beside the list whose NTPP the list or an earlier payment holds is
// that same payment typed twice and is not taken again; the nil NTPP names no
// payment, so each payment under it counts. The report window's check and
// the report file both read S, P and the lines from here.
class ReportPayments
{
public:
    // `r` the return opened for its period; `masa` and `tahun` the period's
    // texts ("05", "2007").
    ReportPayments(const ReturnRecord &r, int pasal, const QString &npwp, const QString &masa, const QString &tahun,
                   QList<PaidBeside> beside);

    qint64 ssp() const; // S: the SSP list's sum and the payments beside it taken
    qint64 pbk() const; // P
    // The "#SSPPBK" lines: each SSP of the list, each payment beside it
    // taken (as an SSP of the article), each PBK.
    QList<QStringList> lines() const;
    // The payments beside the list that S takes, in their order.
    const QList<PaidBeside> &taken() const;

private:
    const SSPRows &listed() const;

    const ReturnRecord &m_return;
    int m_pasal;
    QString m_npwp;
    int m_masa = 0, m_tahun = 0;
    qint64 m_listSum = 0;
    QList<PaidBeside> m_taken;
    mutable std::shared_ptr<const SSPRows> m_listed;
};

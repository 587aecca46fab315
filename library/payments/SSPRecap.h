#pragma once
#include <QDate>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class SSPList;

// The SSP recap: the taxpayer's SSPs of one article paid within a range of
// deposit dates, whatever their tax period, each period's current revision
// only (PaymentPeriod), optionally narrowed to one account code and one
// deposit type. Read only; every value a bound parameter.
namespace SSPRecap {
struct Row
{
    QString kdMAP, kdJnsStr;
    QDate tglSSP;
    QString ntpp;
    qint64 jmlByr = 0;
};

// The account codes and deposit types an article's recap covers.
QStringList accountCodes(int pasal);
QStringList depositTypes(int pasal);
// The distinct codes of the account-code reference the recap offers for the
// article, ascending: account codes of its set (for articles 4 and 15 only
// those paired with one of its deposit types), and the deposit types of the
// same reference rows.
QStringList offeredAccountCodes(int pasal);
QStringList offeredDepositTypes(int pasal);

// An empty kdMAP or kdJnsStr stands for every code of the article's set. By
// TglSSP, NTPP, TableKey; the list reads its rows on demand, its count and
// total at once.
std::shared_ptr<const SSPList> list(const QString &npwp, int pasal, const QDate &from, const QDate &to,
                                    const QString &kdMAP, const QString &kdJnsStr);
std::vector<Row> rows(const QString &npwp, int pasal, const QDate &from, const QDate &to, const QString &kdMAP,
                      const QString &kdJnsStr);
} // namespace SSPRecap

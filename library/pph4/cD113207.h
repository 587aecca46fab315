#pragma once
#include "library/core/Recordset.h"

#include <QHash>
#include <QString>
#include <QVariant>

// The daily gross value of share and bond sales of one exchange in a period:
// one row per stored share sale there, sorted by date and number, with eleven
// columns (3 the date TGL_POTONG, 6 founder shares, 7 other shares, 8 bonds,
// 9 their sum, 10 the remark). The header holds the totals only when the
// exchange has a share sale in the period.
class cD113207
{
public:
    // Month as a number, year and revision as the period's texts.
    void OpenList(const QString &npwp, qint16 masa, const QString &tahun, const QString &pembetulan,
                  const QString &bursa);

    Recordset rsListA() const { return m_rows; }
    // Empty when the exchange has no share sale; else NPWP, NmWP, ALM,
    // MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, TotShmPdr, TotBkShmPdr, TotObl, Total.
    const QHash<QString, QVariant> &rsData() const { return m_header; }

    // A certificate window's check before its save (see ListUpdate): nothing written.
    void UpdList(const QString &listCode, int month, int year, int revision, const QString &noBukti, int section);

private:
    Recordset m_rows;
    QHash<QString, QVariant> m_header;
};

#pragma once
#include "library/core/Recordset.h"

#include <QHash>
#include <QString>
#include <QVariant>
#include <array>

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

    // One exchange day: the sums of its share sales and the remark of its
    // last one by number; `sales` counts them.
    struct Day
    {
        qint64 founder = 0, nonFounder = 0, bonds = 0, total = 0;
        QString remark;
        int sales = 0;
    };
    // The days 1 to 31 of the exchange and the header as OpenList gives them,
    // summed as the share sales are read, none of them kept (rsListA stays
    // empty). A sale whose date is no date counts in the header's totals only.
    void OpenDays(const QString &npwp, qint16 masa, const QString &tahun, const QString &pembetulan,
                  const QString &bursa);
    const std::array<Day, 31> &days() const { return m_days; }

    Recordset rsListA() const { return m_rows; }
    // Empty when the exchange has no share sale; else NPWP, NmWP, ALM,
    // MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, TotShmPdr, TotBkShmPdr, TotObl, Total.
    const QHash<QString, QVariant> &rsData() const { return m_header; }

    // A certificate window's check before its save (see ListUpdate): nothing written.
    void UpdList(const QString &listCode, int month, int year, int revision, const QString &noBukti, int section);

private:
    // What a list was asked for, trimmed, with nothing of an earlier one kept.
    struct Asked
    {
        QString npwp;
        int year = 0, revision = 0;
        QString exchange;
    };
    Asked start(const QString &npwp, const QString &tahun, const QString &pembetulan, const QString &bursa);
    void setHeader(const QString &npwp, int masa, int year, int revision, qint64 founder, qint64 nonFounder);

    Recordset m_rows;
    QHash<QString, QVariant> m_header;
    std::array<Day, 31> m_days;
};

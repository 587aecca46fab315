#pragma once
#include <QDate>
#include <QList>
#include <optional>

// The provincial minimum-wage periods (SETTING_UMP_PPH_MASA) as the
// minimum-wage window keeps them. Amounts are hundredths of a rupiah.
class cUMP
{
public:
    struct Period
    {
        qint16 code = 0;   // KODE_UMP
        qint64 amount = 0; // UMP_PER_BULAN
        QDate start;       // TANGGAL_AWAL
        QDate end;         // TANGGAL_AKHIR
    };

    // Every stored period, by code.
    QList<Period> rsData() const;
    // The period with the highest code; none when no period is stored.
    std::optional<Period> GetUMPAkhir() const;
    // The period stored under the code; none when there is none.
    std::optional<Period> find(qint16 code) const;
    // Adds the period under a new code or gives a stored code the new amount and dates.
    void Save(qint16 code, qint64 amount, const QDate &start, const QDate &end);
};

#pragma once
#include <QDate>
#include <QList>
#include <optional>

// The PTKP periods (SETTING_PTKP_PPH_MASA) as the PTKP window keeps them.
// Amounts are hundredths of a rupiah. The Pasal 21 computation looks a period
// up by date through PtkpTables.
class cPTKP
{
public:
    struct Period
    {
        qint16 code = 0; // KodePTKP
        qint64 ptkp = 0;
        qint64 tanggungan = 0; // PTKPTanggungan
        QDate start;           // TglAwal
        QDate end;             // TglAkhir
    };
    // What a new period starts from: the highest stored code and the latest end
    // of validity (none when no period is stored).
    struct NewPeriod
    {
        std::optional<qint16> highestCode;
        QDate latestEnd;
    };

    // Reads every stored period, by TglAwal, then code.
    void Refresh();
    const QList<Period> &rsData() const { return m_rows; }

    NewPeriod AddNew() const;
    // Stores the period under its code: a new code adds it, a stored code has
    // it replaced. One statement.
    void Save(qint16 code, qint64 ptkp, qint64 tanggungan, const QDate &start, const QDate &end);
    // True when a period with the code was deleted.
    bool DeleteRecord(qint16 code);

private:
    QList<Period> m_rows;
};

#pragma once
#include <QString>

// The trade office's payments of a Pasal 15 period (form "FWklDagang", kept
// with the other payments in DAT_SSP_PPh22): what the Pasal 15 report adds to
// the tax due.
class cDWklDagang
{
public:
    // Opens the period and revision the calls below read.
    void OpenRecord(const QString &npwp, int masa, int tahun, int pembetulan);
    // The tax of the stored payments (drafts "-" left out); 0 when none.
    qint64 GetJmlSetor() const;

private:
    QString m_npwp;
    int m_masa = 0, m_tahun = 0, m_pembetulan = 0;
    bool m_open = false;
};

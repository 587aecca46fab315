#pragma once
#include "common/CertificateListWindow.h"
#include "library/pph15/cD113209.h"

// "DAFTAR BUKTI PEMOTONGAN PPh PASAL 15": on tab 0 the certificates another
// party withheld from the taxpayer (lvPPh) and those the taxpayer withheld
// (lvPPhLain), on tab 1 the Pasal 24 rows (lvPPh24) with Baru for a new row.
class frmD113209 : public CertificateListWindow<cD113209>
{
    Q_OBJECT
public:
    explicit frmD113209(QWidget *parent = nullptr);

protected:
    int deleteRows(int section, const QList<CertificateListRow> &rows) override;
    // The tab left starts again; the tab shown keeps what it holds.
    void onTabLeft(int tab) override { resetTab(tab); }
};

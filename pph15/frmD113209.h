#pragma once
#include "common/ListWindow.h"

#include <memory>

class cD113209;

// "DAFTAR BUKTI PEMOTONGAN PPh PASAL 15": on tab 0 the certificates another
// party withheld from the taxpayer (lvPPh) and those the taxpayer withheld
// (lvPPhLain), on tab 1 the Pasal 24 rows (lvPPh24) with Baru for a new row.
class frmD113209 : public ListWindow
{
    Q_OBJECT
public:
    explicit frmD113209(QWidget *parent = nullptr);
    ~frmD113209() override;
    static Design makeDesign();

protected:
    ListData openList() override;
    int deleteCertificates(const QStringList &numbers) override;
    int deleteRows(int section, const QList<CertificateListRow> &rows) override;
    bool findRow(int section, const CertificateListRow &row) override;
    void onUnload() override;

private:
    std::unique_ptr<cD113209> m_list;
};

#pragma once
#include "common/ListWindow.h"

#include <memory>

class cD113208;

// "DAFTAR PERANTARA PERDAGANGAN EFEK, ...": one row per share sale of the
// period, by broker NPWP and exchange, with the list's totals.
class frmD113208 : public ListWindow
{
    Q_OBJECT
public:
    explicit frmD113208(QWidget *parent = nullptr);
    ~frmD113208() override;

    static Design makeDesign();

protected:
    ListData openList() override;
    int deleteCertificates(const QStringList &numbers) override;
    // A row's exchange travels with its number.
    int deleteRows(int section, const QList<CertificateListRow> &rows) override;
    void onUnload() override;

private:
    std::unique_ptr<cD113208> m_list;
};

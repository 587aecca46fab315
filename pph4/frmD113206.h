#pragma once
#include "common/ListWindow.h"

#include <memory>

class cD113206;

// "DAFTAR BUKTI PEMOTONGAN/PEMUNGUTAN PPh PASAL 4 AYAT (2)": section A the
// certificates the taxpayer withheld, section B those another party withheld
// from it (rent and construction).
class frmD113206 : public ListWindow
{
    Q_OBJECT
public:
    explicit frmD113206(QWidget *parent = nullptr);
    ~frmD113206() override;

    static Design makeDesign();

protected:
    ListData openList() override;
    int deleteCertificates(const QStringList &numbers) override;
    bool findRow(int section, const CertificateListRow &row) override;
    void onUnload() override;

private:
    std::unique_ptr<cD113206> m_list;
};

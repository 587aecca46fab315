#pragma once
#include "common/ListWindow.h"

#include <memory>

class cD113205;

// "DAFTAR BUKTI PEMOTONGAN PAJAK PENGHASILAN PASAL 23 DAN ATAU PASAL 26": the
// certificates of the open Pasal 23/26 return, Pasal 23 (A) and Pasal 26 (B).
class frmD113205 : public ListWindow
{
    Q_OBJECT
public:
    explicit frmD113205(QWidget *parent = nullptr);
    ~frmD113205() override;

    static Design makeDesign();

protected:
    ListData openList() override;
    int deleteCertificates(const QStringList &numbers) override;
    void onUnload() override;

private:
    std::unique_ptr<cD113205> m_list; // the list read by the last activation
};

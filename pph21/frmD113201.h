#pragma once
#include "common/ListWindow.h"

#include <memory>

class cD113201;

// "DAFTAR BUKTI PEMOTONGAN PPH PASAL 21 DAN ATAU PASAL 26": the certificates of
// the open Pasal 21/26 return, not final (A) and final with Pasal 26 (B).
class frmD113201 : public ListWindow
{
    Q_OBJECT
public:
    explicit frmD113201(QWidget *parent = nullptr);
    ~frmD113201() override;

    static Design makeDesign();

protected:
    ListData openList() override;
    int deleteCertificates(const QStringList &numbers) override;
    void onUnload() override;

private:
    std::unique_ptr<cD113201> m_list; // the list read by the last activation
};

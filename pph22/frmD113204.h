#pragma once
#include "common/ListWindow.h"

#include <memory>

class cD113204;

// "DAFTAR BUKTI PEMUNGUTAN PAJAK PENGHASILAN PASAL 22": the collection
// certificates of the open Pasal 22 return, the three forms in one section.
class frmD113204 : public ListWindow
{
    Q_OBJECT
public:
    explicit frmD113204(QWidget *parent = nullptr);
    ~frmD113204() override;

    static Design makeDesign();

protected:
    ListData openList() override;
    int deleteCertificates(const QStringList &numbers) override;
    void onUnload() override;

private:
    std::unique_ptr<cD113204> m_list; // the list read by the last activation
};

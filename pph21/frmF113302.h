#pragma once
#include "common/CertificateWindow.h"

// "BUKTI PEMOTONGAN PPH PASAL 21 (FINAL)": severance and lump-sum pension
// payments (row 1) and state-budget honoraria (row 2).
class frmF113302 : public CertificateWindow
{
    Q_OBJECT
public:
    explicit frmF113302(QWidget *parent = nullptr);

protected:
    std::unique_ptr<CertificateRecord> makeRecord() const override;
    QWidget *afterDate() const override;
};

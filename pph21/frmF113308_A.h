#pragma once
#include "common/CertificateWindow.h"

// "BUKTI PEMOTONGAN PPH PASAL 26" filed with the Pasal 21/26 return: services,
// prizes and pensions paid abroad (rows 5 to 7 of the income table).
class frmF113308_A : public CertificateWindow
{
    Q_OBJECT
public:
    explicit frmF113308_A(QWidget *parent = nullptr);

protected:
    std::unique_ptr<CertificateRecord> makeRecord() const override;
    QWidget *afterDate() const override;
    void boxEntered(int index) override;
};

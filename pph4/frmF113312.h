#pragma once
#include "common/CertificateWindow.h"

// "BUKTI PEMOTONGAN PPh ATAS PERSEWAAN TANAH DAN/ATAU BANGUNAN (FINAL)": the
// location, the gross rent, the rate and the tax; kind 3 when another party
// withheld from the taxpayer as landlord.
class frmF113312 : public CertificateWindow
{
    Q_OBJECT
public:
    explicit frmF113312(QWidget *parent = nullptr);

protected:
    std::unique_ptr<CertificateRecord> makeRecord() const override;
    QWidget *afterDate() const override;
};

#pragma once
#include "common/CertificateWindow.h"

// "BUKTI PEMUNGUTAN PPH PASAL 22 PENJUALAN ROKOK DI DALAM NEGERI (FINAL)": the
// sales at the price on the excise label, the rate and the tax collected.
class frmF113305 : public CertificateWindow
{
    Q_OBJECT
public:
    explicit frmF113305(QWidget *parent = nullptr);

protected:
    std::unique_ptr<CertificateRecord> makeRecord() const override;
    QWidget *afterDate() const override;
};

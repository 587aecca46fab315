#pragma once
#include "common/CertificateWindow.h"

// "BUKTI PEMOTONGAN/PEMUNGUTAN PPh HADIAH UNDIAN": up to six lottery prizes.
class frmF113309 : public CertificateWindow
{
    Q_OBJECT
public:
    explicit frmF113309(QWidget *parent = nullptr);

protected:
    std::unique_ptr<CertificateRecord> makeRecord() const override;
    QWidget *afterDate() const override;
};

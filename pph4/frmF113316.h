#pragma once
#include "common/CertificateWindow.h"

// "BUKTI PEMOTONGAN PEMUNGUTAN PPh JASA KONSTRUKSI (FINAL)": execution, planning
// and supervision of construction; kind 3 when another party withheld.
class frmF113316 : public CertificateWindow
{
    Q_OBJECT
public:
    explicit frmF113316(QWidget *parent = nullptr);

protected:
    std::unique_ptr<CertificateRecord> makeRecord() const override;
    QWidget *afterDate() const override;
};

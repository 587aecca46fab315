#pragma once
#include "common/CertificateWindow.h"

// "BUKTI PEMUNGUTAN PPh Pasal 22 (Oleh Badan Usaha Industri /Eksportir
// Tertentu )": sales of four named industries and a further one, purchases in
// two sectors, each row with its price, rate and tax collected.
class frmF113304 : public CertificateWindow
{
    Q_OBJECT
public:
    explicit frmF113304(QWidget *parent = nullptr);

protected:
    std::unique_ptr<CertificateRecord> makeRecord() const override;
    QWidget *afterDate() const override;
};

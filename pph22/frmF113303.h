#pragma once
#include "common/CertificateWindow.h"

// "BUKTI PEMUNGUTAN PAJAK ATAS IMPOR (oleh Bendaharawan Ditjen Bea dan Cukai)":
// the goods imported, then the value added tax, eight luxury-goods lines and
// the two import lines (with and without an importer's identification
// number), each with its import value, rate and tax collected.
class frmF113303 : public CertificateWindow
{
    Q_OBJECT
public:
    explicit frmF113303(QWidget *parent = nullptr);

protected:
    std::unique_ptr<CertificateRecord> makeRecord() const override;
    QWidget *afterDate() const override;
};

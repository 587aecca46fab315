#pragma once
#include "pph15/Pph15Window.h"

// Charter fees paid to domestic airlines: one fixed layout, the taxpayer
// always the withholder (locked boxes on the left), the airline on the right.
class frmF113315 : public Pph15Window
{
    Q_OBJECT
public:
    explicit frmF113315(QWidget *parent = nullptr);

protected:
    std::unique_ptr<CertificateRecord> makeRecord() const override;
};

#pragma once
#include "pph15/Pph15Window.h"

// Fees of domestic shipping companies: kind 1 paid by the taxpayer to a
// shipping company, 2 and 3 received by the taxpayer (income from Indonesia,
// from abroad), 4 withheld from the taxpayer by another party (the parties'
// blocks swapped).
class frmF113313 : public Pph15Window
{
    Q_OBJECT
public:
    explicit frmF113313(QWidget *parent = nullptr);

protected:
    std::unique_ptr<CertificateRecord> makeRecord() const override;
};

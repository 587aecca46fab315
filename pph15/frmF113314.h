#pragma once
#include "pph15/Pph15Window.h"

// Charter fees of foreign shipping and airline companies: kind 1 withheld by
// the taxpayer, 2 paid by the taxpayer itself (opened from the list only,
// arranged as 1), 3 withheld from the taxpayer by another party (swapped).
class frmF113314 : public Pph15Window
{
    Q_OBJECT
public:
    explicit frmF113314(QWidget *parent = nullptr);

protected:
    std::unique_ptr<CertificateRecord> makeRecord() const override;
};

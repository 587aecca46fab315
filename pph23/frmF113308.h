#pragma once
#include "pph23/Pph23Window.h"

// "BUKTI PEMOTONGAN PAJAK PENGHASILAN PASAL 26": tax withheld from a foreign
// recipient, ten income rows at the article 26 rates or a treaty rate, the
// bond-interest attachment on row 2.
class frmF113308 : public Pph23Window
{
    Q_OBJECT
public:
    explicit frmF113308(QWidget *parent = nullptr);

protected:
    std::unique_ptr<CertificateRecord> makeRecord() const override;
    void boxEntered(int index) override;
};

#pragma once
#include "Pph23Window.h"

class cF113308;

// "BUKTI PEMOTONGAN PAJAK PENGHASILAN PASAL 26": tax withheld from a foreign
// recipient, ten income rows at the article 26 rates or a treaty rate, the
// bond-interest attachment on row 2.
class frmF113308 : public Pph23Window
{
    Q_OBJECT
public:
    explicit frmF113308(QWidget *parent = nullptr);
    cF113308 *objF113308() const;

protected:
    std::unique_ptr<CertificateRecord> makeRecord() const override;
    void boxEntered(int index) override;
    void setBondInterest(qint64 total) override;
};

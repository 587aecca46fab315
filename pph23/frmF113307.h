#pragma once
#include "pph23/Pph23Window.h"

class cF113307;

// "BUKTI PEMOTONGAN PAJAK PENGHASILAN FINAL PASAL 23 (FINAL)": the interest a
// cooperative pays on its members' savings, with no tax up to the stored
// minimum.
class frmF113307 : public Pph23Window
{
    Q_OBJECT
public:
    explicit frmF113307(QWidget *parent = nullptr);
    cF113307 *objF113307() const;

protected:
    std::unique_ptr<CertificateRecord> makeRecord() const override;
    void recordOpened(bool asNew) override;

private:
    qint64 m_minimum = 0; // read anew with every record
};

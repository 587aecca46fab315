#pragma once
#include "common/CertificateListWindow.h"
#include "library/pph23/cD113205.h"

// "DAFTAR BUKTI PEMOTONGAN PAJAK PENGHASILAN PASAL 23 DAN ATAU PASAL 26": the
// certificates of the open Pasal 23/26 return, Pasal 23 (A) and Pasal 26 (B).
class frmD113205 : public CertificateListWindow<cD113205>
{
    Q_OBJECT
public:
    explicit frmD113205(QWidget *parent = nullptr);
};

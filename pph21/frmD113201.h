#pragma once
#include "common/CertificateListWindow.h"
#include "library/pph21/cD113201.h"

// "DAFTAR BUKTI PEMOTONGAN PPH PASAL 21 DAN ATAU PASAL 26": the certificates of
// the open Pasal 21/26 return, not final (A) and final with Pasal 26 (B).
class frmD113201 : public CertificateListWindow<cD113201>
{
    Q_OBJECT
public:
    explicit frmD113201(QWidget *parent = nullptr);
};

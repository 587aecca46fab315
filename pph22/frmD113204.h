#pragma once
#include "common/CertificateListWindow.h"
#include "library/pph22/cD113204.h"

// "DAFTAR BUKTI PEMUNGUTAN PAJAK PENGHASILAN PASAL 22": the collection
// certificates of the open Pasal 22 return, the three forms in one section.
class frmD113204 : public CertificateListWindow<cD113204>
{
    Q_OBJECT
public:
    explicit frmD113204(QWidget *parent = nullptr);
};

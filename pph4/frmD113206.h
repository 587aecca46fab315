#pragma once
#include "common/CertificateListWindow.h"
#include "library/pph4/cD113206.h"

// "DAFTAR BUKTI PEMOTONGAN/PEMUNGUTAN PPh PASAL 4 AYAT (2)": section A the
// certificates the taxpayer withheld, section B those another party withheld
// from it (rent and construction).
class frmD113206 : public CertificateListWindow<cD113206>
{
    Q_OBJECT
public:
    explicit frmD113206(QWidget *parent = nullptr);
};

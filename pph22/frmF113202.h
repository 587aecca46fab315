#pragma once
#include "common/CodedReturnWindow.h"
#include "library/pph22/cF113202.h"

// "SURAT PEMBERITAHUAN (SPT) MASA PPh PASAL 22": the Pasal 22 return of the
// open period. The description of row 1, the tariffs and rows 3 and 5 are
// typed (each tax of rows 3 and 5 checked against its base, again at the
// save); rows 1, 2, 4a, 4b, 6a, 6b and the total come from the stored
// certificates and payments.
class frmF113202 : public CodedReturnWindow<cF113202>
{
    Q_OBJECT
public:
    explicit frmF113202(QWidget *parent = nullptr);
    // codeLabel(row): rows 1..8 (1, 2, 3, 4a, 4b, 5, 6a, 6b).
};

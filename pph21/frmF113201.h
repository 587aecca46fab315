#pragma once
#include "common/CodedReturnWindow.h"
#include "library/pph21/cF113201.h"

// "SURAT PEMBERITAHUAN (SPT) MASA PPh PASAL 21 DAN ATAU 26": the Pasal 21/26
// return of the open period. Rows 1 and 2 and the counts of the other rows are
// typed (B15 checked against B14); rows 3 to 14, the final rows and the totals
// come from the stored certificates.
class frmF113201 : public CodedReturnWindow<cF113201>
{
    Q_OBJECT
public:
    explicit frmF113201(QWidget *parent = nullptr);
    // codeLabel(row): return rows 1..14, the final rows as 15 and 16.

private:
    void buildFirstTab(QWidget *page);
    void buildSecondTab(QWidget *page);
};

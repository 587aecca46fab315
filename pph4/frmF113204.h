#pragma once
#include "common/CodedReturnWindow.h"
#include "library/pph4/cF113204.h"

// "SURAT PEMBERITAHUAN (SPT) MASA PPh PASAL 4 AYAT (2)": the return of the
// open period, its thirteen lines computed from the stored certificates; only
// the rates, the attachments and the two dates are entered.
class frmF113204 : public CodedReturnWindow<cF113204>
{
    Q_OBJECT
public:
    explicit frmF113204(QWidget *parent = nullptr);
    // codeLabel(line): lines 1..13 (empty on a line under another).
    // The box of a line's base, rate or tax (column 3, 4 or 5).
    static int boxOf(int line, int column);

private:
    void buildPage(QWidget *page);
};

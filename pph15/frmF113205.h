#pragma once
#include "common/CodedReturnWindow.h"
#include "library/pph15/cF113205.h"

// "SURAT PEMBERITAHUAN (SPT) MASA PPh PASAL 15": the return of the open
// period, its five rows computed from the stored certificates and Pasal 24
// rows; only the seven rates, the attachments and the two dates are entered.
class frmF113205 : public CodedReturnWindow<cF113205>
{
    Q_OBJECT
public:
    explicit frmF113205(QWidget *parent = nullptr);

    // The account code shown beside row 1, row 2's tax to pay, 3, 4a and 5,
    // counted from 0 (in place of the pattern's count from 1).
    QLabel *codeLabel(int i) const { return m_codes.value(i); }

private:
    void buildPage(QWidget *page);
};

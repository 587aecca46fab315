#pragma once
#include "library/pph22/Pph22Certificate.h"

// The certificate of tax collected by industry and exporters: sales of four
// named industries and a further one (rows 1 to 5), purchases in two sectors
// (rows 6 and 7), each row with its base, rate and tax (B<row>3, B<row>4,
// B<row>5); rows 5 to 7 carry a name (B52, B62, B72).
class cF113304 : public Pph22Certificate
{
public:
    using Pph22Certificate::AddNew;
    using Pph22Certificate::CancelNew;
    using Pph22Certificate::OpenRecord;
    cF113304();
    static const CertificateForm &Form();
    static constexpr int Rows = 7;
    // "B" + row + column: cell(5, 3) is "B53".
    static QString cell(int row, int column);

    void InitNew() override;
    void Recalc(int flag) override;

    ZZ_CELLS(B13, B14, B15, B23, B24, B25, B33, B34, B35, B43, B44, B45, B52, B53, B54, B55, B62, B63, B64, B65, B72,
             B73, B74, B75)
    QVariant GetJmlB5() const { return get(QStringLiteral("JmlB5")); }
};

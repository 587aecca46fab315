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

    ZZ_CELL(B13) ZZ_CELL(B14) ZZ_CELL(B15) ZZ_CELL(B23) ZZ_CELL(B24) ZZ_CELL(B25)
    ZZ_CELL(B33) ZZ_CELL(B34) ZZ_CELL(B35) ZZ_CELL(B43) ZZ_CELL(B44) ZZ_CELL(B45)
    ZZ_CELL(B52) ZZ_CELL(B53) ZZ_CELL(B54) ZZ_CELL(B55)
    ZZ_CELL(B62) ZZ_CELL(B63) ZZ_CELL(B64) ZZ_CELL(B65)
    ZZ_CELL(B72) ZZ_CELL(B73) ZZ_CELL(B74) ZZ_CELL(B75)
    QVariant GetJmlB5() const { return get(QStringLiteral("JmlB5")); }
};

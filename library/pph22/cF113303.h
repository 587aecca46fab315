#pragma once
#include "library/pph22/Pph22Certificate.h"

#include <QList>

// The certificate of tax collected on an import by the customs treasurer: the
// goods, the import value and eleven lines of base, rate and tax. The value
// added tax line and the eight luxury-goods lines are shown and checked but are
// no income tax: only the two import lines (with and without an importer's
// identification number, API) make up the total JmlB5.
class cF113303 : public Pph22Certificate
{
public:
    using Pph22Certificate::AddNew;
    using Pph22Certificate::CancelNew;
    using Pph22Certificate::OpenRecord;
    cF113303();
    static const CertificateForm &Form();

    // One line of the tax grid: its three cells, the statutory rate the form
    // prints beside its rate cell ("10 %", empty for none) and the rate a new
    // certificate starts with (hundredths; the import lines take the tariffs).
    struct Line
    {
        QString base, rate, tax;
        QString label;
        qint64 start = 0;
        bool pph = false; // an income-tax line, counted in the total
    };
    static const QList<Line> &Lines();

    void InitNew() override;
    void Recalc(int flag) override;

    ZZ_CELL(JnsBrg) ZZ_CELL(BykBrg) ZZ_CELL(SatBrg) ZZ_CELL(Nil_Impor)
    ZZ_CELL(B1) ZZ_CELL(B2) ZZ_CELL(B3) ZZ_CELL(B4) ZZ_CELL(B5) ZZ_CELL(B6) ZZ_CELL(B7) ZZ_CELL(B8) ZZ_CELL(B9)
    ZZ_CELL(B10) ZZ_CELL(B11) ZZ_CELL(B12) ZZ_CELL(B13) ZZ_CELL(B14) ZZ_CELL(B15) ZZ_CELL(B16) ZZ_CELL(B17)
    ZZ_CELL(B18) ZZ_CELL(B19) ZZ_CELL(B20) ZZ_CELL(B21) ZZ_CELL(B22) ZZ_CELL(B23) ZZ_CELL(B24) ZZ_CELL(B25)
    ZZ_CELL(B26) ZZ_CELL(B27)
    ZZ_CELL(B3a3) ZZ_CELL(B3a4) ZZ_CELL(B3a5) ZZ_CELL(B3b3) ZZ_CELL(B3b4) ZZ_CELL(B3b5)
    QVariant GetJmlB5() const { return get(QStringLiteral("JmlB5")); }
};

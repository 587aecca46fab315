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

    ZZ_CELLS(JnsBrg, BykBrg, SatBrg, Nil_Impor, B1, B2, B3, B4, B5, B6, B7, B8, B9, B10, B11, B12, B13, B14, B15, B16,
             B17, B18, B19, B20, B21, B22, B23, B24, B25, B26, B27, B3a3, B3a4, B3a5, B3b3, B3b4, B3b5)
    QVariant GetJmlB5() const { return get(QStringLiteral("JmlB5")); }
};

#include "Pph22Payments.h"

#include "MigasTotals.h"

#include <vector>

namespace {
// The registers of Pasal 22 payments: the import payments and the oil-and-gas
// payments add their readers here.
const std::vector<Pph22Payments::Reader> Readers = {&MigasTotals::of};

void add(Pph22Payments::Row &a, const Pph22Payments::Row &b)
{
    a.value += b.value;
    a.tax += b.tax;
}
} // namespace

Pph22Payments::Period &Pph22Payments::Period::operator+=(const Period &o)
{
    add(api, o.api);
    add(nonApi, o.nonApi);
    add(migasFinal, o.migasFinal);
    add(migasNotFinal, o.migasNotFinal);
    sheets += o.sheets;
    return *this;
}

Pph22Payments::Period Pph22Payments::of(const QString &npwp, int month, int year, int revision)
{
    Period p;
    for (Reader r : Readers)
        p += r(npwp.trimmed(), month, year, revision);
    return p;
}

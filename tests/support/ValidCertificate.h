#pragma once
// A certificate every form's rules accept: a counterparty and one taxed row,
// for fixtures whose point is not a refused value.
#include "library/documents/CertificateRecord.h"
#include "library/exchange/ImportLayouts.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

namespace ValidCertificate {
using Cells = QList<std::pair<QString, QString>>;

// The counterparty of every fixture: a nil NPWP, a name and an address.
inline Cells counterparty()
{
    return {{QStringLiteral("NPWPLT"), QStringLiteral("000000000000000")},
            {QStringLiteral("NmWPLT"), QStringLiteral("BUDI")},
            {QStringLiteral("ALMLT"), QStringLiteral("JL. MAWAR 2")}};
}

// One taxed row of the form (gross, rate and the tax they give), field by its
// stored name and its value as a person types it (a rate with a decimal comma).
inline Cells cells(const QString &kdForm)
{
    static const QHash<QString, Cells> all = {
        {"F113301", {{"B33", "1000000"}, {"B35", "5"}, {"B36", "50000"}}},
        {"F113302", {{"B23", "1000000"}, {"B24", "15"}, {"B25", "150000"}}},
        {"F113308_A", {{"A52", "1000000"}, {"A54", "20"}, {"A55", "200000"}}},
        {"F113303", {{"B3a3", "1000000"}, {"B3a4", "2,5"}, {"B3a5", "25000"}}},
        {"F113304", {{"B13", "1000000"}, {"B14", "0,25"}, {"B15", "2500"}}},
        {"F113305", {{"B1", "1000000"}, {"B2", "8,4"}, {"B3", "84000"}}},
        {"F113306", {{"A13", "1000000"}, {"A15", "15"}, {"A16", "150000"}}},
        {"F113307", {{"JMLPHSL", "10000000"}, {"TARIFPHSL", "10"}, {"PPHDIPTG", "1000000"}}},
        {"F113308", {{"A12", "1000000"}, {"A14", "20"}, {"A15", "200000"}}},
        {"F113309", {{"B12", "MOBIL"}, {"B13", "1000000"}, {"B14", "25"}, {"B15", "250000"}}},
        {"F113310", {{"B1A3", "1000000"}, {"B1A4", "20"}, {"B1A5", "200000"}}},
        {"F113311", {{"BURSA", "BURSA EFEK JAKARTA"}, {"B23", "1000000"}, {"B24", "0,1"}, {"B25", "1000"}}},
        {"F113312", {{"Lokasi", "JL. SUDIRMAN"}, {"JmlBruto", "1000000"}, {"Tarif", "10"}, {"PPhDiptg", "100000"}}},
        {"F113316", {{"B13", "1000000"}, {"B14", "2"}, {"B15", "20000"}}},
        {"F113317",
         {{"a1", "OBLIGASI B"},
          {"c1", "SERI-2"},
          {"d1", "10"},
          {"TARIF", "20"},
          {"HoldingPeriode", "30"},
          {"TimePeriode", "30"},
          {"k2", "1000000"},
          {"PPhFinal", "200000"}}},
        {"F113313", {{"JmlBruto", "1000000"}, {"Tarif", "1,2"}, {"PPhDiptg", "12000"}}},
        {"F113314", {{"JmlBruto", "1000000"}, {"Tarif", "2,64"}, {"PPhDiptg", "26400"}}},
        {"F113315", {{"JmlBruto", "1000000"}, {"Tarif", "1,8"}, {"PPhDiptg", "18000"}}},
        // The Pasal 24 row: the country, the gross, the tax paid abroad and the credit.
        {"PPh24", {{"NegSP", "SINGAPURA"}, {"JmlBruto", "1000000"}, {"JmlPjkLN", "200000"}, {"PPh24", "150000"}}},
        // The bond attachment: nominal, interest rate and the interest.
        {"F113318", {{"b1", "100000000"}, {"d1", "10"}, {"k2", "1000000"}}},
    };
    return all.value(kdForm);
}

// Sets the cells on an open record (by their stored names), then recomputes.
inline void set(CertificateRecord &r, const Cells &cells)
{
    for (const auto &[field, value] : cells)
        r.set(r.form().shown(field), value);
    r.Recalc(1);
}

// The counterparty (unless the record has one, or its form none) and the
// form's taxed row.
inline void fill(CertificateRecord &r)
{
    if (r.form().find(QStringLiteral("NmWPLT")) &&
        r.get(r.form().shown(QStringLiteral("NmWPLT"))).toString().trimmed().isEmpty())
        set(r, counterparty());
    set(r, cells(r.form().kdForm));
}

// Every position a line of the form reads the cell from (a tax may stand
// again as the line's total).
inline QList<int> positions(const QString &kdForm, const QString &field)
{
    QList<int> out;
    const ImportLayouts::Layout &l = ImportLayouts::of(kdForm);
    for (qsizetype p = 0; p < l.cells.size(); ++p)
        if (l.cells.at(p) && l.cells.at(p)->name.compare(field, Qt::CaseInsensitive) == 0)
            out << int(p);
    return out;
}

// The cells into an import line of their form.
inline void setLine(QStringList &line, const Cells &cells)
{
    for (const auto &[field, value] : cells)
        for (int p : positions(line.value(0), field))
            if (p < line.size())
                line[p] = value;
}

// The form's taxed row into a line of the form (its counterparty is the line's own).
inline void fillLine(QStringList &line)
{
    setLine(line, cells(line.value(0)));
}
} // namespace ValidCertificate

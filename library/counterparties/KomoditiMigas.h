#pragma once
#include "library/core/Recordset.h"

#include <QString>

// The oil-and-gas commodities: the rows of JENIS_KOMODITI with PASAL 22, each a
// name and a rate in percent (TARIF_NETTO, stored as an exact decimal text "2.50").
// The data gateway's GetDaftarKomoditi, IsKomoditiBaru and SimpanKomoditi call these.
namespace KomoditiMigas {
// NAMA_KOMODITI and TARIF_NETTO, in code order.
Recordset list();
bool isNew(const QString &name);
// Stores a new commodity (edit false) or renames and re-rates the one stored under
// formerName (edit true). The rate is typed text ("2,5": Indonesian, the comma
// its decimal point).
void save(const QString &name, const QString &rate, bool edit, const QString &formerName);

// A typed rate in hundredths of a percent, rounded half up to two decimals;
// ok false when the text is no number or below nought.
qint64 parseRate(const QString &text, bool *ok);
// A rate as the list shows it: two decimals, comma ("0,30").
QString listText(qint64 hundredths);
// A rate as the entry box shows it: no trailing zeros ("2,5", "0,3", "12").
QString boxText(qint64 hundredths);
} // namespace KomoditiMigas

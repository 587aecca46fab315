/*
 * Writes the shipped tariff rows into SETTING_TARIF_PPH of the given database, either all of them
 * or those of one form that are not stored yet. Both ways bind the same six values per row.
 */
#include "library/tariffs/TariffSeed.h"

#include "library/core/Scaled.h"
#include "library/core/Schema.h"
#include "library/tariffs/TariffRows.h"

#include <QVariantList>

namespace {
QVariantList valuesOf(const TariffRows::Row &r)
{
    // The order must follow the column list of both INSERT statements. Only the
    // cooperative-interest row carries a minimum, 240000; the others get 0.
    return {r.pasal,
            r.item,
            Scaled::text2(r.shippedRate),
            TariffRows::isKoperasi(r) ? TariffRows::ShippedKoperasiMinimum : 0,
            r.form,
            r.keterangan};
}
} // namespace

// Inserts without looking for stored rows, unlike missing().
void TariffSeed::all(QSqlDatabase db)
{
    for (const TariffRows::Row &r : TariffRows::all())
        Schema::exec(db,
                     QStringLiteral("INSERT INTO SETTING_TARIF_PPH (PASAL, ITEM_PENGHASILAN, TARIF_JML_BRUTO,"
                                    " TARIF_PERKIRAAN_NETTO, KODE_FORM, KETERANGAN) VALUES (?, ?, ?, ?, ?, ?)"),
                     valuesOf(r));
}

void TariffSeed::missing(QSqlDatabase db, const QString &kodeForm)
{
    for (const TariffRows::Row &r : TariffRows::all()) {
        if (r.form != kodeForm)
            continue;
        QVariantList values = valuesOf(r);
        // Three more values for the NOT EXISTS test, nine in all; a row found there keeps its
        // stored rate.
        values << r.pasal << r.form << r.item;
        Schema::exec(db,
                     QStringLiteral("INSERT INTO SETTING_TARIF_PPH (PASAL, ITEM_PENGHASILAN, TARIF_JML_BRUTO,"
                                    " TARIF_PERKIRAAN_NETTO, KODE_FORM, KETERANGAN) SELECT ?, ?, ?, ?, ?, ?"
                                    " WHERE NOT EXISTS (SELECT 1 FROM SETTING_TARIF_PPH"
                                    " WHERE PASAL = ? AND KODE_FORM = ? AND ITEM_PENGHASILAN = ?)"),
                     values);
    }
}

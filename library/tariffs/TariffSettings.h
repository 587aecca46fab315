#pragma once
#include "library/tariffs/TariffRows.h"

#include <QMap>
#include <optional>

// What the tariff window reads and writes: the stored rate of every box of an
// article, the cooperative minimum and the bounds of the two scales. Rates are
// hundredths of a percent, bounds and the minimum whole rupiah.
namespace TariffSettings {

struct Article
{
    QMap<int, qint64> rates;               // by box; a box without a stored row is absent
    std::optional<qint64> koperasiMinimum; // article 23 only, when its row is stored
};

// The rows of the article by ITEM_PENGHASILAN, each filling the box its pair
// belongs to (of two rows for one box the later counts); a Null rate or
// minimum reads as 0, a row whose pair belongs to no box is passed over.
Article stored(int pasal);
// The bounds of the last SETTING_TARIF1 row (a Null bound reads as 0); none
// when the table is empty.
std::optional<TariffRows::Bounds> storedBounds();

// Replaces the bracket row: the table holds this one row afterwards. One transaction.
void writeBounds(const TariffRows::Bounds &bounds);
// Replaces every stored row of the article with its rows of TariffRows, in
// order, the rates taken by box; the cooperative row carries the minimum.
// Throws LibraryError, storing nothing, when a box of the article has no rate.
// One transaction.
void writeArticle(int pasal, const QMap<int, qint64> &ratesByBox, qint64 koperasiMinimum = 0);

} // namespace TariffSettings

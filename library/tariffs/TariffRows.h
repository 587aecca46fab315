#pragma once
#include <QList>
#include <QString>
#include <array>

// The rate rows of SETTING_TARIF_PPH, one per box of the tariff window: the
// article and the box's number in its article's array, the pair by which the
// row is found (KODE_FORM, ITEM_PENGHASILAN), its fixed description and the
// rate the program ships with (hundredths of a percent). The rows of an article
// stand in the order in which they are written. The shipped defaults of a new
// database and the tariff window both work from this table.
namespace TariffRows {

struct Row
{
    int pasal;
    int box;
    QString item;
    QString form;
    QString keterangan;
    qint64 shippedRate; // hundredths of a percent
};

// The articles in the order in which the tariff window saves them.
const QList<int> &articles(); // 4, 15, 17, 21, 22, 23, 26
// Every row, article by article in the order above (55 rows).
const QList<Row> &all();
// The rows of one article, in write order; empty for an unknown article.
QList<Row> article(int pasal);
// The row of the article written from the box; nullptr when there is none.
const Row *find(int pasal, int box);

// The cooperative-interest row (article 23) also carries the minimum amount of
// interest in TARIF_PERKIRAAN_NETTO.
bool isKoperasi(const Row &row);
constexpr qint64 ShippedKoperasiMinimum = 240000;

// SETTING_TARIF1: LAPISAN_0..4 are the lower bounds of the Pasal 17 scale,
// LAPISAN_5..9 those of the severance scale, in whole rupiah.
using Bounds = std::array<qint64, 10>;
Bounds shippedBounds();

} // namespace TariffRows

/*
 * Reads and replaces the stored tariff rates and scale bounds for editing. Reading matches table
 * rows to the boxes that TariffRows lists for an article, so callers work with box numbers and not
 * with the stored form and item texts. Writing goes the other way: it deletes what is stored and
 * inserts the full set within one transaction.
 */
#include "library/tariffs/TariffSettings.h"

#include "library/core/LibraryError.h"
#include "library/core/Scaled.h"
#include "library/core/TransactionGuard.h"
#include "library/core/cDataGateway.h"

TariffSettings::Article TariffSettings::stored(int pasal)
{
    const QList<TariffRows::Row> rows = TariffRows::article(pasal);
    Article a;
    cDataGateway gw;
    Recordset rs = gw.OpenRecordset(QStringLiteral("SELECT * FROM SETTING_TARIF_PPH WHERE PASAL = ?"
                                                   " ORDER BY ITEM_PENGHASILAN ASC, rowid ASC"),
                                    {pasal});
    for (; !rs.IsEOF(); rs.MoveNext()) {
        // Without both halves of its key a row cannot be matched to a box.
        if (rs.isNull(QStringLiteral("KODE_FORM")) || rs.isNull(QStringLiteral("ITEM_PENGHASILAN")))
            continue;
        const QString form = rs.text(QStringLiteral("KODE_FORM"));
        const QString item = rs.text(QStringLiteral("ITEM_PENGHASILAN"));
        for (const TariffRows::Row &r : rows) {
            if (r.form != form || r.item != item)
                continue;
            // insert() overwrites, so of two rows with the same pair the one with the higher rowid
            // stays. Scale 2 gives hundredths: a stored 2.5 becomes 250.
            a.rates.insert(r.box, Scaled::readOr0(rs.value(QStringLiteral("TARIF_JML_BRUTO")), 2));
            if (TariffRows::isKoperasi(r))
                a.koperasiMinimum = Scaled::readOr0(rs.value(QStringLiteral("TARIF_PERKIRAAN_NETTO")), 0);
        }
    }
    return a;
}

std::optional<TariffRows::Bounds> TariffSettings::storedBounds()
{
    cDataGateway gw;
    Recordset rs = gw.OpenRecordset(QStringLiteral("SELECT * FROM SETTING_TARIF1 ORDER BY rowid DESC LIMIT 1"));
    if (rs.IsEOF())
        return std::nullopt;
    TariffRows::Bounds b{};
    // The ten columns hold both scales: Tariffs.cpp takes 0 to 4 for one and 5 to 9 for the other.
    for (int i = 0; i < 10; ++i)
        b[size_t(i)] = Scaled::readOr0(rs.value(QStringLiteral("LAPISAN_%1").arg(i)), 0);
    return b;
}

void TariffSettings::writeBounds(const TariffRows::Bounds &bounds)
{
    QVariantList values;
    for (qint64 b : bounds)
        values << b;
    // The DELETE clears the whole table, so it must take effect only together with the INSERT;
    // alone it would leave both scales without bounds.
    TransactionGuard tx;
    cDataGateway gw;
    gw.ExecSQL(QStringLiteral("DELETE FROM SETTING_TARIF1"));
    gw.ExecSQL(QStringLiteral("INSERT INTO SETTING_TARIF1 (LAPISAN_0, LAPISAN_1, LAPISAN_2, LAPISAN_3, LAPISAN_4,"
                              " LAPISAN_5, LAPISAN_6, LAPISAN_7, LAPISAN_8, LAPISAN_9)"
                              " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               values);
    tx.commit();
}

void TariffSettings::writeArticle(int pasal, const QMap<int, qint64> &ratesByBox, qint64 koperasiMinimum)
{
    const QList<TariffRows::Row> rows = TariffRows::article(pasal);
    if (rows.isEmpty())
        throw LibraryError(QStringLiteral("Pasal %1 tidak dikenal").arg(pasal));
    // Checked before anything is deleted, because value() below would quietly give 0 for a box
    // without a rate.
    for (const TariffRows::Row &r : rows)
        if (!ratesByBox.contains(r.box))
            throw LibraryError(QStringLiteral("Tarif %1 Pasal %2 tidak ada").arg(r.keterangan).arg(pasal));
    TransactionGuard tx;
    cDataGateway gw;
    gw.ExecSQL(QStringLiteral("DELETE FROM SETTING_TARIF_PPH WHERE PASAL = ?"), {pasal});
    for (const TariffRows::Row &r : rows)
        gw.ExecSQL(QStringLiteral("INSERT INTO SETTING_TARIF_PPH (PASAL, ITEM_PENGHASILAN, TARIF_JML_BRUTO,"
                                  " TARIF_PERKIRAAN_NETTO, KODE_FORM, KETERANGAN) VALUES (?, ?, ?, ?, ?, ?)"),
                   {pasal, r.item, Scaled::text2(ratesByBox.value(r.box)),
                    TariffRows::isKoperasi(r) ? koperasiMinimum : 0, r.form, r.keterangan});
    tx.commit();
}

#pragma once
#include "library/core/Recordset.h"

#include <QDate>
#include <QSqlDatabase>
#include <QStringList>
#include <QVariant>

// The data gateway: runs statements on the data source with bound parameters
// and hands back client-side recordsets. Values never enter statement text.
class cDataGateway
{
public:
    cDataGateway();

    Recordset OpenRecordset(const QString &sql, const QVariantList &params = {});
    void ExecSQL(const QString &sql, const QVariantList &params = {});
    // The first column of the first row, or an invalid QVariant when no row came.
    QVariant Scalar(const QString &sql, const QVariantList &params = {});
    // Number of rows the last ExecSQL changed.
    int RowsAffected() const { return m_rowsAffected; }

    // Upkeep of the database: schema creation and migration, shipped reference
    // tables brought up to date. Once per start-up.
    void DbUpkeep();

    // Services references loaded from the program folder at start-up.
    bool IsRefJasa178Ada();
    void ResetRefJasa178();
    void AddRefJasa178(const QString &line);
    bool IsRefJasa70Ada();
    void ResetRefJasa70();
    void AddRefJasa70(const QString &line);

    // [0]: the running part proposed for a certificate left without a number;
    // [1]: the family's suffix (FORMAT_STRING).
    QStringList GetSettingNoBukti(int pasal);

    // The highest revision stored for the taxpayer, family and period, or -1
    // when the period has no return of that family.
    qint16 GetPembetulanAkhir(const QString &npwp, const QString &kdJenisPajak, qint16 masa, const QString &kdForm,
                              qint16 tahun);
    // Removes the revision of the family's return with every document stored
    // under the same taxpayer, family, period and revision, in one transaction.
    void HapusSPT(const QString &npwp, const QString &kdJenisPajak, qint16 masa, qint16 tahun, qint16 pembetulan);

    // The oil-and-gas commodities (JENIS_KOMODITI, PASAL 22): NAMA_KOMODITI and
    // TARIF_NETTO in code order; whether a name is free; add, or change the one
    // stored under the former name when bAdEdit is true.
    Recordset GetDaftarKomoditi();
    bool IsKomoditiBaru(const QString &strKomoditi);
    void SimpanKomoditi(const QString &strKomoditi, const QString &strTarif, bool bAdEdit, const QString &strLama);
    // The commodities of the period's oil-and-gas payment lists (PENJUALAN):
    // the commodity table's by code, then those the period's lists and payments
    // name that the table lacks, by name (letter case ignored).
    Recordset GetPenjualanMigas(const QString &npwp, int month, int year, int revision);
    // The KD_FORM of the stored certificate of the family of `pasal` with that
    // number in the period, "" for none; the period's exchanges of the share
    // sales (column Bursa, trimmed, alphabetical, drafts left out).
    QString GetKdFormBukti(const QString &npwp, const QString &noBukti, int month, int year, int revision, int pasal);
    Recordset GetBursaMasa(const QString &npwp, int month, int year, int revision);
    // The PTKP period valid at the date (PTKP, PTKPTanggungan) and the minimum
    // wage valid at the date (UMP_PER_BULAN); empty when none is. Amounts are
    // two-place decimal text.
    Recordset GetPTKP(const QDate &date);
    Recordset GetUMP(const QDate &date);
    // NPWP_PARTNER, NAMA_WP_PARTNER, ALAMAT_PARTNER of the registered
    // counterparty; empty when the NPWP is not registered.
    Recordset GetWPPartner(const QString &npwp);

    // The other services valid at the day (KODE_KOMODITI, NAMA_KOMODITI,
    // TARIF_NETTO in its stored form), the row "00" first; and the regulation
    // that date falls under: "KEP170", "PER178" or "PER70".
    Recordset GetTarifJasa(int day, int month, int year);
    QString RegulationAt(const QDate &date);

    QSqlDatabase database() const { return m_db; }

private:
    QSqlDatabase m_db;
    int m_rowsAffected = 0;
};

#pragma once
#include "Recordset.h"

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

    // The PTKP period valid at the date (PTKP, PTKPTanggungan) and the minimum
    // wage valid at the date (UMP_PER_BULAN); empty when none is. Amounts are
    // two-place decimal text.
    Recordset GetPTKP(const QDate &date);
    Recordset GetUMP(const QDate &date);
    // NPWP_PARTNER, NAMA_WP_PARTNER, ALAMAT_PARTNER of the registered
    // counterparty; empty when the NPWP is not registered.
    Recordset GetWPPartner(const QString &npwp);

    QSqlDatabase database() const { return m_db; }

private:
    QSqlDatabase m_db;
    int m_rowsAffected = 0;
};

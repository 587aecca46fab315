/*
 * Sends SQL to the connection that the constructor takes from DataSource, with the values passed
 * beside the statement text. ExecSQL stores the count of changed rows in the object, so
 * RowsAffected has to be read from the same gateway before its next ExecSQL.
 */
#include "library/core/cDataGateway.h"

#include "library/core/BoundQuery.h"
#include "library/core/DataSource.h"
#include "library/core/LibraryError.h"
#include "library/core/Schema.h"

#include <QSqlQuery>

cDataGateway::cDataGateway() : m_db(DataSource::connection()) {}

Recordset cDataGateway::OpenRecordset(const QString &sql, const QVariantList &params)
{
    return Recordset::open(m_db, sql, params);
}

void cDataGateway::ExecSQL(const QString &sql, const QVariantList &params)
{
    QSqlQuery q(m_db);
    BoundQuery::run(q, sql, params);
    m_rowsAffected = q.numRowsAffected();
}

QVariant cDataGateway::Scalar(const QString &sql, const QVariantList &params)
{
    QSqlQuery q(m_db);
    // Has to be set before the query runs; a single row is read, so none need caching.
    q.setForwardOnly(true);
    BoundQuery::run(q, sql, params);
    if (!BoundQuery::next(q))
        return QVariant();
    return q.value(0);
}

void cDataGateway::DbUpkeep()
{
    Schema::upkeep(m_db);
}

Recordset cDataGateway::GetWPPartner(const QString &npwp)
{
    return OpenRecordset(QStringLiteral("SELECT NPWP_PARTNER, NAMA_WP_PARTNER, ALAMAT_PARTNER FROM PARTNER_INFO"
                                        " WHERE NPWP_PARTNER = ?"),
                         {npwp.trimmed()});
}

/*
 * Creates the description table, empty, with one row allowed per pair of codes; it must run once
 * per database, as an existing table makes it fail.
 */
#include "library/printing/SchemaPrinting.h"

#include "library/core/EngineFailure.h"
#include "library/core/LibraryError.h"

#include <QSqlError>
#include <QSqlQuery>

void SchemaPrinting::migrate(QSqlDatabase db)
{
    QSqlQuery q(db);
    if (!q.exec(
            QStringLiteral("CREATE TABLE DS_REF_JENIS_PAJAK (KD_JENIS_PAJAK TEXT NOT NULL, KD_DOK_SPT TEXT NOT NULL,"
                           " URAIAN TEXT, PRIMARY KEY (KD_JENIS_PAJAK, KD_DOK_SPT))")))
        throwSqlError(q);
}

#include "SchemaSelfPaid.h"

#include "library/LibraryError.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

void SchemaSelfPaid::migrate(QSqlDatabase db)
{
    for (const char *column : {"LOKASI", "TGL_SETOR", "TGL_LAPOR"}) {
        const QString sql = QStringLiteral("ALTER TABLE DAT_SSP_PPh22 ADD COLUMN %1 TEXT").arg(QString::fromLatin1(column));
        QSqlQuery q(db);
        if (!q.exec(sql))
            throw LibraryError(q.lastError().text() + QStringLiteral(" [") + sql + QStringLiteral("]"));
    }
}

#include "SchemaReturn23.h"

#include "Pph23Totals.h"

#include "library/LibraryError.h"
#include "library/cF113203.h"

#include <QSqlError>
#include <QSqlQuery>

void SchemaReturn23::migrate(QSqlDatabase db)
{
    for (const ReturnCell &c : cF113203::form().cells) {
        QSqlQuery q(db);
        const QString sql =
            QStringLiteral("ALTER TABLE F113203 ADD COLUMN \"%1\" %2").arg(c.column, ReturnCell::sqlType(c.type));
        if (!q.exec(sql))
            throw LibraryError(q.lastError().text() + QStringLiteral(" [") + sql + QStringLiteral("]"));
    }
    Pph23Totals::migrate(db);
}

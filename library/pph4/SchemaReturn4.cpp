#include "SchemaReturn4.h"

#include "Pph4Totals.h"

#include "library/LibraryError.h"
#include "library/cF113204.h"

#include <QSqlError>
#include <QSqlQuery>

void SchemaReturn4::migrate(QSqlDatabase db)
{
    for (const ReturnCell &c : cF113204::form().cells) {
        QSqlQuery q(db);
        const QString sql =
            QStringLiteral("ALTER TABLE F113204 ADD COLUMN \"%1\" %2").arg(c.column, ReturnCell::sqlType(c.type));
        if (!q.exec(sql))
            throw LibraryError(q.lastError().text() + QStringLiteral(" [") + sql + QStringLiteral("]"));
    }
    Pph4Totals::install(db);
}

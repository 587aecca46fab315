#include "library/core/ChangeStamp.h"

#include "library/core/DataSource.h"
#include "library/core/LibraryError.h"
#include "library/core/SqliteRows.h"

ChangeStamp ChangeStamp::now()
{
    ChangeStamp s;
    QSqlDatabase db;
    try {
        db = DataSource::connection();
    } catch (const LibraryError &) {
        return s; // no database: nothing to compare, every read is a new one
    }
    if (db.driverName() != QLatin1String("QSQLITE"))
        return s;
    s.connection = DataSource::openings();
    {
        // Moves when another connection commits to the file.
        SqliteRows q(db, QStringLiteral("PRAGMA data_version"), {});
        if (!q.next())
            return s;
        s.dataVersion = q.integer(0);
    }
    {
        // Moves with every row this connection writes, also when rolled back.
        SqliteRows q(db, QStringLiteral("SELECT total_changes()"), {});
        if (!q.next())
            return s;
        s.changes = q.integer(0);
    }
    s.known = true;
    return s;
}

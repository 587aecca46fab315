#pragma once
#include <QtGlobal>

// What the shared connection has seen of the database: equal stamps mean
// nothing was written in between, by this program (any statement, triggers
// included) or by another one on the same file. Through a driver other than
// SQLite's every stamp differs from every other.
struct ChangeStamp
{
    quint64 connection = 0;
    qint64 dataVersion = -1;
    qint64 changes = -1;
    bool known = false;

    static ChangeStamp now();
    bool operator==(const ChangeStamp &o) const
    {
        return known && o.known && connection == o.connection && dataVersion == o.dataVersion && changes == o.changes;
    }
};

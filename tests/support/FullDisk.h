#pragma once
#include <QByteArray>
#include <QString>

struct sqlite3_vfs;

// While it lives, the database engine finds the disk full under folder: every
// write into a file there fails as a full disk fails (SQLITE_FULL), reads and
// everything elsewhere go on as usual. One at a time.
class FullDisk
{
public:
    explicit FullDisk(const QString &folder);
    ~FullDisk();
    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;

private:
    sqlite3_vfs *m_previous = nullptr;
};

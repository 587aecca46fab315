#pragma once
#include <QByteArray>
#include <QCryptographicHash>
#include <QFile>
#include <QList>
#include <QString>
#include <QTest>

#include <sqlite3.h>

// A database file damaged as a failing disk or a careless program damages it:
// bytes of a page overwritten, its header overwritten, the file cut short. The
// program's connection is to be closed first: a page it holds in its cache
// would hide the damage.
namespace DamagedFile {

// The page that holds the root of the table (or index), read straight from
// the file.
inline int rootPage(const QString &file, const QString &table)
{
    sqlite3 *db = nullptr;
    int page = 0;
    if (sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt *st = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT rootpage FROM sqlite_master WHERE name = ?", -1, &st, nullptr) ==
            SQLITE_OK) {
            const QByteArray name = table.toUtf8();
            sqlite3_bind_text(st, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
            if (sqlite3_step(st) == SQLITE_ROW)
                page = sqlite3_column_int(st, 0);
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return page;
}

inline void overwrite(const QString &file, qint64 offset, const QByteArray &bytes)
{
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.seek(offset));
    QCOMPARE(f.write(bytes), bytes.size());
}

// The file's page size, as its header gives it.
inline int pageSize(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly) || !f.seek(16))
        return 0;
    const QByteArray b = f.read(2);
    const int size = b.size() == 2 ? (uchar(b[0]) << 8) | uchar(b[1]) : 0;
    return size == 1 ? 65536 : size;
}

// 512 bytes at the start of the page (the first is 1) overwritten.
inline void overwritePage(const QString &file, int page)
{
    QVERIFY(page > 1 && pageSize(file) > 0);
    overwrite(file, qint64(page - 1) * pageSize(file), QByteArray(512, char(0xA5)));
}

// The first 512 bytes of the table's root page overwritten.
inline void overwriteTable(const QString &file, const QString &table)
{
    overwritePage(file, rootPage(file, table));
}

// The leaf page in the middle of the table's pages (by the engine's page
// statistics), 0 when the table has fewer than three.
inline int middleLeafPage(const QString &file, const QString &table)
{
    sqlite3 *db = nullptr;
    QList<int> leaves;
    if (sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt *st = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT pageno FROM dbstat WHERE name = ? AND pagetype = 'leaf' ORDER BY path", -1,
                               &st, nullptr) == SQLITE_OK) {
            const QByteArray name = table.toUtf8();
            sqlite3_bind_text(st, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
            while (sqlite3_step(st) == SQLITE_ROW)
                leaves << sqlite3_column_int(st, 0);
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return leaves.size() < 3 ? 0 : leaves.at(leaves.size() / 2);
}

// The first 512 bytes of the table's middle leaf page overwritten: a read in
// the table's order meets the damage only after its first rows.
inline void overwriteMiddleOf(const QString &file, const QString &table)
{
    const int page = middleLeafPage(file, table);
    QVERIFY2(page > 1, "the table has too few pages, or the engine keeps no page statistics");
    overwritePage(file, page);
}

// The file's header no longer names an SQLite database.
inline void overwriteHeader(const QString &file)
{
    overwrite(file, 0, QByteArray("Bukan lagi database, hanya teks. ").leftJustified(100, ' '));
}

// The file cut at half its size.
inline void truncateToHalf(const QString &file)
{
    QFile f(file);
    QVERIFY(f.resize(f.size() / 2));
}

inline QByteArray digest(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256)
                                       : QByteArray();
}

// PRAGMA integrity_check of the file, straight on the engine: "ok" for a whole one.
inline QString integrity(const QString &file)
{
    sqlite3 *db = nullptr;
    QString out;
    if (sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt *st = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK)
            while (sqlite3_step(st) == SQLITE_ROW)
                out += QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
        else
            out = QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return out;
}

} // namespace DamagedFile

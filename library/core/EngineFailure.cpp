/*
 * Turns a database failure into one kind, and the kind into Indonesian wording or a typed
 * exception. The throwing functions build a Failure, through fromEngine() or fromQt(), and hand it
 * to raise(), which settles the kind and throws. Codes decide first; the engine's words help where
 * a code is absent or too coarse. Damage is shared state: raise() records the file, noteDamaged()
 * closes the shared connection on it to writes, and a later read-only refusal on that file is
 * reported as damage. The texts for opening and reading also look on disk for an unfinished
 * journal or a write-ahead log.
 */
#include "library/core/EngineFailure.h"

#include "library/core/DataSource.h"
#include "library/core/DocumentCatalog.h"
#include "library/core/DuplicateRowError.h"
#include "library/core/SqliteEngine.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <sqlite3.h>

#include <cerrno>

namespace {
// One failure as the engine reported it.
struct Failure
{
    int code = -1;  // the engine's result code, extended where known; -1: another driver's
    int system = 0; // the system error of the engine's last file operation
    QString file;   // the database file of the connection
    QString engine; // the engine's own words: read for a duplicate's table, never shown
};

// Needs the extended code: 2067 and 1555 both reduce to the primary code 19, which a failed CHECK
// or NOT NULL shares, so a bare 19 does not count here.
bool duplicateCode(int code)
{
    return code == SQLITE_CONSTRAINT_UNIQUE || code == SQLITE_CONSTRAINT_PRIMARYKEY;
}

// Other drivers, and an engine that gave only its primary code, name these in their words.
bool busyWords(const QString &text)
{
    return text.contains(QLatin1String("database is locked")) ||
           text.contains(QLatin1String("database table is locked"));
}

// The guard of the running totals (PeriodTotals::GuardName) refused a write.
bool guardWords(const QString &text)
{
    return text.contains(QLatin1String("TOTAL_DALAM_BATAS"));
}

bool duplicateWords(const QString &text)
{
    return text.contains(QLatin1String("UNIQUE constraint failed"), Qt::CaseInsensitive) ||
           text.contains(QLatin1String("duplicate"), Qt::CaseInsensitive);
}

// "UNIQUE constraint failed: F113301.NPWP, F113301.KD_FORM, …": the table.
QString tableOf(const QString &engineText)
{
    // For "UNIQUE constraint failed: F113301.NPWP" the colon is at 24 and the dot at 33, so seven
    // characters from 26 give "F113301". A text without ": ", or without a dot after it, gives an
    // empty name.
    const qsizetype from = engineText.indexOf(QLatin1String(": "));
    const qsizetype dot = from < 0 ? -1 : engineText.indexOf(QLatin1Char('.'), from);
    return dot < 0 ? QString() : engineText.mid(from + 2, dot - from - 2).trimmed();
}

// What a repeated key of the table means to the user.
QString duplicateText(const QString &engineText, const QString &number)
{
    const DocumentTable *t = DocumentCatalog::table(tableOf(engineText));
    if (!t || t->inUse.isEmpty())
        return QStringLiteral("Data Tersebut Telah Ada");
    // Wording without a place for the number is returned as it is, because QString::arg() on a
    // text without a marker only logs a warning.
    if (!t->inUse.contains(QLatin1String("%1")))
        return t->inUse;
    return t->inUse.arg(number.isEmpty() ? QStringLiteral("Tersebut") : number);
}

// Must run before another call on the same connection, since the extended code, the system error
// and the message describe the latest failure there.
Failure fromEngine(sqlite3 *db, int rc)
{
    Failure f;
    f.code = rc;
    // With rc 19 and a connection code of 2067, 2067 & 0xff is 19, so the finer code is taken.
    // When the low bytes differ, the connection speaks of another failure and rc stands.
    if (db) {
        // The connection's own code is the extended one of the same failure.
        if (const int ext = sqlite3_extended_errcode(db); (ext & 0xff) == (rc & 0xff))
            f.code = ext;
        f.system = sqlite3_system_errno(db);
        f.file = EngineFailure::fileOf(db);
        f.engine = QString::fromUtf8(sqlite3_errmsg(db));
    } else {
        f.engine = QString::fromUtf8(sqlite3_errstr(rc));
    }
    return f;
}

Failure fromQt(const QSqlError &error, sqlite3 *db)
{
    bool numeric = false;
    const int code = error.nativeErrorCode().toInt(&numeric);
    // Without a code the failure is the driver's own (or another driver's):
    // the connection's last code may belong to an earlier statement.
    Failure f = numeric ? fromEngine(db, code) : Failure{};
    if (!numeric)
        f.file = EngineFailure::fileOf(db);
    // The error's own text replaces the connection's, which may already describe a later
    // statement.
    f.engine = error.databaseText();
    return f;
}

sqlite3 *sharedHandle()
{
    return DataSource::isOpen() ? SqliteEngine::handle(DataSource::connection()) : nullptr;
}

// Words can refine only a Refused result: a bare 19 with "UNIQUE constraint failed" becomes
// Duplicate, and the guard's name in the message gives TooLarge, which no code does. The
// constraint test keeps SQLite's "duplicate column name", an error with code 1, from being taken
// for a repeated key.
EngineFailure::Kind kindOf(const Failure &f)
{
    using EngineFailure::Kind;
    const Kind kind = f.code < 0 ? Kind::Refused : EngineFailure::kindOf(f.code, f.system);
    if (kind == Kind::Refused && busyWords(f.engine))
        return Kind::Busy;
    if (kind == Kind::Refused && (f.code < 0 || (f.code & 0xff) == SQLITE_CONSTRAINT) && duplicateWords(f.engine))
        return Kind::Duplicate;
    if (kind == Kind::Refused && (f.code < 0 || (f.code & 0xff) == SQLITE_CONSTRAINT) && guardWords(f.engine))
        return Kind::TooLarge;
    return kind;
}

[[noreturn]] void raise(Failure f, const QString &number)
{
    using EngineFailure::Kind;
    if (f.file.isEmpty()) // another driver's connection: the data source's file
        f.file = DataSource::databaseFile();
    Kind kind = kindOf(f);
    // Recorded before the throw, so a shared connection on that file is already closed to writes
    // when the caller handles the exception.
    if (kind == Kind::Damaged)
        EngineFailure::noteDamaged(f.file);
    // A change refused because the file was found damaged says so.
    if (kind == Kind::ReadOnly && EngineFailure::isDamaged(f.file))
        kind = Kind::Damaged;
    switch (kind) {
    case Kind::Busy:
        throw BusyError();
    case Kind::Duplicate:
        throw DuplicateRowError(duplicateText(f.engine, number), 3022);
    case Kind::TooLarge:
        throw TotalsGuardError(EngineFailure::text(kind, f.file, f.code));
    default:
        throw DatabaseError(EngineFailure::text(kind, f.file, f.code));
    }
}

// Holds the keys made by keyOf(), not the names as given, so each insertion, lookup and removal
// has to go through keyOf() too. The set lives until the program ends.
QSet<QString> &damagedFiles()
{
    static QSet<QString> files;
    return files;
}

// Brings different spellings of one path, relative or through a symbolic link, to the same key.
// The canonical path is empty for a file that does not exist, so the absolute one stands in.
QString keyOf(const QString &file)
{
    const QFileInfo fi(file);
    const QString canonical = fi.canonicalFilePath();
    return canonical.isEmpty() ? fi.absoluteFilePath() : canonical;
}

// No change reaches the file through this connection any more: the engine
// refuses every write (SQLITE_READONLY), temporary tables included.
void refuseChanges(sqlite3 *db)
{
    sqlite3_exec(db, "PRAGMA query_only = 1", nullptr, nullptr, nullptr);
}
} // namespace

namespace EngineFailure {

// Duplicates are tested on the full code, before the mask drops the extended part: 2067 & 0xff is
// 19, which would end in the default as Refused. For the other kinds the primary code is enough,
// so extended variants share their case.
Kind kindOf(int code, int systemError)
{
    if (duplicateCode(code))
        return Kind::Duplicate;
    switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return Kind::Busy;
    case SQLITE_FULL:
        return Kind::DiskFull;
    case SQLITE_IOERR:
        // A full disk or quota can also surface as a failed write, and only the system error tells
        // it from a faulty disk; with 0 passed for it, the answer is DiskError.
        return systemError == ENOSPC
#ifdef EDQUOT
                       || systemError == EDQUOT
#endif
                   ? Kind::DiskFull
                   : Kind::DiskError;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return Kind::Damaged;
    case SQLITE_READONLY:
    case SQLITE_PERM:
        return Kind::ReadOnly;
    case SQLITE_CANTOPEN:
        return Kind::CannotOpen;
    case SQLITE_NOMEM:
        return Kind::NoMemory;
    default:
        return Kind::Refused;
    }
}

QString text(Kind kind, const QString &file, int code)
{
    switch (kind) {
    case Kind::Busy:
        return BusyError::Text;
    case Kind::Duplicate:
        return QStringLiteral("Data Tersebut Telah Ada");
    case Kind::DiskFull:
        return QStringLiteral("Ruang Disk Tidak Cukup, Data Tidak Disimpan\n"
                              "Kosongkan Sebagian Isi Disk Tempat File Database %1, Lalu Ulangi")
            .arg(file);
    case Kind::Damaged:
        return QStringLiteral("File Database %1 Rusak Atau Bukan Database Program Ini\n"
                              "Selama Program Ini Berjalan Tidak Ada Data Yang Disimpan Ke Database Tersebut.\n"
                              "Buat Backup Database Tersebut (Menu Utiliti, Maintain DataBase) Untuk Diserahkan "
                              "Kepada Admin Anda, Atau Restore Backup Sebelumnya")
            .arg(file);
    case Kind::ReadOnly:
        return QStringLiteral("File Database %1 Tidak Dapat Ditulis, Data Tidak Disimpan\n"
                              "Periksa Hak Tulis File Tersebut Dan Foldernya, Lalu Ulangi")
            .arg(file);
    case Kind::CannotOpen:
        return QStringLiteral("File Database %1 Atau File Jurnalnya Tidak Dapat Dibuka, Data Tidak Disimpan\n"
                              "Periksa Hak Tulis Folder Database Tersebut, Lalu Ulangi")
            .arg(file);
    case Kind::DiskError:
        return QStringLiteral("File Database %1 Tidak Dapat Dibaca Atau Ditulis Karena Kesalahan Disk, Data Tidak "
                              "Disimpan\nPeriksa Disk Atau Jaringan Tempat File Tersebut, Lalu Ulangi")
            .arg(file);
    case Kind::NoMemory:
        return QStringLiteral("Memori Komputer Tidak Cukup, Data Tidak Disimpan\nTutup Program Lain, Lalu Ulangi");
    case Kind::TooLarge:
        return QStringLiteral("Jumlah Dalam Masa Pajak Tersebut Melebihi 15 Digit, Data Tidak Disimpan\n"
                              "Kurangi Jumlah Yang Membentuknya");
    case Kind::Refused:
        break;
    }
    const QString number = code > 0 ? QStringLiteral(" (Kode %1)").arg(code) : QString();
    // One arg() call fills both places at once, so a "%2" inside the file name is not taken for
    // the marker.
    return QStringLiteral("Database %1 Menolak Perintah Program%2, Data Tidak Disimpan\nSilahkan Hubungi Admin Anda")
        .arg(file, number);
}

// Opening saves nothing, so the kinds named here get wording without "Data Tidak Disimpan"; the
// others use text().
QString openingText(Kind kind, const QString &file, int code)
{
    switch (kind) {
    case Kind::Busy:
        return QStringLiteral("Database %1 Sedang Dipakai Program Lain, Silahkan Ulangi").arg(file);
    case Kind::Damaged:
        return QStringLiteral("File Database %1 Rusak Atau Bukan Database Program Ini\n"
                              "Serahkan File Tersebut Kepada Admin Anda, Atau Ganti Dengan Backup Sebelumnya")
            .arg(file);
    case Kind::CannotOpen:
    case Kind::ReadOnly:
        return QStringLiteral("File Database %1 Tidak Dapat Dibuka\n"
                              "Periksa Hak Baca Dan Tulis File Tersebut Dan Foldernya, Lalu Ulangi")
            .arg(file);
    default:
        return text(kind, file, code);
    }
}

// unreadableCause() cuts a leading "file " off these phrases, so a change to how one begins
// changes that sentence too.
QString cause(Kind kind, int code)
{
    switch (kind) {
    case Kind::Busy:
        return QStringLiteral("file sedang dipakai program lain, silahkan ulangi");
    case Kind::DiskFull:
        return QStringLiteral("ruang disk tidak cukup");
    case Kind::Damaged:
        return QStringLiteral("file rusak atau bukan database program ini");
    case Kind::ReadOnly:
        return QStringLiteral("file atau foldernya tidak dapat ditulis");
    case Kind::CannotOpen:
        return QStringLiteral("file tidak dapat dibuka");
    case Kind::DiskError:
        return QStringLiteral("kesalahan disk saat membaca atau menulis file");
    case Kind::NoMemory:
        return QStringLiteral("memori komputer tidak cukup");
    case Kind::TooLarge:
        return QStringLiteral("jumlah dalam satu masa pajak melebihi 15 digit");
    case Kind::Duplicate:
    case Kind::Refused:
        break;
    }
    return code > 0 ? QStringLiteral("database menolak perintah program (kode %1)").arg(code)
                    : QStringLiteral("database menolak perintah program");
}

Kind kindOf(const QSqlError &error)
{
    return ::kindOf(fromQt(error, nullptr));
}

QString cause(const QSqlError &error)
{
    bool numeric = false;
    const int code = error.nativeErrorCode().toInt(&numeric);
    return cause(kindOf(error), numeric ? code : 0);
}

bool unfinishedChange(const QString &file)
{
    const QString journal = file + QStringLiteral("-journal");
    QFile f(journal);
    if (!f.open(QIODevice::ReadOnly))
        return QFileInfo::exists(journal); // there, but unreadable: assume the worst
    char first = 0;
    return f.read(&first, 1) == 1 && first != 0;
}

bool writeAheadLog(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    // Twenty bytes reach just as far as the two format version bytes at offsets 18 and 19, where 2
    // means write-ahead logging. A shorter file fails the size test before at() could read past
    // the end.
    const QByteArray header = f.read(20);
    return header.size() == 20 && header.startsWith(QByteArrayView("SQLite format 3\0", 16)) && header.at(18) == 2 &&
           header.at(19) == 2;
}

namespace {
// What keeps the engine on `db` from a readable file beside its failure: a
// change left unfinished beside the file that the connection may not undo
// (it may not write the file or its folder; a read-only connection never
// may), or a write-ahead log it cannot open on the medium.
enum class Blocked { No, UnfinishedChange, WriteAheadLog };
struct Reading
{
    Kind kind;
    int code;
    Blocked blocked;
};

// The journal is tested before the log, so a file with both obstacles is reported as unfinished. A
// busy database is left out because its journal may belong to a change still under way.
Reading readingOf(const QSqlDatabase &db, const QSqlError &error, const QString &file)
{
    const Failure f = fromQt(error, SqliteEngine::handle(db));
    const Kind kind = ::kindOf(f);
    Blocked blocked = Blocked::No;
    if (kind != Kind::Busy &&
        (f.code == SQLITE_READONLY_ROLLBACK || kind == Kind::ReadOnly || kind == Kind::CannotOpen) &&
        unfinishedChange(file))
        blocked = Blocked::UnfinishedChange;
    else if (kind == Kind::CannotOpen && writeAheadLog(file))
        blocked = Blocked::WriteAheadLog;
    return {kind, f.code, blocked};
}
} // namespace

QString unreadableCause(const QSqlDatabase &db, const QSqlError &error, const QString &file)
{
    const Reading r = readingOf(db, error, file);
    switch (r.blocked) {
    case Blocked::UnfinishedChange:
        return QStringLiteral("berisi perubahan yang belum selesai ditulis (file [%1-journal] di sampingnya) dan "
                              "tidak diubah; buka file tersebut sekali dengan program yang menulisnya agar "
                              "perubahan itu diselesaikan, lalu ulangi")
            .arg(file);
    case Blocked::WriteAheadLog:
        return QStringLiteral("disimpan dalam mode WAL, yang tidak dapat dibaca dari media yang tidak dapat "
                              "ditulis; salin file tersebut ke folder yang dapat ditulis, lalu ulangi");
    case Blocked::No:
        break;
    }
    // cause() tells of "file ...": here the file is named already.
    const QString why = cause(r.kind, r.code);
    if (why.startsWith(QLatin1String("file ")))
        return why.mid(5);
    return QStringLiteral("tidak dapat dibaca: ") + why;
}

QString openingText(const QSqlDatabase &db, const QSqlError &error, const QString &file)
{
    const Reading r = readingOf(db, error, file);
    switch (r.blocked) {
    case Blocked::UnfinishedChange:
        return QStringLiteral("File Database %1 Berisi Perubahan Yang Belum Selesai Ditulis (File %1-journal), "
                              "Yang Tidak Dapat Diselesaikan Karena File Atau Foldernya Tidak Dapat Ditulis\n"
                              "Pindahkan Kedua File Tersebut Ke Folder Yang Dapat Ditulis, Lalu Ulangi")
            .arg(file);
    case Blocked::WriteAheadLog:
        return QStringLiteral("File Database %1 Disimpan Dalam Mode WAL, Yang Tidak Dapat Dibaca Dari Media Yang "
                              "Tidak Dapat Ditulis\nSalin File Tersebut Ke Folder Yang Dapat Ditulis, Lalu Ulangi")
            .arg(file);
    case Blocked::No:
        break;
    }
    return openingText(r.kind, file);
}

// The file joins the set first, because the isDamaged() test on the shared connection's file reads
// that set. Comparing through the set lets differently spelled names match and leaves a shared
// connection on an unrecorded file writable.
void noteDamaged(const QString &file)
{
    if (file.isEmpty())
        return;
    damagedFiles().insert(keyOf(file));
    if (sqlite3 *shared = sharedHandle(); shared && isDamaged(fileOf(shared)))
        refuseChanges(shared);
}

// The test for an empty set spares the path lookup on disk while no damage is known.
bool isDamaged(const QString &file)
{
    return !file.isEmpty() && !damagedFiles().isEmpty() && damagedFiles().contains(keyOf(file));
}

// Removes the record only: a connection that refuseChanges() has already switched keeps refusing
// writes until it is closed or switched back.
void forget(const QString &file)
{
    if (!file.isEmpty())
        damagedFiles().remove(keyOf(file));
}

QString fileOf(sqlite3 *db)
{
    const char *name = db ? sqlite3_db_filename(db, "main") : nullptr;
    return name ? QString::fromUtf8(name) : QString();
}

} // namespace EngineFailure

bool isDuplicateKey(const QSqlError &error)
{
    // SQLite: 2067 (UNIQUE) and 1555 (PRIMARY KEY) as extended codes, 19 as the
    // primary one; other drivers name the violation in their text.
    bool numeric = false;
    const int code = error.nativeErrorCode().toInt(&numeric);
    // The text is searched even when a code is there, so a bare 19 is still recognised by "UNIQUE
    // constraint failed".
    return (numeric && duplicateCode(code)) || duplicateWords(error.databaseText());
}

// Asks the connection the query ran on, which need not be the shared one. Call it before that
// connection is used again.
void throwSqlError(const QSqlQuery &query)
{
    raise(fromQt(query.lastError(), query.driver() ? SqliteEngine::handle(query.driver()) : nullptr), QString());
}

// Pass only errors of the shared connection: the file named in the message is taken from there.
void throwSqlError(const QSqlError &error)
{
    raise(fromQt(error, sharedHandle()), QString());
}

void throwSqliteError(sqlite3 *db, int rc, const QString &number)
{
    raise(fromEngine(db, rc), number);
}

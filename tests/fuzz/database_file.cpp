// A database file from elsewhere, taken in one of the three ways a file
// comes in: restored over the live database, put in the live database's
// place and opened by the start-up, or named by the data source. The file is
// a program database made here (the taxpayer, its returns of 05/2007,
// certificates of the three Pasal 21/26 forms, an SSP) that the input
// damages; an accepted file is listed, recalculated and reported, and its
// Pasal 4 ayat (2) return opened and saved.
//
// The input's first byte picks the way (its value halved, modulo 3: the
// restore, the start-up, the data source) and how the file is damaged:
// - even: its pages. Records, each an operation byte (its value modulo 4)
//   and its operands: 0 writes n bytes at a place of the file (u32 place,
//   u8 n, the bytes); 1 writes and 2 XORs n bytes in the root page of an
//   object of its schema (the object's name, u16 place in the page, u8 n,
//   the bytes); 3 cuts the file at a place (u32).
// - odd: its values, written as another program would (check constraints
//   ignored). Records: 0 sets a cell (the table's name, the column's name,
//   u8 row, a value), 1 runs a statement (u16 length, its text: a trigger,
//   a view, an index, an update, an insert), 2 deletes a row (the table's
//   name, u8 row).
// A name is u8 n and n bytes: the object of that name (letter case ignored),
// or when none has it the one its bytes pick. A row is the row at that place
// in rowid order, 255 every row. A value is a kind byte (its value modulo 7)
// and its operands: 0 NULL, 1 an integer (i64), 2 a real (f64), 3 a text and
// 4 a blob (u8 n, n bytes), 5 the cell plus an integer (i64), 6 an integer
// from the edges of the ranges (u8). Numbers are little-endian; a record cut
// short by the input's end is dropped.
//
// What must hold: a refused file leaves the live database and the folder it
// sits in byte for byte as they were (at the start-up and through the data
// source: a file refused when it is opened is left so too), and is refused in
// the program's words; the restore never writes the file it reads; every
// figure the list, the return and the report file give of an accepted file is
// the sum of the certificates it stands for, and a save of its return leaves
// one row of that return, never a second beside one its index misses.
#include "tests/fuzz/FuzzEnvironment.h"
#include "tests/fuzz/FuzzTarget.h"

#include "app/Startup.h"
#include "common/ChildWindow.h"
#include "common/Formats.h"
#include "common/MsgBox.h"
#include "common/WindowRegistry.h"

#include "library/core/DataSource.h"
#include "library/core/DbMaintenance.h"
#include "library/core/EngineFailure.h"
#include "library/core/LibraryError.h"
#include "library/core/StoredValue.h"
#include "library/payments/cSSP.h"
#include "library/pph21/cD113201.h"
#include "library/pph21/cF113201.h"
#include "library/pph21/cF113301.h"
#include "library/pph21/cF113302.h"
#include "library/pph21/cF113308_A.h"
#include "library/pph4/cF113204.h"
#include "library/printing/cLaporExporter.h"
#include "tests/exchange/ImportDb.h"
#include "tests/support/FakeHost.h"
#include "tests/support/ValidCertificate.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMainWindow>
#include <QTimer>
#include <cstring>
#include <limits>
#include <optional>

#include <sqlite3.h>

namespace {
using Int = __int128;
const QString Draft = QStringLiteral("TempleteKodeNoBukti");

QByteArray readFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("fuzz: cannot read %s", qPrintable(path));
    return f.readAll();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        qFatal("fuzz: cannot write %s", qPrintable(path));
}

QByteArray digest(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// Every file of a folder with its bytes' digest.
QHash<QString, QByteArray> folderState(const QString &folder)
{
    QHash<QString, QByteArray> out;
    const QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
        out.insert(name, digest(dir.filePath(name)));
    return out;
}

// --- the input --------------------------------------------------------------

class Reader
{
public:
    explicit Reader(QByteArrayView in) : m_in(in) {}
    bool atEnd() const { return m_at >= m_in.size(); }
    std::optional<quint64> number(int bytes)
    {
        if (m_in.size() - m_at < bytes)
            return std::nullopt;
        quint64 v = 0;
        for (int i = 0; i < bytes; ++i)
            v |= quint64(quint8(m_in[m_at + i])) << (8 * i);
        m_at += bytes;
        return v;
    }
    std::optional<QByteArray> bytes(qsizetype n)
    {
        if (m_in.size() - m_at < n)
            return std::nullopt;
        QByteArray out(m_in.data() + m_at, n);
        m_at += n;
        return out;
    }
    std::optional<QByteArray> counted(int lengthBytes)
    {
        const auto n = number(lengthBytes);
        if (!n)
            return std::nullopt;
        return bytes(qsizetype(*n));
    }

private:
    QByteArrayView m_in;
    qsizetype m_at = 0;
};

// The name of `names` that `wanted` gives (letter case ignored), else the one
// its bytes pick; empty when there is none.
QString pick(const QStringList &names, const QByteArray &wanted)
{
    if (names.isEmpty())
        return QString();
    const QString w = QString::fromLatin1(wanted);
    for (const QString &n : names)
        if (n.compare(w, Qt::CaseInsensitive) == 0)
            return n;
    return names.at(qsizetype(qHash(wanted) % quint64(names.size())));
}

// --- the files --------------------------------------------------------------

struct SchemaObject
{
    QString name;
    qint64 rootPage = 0;
};

struct Files
{
    QString live;           // the live database
    QByteArray baseline;    // its bytes, put back after an accepted file
    QByteArray made;        // the program database every input damages
    qint64 pageSize = 4096; // of `made`
    QStringList objects;    // of `made` with a root page, by name
    QHash<QString, qint64> rootPages;
};

QString quoted(const QString &name)
{
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

// A connection of another program, straight through the engine.
class Raw
{
public:
    Raw(const QString &file, bool write)
    {
        if (sqlite3_open_v2(QFile::encodeName(file).constData(), &m_db,
                            write ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
            qFatal("fuzz: the engine cannot open %s", qPrintable(file));
    }
    ~Raw() { sqlite3_close(m_db); }
    Raw(const Raw &) = delete;
    Raw &operator=(const Raw &) = delete;
    sqlite3 *db() const { return m_db; }

    // The first column of every row of `sql`, as texts.
    QStringList texts(const char *sql) const
    {
        QStringList out;
        sqlite3_stmt *st = nullptr;
        if (sqlite3_prepare_v2(m_db, sql, -1, &st, nullptr) == SQLITE_OK)
            while (sqlite3_step(st) == SQLITE_ROW)
                out << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
        return out;
    }
    QStringList texts(const QString &sql) const { return texts(sql.toUtf8().constData()); }

private:
    sqlite3 *m_db = nullptr;
};

// Six certificates of 05/2007 (three not final, two final, one of Pasal 26)
// and an SSP.
void storeCertificates()
{
    using ValidCertificate::Cells;
    auto store = [](CertificateRecord &r, const QString &number, const Cells &cells) {
        r.AddNew(ImportDb::Npwp, QStringLiteral("PT ZUZO"), 5, 2007, r.form().draftNumber, 0,
                 QStringLiteral("JL. MERDEKA 1"));
        r.OpenNew(ImportDb::Npwp, 5, 2007, r.form().draftNumber, 0);
        r.InitNew();
        r.LetTanggal(QDate(2007, 5, 10));
        ValidCertificate::set(r, ValidCertificate::counterparty());
        ValidCertificate::set(r, cells);
        r.LetNoBukti(number);
        r.SaveRecord();
    };
    {
        cF113301 r;
        store(r, QStringLiteral("BP-1"), {{"B33", "1000000"}, {"B35", "5"}});
    }
    {
        cF113301 r;
        store(r, QStringLiteral("BP-2"), {{"B33", "3000000"}, {"B35", "5"}});
    }
    {
        cF113301 r;
        store(r, QStringLiteral("BP-3"), {{"B33", "2500000"}, {"B35", "5"}});
    }
    {
        cF113302 r;
        store(r, QStringLiteral("BF-1"), ValidCertificate::cells(QStringLiteral("F113302")));
    }
    {
        cF113302 r;
        store(r, QStringLiteral("BF-2"), {{"B13", "7000000"}, {"B14", "15"}});
    }
    {
        cF113308_A r;
        store(r, QStringLiteral("B26-1"), ValidCertificate::cells(QStringLiteral("F113308_A")));
    }
    cSSP().AddSSP(21, ImportDb::Npwp, QStringLiteral("052007"), QStringLiteral("0111"),
                  QStringLiteral("1111222233334444"), 750000, QStringLiteral("100"), QStringLiteral("10/06/2007"), 0);
}

const Files &files()
{
    static const Files f = [] {
        Fuzz::ensureDatabase();
        Files out;
        out.live = DataSource::databaseFile();
        DataSource::close();
        out.baseline = readFile(out.live);
        storeCertificates();
        const QString made = QDir(Fuzz::scratchFolder()).filePath(QStringLiteral("made.mdb"));
        QFile::remove(made);
        DbMaintenance::backup(out.live, made, false);
        DataSource::close();
        writeFile(out.live, out.baseline);
        out.made = readFile(made);
        const quint32 size = (quint8(out.made.at(16)) << 8) | quint8(out.made.at(17));
        out.pageSize = size == 1 ? 65536 : size;
        Raw raw(made, false);
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(raw.db(), "SELECT name, rootpage FROM sqlite_master WHERE rootpage > 0 ORDER BY name", -1,
                           &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW) {
            const QString name = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
            out.objects << name;
            out.rootPages.insert(name, sqlite3_column_int64(st, 1));
        }
        sqlite3_finalize(st);
        return out;
    }();
    return f;
}

// --- page damage ------------------------------------------------------------

QByteArray damagePages(Reader &in)
{
    const Files &f = files();
    QByteArray file = f.made;
    while (!in.atEnd()) {
        const auto op = in.number(1);
        if (!op)
            break;
        if (*op % 4 == 3) {
            const auto at = in.number(4);
            if (!at)
                break;
            file.truncate(qsizetype(*at % quint64(file.size() + 1)));
            continue;
        }
        qsizetype start = 0;
        if (*op % 4 == 0) {
            const auto at = in.number(4);
            if (!at)
                break;
            start = file.isEmpty() ? 0 : qsizetype(*at % quint64(file.size()));
        } else {
            const auto name = in.counted(1);
            const auto at = name ? in.number(2) : std::nullopt;
            if (!at)
                break;
            const QString object = pick(f.objects, *name);
            start = qsizetype((f.rootPages.value(object, 1) - 1) * f.pageSize + qint64(*at % quint64(f.pageSize)));
        }
        const auto data = in.counted(1);
        if (!data)
            break;
        for (qsizetype i = 0; i < data->size() && start + i < file.size(); ++i)
            file[start + i] = *op % 4 == 2 ? char(file.at(start + i) ^ data->at(i)) : data->at(i);
    }
    return file;
}

// --- value damage -----------------------------------------------------------

// What another program's statements may do on the file: anything but reach
// another file or the settings of the process, and within a bounded time.
int planterAuthorizer(void *, int action, const char *a, const char *, const char *, const char *)
{
    switch (action) {
    case SQLITE_ATTACH:
    case SQLITE_DETACH:
        return SQLITE_DENY;
    case SQLITE_PRAGMA: {
        static const char *const allowed[] = {
            "writable_schema", "ignore_check_constraints", "recursive_triggers", "foreign_keys",
            "user_version",    "application_id",           "table_info"};
        for (const char *p : allowed)
            if (a && sqlite3_stricmp(a, p) == 0)
                return SQLITE_OK;
        return SQLITE_DENY;
    }
    default:
        return SQLITE_OK;
    }
}

int planterProgress(void *steps)
{
    return ++*static_cast<int *>(steps) > 2000; // of a thousand instructions each
}

qint64 edgeValue(quint64 i)
{
    static const qint64 edges[] = {0,
                                   1,
                                   -1,
                                   12,
                                   13,
                                   999,
                                   StoredValue::MaxAmount,
                                   StoredValue::MaxAmount + 1,
                                   -StoredValue::MaxAmount,
                                   -StoredValue::MaxAmount - 1,
                                   999'999'999'999'999'999LL,
                                   1'000'000'000'000'000'000LL,
                                   std::numeric_limits<qint64>::max(),
                                   std::numeric_limits<qint64>::min(),
                                   2147483647,
                                   4294967296LL};
    return edges[i % std::size(edges)];
}

class Planter
{
public:
    explicit Planter(const QString &file) : m_raw(file, true)
    {
        sqlite3 *db = m_raw.db();
        sqlite3_limit(db, SQLITE_LIMIT_ATTACHED, 0);
        sqlite3_limit(db, SQLITE_LIMIT_LENGTH, 1 << 20);
        sqlite3_exec(db, "PRAGMA ignore_check_constraints = 1", nullptr, nullptr, nullptr);
        sqlite3_set_authorizer(db, planterAuthorizer, nullptr);
        sqlite3_progress_handler(db, 1000, planterProgress, &m_steps);
    }

    QStringList tables() const
    {
        return m_raw.texts("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name");
    }
    QStringList columns(const QString &table) const
    {
        return m_raw.texts(
            QStringLiteral("SELECT name FROM pragma_table_info(%1)")
                .arg(QStringLiteral("'%1'").arg(QString(table).replace(QLatin1Char('\''), QStringLiteral("''")))));
    }
    // The rowids the row byte names.
    QStringList rows(const QString &table, quint64 row) const
    {
        const QStringList all = m_raw.texts(QStringLiteral("SELECT rowid FROM %1 ORDER BY rowid").arg(quoted(table)));
        if (row == 255 || all.isEmpty())
            return all;
        return {all.at(qsizetype(row % quint64(all.size())))};
    }

    // Runs `sql` with its values bound; a statement the file refuses does
    // nothing, as another program's failed write would.
    void run(const QString &sql, const std::function<void(sqlite3_stmt *)> &bind = {})
    {
        m_steps = 0;
        sqlite3_stmt *st = nullptr;
        const QByteArray text = sql.toUtf8();
        const char *tail = text.constData();
        const char *end = tail + text.size();
        while (tail < end) {
            if (sqlite3_prepare_v2(m_raw.db(), tail, int(end - tail), &st, &tail) != SQLITE_OK || !st)
                break;
            if (bind)
                bind(st);
            while (sqlite3_step(st) == SQLITE_ROW) {
            }
            sqlite3_finalize(st);
            st = nullptr;
        }
        sqlite3_finalize(st);
    }

private:
    Raw m_raw;
    int m_steps = 0;
};

// Binds the value the input describes at place 1; false when cut short.
// `add` is set for a value added to the cell.
bool readValue(Reader &in, std::function<void(sqlite3_stmt *)> &bind, bool &add)
{
    const auto kind = in.number(1);
    if (!kind)
        return false;
    add = false;
    switch (*kind % 7) {
    case 0:
        bind = [](sqlite3_stmt *st) { sqlite3_bind_null(st, 1); };
        return true;
    case 1:
    case 5: {
        const auto v = in.number(8);
        if (!v)
            return false;
        add = *kind % 7 == 5;
        bind = [n = qint64(*v)](sqlite3_stmt *st) { sqlite3_bind_int64(st, 1, n); };
        return true;
    }
    case 2: {
        const auto v = in.number(8);
        if (!v)
            return false;
        double d;
        const quint64 bits = *v;
        std::memcpy(&d, &bits, sizeof d);
        bind = [d](sqlite3_stmt *st) { sqlite3_bind_double(st, 1, d); };
        return true;
    }
    case 3:
    case 4: {
        const auto b = in.counted(1);
        if (!b)
            return false;
        if (*kind % 7 == 3)
            bind = [t = *b](sqlite3_stmt *st) {
                sqlite3_bind_text(st, 1, t.constData(), int(t.size()), SQLITE_TRANSIENT);
            };
        else
            bind = [t = *b](sqlite3_stmt *st) {
                sqlite3_bind_blob(st, 1, t.constData(), int(t.size()), SQLITE_TRANSIENT);
            };
        return true;
    }
    default: {
        const auto i = in.number(1);
        if (!i)
            return false;
        bind = [n = edgeValue(*i)](sqlite3_stmt *st) { sqlite3_bind_int64(st, 1, n); };
        return true;
    }
    }
}

void damageValues(Reader &in, const QString &file)
{
    Planter p(file);
    while (!in.atEnd()) {
        const auto op = in.number(1);
        if (!op)
            return;
        if (*op % 3 == 1) {
            const auto sql = in.counted(2);
            if (!sql)
                return;
            p.run(QString::fromUtf8(*sql));
            continue;
        }
        const auto tableName = in.counted(1);
        if (!tableName)
            return;
        const QString table = pick(p.tables(), *tableName);
        if (*op % 3 == 2) {
            const auto row = in.number(1);
            if (!row)
                return;
            for (const QString &rowid : p.rows(table, *row))
                p.run(QStringLiteral("DELETE FROM %1 WHERE rowid = %2").arg(quoted(table), rowid));
            continue;
        }
        const auto columnName = in.counted(1);
        const auto row = columnName ? in.number(1) : std::nullopt;
        std::function<void(sqlite3_stmt *)> bind;
        bool add = false;
        if (!row || !readValue(in, bind, add))
            return;
        const QString column = pick(p.columns(table), *columnName);
        if (table.isEmpty() || column.isEmpty())
            continue;
        const QString value = add ? QStringLiteral("%1 + ?1").arg(quoted(column)) : QStringLiteral("?1");
        for (const QString &rowid : p.rows(table, *row))
            p.run(QStringLiteral("UPDATE %1 SET %2 = %3 WHERE rowid = %4")
                      .arg(quoted(table), quoted(column), value, rowid),
                  bind);
    }
}

// --- what an accepted file must give ----------------------------------------

// The sums of the certificates of 05/2007 revision 0, read from the file as
// it is; `spoiled` when a cell summed is no whole amount of fifteen digits.
struct Sums
{
    Int wagesGross = 0, wagesTax = 0, wagesTotal = 0; // F113301: the rows, JmlB6
    Int finalGross = 0, finalTax = 0, finalTotal = 0; // F113302: the rows, JmlB5
    Int p26Gross = 0, p26Total = 0;                   // F113308_A: the rows, JmlA5
    Int typedGross = 0, typedTax = 0;                 // the return's typed rows 1 and 2
    int wages = 0, finals = 0, p26 = 0;
    bool spoiled = false; // a certificate's cell
    bool returnSpoiled = false, returnFound = false;
};

class CellSum
{
public:
    CellSum(const Raw &raw, const QString &table, const QStringList &columns, const QString &where,
            const QStringList &params)
    {
        const QString sql =
            QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(columns.join(QLatin1Char(',')), quoted(table), where);
        sqlite3_stmt *st = nullptr;
        if (sqlite3_prepare_v2(raw.db(), sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK) {
            spoiled = true;
            sqlite3_finalize(st);
            return;
        }
        QList<QByteArray> bound;
        for (int i = 0; i < params.size(); ++i) {
            bound << params.at(i).toUtf8();
            sqlite3_bind_text(st, i + 1, bound.last().constData(), int(bound.last().size()), SQLITE_STATIC);
        }
        sums.resize(columns.size());
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            ++rows;
            for (int c = 0; c < columns.size(); ++c) {
                if (sqlite3_column_type(st, c) != SQLITE_INTEGER) {
                    spoiled = true;
                    continue;
                }
                const qint64 v = sqlite3_column_int64(st, c);
                if (!StoredValue::fits(v))
                    spoiled = true;
                sums[c] += v;
            }
        }
        if (rc != SQLITE_DONE)
            spoiled = true;
        sqlite3_finalize(st);
    }
    Int sum(int from, int to) const // columns [from, to)
    {
        Int s = 0;
        for (int i = from; i < to; ++i)
            s += sums.at(i);
        return s;
    }
    QList<Int> sums;
    int rows = 0;
    bool spoiled = false;
};

const char *const PeriodWhere = "NPWP = ?1 AND KD_FORM = ?2 AND JENIS_DOKUMEN = ?3 AND MS_PAJAK = 5 AND TH_PAJAK = 2007"
                                " AND KD_PEMBETULAN_KE = 0 AND KD_JENIS_PAJAK = '111' AND NOBUKTI <> ?4";

Sums certificateSums(const QString &file)
{
    Raw raw(file, false);
    Sums s;
    const QString where = QString::fromLatin1(PeriodWhere);
    {
        const QStringList gross = {"B13", "B33", "B43", "B53", "B63", "B73", "B83", "B93"};
        const QStringList tax = {"B16", "B36", "B46", "B56", "B66", "B76", "B86", "B96"};
        const CellSum c(raw, QStringLiteral("F113301"), gross + tax + QStringList{"JmlB6"}, where,
                        {ImportDb::Npwp, "F113301", "02", Draft});
        if (!c.spoiled) {
            s.wagesGross = c.sum(0, 8);
            s.wagesTax = c.sum(8, 16);
            s.wagesTotal = c.sum(16, 17);
        }
        s.wages = c.rows;
        s.spoiled |= c.spoiled;
    }
    {
        const CellSum c(raw, QStringLiteral("F113302"), {"B13", "B23", "B15", "B25", "JmlB5"}, where,
                        {ImportDb::Npwp, "F113302", "03", Draft});
        if (!c.spoiled) {
            s.finalGross = c.sum(0, 2);
            s.finalTax = c.sum(2, 4);
            s.finalTotal = c.sum(4, 5);
        }
        s.finals = c.rows;
        s.spoiled |= c.spoiled;
    }
    {
        const CellSum c(raw, QStringLiteral("F113308_A"), {"A52", "A62", "A72", "JmlA5"}, where,
                        {ImportDb::Npwp, "F113308_A", "04", Draft});
        if (!c.spoiled) {
            s.p26Gross = c.sum(0, 3);
            s.p26Total = c.sum(3, 4);
        }
        s.p26 = c.rows;
        s.spoiled |= c.spoiled;
    }
    {
        const CellSum c(raw, QStringLiteral("F113201"),
                        {cF113201::grossCell(1), cF113201::grossCell(2), cF113201::taxCell(1), cF113201::taxCell(2)},
                        QStringLiteral("NPWP = ?1 AND KD_FORM = 'F113201' AND MS_PAJAK = 5 AND TH_PAJAK = 2007"
                                       " AND KD_PEMBETULAN_KE = 0"),
                        {ImportDb::Npwp});
        s.returnFound = c.rows == 1;
        if (c.rows == 1 && !c.spoiled) {
            s.typedGross = c.sum(0, 2);
            s.typedTax = c.sum(2, 4);
        }
        s.returnSpoiled = c.spoiled;
    }
    return s;
}

QString text(Int v)
{
    if (v >= std::numeric_limits<qint64>::min() && v <= std::numeric_limits<qint64>::max())
        return QString::number(qint64(v));
    return v < 0 ? QStringLiteral("(below the 64-bit range)") : QStringLiteral("(past the 64-bit range)");
}

void same(const char *figure, qint64 read, Int sum)
{
    ZZ_FUZZ_CHECK(Int(read) == sum, QStringLiteral("%1 reads %2, its certificates sum %3")
                                        .arg(QLatin1String(figure), QString::number(read), text(sum)));
}

// A reader's refusal: in the program's words, never the engine's.
void refusedInWords(const char *what, const LibraryError &e)
{
    for (const char *engine : {"malformed", "no such table", "no such column", "not authorized", "constraint failed",
                               "syntax error", "unsafe use", "disk image", "not a database", "SQLITE_"})
        ZZ_FUZZ_CHECK(!e.description().contains(QLatin1String(engine), Qt::CaseInsensitive),
                      QStringLiteral("%1 refused in the engine's words: %2").arg(QLatin1String(what), e.description()));
}

// The list, the return and the report file of the accepted file.
void readFigures(const Sums &s)
{
    const bool sound = !s.spoiled, returnSound = sound && !s.returnSpoiled && s.returnFound;
    try {
        cD113201 list;
        list.OpenList(ImportDb::Npwp, 5, 2007, 0);
        for (const std::shared_ptr<CertificateListRows> &rows : list.sections())
            for (int i = 0; i < rows->RecordCount(); ++i)
                for (int field = 3; field <= 9; ++field)
                    rows->field(i, field);
        ZZ_FUZZ_CHECK(sound, QStringLiteral("the list read a spoiled certificate"));
        same("the list's section A gross", list.rsListA()->sumObjek(), s.wagesGross);
        same("the list's section A tax", list.rsListA()->sumPph(), s.wagesTotal);
        same("the list's section B gross", list.rsListB()->sumObjek(), s.finalGross + s.p26Gross);
        same("the list's section B tax", list.rsListB()->sumPph(), s.finalTotal + s.p26Total);
        same("the list's section A count", list.rsListA()->totalCount(), s.wages);
        same("the list's section B count", list.rsListB()->totalCount(), s.finals + s.p26);
    } catch (const LibraryError &e) {
        refusedInWords("the list", e);
    }

    qint64 taxDue = 0;
    try {
        cF113201 r;
        r.OpenRecord(ImportDb::Npwp, 5, 2007, 0);
        r.Recalc(1);
        ZZ_FUZZ_CHECK(sound && !s.returnSpoiled, QStringLiteral("the return recalculated from a spoiled file"));
        same("the return's gross", r.amount(QStringLiteral("JmlB164")), s.typedGross + s.wagesGross + s.p26Gross);
        same("the return's tax", r.amount(QStringLiteral("JmlB165")), s.typedTax + s.wagesTax + s.p26Total);
        same("the return's final gross", r.amount(QStringLiteral("JmlB214")), s.finalGross);
        same("the return's final tax", r.amount(QStringLiteral("JmlB215")), s.finalTax);
        taxDue = r.GetPPhTerutang() + r.GetPPhTerutang2();
    } catch (const LibraryError &e) {
        refusedInWords("the return", e);
    }

    QByteArray file;
    try {
        LaporRequest q;
        q.masa = QStringLiteral("05");
        q.tahun = QStringLiteral("2007");
        q.status = 1;
        q.npwp = ImportDb::Npwp;
        q.amount = taxDue < 0 ? -taxDue : taxDue;
        file = cLaporExporter::content(QStringLiteral("F113201"), q);
    } catch (const LibraryError &e) {
        refusedInWords("the report file", e);
        return;
    }
    ZZ_FUZZ_CHECK(returnSound, QStringLiteral("the report file written from a spoiled file"));
    // "#SPT": its record's totals; "#BP": each certificate's tax at place 50.
    bool spt = false;
    QHash<QString, Int> taxes;
    QHash<QString, int> lines;
    for (const QByteArray &line : file.split('\n')) {
        const QList<QByteArray> f = line.trimmed().split(';');
        if (f.value(0) == "F113201" && f.size() > 63) {
            spt = true;
            same("the report file's gross", f.at(52).toLongLong(), s.typedGross + s.wagesGross + s.p26Gross);
            same("the report file's tax", f.at(53).toLongLong(), s.typedTax + s.wagesTax + s.p26Total);
            same("the report file's final gross", f.at(62).toLongLong(), s.finalGross);
            same("the report file's final tax", f.at(63).toLongLong(), s.finalTax);
        } else if ((f.value(0) == "F113301" || f.value(0) == "F113302" || f.value(0) == "F113308_A") && f.size() > 50) {
            bool ok = false;
            const qint64 v = f.at(50).toLongLong(&ok);
            ZZ_FUZZ_CHECK(ok, QStringLiteral("the report file's line of %1 holds the tax \"%2\"")
                                  .arg(QString::fromLatin1(f.at(0)), QString::fromLatin1(f.at(50))));
            taxes[QString::fromLatin1(f.at(0))] += v;
            ++lines[QString::fromLatin1(f.at(0))];
        }
    }
    ZZ_FUZZ_CHECK(spt, QStringLiteral("the report file has no return record"));
    same("the report file's F113301 lines", lines.value("F113301"), s.wages);
    same("the report file's F113302 lines", lines.value("F113302"), s.finals);
    same("the report file's F113308_A lines", lines.value("F113308_A"), s.p26);
    same("the report file's F113301 taxes", 0, taxes.value("F113301") - s.wagesTotal);
    same("the report file's F113302 taxes", 0, taxes.value("F113302") - s.finalTotal);
    same("the report file's F113308_A taxes", 0, taxes.value("F113308_A") - s.p26Total);
}

// The rows the file holds of the Pasal 4 ayat (2) return of 05/2007, read
// from the table itself (no index).
int pph4Returns(const QString &file)
{
    Raw raw(file, false);
    return raw
        .texts("SELECT COUNT(*) FROM F113204 NOT INDEXED WHERE KD_FORM = 'F113204' AND MS_PAJAK = 5"
               " AND TH_PAJAK = 2007 AND KD_PEMBETULAN_KE = 0")
        .value(0)
        .toInt();
}

// The Pasal 4 ayat (2) return opened, recalculated and saved, as a clerk
// who follows a refusal's advice does: where its index misses its row, the
// file is refused as damaged, never given a second row.
void saveThePph4Return(const QString &file)
{
    const int before = pph4Returns(file);
    try {
        cF113204 r;
        r.OpenRecord(ImportDb::Npwp, QStringLiteral("F113204"), QStringLiteral("01"), 5, 2007, 0, QStringLiteral("-"),
                     QStringLiteral("113"));
        r.Recalc(1);
        r.SaveRecord();
    } catch (const LibraryError &e) {
        refusedInWords("the Pasal 4 ayat (2) return", e);
    }
    const int after = pph4Returns(file);
    ZZ_FUZZ_CHECK(after == before || (before == 0 && after == 1),
                  QStringLiteral("the Pasal 4 ayat (2) return was saved beside itself: %1 rows, %2 before")
                      .arg(after)
                      .arg(before));
}

// What an accepted file gives: its figures, then its Pasal 4 ayat (2) return saved.
void useAccepted(const QString &file)
{
    readFigures(certificateSums(file));
    saveThePph4Return(file);
}

enum class Way { Restore, StartUp, DataSource };

// The profile window a start-up opens on a file without a profile: closed
// at once, nothing entered (the start-up then ends the program).
class NoProfileEntered : public ChildWindow
{
public:
    NoProfileEntered() : ChildWindow(QStringLiteral("FrmProfile"), QStringLiteral("Maintain Informasi Profile"), 0)
    {
        setLocksMenus(false);
    }

protected:
    void onLoad() override
    {
        QTimer::singleShot(0, this, [this] { closeWindow(); });
    }
};

// The start-up of the program on the live database as it lies; false when it
// ends the program, `refusal` the first message it shows and `atOpening`
// whether the opening of the file refused it.
bool startUp(QString &refusal, bool &atOpening)
{
    static const bool registered = [] {
        WindowRegistry::add(QStringLiteral("FrmProfile"), [] { return new NoProfileEntered; });
        return true;
    }();
    (void)registered;
    FakeHost host;
    RegionalSettings::setShortDateFormat(QStringLiteral("dd/MM/yyyy"));
    MsgBoxScript boxes;
    for (int i = 0; i < 8; ++i)
        boxes.answer(MsgResult::Ok);
    const StartupResult r = runStartup(qobject_cast<QMainWindow *>(host.mainWidget()), host);
    refusal = boxes.shown().isEmpty() ? QString() : boxes.shown().first().text;
    atOpening = !boxes.shown().isEmpty() && boxes.shown().first().title == QLatin1String("CONNECTION ERROR");
    return r == StartupResult::Continue;
}

void refusedTextInWords(const char *what, const QString &text)
{
    refusedInWords(what, LibraryError(text));
}
} // namespace

ZZ_FUZZ_TARGET(database_file)
{
    if (input.isEmpty())
        return;
    const Files &f = files();
    const QString incoming = QDir(Fuzz::scratchFolder()).filePath(QStringLiteral("dari-kantor-lain.mdb"));
    Reader in(input.sliced(1));
    if (quint8(input[0]) % 2 == 0) {
        writeFile(incoming, damagePages(in));
    } else {
        writeFile(incoming, f.made);
        damageValues(in, incoming);
    }
    QFile::remove(incoming + QStringLiteral("-journal"));

    DataSource::close();
    const QString folder = QFileInfo(f.live).absolutePath();
    const Way way = Way(quint8(input[0]) / 2 % 3);
    if (way == Way::Restore) {
        const QHash<QString, QByteArray> before = folderState(folder);
        const QByteArray source = digest(incoming);
        try {
            DbMaintenance::restore(incoming, f.live);
        } catch (const LibraryError &e) {
            DataSource::close();
            ZZ_FUZZ_CHECK(folderState(folder) == before,
                          QStringLiteral("refused (%1), but the live database's folder changed").arg(e.description()));
            ZZ_FUZZ_CHECK(digest(incoming) == source, QStringLiteral("the restore wrote the file it read"));
            refusedInWords("the restore", e);
            return;
        }
        ZZ_FUZZ_CHECK(digest(incoming) == source, QStringLiteral("the restore wrote the file it read"));
        useAccepted(f.live);
    } else if (way == Way::StartUp) {
        // The file from elsewhere put in the live database's place.
        writeFile(f.live, readFile(incoming));
        for (const char *side : {"-journal", "-wal", "-shm"})
            QFile::remove(f.live + QLatin1String(side));
        const QHash<QString, QByteArray> before = folderState(folder);
        QString refusal;
        bool atOpening = false;
        const bool started = startUp(refusal, atOpening);
        if (!refusal.isEmpty())
            refusedTextInWords("the start-up", refusal);
        if (atOpening) {
            DataSource::close();
            ZZ_FUZZ_CHECK(folderState(folder) == before,
                          QStringLiteral("refused at the opening (%1), but the folder changed").arg(refusal));
        }
        if (started)
            useAccepted(f.live);
    } else {
        // The data source named the file where it lies.
        const QHash<QString, QByteArray> before = folderState(folder), beside = folderState(Fuzz::scratchFolder());
        DataSource::writeUserEntry(incoming);
        bool opened = true;
        try {
            DataSource::connection();
        } catch (const LibraryError &e) {
            opened = false;
            DataSource::close();
            ZZ_FUZZ_CHECK(folderState(Fuzz::scratchFolder()) == beside,
                          QStringLiteral("refused (%1), but the file's folder changed").arg(e.description()));
            refusedInWords("the data source", e);
        }
        if (opened)
            useAccepted(incoming);
        DataSource::writeUserEntry(f.live);
        ZZ_FUZZ_CHECK(folderState(folder) == before, QStringLiteral("the data source named another file, but the "
                                                                    "live database's folder changed"));
    }
    DataSource::close();
    writeFile(f.live, f.baseline);
    for (const char *side : {"-journal", "-wal", "-shm"})
        QFile::remove(f.live + QLatin1String(side));
    // Both names hold a sound file again for the next input.
    EngineFailure::forget(f.live);
    EngineFailure::forget(incoming);
}

#include "library/documents/CertificateBulkStore.h"

#include "library/core/BoundQuery.h"
#include "library/core/DataSource.h"
#include "library/core/DocumentCatalog.h"
#include "library/core/DuplicateRowError.h"
#include "library/core/LibraryError.h"
#include "library/core/SqliteEngine.h"

#include <QSqlError>
#include <QSqlQuery>
#include <sqlite3.h>

namespace {
QString quoted(const QString &name)
{
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

// The table's columns as the database has them: names that reach the statement
// are these, never the caller's text.
QStringList columnsOf(const QSqlDatabase &db, const QString &table)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT name FROM pragma_table_info(?)"));
    q.addBindValue(table);
    if (!q.exec())
        throwSqlError(q);
    QStringList out;
    while (q.next())
        out << q.value(0).toString();
    return out;
}
// A text of plain ASCII (most values of a row) written at `to` as its UTF-8;
// false for any other text.
bool asciiInto(const QString &text, char *to)
{
    const qsizetype n = text.size();
    const char16_t *from = reinterpret_cast<const char16_t *>(text.constData());
    for (qsizetype i = 0; i < n; ++i) {
        if (from[i] >= 0x80)
            return false;
        to[i] = char(from[i]);
    }
    return true;
}
} // namespace

struct CertificateBulkStore::Statement
{
    int columns = 0;
    int numberAt = -1; // the document's number among the row's values, for a refusal to name
    // The row's plain ASCII texts one after the other, bound where they
    // stand: the buffer is sized before the first is bound and stays as it
    // is until the row is stepped, so the engine need not copy them.
    QByteArray scratch;
    QString table;
    sqlite3_stmt *stmt = nullptr;     // straight on the engine
    std::unique_ptr<QSqlQuery> query; // through another driver
    ~Statement()
    {
        if (stmt)
            sqlite3_finalize(stmt);
    }
};

CertificateBulkStore::CertificateBulkStore() : m_tx(DataSource::connection()) {}

CertificateBulkStore::~CertificateBulkStore()
{
    m_statements.clear(); // finalised before the guard rolls back
}

int CertificateBulkStore::table(const QString &name, const QStringList &columns)
{
    const QSqlDatabase db = DataSource::connection();
    const QStringList known = columnsOf(db, name);
    if (known.isEmpty())
        throw LibraryError(QStringLiteral("Tabel %1 tidak ada").arg(name));
    QStringList targets, marks;
    const DocumentTable *document = DocumentCatalog::table(name);
    int numberAt = -1;
    for (const QString &c : columns) {
        if (document && c.compare(document->numberColumn, Qt::CaseInsensitive) == 0)
            numberAt = int(targets.size());
        const auto it = std::find_if(known.begin(), known.end(),
                                     [&](const QString &k) { return k.compare(c, Qt::CaseInsensitive) == 0; });
        if (it == known.end())
            throw LibraryError(QStringLiteral("Kolom %1 tidak ada pada tabel %2").arg(c, name));
        targets << quoted(*it);
        marks << QStringLiteral("?");
    }
    const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(quoted(name), targets.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
    auto s = std::make_unique<Statement>();
    s->columns = int(columns.size());
    s->numberAt = numberAt;
    s->table = name;
    if (sqlite3 *h = SqliteEngine::handle(db)) {
        const QByteArray u = sql.toUtf8();
        if (const int rc =
                sqlite3_prepare_v3(h, u.constData(), int(u.size()), SQLITE_PREPARE_PERSISTENT, &s->stmt, nullptr);
            rc != SQLITE_OK)
            throwSqliteError(h, rc);
    } else {
        s->query = std::make_unique<QSqlQuery>(db);
        if (!s->query->prepare(sql))
            throwSqlError(*s->query);
    }
    m_statements.push_back(std::move(s));
    return int(m_statements.size()) - 1;
}

void CertificateBulkStore::add(int table, const QVariantList &values)
{
    if (table < 0 || table >= int(m_statements.size()))
        throw LibraryError(QStringLiteral("Tabel penyimpanan tidak dikenal"));
    Statement &s = *m_statements[size_t(table)];
    if (values.size() != s.columns)
        throw LibraryError(QStringLiteral("Jumlah nilai tidak sesuai dengan kolom tabel %1").arg(s.table));
    if (s.query) {
        BoundQuery::run(*s.query, values);
        ++m_count;
        return;
    }
    sqlite3 *h = sqlite3_db_handle(s.stmt);
    qsizetype room = 0;
    for (const QVariant &v : values)
        if (v.typeId() == QMetaType::QString)
            room += static_cast<const QString *>(v.constData())->size();
    if (s.scratch.size() < room)
        s.scratch.resize(room);
    char *next = s.scratch.data();
    for (int i = 0; i < values.size(); ++i) {
        const QVariant &v = values.at(i);
        const QString *t =
            v.typeId() == QMetaType::QString && !v.isNull() ? static_cast<const QString *>(v.constData()) : nullptr;
        int rc = SQLITE_OK;
        if (t && asciiInto(*t, next)) {
            rc = sqlite3_bind_text(s.stmt, i + 1, next, int(t->size()), SQLITE_STATIC);
            next += t->size();
        } else {
            rc = SqliteEngine::bind(s.stmt, i + 1, v);
        }
        if (rc != SQLITE_OK)
            throwSqliteError(h, rc);
    }
    // The statement is reset once the refusal has taken the engine's words.
    struct Reset
    {
        sqlite3_stmt *stmt;
        ~Reset() { sqlite3_reset(stmt); }
    } reset{s.stmt};
    if (const int rc = sqlite3_step(s.stmt); rc != SQLITE_DONE)
        throwSqliteError(h, rc, s.numberAt >= 0 ? values.at(s.numberAt).toString() : QString());
    ++m_count;
}

void CertificateBulkStore::commit()
{
    m_statements.clear(); // finalised: nothing keeps the transaction busy
    m_tx.commit();
}

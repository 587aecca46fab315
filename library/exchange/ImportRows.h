#pragma once
#include <QAnyStringView>
#include <QString>
#include <QStringList>
#include <cstdlib>
#include <memory>
#include <vector>

// The lines a load keeps, each line once, its trimmed fields packed side by
// side in a few large blocks, so that a long file costs less than its own
// size and no row is an allocation of its own. A row of Latin-1 text (every
// line of an ANSI or ASCII file) keeps one byte a character and one a field,
// and a field that reads as the same field of the row above is not kept
// again; any other row keeps its text as UTF-16. Rows are numbered from 0 in
// their list; `line` is the row's line in the file.
class ImportRows
{
public:
    ImportRows() = default;
    ImportRows(ImportRows &&) noexcept = default;
    ImportRows &operator=(ImportRows &&) noexcept = default;

    int size() const { return int(m_rows.size()); }
    bool isEmpty() const { return m_rows.empty(); }
    void clear();
    // Field p of row r, trimmed as the check saw it; empty past the row's fields.
    QAnyStringView field(int r, int p) const;
    QStringList fields(int r) const;
    int fieldCount(int r) const { return m_rows[size_t(r)].fields; }
    int line(int r) const { return m_rows[size_t(r)].line; }
    const QString &reasons(int r) const;
    // True when field p of row r reads as field p of row r - 1 (false where
    // the list cannot tell without comparing).
    bool sameAsAbove(int r, int p) const;
    void add(int line, const QStringList &fields, const QString &reasons = QString());
    // The same for fields that come trimmed (as ImportLines' split gives
    // them): they are kept as they stand.
    void addTrimmed(int line, const QStringList &fields, const QString &reasons = QString());

    // The fields of rows read one after the other: each row's found in one
    // pass over it, a field that reads as the row above's taken as the row
    // before left it. Any other order reads each field alone.
    class Reader
    {
    public:
        // Row r's fields, valid until the next call.
        const std::vector<QAnyStringView> &fields(const ImportRows &rows, int r);

    private:
        const ImportRows *m_rows = nullptr;
        int m_at = -1;
        std::vector<QAnyStringView> m_fields;
    };
    // Room for this many rows more without moving the list.
    void reserve(qsizetype rows) { m_rows.reserve(m_rows.size() + size_t(rows)); }

private:
    // Room handed out from blocks that never move once made: a small first
    // one, then large ones that the system backs with large pages where it
    // can, so that a long file's rows cost few page faults.
    class Blocks
    {
    public:
        void *take(size_t bytes, size_t align);
        void clear();

    private:
        struct Free
        {
            void operator()(void *p) const { std::free(p); }
        };
        std::vector<std::unique_ptr<void, Free>> m_blocks;
        char *m_next = nullptr;
        size_t m_free = 0;
    };
    struct Row
    {
        int line = 0;
        quint16 fields = 0;
        bool wide = false;
        // Latin-1: a byte a field (its length, or Same), then the text of the
        // fields not the same as above. UTF-16: the start of every field and
        // the end (32 bits each), then the text.
        const void *data = nullptr;
    };
    const Row &row(int r) const { return m_rows[size_t(r)]; }
    void addRow(int line, const QStringList &fields, const QString &reasons, bool trimmed);
    bool addLatin1(Row &row, const QStringView *fields, qsizetype n, size_t length);
    void addUtf16(Row &row, const QStringView *fields, qsizetype n, size_t length);

    std::vector<Row> m_rows;
    std::vector<QString> m_reasons; // by row, up to the last row that has some
    Blocks m_blocks;
    // The fields of the row above as this list keeps them, while it is a
    // Latin-1 row (empty otherwise).
    std::vector<QLatin1StringView> m_above;
};

#pragma once
#include "ImportContext.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

// The lines a load keeps: each line once, its trimmed fields side by side
// with their bounds in a few large blocks, so that a long file costs little
// more than its own size and no row is an allocation of its own. Rows are
// numbered from 1 in their list.
class ImportRows
{
public:
    ImportRows() = default;
    ImportRows(ImportRows &&) noexcept = default;
    ImportRows &operator=(ImportRows &&) noexcept = default;

    int size() const { return int(m_rows.size()); }
    bool isEmpty() const { return m_rows.empty(); }
    void clear();
    // Fields of row r (from 0): trimmed as the check saw them.
    QStringView field(int r, int p) const;
    QStringList fields(int r) const;
    int fieldCount(int r) const { return m_rows[size_t(r)].fields; }
    int line(int r) const { return m_rows[size_t(r)].line; }
    const QString &reasons(int r) const;
    void add(int line, const QStringList &fields, const QString &reasons = QString());
    // Room for this many rows more without moving the list.
    void reserve(qsizetype rows) { m_rows.reserve(m_rows.size() + size_t(rows)); }

private:
    // Room handed out from blocks that never move once made: a small first
    // one, then large ones that the system backs with large pages where it
    // can, so that a long file's rows cost few page faults.
    template <typename T> class Blocks
    {
    public:
        T *take(size_t n);
        void clear();

    private:
        struct Free
        {
            void operator()(T *p) const { std::free(p); }
        };
        std::vector<std::unique_ptr<T[], Free>> m_blocks;
        T *m_next = nullptr;
        size_t m_free = 0;
    };
    struct Row
    {
        int line = 0;
        int fields = 0;
        const quint32 *at = nullptr;    // start of every field, then the end
        const char16_t *text = nullptr; // the fields one after the other
    };
    std::vector<Row> m_rows;
    std::vector<QString> m_reasons; // by row, up to the last row that has some
    Blocks<char16_t> m_text;
    Blocks<quint32> m_bounds;
};

// The mark of a line in messages: "(Baris Ke: 6)".
QString lineMark(int line);

// Reading a certificate file: line 1 is the header and is skipped, every
// further line is split at each ";" and must have the family's field count;
// a line of another count stops the load and empties both lists. Each line
// goes to its family's check and lands among the valid or the refused rows
// (the reasons ending in the line mark).
struct ImportLoad
{
    bool emptyFile = false;   // zero bytes
    int formatErrorLine = 0;  // the line whose field count was wrong
    ImportRows valid;
    ImportRows refused;

    // `fieldCount`: the family's count; `check`: its row check.
    static ImportLoad run(const QByteArray &bytes, int fieldCount,
                          const std::function<bool(QStringList &, QString &)> &check);
    // The certificate families: their count and CekBaris over `ctx`.
    static ImportLoad certificates(const QByteArray &bytes, ImportContext &ctx);
};

#pragma once
#include "ImportContext.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// The lines a load keeps: each line once, its trimmed fields side by side in
// one text with their bounds, so that a long file costs little more than its
// own size. Rows are numbered from 1 in their list.
class ImportRows
{
public:
    int size() const { return int(m_rows.size()); }
    bool isEmpty() const { return m_rows.empty(); }
    void clear() { m_rows.clear(); }
    // Fields of row r (from 0): trimmed as the check saw them.
    QStringView field(int r, int p) const;
    QStringList fields(int r) const;
    int fieldCount(int r) const { return int(m_rows[size_t(r)].at.size()) - 1; }
    int line(int r) const { return m_rows[size_t(r)].line; }
    const QString &reasons(int r) const { return m_rows[size_t(r)].reasons; }
    void add(int line, const QStringList &fields, const QString &reasons = QString());

private:
    struct Row
    {
        int line = 0;
        QString text;
        std::vector<quint32> at; // start of every field, then the end
        QString reasons;
    };
    std::vector<Row> m_rows;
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

#pragma once
#include "library/core/Recordset.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <utility>

// The new documents of this program run that are still being typed: drafts.
// A draft is held here, in memory, under its table and key from the moment it
// is started until it is stored or dropped; it is never written to the
// database. Two clerks who start documents of one period at once each hold
// their own draft, and a program that ends without saving (or is killed)
// leaves nothing behind in the file. Within one run a new draft under a key
// replaces the earlier one, as a window starting its next draft expects.
//
// The row a draft reads as is the row the table would hold had the draft been
// inserted with the columns given: every other column at the default the table
// declares.
namespace DraftRows {
using Columns = QList<std::pair<QString, QVariant>>;

// A new draft of `table` known by `key` (the values that tell it apart from
// the table's other drafts, its document key first), with `columns` (the
// key's columns and the starting values, named as the table names them, in
// any letter case). A column the table lacks is refused before anything
// changes.
void start(const QString &table, const QVariantList &key, const Columns &columns);
// Whether this run holds that draft.
bool holds(const QString &table, const QVariantList &key);
// The draft's row as `select` (a column list such as "*" or "\"B1\" AS \"X\"")
// reads it from the table: a recordset of its own, which nobody else changes.
// Throws `notFound` when the run holds no such draft.
Recordset open(const QString &table, const QVariantList &key, const QString &select, const QString &notFound);
// Drops the draft; nothing when there is none. Dropped within a transaction
// (as a save drops the draft it stored), the draft comes back should the
// transaction be rolled back, unless another has been started under its key.
void drop(const QString &table, const QVariantList &key);
// Drops every draft of the table whose key begins with the values of `prefix`,
// the same way.
void dropEvery(const QString &table, const QVariantList &prefix);
} // namespace DraftRows

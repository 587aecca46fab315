#pragma once
#include <QString>
#include <QStringList>
#include <QVariantList>

class cDataGateway;

// A document's row looked up by its key through each of the table's indexes
// that the key leads (the key's own and the revision index every catalogued
// table has) and as the engine chooses to. The ways disagree only on a
// damaged file (an index that no longer finds the table's rows, or finds
// another table's), and a write by the key there would put a second row
// beside the one an index misses: such a file is damaged, takes no change for
// the rest of the run, and the lookup refuses in words saying so. Each way
// reads the stretch of its index that the key names, however many other
// periods the table holds.
namespace IndexedRow {

// True when `table` holds a row whose `columns` hold `values`; throws
// LibraryError (the file damaged, `what` naming the document: "SPT F113204
// Masa 5/2007") when the ways disagree.
bool exists(cDataGateway &gw, const QString &table, const QStringList &columns, const QVariantList &values,
            const QString &what);

} // namespace IndexedRow

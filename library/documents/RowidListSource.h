#pragma once
#include "library/documents/CertificateListRows.h"

#include <QString>
#include <QVariantList>

class SqliteRows;

// A list source over stored rows of one or more tables (each a place among the
// listed ones), known by table and rowid in the starting order: the family's
// summary reads that order once; a page reads its own rows by rowid, a filter
// or a sort one field of every row by the list's own terms. Rowids are the
// SQLite engine's: use it on an SQLite connection only.
class RowidListSource : public CertificateListSource
{
public:
    std::vector<CertificateListRow> rows(int offset, int count) override;
    std::vector<CertificateListRow> rowsAt(const std::vector<int> &places) override;
    bool readField(int field, FieldValues &values) override;

    struct Key
    {
        int table; // the table's place among the listed ones
        qint64 rowid;
    };

protected:
    // Every row in the starting order; the family's summary() sets them.
    void setKeys(std::vector<Key> keys);
    int keyCount() const { return int(m_keys.size()); }

    // The listed table's rows: "SELECT <columns> FROM <table> WHERE <the
    // list's terms>", its parameters appended to `params`. `byRowid`: the
    // statement gets "AND rowid IN (…)" appended, so it should not walk an
    // index of the terms.
    virtual QString select(int table, const QString &columns, QVariantList &params, bool byRowid) const = 0;
    // The columns of a whole row and how many they are; rowOf reads them.
    virtual QString rowColumns(int table) const = 0;
    virtual int rowColumnCount() const = 0;
    virtual CertificateListRow rowOf(const SqliteRows &q, int table) const = 0;
    // The column or expression of a field (a ListField) in the table; empty
    // when the rows have no such field (it stays empty, as in a whole row).
    virtual QString fieldColumn(int table, int field) const = 0;
    // Every row in the starting order, in one read.
    virtual std::vector<CertificateListRow> every() = 0;
    virtual int tableCount() const = 0;

private:
    // Per table: its rows' places in the starting order by rowid, built when
    // first needed: a table by rowid when the rowids lie close together,
    // else the places sorted by rowid.
    struct Place
    {
        qint64 rowid;
        int place;
    };
    struct Places
    {
        qint64 first = 0;       // the lowest rowid
        std::vector<int> dense; // by rowid - first; -1: not listed
        std::vector<Place> sorted;
        // The place of a rowid, or -1; `hint` walks the sorted places along
        // rowids that come in ascending order.
        int find(qint64 rowid, size_t &hint) const;
    };
    const Places &placesOf(int table);
    std::vector<Key> m_keys;
    std::vector<Places> m_places;
};

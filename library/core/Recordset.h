#pragma once
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <span>

// A client-side copy of a statement's rows: exact RecordCount, BOF/EOF, fields
// by name, moves, and batch changes written back by UpdateBatch in one
// transaction. A recordset of a single-table SELECT can be changed; it keeps
// working after the gateway that opened it is gone. Copies share one set of rows.
class Recordset
{
public:
    Recordset();
    static Recordset open(QSqlDatabase db, const QString &sql, const QVariantList &params);

    int RecordCount() const;
    // EOF is a C macro, hence the Is- names.
    bool IsBOF() const;
    bool IsEOF() const;
    bool isEmpty() const { return RecordCount() == 0; }
    void MoveFirst();
    void MoveNext();
    void MovePrevious();
    void MoveLast();
    // 1-based position among the rows not deleted; 0 when before or after them.
    int AbsolutePosition() const;
    void setAbsolutePosition(int position);

    QStringList fieldNames() const;
    bool hasField(const QString &name) const;
    QVariant value(const QString &name) const;
    QVariant Fields(const QString &name) const { return value(name); }
    // The value as text: Null reads as the empty text.
    QString text(const QString &name) const;
    // An amount: an integer within fifteen digits; anything else (Null too,
    // with amountOr0 but Null, which reads 0) throws StoredValue::Damaged.
    qint64 amount(const QString &name) const;
    qint64 amountOr0(const QString &name) const;
    // A whole number between min and max (a count: 0 or more); Null reads 0.
    qint64 whole(const QString &name, qint64 min, qint64 max) const;
    bool isNull(const QString &name) const;
    void setValue(const QString &name, const QVariant &value);
    // The same by the column's place, for callers that touch the same columns
    // row after row: `column` throws for an unknown name as `value` does.
    int column(const QString &name) const { return columnIndex(name); }
    QVariant valueAt(int column) const;
    // The same without a copy, valid until the row or the recordset changes.
    const QVariant &valueRef(int column) const;
    // The current row's cells in place, by their columns, for a caller that
    // reads many of them at once: valid until the row or the recordset changes.
    const QVariant *currentValues() const;
    void setValueAt(int column, const QVariant &value);
    // The same, written only when the column does not hold an equal value
    // already (as QVariant's == tells): a batch that puts most cells back to
    // what they hold writes few of them.
    void updateAt(int column, const QVariant &value);
    // Many cells of the current row in one call, in their order: each as
    // setValueAt writes it, or with `onlyChanged` as updateAt does. A place
    // outside the row throws before any cell changes.
    struct CellWrite
    {
        int column;
        const QVariant *value;
        bool onlyChanged = false;
    };
    void setValuesAt(std::span<const CellWrite> cells);

    void AddNew();
    void Delete();
    void UpdateBatch();
    void Requery();
    bool isUpdatable() const;
    QString tableName() const;

private:
    struct Data;
    std::shared_ptr<Data> d;
    int columnIndex(const QString &name) const;
    void requireCurrent() const;
    void fetch();
};

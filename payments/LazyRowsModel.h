#pragma once
#include "common/RowsModel.h"

#include <QSet>
#include <QStringList>
#include <functional>

// A list's model that makes a cell's text only when the grid draws it, so a
// list of any length fills at once: the window gives the number of rows and a
// function for the text of a cell.
class LazyRowsModel : public RowsModel
{
    Q_OBJECT
public:
    using Text = std::function<QString(int row, int column)>;
    LazyRowsModel(QStringList headers, QSet<int> rightAligned, QObject *parent = nullptr);

    void setRows(int count, Text text);
    void clear() { setRows(0, {}); }
    QString cell(int row, int column) const override { return m_text ? m_text(row, column) : QString(); }

protected:
    int count() const override { return m_count; }
    QVariant roleData(const QModelIndex &index, int role) const override; // the right-aligned columns

private:
    QSet<int> m_right;
    int m_count = 0;
    Text m_text;
};

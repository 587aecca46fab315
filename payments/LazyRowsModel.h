#pragma once
#include <QAbstractTableModel>
#include <QSet>
#include <QStringList>
#include <functional>

// A list's model that makes a cell's text only when the grid draws it, so a
// list of any length fills at once: the window gives the number of rows and a
// function for the text of a cell.
class LazyRowsModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    using Text = std::function<QString(int row, int column)>;
    LazyRowsModel(QStringList headers, QSet<int> rightAligned, QObject *parent = nullptr);

    void setRows(int count, Text text);
    void clear() { setRows(0, {}); }
    QString text(int row, int column) const { return m_text ? m_text(row, column) : QString(); }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QStringList m_headers;
    QSet<int> m_right;
    int m_count = 0;
    Text m_text;
};

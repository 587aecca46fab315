#pragma once
#include "common/RowsModel.h"
#include "library/printing/PrintSource.h"

#include <QStringList>
#include <vector>

// The rows of the print list: the documents found, each with a check mark and
// the description of its kind. The texts are made when a view asks for them,
// so a period of a hundred thousand certificates lists at once.
class PrintListModel : public CheckedRowsModel
{
    Q_OBJECT
public:
    struct Row
    {
        PrintedRow doc;
        int description = -1; // index into the descriptions; -1: none
    };

    explicit PrintListModel(QObject *parent = nullptr);
    void setRows(std::vector<Row> rows, QStringList descriptions);
    const Row &row(int r) const { return m_rows.at(size_t(r)); }
    QString description(int r) const;
    QString cell(int row, int column) const override;

protected:
    int count() const override { return int(m_rows.size()); }
    QVariant roleData(const QModelIndex &index, int role) const override; // the check mark, the alignment

private:
    std::vector<Row> m_rows;
    QStringList m_descriptions;
};

#include "common/ImportRowsModel.h"

#include "library/exchange/ImportLoad.h"

ImportRowsModel::ImportRowsModel(bool withReasons, QObject *parent) : RowsModel({}, parent), m_withReasons(withReasons)
{
}

void ImportRowsModel::setHeaders(const QStringList &fieldHeaders)
{
    beginResetModel();
    QStringList headers = QStringList{QStringLiteral("No.")} + fieldHeaders;
    if (m_withReasons)
        headers << QStringLiteral("Keterangan Tidak Valid");
    RowsModel::setHeaders(std::move(headers));
    m_rows = nullptr;
    endResetModel();
}

void ImportRowsModel::setRows(const ImportRows *rows)
{
    beginResetModel();
    m_rows = rows;
    endResetModel();
}

QString ImportRowsModel::cell(int row, int column) const
{
    if (!m_rows || row < 0 || row >= m_rows->size() || column < 0 || column >= headers().size())
        return QString();
    if (column == 0)
        return QString::number(row + 1);
    if (m_withReasons && column == headers().size() - 1)
        return m_rows->reasons(row).trimmed();
    return m_rows->field(row, column - 1).toString();
}

int ImportRowsModel::count() const
{
    return m_rows ? m_rows->size() : 0;
}

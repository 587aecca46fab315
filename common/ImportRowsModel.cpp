/*
 * Presents the rows of a load as a table and makes each cell's text on request instead of copying
 * the rows. It keeps only a pointer, so the row set must outlive its display or be taken away with
 * setRows(nullptr) first.
 */
#include "common/ImportRowsModel.h"

#include "library/core/ImportLines.h"
#include "library/exchange/ImportLoad.h"

#include <algorithm>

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
    m_more = 0;
    endResetModel();
}

void ImportRowsModel::setRows(const ImportRows *rows, qint64 lines)
{
    beginResetModel();
    m_rows = rows;
    // With 1500 lines and 1000 rows kept, 500 remain. The default of 0 lines would give a negative
    // number, hence the lower bound.
    m_more = rows && m_withReasons ? std::max<qint64>(0, lines - rows->size()) : 0;
    endResetModel();
}

int ImportRowsModel::kept() const
{
    return m_rows ? m_rows->size() : 0;
}

QString ImportRowsModel::cell(int row, int column) const
{
    if (row < 0 || row >= count() || column < 0 || column >= headers().size())
        return QString();
    // This row exists only when m_more is above 0, because count() otherwise ends at kept().
    if (row == kept()) // the count of the lines not kept
        return column == headers().size() - 1 ? ImportLines::moreRefused(m_more) : QString();
    if (column == 0)
        return QString::number(row + 1);
    if (m_withReasons && column == headers().size() - 1)
        return m_rows->reasons(row).trimmed();
    // Column 0 is the row number, so column 1 shows field 0.
    return m_rows->field(row, column - 1).toString();
}

int ImportRowsModel::count() const
{
    return kept() + (m_more > 0 ? 1 : 0);
}

#pragma once
#include "common/RowsModel.h"

#include <QStringList>

class ImportRows;

// One of an import window's two lists over the rows a load keeps: column 0
// the row's number in its list, then one column per field, and on the list of
// refused rows a last column with the reasons. Cells are made when shown.
// Where the load refused more lines than it kept, a last row says how many
// more (ImportLines::moreRefused) in the reasons' column.
class ImportRowsModel : public RowsModel
{
    Q_OBJECT
public:
    ImportRowsModel(bool withReasons, QObject *parent = nullptr);
    // The field headers (without "No." and the reasons); clears the rows.
    void setHeaders(const QStringList &fieldHeaders);
    // The rows shown; null or another set replaces what was shown. `lines`:
    // how many lines the rows stand for, when more than they hold.
    void setRows(const ImportRows *rows, qint64 lines = 0);
    const ImportRows *rows() const { return m_rows; }
    QString cell(int row, int column) const override;

protected:
    int count() const override;

private:
    int kept() const;

    bool m_withReasons;
    const ImportRows *m_rows = nullptr;
    qint64 m_more = 0; // lines refused past the rows kept
};

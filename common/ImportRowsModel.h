#pragma once
#include "common/RowsModel.h"

#include <QStringList>

class ImportRows;

// One of an import window's two lists over the rows a load keeps: column 0
// the row's number in its list, then one column per field, and on the list of
// refused rows a last column with the reasons. Cells are made when shown.
class ImportRowsModel : public RowsModel
{
    Q_OBJECT
public:
    ImportRowsModel(bool withReasons, QObject *parent = nullptr);
    // The field headers (without "No." and the reasons); clears the rows.
    void setHeaders(const QStringList &fieldHeaders);
    // The rows shown; null or another set replaces what was shown.
    void setRows(const ImportRows *rows);
    const ImportRows *rows() const { return m_rows; }
    QString cell(int row, int column) const override;

protected:
    int count() const override;

private:
    bool m_withReasons;
    const ImportRows *m_rows = nullptr;
};

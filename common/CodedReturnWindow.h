#pragma once
#include "ReturnWindow.h"

#include <QLabel>
#include <QList>

// A return window over the family's return class `Record` whose rows show
// their account codes: the family lays out the labels and puts them into
// m_codes in row order; after each opening, label n shows
// Record::accountCode(n, year) (rows counted from 1).
template <class Record>
class CodedReturnWindow : public ReturnWindow
{
public:
    using ReturnWindow::ReturnWindow;

    Record *rec() const { return static_cast<Record *>(record()); }
    // The account code shown beside row `row` (from 1).
    QLabel *codeLabel(int row) const { return m_codes.value(row - 1); }

protected:
    void showPeriodLabels() override
    {
        for (int row = 1; row <= m_codes.size(); ++row)
            m_codes.at(row - 1)->setText(Record::accountCode(row, year()));
    }

    QList<QLabel *> m_codes; // the account-code labels, row 1 first
};

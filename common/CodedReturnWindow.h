#pragma once
#include "common/AppState.h"
#include "common/ReturnWindow.h"

#include <QLabel>
#include <QList>
#include <memory>

// A return window over the family's return class `Record` whose rows show
// their account codes: the family lays out the labels and puts them into
// m_codes in row order; after each opening, label n shows
// Record::accountCode(n, year) (rows counted from 1).
template <class Record> class CodedReturnWindow : public ReturnWindow
{
public:
    using ReturnWindow::ReturnWindow;

    Record *rec() const { return static_cast<Record *>(record()); }
    // The account code shown beside row `row` (from 1).
    QLabel *codeLabel(int row) const { return m_codes.value(row - 1); }

protected:
    // The return of the open period by NPWP, month, year and revision: the
    // year and revision as the period's texts for a class that takes them so
    // (and checks them itself), as numbers for one that takes numbers; a class
    // opened only by the whole key gets the window's form code and its own
    // family code.
    std::unique_ptr<ReturnRecord> openRecord() const override
    {
        auto r = std::make_unique<Record>();
        AppState &s = App();
        const AppState::Period p = s.period(design().family);
        if constexpr (requires { r->OpenRecord(QString(), qint16(), QString(), QString()); })
            r->OpenRecord(s.strNPWP, qint16(month()), *p.tahun, *p.pemb);
        else if constexpr (requires { r->OpenRecord(QString(), qint16(), qint16(), qint16()); })
            r->OpenRecord(s.strNPWP, qint16(month()), qint16(year()), qint16(revision()));
        else
            r->OpenRecord(s.strNPWP, design().formCode, QStringLiteral("01"), qint16(month()), qint16(year()),
                          qint16(revision()), QStringLiteral("-"), r->form().kdJenisPajak);
        return r;
    }

    void showPeriodLabels() override
    {
        for (int row = 1; row <= m_codes.size(); ++row)
            m_codes.at(row - 1)->setText(Record::accountCode(row, year()));
    }

    QList<QLabel *> m_codes; // the account-code labels, row 1 first
};

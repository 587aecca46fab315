#pragma once
#include "common/ReturnWindow.h"

class cF113204;
class QLabel;

// "SURAT PEMBERITAHUAN (SPT) MASA PPh PASAL 4 AYAT (2)": the return of the
// open period, its thirteen lines computed from the stored certificates; only
// the rates, the attachments and the two dates are entered.
class frmF113204 : public ReturnWindow
{
    Q_OBJECT
public:
    explicit frmF113204(QWidget *parent = nullptr);

    cF113204 *rec() const;
    // The account code shown beside line 1..13 (empty on a line under another).
    QLabel *codeLabel(int line) const { return m_codes.value(line - 1); }
    // The box of a line's base, rate or tax (column 3, 4 or 5).
    static int boxOf(int line, int column);

protected:
    std::unique_ptr<ReturnRecord> openRecord() const override;
    QVariant attachmentCount(int line) const override;
    void letAttachmentCount(int line, const QVariant &count) override;
    void showPeriodLabels() override;

private:
    void buildPage(QWidget *page);
    QList<QLabel *> m_codes;
};

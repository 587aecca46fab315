#pragma once
#include "common/ReturnWindow.h"

class cF113205;
class QLabel;

// "SURAT PEMBERITAHUAN (SPT) MASA PPh PASAL 15": the return of the open
// period, its five rows computed from the stored certificates and Pasal 24
// rows; only the seven rates, the attachments and the two dates are entered.
class frmF113205 : public ReturnWindow
{
    Q_OBJECT
public:
    explicit frmF113205(QWidget *parent = nullptr);

    cF113205 *rec() const;
    // The account code shown beside row 1, row 2's tax to pay, 3, 4a and 5.
    QLabel *codeLabel(int i) const { return m_codes.value(i); }

protected:
    std::unique_ptr<ReturnRecord> openRecord() const override;
    QVariant attachmentCount(int line) const override;
    void letAttachmentCount(int line, const QVariant &count) override;
    void showPeriodLabels() override;

private:
    void buildPage(QWidget *page);
    QList<QLabel *> m_codes;
};

#pragma once
#include "common/ReturnWindow.h"

class cF113203;
class QLabel;
class QPushButton;

// "SURAT PEMBERITAHUAN (SPT) MASA PPh PASAL 23 DAN ATAU PASAL 26": the return
// of the open Pasal 23/26 period on two tabs. Gross and tax of every row but
// row 10 come from the stored certificates; rates, net-income percentages, the
// codes of row 9 and the whole of row 10 are typed. Row 9 shows the other
// services of the period with their names; "cmdJasa" opens their list.
class frmF113203 : public ReturnWindow
{
    Q_OBJECT
public:
    explicit frmF113203(QWidget *parent = nullptr);

    cF113203 *rec() const;
    QLabel *label3(int index) const { return m_labels.value(index); }
    QPushButton *jasaButton() const { return m_jasa; }

protected:
    std::unique_ptr<ReturnRecord> openRecord() const override;
    void beforeOpen() override;
    void showPeriodLabels() override;
    QStringList printForms() const override;

private:
    void buildPasal23(QWidget *page);
    void buildPasal26(QWidget *page);
    Cell::Divert rowTenDivert();
    QString rowTenRule();
    void openServices();

    QMap<int, QLabel *> m_labels;
    QPushButton *m_jasa = nullptr;
};

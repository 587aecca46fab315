#pragma once
#include "common/ChildWindow.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class cF113301;

// "Perhitungan PTKP PPh Pasal 21 dan/atau 26 (Form F.1.1.33.01)": the PTKP
// status, dependants, working days and gross income of one PTKP row of the
// Pasal 21 certificate; the tax of the row comes from the record, and OK writes
// the row back into the open certificate.
class frmInputPTKP : public ChildWindow
{
    Q_OBJECT
public:
    explicit frmInputPTKP(QWidget *parent = nullptr);

    // Set by the opener before showing: the row (0 wages, 1 MLM, 2 honorary)
    // and the certificate window's open record.
    int iOptCase = 0;
    cF113301 *objF113301 = nullptr;

    bool txtFld_Validate(int index);
    void optPTKP_Click(int index);
    void cmdOK_Click();
    void cmdTutup_Click();
    qint64 tax() const { return m_tax; }

protected:
    void onLoad() override;

private:
    void setUp();
    bool eventFilter(QObject *watched, QEvent *event) override;
    void computeTax();
    void show(int index, qint64 v);
    qint64 read(int index, bool *ok) const;

    QRadioButton *optPTKP[5];
    QLineEdit *txtFld[5];
    QLabel *lblUnit = nullptr, *lblDays[3] = {}, *lblStatus = nullptr, *lblDependants = nullptr;
    QGroupBox *Frame1 = nullptr;
    QPushButton *cmdOK, *cmdTutup, *cmdHelp;
    int m_status = 0, m_dependants = 0, m_days = 0;
    qint64 m_gross = 0, m_tax = 0, m_ptkp = 0, m_ptkpDependant = 0, m_ump = 0, m_statusPtkp = 0;
    int m_kind = 0;
};

#pragma once
#include "common/ChildWindow.h"
#include "common/PeriodChoice.h"

class QComboBox;
class QDateEdit;
class QPushButton;
class QTableView;
class SSPListModel;
class TextRowsModel;

// "Ekspor Surat Setoran Pajak (SSP) Dan Bukti Pemindah Bukuan (PBK)": the
// SSPs and PBKs of a return type and period, listed and saved to one file.
class frmEksporSSPPBK : public ChildWindow
{
    Q_OBJECT
public:
    static constexpr qint32 HelpContext = 10137;
    explicit frmEksporSSPPBK(QWidget *parent = nullptr);

    // Rebuilds both lists from the current choice.
    void pRefreshList();
    SSPListModel *sspModel() const { return m_ssp; }
    TextRowsModel *pbkModel() const { return m_pbk; }

protected:
    void onLoad() override;
    void onActivate() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void cmdEkspor_Click();
    int pasal() const;
    QString kdForm() const;
    int masa() const;
    int tahun() const;

    QComboBox *cmbSPT, *cmbMsPajak;
    QDateEdit *DtThPajak;
    QTableView *lstSSP, *lstPBK;
    QPushButton *cmdEkspor, *cmdHelp, *cmdTutup;
    SSPListModel *m_ssp;
    TextRowsModel *m_pbk;
    PeriodChoice::Keys m_keys{PeriodChoice::Modifiers::NoCtrlAlt};
    bool m_filling = false;
};

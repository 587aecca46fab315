#pragma once
#include "common/ChildWindow.h"
#include "common/PeriodChoice.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QPushButton;
class QTreeWidget;

// "Hapus SPT": lists the revisions of a family's period, latest first, and
// deletes the ticked ones, only ever the latest, each after a question.
class frmHapusSPT : public ChildWindow
{
    Q_OBJECT
public:
    static constexpr qint32 HelpContext = 10036;
    explicit frmHapusSPT(QWidget *parent = nullptr);

    // Handlers, public so that tests can drive the window step by step.
    void Form_Activate();
    void RefreshDaftarSPT();
    void cmdHapusSPT_Click();
    void chkAll_Click();
    void lvData_Click(int row);
    void cmdKeluar_Click();

protected:
    void onActivate() override { Form_Activate(); }
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Family
    {
        QString text, listText, kdForm, kdJenisPajak;
        int pasal;
    };
    Family family() const;
    void IsiJenisSPT();
    void TampilDaftarSPT();
    void untickAll();
    bool deleteTicked();
    void trapWithNumber(const std::function<void()> &work);

    QComboBox *cmbSPT = nullptr, *cmbBln = nullptr;
    QDateEdit *dtpThPajak = nullptr;
    QTreeWidget *lvData = nullptr;
    QCheckBox *chkAll = nullptr;
    QPushButton *cmdHapusSPT = nullptr, *cmdKeluar = nullptr, *cmdHelp = nullptr;
    PeriodChoice::Keys m_keys;
    bool m_filling = false;
};

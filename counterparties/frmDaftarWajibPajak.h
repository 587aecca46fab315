#pragma once
#include "common/ChildWindow.h"

class QGridLayout;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;
class PickerModel;

// "Daftar Wajib Pajak": the modal picker. Lists every counterparty, searches by
// name or NPWP, and on OK hands the selected one to the waiting window through
// the write-back table.
class frmDaftarWajibPajak : public ChildWindow
{
    Q_OBJECT
public:
    explicit frmDaftarWajibPajak(QWidget *parent = nullptr);

    void loadAll(); // the full list
    void cmdCari_Click();
    void cmdOK_Click();
    void Option_Click(int option); // 1 by name, 2 by NPWP

    PickerModel *gridModel() const { return m_model; }
    QTableView *grid() const { return TabelData1; }

protected:
    void onActivate() override;
    void onUnload() override;

private:
    void selectFirst();
    QTableView *TabelData1;
    PickerModel *m_model;
    QRadioButton *Option1, *Option2;
    QLineEdit *txtQuery;
    QPushButton *cmdCari, *Command1, *cmdOK;
    QGridLayout *m_search;
};

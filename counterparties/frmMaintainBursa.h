#pragma once
#include "counterparties/ReferenceList.h"

class QLineEdit;
class QTableView;

// "Form Maintain Bursa Efek": the stock exchanges, with adding.
class frmMaintainBursa : public ReferenceListWindow
{
    Q_OBJECT
public:
    explicit frmMaintainBursa(QWidget *parent = nullptr);
    void fillList() override;
    void lvBursa_Click(int row);
    void cmdTambah_Click();

private:
    QTableView *lvBursa;
};

// "Input Nama Bursa Efek": the modal dialog that adds one exchange.
class frmTambahBursa : public ReferenceEntryDialog
{
    Q_OBJECT
public:
    explicit frmTambahBursa(QWidget *parent = nullptr);
    bool Text1_Validate(); // the name check
    void cmdOK_Click() override;

private:
    QLineEdit *Text1;
};

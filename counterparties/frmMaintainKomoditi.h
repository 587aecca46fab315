#pragma once
#include "counterparties/ReferenceList.h"

class QLineEdit;
class QTableView;

// "Form Maintain Komoditi Migas PPh Pasal 22": the oil-and-gas commodities and
// their rates, with adding and changing.
class frmMaintainKomoditi : public ReferenceListWindow
{
    Q_OBJECT
public:
    explicit frmMaintainKomoditi(QWidget *parent = nullptr);
    void fillList() override;
    void lvKomoditi_Click(int row);
    void cmdTambah_Click();
    void cmdUbah_Click();

private:
    QTableView *lvKomoditi;
};

// "Input Komoditi Migas PPh Pasal 22": adds a commodity or changes one.
class frmTambahKomoditi : public ReferenceEntryDialog
{
    Q_OBJECT
public:
    explicit frmTambahKomoditi(QWidget *parent = nullptr);
    bool bAdEdit = false;
    QString strKomoditi;
    double dTarifKomoditi = 0;

    bool Text1_Validate(int index); // 0 the name, 1 the rate
    void cmdOK_Click() override;

protected:
    void onActivate() override;

private:
    QLineEdit *Text1[2];
    QString m_former;
};

#pragma once
#include "common/ChildWindow.h"

class QLineEdit;
class QPushButton;
class QTableView;
class TextRowsModel;

// "Form Maintain Komoditi Migas PPh Pasal 22": the oil-and-gas commodities and
// their rates, with adding and changing.
class frmMaintainKomoditi : public ChildWindow
{
    Q_OBJECT
public:
    explicit frmMaintainKomoditi(QWidget *parent = nullptr);
    void fillList();
    void lvKomoditi_Click(int row);
    void cmdTambah_Click();
    void cmdUbah_Click();
    TextRowsModel *listModel() const { return m_model; }

protected:
    void onActivate() override;

private:
    QTableView *lvKomoditi;
    TextRowsModel *m_model;
};

// "Input Komoditi Migas PPh Pasal 22": adds a commodity or changes one.
class frmTambahKomoditi : public ChildWindow
{
    Q_OBJECT
public:
    explicit frmTambahKomoditi(QWidget *parent = nullptr);
    bool bOK = false;
    bool bAdEdit = false;
    QString strKomoditi;
    double dTarifKomoditi = 0;

    bool Text1_Validate(int index); // 0 the name, 1 the rate
    void cmdOK_Click();
    void cmdCancel_Click();

signals:
    void finished(bool ok);

protected:
    void onActivate() override;

private:
    QLineEdit *Text1[2];
    QPushButton *cmdOK, *cmdCancel;
    QString m_former;
};

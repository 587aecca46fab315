#pragma once
#include "common/ChildWindow.h"

class QLineEdit;
class QPushButton;
class QTableView;
class TextRowsModel;

// "Form Maintain Bursa Efek": the stock exchanges, with adding.
class frmMaintainBursa : public ChildWindow
{
    Q_OBJECT
public:
    explicit frmMaintainBursa(QWidget *parent = nullptr);
    void fillList();
    void lvBursa_Click(int row);
    void cmdTambah_Click();
    TextRowsModel *listModel() const { return m_model; }

protected:
    void onActivate() override;

private:
    QTableView *lvBursa;
    TextRowsModel *m_model;
};

// "Input Nama Bursa Efek": the modal dialog that adds one exchange.
class frmTambahBursa : public ChildWindow
{
    Q_OBJECT
public:
    explicit frmTambahBursa(QWidget *parent = nullptr);
    bool bOK = false;
    bool Text1_Validate(); // the name check
    void cmdOK_Click();
    void cmdCancel_Click();

signals:
    void finished(bool ok);

private:
    QLineEdit *Text1;
    QPushButton *cmdOK, *cmdCancel;
};

namespace CheckList {
// One check mark at most: the clicked row toggles, every other row loses its mark.
void toggleOnly(TextRowsModel *model, int row);
} // namespace CheckList

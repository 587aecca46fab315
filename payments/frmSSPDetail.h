#pragma once
#include "payments/PaymentFamily.h"

#include "common/ChildWindow.h"
#include "library/core/Recordset.h"

#include <QPointer>

class frmSSP;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// One SSP of the open return: a new one, or the one highlighted in the SSP
// list, shown modally over that list. Its account code and deposit type are
// picked from the family's reference; "&Simpan" is enabled only while the
// entries are complete and belong to the return's period.
class frmSSPDetail : public ChildWindow
{
    Q_OBJECT
public:
    explicit frmSSPDetail(QWidget *parent = nullptr);

    qint64 Key_Table = 0; // the TableKey of the SSP opened; 0 for a new one
    bool bAddNew = true;
    void setList(frmSSP *list) { m_list = list; }

    void cmdLovMAP_Click();
    void lstData_Click(int row);
    void cmdSave_Click();
    // Enables "&Simpan" when every entry is complete.
    void updateSave();

protected:
    void onLoad() override;
    void onActivate() override;
    void onUnload() override;
    bool canSaveTypedWork() const override;
    bool saveTypedWork() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fillFromStored();
    void hidePicker();
    void amountEntered();
    void amountLeft();
    QString oldCode() const; // the four-digit code between the brackets of txtMAP
    bool store();            // false: refused with its message, nothing stored

    PaymentFamily m_family;
    QPointer<frmSSP> m_list;
    Recordset m_ref;
    QGroupBox *fraWP = nullptr, *fraSSP = nullptr;
    QLineEdit *txtNPWP = nullptr, *txtNamaWP = nullptr, *txtAlamat = nullptr;
    QLineEdit *txtMAP = nullptr, *txtKdJnsByr = nullptr, *txtNTPP = nullptr, *txtJumlahBayar = nullptr;
    QLabel *lblUraian = nullptr;
    QPushButton *cmdLovMAP = nullptr, *cmdSave = nullptr, *cmdClose = nullptr, *cmdHelp = nullptr;
    QListWidget *lstData = nullptr;
    QDateEdit *dtMsPjk = nullptr, *dtTglSetor = nullptr;
};

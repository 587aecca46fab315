#pragma once
#include "payments/PaymentFamily.h"

#include "common/ChildWindow.h"
#include "library/payments/cSSP.h"

#include <memory>
#include <optional>

class LazyRowsModel;
class QLineEdit;
class QPushButton;
class QTableView;

// The SSP list of the return open in one family (by strKdForm): above, what
// the return says must be paid per account code and deposit type; below, the
// SSPs paid in its period, which are added, opened and deleted from here. On
// closing an editable return takes up the period's SSPs (UpdSPTInduk).
class frmSSP : public ChildWindow
{
    Q_OBJECT
public:
    explicit frmSSP(QWidget *parent = nullptr);

    // Rebuilds the paid list and its total (the rows are read as they are shown).
    void RefreshList();
    // Rebuilds the payable list and its total from the recomputed return.
    void RefreshSSPDibayar();
    // The SSP of the highlighted row of the paid list; nothing when none is.
    std::optional<SSPRow> selectedSsp() const;

    void cmdNew_Click();
    void cmdEdit_Click();
    void cmdDel_Click();

protected:
    void onActivate() override;
    void onUnload() override;

private:
    void openEntry(bool addNew, qint64 tableKey);

    QTableView *lvSSPDibayar = nullptr;
    QTableView *lstSSP = nullptr;
    LazyRowsModel *m_payable = nullptr;
    LazyRowsModel *m_paid = nullptr;
    QLineEdit *txtJmlDbyr = nullptr;
    QLineEdit *txtJmlSSP = nullptr;
    QPushButton *cmdNew = nullptr, *cmdEdit = nullptr, *cmdDel = nullptr, *cmdClose = nullptr, *cmdHelp = nullptr;
    std::shared_ptr<const SSPList> m_rows;
};

#pragma once
#include "common/ChildWindow.h"

#include <memory>

class LazyRowsModel;
class PBKList;
class QLineEdit;
class QPushButton;
class QTableView;

// The PBKs (book-transfer forms) of the open return's period in one family
// (by strKdForm), with their total; Baru and Ubah hand over to the entry
// window, which shows this list again, loaded afresh, when it closes.
class frmDaftarPBK : public ChildWindow
{
    Q_OBJECT
public:
    explicit frmDaftarPBK(QWidget *parent = nullptr);

    // Lists the period's PBKs afresh (each activation, and after a deletion).
    void refresh();
    void cmdBaru_Click();
    void cmdUbah_Click();
    void cmdHapus_Click();

protected:
    void onActivate() override;
    void onUnload() override;

private:
    QString selectedNumber() const;
    void handOver();

    QTableView *lstPBK = nullptr;
    LazyRowsModel *m_model = nullptr;
    QLineEdit *txtJmlPBK = nullptr;
    QPushButton *cmdBaru = nullptr, *cmdUbah = nullptr, *cmdHapus = nullptr, *cmdHelp = nullptr, *cmdTutup = nullptr;
    std::shared_ptr<const PBKList> m_list;
};

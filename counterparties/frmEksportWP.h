/*
 * Declares the export window, whose two button handlers share one snapshot of the register:
 * cmdLoad_Click fills it and cmdEksport_Click writes it, so loading comes first.
 */
#pragma once
#include "common/ChildWindow.h"
#include "library/counterparties/cPartnerInfo.h"

#include <vector>

class QProgressBar;
class QPushButton;
class QTableView;
class PartnerModel;

// "Eksport Tabel Wajib Pajak": lists the register and writes it to a counterparty file.
class frmEksportWP : public ChildWindow
{
    Q_OBJECT
public:
    explicit frmEksportWP(QWidget *parent = nullptr);

    void cmdLoad_Click();
    void cmdEksport_Click();
    bool FileExist(const QString &strFile);
    QString GetPathName(const QString &strFile);
    QString fileName() const { return m_file; }

protected:
    void onLoad() override;
    void onUnload() override;

private:
    QPushButton *cmdLoad, *cmdEksport, *cmdHelp, *cmdClose;
    QTableView *lvView;
    PartnerModel *m_model;
    QProgressBar *pb;
    std::vector<Partner> m_snapshot;
    // The file name last chosen for an export, empty until the first choice.
    QString m_file;
};

#pragma once
#include "common/ChildWindow.h"

#include <QStringList>

class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableView;
class TextRowsModel;

// "Impor Tabel Wajib Pajak": reads a counterparty file, lists the records that
// pass and those refused with their reasons, and stores the ones that pass.
class frmImportWP : public ChildWindow
{
    Q_OBJECT
public:
    explicit frmImportWP(QWidget *parent = nullptr);

    void cmdGetFile_Click();
    void cmdLoad_Click();
    void cmdInsert_Click();
    // The line rules; appends the reasons, writes "-" for an empty invoice code.
    bool Cek_Validitas(QStringList &inLine, QString &strKeterangan);
    bool FileExist(const QString &strFile);
    QString GetPathName(const QString &strFile);

    TextRowsModel *validModel() const { return m_valid; }
    TextRowsModel *errorModel() const { return m_err; }

protected:
    void onLoad() override;

private:
    void clearLists();
    QPushButton *cmdGetFile, *cmdLoad, *cmdInsert, *cmdHelp, *cmdClose;
    QLineEdit *txtFileName;
    QTableView *lvValid, *lvErr;
    TextRowsModel *m_valid, *m_err;
    QProgressBar *pb;
    QString m_file;
};

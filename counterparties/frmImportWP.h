#pragma once
#include "common/ChildWindow.h"
#include "library/counterparties/PartnerImport.h"

#include <QStringList>

class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableView;
class TextRowsModel;

// "Impor Tabel Wajib Pajak": reads a counterparty file, lists the records that
// pass and those refused with their reasons, and stores the ones that pass. The
// rows that repeat an identity are asked about before the store begins, so no
// question waits while the database is locked.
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
    // The refused lines of the file listed, those the list shows and those it counts.
    int refusedLines() const { return m_refusedLines; }

protected:
    void onLoad() override;

private:
    void clearLists();
    // Asks about the rows that repeat an identity before anything is stored.
    PartnerImport::Plan askDuplicates(const std::vector<Partner> &rows);
    QPushButton *cmdGetFile, *cmdLoad, *cmdInsert, *cmdHelp, *cmdClose;
    QLineEdit *txtFileName;
    QTableView *lvValid, *lvErr;
    TextRowsModel *m_valid, *m_err;
    QProgressBar *pb;
    QString m_file;
    int m_refusedLines = 0; // of the file listed, shown or not
    QString m_encodingNote; // of the file listed: read as Windows-1252
};

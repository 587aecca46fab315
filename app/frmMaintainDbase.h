#pragma once
#include "common/ChildWindow.h"

class QLineEdit;
class QPushButton;
class QTabWidget;

// "Maintain DataBase": backup of the database file to a file of the user's
// choice, compaction in place, restore from a chosen file, and the full check
// of the file's integrity.
class frmMaintainDbase : public ChildWindow
{
    Q_OBJECT
public:
    explicit frmMaintainDbase(QWidget *parent = nullptr);

    QString lokasiDB() const { return strLokasiDB; }
    QString fileBackup() const { return strFileBackup; }
    QString fileRestore() const { return strFileRestore; }

    // Finds the database file through the data source entry; false when there
    // is no entry and the window closes.
    bool GetLokasiDB();

    void cmdFileName_Click();
    void cmdBackup_Click();
    void cmdRepair_Click();
    void cmdFileRestore_Click();
    void cmdRestore_Click();
    // The full integrity check of the database file.
    void cmdCheck_Click();

protected:
    void onLoad() override;
    void onActivate() override;
    void onUnload() override;

private:
    void SetTombol(bool bFileName, bool bBackup, bool bCompact, bool bFileRestore, bool bRestore);
    void CompactDB();
    bool requireLocation();
    // A file chosen for the backup (or the restore) into its name and box; a
    // blank name says so, a cancelled choice changes nothing.
    void takeFile(const QString &name, QString &file, QLineEdit *box, bool restore);
    void afterRestore();
    // Copies to strFileBackup; 0 on success, DamagedCopy for a damaged
    // database copied as it is, TargetExists, or -1 after a shown failure.
    static constexpr int DamagedCopy = 1;
    int copyBackup(bool replace);

    QString strLokasiDB;
    QString strFileBackup;
    QString strFileRestore;
    bool m_loggedOut = false;
    bool m_closing = false; // no data source entry: the window is on its way out

    QLineEdit *txtCurrentDbase;
    QTabWidget *ssTabMaintain;
    QLineEdit *txtFileName;
    QLineEdit *txtFileNameRestore;
    QPushButton *cmdFileName;
    QPushButton *cmdBackup;
    QPushButton *cmdRepair;
    QPushButton *cmdFileRestore;
    QPushButton *cmdRestore;
    QPushButton *cmdCheck;
    QPushButton *cmdHelp;
    QPushButton *cmdTutup;
};

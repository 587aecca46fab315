#pragma once
#include "common/ChildWindow.h"
#include "common/PeriodChoice.h"

class QComboBox;
class QDateEdit;
class QFileSystemModel;
class QKeyEvent;
class QLineEdit;
class QPushButton;
class QTreeView;
class QTreeWidget;

// "Ekspor Bukti Potong RAr Ivad": the ticked families' certificates of a
// period, one file per family, into a folder the user picks.
class frmEksportRArIvad : public ChildWindow
{
    Q_OBJECT
public:
    static constexpr qint32 HelpContext = 10031;
    explicit frmEksportRArIvad(QWidget *parent = nullptr);

    // The folder the files go to: the folder list's, taken at opening and on
    // each change of the drive or the folder.
    QString exportFolder() const { return m_folder; }

protected:
    void onLoad() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void cmdEkspor_Click();
    void cekPembetulan();
    void driveChanged();
    void showFolder(const QString &path);
    bool handleKey(QObject *watched, const QKeyEvent &key);

    QTreeWidget *TvJnsPasal;
    QComboBox *cmbMsPajak;
    QDateEdit *DtThPajak;
    QLineEdit *TxtPembetulan;
    QComboBox *DrvLokasi;
    QTreeView *DrctyLokasi;
    QFileSystemModel *m_folders;
    QPushButton *cmdEkspor, *cmdHelp, *cmdTutup;
    PeriodChoice::Keys m_keys{PeriodChoice::Modifiers::NoCtrlAlt};
    QString m_folder;
    QString m_homeVolume;
};

#pragma once
#include "ChildWindow.h"
#include "library/exchange/ImportLoad.h"

#include <QStringList>
#include <functional>

class ImportRowsModel;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableView;
class QVBoxLayout;

// The frame of an import window: the file choice, the load into the list of
// valid lines and the list of refused ones, the buttons' states, the storing
// with its progress, and the reset for a new file. A window states only what
// it adds above the file row (its choice of family and period), its columns,
// how a file's lines are checked and how the valid ones are stored.
class ImportWindow : public ChildWindow
{
    Q_OBJECT
public:
    ImportWindow(const QString &name, const QString &caption, qint32 helpContext, QWidget *parent = nullptr);
    ~ImportWindow() override;

    void SetTombol(bool bCari, bool bTampilkan, bool bImpor);
    void SetProgressImpor(bool bVisible);
    void cmdBrowse_Click();
    void cmdLoad_Click();
    void cmdInsert_Click();

    ImportRowsModel *validModel() const { return m_validModel; }
    ImportRowsModel *errorModel() const { return m_errorModel; }
    const ImportLoad &loaded() const { return m_load; }

protected:
    // Where the window puts its own controls, above the file row.
    QVBoxLayout *choiceLayout() const { return m_choice; }
    // Rebuilds both lists' columns from fieldHeaders() and empties them and
    // the file name; only the file choice stays enabled.
    void SetKolom();
    // Drops the loaded lines (the lists keep their columns).
    void clearLists();
    QPushButton *browseButton() const { return cmdBrowse; }
    QPushButton *insertButton() const { return cmdInsert; }

    virtual QStringList fieldHeaders() const = 0;
    // False when the load may not start (the window has said why).
    virtual bool mayLoad() { return true; }
    // Reads the lists the checks need and checks every line of the file.
    virtual ImportLoad load(const QByteArray &bytes) = 0;
    // The reference lists a load fetched go (family change, reset, close).
    virtual void releaseLists() {}
    // After the question, before anything is stored: a reason to refuse, or empty.
    virtual QString refuseStore() { return QString(); }
    // Stores the valid lines in one transaction; `progress` takes each row's
    // number, and 0 when the closing stage begins.
    virtual void store(const std::function<void(int)> &progress) = 0;
    // After the count message (the counterparty question of the certificates).
    virtual void afterStore() {}
    // The last line of the format-error message ("Proses Impor … Dibatalkan").
    virtual QString cancelledText() const = 0;
    // The label beside the progress while the lines are stored.
    virtual QString progressText() const = 0;
    void onUnload() override;

private:
    void resetForNewFile();
    void showLoad();
    void progress(int row);

    QVBoxLayout *m_choice;
    QPushButton *cmdBrowse, *cmdLoad, *cmdInsert, *cmdHelp, *cmdTutup;
    QLineEdit *txtFileName;
    QTableView *lvImport, *lvError;
    QProgressBar *pbImpor;
    QLabel *lblPBInsert;
    ImportRowsModel *m_validModel, *m_errorModel;
    ImportLoad m_load;
    QString m_file;
    int m_shownPercent = -1;
};

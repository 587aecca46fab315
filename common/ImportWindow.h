#pragma once
#include "common/ChildWindow.h"
#include "common/PeriodChoice.h"
#include "library/exchange/ImportLoad.h"

#include <QStringList>
#include <array>
#include <functional>

class ImportRowsModel;
class QComboBox;
class QDateEdit;
class QGridLayout;
class QLabel;
class QRadioButton;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableView;
class QVBoxLayout;

// The frame of an import window: the file choice, the load into the list of
// valid lines and the list of refused ones (a file read in the ANSI code page
// said so at once), the buttons' states, the storing with its progress, and
// the reset for a new file once the lines are stored (a failed store keeps
// them, to be stored again). A window states only what
// it adds above the file row (its choice of family and period), its columns,
// how a file's lines are checked and how the valid ones are stored.
class ImportWindow : public ChildWindow
{
    Q_OBJECT
public:
    // What the window says of its own import.
    struct Texts
    {
        QString noFamily;  // a load asked for before a family option is chosen
        QString cancelled; // the last line of the format-error message ("Proses Impor … Dibatalkan")
        QString progress;  // the label beside the progress while the lines are stored
    };
    ImportWindow(const QString &name, const QString &caption, qint32 helpContext, Texts texts,
                 QWidget *parent = nullptr);
    ~ImportWindow() override;

    void SetTombol(bool bCari, bool bTampilkan, bool bImpor);
    void SetProgressImpor(bool bVisible);
    void cmdBrowse_Click();
    void cmdLoad_Click();
    void cmdInsert_Click();

    // 21, 22, 23, 4 or 15 for the chosen family option; 0 when none is chosen.
    int GetPasal() const;

    ImportRowsModel *validModel() const { return m_validModel; }
    ImportRowsModel *errorModel() const { return m_errorModel; }
    const ImportLoad &loaded() const { return m_load; }

protected:
    // The family and period an import starts from, above the file row: the
    // options optPasal(0)–(4) (families 21, 22, 23, 4, 15) in a frame of
    // `caption`, the month list cmbMsPajak ("01"–"12", chosen from the list
    // only: a typed character goes nowhere) and the year picker DtThPajak.
    // Enter or Tab moves from an option to the month, on to the year and then
    // to setAfterYear()'s box, by default the file choice. A click on an
    // option empties the lists and the file; a change of month or year turns
    // storing off until the next load. Returns the grid of the month and year,
    // for a box of the window's own below them.
    QGridLayout *addPeriodChoice(const QString &caption, const QStringList &captions);
    void setAfterYear(QWidget *box);
    // Option 0, today's month and year.
    void choosePeriodDefaults();
    // Before the window is first shown: the period's defaults, both lists'
    // columns, no progress.
    void onLoad() override;
    int masa() const;
    int tahun() const;
    QComboBox *monthBox() const { return cmbMsPajak; }
    QDateEdit *yearBox() const { return DtThPajak; }
    // After a click on a family option, before the lists are emptied.
    virtual void familyChanged() {}
    bool eventFilter(QObject *watched, QEvent *event) override;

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
    // False when the load may not start (the window has said why): by
    // default, while no family option is chosen.
    virtual bool mayLoad();
    // Reads the lists the checks need and checks every line of the file.
    virtual ImportLoad load(ImportLines::Reader &file) = 0;
    // The reference lists a load fetched go (family change, reset, close).
    virtual void releaseLists() {}
    // After the question, before anything is stored: a reason to refuse, or empty.
    virtual QString refuseStore() { return QString(); }
    // Stores the valid lines in one transaction, all or none; `progress`
    // takes each row's number, and 0 when the closing stage begins.
    virtual void store(const std::function<void(int)> &progress) = 0;
    // After the count message (the counterparty question of the certificates).
    virtual void afterStore() {}
    void onUnload() override;

private:
    void resetForNewFile();
    void showLoad();
    void progress(int row);

    Texts m_texts;
    QVBoxLayout *m_choice;
    std::array<QRadioButton *, 5> optPasal{};
    QComboBox *cmbMsPajak = nullptr;
    QDateEdit *DtThPajak = nullptr;
    PeriodChoice::Keys m_keys{PeriodChoice::Modifiers::None};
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

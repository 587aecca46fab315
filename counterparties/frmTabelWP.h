#pragma once
#include "common/ChildWindow.h"
#include "library/counterparties/cPartnerInfo.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class NpwpEdit;
class PartnerModel;

// "Tabel Wajib Pajak": the counterparty register page by page, filtered by kind,
// with add, change and delete.
class frmTabelWP : public ChildWindow
{
    Q_OBJECT
public:
    // F1 opens its page (the window has no Help button).
    static constexpr qint32 HelpContext = 10216;
    explicit frmTabelWP(QWidget *parent = nullptr);

    // The activation routine: browse state, page size 50, all kinds, page 1.
    void Form_Activate();

    // Handlers, in the order of the window.
    void cmbKriteria_Click();
    void lvTabelWP_Click(int row);
    void chkAll_Click();
    void cmdFirstLast_Click(int index);
    void cmdNextPrevPg_Click(int index);
    bool txtData_Validate();
    bool mskNPWP_Validate();
    void cmdTambah_Click();
    void cmdEdit_Click();
    void cmdSimpan_Click();
    void cmdHapus_Click();

    int currentPage() const { return m_page; }
    bool isEditing() const { return m_edit; }
    PartnerModel *pageModel() const { return m_model; }

protected:
    void onActivate() override;
    void onUnload() override;

private:
    void buildUi();
    void loadList();
    void showPage();
    int pageSize() const;
    int pageCount() const;
    void setBrowse(bool browse);
    void lockEntry(bool locked);
    void clearEntry();
    void fillEntry(int row);
    Partner typed() const;

    QComboBox *cmbKriteria;
    QTableView *lvTabelWP;
    PartnerModel *m_model;
    QCheckBox *chkAll;
    QLineEdit *txtData;
    QPushButton *cmdFirstLast[2];
    QPushButton *cmdNextPrevPg[2];
    QLineEdit *txtPage;
    NpwpEdit *mskNPWP;
    QLineEdit *txtFld[6]; // [1] unused: the address is a several-line box
    QPlainTextEdit *txtAlamat;
    QComboBox *cmbJenisWP;
    QPushButton *cmdTambah, *cmdEdit, *cmdSimpan, *cmdHapus, *cmdTutup;

    // The rows of the current filter: how many, and the kind; a page is read
    // when it is shown.
    int m_count = 0;
    cPartnerInfo::Filter m_filter = cPartnerInfo::All;
    int m_page = 1;
    bool m_edit = false;
    QString m_loadedNpwp, m_loadedNama, m_loadedAlamat;
};

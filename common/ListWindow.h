#pragma once
#include "common/ChildWindow.h"
#include "common/ListSection.h"
#include "common/PeriodBoxes.h"

#include "library/core/ChangeStamp.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

class QFormLayout;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TabControl;
class QVBoxLayout;

// The list window every tax family follows for its certificates: the period's
// stored certificates in one or more sections (each with its own paging,
// search, sort and selection), the withholder, the period and the totals in
// read-only header boxes, and the buttons Ubah (Lihat in a read-only period),
// Hapus, Cetak with its print options, Tutup and Help. Ubah closes the list and
// opens the checked certificate in its window, which shows the list again,
// read afresh, when it closes. Every activation reloads the list.
// Sections may carry buttons of their own (Baru, Ubah, Hapus on the section's
// checked rows, as the payment lists do), and a family may add header
// controls of its own (typed ones) to the header form.
// A family window states its columns, sections and header boxes, reads its
// list, and deletes.
class ListWindow : public ChildWindow
{
    Q_OBJECT
public:
    // A read-only header box of the txtFld array, bound to a header field.
    struct HeaderBox
    {
        enum class Format { Text, Npwp, Amount };
        int index;
        QString field;
        QString label;
        Format format = Format::Text;
        // -1: in the window's header; 0..n-1: under that section (its totals);
        // -2: under all the sections (the grand totals).
        int section = -1;
    };
    struct Design
    {
        QString windowName, caption;
        qint32 helpContext = 0;
        int family = 21;  // whose period the list shows
        QString listForm; // the list's own form code, printed with NOBUKTI "-"
        std::vector<ListPageModel::ColumnDef> columns;
        QList<ListCriterion> criteria;
        std::vector<ListSectionDesign> sections;
        QString headerTitle; // the frame around the header boxes
        QList<HeaderBox> header;
        int listPrintOption = 0;
        QString listPrintCaption;
        bool sectionsInTabs = false; // sections on tabs instead of one under the other
        bool editSetsForm = false;   // Ubah also hands the row's form code over
        QString listPrintName;       // the list option's name; empty: "Opt(n)"
        QString deleteQuestion = QStringLiteral("Apakah Data Tersebut Akan Dihapus?");
        // The captions of Hapus and Help: each mnemonic of the window its own.
        QString deleteCaption = QStringLiteral("&Hapus");
        QString helpCaption = QStringLiteral("H&elp");
        // Names of the header box array, of Ubah and Hapus, and of the tabs.
        QString boxArray = QStringLiteral("txtFld");
        QString editName = QStringLiteral("cmdUbah");
        QString deleteName = QStringLiteral("cmdHapus");
        QString tabsName;
        // Ubah's look-up of the checked row (see findRow); empty: the row's
        // form is one its section lists.
        std::function<bool(const ListWindow &list, int section, const CertificateListRow &row)> findRow;
    };
    // What a family's list class delivers: the rows of each section and the header.
    struct ListData
    {
        std::vector<std::shared_ptr<CertificateListRows>> sections;
        QHash<QString, QVariant> header;
    };

    // The design of the list of form `listForm`, in the window "frm<listForm>".
    static Design designOf(const QString &listForm, const QString &caption, qint32 helpContext, int family);
    // The same for a family's certificate list: the whole list printed as
    // option 5, Ubah handing the row's form code over, and Hapus asking
    // "Apakah Data Tersebut Akan Dihapus ?".
    static Design certificateDesignOf(const QString &listForm, const QString &caption, qint32 helpContext, int family);
    // The search criteria: "Semua Data", then these.
    static QList<ListCriterion> criteriaOf(const QList<ListCriterion> &fields);

    // The withholder and the period in the header: boxes NPWP, NmWP, the
    // address field, MS_PAJAK with TH_PAJAK beside it, KD_PEMBETULAN_KE.
    static QList<HeaderBox> periodHeader(const PeriodBoxes &boxes, const QString &alamatField = QStringLiteral("ALM"));
    // A section's total gross and tax beside "Jumlah".
    static QList<HeaderBox> sectionTotals(int section, int gross, const QString &grossField, int tax,
                                          const QString &taxField);

    explicit ListWindow(const Design &design, QWidget *parent = nullptr);
    ~ListWindow() override;

    const Design &design() const { return m_design; }
    ListSection *section(int i) const { return m_sections.at(size_t(i)); }
    int sectionCount() const { return int(m_sections.size()); }
    QLineEdit *txtFld(int index) const { return m_boxes.value(index); }

    // The activation routine, also run by the window itself to start afresh.
    virtual void Form_Activate();
    // Reads the list again and shows it at the sections' pages (kept while
    // the rows reach them, page 1 otherwise), with the search and the sort of
    // a load.
    void reload();

    // Handlers, also driven by tests.
    void rowClick(int section, int row);
    void selectAllChanged(int section, bool checked);
    void rangeChanged(int section, bool checked);
    void cmdUbah_Click();
    void cmdHapus_Click();
    void cmdCetak_Click();
    // The buttons of a section of its own.
    void sectionNew(int section);
    void sectionEdit(int section);
    void sectionDelete(int section);

    int month() const;
    int year() const;
    int revision() const;
    bool editable() const;

protected:
    // Reads the period's list.
    virtual ListData openList() = 0;
    // Deletes the stored certificates with these numbers in one transaction;
    // returns how many were really deleted (none in a read-only revision).
    virtual int deleteCertificates(const QStringList &numbers) = 0;
    // Deletes the checked rows of a section; by default the certificates of
    // the section's forms by their numbers.
    virtual int deleteRows(int section, const QList<CertificateListRow> &rows);
    // The checked row still names exactly one stored document (Ubah); by
    // default the design's look-up.
    virtual bool findRow(int section, const CertificateListRow &row);
    // What the document window opened by Baru (row null) or Ubah takes from
    // the list before it is shown.
    virtual void handOver(ChildWindow *editor, int section, const CertificateListRow *row);
    // The header as read was shown in the pattern's boxes: the family's own.
    virtual void headerShown(const QHash<QString, QVariant> &header) { Q_UNUSED(header); }
    // The description the printed list is asked for with.
    virtual QString listDescription() const { return QString(); }
    // The flag the list's preview is asked for with (a signer's choice).
    virtual bool previewFlag() const { return true; }
    // What else than the period decides which rows the list reads (a commodity).
    virtual QString readKey() const { return QString(); }
    // Sections on tabs: the person brought another tab to the front, leaving
    // this one. Nothing by default.
    virtual void onTabLeft(int tab) { Q_UNUSED(tab); }
    // Resets the sections of a tab as a left tab starts again: no selection
    // box on, no row checked, the row-range boxes empty, "Semua Data" with an
    // empty keyword. The rows they show stay until their next page is shown;
    // the sections of the other tabs are not touched.
    void resetTab(int tab);

    // A header the person types into (a collector block): whether this list
    // has one now, what keeps it from being stored (its message, and the box
    // the focus goes to; empty: nothing) and its store. It is checked and
    // stored when the list closes (unchecked, when it closes for a document
    // window); a typed change asks first, and an incomplete header offers to
    // close without storing it.
    virtual bool hasTypedHeader() const { return false; }
    virtual QString headerProblem(QWidget **focus) const;
    virtual void saveHeader() {}

    // For the family's own header controls and its print menu.
    QFormLayout *headerForm() const { return m_headerForm; }
    QWidget *printMenu() const { return m_printMenu; }
    QPushButton *printButton() const { return cmdCetak; }
    // The list closes to open a document window (Baru or Ubah).
    bool leavingForEditor() const { return m_leaving; }

    void onActivate() override;
    bool onQueryUnload() override;
    void onUnload() override;
    bool canSaveTypedWork() const override;
    bool saveTypedWork() override;

private:
    void build();
    QLineEdit *addBox(const HeaderBox &b, QWidget *parent);
    void showHeader(const QHash<QString, QVariant> &header);
    void releaseRows();
    void pageShown(int section);
    void uncheckSelectionBoxes();
    void uncheckRowsExcept(int section);
    void disableAllRanges();
    QStringList checkedNumbers(int section) const;
    void load(bool force);
    void editRow(int section, CertificateListRow row);
    void openEditor(const QString &editor, int section, const CertificateListRow *row);
    void deleteIn(int section);
    // The sections Ubah and Hapus look at: those of the tab shown, when the
    // sections are on tabs; all of them otherwise.
    QList<ListSection *> actingSections() const;

    Design m_design;
    // What the last activation read, the database's stamp and the period it
    // was read at: an activation with both unchanged shows it again unread.
    ListData m_read;
    ChangeStamp m_readStamp;
    QString m_readPeriod;
    std::vector<ListSection *> m_sections;
    QMap<int, QLineEdit *> m_boxes;
    QList<HeaderBox> m_boxDefs;
    QMap<int, QRadioButton *> m_options;
    QFormLayout *m_headerForm = nullptr;
    QWidget *m_printMenu = nullptr;
    bool m_leaving = false;
    bool m_sectionButtons = false;
    TabControl *m_tabs = nullptr;
    QMap<int, int> m_tabOf; // section → its tab
    QPushButton *cmdCetak = nullptr, *cmdUbah = nullptr, *cmdHapus = nullptr, *cmdTutup = nullptr, *cmdHelp = nullptr;
};

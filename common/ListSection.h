#pragma once
#include "common/ListPageModel.h"

#include <QMap>
#include <QObject>
#include <QStringList>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

// A criterion of the search: its caption and the field it matches (empty: all rows).
struct ListCriterion
{
    QString caption;
    QString field;
};

// The captions of a section's own Baru, Ubah and Hapus.
struct ListButtonCaptions
{
    QString add = QStringLiteral("&Baru"), edit = QStringLiteral("&Ubah"), remove = QStringLiteral("&Hapus");
};

// What a list window states of one of its sections: what it lists, which
// certificate window opens each form, and the names of its controls.
struct ListSectionDesign
{
    QString title;                  // the section's title
    QMap<QString, QString> editors; // form code listed here → its certificate window
    // objectNames
    QString view, pageSize, page, firstLast, prevNext;
    QString criterion, keyword, search, searchCaption;
    QString selectAll, selectAllCaption, range, rangeCaption, rangeFrom, rangeTo;
    QString rangeBetween = QStringLiteral("s.d."); // the label between the two row numbers
    int printOption = 0;                           // the index of its print option Opt(i)
    QString printCaption;                          // the option's caption; empty: the section has no option
    int startSort = -1;                            // the column sorted by after a load; -1: the number's
    // A section with buttons of its own (payments): Baru opens `newForm`'s
    // window on a new document, Ubah and Hapus act on the section's checked rows.
    // A section with a Baru button only (no editButton) keeps the window's Ubah and Hapus.
    QString newForm;
    QString newButton, newCaption, editButton, editCaption, deleteButton, deleteCaption;
    // Columns and search criteria of its own (empty: the window's).
    std::vector<ListPageModel::ColumnDef> columns{};
    QList<ListCriterion> criteria{};
    // On a window with its sections on tabs: the tab's caption; sections with
    // the same caption share the tab (empty: a tab of its own, by the title).
    QString tab{};

    // A section with the usual names of its place (0, 1, 2 from the top):
    // "txtData<pages>", "txtPage<pages>", "cmdFirstLastPg<pages>",
    // "cmdPrevNextPg<pages>"; "cmbCariLv<search>", "txtCariLv<search>",
    // "cmdCariLv<search>"; the select-all box, the range box and its two
    // bounds of the place (Check1, Check3, Text6, Text7; Check2, Check4, Text8,
    // Text9; Check5, Check6, Text10, Text11) and the search button's caption
    // of the place ("T&ampilkan", "Ta&mpilkan", "Tamp&ilkan").
    // `editors`: the forms it lists with their windows.
    static ListSectionDesign standard(int place, const QString &title, const QString &view, const QString &pages,
                                      const QString &search, int printOption, const QString &printCaption,
                                      const QMap<QString, QString> &editors = {});

    // Buttons of its own whose Baru opens `editor` on a new document of `form`:
    // "cmdBaruLv<name>", "cmdUbahLv<name>" and "cmdHapusLv<name>".
    void ownButtons(const QString &name, const QString &form, const QString &editor,
                    const ListButtonCaptions &captions = {});
};

// One section of a list window: its grid with one page of its rows, the page
// size, the paging buttons and the page caption, the search (criterion and
// keyword), the sort by a column header and the row-range boxes. The rows are
// filtered and sorted in memory: a page change, a search or a sort never reads
// the database. What spans the sections (which rows may be checked together,
// the select-all and range boxes of the others) is the window's business.
class ListSection : public QObject
{
    Q_OBJECT
public:
    ListSection(int index, const ListSectionDesign &design, std::vector<ListPageModel::ColumnDef> columns,
                QList<ListCriterion> criteria, QWidget *parent);

    int index() const { return m_index; }
    const ListSectionDesign &design() const { return m_design; }
    QGroupBox *widget() const { return m_box; }
    // Where the window puts the section's totals.
    QHBoxLayout *totalsLayout() const { return m_totals; }

    // The activation's state: "Semua Data", page size 100, page 1, sorted by the
    // number column ascending, no rows until setRows.
    void reset();
    // The load's state of the search and the sort; the page and its size stay.
    void resetSearchAndSort();
    // "Semua Data" and an empty keyword; the filter the rows shown carry
    // stays until the next page is shown.
    void clearSearchBoxes();
    void setRows(std::shared_ptr<CertificateListRows> rows);
    void release();
    std::shared_ptr<CertificateListRows> rows() const { return m_rows; }

    // Builds the filter from the boxes and shows the current page.
    void refresh();
    int pageCount() const; // of the rows that passed the last filter applied
    int currentPage() const { return m_page; }
    int pageSize() const { return m_pageSize; }
    int sortColumn() const { return m_sortColumn; } // a column of the grid, from 0
    bool descending() const { return m_descending; }
    int filteredCount() const;

    // Handlers.
    void search();             // the search button: the page stays while the rows found reach it
    void firstLast(int index); // 0 first page, 1 last page
    void prevNext(int index);  // 0 previous, 1 next
    bool pageSizeValidate();   // leaving the page size box, or Enter in it
    void headerClicked(int column);
    bool rangeFromValidate();
    bool rangeToValidate();
    // Enables (emptied, on the window colour, in the tab order, focus on the
    // from box) or disables (emptied, on the information colour, out of the tab
    // order) the range boxes.
    void setRangeEnabled(bool enabled);

    ListPageModel *model() const { return m_model; }
    QTableView *view() const { return m_view; }
    QCheckBox *selectAll() const { return m_selectAll; }
    QCheckBox *range() const { return m_range; }
    QLineEdit *rangeFrom() const { return m_from; }
    QLineEdit *rangeTo() const { return m_to; }
    QComboBox *criterion() const { return m_criterion; }
    QLineEdit *keyword() const { return m_keyword; }
    QLineEdit *pageSizeBox() const { return m_pageSizeBox; }
    QLabel *pageLabel() const { return m_pageLabel; }
    QPushButton *searchButton() const { return m_search; }
    QPushButton *newButton() const { return m_new; }
    QPushButton *editButton() const { return m_edit; }
    QPushButton *deleteButton() const { return m_delete; }

signals:
    // A page was shown (or the empty list): the window unchecks the selection boxes.
    void pageShown(int section);
    void rowClicked(int section, int row);

private:
    void build(QWidget *parent);
    QString sortField(int column) const;
    void showPage();
    int normalise(QLineEdit *box) const;

    int m_index;
    ListSectionDesign m_design;
    std::vector<ListPageModel::ColumnDef> m_columns;
    QList<ListCriterion> m_criteria;
    std::shared_ptr<CertificateListRows> m_rows;

    int m_pageSize = 100;
    int m_page = 1;
    int m_sortColumn = 0;
    bool m_descending = false;
    // The filter built from the boxes, and the one the rows carry.
    QString m_field, m_key;
    QString m_appliedField, m_appliedKey;
    bool m_applied = false;

    QGroupBox *m_box = nullptr;
    QHBoxLayout *m_totals = nullptr;
    ListPageModel *m_model = nullptr;
    QTableView *m_view = nullptr;
    QLineEdit *m_pageSizeBox = nullptr, *m_keyword = nullptr, *m_from = nullptr, *m_to = nullptr;
    QLabel *m_pageLabel = nullptr;
    QComboBox *m_criterion = nullptr;
    QPushButton *m_search = nullptr;
    QPushButton *m_new = nullptr, *m_edit = nullptr, *m_delete = nullptr;
    QCheckBox *m_selectAll = nullptr, *m_range = nullptr;
};

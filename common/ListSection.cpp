// Paging, search, sort and the row range of one list section.
#include "common/ListSection.h"

#include <QHeaderView>

#include "common/MsgBox.h"
#include "common/Services.h"

#include "library/core/Scaled.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

namespace {
QString caption(int page, int count)
{
    return QStringLiteral("Halaman %1 Dari %2 Halaman").arg(page).arg(count);
}
} // namespace

ListSection::ListSection(int index, const ListSectionDesign &design, std::vector<ListPageModel::ColumnDef> columns,
                         QList<ListCriterion> criteria, QWidget *parent)
    : QObject(parent), m_index(index), m_design(design), m_columns(std::move(columns)), m_criteria(std::move(criteria))
{
    build(parent);
}

void ListSection::reset()
{
    m_pageSize = 100;
    m_pageSizeBox->setText(QString::number(m_pageSize));
    m_page = 1;
    resetSearchAndSort();
}

void ListSectionDesign::ownButtons(const QString &name, const QString &form, const QString &editor,
                                   const ListButtonCaptions &captions)
{
    editors.insert(form, editor);
    newForm = form;
    newButton = QStringLiteral("cmdBaruLv") + name;
    newCaption = captions.add;
    editButton = QStringLiteral("cmdUbahLv") + name;
    editCaption = captions.edit;
    deleteButton = QStringLiteral("cmdHapusLv") + name;
    deleteCaption = captions.remove;
}

ListSectionDesign ListSectionDesign::standard(int place, const QString &title, const QString &view,
                                              const QString &pages, const QString &search, int printOption,
                                              const QString &printCaption, const QMap<QString, QString> &editors)
{
    static const char *const captions[] = {"T&ampilkan", "Ta&mpilkan", "Tamp&ilkan"};
    ListSectionDesign s;
    s.title = title;
    s.view = view;
    s.pageSize = QStringLiteral("txtData") + pages;
    s.page = QStringLiteral("txtPage") + pages;
    s.firstLast = QStringLiteral("cmdFirstLastPg") + pages;
    s.prevNext = QStringLiteral("cmdPrevNextPg") + pages;
    s.criterion = QStringLiteral("cmbCariLv") + search;
    s.keyword = QStringLiteral("txtCariLv") + search;
    s.search = QStringLiteral("cmdCariLv") + search;
    s.searchCaption = QString::fromLatin1(captions[qBound(0, place, 2)]);
    // Place 2 leaves the pattern because place + 1 would give Check3, the range box of place 0,
    // and place + 3 would give Check5, taken by its own select-all box.
    s.selectAll = QStringLiteral("Check%1").arg(place == 2 ? 5 : place + 1);
    s.selectAllCaption = QStringLiteral("Pilih Semua");
    s.range = QStringLiteral("Check%1").arg(place == 2 ? 6 : place + 3);
    s.rangeCaption = QStringLiteral("Baris :");
    s.rangeFrom = QStringLiteral("Text%1").arg(6 + 2 * place);
    s.rangeTo = QStringLiteral("Text%1").arg(7 + 2 * place);
    s.printOption = printOption;
    s.printCaption = printCaption;
    s.editors = editors;
    return s;
}

void ListSection::clearSearchBoxes()
{
    m_criterion->setCurrentIndex(0);
    m_keyword->clear();
}

// Without a number column the sort falls to column 0; with several, the loop keeps the last one. A
// startSort of 0 or more overrides both.
void ListSection::resetSearchAndSort()
{
    clearSearchBoxes();
    m_descending = false;
    m_sortColumn = 0;
    for (int c = 0; c < int(m_columns.size()); ++c)
        if (m_columns[size_t(c)].column == ListPageModel::Column::NoBukti)
            m_sortColumn = c;
    if (m_design.startSort >= 0)
        m_sortColumn = m_design.startSort;
}

// The rows handed in may not carry the filter applied last, so m_applied is dropped; otherwise
// showPage() would find field and key unchanged and skip setFilter(). Nothing is drawn until
// refresh().
void ListSection::setRows(std::shared_ptr<CertificateListRows> rows)
{
    m_rows = std::move(rows);
    m_applied = false;
}

void ListSection::release()
{
    m_model->clear();
    m_rows.reset();
    m_applied = false;
}

int ListSection::filteredCount() const
{
    return m_rows ? m_rows->RecordCount() : 0;
}

// Rounds up so that a partly filled last page counts: 250 rows at 100 a page give (250 + 99) / 100
// = 3, and 200 rows give 299 / 100 = 2. No rows still count as one page.
int ListSection::pageCount() const
{
    const int n = filteredCount();
    return n == 0 ? 1 : (n + m_pageSize - 1) / m_pageSize;
}

// An empty result means the column has no field to sort by, which headerClicked() and showPage()
// test for. Columns that join two values sort by the first: NpwpAlamat by the NPWP, NamaAlamat by
// the name.
QString ListSection::sortField(int column) const
{
    if (column < 0 || column >= int(m_columns.size()))
        return QString();
    const CertificateListRows::Names names = m_rows ? m_rows->names() : CertificateListRows::Names();
    switch (m_columns[size_t(column)].column) {
    case ListPageModel::Column::NpwpAlamat:
    case ListPageModel::Column::Npwp:
    case ListPageModel::Column::NpwpBursa:
        return names.npwp;
    case ListPageModel::Column::Nama:
    case ListPageModel::Column::NamaAlamat:
        return names.nama;
    case ListPageModel::Column::Alamat:
        return names.alamat;
    case ListPageModel::Column::NoBukti:
        return names.noBukti;
    case ListPageModel::Column::Tanggal:
        return names.date;
    default:
        return QString();
    }
}

void ListSection::refresh()
{
    // The filter from the boxes: "Semua Data" empties the keyword.
    const int c = qMax(0, m_criterion->currentIndex());
    // The combo box index is also the index into m_criteria. An empty combo box reports -1, raised
    // to 0 above, and the size test then yields an empty field.
    m_field = c < m_criteria.size() ? m_criteria.at(c).field : QString();
    if (m_field.isEmpty()) {
        m_keyword->clear();
        m_key.clear();
    } else {
        m_key = m_keyword->text().trimmed();
    }
    showPage();
}

// Sorts, filters and then cuts out the page, because the page offset counts rows in the sorted and
// filtered order. pageShown goes out on every path, also for an empty list, so the window can
// uncheck its selection boxes.
void ListSection::showPage()
{
    if (m_rows) {
        const QString field = sortField(m_sortColumn);
        if (!field.isEmpty())
            m_rows->sort(field, m_descending);
    }
    // The header shows which column the rows are sorted by, and which way.
    QHeaderView *header = m_view->horizontalHeader();
    header->setSortIndicatorShown(!sortField(m_sortColumn).isEmpty());
    header->setSortIndicator(m_sortColumn, m_descending ? Qt::DescendingOrder : Qt::AscendingOrder);
    if (!m_rows || m_rows->totalCount() == 0) {
        m_page = 1;
        m_model->clear();
        m_pageLabel->setText(caption(1, 1));
        emit pageShown(m_index);
        return;
    }
    if (!m_applied || m_field != m_appliedField || m_key != m_appliedKey) {
        m_rows->setFilter(m_field, m_key);
        m_appliedField = m_field;
        m_appliedKey = m_key;
        m_applied = true;
    }
    const int n = m_rows->RecordCount();
    if (n == 0) {
        m_page = 1;
        m_model->clear();
        m_pageLabel->setText(caption(1, 1));
        emit pageShown(m_index);
        return;
    }
    // The page stays while the rows reach it; past their end the rows found
    // start again at page 1, with the search kept.
    if (m_page < 1 || m_page > pageCount())
        m_page = 1;
    m_model->setPage(m_rows, m_pageSize * (m_page - 1), m_pageSize);
    m_pageLabel->setText(caption(m_page, pageCount()));
    emit pageShown(m_index);
}

void ListSection::search()
{
    refresh();
}

// The page count is still that of the filter applied last. If the search boxes were edited since,
// refresh() applies the new filter, and showPage() goes back to page 1 when the target lies past
// the new end.
void ListSection::firstLast(int index)
{
    m_page = index == 0 ? 1 : pageCount();
    refresh();
}

void ListSection::prevNext(int index)
{
    const int count = pageCount();
    if (index == 0 && m_page > 1)
        --m_page;
    else if (index == 1 && m_page < count)
        ++m_page;
    refresh();
}

// Unreadable text counts as 0 and is refused like any value outside 1 to 32767; the last good size
// then returns to the box. The test is done on 64 bits, before the value is narrowed to int.
bool ListSection::pageSizeValidate()
{
    const Scaled::Reading typed = Scaled::readIndonesian(m_pageSizeBox->text(), 0);
    const qint64 v = typed.ok() ? typed.value : 0;
    if (v < 1 || v > 32767) {
        ShowInfo(QStringLiteral("Jumlah Data Per Halaman Harus Lebih Besar Dari Nol"));
        m_pageSizeBox->setText(QString::number(m_pageSize));
        m_pageSizeBox->setFocus();
        return false;
    }
    m_pageSize = int(v);
    m_pageSizeBox->setText(QString::number(m_pageSize));
    // The old page number would point at other rows under the new size: page 3 starts at row 201
    // with 100 a page, at row 101 with 50.
    m_page = 1;
    refresh();
    return true;
}

void ListSection::headerClicked(int column)
{
    if (column < 0 || column >= int(m_columns.size()))
        return;
    using Click = ListPageModel::Click;
    const Click click = m_columns[size_t(column)].click;
    const bool sorts = click == Click::Sort || (click == Click::Auto && !sortField(column).isEmpty());
    if (!sorts && click != Click::Flip)
        return; // the running number and the amounts do not sort
    if (sorts)
        m_sortColumn = column;
    // From the starting ascending order, a first click on the name column therefore sorts it
    // descending, and a second one ascending.
    m_descending = !m_descending; // flips on every click, whichever column
    refresh();
}

void ListSection::setRangeEnabled(bool enabled)
{
    for (QLineEdit *b : {m_from, m_to}) {
        b->clear();
        b->setEnabled(enabled);
        Look::setReadOnly(b, !enabled);
        b->setFocusPolicy(enabled ? Qt::StrongFocus : Qt::NoFocus);
    }
    if (enabled)
        m_from->setFocus();
}

// Text that is not a number, or 0, becomes 1, and a number past the page becomes its last row: on
// a page of 40 rows, 75 turns into 40. The result is written back so the user sees the row used.
int ListSection::normalise(QLineEdit *box) const
{
    const int rows = m_model->rowCount();
    bool ok = false;
    int v = box->text().trimmed().toInt(&ok);
    if (!ok || v == 0)
        v = 1;
    if (v > rows)
        v = rows;
    box->setText(QString::number(v));
    return v;
}

bool ListSection::rangeFromValidate()
{
    if (!m_from->isEnabled())
        return true;
    normalise(m_from);
    // Enter validates while the box still has the focus, and the cursor then moves on to the
    // second bound. A user who has already left for another control is not pulled back.
    if (QApplication::focusWidget() == m_from)
        m_to->setFocus();
    return true;
}

bool ListSection::rangeToValidate()
{
    if (!m_to->isEnabled())
        return true;
    m_model->setAllChecked(false);
    const int from = normalise(m_from);
    const int to = normalise(m_to);
    if (m_range->isChecked()) {
        // The bounds may be typed in either order: 8 to 5 steps by -1 and checks 8, 7, 6 and 5.
        // Typed rows count from 1, the model's from 0. Testing for the end after the check lets 5
        // to 5 mark one row.
        const int step = to < from ? -1 : 1;
        for (int r = from;; r += step) {
            m_model->setChecked(r - 1, true);
            if (r == to)
                break;
        }
    }
    return true;
}

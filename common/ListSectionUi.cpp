// The controls of one list section.
#include "common/Grid.h"
#include "common/ListSection.h"

#include "common/KeyAction.h"
#include "common/ListKeys.h"
#include "common/Services.h"
#include "common/Validation.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {
// Auto-default is off because Enter in a dialog would otherwise press such a button, while here
// Enter has its own meaning in the boxes.
QPushButton *button(const QString &name, const QString &caption, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

QLineEdit *centredBox(const QString &name, int width, QWidget *parent)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setAlignment(Qt::AlignCenter);
    e->setFixedWidth(width);
    return e;
}
} // namespace

// Runs once, from the constructor. Controls come first and their handlers last, so no handler can
// meet a control that is still null. m_new, m_edit and m_delete stay null unless the design names
// them, so users of their getters must test for that.
void ListSection::build(QWidget *parent)
{
    m_box = new QGroupBox(m_design.title, parent);
    auto *top = new QVBoxLayout(m_box);

    // Page size and paging.
    auto *paging = new QHBoxLayout;
    paging->addWidget(new QLabel(QStringLiteral("Jumlah Data Per Halaman :"), m_box));
    m_pageSizeBox = centredBox(m_design.pageSize, 50, m_box);
    ListKeys::number(m_pageSizeBox, true, 4);
    paging->addWidget(m_pageSizeBox);
    paging->addStretch();
    QPushButton *firstLastButtons[2], *prevNextButtons[2];
    const char *pictures[4] = {"|<", "<", ">", ">|"};
    const char *tips[4] = {"Halaman Pertama", "Halaman Sebelumnya", "Halaman Berikutnya", "Halaman Terakhir"};
    // The number in each object name is the index the button later passes to firstLast() or
    // prevNext(). Pictures and tips run in screen order, so index 0 takes entries 0 and 1, and
    // index 1 takes entries 3 and 2.
    for (int i = 0; i < 2; ++i) {
        firstLastButtons[i] = button(QStringLiteral("%1(%2)").arg(m_design.firstLast).arg(i),
                                     QString::fromLatin1(pictures[i == 0 ? 0 : 3]), m_box);
        firstLastButtons[i]->setToolTip(QString::fromLatin1(tips[i == 0 ? 0 : 3]));
        prevNextButtons[i] = button(QStringLiteral("%1(%2)").arg(m_design.prevNext).arg(i),
                                    QString::fromLatin1(pictures[i == 0 ? 1 : 2]), m_box);
        prevNextButtons[i]->setToolTip(QString::fromLatin1(tips[i == 0 ? 1 : 2]));
    }
    m_pageLabel = new QLabel(QStringLiteral("Halaman"), m_box);
    m_pageLabel->setObjectName(m_design.page);
    m_pageLabel->setAlignment(Qt::AlignCenter);
    m_pageLabel->setMinimumWidth(180);
    paging->addWidget(firstLastButtons[0]);
    paging->addWidget(prevNextButtons[0]);
    paging->addWidget(m_pageLabel);
    paging->addWidget(prevNextButtons[1]);
    paging->addWidget(firstLastButtons[1]);
    top->addLayout(paging);

    // The grid: one page, uniform rows, no per-row widget.
    m_model = new ListPageModel(m_columns, this);
    m_view = new QTableView(m_box);
    m_view->setObjectName(m_design.view);
    m_view->setModel(m_model);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The arrows move within the grid; Tab goes on to the search and the buttons.
    m_view->setTabKeyNavigation(false);
    m_view->setWordWrap(false);
    m_view->verticalHeader()->hide();
    m_view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_view->horizontalHeader()->setSectionsClickable(true);
    m_view->horizontalHeader()->setHighlightSections(false);
    const int widths[] = {60, 260, 200, 150, 110, 160, 160};
    // Columns from the seventh on share the last width, so a design may have more columns than the
    // table has entries.
    for (int c = 0; c < int(m_columns.size()); ++c)
        m_view->setColumnWidth(c, widths[qMin(c, 6)]);
    Grid::fitHeaders(m_view);
    for (int c = 0; c < int(m_columns.size()); ++c)
        if (m_columns[size_t(c)].column == ListPageModel::Column::Seq)
            m_view->setColumnHidden(c, true); // what tells rows apart, never shown
    m_view->horizontalHeader()->setStretchLastSection(true);
    m_view->setMinimumHeight(200);
    top->addWidget(m_view);

    // Search and selection.
    auto *bottom = new QHBoxLayout;
    auto *find = new QGroupBox(QStringLiteral("Cari Data"), m_box);
    auto *fl = new QHBoxLayout(find);
    fl->addWidget(new QLabel(QStringLiteral("Kriteria"), find));
    m_criterion = new QComboBox(find);
    m_criterion->setObjectName(m_design.criterion);
    // The entries keep the order of m_criteria, because refresh() uses the combo box index to find
    // the field.
    for (const ListCriterion &c : m_criteria)
        m_criterion->addItem(c.caption);
    ListKeys::noTyping(m_criterion);
    fl->addWidget(m_criterion);
    fl->addWidget(new QLabel(QStringLiteral("Kata Kunci"), find));
    m_keyword = new QLineEdit(find);
    m_keyword->setObjectName(m_design.keyword);
    ListKeys::keyword(m_keyword, 100);
    fl->addWidget(m_keyword, 1);
    m_search = button(m_design.search, m_design.searchCaption, find);
    fl->addWidget(m_search);
    bottom->addWidget(find, 1);

    auto *filter = new QGroupBox(QStringLiteral("Filter Data"), m_box);
    auto *sl = new QHBoxLayout(filter);
    m_selectAll = new QCheckBox(m_design.selectAllCaption, filter);
    m_selectAll->setObjectName(m_design.selectAll);
    m_range = new QCheckBox(m_design.rangeCaption, filter);
    m_range->setObjectName(m_design.range);
    m_from = centredBox(m_design.rangeFrom, 50, filter);
    m_to = centredBox(m_design.rangeTo, 50, filter);
    for (QLineEdit *b : {m_from, m_to})
        ListKeys::number(b, false, 5);
    sl->addWidget(m_selectAll);
    sl->addWidget(m_range);
    sl->addWidget(m_from);
    sl->addWidget(new QLabel(m_design.rangeBetween, filter));
    sl->addWidget(m_to);
    bottom->addWidget(filter);
    top->addLayout(bottom);

    m_totals = new QHBoxLayout;
    if (!m_design.newButton.isEmpty()) {
        m_new = button(m_design.newButton, m_design.newCaption, m_box);
        m_totals->addWidget(m_new);
        // Ubah and Hapus are made as a pair, so a section with an edit button has a delete button
        // and a Baru button too; ListWindow relies on this and tests editButton() alone.
        if (!m_design.editButton.isEmpty()) {
            m_edit = button(m_design.editButton, m_design.editCaption, m_box);
            m_delete = button(m_design.deleteButton, m_design.deleteCaption, m_box);
            m_totals->addWidget(m_edit);
            m_totals->addWidget(m_delete);
        }
    }
    // The window adds its totals to this layout later, after the stretch, which pushes them to the
    // right while the section's own buttons stay left.
    m_totals->addStretch();
    top->addLayout(m_totals);

    // Behaviour.
    Validation::setValidator(m_pageSizeBox, [this] { return pageSizeValidate(); });
    KeyAction::onEnter(m_pageSizeBox, [] { Validation::validatePending(); });
    // Enter steps from the keyword to the criterion and from there to the search button, so a
    // typed keyword can be searched for without the mouse.
    KeyAction::onEnter(m_criterion, [this] { m_search->setFocus(); });
    KeyAction::onEnter(m_keyword, [this] { m_criterion->setFocus(); });
    Validation::setValidator(m_from, [this] { return rangeFromValidate(); });
    Validation::setValidator(m_to, [this] { return rangeToValidate(); });
    KeyAction::onEnter(m_from, [] { Validation::validatePending(); });
    KeyAction::onEnter(m_to, [] { Validation::validatePending(); });
    Validation::onAction(m_search, [this] { search(); });
    // The index is captured by value, since the loop variable is gone by the time of a click.
    for (int i = 0; i < 2; ++i) {
        Validation::onAction(firstLastButtons[i], [this, i] { firstLast(i); });
        Validation::onAction(prevNextButtons[i], [this, i] { prevNext(i); });
    }
    connect(m_view->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int column) { Trap([&] { headerClicked(column); }); });
    // The row sent is counted from 0 within the page shown, not within the whole row set.
    connect(m_view, &QTableView::clicked, this, [this](const QModelIndex &i) { emit rowClicked(m_index, i.row()); });
    // Has to follow the creation of both range boxes, which it touches; they stay closed until the
    // window reacts to the range check box.
    setRangeEnabled(false);
}

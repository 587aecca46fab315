/*
 * Builds and drives a window that lists documents in sections, with header boxes, totals, a print
 * menu and buttons. The constructor lays out the controls from the design; rows come later, when
 * an activation resets the sections and calls load(). That method calls openList() if the change
 * stamp or the period key differs, then hands each section its row set and fills the header. Typed
 * header values pass headerProblem() before saveHeader() stores them, on request or when the
 * window closes.
 */
#include "common/ListWindow.h"

#include "common/AppState.h"
#include "common/BoxWidth.h"
#include "common/Formats.h"
#include "common/Services.h"
#include "common/TabControl.h"
#include "common/TypedChanges.h"
#include "common/Validation.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
QPushButton *button(const char *name, const char *caption, QWidget *parent)
{
    auto *b = new QPushButton(QString::fromUtf8(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}
} // namespace

ListWindow::ListWindow(const Design &design, QWidget *parent)
    : ChildWindow(design.windowName, design.caption, design.helpContext, parent), m_design(design)
{
    setEscapeCloses(true);
    build();
}

ListWindow::~ListWindow() = default;

ListWindow::Design ListWindow::designOf(const QString &listForm, const QString &caption, qint32 helpContext, int family)
{
    Design d;
    d.windowName = QStringLiteral("frm") + listForm;
    d.caption = caption;
    d.helpContext = helpContext;
    d.family = family;
    d.listForm = listForm;
    return d;
}

ListWindow::Design ListWindow::certificateDesignOf(const QString &listForm, const QString &caption, qint32 helpContext,
                                                   int family)
{
    Design d = designOf(listForm, caption, helpContext, family);
    // This index becomes the key of the whole list's print option in m_options, so a section of
    // such a window needs a different printOption, or one would replace the other there.
    d.listPrintOption = 5;
    d.editSetsForm = true;
    d.deleteQuestion = QStringLiteral("Apakah Data Tersebut Akan Dihapus ?");
    return d;
}

// The all-rows entry goes first because clearing the search selects index 0, and its empty field
// turns the filter off.
QList<ListCriterion> ListWindow::criteriaOf(const QList<ListCriterion> &fields)
{
    return QList<ListCriterion>{{QStringLiteral("Semua Data"), QString()}} + fields;
}

// The TH_PAJAK box has an empty label, so build() sets it beside the MS_PAJAK box before it; the
// order of this list therefore matters.
QList<ListWindow::HeaderBox> ListWindow::periodHeader(const PeriodBoxes &b, const QString &alamatField)
{
    return {{b.npwp, QStringLiteral("NPWP"), QStringLiteral("NPWP"), HeaderBox::Format::Npwp},
            {b.nama, QStringLiteral("NmWP"), QStringLiteral("Nama")},
            {b.alamat, alamatField, QStringLiteral("Alamat")},
            {b.masa, QStringLiteral("MS_PAJAK"), QStringLiteral("Zuzo Pajak")},
            {b.tahun, QStringLiteral("TH_PAJAK"), QString()},
            {b.pemb, QStringLiteral("KD_PEMBETULAN_KE"), QStringLiteral("Kode Pembetulan")}};
}

QList<ListWindow::HeaderBox> ListWindow::sectionTotals(int section, int gross, const QString &grossField, int tax,
                                                       const QString &taxField)
{
    return {{gross, grossField, QStringLiteral("Jumlah"), HeaderBox::Format::Amount, section},
            {tax, taxField, QString(), HeaderBox::Format::Amount, section}};
}

QLineEdit *ListWindow::addBox(const HeaderBox &b, QWidget *parent)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QStringLiteral("%1(%2)").arg(m_design.boxArray).arg(b.index));
    Look::setReadOnly(e, true);
    if (b.format == HeaderBox::Format::Amount)
        BoxWidth::amountBox(e);
    else if (b.format == HeaderBox::Format::Npwp)
        BoxWidth::fit(e, BoxWidth::npwp());
    // showHeader() goes through m_boxDefs and finds the control in m_boxes by index, so indexes
    // must be unique within a window: a repeated one would replace the earlier box and leave it
    // unfilled.
    m_boxes.insert(b.index, e);
    m_boxDefs << b;
    return e;
}

// The section number of a header box decides its place: -1 the header, 0 and up the totals line of
// that section, -2 the totals under the sections. A section's index i also identifies it in
// m_sections, m_tabOf, m_read.sections and the signals.
void ListWindow::build()
{
    auto *top = new QVBoxLayout(this);

    // The header: boxes with an empty label share the row of the box before.
    auto *head = new QGroupBox(m_design.headerTitle, this);
    auto *form = new QFormLayout(head);
    m_headerForm = form;
    QHBoxLayout *row = nullptr;
    for (const HeaderBox &b : m_design.header) {
        if (b.section != -1)
            continue;
        if (!row || !b.label.isEmpty()) {
            row = new QHBoxLayout;
            form->addRow(b.label, row);
        }
        row->addWidget(addBox(b, head));
    }
    top->addWidget(head);

    // The sections, one under the other or on tabs.
    TabControl *tabs = m_design.sectionsInTabs ? new TabControl(this) : nullptr;
    if (tabs && !m_design.tabsName.isEmpty())
        tabs->setObjectName(m_design.tabsName);
    m_tabs = tabs;
    QMap<QString, QVBoxLayout *> tabPages;
    for (int i = 0; i < int(m_design.sections.size()); ++i) {
        const ListSectionDesign &sd = m_design.sections[size_t(i)];
        auto *s = new ListSection(i, sd, sd.columns.empty() ? m_design.columns : sd.columns,
                                  sd.criteria.isEmpty() ? m_design.criteria : sd.criteria, this);
        m_sections.push_back(s);
        TypedChanges::exclude(s->widget()); // searching, paging and ticking rows store nothing
        for (const HeaderBox &b : m_design.header) {
            if (b.section != i)
                continue;
            s->totalsLayout()->addWidget(new QLabel(b.label, s->widget()));
            s->totalsLayout()->addWidget(addBox(b, s->widget()));
        }
        if (tabs) {
            // Sections of one tab caption share its page, one under the other.
            const QString caption = sd.tab.isEmpty() ? sd.title : sd.tab;
            // Captions A, B, A over three sections make two tabs, and m_tabOf then maps sections
            // 0, 1 and 2 to tabs 0, 1 and 0. The caption serves as the key for finding a tab
            // again.
            if (!tabPages.contains(caption)) {
                auto *page = new QWidget(tabs);
                tabPages.insert(caption, new QVBoxLayout(page));
                tabs->addTab(page, caption);
            }
            tabPages.value(caption)->addWidget(s->widget(), 1);
            for (int t = 0; t < tabs->count(); ++t)
                if (tabs->tabText(t) == caption)
                    m_tabOf.insert(i, t);
        } else
            top->addWidget(s->widget(), 1);
        connect(s, &ListSection::pageShown, this, [this](int section) { pageShown(section); });
        connect(s, &ListSection::rowClicked, this, [this](int section, int r) { Trap([&] { rowClick(section, r); }); });
        // toggled also fires when code changes the box, so the selection rules run then too; code
        // that does not want them has to block the signals, as resetTab() does.
        connect(s->selectAll(), &QCheckBox::toggled, this,
                [this, i](bool on) { Trap([&] { selectAllChanged(i, on); }); });
        connect(s->range(), &QCheckBox::toggled, this, [this, i](bool on) { Trap([&] { rangeChanged(i, on); }); });
        if (s->newButton())
            Validation::onAction(s->newButton(), [this, i] { sectionNew(i); });
        if (s->editButton()) {
            m_sectionButtons = true;
            Validation::onAction(s->editButton(), [this, i] { sectionEdit(i); });
            Validation::onAction(s->deleteButton(), [this, i] { sectionDelete(i); });
        }
    }
    if (tabs) {
        top->addWidget(tabs, 1);
        connect(tabs, &TabControl::tabLeft, this, [this](int left, int) { Trap([&] { onTabLeft(left); }); });
    }

    auto *totals = new QFormLayout;
    for (const HeaderBox &b : m_design.header)
        if (b.section == -2)
            totals->addRow(b.label, addBox(b, this));
    top->addLayout(totals);

    // Print options and buttons.
    auto *bottom = new QHBoxLayout;
    m_printMenu = new QWidget(this);
    TypedChanges::exclude(m_printMenu);
    auto *menu = new QVBoxLayout(m_printMenu);
    menu->setContentsMargins(0, 0, 0, 0);
    menu->addWidget(new QLabel(QStringLiteral("Menu Cetak :"), m_printMenu));
    auto *group = new QButtonGroup(this);
    auto option = [&](int index, const QString &caption, const QString &name) {
        auto *o = new QRadioButton(caption, m_printMenu);
        o->setObjectName(name.isEmpty() ? QStringLiteral("Opt(%1)").arg(index) : name);
        group->addButton(o);
        m_options.insert(index, o);
        menu->addWidget(o);
    };
    for (const ListSectionDesign &s : m_design.sections)
        if (!s.printCaption.isEmpty())
            option(s.printOption, s.printCaption, QString());
    // A list without a print menu prints itself.
    if (!m_design.listPrintCaption.isEmpty() || !m_options.isEmpty())
        option(m_design.listPrintOption, m_design.listPrintCaption, m_design.listPrintName);
    else
        m_printMenu->hide();
    bottom->addWidget(m_printMenu, 1);
    cmdCetak = button("cmdCetak", "&Cetak", this);
    cmdUbah = button(m_design.editName.toLatin1().constData(), "&Ubah", this);
    cmdHapus = button(m_design.deleteName.toLatin1().constData(), "", this);
    cmdHapus->setText(m_design.deleteCaption);
    cmdTutup = button("cmdTutup", "&Tutup", this);
    cmdHelp = button("cmdHelp", "", this);
    cmdHelp->setText(m_design.helpCaption);
    for (QPushButton *b : {cmdCetak, cmdUbah, cmdHapus, cmdTutup, cmdHelp})
        bottom->addWidget(b, 0, Qt::AlignBottom);
    top->addLayout(bottom);

    Validation::onAction(cmdCetak, [this] { cmdCetak_Click(); });
    Validation::onAction(cmdUbah, [this] { cmdUbah_Click(); });
    Validation::onAction(cmdHapus, [this] { cmdHapus_Click(); });
    // Closing and help are exempt from validation, so a refused page size does not have to be
    // corrected first.
    Validation::setCausesValidation(cmdTutup, false);
    Validation::setCausesValidation(cmdHelp, false);
    connect(cmdTutup, &QPushButton::clicked, this, [this] { closeWindow(); });
    // Sections with buttons of their own: no buttons for the whole list.
    cmdUbah->setVisible(!m_sectionButtons);
    cmdHapus->setVisible(!m_sectionButtons);
    connect(cmdHelp, &QPushButton::clicked, this, [this] { showHelp(); });
}

// Read from the shared period on each call and not kept here, so load() notices when the period
// has changed. Text that is no number gives 0.
int ListWindow::month() const
{
    return App().period(m_design.family).masa->toInt();
}
int ListWindow::year() const
{
    return App().period(m_design.family).tahun->toInt();
}
int ListWindow::revision() const
{
    return App().period(m_design.family).pemb->toInt();
}
bool ListWindow::editable() const
{
    return *App().period(m_design.family).edit;
}

void ListWindow::onActivate()
{
    Form_Activate();
}

// The sections are reset before load(), whose refresh then shows them in that state. In a revision
// that is not editable, Ubah turns into Lihat and Hapus is disabled.
void ListWindow::Form_Activate()
{
    m_leaving = false;
    for (ListSection *s : m_sections)
        s->reset();
    const bool edit = editable();
    cmdUbah->setText(edit ? QStringLiteral("&Ubah") : QStringLiteral("&Lihat"));
    cmdHapus->setEnabled(edit);
    for (ListSection *s : m_sections) {
        if (!s->editButton())
            continue; // a Baru alone stays: its window saves nothing in an older revision
        s->newButton()->setEnabled(edit);
        s->deleteButton()->setEnabled(edit);
        s->editButton()->setText(edit ? s->design().editCaption : QStringLiteral("&Lihat"));
    }
    if (m_tabs)
        m_tabs->setCurrentIndex(0);
    load(false);
    // The entry mode is back to new: a certificate opened later is a new one
    // unless Ubah hands one over.
    App().setEntryModeNew();
    cmdUbah->setFocus();
}

// The page number and size stay, and showPage() returns to page 1 if the rows no longer reach that
// page. The data is read again whatever the stamp says.
void ListWindow::reload()
{
    for (ListSection *s : m_sections)
        s->resetSearchAndSort();
    load(true);
}

void ListWindow::load(bool force)
{
    // Read again unless nothing was written since the last read of this period.
    const ChangeStamp stamp = ChangeStamp::now();
    // The key names what was read, so another NPWP, month, year, revision or readKey() forces a
    // new read even if nothing was written. The separators keep neighbouring values from running
    // together.
    const QString period = QStringLiteral("%1|%2|%3|%4").arg(App().strNPWP).arg(month()).arg(year()).arg(revision()) +
                           QLatin1Char('|') + readKey();
    if (force || m_read.sections.empty() || !(stamp == m_readStamp) || period != m_readPeriod) {
        // Emptied before the read: if openList() throws, m_read.sections is empty and the next
        // load reads again instead of showing the old rows.
        releaseRows();
        m_read = openList();
        // The loop further down indexes the row sets by section, so there must be one for each.
        // With three sections and two sets returned, a null third is added and then replaced by an
        // empty set, as is any null from openList().
        for (size_t i = m_read.sections.size(); i < m_sections.size(); ++i)
            m_read.sections.push_back(nullptr);
        for (auto &rows : m_read.sections)
            if (!rows)
                rows = std::make_shared<CertificateListRows>();
        // The stamp was taken before openList(), so a write that lands during the read makes the
        // next comparison differ and the rows are read again.
        m_readStamp = stamp;
        m_readPeriod = period;
    }
    for (size_t i = 0; i < m_sections.size(); ++i) {
        // Rows kept from an earlier load may still carry a sort from then, so the order is reset
        // before the section gets them.
        m_read.sections[i]->resetOrder();
        m_sections[i]->setRows(m_read.sections[i]);
    }
    showHeader(m_read.header);
    for (ListSection *s : m_sections)
        s->refresh();
    uncheckSelectionBoxes();
    disableAllRanges();
}

void ListWindow::showHeader(const QHash<QString, QVariant> &header)
{
    for (const HeaderBox &b : m_boxDefs) {
        // A field the header lacks gives an empty QVariant, which reads as empty text, or as 0 for
        // an amount.
        const QVariant v = header.value(b.field);
        QString text;
        switch (b.format) {
        case HeaderBox::Format::Text:
            text = v.toString();
            break;
        case HeaderBox::Format::Npwp:
            text = Fmt::npwp(v.toString());
            break;
        case HeaderBox::Format::Amount:
            text = Fmt::amount(v.toLongLong());
            break;
        }
        m_boxes.value(b.index)->setText(text);
    }
    headerShown(header);
    clearTypedChanges(); // the stored header replaces what was typed
}

// The row sets are shared between m_read and the sections, so both have to let go before the
// memory can be freed. The emptied m_read also makes the next load() read again.
void ListWindow::releaseRows()
{
    for (ListSection *s : m_sections)
        s->release();
    m_read = ListData();
}

// The default accepts the header: an empty text means no problem. The caller must pass a valid
// pointer, as *focus is written in any case.
QString ListWindow::headerProblem(QWidget **focus) const
{
    *focus = nullptr;
    return QString();
}

bool ListWindow::canSaveTypedWork() const
{
    // An older revision's header is checked but never stored.
    return hasTypedHeader() && editable() && !m_leaving;
}

bool ListWindow::saveTypedWork()
{
    QWidget *focus = nullptr;
    if (const QString problem = headerProblem(&focus); !problem.isEmpty()) {
        ShowInfo(problem);
        if (focus)
            focus->setFocus();
        return false;
    }
    saveHeader();
    return true;
}

// True lets the window close. A header without typed changes, or a close already meant to drop
// them, passes at once; a problem is left to closeWithoutSaving(). Otherwise saveHeader() runs,
// except in a revision that is not editable, where the window closes without storing the typed
// text.
bool ListWindow::onQueryUnload()
{
    if (!hasTypedHeader() || closingWithoutSaving())
        return true;
    QWidget *focus = nullptr;
    const QString problem = headerProblem(&focus);
    // Leaving for a document window skips the check, but a header that would
    // not pass it is not stored either.
    if (m_leaving && !problem.isEmpty())
        return true;
    if (!problem.isEmpty())
        return closeWithoutSaving(problem, focus);
    // Not stored: the window stays with what was typed.
    return !editable() || Trap([this] { saveHeader(); });
}

void ListWindow::onUnload()
{
    releaseRows();
}

// Without tabs this is the whole list of sections. With sections 0 and 2 on tab 0 and section 1 on
// tab 1, showing tab 0 returns sections 0 and 2, in window order.
QList<ListSection *> ListWindow::actingSections() const
{
    QList<ListSection *> out;
    for (ListSection *s : m_sections)
        if (!m_tabs || m_tabOf.value(s->index()) == m_tabs->currentIndex())
            out << s;
    return out;
}

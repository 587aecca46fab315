/*
 * Gathers in two pages what a return is to be created or opened with: mode and family first, then
 * month and revision. Form_Load sets the defaults, and Form_Activate enables the family options
 * according to the menu rights. Next looks up the latest revision for the chosen family and month
 * and proposes it on the second page. Finish writes the mode and the form code into AppState and
 * calls SetSPT, which gets this window as a SettingWizard and so has access to the period,
 * revision and family. m_family links each family number to its option and is filled while the
 * first page is built.
 */
#include "profile/frmSettingSPT.h"

#include "common/AppState.h"
#include "common/KeyRules.h"
#include "common/MsgBox.h"
#include "common/Services.h"
#include "common/Validation.h"
#include "library/core/Clock.h"
#include "library/core/MenuCatalog.h"
#include "library/documents/ReturnFamily.h"
#include "library/documents/ReturnIndex.h"

#include <QButtonGroup>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
// The family options in the order the wizard tests them.
constexpr int OptionOrder[] = {4, 15, 21, 22, 23};

QLabel *label(const char *name, const QString &text, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

QPushButton *button(const char *name, const QString &caption, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

// A page of the wizard: its frame over its buttons, on the right.
void layOut(QWidget *page, QWidget *frame, std::initializer_list<QPushButton *> buttons)
{
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    for (QPushButton *b : buttons)
        row->addWidget(b);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(frame);
    layout->addLayout(row);
}
} // namespace

frmSettingSPT::frmSettingSPT(QWidget *parent)
    : ChildWindow(QStringLiteral("frmSettingSPT"), QStringLiteral("Setting Surat Pemberitahuan (SPT) RAr Ivad"),
                  HelpContext, parent)
{
    ssTabNewWizard = new QTabWidget(this);
    ssTabNewWizard->setObjectName(QStringLiteral("ssTabNewWizard"));
    // The pages are created without a parent; addTab hands them to the tab widget, which then owns
    // them.
    auto *page0 = new QWidget;
    auto *page1 = new QWidget;
    ssTabNewWizard->addTab(page0, QStringLiteral("&Jenis Pajak"));
    ssTabNewWizard->addTab(page1, QStringLiteral("&Zuzo Pajak"));
    // Both builders have to run before the connections below, which use the buttons and the Text1
    // box created there.
    buildFirstTab(page0);
    buildSecondTab(page1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(ssTabNewWizard);

    for (QPushButton *b : {cmdCancelWizard, cmdBack, cmdCancelAll})
        Validation::setCausesValidation(b, false);
    connect(cmdLanjutkan, &QPushButton::clicked, this, [this] { cmdLanjutkan_Click(); });
    connect(ssTabNewWizard, &QTabWidget::tabBarDoubleClicked, this, [this] { cmdLanjutkan_Click(); });
    connect(cmdBack, &QPushButton::clicked, this, [this] { cmdBack_Click(); });
    connect(cmdCancelWizard, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(cmdCancelAll, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    Validation::onAction(cmdFinish, [this] { cmdFinish_Click(); });
    Validation::setValidator(Text1, [this] { return Text1_Validate(); });

    // The two mode options have topics of their own.
    setHelpContext(Option12, 10034);
    setHelpContext(Option13, 10035);
}

QRadioButton *frmSettingSPT::option(const char *name, const QString &caption, QWidget *parent)
{
    auto *o = new QRadioButton(caption, parent);
    o->setObjectName(QString::fromLatin1(name));
    return o;
}

void frmSettingSPT::buildFirstTab(QWidget *page)
{
    auto *frame = new QGroupBox(page);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto *image = label("Image1", QString(), frame);
    image->setPixmap(style()->standardIcon(QStyle::SP_FileDialogDetailedView).pixmap(32, 32));
    auto *heading = new QVBoxLayout;
    heading->addWidget(label("Label3", QStringLiteral("Setting SPT"), frame));
    heading->addWidget(label("Label2", QStringLiteral("Pajak Penghasilan Zuzo"), frame));
    auto *top = new QHBoxLayout;
    top->addWidget(image);
    top->addLayout(heading, 1);

    // Radio buttons with the same parent exclude one another, so the mode options get a box of
    // their own; picking a mode then leaves the chosen family alone.
    auto *modes = new QGroupBox(frame);
    modes->setObjectName(QStringLiteral("Frame3"));
    Option12 = option("Option12", QStringLiteral("Buat SPT &Baru"), modes);
    Option13 = option("Option13", QStringLiteral("Buka SPT Yang &Ada"), modes);
    auto *modeRow = new QHBoxLayout(modes);
    modeRow->addWidget(Option12);
    modeRow->addWidget(Option13);

    // The family options form a group of their own, which starts with none chosen.
    m_families = new QButtonGroup(this);
    auto *familyColumn = new QVBoxLayout;
    const std::pair<const char *, std::pair<int, QString>> families[] = {
        {"Option5", {21, QStringLiteral("Pasal 2&1 Dan Atau Pasal 26")}},
        {"Option6", {22, QStringLiteral("Pasal 2&2")}},
        {"Option7", {23, QStringLiteral("Pasal 2&3 Dan Atau Pasal 26")}},
        {"Option3", {4, QStringLiteral("Pasal &4 Ayat 2")}},
        {"Option4", {15, QStringLiteral("Pasal 1&5")}},
    };
    for (const auto &[name, family] : families) {
        QRadioButton *o = option(name, family.second, frame);
        m_families->addButton(o);
        // Every number in OptionOrder needs an entry here: selectedPasal uses the looked-up
        // pointer without a null check, and Form_Activate builds the menu key from the number.
        m_family.insert(family.first, o);
        familyColumn->addWidget(o);
    }
    auto *frameLayout = new QVBoxLayout(frame);
    frameLayout->addLayout(top);
    frameLayout->addWidget(modes);
    frameLayout->addLayout(familyColumn);

    cmdCancelWizard = button("cmdCancelWizard", QStringLiteral("&Cancel"), page);
    cmdLanjutkan = button("cmdLanjutkan", QStringLiteral("&Next"), page);
    layOut(page, frame, {cmdCancelWizard, cmdLanjutkan});
}

void frmSettingSPT::buildSecondTab(QWidget *page)
{
    auto *frame = new QGroupBox(page);
    frame->setObjectName(QStringLiteral("Frame2"));
    auto *image = label("Image2", QString(), frame);
    image->setPixmap(style()->standardIcon(QStyle::SP_FileDialogInfoView).pixmap(32, 32));
    auto *instruction =
        label("Label7",
              QStringLiteral("Tentukan Zuzo Pajak dan Tahun Pajak Yang Diinginkan. Untuk Zuzo Pajak Hanya "
                             "Bila Anda Telah Memilih Jenis Pajak Penghasilan Zuzo"),
              frame);
    instruction->setWordWrap(true);
    auto *top = new QHBoxLayout;
    top->addWidget(image);
    auto *heading = new QVBoxLayout;
    heading->addWidget(label("Label8", QStringLiteral("Zuzo Pajak"), frame));
    heading->addWidget(instruction);
    top->addLayout(heading, 1);

    DTPicker4 = new QDateEdit(frame);
    DTPicker4->setObjectName(QStringLiteral("DTPicker4"));
    DTPicker4->setLocale(QLocale(QLocale::Indonesian, QLocale::Indonesia));
    DTPicker4->setDisplayFormat(QStringLiteral("MMMM - yyyy"));
    KeyRules::enterAsTab(DTPicker4);
    Text1 = new QLineEdit(QStringLiteral("0"), frame);
    Text1->setObjectName(QStringLiteral("Text1"));
    KeyRules::apply(Text1, KeyRules::DigitsOnly, 2);
    Text1->setAlignment(Qt::AlignCenter);
    Text1->installEventFilter(this);
    auto *fields = new QHBoxLayout;
    fields->addWidget(label("Label10(0)", QStringLiteral("Zuzo Pajak"), frame));
    fields->addWidget(DTPicker4, 1);
    fields->addWidget(label("Label10(1)", QStringLiteral("Pembetulan ke"), frame));
    fields->addWidget(Text1);
    auto *frameLayout = new QVBoxLayout(frame);
    frameLayout->addLayout(top);
    frameLayout->addLayout(fields);

    cmdBack = button("cmdBack", QStringLiteral("Bac&k"), page);
    cmdCancelAll = button("cmdCancelAll", QStringLiteral("Canc&el"), page);
    cmdFinish = button("cmdFinish", QStringLiteral("&Finish"), page);
    layOut(page, frame, {cmdBack, cmdCancelAll, cmdFinish});
}

void frmSettingSPT::Form_Load()
{
    Trap([this] {
        ssTabNewWizard->setCurrentIndex(0);
        Option12->setChecked(true);
        // The month before today's.
        const QDate today = Clock::today();
        // Going back from January also changes the year: January 2024 gives 1 December 2023, May
        // 2024 gives 1 April 2024. Day 1 exists in every month, whereas keeping the day would turn
        // 31 March into an invalid 31 February.
        const QDate previous =
            today.month() == 1 ? QDate(today.year() - 1, 12, 1) : QDate(today.year(), today.month() - 1, 1);
        DTPicker4->setDate(previous);
    });
}

void frmSettingSPT::Form_Activate()
{
    Trap([this] {
        const QStringList keys = MenuCatalog::rightsKeys();
        for (auto it = m_family.cbegin(); it != m_family.cend(); ++it) {
            // Positions in bHakMenu count from 1, while indexOf counts from 0: a key at index 4
            // reads entry 5. A key that is not found gives -1 + 1 = 0, which fails the test below
            // and disables the option, as does a number beyond the end of the table.
            const int no = int(keys.indexOf(QStringLiteral("mnuPPh%1").arg(it.key()))) + 1;
            it.value()->setEnabled(no >= 1 && no < int(App().bHakMenu.size()) && App().bHakMenu[size_t(no)]);
        }
    });
}

bool frmSettingSPT::Text1_Validate()
{
    // An empty box is turned into revision 0 instead of being rejected, so this validator lets the
    // focus move on in each case.
    if (Text1->text().trimmed().isEmpty())
        Text1->setText(QStringLiteral("0"));
    return true;
}

bool frmSettingSPT::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Text1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // The revision is tidied before the focus goes to Finish. Returning true keeps Qt from
        // also handling Tab, which would move the focus a second time. Shift+Tab arrives as
        // Key_Backtab and takes the normal way.
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab) {
            Text1_Validate();
            cmdFinish->setFocus();
            return true;
        }
    }
    return ChildWindow::eventFilter(watched, event);
}

int frmSettingSPT::selectedPasal() const
{
    // The group allows one checked option at a time, so at most one number matches. The 0 for no
    // choice goes to ReturnFamily::byPasal like any other number, and the callers show the
    // no-family message when that returns null.
    for (int pasal : OptionOrder)
        if (m_family.value(pasal)->isChecked())
            return pasal;
    return 0;
}

void frmSettingSPT::cmdLanjutkan_Click()
{
    Trap([this] {
        const ReturnFamily *family = ReturnFamily::byPasal(selectedPasal());
        if (!family) {
            ShowInfo(ReturnSettingText::noFamily());
            showFirstTab();
            return;
        }
        const QDate d = DTPicker4->date();
        ssTabNewWizard->setCurrentIndex(1);
        // The proposal holds for the month in the date box at this moment. A latest revision of 2
        // shows "2"; a negative result shows "0". The page has already changed, so if the lookup
        // fails the second page is open with the earlier revision.
        const int latest = ReturnIndex::latest(App().strNPWP, family->kdForm, d.month(), d.year());
        Text1->setText(QString::number(latest < 0 ? 0 : latest));
    });
}

void frmSettingSPT::cmdBack_Click()
{
    showFirstTab();
}

void frmSettingSPT::cmdCancel_Click()
{
    closeWindow();
}

void frmSettingSPT::cmdFinish_Click()
{
    Trap([this] {
        AppState &s = App();
        // The mode is stored before the family is checked. Without a family the method stops with
        // strModeSetting already changed but strKdForm as it was; with neither mode chosen it ends
        // silently and changes nothing.
        if (Option12->isChecked())
            s.strModeSetting = QStringLiteral("New");
        else if (Option13->isChecked())
            s.strModeSetting = QStringLiteral("Open");
        else
            return;
        const ReturnFamily *family = ReturnFamily::byPasal(selectedPasal());
        if (!family) {
            ShowInfo(ReturnSettingText::noFamily());
            showFirstTab();
            return;
        }
        // Mode and form code are global state and have to be in place before SetSPT starts. The
        // window is not closed here; SetSPT can do that through closeWizard.
        s.strKdForm = family->kdForm;
        SetSPT(*this);
    });
}

QDate frmSettingSPT::periodDate() const
{
    return DTPicker4->date();
}

QString frmSettingSPT::revisionText() const
{
    return Text1->text();
}

void frmSettingSPT::showFirstTab()
{
    // Only the page changes; the options, the date and the revision keep what was entered.
    ssTabNewWizard->setCurrentIndex(0);
}

void frmSettingSPT::closeWizard()
{
    closeWindow();
}

void frmSettingSPT::runWithWaitCursor(const std::function<void()> &work)
{
    // The destructor of wait ends the hourglass, so it has to be a named local: a temporary would
    // be gone before work runs.
    WaitCursor wait;
    work();
}

/*
 * Builds the certificate window's common frame and runs its opening, date and number steps. The
 * constructor lays out the header and reserves a place for the grid; a derived window then calls
 * finishLayout, and only after that do the remarks, the words line and the buttons exist. The
 * first activation runs startStep, which makes a draft or opens the stored record and fills the
 * boxes from its row. From then on the date and number checks pass accepted values to m_record.
 * The period and the kind are read from the application state at each call, not copied into the
 * window.
 */
#include "common/CertificateWindow.h"

#include "common/AppState.h"
#include "common/Formats.h"
#include "common/KeyAction.h"
#include "common/NpwpEdit.h"
#include "common/Services.h"
#include "common/Validation.h"

#include "common/NamedButton.h"
#include "library/core/Clock.h"
#include "library/core/LibraryError.h"
#include "library/core/cTerbilang.h"
#include "library/documents/CertificateRecord.h"
#include "library/documents/NoBukti.h"

#include <QApplication>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// The empty m_cellsLayout is added right after the header, so a grid put into it later still lands
// above the remarks and buttons. makeRecord is pure virtual and cannot be called from here, so the
// record waits for the first activation.
CertificateWindow::CertificateWindow(const Design &design, QWidget *parent)
    : ChildWindow(design.windowName, design.caption, design.helpContext, parent), m_design(design)
{
    setEscapeCloses(true);
    m_top = new QVBoxLayout(this);
    buildHeader();
    m_cellsLayout = new QVBoxLayout;
    m_top->addLayout(m_cellsLayout);
}

// Defined here and not in the header because the unique_ptr members hold classes the header only
// declares; their destructors need the full types included above.
CertificateWindow::~CertificateWindow() = default;

void CertificateWindow::buildHeader()
{
    auto *row = new QHBoxLayout;
    auto *left = new QGroupBox(m_design.titles.left, this);
    buildLeftBlock(left);
    row->addWidget(left);
    auto *right = new QGroupBox(m_design.titles.right, this);
    buildRightBlock(right);
    row->addWidget(right);
    m_top->addLayout(row);

    // The period, the number and the date under the two blocks.
    const Boxes &b = m_design.boxes;
    // A template copied for the three period boxes: with the setter off, leaving one of them
    // writes nothing to the record. A change here reaches all three.
    Cell locked;
    locked.locked = true;
    locked.setter = false;
    locked.enterValidates = false;
    locked.kind = CellKind::Plain;
    auto *form = new QFormLayout;
    auto *period = new QHBoxLayout;
    for (auto [index, field] : {std::pair{b.masa, "MS_PAJAK"}, std::pair{b.tahun, "TH_PAJAK"}}) {
        Cell c = locked;
        c.field = QString::fromLatin1(field);
        period->addWidget(addBox(index, c, this));
    }
    Cell pemb = locked;
    pemb.field = QStringLiteral("KD_PEMBETULAN_KE");
    period->addWidget(new QLabel(QStringLiteral("Kode Pembetulan"), this));
    period->addWidget(addBox(b.pemb, pemb, this));
    form->addRow(QStringLiteral("Zuzo Pajak"), period);
    // checkNumberBox hands the number over itself, after composing it and looking it up, so a
    // number in use does not reach the record through this cell.
    Cell number;
    number.field = QStringLiteral("NoBukti");
    number.maxLength = 30;
    number.setter = false; // the number box has a check of its own
    form->addRow(QStringLiteral("Nomor Bukti"), addBox(b.number, number, this));
    datePicker = new QDateEdit(this);
    datePicker->setObjectName(m_design.names.datePicker);
    datePicker->setCalendarPopup(true);
    datePicker->setDisplayFormat(m_design.dateFormat.isEmpty() ? RegionalSettings::shortDateFormat()
                                                               : m_design.dateFormat);
    form->addRow(m_design.dateLabel, datePicker);
    m_top->addLayout(form);

    setTyped(false);
    Validation::setValidator(datePicker, [this] { return datePicker_Validate(); });
    KeyAction::onEnterOrTab(datePicker, [] { Validation::validatePending(); });
    // The signal also fires when code calls setDate. It arrives before setDate returns, so raising
    // m_settingDate around that call is enough to keep the hook quiet. A picker set to the date it
    // already shows emits nothing.
    connect(datePicker, &QDateEdit::dateChanged, this, [this](const QDate &d) {
        if (!m_settingDate)
            Trap([&] { dateChanged(d); });
    });
}

void CertificateWindow::finishLayout()
{
    Cell remarks;
    remarks.field = QStringLiteral("INVOICE");
    remarks.maxLength = 100;
    // Evaluated when the box is left, not here, where the buttons are still null. isHidden asks
    // whether the button itself was hidden, whatever the state of its parents.
    remarks.next = [this]() -> QWidget * {
        if (m_design.remarksToPrint && !cmdSimpan->isEnabled() && !cmdCetak->isHidden())
            return cmdCetak;
        return saveOrClose();
    };
    auto *form = new QFormLayout;
    // A words box of the array can be found through txtFld, but it has no field and so shows
    // nothing from the row. The separate line takes focus by click only, which keeps it out of the
    // Tab order while its text can still be selected.
    if (m_design.wordsBox >= 0) {
        Cell words;
        words.locked = true;
        words.setter = false;
        words.enterValidates = false;
        wordsLine = addBox(m_design.wordsBox, words, this);
    } else {
        wordsLine = new QLineEdit(this);
        wordsLine->setObjectName(m_design.names.words);
        Look::setReadOnly(wordsLine, true);
        wordsLine->setFocusPolicy(Qt::ClickFocus);
    }
    form->addRow(QStringLiteral("Terbilang"), wordsLine);
    form->addRow(QStringLiteral("Keterangan"), addBox(m_design.remarks, remarks, this));
    m_top->addLayout(form);

    auto *buttons = new QHBoxLayout;
    const Names &n = m_design.names;
    newButton = namedButton(n.newDraft, "&Baru", this);
    newButton->hide();
    cmdSimpan = namedButton(n.save, "&Simpan", this);
    cmdCetak = namedButton(QStringLiteral("cmdCetak"), "&Cetak", this);
    cmdCetak->hide();
    closeButton = namedButton(n.close, "&Tutup", this);
    helpButton = namedButton(n.help, "&Help", this);
    buttons->addStretch();
    for (QPushButton *b : {newButton, cmdSimpan, cmdCetak, closeButton, helpButton})
        buttons->addWidget(b);
    m_top->addLayout(buttons);
    Validation::onAction(cmdSimpan, [this] { cmdSimpan_Click(); });
    Validation::onAction(cmdCetak, [this] { cmdCetak_Click(); });
    // Closing and help skip the validation, so a value that would be refused does not hold the
    // user in the box.
    Validation::setCausesValidation(closeButton, false);
    Validation::setCausesValidation(helpButton, false);
    connect(closeButton, &QPushButton::clicked, this, [this] { cmdTutup_Click(); });
    connect(helpButton, &QPushButton::clicked, this, [this] { showHelp(); });
    connect(newButton, &QPushButton::clicked, this, [this] { Trap([this] { cmdBaru_Click(); }); });
}

// The keyboard order has to come last, since it uses the remarks box and the buttons that
// finishLayout() creates.
void CertificateWindow::finishLayout(QLayout *grid, const QList<QWidget *> &cells)
{
    m_cellsLayout->addLayout(grid);
    finishLayout();
    tabChain(QList<QWidget *>(cells) << txtFld(m_design.remarks));
}

// Links neighbours from front to back: for A, B, C it calls (A, B) and then (B, C). Another
// sequence of calls could pull a widget out of its place again. The listed boxes must already
// exist, because txtFld returns null for a number without a box.
void CertificateWindow::tabChain(const QList<QWidget *> &cells)
{
    const Boxes &b = m_design.boxes;
    QList<QWidget *> order;
    if (mskNPWP)
        order << mskNPWP << txtFld(b.nama) << txtFld(b.alamat);
    order << mskNPWPLT << txtFld(b.nameLT) << txtFld(b.addressLT) << txtFld(b.number) << datePicker << cells
          << cmdSimpan << closeButton << helpButton;
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

int CertificateWindow::month() const
{
    return App().period(m_design.family).masa->toInt();
}
int CertificateWindow::year() const
{
    return App().period(m_design.family).tahun->toInt();
}
int CertificateWindow::revision() const
{
    return App().period(m_design.family).pemb->toInt();
}

int CertificateWindow::kind() const
{
    switch (m_design.kindFrom) {
    case KindFrom::JenisBukti:
        return App().intJenisBukti;
    case KindFrom::JenisBukti2:
        return App().intJenisBukti2;
    case KindFrom::None:
        break;
    }
    return 0;
}

// A window whose kindFrom is None has kind 0, so with the default swapKind of 3 it does not swap
// even when partySwap is set.
bool CertificateWindow::swapped() const
{
    return m_design.partySwap && kind() == m_design.swapKind;
}

// The validity test matters because an invalid QDate reports year 0 and month 0, which would match
// a period that reads as zeros.
bool CertificateWindow::dateInPeriod(const QDate &d) const
{
    return d.isValid() && d.year() == year() && d.month() == month();
}

// For a period of month 3 with today on 10 April, the result is 1 March of the period's year; with
// today on 10 March of that year it is today. A month outside 1 to 12 gives an invalid date.
QDate CertificateWindow::startDate() const
{
    const QDate today = Clock::today();
    return dateInPeriod(today) ? today : QDate(year(), month(), 1);
}

bool CertificateWindow::editable() const
{
    return *App().period(m_design.family).edit;
}

void CertificateWindow::warnSave(const QString &text) const
{
    MsgBox(text, MsgButtons::Ok, MsgIcon::Exclamation, QStringLiteral("PERINGATAN"));
}

// A disabled button cannot take the focus, so the close button stands in for it.
QWidget *CertificateWindow::saveOrClose() const
{
    return cmdSimpan->isEnabled() ? static_cast<QWidget *>(cmdSimpan) : closeButton;
}

void CertificateWindow::onFirstActivate()
{
    startStep(); // once per showing: a later activation keeps what was typed
}

// In new mode with a period that is not editable, m_record may stay null, so the steps after the
// branch test it before use. The boxes are refreshed before the words, which are spelled from a
// box's text, and the typed changes are cleared last, after everything shown here has been
// written.
void CertificateWindow::startStep()
{
    AppState &s = App();
    const bool editable = this->editable();
    cmdSimpan->setEnabled(editable);
    for (int i : {counterpartyName(), counterpartyAddress()})
        Look::setReadOnly(txtFld(i), true); // locked again; the tab stops stay as they were
    arrangeParties();
    m_words = std::make_unique<cTerbilang>();
    if (s.intBaru == 1) {
        // An older revision is only looked at: no draft is made in it.
        if (editable)
            cmdBaru_Click();
    } else {
        // Keeps the number box from being cleared further down: a stored certificate shows its
        // number, a draft does not.
        m_stored = true;
        m_record = makeRecord();
        cmdCetak->setVisible(true);
        m_record->OpenRecord(s.strNPWP, month(), year(), s.strNoBukti, revision());
        m_record->SetMode(0, -1, 0);
        m_record->RefreshData();
        m_record->Recalc(1);
        recordOpened(false);
    }
    const QDate dtp = m_record ? m_record->GetTanggal() : QDate();
    const QDate shown = dtp.isValid() ? dtp : startDate();
    // Showing the record's own date is not a change of date, so dateChanged must not run for it.
    m_settingDate = true;
    datePicker->setDate(shown);
    m_settingDate = false;
    // The record holds the date the box shows from the start, before the box
    // was ever left (a dialog of the window reads it from the record).
    if (m_record && editable && !dtp.isValid())
        m_record->LetTanggal(dateValue(shown));
    refreshBoxes();
    // Has to follow refreshBoxes, which would otherwise show the draft's placeholder number as if
    // it were a real one.
    if (!m_stored)
        txtFld(m_design.boxes.number)->clear();
    refreshTerbilang();
    const auto value = [this](const char *field) {
        return m_record ? m_record->rsData().text(QString::fromLatin1(field)) : QString();
    };
    // NPWPLT goes to the counterparty's box and NPWP to the one opposite. For the swapping kind,
    // NPWP therefore lands in the right block's mskNPWPLT. Without a record both values are empty.
    counterpartyNpwp()->setDigits(value("NPWPLT"));
    if (m_design.partySwap)
        (swapped() ? mskNPWPLT : mskNPWP)->setDigits(value("NPWP"));
    activated();
    counterpartyNpwp()->setFocus();
    clearTypedChanges(); // what the start showed is nobody's typing
}

// Replaces the record held so far. The draft number also goes into strNoBukti, so the application
// state and the record name the same certificate.
void CertificateWindow::cmdBaru_Click()
{
    AppState &s = App();
    m_record = makeRecord();
    m_draft = m_design.draftNumber;
    s.strNoBukti = m_draft;
    addDraft(*m_record, m_draft);
    m_record->OpenNew(s.strNPWP, month(), year(), m_draft, revision());
    m_record->InitNew();
    m_record->SetMode(-1, 0, 0);
    m_record->RefreshData();
    m_record->Recalc(1);
    mskNPWPLT->clear();
    if (mskNPWP)
        mskNPWP->clear();
    recordOpened(true);
}

// An override must keep the taxpayer, period, draft number and revision used here, because
// cmdBaru_Click opens the draft by those same values right afterwards.
void CertificateWindow::addDraft(CertificateRecord &record, const QString &draft)
{
    const AppState &s = App();
    record.AddNew(s.strNPWP, s.strNamaWP, month(), year(), draft, revision(), s.strAlamatWP, kind(), s.dtTglSetting);
}

// An empty box leaves the previous words standing. The line is written only once the spelling has
// succeeded, so a failure changes nothing on screen.
void CertificateWindow::refreshTerbilang()
{
    const int spelled = m_design.spelled >= 0 ? m_design.spelled : m_design.boxes.total;
    const QString shown = txtFld(spelled)->text().trimmed();
    if (shown.isEmpty())
        return;
    if (!m_words)
        m_words = std::make_unique<cTerbilang>();
    try {
        wordsLine->setText(m_words->GetTerbilang(shown, 1) + QStringLiteral("Rupiah"));
    } catch (const LibraryError &) {
        // A box still being typed in spells nothing yet: the words stay.
    }
}

// True accepts the date and false keeps the focus in the picker. With a period of month 3 and a
// record dated 5 March, choosing 2 April shows the message, puts 5 March back and returns false;
// the record was not touched.
bool CertificateWindow::datePicker_Validate()
{
    const QDate d = datePicker->date();
    if (dateInPeriod(d) || !editable()) { // a certificate only looked at refuses nothing
        if (m_record && editable())
            m_record->LetTanggal(dateValue(d));
        // Moves on only while the focus is still in the picker or its inner editor. If the user
        // has already clicked elsewhere, that choice stands.
        if (QWidget *next = afterDate(); next && (QApplication::focusWidget() == datePicker ||
                                                  datePicker->isAncestorOf(QApplication::focusWidget())))
            next->setFocus(Qt::TabFocusReason); // as Tab does: a picker selects its first part
        return true;
    }
    ShowInfo(m_design.dateRefused);
    const QDate back = m_record ? m_record->GetTanggal() : QDate();
    datePicker->setDate(back.isValid() ? back : startDate());
    datePicker->setFocus();
    return false;
}

// True means the number may be used. A number nobody holds gives true with own false; the
// certificate's own stored number, when it was opened from the list, gives true with own true. A
// number found in any other case is refused. The lookup runs on a fresh record, so the open one is
// not disturbed.
bool CertificateWindow::numberFree(const QString &number, bool *own)
{
    if (own)
        *own = false;
    // The draft's number is never a certificate's: it counts as taken.
    if (number == m_design.draftNumber)
        return false;
    const Recordset rs = makeRecord()->CekNoBukti(App().strNPWP, year(), number, revision());
    if (rs.RecordCount() == 0)
        return true;
    const bool itself = App().intDariDaftar == 1 && rs.text(QStringLiteral("Nobukti")) == App().strNoBukti;
    if (own)
        *own = itself;
    return itself;
}

void CertificateWindow::refuseUsedNumber(QLineEdit *box)
{
    ShowInfo(QStringLiteral("Nomor Bukti Tersebut Telah Dipakai, Silahkan Ganti Nomor Bukti"));
    box->setText(App().intDariDaftar == 1 ? App().strNoBukti : QString());
}

bool CertificateWindow::checkNumberBox()
{
    QLineEdit *box = txtFld(m_design.boxes.number);
    // Read before compose rewrites the box, so an empty box skips the lookup whatever compose
    // makes of it.
    const bool wasEmpty = box->text().isEmpty();
    box->setText(NoBukti::compose(m_design.family, box->text().trimmed()));
    bool own = false;
    if (!wasEmpty && !numberFree(box->text().trimmed(), &own)) {
        refuseUsedNumber(box);
        return false;
    }
    if (m_record)
        m_record->LetNoBukti(box->text().trimmed());
    if (QApplication::focusWidget() == box) {
        // With afterNumber at -1, txtFld finds no box and returns null, so the certificate's own
        // number leads to the date picker as well.
        if (QLineEdit *next = own ? txtFld(m_design.afterNumber) : nullptr)
            next->setFocus(Qt::TabFocusReason);
        else
            datePicker->setFocus(Qt::TabFocusReason); // as Tab does: a picker selects its first part
    }
    return true;
}

// Whatever is not passed in keeps its default, but the box numbers in Boxes have none: the caller
// must set them before a window is built from the design.
CertificateWindow::Design CertificateWindow::Design::of(const char *windowName, const char *caption,
                                                        const char *formCode, qint32 helpContext, int family,
                                                        const QString &listWindow, const QString &draftNumber)
{
    Design d;
    d.windowName = QString::fromLatin1(windowName);
    d.caption = QString::fromLatin1(caption);
    d.formCode = QString::fromLatin1(formCode);
    d.helpContext = helpContext;
    d.family = family;
    d.listWindow = listWindow;
    d.draftNumber = draftNumber;
    return d;
}

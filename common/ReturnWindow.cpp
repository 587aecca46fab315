// The return window's life cycle: building the frame, opening the return on
// each activation, save, preview and closing.
#include "common/ReturnWindow.h"

#include "common/AppState.h"
#include "common/Formats.h"
#include "common/KeyAction.h"
#include "common/MsgBox.h"
#include "common/Services.h"
#include "common/Validation.h"

#include "library/core/Clock.h"
#include "library/core/cTerbilang.h"
#include "library/documents/ReturnRecord.h"
#include "library/printing/cReportPrinter.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
// Auto-default is switched off so that Enter, which the cells and date pickers use to run their
// check and move on, does not also press a button where the window is a dialog.
QPushButton *button(const QString &name, const char *caption, QWidget *parent)
{
    auto *b = new QPushButton(QString::fromUtf8(caption), parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

// The pickers follow the regional short date, and their width is capped at twice that of a sample
// date, so a form row cannot stretch them across the page.
QDateEdit *picker(const QString &name, QWidget *parent)
{
    auto *p = new QDateEdit(parent);
    p->setObjectName(name);
    p->setCalendarPopup(true);
    p->setDisplayFormat(RegionalSettings::shortDateFormat());
    p->setMaximumWidth(p->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) * 2);
    return p;
}
} // namespace

// Only the form code, family, help context and caption are given here. The window name is built
// from the code ("1721" gives "frm1721"), while the button, picker and date cell names stay empty
// until setNames fills them.
ReturnWindow::Design::Design(const char *formCode, int family, qint32 helpContext, const char *caption)
    : windowName(QStringLiteral("frm") + QString::fromLatin1(formCode)), caption(QString::fromLatin1(caption)),
      formCode(QString::fromLatin1(formCode)), helpContext(helpContext), family(family),
      tabsName(QStringLiteral("SSTab1"))
{
}

void ReturnWindow::Design::setNames(const char *save, const char *print, const char *close, const char *help,
                                    const char *paymentPicker, const char *reportPicker, const char *paymentCell,
                                    const char *reportCell)
{
    const auto text = [](const char *name) { return QString::fromLatin1(name); };
    saveName = text(save);
    printName = text(print);
    closeName = text(close);
    helpName = text(help);
    paymentPickerName = text(paymentPicker);
    reportPickerName = text(reportPicker);
    paymentDateCell = text(paymentCell);
    reportDateCell = text(reportCell);
}

QString ReturnWindow::Design::reportBeforePaymentOnOneLine()
{
    return QStringLiteral("Tanggal Pelaporan SPT Tidak Valid (Tanggal Pelaporan SPT Tidak Boleh Kurang Dari Tanggal "
                          "Penyetoran SPT)");
}

// Builds only the frame: tabs, the two pickers and the button row. Pages and cells come afterwards
// through addTab, addBox and headerBlock, and there is no record until openStep runs, which is why
// the handlers test m_record.
ReturnWindow::ReturnWindow(const Design &design, QWidget *parent)
    : ChildWindow(design.windowName, design.caption, design.helpContext, parent), m_design(design)
{
    setEscapeCloses(true);
    auto *top = new QVBoxLayout(this);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(design.tabsName);
    top->addWidget(m_tabs);

    m_payment = picker(design.paymentPickerName, this);
    m_report = picker(design.reportPickerName, this);
    // Enter or Tab in a picker only runs the pending check; it is the check itself that moves the
    // focus on once the date is accepted.
    Validation::setValidator(m_payment, [this] { return paymentDate_Validate(); });
    Validation::setValidator(m_report, [this] { return reportDate_Validate(); });
    KeyAction::onEnterOrTab(m_payment, [] { Validation::validatePending(); });
    KeyAction::onEnterOrTab(m_report, [] { Validation::validatePending(); });

    auto *buttons = m_buttonRow = new QHBoxLayout;
    m_save = button(design.saveName, "&Simpan", this);
    m_print = button(design.printName, "&Cetak", this);
    m_close = button(design.closeName, "&Tutup", this);
    m_help = button(design.helpName, "&Help", this);
    buttons->addStretch();
    for (QPushButton *b : {m_save, m_print, m_close, m_help})
        buttons->addWidget(b);
    top->addLayout(buttons);
    Validation::onAction(m_save, [this] { save_Click(); });
    // Tutup and Help must work while a cell or date holds something its check would refuse, so
    // pressing them does not run that check.
    for (QPushButton *b : {m_close, m_help})
        Validation::setCausesValidation(b, false);
    // With printChecksFirst, Cetak goes the same way as Simpan and the control being left is
    // checked first. Otherwise the click runs print_Click directly, without that check, inside
    // Trap.
    if (design.printChecksFirst) {
        Validation::onAction(m_print, [this] { print_Click(); });
    } else {
        Validation::setCausesValidation(m_print, false);
        connect(m_print, &QPushButton::clicked, this, [this] { Trap([this] { print_Click(); }); });
    }
    connect(m_close, &QPushButton::clicked, this, [this] { close_Click(); });
    connect(m_help, &QPushButton::clicked, this, [this] { showHelp(); });
}

// Defined here and not in the header, because the header only forward-declares ReturnRecord and
// cTerbilang, and the unique_ptr members need the complete types to delete them.
ReturnWindow::~ReturnWindow() = default;

// Month, year, revision and the editable flag are read from the application state at each call and
// not kept. The record, by contrast, stays the one opened by the last openStep.
int ReturnWindow::month() const
{
    return App().period(m_design.family).masa->toInt();
}
int ReturnWindow::year() const
{
    return App().period(m_design.family).tahun->toInt();
}
int ReturnWindow::revision() const
{
    return App().period(m_design.family).pemb->toInt();
}
bool ReturnWindow::editable() const
{
    return *App().period(m_design.family).edit;
}

QWidget *ReturnWindow::addTab(const QString &caption)
{
    auto *page = new QWidget(m_tabs);
    m_tabs->addTab(page, caption);
    return page;
}

QPushButton *ReturnWindow::addButton(const QString &objectName, const QString &caption)
{
    QPushButton *b = button(objectName, caption.toUtf8().constData(), this);
    // Position 0 holds the stretch, so 1 is the place just before Simpan. A second added button
    // lands to the left of the first.
    m_buttonRow->insertWidget(1, b);
    return b;
}

QGroupBox *ReturnWindow::headerBlock(const QString &title, const PeriodBoxes &boxes, const QString &paymentLabel,
                                     QWidget *parent)
{
    // The taxpayer on the left, the period and the payment date on the right.
    auto *block = new QGroupBox(title, parent);
    auto *row = new QHBoxLayout(block);
    auto *left = new QFormLayout;
    auto *right = new QFormLayout;
    row->addLayout(left, 3);
    row->addLayout(right, 2);
    // One Cell serves as the pattern for every header box: addBox stores a copy, so changing the
    // field for the next box leaves the earlier ones alone. Being neither typed nor with a setter,
    // these boxes are read-only and never write to the record.
    Cell c;
    c.kind = Cell::Kind::Text;
    c.setter = false;
    auto add = [&](int index, const char *field) {
        c.field = QString::fromLatin1(field);
        return addBox(index, c, block);
    };
    // A list shorter than three yields an empty field name, and refreshBoxes passes over a cell
    // without a field.
    const QStringList &names = m_design.headerFields;
    auto addNamed = [&](int index, const QString &field) {
        c.field = field;
        return addBox(index, c, block);
    };
    addNamed(boxes.npwp, names.value(0))->setMaxLength(20);
    left->addRow(QStringLiteral("N.P.W.P"), txtFld(boxes.npwp));
    left->addRow(QStringLiteral("Nama"), addNamed(boxes.nama, names.value(1)));
    left->addRow(QStringLiteral("Alamat"), addNamed(boxes.alamat, names.value(2)));
    auto *period = new QHBoxLayout;
    period->addWidget(add(boxes.masa, "MS_PAJAK"));
    period->addWidget(add(boxes.tahun, "TH_PAJAK"));
    right->addRow(QStringLiteral("Zuzo Pajak"), period);
    right->addRow(QStringLiteral("Kode Pembetulan"), add(boxes.pemb, "KD_PEMBETULAN_KE"));
    for (int box : {boxes.masa, boxes.tahun, boxes.pemb})
        txtFld(box)->setAlignment(Qt::AlignCenter);
    // The picker was made in the constructor as a child of the window and moves into this block
    // with its validator. There is only one, so a window can have only one header block.
    m_payment->setParent(block);
    right->addRow(paymentLabel, m_payment);
    return block;
}

void ReturnWindow::onActivate()
{
    openStep();
}

void ReturnWindow::openStep()
{
    // With Simpan disabled, an accepted report date sends the focus to Tutup instead.
    if (!editable())
        m_save->setEnabled(false);
    // What was being typed is dropped with the old object: leaving that box
    // now is no reason to check it.
    if (QWidget *f = QApplication::focusWidget(); f && isAncestorOf(f))
        f->clearFocus();
    m_tabs->setCurrentIndex(0);
    beforeOpen();
    // A new object each time: what is shown is what the return holds now.
    m_record = openRecord();
    // The order matters from here: Recalc brings the computed cells up to date, refreshBoxes
    // copies them into the boxes, and refreshWords reads the amounts back from the boxes' text.
    m_record->Recalc(1);
    // refreshBoxes skips held cells, so a mark left from the previous opening would keep that
    // cell's old text on show over the new record.
    m_held.clear();
    refreshBoxes();
    const QDate payment = paymentDate();
    const QDate report = reportDate();
    // Today is only displayed when the return has no date yet; the record receives a date when the
    // picker's check accepts it.
    setPicker(m_payment, payment.isValid() ? payment : Clock::today());
    setPicker(m_report, report.isValid() ? report : Clock::today());
    m_words = std::make_unique<cTerbilang>();
    refreshWords();
    // A line without a stored state counts as ticked. setChecked does not emit clicked, so
    // attachment_Click is called by hand, and only for a box whose tick really changed. Lines
    // count from 1, the lists from 0.
    for (int line = 1; line <= m_checks.size(); ++line) {
        const QVariant state = attachmentState(line);
        const bool ticked = !state.isValid() || state.toInt() != 0;
        if (attachmentBox(line)->isChecked() != ticked) {
            attachmentBox(line)->setChecked(ticked);
            attachment_Click(line);
        }
    }
    // The counts are filled after all ticks are set, so the record's count is what the box ends up
    // showing; a line without a stored count shows 0.
    for (int line = 1; line <= m_checks.size(); ++line) {
        const Attachment &a = m_design.attachments.at(line - 1);
        if (a.countBox < 0)
            continue;
        const QVariant n = attachmentCount(line);
        txtFld(a.countBox)->setText(n.isValid() ? n.toString() : QStringLiteral("0"));
    }
    showPeriodLabels();
    m_payment->setFocus();
    clearTypedChanges(); // what the opening showed is nobody's typing
}

// QDateEdit ignores an invalid date and would go on showing the previous one, so today takes its
// place. The date checks rely on this when they put back a refused picker and the record has no
// date.
void ReturnWindow::setPicker(QDateEdit *picker, const QDate &d)
{
    picker->setDate(d.isValid() ? d : Clock::today());
}

namespace {
// The focus to a control, its tab shown first (a control on a hidden tab
// cannot take it).
void focusOnItsTab(QTabWidget *tabs, QWidget *control)
{
    // isAncestorOf also finds a control nested deep inside a page. A control outside the tabs
    // changes no tab and simply gets the focus.
    for (int t = 0; tabs && t < tabs->count(); ++t)
        if (tabs->widget(t)->isAncestorOf(control))
            tabs->setCurrentIndex(t);
    control->setFocus();
}
} // namespace

void ReturnWindow::save_Click()
{
    if (!canSaveTypedWork() || !checkBeforeSave())
        return; // an older revision is never written
    // Any answer but Yes leaves the accepted values in the record object and still counted as
    // unsaved, so closing can ask about them again.
    if (MsgBox(m_design.saveQuestion, MsgButtons::YesNo, MsgIcon::Question, QStringLiteral("KONFIRMASI")) !=
        MsgResult::Yes)
        return;
    store();
    ShowInfo(QStringLiteral("Data Berhasil Disimpan"));
}

// Returns false at the first refusal, with the message shown and the focus on the control to mend,
// so one attempt gives one message. Nothing is saved here, though the date checks may hand their
// dates to the record.
bool ReturnWindow::checkBeforeSave()
{
    // Only the diversion and the rule are run again, not the number check. Each index must belong
    // to a cell made by addBox, since its box is given the focus on refusal.
    for (int index : m_design.recheckOnSave) {
        const Cell c = m_cells.value(index);
        for (int t = 0; t < m_tabs->count(); ++t)
            if (m_tabs->widget(t)->isAncestorOf(txtFld(index)))
                m_tabs->setCurrentIndex(t);
        // When a cell is left, a diversion lets it go and merely moves the focus; here it stops
        // the save.
        if (const Cell::Divert d = c.divert ? c.divert() : Cell::Divert(); d.to) {
            ShowInfo(d.text);
            d.to->setFocus();
            return false;
        }
        if (const QString refusal = c.rule ? c.rule() : QString(); !refusal.isEmpty()) {
            ShowInfo(refusal);
            for (int t = 0; t < m_tabs->count(); ++t)
                if (m_tabs->widget(t)->isAncestorOf(txtFld(index)))
                    m_tabs->setCurrentIndex(t);
            txtFld(index)->setFocus();
            return false;
        }
    }
    // The order of the two dates first, with its own two-line message; then
    // each date's own rule where the design asks for it.
    if (m_report->date() < m_payment->date()) {
        ShowInfo(QStringLiteral("Tanggal Pelaporan SPT Tidak Valid\r\n"
                                "(Tanggal Pelaporan SPT Tidak Boleh Kurang Dari Tanggal Penyetoran SPT)"));
        // Equal dates pass: with payment on the 15th, a report on the 15th is accepted and one on
        // the 14th is refused.
        focusOnItsTab(m_tabs, m_report);
        return false;
    }
    // For tax month March the payment must be 1 March or later and the report 1 April or later. An
    // accepted date is written to the record by its check, and a refused payment date keeps the
    // report check from running.
    if (m_design.datesOnSave && (!paymentDate_Validate() || !reportDate_Validate()))
        return false; // the refused date shows its message and keeps the focus
    return true;
}

void ReturnWindow::store()
{
    WaitCursor wait;
    // The ticks are gathered from the boxes just before writing, as 1 or 0, so the record saves
    // what the window shows.
    for (int line = 1; line <= m_checks.size(); ++line)
        letAttachment(line, attachmentBox(line)->isChecked() ? 1 : 0);
    m_record->SaveRecord();
    // Reached only once SaveRecord has returned; if it throws, the typed work still counts as
    // unsaved.
    clearTypedChanges();
}

// The record is null before the first opening and after releaseObjects, when there is nothing to
// save.
bool ReturnWindow::canSaveTypedWork() const
{
    return m_record && editable();
}

// False means nothing was stored and the focus is on the refused control, so the caller must not
// go on. Whether the return may be written at all is answered by canSaveTypedWork, not here.
bool ReturnWindow::saveTypedWork()
{
    // The question's Ya (closing, Cetak): the save's checks without its own question.
    if (!checkBeforeSave())
        return false;
    store();
    return true;
}

void ReturnWindow::print_Click()
{
    // What the preview shows is the stored return: typed values not stored
    // yet are stored first, or left out, as the person says.
    if (askToSaveTypedWork() == TypedWork::Kept)
        return;
    // One printer object previews the forms one after another, all for the same taxpayer, month,
    // year and revision; an empty list previews nothing.
    const QStringList forms = printForms();
    cReportPrinter printer;
    for (const QString &form : forms)
        printer.PreviewReport(App().strNPWP, form, month(), year(), QStringLiteral("-"), revision(), QString(), true,
                              1);
}

void ReturnWindow::close_Click()
{
    closeWindow(); // the closing releases the return, once what was typed is seen to
}

// The boxes keep their text but no longer have a record behind them. The next openStep creates
// both objects anew, and refreshWords makes its own cTerbilang if it is called before that.
void ReturnWindow::releaseObjects()
{
    m_record.reset();
    m_words.reset();
}

void ReturnWindow::onUnload()
{
    releaseObjects();
}
